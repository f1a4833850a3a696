/*
 * Works out finger motion lazily: no thread or timer runs here, and positions are brought up to
 * the present only when a call needs them or is about to change what drives them. handle() checks
 * a message against its wire definition, advances the motion, changes the state and collects the
 * replies for the caller to encode. The helpers ending in Locked expect m_mutex to be held
 * already, and it must not be taken twice. Live settings and their eeprom copy are kept apart
 * until powerCycle() loads the copy back.
 */
#include "SimHand.h"

#include "coders/WireMsgTable.h"

#include <algorithm>
#include <cmath>
#include <string_view>

using wiretable::readI16;

namespace {

// Finger targets of the gestures 1..7, fingers 1..6 (little, ring, middle, index, thumb up, down).
constexpr int kGestures[7][6] = {
    {0, 0, 0, 0, 0, 0},       {90, 90, 90, 90, 90, 90}, {90, 90, 90, 0, 90, 90}, {90, 90, 0, 90, 90, 90},
    {90, 0, 90, 90, 90, 90},  {0, 90, 90, 90, 90, 90},  {0, 0, 0, 45, 90, 45},
};

// Low byte first. The cast to unsigned keeps the bit pattern of negative values: -2 is 0xFFFE and
// goes out as FE FF.
void put16(QByteArray &b, int16_t v)
{
    b.append(char(uint16_t(v) & 0xFF));
    b.append(char(uint16_t(v) >> 8));
}

int16_t rounded(double v)
{
    return static_cast<int16_t>(std::lround(v));
}

} // namespace

// The clock is called with the mutex held, so a scripted clock must not call back into the hand.
// The first reading is taken here so that the first advance covers only the time since
// construction.
SimHand::SimHand(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); }))
{
    m_lastAdvance = m_clock();
}

// Moves each finger in a straight line toward its target for the time since the last call. It must
// run before a target, speed or power change, or the new value would be applied to time already
// past.
void SimHand::advanceLocked()
{
    const auto now = m_clock();
    const double dt = std::chrono::duration<double>(now - m_lastAdvance).count();
    // Stored even when the hand is off, so that time spent without power doesn't turn into a jump
    // at the next power on.
    m_lastAdvance = now;
    if (!m_powered || dt <= 0)
        return;
    for (Finger &f : m_fingers) {
        // Speed counts tenths of a unit per second: 2000 over 0.1 s gives 2000 * 0.1 * 0.1 = 20
        // units. The minimum of 1 keeps a finger moving at a zero or negative speed.
        const double step = std::max<int>(f.speed, 1) * 0.1 * dt;
        const double gap = f.target - f.pos;
        // The last step lands exactly on the target instead of passing it: from 90 to 60 in steps
        // of 20 the finger goes 90, 70, 60.
        f.pos = std::abs(gap) <= step ? f.target : f.pos + std::copysign(step, gap);
    }
}

// Finger numbers start at 1. Null for a number outside 1..6, which callers use to ignore the
// message.
SimHand::Finger *SimHand::fingerLocked(int finger)
{
    return finger >= 1 && finger <= kFingers ? &m_fingers[size_t(finger - 1)] : nullptr;
}

// Without power the target is dropped, not kept for later, so the finger stays still after power
// returns.
void SimHand::setTargetLocked(int finger, double target)
{
    Finger *f = fingerLocked(finger);
    if (f && m_powered)
        f->target = std::clamp(target, 0.0, kTravel);
}

// Only quantity 1, the target, depends on power; the others are stored even when the hand is off.
// A speed of zero or less selects the default, and an unknown quantity changes nothing.
void SimHand::setQuantityLocked(int finger, uint8_t quantity, int16_t value)
{
    Finger *f = fingerLocked(finger);
    if (!f)
        return;
    switch (quantity) {
    case 0: f->acceleration = value; break;
    case 1: setTargetLocked(finger, value); break;
    case 2: f->time = value; break;
    case 3: f->speed = value > 0 ? value : kDefaultSpeed; break;
    case 4: f->torque = value; break;
    default: break;
    }
}

// The action is recorded before it is judged, so lastAction() also shows unknown codes. Power
// codes are handled before the range check of the gestures.
void SimHand::gestureLocked(int action)
{
    m_lastAction = action;
    if (action == handwire::kActionPowerOn) {
        m_powered = true;
        return;
    }
    if (action == handwire::kActionPowerOff) {
        m_powered = false;
        return;
    }
    if (action < 1 || action > 7)
        return;
    // Action 3 uses row 2 of the table, which opens finger 4 and closes the rest.
    for (int i = 0; i < kFingers; ++i)
        setTargetLocked(i + 1, kGestures[action - 1][i]);
}

