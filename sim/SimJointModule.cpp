/*
 * Plays the device end of a joint's CAN protocol: frames come in, are sorted by id and content,
 * act on one SimJointState and are answered through send(). onFrame() takes the lock, brings the
 * simulated motion up to the present and picks the PT, bootloader, raw or normal handler; the
 * private handlers rely on that lock being held. No timer runs here: the joint moves when a frame
 * or a scripting call has advanceLocked() catch up. Once m_bootloader is set, frames on the
 * module's own id go to the download state machine until the download ends or power is cycled.
 */
#include "SimJointModule.h"

#include "coders/JointFrameTable.h"
#include "coders/PtFrameCodec.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cstring>

using namespace jointparam;
using jointframe::readI32;
using jointframe::readU16;
using jointframe::writeI32;
using Mode = SimJointState::Mode;

namespace {

constexpr int kBlockSize = 128;
constexpr auto kCalibrationTime = std::chrono::milliseconds(1000);

uint8_t xorOf(const QByteArray &b)
{
    uint8_t x = 0;
    for (char c : b)
        x ^= static_cast<uint8_t>(c);
    return x;
}

} // namespace

// An empty clock means the steady clock; passing another lets the caller drive simulated time
// itself.
SimJointModule::SimJointModule(const Config &config, Clock clock)
    : SimCanNode(config.bitRateKbps)
    , m_config(config)
    , m_clock(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); }))
    , m_state(config.identity)
{
    m_lastAdvance = m_clock();
    // The serial number is kept as 11 slots of two characters, low byte first, so anything past 22
    // characters is cut. ZM-SIM-0003 has 11 characters: slot 0 is 'Z' | 'M' << 8 = 0x4D5A, slot 5
    // holds the last '3' alone as 0x0033, and the later slots are 0.
    const QByteArray sn = config.serialNumber.left(22);
    for (int i = 0; i < 11; ++i) {
        const uint8_t lo = 2 * i < sn.size() ? uint8_t(sn[2 * i]) : 0;
        const uint8_t hi = 2 * i + 1 < sn.size() ? uint8_t(sn[2 * i + 1]) : 0;
        m_snSlots[i] = uint16_t(lo | hi << 8);
    }
}

// Simulates the time since the last call, but at most 10 s of it. m_lastAdvance moves to now
// first, so after a pause of 60 s the other 50 s are dropped, not caught up later; this bounds the
// work done under the lock. A clock that stood still or went back moves nothing.
void SimJointModule::advanceLocked()
{
    const auto now = m_clock();
    const double dt = std::chrono::duration<double>(now - m_lastAdvance).count();
    m_lastAdvance = now;
    if (dt > 0)
        m_state.advance(std::min(dt, 10.0));
}

// Every answer leaves through here, so a silenced module still obeys its frames and only the
// replies vanish. Empty bytes send nothing, and longer ones are cut to the 8 data bytes of a
// frame.
void SimJointModule::answer(uint32_t id, const QByteArray &bytes)
{
    if (!m_answering || bytes.isEmpty())
        return;
    simcan::Frame f;
    f.id = id;
    f.len = static_cast<uint8_t>(std::min<qsizetype>(bytes.size(), 8));
    std::memcpy(f.data, bytes.constData(), f.len);
    send(f);
}

void SimJointModule::answerJoint(JointMsg msg, const uint8_t *fields, int len)
{
    answer(m_config.moduleId, jointframe::encode(msg, fields, len));
}

void SimJointModule::answerParam(uint8_t group, uint8_t index)
{
    uint8_t f[6] = {group, index};
    writeI32(f + 2, m_state.readParam(group, index));
    answerJoint(JointMsg::ParamAnswer, f, 6);
}

