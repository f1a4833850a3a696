/*
 * Asks the facade for a hand controller and names it; a failed naming goes unreported.
 */
#include "HandMenuBase.h"

HandMenuBase::HandMenuBase(QQuickItem *parent) : DeviceMenuBase(parent) {}

int HandMenuBase::createHand(const QString &name)
{
    const int id = callFacade("createHand", -1);
    if (id < 0)
        return -1;
    tellFacade("setName", Q_ARG(int, id), Q_ARG(QString, name));
    return id;
}