// A message that is unknown on this transport, goes the wrong way or is too short is dropped
// before it is counted or moves time on.
std::vector<SimHand::Reply> SimHand::handle(HandMsg msg, const uint8_t *p, int len, uint8_t transport)
{
    std::lock_guard lock(m_mutex);
    const WireMsgDef *def = handwire::find(msg, transport);
    if (!def || def->dir != WireDir::ToDevice || len < wiretable::fieldBytes(*def))
        return {};
    ++m_handled;
    advanceLocked();
    std::vector<Reply> replies;
    // Byte 0 is a finger number only when the definition says so; in other messages it is an
    // action, a quantity or a part. Finger 0 gives a null pointer, so the per-finger cases below
    // do nothing.
    const int finger = def->fieldCount > 0 && def->fields[0].name == std::string_view("finger") ? p[0] : 0;
    Finger *f = fingerLocked(finger);
    switch (msg) {
    case HandMsg::Action:
        gestureLocked(p[0]);
        break;
    case HandMsg::Power:
        // Any value other than kPowerOn switches the hand off. Unlike the power actions, this
        // leaves m_lastAction alone.
        m_powered = p[0] == handwire::kPowerOn;
        break;
    case HandMsg::FingerMove:
        if (f) {
            f->acceleration = p[1];
            f->time = readI16(p + 4);
            f->speed = readI16(p + 6) > 0 ? readI16(p + 6) : kDefaultSpeed;
            f->torque = readI16(p + 8);
            setTargetLocked(finger, readI16(p + 2));
        }
        break;
    case HandMsg::FingerSetup:
        if (f) {
            f->acceleration = p[1];
            f->speed = readI16(p + 2) > 0 ? readI16(p + 2) : kDefaultSpeed;
            f->torque = readI16(p + 4);
        }
        break;
    case HandMsg::FingerGo:
        if (f) {
            f->time = readI16(p + 3);
            setTargetLocked(finger, readI16(p + 1));
        }
        break;
    case HandMsg::MultiSet:
        // One quantity byte, then a 16-bit value per finger: finger 6 is read from bytes 11 and
        // 12.
        for (int i = 0; i < kFingers; ++i)
            setQuantityLocked(i + 1, p[0], readI16(p + 1 + 2 * i));
        break;
    case HandMsg::MultiPos:
        // Part 0 sets fingers 1..3 and part 1 sets fingers 4..6; the bound on p[0] is what rejects
        // other parts.
        for (int i = 0; i < 3 && p[0] <= handwire::kPartHigh; ++i)
            setTargetLocked(p[0] * 3 + i + 1, readI16(p + 1 + 2 * i));
        break;
    case HandMsg::DebugSetEeprom:
        if (f)
            f->eepromOn = p[1] == 2;
        break;
    case HandMsg::DebugSetPos:
    case HandMsg::DebugSetUninstall:
    case HandMsg::DebugSetTorque:
    case HandMsg::DebugSetCurrent:
    case HandMsg::DebugSetWork:
        if (f) {
            FingerSettings &s = f->settings;
            if (msg == HandMsg::DebugSetPos) {
                s.minPos = readI16(p + 1);
                s.maxPos = readI16(p + 3);
                s.correctedPos = readI16(p + 5);
            } else if (msg == HandMsg::DebugSetUninstall) {
                s.uninstall = int8_t(p[1]);
            } else if (msg == HandMsg::DebugSetTorque) {
                s.protTorque = int8_t(p[1]);
                s.protTime = int8_t(p[2]);
                s.overloadTorque = int8_t(p[3]);
            } else if (msg == HandMsg::DebugSetCurrent) {
                s.protCurrent = readI16(p + 1);
                s.protCurrentTime = int8_t(p[3]);
            } else {
                s.maxTorque = readI16(p + 1);
                s.minStartForce = readI16(p + 3);
                s.maxTemp = int8_t(p[5]);
                s.maxVoltage = int8_t(p[6]);
                s.minVoltage = int8_t(p[7]);
            }
            // The whole block is saved, not just the fields of this message, so changes made
            // earlier with EEPROM writing off become lasting too.
            if (f->eepromOn)
                f->eeprom = s;
        }
        break;
    case HandMsg::DebugGetState:
        if (f)
            replies.push_back(stateReplyLocked(finger));
        break;
    case HandMsg::DebugGetPos:
    case HandMsg::DebugGetUninstall:
    case HandMsg::DebugGetTorque:
    case HandMsg::DebugGetCurrent:
    case HandMsg::DebugGetWork:
        if (f)
            replies.push_back(debugReplyLocked(msg, finger));
        break;
    case HandMsg::PositionQuery:
        replies = positionsLocked(transport);
        break;
    default:
        break;
    }
    // Cleared only at the end, so a silent hand has still carried out the message.
    if (!m_answering)
        replies.clear();
    return replies;
}

