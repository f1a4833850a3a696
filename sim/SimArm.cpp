/*
 * Simulates the arm behind a loopback TCP server. Bytes from a socket go through that client's
 * frame scanner to handle(), which changes the joint, pose, gripper and track state or answers a
 * query. Jogs act at once; other moves set a target or join m_queue, and onTick() steps towards
 * the target, then applies the jaw and the pause before it takes the next point. Joint motion
 * recomputes the pose, while Cartesian motion changes the pose alone. Timers and sockets share one
 * event loop, so the state needs no lock.
 */
#include "SimArm.h"
#include "SimLog.h"

#include "coders/WireMsgTable.h"

#include <QDebug>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <numbers>

using wiretable::readI16;
using wiretable::readI32;
using wiretable::readU16;

namespace {

constexpr double kPi = std::numbers::pi;
// About 2.967 rad. It bounds joint jogs and commanded joint targets; setJoints() and track points
// are taken as given.
constexpr double kJointLimit = 170.0 * kPi / 180.0;
// Forward chain: base height, upper arm, forearm, tool, and the base's radial offset (mm).
constexpr double kBase = 200, kUpper = 300, kFore = 250, kTool = 100, kOffset = 100;

double deg(double rad) { return rad * 180.0 / kPi; }
double rad(double deg) { return deg * kPi / 180.0; }

// Appends a rounded signed 16-bit value, low byte first, saturating instead of wrapping: -2
// becomes FE FF and 40000 becomes 32767.
void put16(QByteArray &b, double v)
{
    const auto i = static_cast<int16_t>(std::clamp<long>(std::lround(v), -32768, 32767));
    b.append(char(uint16_t(i) & 0xFF));
    b.append(char(uint16_t(i) >> 8));
}

// Brings an angle into -180..180 with both ends kept: 190 becomes -170, while 180 and -180 stay as
// they are.
double wrap180(double d)
{
    while (d > 180)
        d -= 360;
    while (d < -180)
        d += 360;
    return d;
}

// Demo track: a slow wave of joints 1 and 2 and back.
std::vector<std::array<double, 6>> demoPoints()
{
    return {{0.3, 0.2, 0.1, 0, 0, 0}, {-0.3, 0.4, 0.2, 0, 0.1, 0}, {0, 0, 0, 0, 0, 0}};
}

} // namespace

SimArm::SimArm(const Config &config, QObject *parent)
    : QObject(parent), m_config(config)
{
    m_tick = new QTimer(this);
    connect(m_tick, &QTimer::timeout, this, &SimArm::onTick);
    m_tick->start(std::max(1, m_config.tickMs));
    m_report = new QTimer(this);
    connect(m_report, &QTimer::timeout, this, [this] {
        sendAll(ArmMsg::Pose, poseFields());
        sendAll(ArmMsg::Joints, jointFields());
    });
    if (m_config.reportPeriodMs > 0)
        m_report->start(m_config.reportPeriodMs);
    // Without this the pose would read all zeros until the first motion. With every joint at zero
    // it is x 100, y 0, z 850 mm.
    updatePose();
    const QDateTime day(QDate(2024, 10, 16), QTime(15, 30));
    m_stored.push_back({day, demoPoints()});
    m_stored.push_back({day.addDays(1).addSecs(3600), {{0.5, 0.1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}});
}

SimArm::~SimArm()
{
    close();
}

bool SimArm::listen()
{
    if (!m_config.address.isLoopback()) {
        qCWarning(lcSim) << "SimArm: refusing a non-loopback address" << m_config.address.toString();
        return false;
    }
    if (!m_server) {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &SimArm::onNewConnection);
    }
    if (m_server->isListening())
        return true;
    if (!m_server->listen(m_config.address, m_config.port)) {
        qCWarning(lcSim) << "SimArm: cannot listen on" << m_config.address.toString() << m_config.port
                   << m_server->errorString();
        return false;
    }
    return true;
}

void SimArm::close()
{
    if (m_server)
        m_server->close();
    dropClients();
}

