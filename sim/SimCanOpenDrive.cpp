/*
 * Answers SDO and PT frames for one simulated joint drive. onFrame takes the lock, brings the
 * joint model up to the present, and then either handles a PT frame or looks the object up and
 * reads it, writes it or aborts. Parameter objects live in the joint state and the others in a
 * map, where some writes have side effects: the controlword sets the status word, which decides
 * whether a new target starts motion. The public methods here lock the mutex; the private helpers
 * do not, as they run under it or in the constructor.
 */
#include "SimCanOpenDrive.h"

#include "coders/CanOpenObjectTable.h"
#include "coders/JointFrameTable.h"
#include "coders/PtFrameCodec.h"

#include <algorithm>
#include <cstring>

using namespace canopenobj;
using Mode = SimJointState::Mode;

namespace {

constexpr uint32_t kSdoRequestBase = 0x600;
constexpr uint32_t kSdoReplyBase = 0x580;
constexpr uint16_t kStatusReady = 0x0231, kStatusSwitchedOn = 0x0233, kStatusEnabled = 0x0237,
                   kStatusDisabled = 0x0250, kStatusFault = 0x0218;

// The subindex fills the low byte and the index the bits above it, so index 0x6040 with subindex 0
// gives 0x604000 and no two objects share a key.
uint32_t key(uint16_t index, uint8_t sub)
{
    return uint32_t(index) << 8 | sub;
}

} // namespace

SimCanOpenDrive::SimCanOpenDrive(const Config &config, Clock clock)
    : SimCanNode(config.bitRateKbps)
    , m_config(config)
    , m_clock(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); }))
    , m_state(config.identity)
{
    m_lastAdvance = m_clock();
    // Objects of group 0 start in the map. The rest are parameters, which need an entry in
    // jointparam because the result of find is dereferenced; only writable ones whose default
    // differs from the joint state's own are written.
    for (const Object &o : objects()) {
        if (o.group == 0)
            m_driveObjects[key(o.index, o.subIndex)] = o.defaultValue;
        else if (o.defaultValue != jointparam::find(o.group, o.paramIndex)->defaultValue &&
                 (o.access & WriteOnly) && o.group != jointparam::kGroupRatio)
            writeObject(o.index, o.subIndex, o.defaultValue); // the drive's own defaults
    }
    m_state.save();
    m_writes.clear(); // the log holds what the host wrote
}

void SimCanOpenDrive::advanceLocked()
{
    const auto now = m_clock();
    const double dt = std::chrono::duration<double>(now - m_lastAdvance).count();
    m_lastAdvance = now;
    // A clock that stands still or runs back adds nothing, and a long gap counts as 10 s at most:
    // after 25 s without a call the model moves on by 10 s.
    if (dt > 0)
        m_state.advance(std::min(dt, 10.0));
    if (m_state.errorWord() != 0)
        m_statusWord = kStatusFault;
}

void SimCanOpenDrive::answer(uint32_t id, const uint8_t *bytes, int len)
{
    // A silenced drive still carries out what it receives; only its replies are held back.
    if (!m_answering)
        return;
    simcan::Frame f;
    f.id = id;
    f.len = static_cast<uint8_t>(std::min(len, 8));
    std::memcpy(f.data, bytes, f.len);
    // This runs with m_mutex held, so nothing reached from here on the same thread may call a
    // locking method of this drive.
    send(f);
}

void SimCanOpenDrive::abort(uint16_t index, uint8_t sub, uint32_t code)
{
    // Bytes 1 to 3 echo the object, index low byte first, so that the host can match the abort to
    // its request.
    uint8_t b[8] = {kAbort, uint8_t(index), uint8_t(index >> 8), sub};
    jointframe::writeI32(b + 4, int32_t(code));
    answer(kSdoReplyBase + m_config.nodeId, b, 8);
}

int32_t SimCanOpenDrive::readObject(uint16_t index, uint8_t sub) const
{
    // The result is not tested: callers pass only objects that are in the table, which onFrame
    // checks beforehand.
    const Object *o = find(index, sub);
    if (o->group != 0) {
        const int32_t v = m_state.readParam(o->group, o->paramIndex);
        // Such an object shows the host a magnitude while the parameter is kept negative: a
        // parameter of -300 reads as 300, and writeObject turns a written 300 back into -300.
        return holdsNegativeMagnitude(index) ? std::abs(v) : v;
    }
    if (index == kStatusWord)
        return m_statusWord;
    const auto it = m_driveObjects.find(key(index, sub));
    return it == m_driveObjects.end() ? 0 : it->second;
}