void SimJointModule::onFrame(const simcan::Frame &frame)
{
    std::lock_guard lock(m_mutex);
    const QByteArray bytes(reinterpret_cast<const char *>(frame.data), frame.len);
    // The motion up to now runs under the old command before this frame can change it, and the
    // answer then shows the state at this moment.
    advanceLocked();
    if (frame.id == kJointPtSendBase + m_config.moduleId) {
        handlePt(bytes);
    } else if (frame.id == m_config.moduleId) {
        // A download takes each frame on this id, since its data bytes could look like commands.
        // Otherwise the raw frames are tried first, and handleRaw() returns false for those it
        // leaves to the wire table.
        if (m_bootloader)
            handleBootloader(bytes);
        else if (!handleRaw(bytes))
            handleNormal(bytes);
    }
}

void SimJointModule::handleNormal(const QByteArray &frame)
{
    uint8_t p[16] = {};
    int len = 0;
    const JointFrameDef *def = jointframe::decode(JointDir::ToModule, JointChannel::Normal, frame, p, sizeof p, &len);
    if (!def)
        return; // the module ignores what it does not know
    const int32_t v0 = len >= 4 ? readI32(p) : 0;
    const auto logRun = [&](int32_t second = 0, uint8_t cw = 0) {
        // A full log drops its oldest entry before it takes the new one, so a long cyclic run does
        // not grow it without end.
        constexpr size_t kKept = 4096;
        if (m_runCommands.size() >= kKept)
            m_runCommands.erase(m_runCommands.begin());
        m_runCommands.push_back({def->msg, v0, second, cw});
    };
    switch (def->msg) {
    case JointMsg::SearchProbe: {
        if (frame.size() != 1)
            return;
        const uint8_t f[2] = {0, uint8_t(m_config.identity.modelNumber)};
        answerJoint(JointMsg::SearchAnswer, f, 2);
        break;
    }
    case JointMsg::ParamRead: {
        // Access is tested as a bit, so entries that can also be written pass. An unknown or
        // write-only parameter gets silence, not an error answer.
        const Entry *e = find(p[0], p[1]);
        if (e && (e->access & ReadOnly))
            answerParam(p[0], p[1]);
        break;
    }
    case JointMsg::ParamWrite: {
        const int32_t value = readI32(p + 2);
        if (!m_state.writeParam(p[0], p[1], value))
            break;
        // A write is confirmed with the value now held (write-only ones echo what was written).
        const Entry *e = find(p[0], p[1]);
        // e cannot be null here: writeParam() has already refused unknown entries, and a refused
        // write gets no answer.
        if (e->access & ReadOnly) {
            answerParam(p[0], p[1]);
        } else {
            uint8_t f[6] = {p[0], p[1]};
            writeI32(f + 2, value);
            answerJoint(JointMsg::ParamAnswer, f, 6);
        }
        break;
    }
    case JointMsg::Control:
        handleControl(p[0]);
        break;
    case JointMsg::LiveQuery:
        answerParam(kGroupCurrent, idx::Iq);
        answerParam(kGroupSpeed, idx::SpeedActual);
        answerParam(kGroupPosition, idx::PositionActual);
        break;
    case JointMsg::ModeSwitch:
        m_runCommands.push_back({def->msg, p[0], 0, 0});
        // Code 21 enters PT mode at the present output angle with zero gains, speed and torque, so
        // nothing pushes the joint until a PT frame arrives. Codes other than 5 and 21 are logged
        // but change nothing: those modes begin with their first target.
        if (p[0] == 5)
            m_state.stop();
        else if (p[0] == 21)
            m_state.commandPt(0, 0, m_state.outputPositionRad(), 0, 0);
        break;
    case JointMsg::TargetCurrent:
        logRun();
        m_state.command(Mode::Current, v0);
        break;
    case JointMsg::TargetTorque:
        logRun();
        m_state.command(Mode::Torque, v0);
        break;
    case JointMsg::TargetSpeed:
        logRun();
        m_state.command(Mode::Speed, v0);
        break;
    case JointMsg::TargetPosition:
        logRun();
        m_state.command(Mode::Position, v0);
        break;
    case JointMsg::TargetPositionOut:
        logRun();
        m_state.command(Mode::PositionOut, v0);
        break;
    case JointMsg::ProfilePosition:
        logRun(readU16(p + 4), p[6]);
        m_state.command(Mode::ProfilePosition, v0, readU16(p + 4));
        break;
    case JointMsg::ProfilePosition8: {
        const uint8_t cw = p[6];
        // Logged before the checks below, so the record also holds frames that the module then
        // ignores.
        logRun(readU16(p + 4), cw);
        // Only in the 8-byte command mode; in PT frame mode the module ignores it.
        if (m_state.readParam(kGroupEncoder, idx::EncoderCommandMode) != 1)
            break;
        // Bit 4 takes a new set-point, absolute or, with bit 6, relative to the last target;
        // a word without bit 4 (the relative move's second word, 0x6F) only ends the hand-shake.
        if (!(cw & 0x10))
            break;
        // During a position move a relative step adds to the last target, so repeated steps do not
        // lose the part not yet travelled; from another mode it starts at the reported position.
        // With a target of 10000 and a step of 500 the new target is 10500, even if the joint has
        // only reached 9800.
        const bool relative = cw & 0x40;
        const double base = m_state.mode() == Mode::ProfilePosition || m_state.mode() == Mode::Position
                                ? m_state.positionTarget()
                                : m_state.reportedPosition();
        m_state.command(Mode::ProfilePosition, relative ? base + v0 : v0, readU16(p + 4));
        break;
    }
    case JointMsg::ProfileSpeed:
        logRun();
        m_state.command(Mode::ProfileSpeed, v0);
        break;
    case JointMsg::ProfileTorque:
        logRun();
        // The field is a signed 16-bit number: 0xFF38 means -200, where an unsigned reading would
        // give 65336.
        m_state.command(Mode::ProfileTorque, int16_t(readU16(p)));
        break;
    case JointMsg::CspTarget:
        logRun(int16_t(readU16(p + 4)));
        m_state.command(Mode::Csp, v0, std::abs(int16_t(readU16(p + 4))));
        break;
    case JointMsg::CssTarget:
        logRun();
        m_state.command(Mode::Css, v0);
        break;
    case JointMsg::CstTarget:
        logRun();
        m_state.command(Mode::Cst, v0);
        break;
    // From the next frame on, onFrame() hands this id to handleBootloader(). The joint is stopped
    // because run commands on this id no longer reach it.
    case JointMsg::FwPrepare: {
        m_bootloader = true;
        m_bootStep = BootStep::Idle;
        m_state.stop();
        uint8_t f[4] = {};
        writeI32(f, 1);
        answerJoint(JointMsg::FwPrepareAck, f, 4);
        break;
    }
    default:
        break; // firmware frames outside the bootloader mean nothing
    }
}