void SimArm::dropClients()
{
    for (auto &[socket, scanner] : m_clients) {
        // Must come before abort(), which emits disconnected: the handler set in onNewConnection()
        // would erase the entry this loop is standing on.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_clients.clear();
}

quint16 SimArm::port() const
{
    // Asks the server rather than the configuration, so a configured port of 0 yields the port the
    // system chose.
    return m_server && m_server->isListening() ? m_server->serverPort() : 0;
}

int SimArm::clientCount() const
{
    return static_cast<int>(m_clients.size());
}

void SimArm::setJoints(const std::array<double, 6> &rad)
{
    m_joints = rad;
    m_motion = Motion::None;
    updatePose();
}

void SimArm::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *s = m_server->nextPendingConnection()) {
        s->setParent(this);
        m_clients.emplace(s, std::make_unique<StreamFrameScanner>(armwire::makeScanner()));
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadable(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            m_clients.erase(s);
            // Deferred because the socket is still emitting the signal that runs this handler.
            s->deleteLater();
        });
    }
}

void SimArm::setReading(bool reading)
{
    m_reading = reading;
    for (const auto &client : m_clients) {
        // A read buffer of one byte keeps Qt from taking more from the system.
        client.first->setReadBufferSize(reading ? 0 : 1);
        // Data that arrived during the stall may bring no further readyRead, so a read is queued
        // for each client. onReadable() looks the pointer up first, so a client dropped in the
        // meantime is skipped.
        if (reading)
            QMetaObject::invokeMethod(this, [this, s = client.first] { onReadable(s); }, Qt::QueuedConnection);
    }
}

void SimArm::onReadable(QTcpSocket *socket)
{
    auto it = m_clients.find(socket);
    if (it == m_clients.end() || !m_reading)
        return;
    StreamFrameScanner &scanner = *it->second;
    // The scanner keeps an incomplete frame between calls, so a message may arrive in pieces, and
    // one read may hold several messages.
    scanner.append(socket->readAll());
    QByteArray frame;
    while (scanner.next(frame)) {
        uint8_t fields[32] = {};
        const WireMsgDef *def = wiretable::decodeBody(armwire::definitions(), WireDir::ToDevice, armwire::kTcp,
                                                      scanner.bodyOf(frame), true, fields, sizeof fields, nullptr);
        if (def)
            handle(socket, static_cast<ArmMsg>(def->msg), fields);
    }
}

void SimArm::send(QTcpSocket *to, ArmMsg msg, const QByteArray &fields)
{
    const QByteArray out = armwire::frame(wiretable::encodeBody(
        armwire::definitions(), uint32_t(msg), armwire::kTcp, reinterpret_cast<const uint8_t *>(fields.constData()),
        int(fields.size())));
    if (to && !out.isEmpty())
        to->write(out);
}

void SimArm::sendAll(ArmMsg msg, const QByteArray &fields)
{
    for (auto &[socket, scanner] : m_clients)
        send(socket, msg, fields);
}

// Packs x, y, z in tenths of a millimetre and pitch, roll, yaw in milliradians: 100 mm is sent as
// 1000 and 90 degrees as 1571.
QByteArray SimArm::poseFields() const
{
    QByteArray b;
    for (int i = 0; i < 3; ++i)
        put16(b, m_pose[size_t(i)] * 10.0);
    for (int i = 3; i < 6; ++i)
        put16(b, rad(m_pose[size_t(i)]) * 1000.0);
    return b;
}

QByteArray SimArm::jointFields() const
{
    QByteArray b;
    for (double j : m_joints)
        put16(b, j * 1000.0);
    return b;
}