void SimCanOpenDrive::writeObject(uint16_t index, uint8_t sub, int32_t value)
{
    constexpr size_t kKept = 4096;
    // The log holds the newest 4096 writes; one more pushes the oldest out.
    if (m_writes.size() >= kKept)
        m_writes.erase(m_writes.begin());
    m_writes.push_back({index, sub, value});
    const Object *o = find(index, sub);
    if (o->group != 0) {
        m_state.writeParam(o->group, o->paramIndex, holdsNegativeMagnitude(index) ? -std::abs(value) : value);
        return;
    }
    // Stored before the side effects, because startMotion and onControlWord read their targets and
    // mode back from this map.
    m_driveObjects[key(index, sub)] = value;
    if (index == kControlWord) {
        onControlWord(uint16_t(value));
    } else if (index == kStore && uint32_t(value) == kStoreSignature) {
        m_state.save();
    } else if (index == kRestore && uint32_t(value) == kRestoreSignature) {
        m_state.factoryReset();
    } else if (index == kPtModeControl) {
        // Every bit of the mask must be set. The command that follows has zero gains, speed and
        // torque at the present position, until a PT frame brings others.
        m_ptMode = (uint16_t(value) & kPtModeBits) == kPtModeBits;
        if (m_ptMode)
            m_state.commandPt(0, 0, m_state.outputPositionRad(), 0, 0);
    } else if (index == kBrake) {
        // The mask leaves the CiA 402 state bits: enabled, 0x0237, gives 0x27, while switched on,
        // 0x0233, gives 0x23.
        m_state.writeParam(jointparam::kGroupDevice, 12, value ? 1 : 0);
    } else if ((m_statusWord & 0x6F) == (kStatusEnabled & 0x6F) &&
               (index == kTargetVelocity || index == kTargetTorque)) {
        startMotion(); // velocity and torque targets apply at once while enabled
    }
}

void SimCanOpenDrive::onControlWord(uint16_t cw)
{
    // Remembered before any return below, so the set-point edge is always judged against the word
    // written just before.
    const uint16_t previous = m_lastControlWord;
    m_lastControlWord = cw;
    // Tested ahead of the error word, or a faulted drive would turn away the very word that clears
    // it.
    if (cw & 0x80) { // fault reset
        m_state.clearErrors();
        m_statusWord = kStatusDisabled;
        return;
    }
    if (m_state.errorWord() != 0) {
        m_statusWord = kStatusFault;
        return;
    }
    // The low four bits alone choose the state: 0x001F and 0x010F both enable, and their higher
    // bits are the set-point and halt flags read further down.
    switch (cw & 0x0F) {
    case 0x06:
        m_statusWord = kStatusReady;
        m_state.stop();
        return;
    case 0x07:
        m_statusWord = kStatusSwitchedOn;
        m_state.stop();
        return;
    case 0x0F:
        m_statusWord = kStatusEnabled; // the drive also enables straight from any state
        break;
    default:
        m_statusWord = kStatusDisabled;
        m_state.stop();
        return;
    }
    if (cw & 0x0100) { // halt
        m_state.stop();
        return;
    }
    // PT mode is a drive setting (object 0x2005): enabling the drive while it is set holds the
    // joint where it stands under PT control, awaiting PT frames.
    if (m_ptMode) {
        // A joint already under PT control keeps its last command, so repeating the enable word
        // does not wipe its gains.
        if (m_state.mode() != SimJointState::Mode::Pt)
            m_state.commandPt(0, 0, m_state.outputPositionRad(), 0, 0);
        return;
    }
    const int8_t mode = int8_t(m_driveObjects[key(kModesOfOperation, 0)]);
    // Bit 4 counts only as it rises: 0x0F then 0x1F starts a profile position move, a second 0x1F
    // does not, and the bit must drop before the next move. Other modes start on any enabling word
    // without halt.
    const bool newSetPoint = (cw & 0x10) && !(previous & 0x10);
    if (mode != kModeProfilePosition || newSetPoint)
        startMotion();
}

void SimCanOpenDrive::startMotion()
{
    const int8_t mode = int8_t(m_driveObjects[key(kModesOfOperation, 0)]);
    const int32_t position = m_driveObjects[key(kTargetPosition, 0)];
    const int32_t velocity = m_driveObjects[key(kTargetVelocity, 0)];
    // The low 16 bits are read as signed, so 0xFF38 is -200.
    const int32_t torque = int16_t(m_driveObjects[key(kTargetTorque, 0)]);
    const int32_t profile = m_driveObjects[key(kProfileVelocity, 0)];
    m_driveObjects[key(kModesDisplay, 0)] = mode;
    switch (mode) {
    case kModeProfilePosition:
        m_state.command(Mode::ProfilePosition, position, profile);
        break;
    case kModeProfileVelocity:
        m_state.command(Mode::ProfileSpeed, velocity);
        break;
    // With a rated current of 2000, a target of 500 commands 500 * 2000 / 1000 = 1000, in the
    // parameter's own unit.
    case kModeProfileTorque:
        // Per mille of the rated torque, which the rated current carries.
        m_state.command(Mode::ProfileTorque, torque * m_state.readParam(jointparam::kGroupCurrent, 5) / 1000.0);
        break;
    case kModeCsp:
        m_state.command(Mode::Csp, position);
        break;
    case kModeCsv:
        m_state.command(Mode::Css, velocity);
        break;
    case kModeCst:
        // Per mille of the maximum current.
        m_state.command(Mode::Cst, torque * m_state.readParam(jointparam::kGroupCurrent, 0) / 1000.0);
        break;
    default:
        break;
    }
}