// Answers with the code and a result: 0 for a known code, 1 for an unknown one. Codes 0 and 5
// change nothing yet are confirmed. Codes 4, 6 and 7 work through device parameter 12, which
// brakeEngaged() in the state reads.
void SimJointModule::handleControl(uint8_t code)
{
    int32_t result = 0;
    switch (code) {
    case 0: // servo on: ready for targets
        break;
    case 1: // servo off
        m_state.stop();
        break;
    case 2:
        m_state.save();
        break;
    case 3:
        m_state.clearErrors();
        break;
    case 4:
    case 6:
        m_state.writeParam(kGroupDevice, 12, 1);
        break;
    case 7:
        m_state.writeParam(kGroupDevice, 12, 0);
        break;
    case 8:
        m_state.factoryReset();
        break;
    case 9:
        m_bootloader = true;
        m_bootStep = BootStep::Idle;
        m_state.stop();
        break;
    case 5: // CAN parameters change on the next power cycle
        break;
    default:
        result = 1;
        break;
    }
    uint8_t f[6] = {code, 0};
    writeI32(f + 2, result);
    answerJoint(JointMsg::ControlAnswer, f, 6);
}

// One scaling serves both directions, so the control frame and its status reply use the same
// ranges. A frame that does not unpack gets no reply. While an error is latched, commandPt()
// refuses the set-point, but the status still goes out with its error field set.
void SimJointModule::handlePt(const QByteArray &frame)
{
    const PtScaling scaling = m_state.ptScaling();
    PtControl c;
    if (!ptframe::unpackControl(frame, scaling, c))
        return;
    // PT frames move the joint only in PT mode (entered by the mode switch, or with the 8-byte
    // command mode set to PT frames); every one is answered.
    if (m_state.mode() == Mode::Pt || m_state.ptFrameCommandMode())
        m_state.commandPt(c.kp, c.kd, c.position, c.speed, c.torque);
    answer(kJointPtReplyBase + m_config.moduleId, ptframe::packStatus(m_state.ptStatus(), scaling));
}

