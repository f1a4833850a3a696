/*
 * Polls the first game pad on a timer and turns its state into command texts, velocity texts and
 * key presses, all but the keys leaving as signals. Each poll compares the buttons with those of
 * the poll before, and the sticks with whether the last velocity was zero, so the handlers rely on
 * state that is updated only after they have used it. In the other direction, onMessageReceived()
 * reduces the robot's reports to small flat JSON objects. The Wi-Fi address filter stands apart
 * from both and works on plain interface records.
 */
#include "GamepadListener.h"
#include "OperationsLog.h"

#include "platform/SendInput.h"
#include "platform/XInput.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

QString compact(const QJsonObject &object)
{
    // toJson() gives UTF-8, so reading it as Latin-1 holds only while the keys and texts passed in
    // are ASCII, as they are here.
    return QString::fromLatin1(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A stick axis as -1..1, 0 inside the dead zone; full deflection either way gives ±1.
double axis(int value, int deadZone)
{
    if (std::abs(value) < deadZone)
        return 0.0;
    // The axis reaches -32768, which would give slightly less than -1 without the clamp. The value
    // is not rescaled, so it jumps from 0 to its true fraction at the edge of the dead zone.
    return std::clamp(value / 32767.0, -1.0, 1.0);
}

double threeDecimals(double v)
{
    const double r = std::round(v * 1000.0) / 1000.0;
    // A centred stick times a negative factor gives -0.0, which compares equal to 0.0 and is
    // replaced by it.
    return r == 0.0 ? 0.0 : r; // no "-0" on the wire
}

// The order is that of the robot's data array: entry i names value i, so moving a name gives it
// another joint's position.
const char *const kJointNames[16] = {"leg_l1_joint", "leg_l2_joint", "leg_l3_joint", "leg_l4_joint",
                                     "leg_l5_joint", "leg_l6_joint", "leg_r1_joint", "leg_r2_joint",
                                     "leg_r3_joint", "leg_r4_joint", "leg_r5_joint", "leg_r6_joint",
                                     "l_arm_joint1", "l_arm_joint2", "r_arm_joint1", "r_arm_joint2"};

} // namespace

// An empty address source is replaced by the one that reads this machine's interfaces. No timer
// exists until timeRead().
GamepadListener::GamepadListener(QObject *parent, int pollIntervalMs, AddressSource addresses)
    : QObject(parent)
    , m_pollInterval(pollIntervalMs)
    , m_addresses(addresses ? std::move(addresses) : AddressSource([] { return wifiAddresses(systemInterfaces()); }))
{
}

GamepadListener::~GamepadListener()
{
    if (pollTimer && pollTimer->isActive())
        pollTimer->stop();
}

bool GamepadListener::isPolling() const
{
    return pollTimer && pollTimer->isActive();
}

void GamepadListener::timeRead()
{
    qCDebug(lcOperationsTrace) << "timeRead";
    if (!pollTimer) {
        // The timer is made and connected once and then reused; connecting on each call would run
        // several polls per tick.
        pollTimer = new QTimer(this);
        connect(pollTimer, &QTimer::timeout, this, &GamepadListener::pollGamepad);
    }
    pollTimer->start(m_pollInterval); // a running poll restarts: one timer, never two
}

void GamepadListener::timeStop()
{
    if (pollTimer && pollTimer->isActive())
        pollTimer->stop();
}

void GamepadListener::pollGamepad()
{
    XINPUT_STATE state{};
    if (XInputGetState(0, &state) != ERROR_SUCCESS)
        return;
    handleButtons(state.Gamepad.wButtons);
    simulateKeys(state.Gamepad.wButtons);
    handleSticks(state.Gamepad);
    // Stored last, since handleButtons() and simulateKeys() both find new presses by comparing
    // with the previous poll.
    m_lastButtons = state.Gamepad.wButtons;
}

void GamepadListener::handleButtons(uint16_t buttons)
{
    // Keeps the bits that are set now and were not before: 0b01 followed by 0b11 gives 0b10, so a
    // held button does not send again.
    const uint16_t pressed = buttons & ~m_lastButtons;
    // The emergency stop goes first when several buttons come down together.
    if (pressed & XINPUT_GAMEPAD_B)
        emit sendRJMSG(m_texts.sendEmergency_stop());
    if (pressed & XINPUT_GAMEPAD_START)
        emit sendRJMSG(m_texts.sendStartControl());
    if (pressed & XINPUT_GAMEPAD_Y)
        emit sendRJMSG(m_texts.sendWalk_mode());
    if (pressed & XINPUT_GAMEPAD_X)
        emit sendRJMSG(m_texts.sendSwitch_mode());
}

void GamepadListener::simulateKeys(uint16_t buttons)
{
    static constexpr struct {
        uint16_t button;
        uint16_t vk;
    } kKeys[] = {{XINPUT_GAMEPAD_DPAD_UP, VK_UP},       {XINPUT_GAMEPAD_DPAD_DOWN, VK_DOWN},
                 {XINPUT_GAMEPAD_DPAD_LEFT, VK_LEFT},   {XINPUT_GAMEPAD_DPAD_RIGHT, VK_RIGHT},
                 {XINPUT_GAMEPAD_A, VK_RETURN},         {XINPUT_GAMEPAD_BACK, VK_ESCAPE}};
    const uint16_t pressed = buttons & ~m_lastButtons;
    for (const auto &k : kKeys) {
        if (!(pressed & k.button))
            continue;
        // Key down and key up go out in one call, so no key is left pressed, and holding the
        // button does not repeat it.
        INPUT inputs[2] = {};
        inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
        inputs[0].ki.wVk = inputs[1].ki.wVk = k.vk;
        inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, inputs, int(sizeof(INPUT)));
    }
}

