/*
 * Collects the answers of one multi-parameter read; answers and timeouts both strike a type off
 * the awaited list, and the empty list or the timer ends it through finish.
 */
#include "MotorGetParaMng.h"

MotorGetParaMng::MotorGetParaMng(const QList<uint16_t> &types, Kind kind, int canType, int timeoutMs, QObject *parent)
    : QObject(parent)
    , m_types(types)
    , m_awaited(types)
    , m_kind(kind)
    , m_canType(canType)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &MotorGetParaMng::finish);
    m_timer->start(timeoutMs);
}

MotorGetParaMng::~MotorGetParaMng()
{
    m_timer->stop();
}

void MotorGetParaMng::onValue(uint16_t type, int value)
{
    if (m_done || !m_awaited.removeOne(type))
        return;
    m_values.insert(type, value);
    checkDone();
}

void MotorGetParaMng::onTimeout(uint16_t type)
{
    if (m_done || !m_awaited.removeOne(type))
        return;
    checkDone();
}

void MotorGetParaMng::checkDone()
{
    if (!m_done && m_awaited.isEmpty())
        finish();
}

void MotorGetParaMng::finish()
{
    if (m_done)
        return;
    // Set before the signal, so an answer that arrives while its receivers run changes nothing
    // more.
    m_done = true;
    m_timer->stop();
    emit sigFinished(this);
}
