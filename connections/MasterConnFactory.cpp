#include "MasterConnFactory.h"

#include "MasterTcpConn.h"

#include <QDebug>

std::unique_ptr<MasterConn> getMasterConn(uint8_t connType)
{
    switch (connType) {
    case 0:
        return std::make_unique<MasterTcpConn>();
    default:
        break;
    }
    qWarning() << "in getMasterConn Invalid connType:" << int(connType);
    return nullptr;
}
