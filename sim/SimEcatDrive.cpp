/*
 * Plays one servo drive on a 14-byte process image in each direction. applyOutputs takes over
 * targets and mode and feeds a changed controlword to the state machine, cycle then moves the axis
 * by one time step as state and mode allow, and readInputs reports the result. SDO access works on
 * a map of objects, into which cycle copies the live values, so an SDO reader sees them as of the
 * last cycle. Mapping objects are kept apart and count only once takeMapping has accepted them.
 */
#include "SimEcatDrive.h"

#include "platform/EcatVendorIds.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The subindex fills the low byte, so 0x607D sub 1 becomes 0x607D01. No key exceeds 0xFFFFFF,
// which is why 0xFFFFFFFF in m_failWrite and m_failRead means that no object fails.
constexpr uint32_t key(uint16_t index, uint8_t sub)
{
    return uint32_t(index) << 8 | sub;
}

// memcpy allows the odd offsets of a packed image, where a cast pointer could be misaligned. The
// bytes are taken in host order, so this relies on a little-endian host.
template <typename T> T readLe(const uint8_t *p)
{
    T v{};
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T> void writeLe(uint8_t *p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

} // namespace

SimEcatDrive::SimEcatDrive()
{
    // 16-bit parameters
    for (uint32_t k : {key(0x200A, 1), key(0x200A, 3), key(0x200A, 4), key(0x200A, 5), key(0x200A, 6),
                       key(0x200B, 1), key(0x200B, 2), key(0x6066, 0), key(0x60E0, 0), key(0x60E1, 0),
                       key(0x60F6, 1), key(0x60F6, 2), key(0x60F6, 3), key(0x60F9, 1), key(0x60F9, 2),
                       key(0x60F9, 3), key(0x60FB, 1), key(0x60FB, 2), key(0x2000, 0)})
        m_od[k] = {2, 100, true};
    // Read-only over SDO: injectFault sets the error code and a fault reset clears it.
    m_od[key(0x603F, 0)] = {2, 0, false};
    // 32-bit parameters
    for (uint32_t k : {key(0x200E, 2), key(0x200E, 3), key(0x6065, 0), key(0x6075, 0), key(0x6080, 0),
                       key(0x6083, 0), key(0x6084, 0), key(0x6087, 0), key(0x60B0, 0), key(0x607F, 0)})
        m_od[k] = {4, 1000, true};
    m_od[key(0x607D, 1)] = {4, -100000000, true};
    m_od[key(0x607D, 2)] = {4, 100000000, true};
    m_od[key(0x6081, 0)] = {4, 655360, true}; // 1000 host units
    // The motor's currents (mA): the base of the torque targets in per mille.
    m_od[key(0x6075, 0)] = {4, 5000, true}; // rated current
    m_od[key(0x6073, 0)] = {2, 10000, true}; // maximum current
    m_od[key(0x2003, 0)] = {1, 1, true};      // holding brake, engaged
    // Objects of the process data, readable by SDO as well.
    m_od[key(0x6040, 0)] = {2, 0, true};
    m_od[key(0x6041, 0)] = {2, 0, false};
    m_od[key(0x6060, 0)] = {1, 0, true};
    m_od[key(0x6061, 0)] = {1, 0, false};
    m_od[key(0x6064, 0)] = {4, 0, false};
    m_od[key(0x606C, 0)] = {4, 0, false};
    m_od[key(0x6077, 0)] = {2, 0, false};
    m_od[key(0x6078, 0)] = {2, 0, false};
    m_od[key(0x607A, 0)] = {4, 0, true};
    m_od[key(0x60FF, 0)] = {4, 0, true};
    m_od[key(0x6071, 0)] = {2, 0, true};
    m_texts[key(0x1008, 0)] = QStringLiteral("ZEM-ECAT-JOINT-80");
    m_texts[key(0x1009, 0)] = QStringLiteral("HW 2.1");
    m_texts[key(0x100A, 0)] = QStringLiteral("FW 3.4.7");
}

uint32_t SimEcatDrive::vendorId() const
{
    return kEcatJointVendorId;
}

uint16_t SimEcatDrive::statusword() const
{
    // The state's bits are added to this base: an enabled drive in mode 8 gives 0x0210 | 0x0027 |
    // 0x1000 = 0x1237. NotReady replaces the base altogether.
    uint16_t s = 0x0200 | 0x0010; // remote, voltage enabled
    switch (m_state) {
    case NotReady:
        s = 0x0000;
        break;
    case SwitchOnDisabled:
        s |= 0x0040;
        break;
    case ReadyToSwitchOn:
        s |= 0x0021;
        break;
    case SwitchedOn:
        s |= 0x0023;
        break;
    case OperationEnabled:
        s |= 0x0027;
        break;
    case QuickStopActive:
        s |= 0x0007;
        break;
    case Fault:
        s |= 0x0008;
        break;
    }
    if (m_state == OperationEnabled) {
        if (m_mode == 8 || m_mode == 9 || m_mode == 10)
            s |= 0x1000; // following the cyclic command
        if (m_mode == 1 && m_targetReached)
            s |= 0x0400;
        if (m_mode == 6 && m_homed)
            s |= 0x2000;
    }
    return s;
}

void SimEcatDrive::controlwordChanged(uint16_t cw)
{
    const uint16_t old = m_controlword;
    m_controlword = cw;
    if (m_state == Fault) {
        // Only a rising edge of bit 7 resets, so a word that holds the bit set cannot clear a
        // later fault. The return below keeps the same word from also enabling the drive.
        if ((cw & 0x80) && !(old & 0x80)) {
            m_state = SwitchOnDisabled;
            m_od[key(0x603F, 0)].value = 0;
        }
        return;
    }
    const uint16_t c = cw & 0x8F;
    // Tested first, because a cleared bit 1 removes power whatever the other bits ask for.
    if (!(c & 0x02)) { // disable voltage
        m_state = SwitchOnDisabled;
        return;
    }
    if ((c & 0x06) == 0x02) { // quick stop
        if (m_state == OperationEnabled)
            m_state = QuickStopActive;
        else
            m_state = SwitchOnDisabled;
        return;
    }
    // 0x06 must come before the others on the way up: 0x0F received in SwitchOnDisabled changes
    // nothing. From ReadyToSwitchOn, 0x0F enables directly, without 0x07 in between.
    if ((c & 0x0F) == 0x06) {
        if (m_state == SwitchOnDisabled || m_state == SwitchedOn || m_state == OperationEnabled)
            m_state = ReadyToSwitchOn;
    } else if ((c & 0x0F) == 0x07) {
        if (m_state == ReadyToSwitchOn || m_state == OperationEnabled)
            m_state = SwitchedOn;
    } else if ((c & 0x0F) == 0x0F) {
        if (m_state == ReadyToSwitchOn || m_state == SwitchedOn || m_state == QuickStopActive)
            m_state = OperationEnabled;
    }
    // Checked after the transitions, so going from 0x06 to 0x1F enables the drive and starts the
    // move with one word.
    if (m_state == OperationEnabled && (cw & 0x10) && !(old & 0x10)) {
        if (m_mode == 1) {
            // The goal is latched here; a target that changes later has no effect until the next
            // rising edge of bit 4.
            m_ppGoal = m_targetPosition;
            m_ppMoving = true;
            m_targetReached = false;
        } else if (m_mode == 6) {
            m_homingLeft = m_homingCycles;
            m_homed = false;
        }
    }
}

void SimEcatDrive::applyOutputs(const uint8_t *d, int size)
{
    if (size < 14)
        return;
    // Targets and mode are taken before the controlword, since a start bit in the same image must
    // act on the new target and in the new mode.
    m_targetPosition = readLe<int32_t>(d + 2);
    m_targetVelocity = readLe<int32_t>(d + 6);
    m_targetTorque = readLe<int16_t>(d + 10);
    m_modeRequested = readLe<int8_t>(d + 12);
    // Mode 0 ("no mode") keeps the mode the drive runs in, as this drive's firmware does.
    if (m_modeRequested != 0 && m_modeRequested != m_mode) {
        // A mode change abandons a running profile move or homing, which then needs a new start
        // edge.
        m_mode = m_modeRequested;
        m_ppMoving = false;
        m_homingLeft = -1;
        m_homed = false;
    }
    const uint16_t cw = readLe<uint16_t>(d);
    if (cw != m_controlword)
        controlwordChanged(cw);
}

void SimEcatDrive::readInputs(uint8_t *d, int size) const
{
    if (size < 14)
        return;
    writeLe<uint16_t>(d, statusword());
    writeLe<int32_t>(d + 2, m_position);
    writeLe<int32_t>(d + 6, m_velocity);
    writeLe<int16_t>(d + 10, m_torque);
    writeLe<int8_t>(d + 12, m_mode);
    d[13] = 0;
}

void SimEcatDrive::moveTowards(int32_t goal, double maxStep)
{
    // Computed in double, as the distance between two int32 positions can overflow an int32.
    const double diff = double(goal) - m_position;
    // The last step is the remaining distance itself, so the goal is hit exactly. At 655360 counts
    // per second and 10 ms the step is 6553.6: a move from 0 to 10000 goes to 6554, then to 10000.
    const double step = std::clamp(diff, -maxStep, maxStep);
    m_position = int32_t(std::lround(m_position + step));
}

void SimEcatDrive::cycle(double seconds, bool outputsValid)
{
    const int32_t before = m_position;
    const bool enabled = m_state == OperationEnabled && outputsValid;
    const bool halted = (m_controlword & 0x0100) != 0;
    // Cleared each cycle, so a torque shows only while mode 10 is running.
    m_torque = 0;
    if (m_state == QuickStopActive) {
        m_state = SwitchOnDisabled; // stops within one cycle
    } else if (enabled && !halted) {
        switch (m_mode) {
        case 1:
            if (m_ppMoving) {
                // The floor of 1 keeps the step limit from going negative, which std::clamp in
                // moveTowards does not allow.
                const double speed = std::max(1.0, double(m_od[key(0x6081, 0)].value));
                moveTowards(m_ppGoal, speed * seconds);
                if (m_position == m_ppGoal) {
                    m_ppMoving = false;
                    m_targetReached = true;
                }
            }
            break;
        case 6:
            // -1 means idle and 0 means finished, and neither counts down further. With a count of
            // 20 the axis is homed in the 20th cycle; with m_homingFails set the count runs out
            // and m_homed stays false.
            if (m_homingLeft > 0 && --m_homingLeft == 0 && !m_homingFails) {
                m_position = 0;
                m_homed = true;
            }
            break;
        case 8:
            // The limit is in counts per cycle: a jump of 500000 takes three cycles.
            moveTowards(m_targetPosition, 200000.0); // follows each cycle's command
            break;
        case 9:
            m_position = int32_t(m_position + std::lround(double(m_targetVelocity) * seconds));
            break;
        case 10:
            m_torque = m_targetTorque;
            break;
        default:
            break;
        }
    }
    m_velocity = seconds > 0 ? int32_t(std::lround((m_position - before) / seconds)) : 0;
    // The position moves in whole counts, so its change gives only a coarse speed: 130 counts per
    // second over 10 ms moves 1 count and would read as 100. Speed mode therefore reports the
    // command.
    if (m_mode == 9 && enabled && !halted)
        m_velocity = m_targetVelocity;
    // Published after the motion, so that the objects match the new position. The current in
    // 0x6078 follows from the torque: 100 while enabled gives 100 + 20 + 7 = 127.
    m_od[key(0x6041, 0)].value = statusword();
    m_od[key(0x6061, 0)].value = m_mode;
    m_od[key(0x6064, 0)].value = m_position;
    m_od[key(0x606C, 0)].value = m_velocity;
    m_od[key(0x6077, 0)].value = m_torque;
    // The winding current is not the torque: it carries a magnetising share.
    m_od[key(0x6078, 0)].value = int16_t(m_torque + m_torque / 5 + (enabled ? 7 : 0));
}

bool SimEcatDrive::sdoWrite(uint16_t index, uint8_t sub, const uint8_t *data, int size)
{
    const uint32_t k = key(index, sub);
    // A scripted refusal is not counted in m_sdoWrites, whereas a write rejected further down is.
    if (k == m_failWrite)
        return false;
    ++m_sdoWrites;
    if (index == 0x1600 || index == 0x1A00 || index == 0x1C12 || index == 0x1C13) {
        // Subindex 0 holds a one-byte entry count, 0x1C12 and 0x1C13 list two-byte PDO indexes,
        // and the mapping entries take four bytes.
        const int want = sub == 0 ? 1 : (index >= 0x1C12 ? 2 : 4);
        if (size != want)
            return false;
        uint32_t v = 0;
        std::memcpy(&v, data, size_t(size));
        m_mapping[k] = v;
        // Any accepted change suspends the mapping, and both PDO sizes read 0 until takeMapping
        // succeeds again.
        m_mappingInForce = false;
        return true;
    }
    auto it = m_od.find(k);
    if (it == m_od.end() || !it->second.writable || it->second.size != size)
        return false;
    // Values are stored sign-extended: the byte 0xFF becomes -1.
    int32_t v = 0;
    if (size == 1)
        v = readLe<int8_t>(data);
    else if (size == 2)
        v = readLe<int16_t>(data);
    else
        v = readLe<int32_t>(data);
    it->second.value = v;
    // The mode changes at once, but the next process image overrides it if it carries another
    // nonzero mode.
    if (index == 0x6060)
        m_mode = int8_t(v);
    return true;
}

bool SimEcatDrive::sdoRead(uint16_t index, uint8_t sub, uint8_t *data, int size)
{
    const uint32_t k = key(index, sub);
    if (k == m_failRead)
        return false;
    // Texts accept any size: a short one is padded with zeros and a long one is cut, without a
    // terminating zero.
    if (auto t = m_texts.find(k); t != m_texts.end()) {
        std::memset(data, 0, size_t(size));
        const QByteArray text = t->second.toLatin1();
        std::memcpy(data, text.constData(), size_t(std::min<int>(size, int(text.size()))));
        return true;
    }
    auto it = m_od.find(k);
    // The size must match the object exactly; callers that don't know it have to try.
    if (it == m_od.end() || it->second.size != size)
        return false;
    std::memcpy(data, &it->second.value, size_t(size));
    return true;
}

bool SimEcatDrive::takeMapping()
{
    // An entry that was never written yields a value that no expected word equals, so an
    // incomplete mapping fails.
    auto word = [&](uint16_t index, uint8_t sub) {
        auto it = m_mapping.find(key(index, sub));
        return it == m_mapping.end() ? 0xFFFFFFFFu : it->second;
    };
    // Each word is index, subindex and length in bits: 0x607A0020 is 0x607A sub 0 with 32 bits.
    // Each list adds up to 112 bits, the 14 bytes whose offsets applyOutputs and readInputs use,
    // so the order matters too.
    const uint32_t rx[] = {0x60400010, 0x607A0020, 0x60FF0020, 0x60710010, 0x60600008, 0x00000008};
    const uint32_t tx[] = {0x60410010, 0x60640020, 0x606C0020, 0x60770010, 0x60610008, 0x00000008};
    bool ok = word(0x1C12, 0) == 1 && word(0x1C12, 1) == 0x1600 && word(0x1600, 0) == 6 && word(0x1C13, 0) == 1
              && word(0x1C13, 1) == 0x1A00 && word(0x1A00, 0) == 6;
    for (uint8_t i = 0; ok && i < 6; ++i)
        ok = word(0x1600, uint8_t(i + 1)) == rx[i] && word(0x1A00, uint8_t(i + 1)) == tx[i];
    m_mappingInForce = ok;
    return ok;
}

bool SimEcatDrive::moveByHand(int32_t counts)
{
    // Torque mode does not hold a position, so with the brake released the output can be turned
    // even while enabled.
    const bool halted = (m_controlword & 0x0100) != 0;
    const bool holding = m_state == OperationEnabled && !halted
                         && (m_mode == 1 || m_mode == 6 || m_mode == 8 || m_mode == 9);
    if (brakeEngaged() || holding)
        return false;
    // The next cycle starts from the new position, so the turn does not show up as velocity.
    setPosition(counts);
    return true;
}

void SimEcatDrive::injectFault(uint16_t errorCode)
{
    m_state = Fault;
    m_od[key(0x603F, 0)].value = errorCode;
}

int32_t SimEcatDrive::objectValue(uint16_t index, uint8_t sub) const
{
    auto it = m_od.find(key(index, sub));
    return it == m_od.end() ? 0 : it->second.value;
}

// Skips the size and write checks of sdoWrite, but creates no new objects.
void SimEcatDrive::setObjectValue(uint16_t index, uint8_t sub, int32_t value)
{
    auto it = m_od.find(key(index, sub));
    if (it != m_od.end())
        it->second.value = value;
}
