/*
 * Turns the type byte of a connection record into a new connection object owned by the caller,
 * which must still call init and then connectToPeer on it.
 */
#include "MasterConnFactory.h"
#include "ConnectionsLog.h"

#include "MasterCanConn.h"
#include "MasterECanConn.h"
#include "MasterECMUSBConn.h"
#include "MasterSerialPortConn.h"
#include "MasterTcpConn.h"
#include "MasterUdpConn.h"
#include "MasterThreadSerialPortConn.h"

#include <QDebug>

std::unique_ptr<MasterConn> getMasterConn(uint8_t connType)
{
    switch (connType) {
    case 0:
        return std::make_unique<MasterTcpConn>();
    case 1:
        return std::make_unique<MasterCanConn>();
    case 2:
        return std::make_unique<MasterSerialPortConn>();
    case 3:
        return std::make_unique<MasterThreadSerialPortConn>();
    case 4:
        return std::make_unique<MasterECanConn>();
    case 5:
        return std::make_unique<MasterECMUSBConn>();
    case 6:
        return std::make_unique<MasterUdpConn>();
    default:
        break;
    }
    // Types 0 to 6 have a case; 7, for example, ends here, so callers must test the result for
    // null.
    qCWarning(lcConnections) << "in getMasterConn Invalid connType:" << int(connType);
    return nullptr;
}