// The finger must be in 1..6, as handle() has checked. A finger counts as moving when it has power
// and is more than 0.01 from its target; it then reports its commanded torque, otherwise a fixed
// 40.
SimHand::Reply SimHand::stateReplyLocked(int finger) const
{
    const Finger &f = m_fingers[size_t(finger - 1)];
    const bool moving = m_powered && std::abs(f.target - f.pos) > 0.01;
    Reply r{HandMsg::DebugState, {}};
    r.fields.append(char(finger));
    r.fields.append(char(m_powered ? 120 : 0)); // 12.0 V
    r.fields.append(char(30 + (moving ? 5 : 0)));
    put16(r.fields, int16_t(moving ? std::min<int>(f.torque, 30000) : 40));
    put16(r.fields, rounded(f.pos));
    return r;
}

// Fields go out in the order in which the matching set message reads them, so both must change
// together. The message starts as DebugPos and each other case replaces it.
SimHand::Reply SimHand::debugReplyLocked(HandMsg get, int finger) const
{
    const FingerSettings &s = m_fingers[size_t(finger - 1)].settings;
    Reply r{HandMsg::DebugPos, QByteArray(1, char(finger))};
    switch (get) {
    case HandMsg::DebugGetPos:
        put16(r.fields, s.minPos);
        put16(r.fields, s.maxPos);
        put16(r.fields, s.correctedPos);
        break;
    case HandMsg::DebugGetUninstall:
        r.msg = HandMsg::DebugUninstall;
        r.fields.append(char(s.uninstall));
        break;
    case HandMsg::DebugGetTorque:
        r.msg = HandMsg::DebugTorque;
        r.fields.append(char(s.protTorque));
        r.fields.append(char(s.protTime));
        r.fields.append(char(s.overloadTorque));
        break;
    case HandMsg::DebugGetCurrent:
        r.msg = HandMsg::DebugCurrent;
        put16(r.fields, s.protCurrent);
        r.fields.append(char(s.protCurrentTime));
        break;
    default:
        r.msg = HandMsg::DebugWork;
        put16(r.fields, s.maxTorque);
        put16(r.fields, s.minStartForce);
        r.fields.append(char(s.maxTemp));
        r.fields.append(char(s.maxVoltage));
        r.fields.append(char(s.minVoltage));
        break;
    }
    return r;
}

// RS-485 gets one reply with a byte per finger. Otherwise the 16-bit positions are split over two
// replies of 1 + 3 * 2 = 7 field bytes, because a classic CAN frame holds at most 8 data bytes.
std::vector<SimHand::Reply> SimHand::positionsLocked(uint8_t transport) const
{
    if (transport == handwire::kRs485) {
        Reply r{HandMsg::Positions, {}};
        for (const Finger &f : m_fingers)
            r.fields.append(char(std::clamp<int>(rounded(f.pos), 0, 255)));
        return {r};
    }
    std::vector<Reply> parts;
    for (uint8_t part : {handwire::kPartLow, handwire::kPartHigh}) {
        Reply r{HandMsg::PositionsPart, QByteArray(1, char(part))};
        for (int i = 0; i < 3; ++i)
            put16(r.fields, rounded(m_fingers[size_t(part * 3 + i)].pos));
        parts.push_back(r);
    }
    return parts;
}

void SimHand::setAnswering(bool answering)
{
    std::lock_guard lock(m_mutex);
    m_answering = answering;
}

// Fingers keep their pose, and the target is set to it so that an interrupted move doesn't resume.
// Speed, torque, time and acceleration are kept as well.
void SimHand::powerCycle()
{
    std::lock_guard lock(m_mutex);
    advanceLocked();
    for (Finger &f : m_fingers) {
        f.target = f.pos;
        f.settings = f.eeprom;
        f.eepromOn = false;
    }
    m_powered = true;
}

void SimHand::moveByHand(int finger, double position)
{
    std::lock_guard lock(m_mutex);
    if (finger < 1 || finger > kFingers)
        return;
    advanceLocked();
    Finger &f = m_fingers[size_t(finger - 1)];
    // Moving the target along with the position stops the finger from driving back.
    f.pos = f.target = std::clamp(position, 0.0, kTravel);
}

double SimHand::position(int finger)
{
    std::lock_guard lock(m_mutex);
    advanceLocked();
    return finger >= 1 && finger <= kFingers ? m_fingers[size_t(finger - 1)].pos : 0;
}

// Needs no advance, as time changes positions but not targets.
double SimHand::target(int finger) const
{
    std::lock_guard lock(m_mutex);
    return finger >= 1 && finger <= kFingers ? m_fingers[size_t(finger - 1)].target : 0;
}

bool SimHand::powered() const
{
    std::lock_guard lock(m_mutex);
    return m_powered;
}

int SimHand::lastAction() const
{
    std::lock_guard lock(m_mutex);
    return m_lastAction;
}

SimHand::FingerSettings SimHand::settings(int finger) const
{
    std::lock_guard lock(m_mutex);
    return finger >= 1 && finger <= kFingers ? m_fingers[size_t(finger - 1)].settings : FingerSettings{};
}

int SimHand::messagesHandled() const
{
    std::lock_guard lock(m_mutex);
    return m_handled;
}