void SimArm::updatePose()
{
    const auto &j = m_joints;
    // Bend angles add up along the chain, measured from the vertical. Joints 4 and 6 (indices 3
    // and 5) only turn the roll, and joint 1 swings the radial reach r around the base.
    const double a2 = j[1], a3 = j[1] + j[2], a5 = j[1] + j[2] + j[4];
    const double r = kOffset + kUpper * std::sin(a2) + kFore * std::sin(a3) + kTool * std::sin(a5);
    m_pose = {r * std::cos(j[0]),
              r * std::sin(j[0]),
              kBase + kUpper * std::cos(a2) + kFore * std::cos(a3) + kTool * std::cos(a5),
              wrap180(deg(a5)),
              wrap180(deg(j[3] + j[5])),
              wrap180(deg(j[0]))};
}

// Sets the target and holds back the jaw and pause, which onTick() applies once the motion has
// ended.
void SimArm::startPoint(const Point &p)
{
    m_motion = p.joint ? Motion::Joint : Motion::Cartesian;
    m_target = p.target;
    m_pendingJaw = p.jaw;
    m_pauseTicks = p.pauseTicks;
}

// Appends the points behind anything already queued. An empty track still reports playing, and
// onTick() reports it ended once nothing is left to do.
void SimArm::play(const std::vector<std::array<double, 6>> &points)
{
    for (const auto &pt : points)
        m_queue.push_back({true, pt, 0, 0});
    m_playingTrack = true;
    sendAll(ArmMsg::TrackState, QByteArray(1, char(armwire::kTrackPlaying)));
}

void SimArm::onTick()
{
    const double dt = std::max(1, m_config.tickMs) / 1000.0;
    const double share = std::clamp(m_speed, 0, 5000) / 5000.0;
    if (m_motion == Motion::Joint) {
        // Speed 0 still moves at 0.2 rad/s. At speed 2500 the rate is 1.1 rad/s, so a 20 ms tick
        // moves each joint by up to 0.022 rad.
        const double step = (0.2 + 1.8 * share) * dt; // rad per tick
        bool done = true;
        for (size_t i = 0; i < 6; ++i) {
            const double gap = m_target[i] - m_joints[i];
            // The last step lands on the target itself, which makes the exact comparison below
            // reliable. Joints with a shorter way arrive first and wait.
            m_joints[i] = std::abs(gap) <= step ? m_target[i] : m_joints[i] + std::copysign(step, gap);
            done = done && m_joints[i] == m_target[i];
        }
        updatePose();
        if (done)
            m_motion = Motion::None;
    } else if (m_motion == Motion::Cartesian) {
        // Speed 2500 gives 110 units per second, or 2.2 mm or degrees in a 20 ms tick.
        const double step = (20.0 + 180.0 * share) * dt; // mm or degrees per tick
        bool done = true;
        for (size_t i = 0; i < 6; ++i) {
            const double gap = m_target[i] - m_pose[i];
            m_pose[i] = std::abs(gap) <= step ? m_target[i] : m_pose[i] + std::copysign(step, gap);
            done = done && m_pose[i] == m_target[i];
        }
        if (done)
            m_motion = Motion::None;
    }
    // Tested afresh, not as an else branch, so the jaw acts in the same tick in which the motion
    // ends.
    if (m_motion == Motion::None) {
        // Jaw code 0 leaves the gripper alone, 2 closes it and any other value opens it. Clearing
        // the code makes it act once.
        if (m_pendingJaw) {
            m_clawClosed = m_pendingJaw == 2;
            m_pendingJaw = 0;
        }
        if (m_pauseTicks > 0) {
            // Each idle tick uses up one pause tick, and the next point starts only on a tick that
            // finds the count at zero.
            --m_pauseTicks;
        } else if (!m_queue.empty()) {
            startPoint(m_queue.front());
            m_queue.pop_front();
        } else if (m_playingTrack) {
            m_playingTrack = false;
            sendAll(ArmMsg::TrackState, QByteArray(1, char(armwire::kTrackEnded)));
        }
    }
    // A new recording starts with the countdown at 0, so the first tick samples at once. With
    // recordEveryTicks at 5, each later sample comes five ticks after the last.
    if (m_recordingSlot >= 0 && --m_recordCountdown <= 0) {
        m_slots[size_t(m_recordingSlot)].push_back(m_joints);
        m_recordCountdown = m_config.recordEveryTicks;
    }
}

