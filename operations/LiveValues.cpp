/*
 * Holds one joint's newest answers, run mode and given targets behind a single mutex. Answers come
 * in by two ways, the joint's own object and its tap, and both end in setLocked, which expects the
 * lock to be held already; readers take a whole copy.
 */
#include "LiveValues.h"

#include "MotorTypeHelper.h"

using P = MotorTypeHelper;

void LiveValues::setValue(int type, int value)
{
    std::lock_guard lock(m_mutex);
    const bool live = type == P::GET_I_Q || type == P::GET_SPEED || type == P::GET_CURRENT_POSITION;
    if (!(m_tapped && live))
        setLocked(type, value);
}

void LiveValues::setTappedValue(int type, int value)
{
    std::lock_guard lock(m_mutex);
    setLocked(type, value);
}

void LiveValues::setTapped(bool tapped)
{
    std::lock_guard lock(m_mutex);
    m_tapped = tapped;
}

void LiveValues::setLocked(int type, int value)
{
    Snapshot &v = m_values;
    switch (type) {
    // The count moves on an answer that repeats the old value too, so a joint standing still does
    // not look silent.
    case P::GET_I_Q: v.current = value; ++v.answers; break;
    case P::GET_SPEED: v.speed = value; ++v.answers; break;
    case P::GET_CURRENT_POSITION: v.position = value; ++v.answers; break;
    case P::GET_I_Q_KALMAN: v.currentKalman = value; break;
    case P::GET_CURRENT_POSITION_OUT: v.positionOut = value; break;
    case P::GET_TORQUE: v.torque = value; break;
    case P::GET_TEMP: v.motorTemp = value; break;
    case P::GET_CIRCUIT_BOARD_TEMP: v.driveTemp = value; break;
    case P::GET_BUS_VOLTAGE: v.busVoltage = value; break;
    default: break;
    }
}

void LiveValues::setRunMode(int code, int target, int value1)
{
    std::lock_guard lock(m_mutex);
    m_values.runModeCode = code;
    m_values.runTarget = target;
    m_values.runValue1 = value1;
}

void LiveValues::setTargets(const std::optional<GivenTargets> &targets)
{
    // Nothing given keeps the targets already held.
    if (!targets)
        return;
    std::lock_guard lock(m_mutex);
    m_values.targets = *targets;
}

void LiveValues::setCollectTorque(bool enable)
{
    std::lock_guard lock(m_mutex);
    m_values.collectTorque = enable;
}

LiveValues::Snapshot LiveValues::snapshot() const
{
    std::lock_guard lock(m_mutex);
    // The copy is made before the lock goes, so its fields belong together.
    return m_values;
}