void GamepadListener::stickVelocity(const XINPUT_GAMEPAD &pad, double &linearX, double &linearY, double &angularZ)
{
    // Full deflection gives 2.0 forward, 1.5 sideways and 2.0 turning. The X axes are negated, so
    // pushing a stick left gives a positive value: sThumbLX at -32767 makes linearY 1.5.
    linearX = threeDecimals(2.0 * axis(pad.sThumbLY, XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE));
    linearY = threeDecimals(-1.5 * axis(pad.sThumbLX, XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE));
    angularZ = threeDecimals(-2.0 * axis(pad.sThumbRX, XINPUT_GAMEPAD_RIGHT_THUMB_DEADZONE));
}

void GamepadListener::handleSticks(const XINPUT_GAMEPAD &pad)
{
    double x = 0, y = 0, z = 0;
    stickVelocity(pad, x, y, z);
    // Comparing with exactly 0.0 works because axis() returns a plain 0.0 inside the dead zone and
    // threeDecimals() keeps it.
    const bool moving = x != 0.0 || y != 0.0 || z != 0.0;
    // While a stick is off centre every poll sends; the return to centre sends one stop.
    if (moving || m_moving)
        emit sendJMSG(m_texts.sendControlMessage(x, y, z));
    // Updated after the test above, which needs the previous poll's value to send the single stop.
    m_moving = moving;
}

void GamepadListener::onConnected()
{
    emit sendJMSG(compact({{"op", "subscribe"}, {"topic", "/data_analysis/real_joint_pos"}}));
}

void GamepadListener::onMessageReceived(QString message)
{
    // The peer is not trusted: a frame that is too long, not an object or of the wrong shape is
    // dropped without a word, field by field, and no value is taken that is not a finite number.
    if (message.size() > kMaxMessageBytes)
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(message.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonObject object = doc.object();
    const QString topic = object.value("topic").toString();
    const auto number = [](const QJsonValue &v) {
        // A missing value or one of another type becomes 0 here; the check below does the same for
        // infinities.
        const double d = v.toDouble(0.0);
        return std::isfinite(d) ? d : 0.0;
    };
    if (topic == QLatin1String("/data_analysis/real_joint_pos")) {
        const QJsonValue msg = object.value("msg");
        // Without a data array nothing is sent, rather than sixteen zeros that would look like a
        // real pose.
        if (!msg.isObject() || !msg.toObject().value("data").isArray())
            return;
        const QJsonArray data = msg.toObject().value("data").toArray();
        // The result has all sixteen joints whatever the array's length; values beyond the
        // sixteenth are ignored.
        QJsonObject joints;
        for (int i = 0; i < 16; ++i)
            joints.insert(kJointNames[i], number(data.at(i))); // missing or not a number: 0
        emit sendRecMsg(compact(joints));
    } else if (topic == QLatin1String("/gazebo/model_states")) {
        const QJsonObject msg = object.value("msg").toObject();
        const QJsonArray names = msg.value("name").toArray();
        const QJsonArray poses = msg.value("pose").toArray();
        // Names and poses are parallel arrays. If poses is the shorter one, at(i) gives an
        // undefined value, which is no object, and the entry is skipped.
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i).toString() != QLatin1String("zem_robot") || !poses.at(i).isObject())
                continue;
            const QJsonObject pose = poses.at(i).toObject();
            // A pose without a position or orientation yields an empty object here, so its numbers
            // come out as 0.
            const QJsonObject p = pose.value("position").toObject();
            const QJsonObject o = pose.value("orientation").toObject();
            emit sendRecMsg(compact({{"bx", number(p.value("x"))}, {"by", number(p.value("y"))},
                                     {"bz", number(p.value("z"))}, {"ox", number(o.value("x"))},
                                     {"oy", number(o.value("y"))}, {"oz", number(o.value("z"))},
                                     {"ow", number(o.value("w"))}}));
        }
    }
}

QList<GamepadListener::InterfaceInfo> GamepadListener::systemInterfaces()
{
    // Copies what the filter needs into plain records, so wifiAddresses() itself never asks the
    // system and can be given made-up interfaces.
    QList<InterfaceInfo> out;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        InterfaceInfo info;
        info.name = iface.name();
        info.humanReadableName = iface.humanReadableName();
        info.up = iface.flags().testFlag(QNetworkInterface::IsUp);
        info.loopBack = iface.flags().testFlag(QNetworkInterface::IsLoopBack);
        info.wifi = iface.type() == QNetworkInterface::Wifi;
        for (const QNetworkAddressEntry &entry : iface.addressEntries())
            info.addresses.append(entry.ip());
        out.append(info);
    }
    return out;
}

QStringList GamepadListener::wifiAddresses(const QList<InterfaceInfo> &interfaces)
{
    QStringList addresses;
    for (const InterfaceInfo &iface : interfaces) {
        if (!iface.up || iface.loopBack)
            continue;
        // Linux names no interface "WLAN": its Wi-Fi devices are typed Wi-Fi and named wl*.
        const bool wifi = iface.wifi || iface.name.startsWith(QLatin1String("wl"))
                          || iface.humanReadableName.contains(QLatin1String("WLAN"), Qt::CaseInsensitive);
        if (!wifi)
            continue;
        for (const QHostAddress &ip : iface.addresses) {
            // IPv6 addresses are left out, as the page probes /24 networks.
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && ip != QHostAddress(QHostAddress::LocalHost))
                addresses << ip.toString();
        }
    }
    return addresses;
}

QStringList GamepadListener::filterWiFiIPAddresses() const
{
    // The source is asked on every call, so with the default one an interface that came up since
    // the last call is found.
    return m_addresses();
}