void SimArm::handleTrack(uint8_t sub, int32_t id)
{
    // Ids 1 to 3 name the teach slots, stored at indices 0 to 2. For start and delete, id 0 means
    // the stored track picked by TrackLocalSet.
    const bool isSlot = id >= 1 && id <= 3;
    switch (sub) {
    case armwire::TrackStart:
        if (isSlot)
            play(m_slots[size_t(id - 1)]);
        else if (id == 0 && m_selectedStored >= 0 && m_selectedStored < int(m_stored.size()))
            play(m_stored[size_t(m_selectedStored)].points);
        break;
    case armwire::TrackDelete:
        if (isSlot) {
            m_slots[size_t(id - 1)].clear();
        } else if (id == armwire::kTrackAll) {
            for (auto &s : m_slots)
                s.clear();
            m_stored.clear();
        } else if (id == 0 && m_selectedStored >= 0 && m_selectedStored < int(m_stored.size())) {
            m_stored.erase(m_stored.begin() + m_selectedStored);
        }
        break;
    case armwire::TrackSave:
        // Stores a copy, so the slot can be recorded again without changing the saved track. An
        // empty slot is not saved.
        if (isSlot && !m_slots[size_t(id - 1)].empty())
            m_stored.push_back({QDateTime::currentDateTime(), m_slots[size_t(id - 1)]});
        break;
    case armwire::TrackImport:
        // Sends one message per stored track to every client, with the low byte of the year first:
        // 2024 goes out as E8 07.
        for (const StoredTrack &t : m_stored) {
            QByteArray f;
            const int year = t.stamp.date().year();
            f.append(char(year & 0xFF));
            f.append(char((year >> 8) & 0xFF));
            f.append(char(t.stamp.date().month()));
            f.append(char(t.stamp.date().day()));
            f.append(char(t.stamp.time().hour()));
            f.append(char(t.stamp.time().minute()));
            sendAll(ArmMsg::DateTime, f);
        }
        break;
    case armwire::TrackDragOn:
        if (isSlot) {
            m_recordingSlot = id - 1;
            m_slots[size_t(m_recordingSlot)].clear();
            m_recordCountdown = 0;
        }
        break;
    case armwire::TrackDragOff:
        m_recordingSlot = -1;
        break;
    case armwire::TrackLocalSet:
        // Kept unchecked, because deletions can make any index stale; start and delete test the
        // range when they use it.
        m_selectedStored = id;
        break;
    case armwire::TrackDemoStart:
        play(demoPoints());
        break;
    default:
        break;
    }
}

