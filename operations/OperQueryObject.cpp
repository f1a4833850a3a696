/*
 * Drives a repeated query from a child timer: start() sends at once, each tick sends again, and
 * the subclass supplies the send and the time-out action.
 */
#include "OperQueryObject.h"

#include <QTimer>

OperQueryObject::OperQueryObject(int interval, int maxCount)
    : interval(interval)
    , maxCount(maxCount)
{
}

OperQueryObject::OperQueryObject(QObject *parent)
    : QObject(parent)
{
}

OperQueryObject::~OperQueryObject()
{
    stopTimer();
}

void OperQueryObject::start()
{
    count = 0;
    stopTimer();
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &OperQueryObject::onTimerTick);
    sendQuery();
    ++count;
    timer->start(interval);
}

void OperQueryObject::stopTimer()
{
    if (!timer)
        return;
    timer->disconnect(this);
    timer->stop();
    delete timer;
    timer = nullptr;
}

void OperQueryObject::onTimerTick()
{
    // With maxCount 2, sends leave at 0, 1 and 2 intervals, and the third tick reports the
    // time-out.
    if (count > maxCount) {
        timer->stop();
        queryTimeout(); // the owner may schedule this object's deletion here
        return;
    }
    sendQuery();
    ++count;
}
