/*
 * Holds just the constructor, which passes the parent to QObject for ownership.
 */
#include "DesignCode.h"

DesignCode::DesignCode(QObject *parent)
    : QObject(parent)
{
}