void SimArm::handle(QTcpSocket *from, ArmMsg msg, const uint8_t *p)
{
    ++m_handled;
    switch (msg) {
    case ArmMsg::MovePos: {
        if (p[0] < 1 || p[0] > 12)
            break;
        // Codes pair up by axis, odd for plus and even for minus: code 8 gives axis 3 with a
        // negative sign, which is yaw and sits at pose index 5.
        const int axis = (p[0] - 1) / 2; // X, Y, Z, yaw, pitch, roll
        const double sign = (p[0] % 2) ? 1.0 : -1.0;
        static constexpr int kPoseIndex[6] = {0, 1, 2, 5, 3, 4};
        m_lastJog = {p[0], readU16(p + 1), readU16(p + 3), false};
        // A count of 250 moves x, y or z by 2.5 mm; a count of 1500 in the second field turns an
        // angle by 1.5 degrees.
        const double step = axis < 3 ? readU16(p + 1) / 100.0 : readU16(p + 3) / 1000.0;
        double &v = m_pose[size_t(kPoseIndex[axis])];
        v = axis < 3 ? v + sign * step : wrap180(v + sign * step);
        // Ends only the motion under way; queued points go on from the next tick.
        m_motion = Motion::None;
        break;
    }
    case ArmMsg::MoveJoint: {
        if (p[0] < 1 || p[0] > 12)
            break;
        const size_t joint = size_t((p[0] - 1) / 2);
        m_lastJog = {p[0], readU16(p + 1), 0, true};
        const double sign = (p[0] % 2) ? 1.0 : -1.0;
        // Counts are hundredths of a radian, so 10 turns the joint by 0.1 rad, stopping at the
        // limit.
        m_joints[joint] = std::clamp(m_joints[joint] + sign * readU16(p + 1) / 100.0, -kJointLimit, kJointLimit);
        m_motion = Motion::None;
        updatePose();
        break;
    }
    case ArmMsg::MoveOrigin:
        // Cleared first, or older points would run after the arm reached the all-zero joint
        // target.
        m_queue.clear();
        startPoint({true, {}, 0, 0});
        break;
    case ArmMsg::QueryPos:
        send(from, ArmMsg::Pose, poseFields());
        break;
    case ArmMsg::QueryJoint:
        send(from, ArmMsg::Joints, jointFields());
        break;
    case ArmMsg::SetSpeed:
        m_speed = std::min<int>(readU16(p), 5000);
        break;
    case ArmMsg::IncSpeed:
        m_speed = std::min(m_speed + 100, 5000);
        break;
    case ArmMsg::DecSpeed:
        m_speed = std::max(m_speed - 100, 0);
        break;
    case ArmMsg::OpenClaw:
        m_clawClosed = false;
        break;
    case ArmMsg::CloseClaw:
        m_clawClosed = true;
        break;
    case ArmMsg::Track:
        handleTrack(p[0], readI32(p + 1));
        break;
    case ArmMsg::MoveCoordinate:
    case ArmMsg::PlanCoordinate:
    case ArmMsg::MoveJointAbs:
    case ArmMsg::PlanJoint: {
        const bool plan = msg == ArmMsg::PlanCoordinate || msg == ArmMsg::PlanJoint;
        const bool joint = msg == ArmMsg::MoveJointAbs || msg == ArmMsg::PlanJoint;
        const uint8_t *v = plan ? p + 1 : p; // plans start with the loop count
        Point pt{joint, {}, 0, 0};
        if (joint) {
            // Counts are milliradians: 1500 becomes 1.5 rad, while 3000 is held at the joint
            // limit.
            for (size_t i = 0; i < 6; ++i)
                pt.target[i] = std::clamp(readI16(v + 2 * i) / 1000.0, -kJointLimit, kJointLimit);
        } else {
            // The command gives rx, ry, rz; the pose keeps pitch (ry), roll (rx), yaw (rz).
            pt.target = {readI16(v) / 10.0, readI16(v + 2) / 10.0, readI16(v + 4) / 10.0,
                         deg(readI16(v + 8) / 1000.0), deg(readI16(v + 6) / 1000.0), deg(readI16(v + 10) / 1000.0)};
        }
        if (plan) {
            // Logs the counts as received, before scaling and clamping. After the loop count and
            // six values come the speed at byte 13, the jaw at 15 and the pause at 16.
            PlanMove logged{joint, p[0], {}, readI16(p + 13), p[15], p[16]};
            for (size_t i = 0; i < 6; ++i)
                logged.counts[i] = readI16(v + 2 * i);
            m_planMoves.push_back(logged);
            pt.jaw = p[15];
            // The pause counts tenths of a second: 10 makes 1000 ms, or 50 ticks of 20 ms.
            pt.pauseTicks = p[16] * 100 / std::max(1, m_config.tickMs);
            m_queue.push_back(pt);
        } else {
            // An absolute move replaces whatever was queued or under way, whereas a plan waits its
            // turn.
            m_queue.clear();
            startPoint(pt);
        }
        break;
    }
    case ArmMsg::TcpControl:
    case ArmMsg::KeyboardControl:
    case ArmMsg::HandleControl:
    case ArmMsg::TabletControl:
        m_controlSource = int(msg);
        break;
    case ArmMsg::SetArm:
        m_loadChannel = p[0];
        m_load = p[1];
        break;
    default:
        break;
    }
}
