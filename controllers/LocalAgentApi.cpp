/*
 * Offers the UDP agent link as flat calls over process-wide objects: one agent server, one
 * connection for the device-count search and one for the hand port search. The server reaches this
 * PC's devices through a table of functions, and query results go back through two relay
 * callbacks. A search call returns once its request is sent; the answer arrives later through a
 * callback or is fetched with a getter. Mutexes guard the last counts and the hand search
 * connection, while the server and count-search slots have none and depend on use from one thread.
 */
#include "LocalAgentApi.h"
#include "ControllersLog.h"

#include "AgentController.h"
#include "ControllerTable.h"
#include "EcatAgentCounts.h"
#include "HandApi.h"
#include "MotorApi.h"
#include "MotorCmdType.h"
#include "connections/MasterConnFactory.h"
#include "connections/MasterUdpConn.h"
#include "connections/UdpServerAgent.h"
#include "platform/SerialPortList.h"
#include "transport/ErrCode.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>
#include <cstring>
#include <memory>

namespace {

// Built on first use, so it does not depend on the order in which other static objects are
// constructed.
std::unique_ptr<UdpServerAgent> &serverSlot()
{
    static std::unique_ptr<UdpServerAgent> s;
    return s;
}

AgentDeviceApi &deviceApi()
{
    static AgentDeviceApi api = localAgentDefaultDeviceApi();
    return api;
}

// The callback gets no user pointer, only the result, so the relay goes through a static function
// of the server.
int onMotorQueryResult(MotorQueryResult *result)
{
    return UdpServerAgent::relayMotorRecord(result, int(sizeof *result));
}

int onHandQueryResult(RobotHandQueryResult *result)
{
    return UdpServerAgent::relayHandRecord(result, int(sizeof *result));
}

// The device-count search: one object per request, kept until the next one or the close call.
std::unique_ptr<MasterConn> &countConn()
{
    static std::unique_ptr<MasterConn> c;
    return c;
}

QMutex &searchNumMutex()
{
    static QMutex m;
    return m;
}

uint32_t &lastSearchNum()
{
    static uint32_t n = 0;
    return n;
}

QMutex &handSearchMutex()
{
    static QMutex m;
    return m;
}

std::unique_ptr<MasterConn> &handSearchConn()
{
    static std::unique_ptr<MasterConn> c;
    return c;
}

// A fresh connection object of type 6, or none with the device API's warnings.
std::unique_ptr<MasterConn> freshUdpConn(MasterUdpConn *&udp)
{
    // Stays null on both failures, so callers can test udp alone. It is a borrowed pointer, good
    // only as long as the returned connection lives.
    udp = nullptr;
    std::unique_ptr<MasterConn> conn = getMasterConn(6);
    if (!conn) {
        qCWarning(lcControllers) << "Failed to get MasterConn!";
        return nullptr;
    }
    udp = qobject_cast<MasterUdpConn *>(conn.get());
    if (!udp) {
        qCWarning(lcControllers) << "Failed to cast to MasterUdpConn!";
        return nullptr;
    }
    return conn;
}

} // namespace

