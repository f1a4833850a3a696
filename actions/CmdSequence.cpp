/*
 * Stops an optional timer; without one, stop() does nothing.
 */
#include "CmdSequence.h"

#include <QTimer>

CmdSequence::CmdSequence(QObject *parent)
    : QObject(parent)
{
}

void CmdSequence::stop()
{
    if (timer && timer->isActive())
        timer->stop();
}