// Returns true when the frame is spent, answered or not, and false to let handleNormal() try it.
// Direction 0x40 reads and 0x20 writes; the answer carries 0x60 in that place. A raw command with
// another direction is swallowed in silence, so it is not decoded as something else.
bool SimJointModule::handleRaw(const QByteArray &frame)
{
    if (frame.size() < 3)
        return false;
    // Bytes past the end read as 0, so a read may be as short as three bytes.
    const auto b = [&](int i) { return i < frame.size() ? uint8_t(frame[i]) : uint8_t(0); };
    const uint8_t cmd = b(0), dir = b(1);
    if (cmd != 0xB2 && cmd != 0x50 && cmd != 0x51)
        return false;
    if (dir != 0x40 && dir != 0x20)
        return true;
    QByteArray out(6, '\0');
    out[0] = char(cmd);
    out[1] = char(0x60);
    auto put16 = [&](int at, uint16_t v) {
        out[at] = char(v & 0xFF);
        out[at + 1] = char(v >> 8);
    };
    if (cmd == 0xB2) {
        const uint8_t slot = b(2);
        out[2] = char(slot);
        // Only slots 0 to 10 exist: a higher one answers 0xFFFF and a write to it is dropped. A
        // valid write is stored before the answer is filled, so the answer shows the new value.
        if (slot > 10) {
            put16(4, 0xFFFF);
        } else {
            if (dir == 0x20)
                m_snSlots[slot] = uint16_t(b(4) | b(5) << 8);
            put16(4, m_snSlots[slot]);
        }
    } else if (cmd == 0x50) {
        if (dir == 0x20)
            m_focMode = b(2);
        out[2] = char(m_focMode);
    } else {
        const uint8_t item = b(2), x = b(3);
        // Calibration is nothing but elapsed time. After a start, item 0xC0 answers 1 at 400 ms;
        // from 1000 ms on it answers 0 and item 0xC2 answers 1.
        const bool calibDone = m_calibStarted && m_clock() - m_calibStart >= kCalibrationTime;
        out[2] = char(item);
        out[3] = char(x);
        if (dir == 0x20) {
            if (item == 0xC0) {
                m_calibStarted = true;
                m_calibStart = m_clock();
            } else if (item == 0x81 || item == 0x82) {
                // Stays set until power-on, so item 0x83 answers 1 from here on.
                m_gainFetchStarted = true;
            }
        }
        switch (item) {
        case 0x83: out[4] = char(m_gainFetchStarted ? 1 : 0); break;
        case 0x82: put16(4, uint16_t(1000 + 10 * x)); break;
        case 0xC0: out[4] = char(m_calibStarted && !calibDone ? 1 : 0); break;
        case 0xC2: out[4] = char(calibDone ? 1 : 0); break;
        // A made-up reading that varies with x, low byte first: x = 3 gives 2048 + 48 = 2096 =
        // 0x0830, sent as 0x30 0x08.
        case 0xC3: put16(4, uint16_t(2048 + 16 * x)); break;
        case 0xC4: put16(4, 0); break;
        default: break;
        }
    }
    answer(m_config.moduleId, out);
    return true;
}