AgentDeviceApi localAgentDefaultDeviceApi()
{
    AgentDeviceApi api;
    api.motorCreate = [] { return Motor_Create(); };
    api.handCreate = [] { return Hand_Create(); };
    api.controllerExists = [](int id) { return findController(id) != nullptr; };
    api.motorConnect = [](int id, const MasterConnPara &para) { return Motor_Connect(id, &para); };
    api.handConnect = [](int id, const MasterConnPara &para) { return Hand_Connect(id, &para); };
    api.setQueryRelay = [](int id, bool hand) {
        return hand ? Hand_SetQueryCallback(id, &onHandQueryResult) : Motor_SetQueryCallback(id, &onMotorQueryResult);
    };
    api.motorDestroy = [](int id) { return Motor_Destroy(id); };
    api.handDestroy = [](int id) { return Hand_Destroy(id); };
    api.executeCmd = [](int id, bool hand, const QByteArray &record) {
        if (hand) {
            // The size must match exactly before the bytes are read as a record. They are copied
            // into a local struct, not cast, so the byte array's alignment does not matter.
            if (record.size() != int(sizeof(RobotHandCtrlCmd)))
                return int(ERR_INVALID_ARGUMENT);
            RobotHandCtrlCmd cmd;
            std::memcpy(&cmd, record.constData(), sizeof cmd);
            return Hand_ExecuteCmd(id, &cmd);
        }
        if (record.size() != int(sizeof(MotorCtrlCmd)))
            return int(ERR_INVALID_ARGUMENT);
        MotorCtrlCmd cmd;
        std::memcpy(&cmd, record.constData(), sizeof cmd);
        return Motor_ExecuteCmd(id, &cmd);
    };
    // A hand holds where its fingers went; a joint would keep the client's last speed or torque.
    api.stopDevice = [](int id, bool hand) {
        if (hand)
            return int(SUCCESS);
        const MotorCtrlCmd stop = makeMotorRunMode(motormode::Stop, 0);
        return Motor_ExecuteCmd(id, &stop);
    };
    // Runs off the GUI thread; the EtherCAT counts are GUI-thread only and are made there.
    api.deviceCounts = [] {
        SearchNum counts{uint8_t(Motor_GetCanDeviceNum()), 0, 0, 0};
        if (!fillEcatCountsOnGuiThread(counts))
            qCWarning(lcControllers) << "agent search: the EtherCAT counts did not come in time; answered 0";
        return counts;
    };
    api.serialPortNames = [] { return availableSerialPortNames(); };
    return api;
}

void setLocalAgentDeviceApi(const AgentDeviceApi &api)
{
    deviceApi() = api;
}

namespace {
int &linkIdleMs()
{
    static int ms = UdpServerAgent::kLinkIdleMs;
    return ms;
}
} // namespace

void setLocalAgentLinkIdleMs(int ms)
{
    linkIdleMs() = ms;
}

UdpServerAgent *LocalAgent_Server()
{
    return serverSlot().get();
}

int LocalAgent_OpenServer(const LocalAgentServerAddr *addr)
{
    // qstrnlen stops at the end of the 16-byte field, so a text without a NUL in it is refused; 15
    // bytes is the longest accepted.
    if (!addr || qstrnlen(addr->ip, sizeof addr->ip) >= sizeof addr->ip) {
        qCWarning(lcControllers) << "Failed to create UDP server";
        return 0;
    }
    const QString ip = QString::fromUtf8(addr->ip, int(qstrnlen(addr->ip, sizeof addr->ip)));
    // The old server goes before the new one starts, so both never compete for the same port. If
    // start then fails, the old one is still gone and the slot holds a server that is not
    // listening.
    serverSlot().reset();
    AgentController::registerControllerIds();
    serverSlot() = std::make_unique<UdpServerAgent>(deviceApi(), nullptr, UdpServerAgent::kMaxServerLinks,
                                                    CountedLog::kDefaultIntervalMs, linkIdleMs());
    // start logs "Failed to start UDP server on" or "Failed to connect message signal" itself.
    return serverSlot()->start(ip, addr->port) ? 1 : 0;
}

int LocalAgent_ServerDis()
{
    UdpServerAgent *server = serverSlot().get();
    if (!server) {
        qCWarning(lcControllers) << "g_udpServer shutdown failed.";
        return 0;
    }
    // Until the timer below fires, LocalAgent_Server still returns this server, although it is
    // shut down.
    server->shutdown();
    // Deleted later from the slot only if it is still the one there; a server opened in the
    // meantime replaced (and deleted) it, which also drops this timer.
    QTimer::singleShot(200, server, [server] {
        if (serverSlot().get() == server) {
            // The slot gives up ownership first; otherwise the unique_ptr and the event loop would
            // both delete the server.
            serverSlot().release()->deleteLater();
            qCInfo(lcControllers) << "g_udpServer safely released.";
        }
    });
    return 1;
}

int LocalAgent_SendClientDis(int ctrlId)
{
    MasterUdpConn *udp = nullptr;
    // This object only gives access to the call and dies on return; ctrlId names the link to drop.
    const std::unique_ptr<MasterConn> conn = freshUdpConn(udp);
    if (!udp)
        return 0;
    return udp->disconnectClient(ctrlId) ? 1 : 0;
}

void LocalAgent_Close()
{
    qCDebug(lcControllers) << "LocalAgent_Close called - closing all UDP connections";
    LocalAgent_CloseSearchConn();
    countConn().reset();
    MasterUdpConn *udp = nullptr;
    const std::unique_ptr<MasterConn> conn = freshUdpConn(udp);
    if (!udp)
        return;
    MasterUdpConn::forceDisconnectAll();
    qCDebug(lcControllers) << "LocalAgent_Close completed - all UDP connections closed";
}