void SimCanOpenDrive::handlePt(const QByteArray &frame)
{
    const PtScaling sc = m_state.ptScaling();
    PtControl c;
    if (!ptframe::unpackControl(frame, sc, c))
        return;
    // Outside PT mode the command is ignored, but the status reply still goes out. One scaling
    // serves both directions.
    if (m_ptMode)
        m_state.commandPt(c.kp, c.kd, c.position, c.speed, c.torque);
    const QByteArray out = ptframe::packStatus(m_state.ptStatus(), sc);
    answer(kJointPtReplyBase + m_config.nodeId, reinterpret_cast<const uint8_t *>(out.constData()), 8);
}

void SimCanOpenDrive::onFrame(const simcan::Frame &frame)
{
    std::lock_guard lock(m_mutex);
    // Time is caught up first, so a read sees the joint where it is now and a command acts from
    // now on.
    advanceLocked();
    if (frame.id == kJointPtSendBase + m_config.nodeId) {
        handlePt(QByteArray(reinterpret_cast<const char *>(frame.data), frame.len));
        return;
    }
    // Other nodes' frames get no abort, which would be an answer in their place. Four bytes are
    // needed for the command, index and subindex read below.
    if (frame.id != kSdoRequestBase + m_config.nodeId || frame.len < 4)
        return;
    const uint8_t cs = frame.data[0];
    const uint16_t index = uint16_t(frame.data[1] | frame.data[2] << 8);
    const uint8_t sub = frame.data[3];
    const Object *o = find(index, sub);
    if (!o) {
        abort(index, sub, kAbortNoObject);
        return;
    }
    if (cs == kUploadRequest) {
        if (!(o->access & ReadOnly)) {
            abort(index, sub, kAbortWriteOnly);
            return;
        }
        uint8_t b[8] = {uploadCs(o->size), frame.data[1], frame.data[2], sub};
        jointframe::writeI32(b + 4, readObject(index, sub));
        // Clears what lies beyond the object's size: -2 in a two-byte object goes out as FE FF 00
        // 00.
        if (o->size < 4)
            std::memset(b + 4 + o->size, 0, 4 - o->size);
        answer(kSdoReplyBase + m_config.nodeId, b, 8);
        return;
    }
    if (cs == kDownload1 || cs == kDownload2 || cs == kDownload4 || cs == 0x22) {
        if (!(o->access & WriteOnly)) {
            abort(index, sub, kAbortReadOnly);
            return;
        }
        const int n = cs == kDownload1 ? 1 : cs == kDownload2 ? 2 : 4;
        // Command 0x22 states no size, so it skips this test and the object's own size decides how
        // many bytes are taken.
        if (cs != 0x22 && (n != o->size || frame.len < 4 + n)) {
            abort(index, sub, kAbortLength);
            return;
        }
        uint32_t raw = 0;
        for (int i = 0; i < o->size && 4 + i < frame.len; ++i)
            raw |= uint32_t(frame.data[4 + i]) << (8 * i);
        int32_t value = int32_t(raw);
        // Extends the sign of short values: one byte 0xFE has bit 7 set, so the upper 24 bits are
        // filled and the value is -2. The size test also keeps the shift below 32 bits.
        if (o->isSigned && o->size < 4 && (raw >> (8 * o->size - 1)) & 1)
            value = int32_t(raw | ~((uint32_t(1) << (8 * o->size)) - 1));
        writeObject(index, sub, value);
        const uint8_t b[8] = {kDownloadResponse, frame.data[1], frame.data[2], sub, 0, 0, 0, 0};
        answer(kSdoReplyBase + m_config.nodeId, b, 8);
        return;
    }
    abort(index, sub, kAbortCommand);
}

void SimCanOpenDrive::onPowerOn()
{
    std::lock_guard lock(m_mutex);
    m_state.powerCycle();
    m_statusWord = kStatusDisabled;
    m_lastControlWord = 0;
    m_ptMode = false;
    // Without this the next frame would add the time spent without power to the joint's motion.
    m_lastAdvance = m_clock();
}

void SimCanOpenDrive::raiseError(uint32_t bits)
{
    std::lock_guard lock(m_mutex);
    m_state.raiseError(bits);
    // Set here as well, so that statusWord shows the fault without waiting for the next advance.
    m_statusWord = kStatusFault;
}

void SimCanOpenDrive::setAnswering(bool answering)
{
    std::lock_guard lock(m_mutex);
    m_answering = answering;
}

void SimCanOpenDrive::withState(const std::function<void(SimJointState &)> &f)
{
    // f runs under the mutex and must not call this drive's locking methods.
    std::lock_guard lock(m_mutex);
    advanceLocked();
    f(m_state);
}

uint16_t SimCanOpenDrive::statusWord() const
{
    std::lock_guard lock(m_mutex);
    return m_statusWord;
}

std::vector<SimCanOpenDrive::ObjectWrite> SimCanOpenDrive::writes() const
{
    std::lock_guard lock(m_mutex);
    return m_writes;
}

void SimCanOpenDrive::clearWrites()
{
    std::lock_guard lock(m_mutex);
    m_writes.clear();
}