// A state machine that takes the image in blocks. Each block is a header (total, number), a check
// (frame count, XOR), the data frames, an end mark with the byte count, and a commit, which is the
// step that gets an answer. After the last block come the MD5 and the size. Outside the data and
// MD5 steps, a frame that does not fit is ignored and the step stays.
void SimJointModule::handleBootloader(const QByteArray &frame)
{
    const auto *b = reinterpret_cast<const uint8_t *>(frame.constData());
    const int len = static_cast<int>(frame.size());
    auto reply = [&](JointMsg msg, int32_t result) {
        uint8_t f[4];
        writeI32(f, result);
        answerJoint(msg, f, 4);
    };
    // A prepare or handshake restarts the transfer wherever it stands.
    if (len == 1 && b[0] == 0xD3) {
        m_bootStep = BootStep::Idle;
        reply(JointMsg::FwPrepareAck, 1);
        return;
    }
    // While data or MD5 bytes are due, a lone 0xD5 can be the tail of the payload, so it is stored
    // there and not taken as a handshake.
    if (len == 1 && b[0] == 0xD5 && m_bootStep != BootStep::Data && m_bootStep != BootStep::WaitMd5) {
        m_image.clear();
        m_bootStep = BootStep::WaitHeader;
        reply(JointMsg::FwHandshakeAck, 1);
        return;
    }
    switch (m_bootStep) {
    case BootStep::Idle:
        break;
    case BootStep::WaitHeader:
        if (len == 8) {
            m_blockTotal = uint32_t(readI32(b));
            m_blockNumber = uint32_t(readI32(b + 4));
            m_bootStep = BootStep::WaitCheck;
        }
        break;
    case BootStep::WaitCheck:
        if (len == 8) {
            m_blockFrames = uint32_t(readI32(b));
            m_blockXor = uint32_t(readI32(b + 4));
            m_blockData.clear();
            // A block of no frames skips the data step, where the unsigned count would wrap below
            // 0 and never reach the end.
            m_bootStep = m_blockFrames > 0 ? BootStep::Data : BootStep::WaitEnd;
        }
        break;
    case BootStep::Data:
        m_blockData.append(frame);
        if (--m_blockFrames == 0)
            m_bootStep = BootStep::WaitEnd;
        break;
    case BootStep::WaitEnd:
        if (len == 8 && b[0] == 0xAA && b[1] == 0x55 && b[2] == 0x55 && b[3] == 0xAA) {
            m_blockBytes = uint32_t(readI32(b + 4));
            m_bootStep = BootStep::WaitCommit;
        }
        break;
    case BootStep::WaitCommit: {
        static const uint8_t commit[8] = {0xAA, 0x55, 0x55, 0xAA, 0x55, 0xAA, 0xAA, 0x55};
        if (len != 8 || std::memcmp(b, commit, 8) != 0)
            break;
        const bool last = m_blockNumber == m_blockTotal;
        // Judged only at the commit: the number lies in 1 to total, the bytes match the announced
        // count and fill 128 unless the block is the last, and the XOR agrees. The XOR field has
        // 32 bits, so its upper 24 must be 0. A scripted refusal fails even a good block, and each
        // commit uses one up.
        const bool ok = m_blockNumber >= 1 && m_blockNumber <= m_blockTotal &&
                        uint32_t(m_blockData.size()) == m_blockBytes && m_blockBytes <= kBlockSize &&
                        (last || m_blockBytes == kBlockSize) && xorOf(m_blockData) == m_blockXor &&
                        m_refuseBlocks == 0;
        if (m_refuseBlocks > 0)
            --m_refuseBlocks;
        // Back to the header with the image kept, so the host can resend this block alone.
        if (!ok) {
            m_bootStep = BootStep::WaitHeader;
            reply(JointMsg::FwBlockAck, 0);
            break;
        }
        // Blocks are placed by number, so a resent one overwrites its own bytes. An image of 300
        // bytes has 3 blocks: the last starts at 2 * 128 = 256, brings 44 bytes and makes the size
        // 300.
        const int offset = int(m_blockNumber - 1) * kBlockSize;
        if (m_image.size() < offset + m_blockData.size())
            m_image.resize(offset + m_blockData.size());
        std::memcpy(m_image.data() + offset, m_blockData.constData(), size_t(m_blockData.size()));
        reply(JointMsg::FwBlockAck, 1);
        if (last) {
            m_md5Frames.clear();
            m_bootStep = BootStep::WaitMd5;
            reply(JointMsg::FwMd5Request, 0);
        } else {
            m_bootStep = BootStep::WaitHeader;
        }
        break;
    }
    case BootStep::WaitMd5:
        m_md5Frames.append(frame);
        // 16 bytes of MD5 and 4 of size, which fit in frames of 8, 8 and 4 bytes.
        if (m_md5Frames.size() >= 20)
            finishDownload();
        break;
    }
}