bool LocalAgent_GetTargetCanDeviceNum(const MasterConnPara *para, void (*callback)(const uint8_t *counts))
{
    if (!para)
        return false;
    MasterUdpConn *udp = nullptr;
    std::unique_ptr<MasterConn> conn = freshUdpConn(udp);
    if (!udp)
        return false;
    // Connected before the request goes out, so that a quick answer is not missed. With udp as the
    // context object, the connection ends together with the object the lambda points to.
    QObject::connect(udp, &MasterUdpConn::searchCountChanged, udp, [udp, callback](SearchNum n) {
        {
            QMutexLocker lock(&searchNumMutex());
            // Counts of 2, 1, 0 and 3 pack into 0x03000102.
            lastSearchNum() = uint32_t(n.deviceNum) | uint32_t(n.usbSlvNum) << 8 | uint32_t(n.xfuPcieSlvNum) << 16 |
                              uint32_t(n.xfuUsbSlvNum) << 24;
        }
        // The lock has been released by now, so the callback may call LocalAgent_GetSearchNum
        // without a deadlock. The array is valid only during the call.
        const uint8_t counts[4] = {n.deviceNum, n.usbSlvNum, n.xfuPcieSlvNum, n.xfuUsbSlvNum};
        if (callback)
            callback(counts);
        udp->closeClient();
    });
    // Moving the owner does not move the object, so udp stays valid for the send below.
    countConn() = std::move(conn); // the previous request's object goes now
    if (!udp->sendSearchRequest(*para)) {
        qCWarning(lcControllers) << "Failed to send search request";
        // The lambda goes with the object, so the callback will not run for a request that was not
        // sent.
        countConn().reset();
        return false;
    }
    return true;
}

uint32_t LocalAgent_GetSearchNum()
{
    QMutexLocker lock(&searchNumMutex());
    return lastSearchNum();
}

bool LocalAgent_SearchHand(const MasterConnPara *para)
{
    if (!para)
        return false;
    QMutexLocker lock(&handSearchMutex());
    // The connection is kept between calls: a repeated search reuses it, and
    // LocalAgent_GetSearchHandResult reads the reply from it. If none can be made, the slot stays
    // empty and the next call tries again.
    if (!handSearchConn()) {
        MasterUdpConn *udp = nullptr;
        handSearchConn() = freshUdpConn(udp);
        if (!udp)
            return false;
    }
    // The static cast holds because this slot is filled only by freshUdpConn, which has already
    // checked the type.
    auto *udp = static_cast<MasterUdpConn *>(handSearchConn().get());
    // sendSearchHandRequest logs "Failed to send search hand message" for a refused send.
    return udp->sendSearchHandRequest(*para);
}

LocalAgentSearchHandResult LocalAgent_GetSearchHandResult()
{
    LocalAgentSearchHandResult result;
    std::memset(&result, 0, sizeof result);
    QMutexLocker lock(&handSearchMutex());
    // Without a search connection the zeroed result goes back: success 0 and count 0.
    if (!handSearchConn())
        return result;
    const QList<QByteArray> ports = static_cast<MasterUdpConn *>(handSearchConn().get())->getSerialPortList();
    if (ports.isEmpty()) {
        qCDebug(lcControllers) << "portVector 为空，result.success = false";
        return result;
    }
    // The result has room for 16 names; with 20 ports the last four are dropped.
    const int count = int(qMin<qsizetype>(ports.size(), 16));
    for (int i = 0; i < count; ++i) {
        // At most 63 of the 64 bytes are written, so the zero left by memset ends the name.
        const QByteArray name = ports.at(i).left(63);
        std::memcpy(result.portNames[i], name.constData(), size_t(name.size()));
    }
    result.count = count;
    result.success = 1;
    return result;
}

void LocalAgent_CloseSearchConn()
{
    // The mutex is not recursive, so this must not be called with it already held. After the
    // reset, the result getter returns an empty result until the next search.
    QMutexLocker lock(&handSearchMutex());
    if (!handSearchConn())
        return;
    static_cast<MasterUdpConn *>(handSearchConn().get())->closeClient();
    handSearchConn().reset();
}
