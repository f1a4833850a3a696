/*
 * Hands out one shared map, built on the first call.
 */
#include "CtrlIdOperMap.h"

QMap<int, QObject *> &ctrlIdOperMap()
{
    static QMap<int, QObject *> map;
    return map;
}