// Leaves the bootloader whether or not the image passes, and reports 1 or 0. Only a match of both
// size and MD5 replaces m_acceptedImage, so after a failed download the last good image can still
// be read.
void SimJointModule::finishDownload()
{
    const QByteArray md5 = m_md5Frames.left(16);
    const uint32_t size = uint32_t(readI32(reinterpret_cast<const uint8_t *>(m_md5Frames.constData()) + 16));
    const bool ok = size == uint32_t(m_image.size()) &&
                    QCryptographicHash::hash(m_image, QCryptographicHash::Md5) == md5;
    if (ok) {
        m_acceptedImage = m_image;
        ++m_downloads;
    }
    m_bootloader = false;
    m_bootStep = BootStep::Idle;
    uint8_t f[4];
    writeI32(f, ok ? 1 : 0);
    answerJoint(JointMsg::FwFinished, f, 4);
}

// Id and bit rate are read after powerCycle() has reloaded the saved parameters, so a change
// written but not saved is lost. An id outside 1 to 127 or a rate of 0 or less leaves the present
// one in use. Resetting m_lastAdvance keeps the time before power-on from being simulated. Serial
// slots, FOC mode and the command log survive.
void SimJointModule::onPowerOn()
{
    std::lock_guard lock(m_mutex);
    m_state.powerCycle();
    m_bootloader = false;
    m_bootStep = BootStep::Idle;
    m_calibStarted = m_gainFetchStarted = false;
    m_lastAdvance = m_clock();
    // Bus parameters written and saved take effect now.
    const int32_t id = m_state.readParam(kGroupDevice, 16);
    if (id > 0 && id < 0x80)
        m_config.moduleId = uint32_t(id);
    const int32_t kbps = m_state.readParam(kGroupDevice, 15);
    if (kbps > 0)
        setBitRateKbps(uint32_t(kbps));
}

// Catches up first, so the motion before the fault still runs under the old command.
void SimJointModule::raiseError(uint32_t bits)
{
    std::lock_guard lock(m_mutex);
    advanceLocked();
    m_state.raiseError(bits);
}

void SimJointModule::setBusVoltage(double volts)
{
    std::lock_guard lock(m_mutex);
    m_state.setBusVoltage(volts);
}

void SimJointModule::setAnswering(bool answering)
{
    std::lock_guard lock(m_mutex);
    m_answering = answering;
}

// Replaces a count still running; it does not add to it.
void SimJointModule::refuseNextBlocks(int count)
{
    std::lock_guard lock(m_mutex);
    m_refuseBlocks = count;
}

// f must not call this module's public methods that lock: m_mutex is not recursive, so that would
// deadlock. It must not keep the reference either, as the lock ends with the call.
void SimJointModule::withState(const std::function<void(SimJointState &)> &f)
{
    std::lock_guard lock(m_mutex);
    advanceLocked();
    f(m_state);
}

// Returns a copy, which the caller can walk while the bus thread goes on logging.
std::vector<SimJointModule::RunCommand> SimJointModule::runCommands() const
{
    std::lock_guard lock(m_mutex);
    return m_runCommands;
}

void SimJointModule::clearRunCommands()
{
    std::lock_guard lock(m_mutex);
    m_runCommands.clear();
}

uint32_t SimJointModule::moduleId() const
{
    std::lock_guard lock(m_mutex);
    return m_config.moduleId;
}

bool SimJointModule::inBootloader() const
{
    std::lock_guard lock(m_mutex);
    return m_bootloader;
}

QByteArray SimJointModule::firmwareImage() const
{
    std::lock_guard lock(m_mutex);
    return m_acceptedImage;
}

int SimJointModule::firmwareDownloads() const
{
    std::lock_guard lock(m_mutex);
    return m_downloads;
}
