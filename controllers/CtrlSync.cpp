/*
 * Runs two timers side by side: a repeating one whose time-outs are forwarded as the sync signal,
 * and a single-shot one that ends the run.
 */
#include "CtrlSync.h"

#include <QTimer>

CtrlSync::CtrlSync(QObject *parent)
    : QObject(parent)
    , m_periodTimer(new QTimer)
    , m_durationTimer(new QTimer)
{
    m_durationTimer->setSingleShot(true);
    connect(m_periodTimer, &QTimer::timeout, this, &CtrlSync::sigSyncTimeOut);
    connect(m_durationTimer, &QTimer::timeout, this, [this] {
        // Stopped before the signal, so a slot may call start again without losing the new period.
        m_periodTimer->stop();
        emit sigDurationTimeout();
    });
}

CtrlSync::~CtrlSync()
{
    delete m_periodTimer;
    delete m_durationTimer;
}

void CtrlSync::start(int periodMs, int durationMs)
{
    m_durationTimer->start(durationMs);
    m_periodTimer->start(periodMs);
}

void CtrlSync::stop()
{
    m_periodTimer->stop();
    m_durationTimer->stop();
}

bool CtrlSync::isActive() const
{
    return m_periodTimer->isActive() || m_durationTimer->isActive();
}
