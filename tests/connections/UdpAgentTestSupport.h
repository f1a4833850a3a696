/*
 * Supplies both sides of an agent link for tests without hardware. LoopbackPeer exchanges real UDP
 * datagrams through UdpAgentCoder, and FakeDevices answers the device calls a server makes and
 * notes them for the test to inspect. agentMsg and agentCanRecord build the messages and
 * connection records that go with them. The functions in an AgentDeviceApi point back into the
 * FakeDevices that made it, so that object must stay in place and outlive them.
 */
#pragma once

#include "TestWait.h"
#include "coders/UdpAgentCoder.h"
#include "connections/AgentDeviceApi.h"
#include "connections/MasterConnPara.h"
#include "transport/ErrCode.h"

#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>
#include <QThread>
#include <QUdpSocket>
#include <atomic>
#include <set>
#include <cstring>
#include <memory>

namespace zem::test {

// A UDP port on 127.0.0.1 that was free a moment ago.
inline uint16_t freeUdpPort()
{
    QUdpSocket probe;
    // Port 0 lets the system choose. The socket closes on return, which leaves the number for the
    // caller to bind.
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// A socket on loopback that plays the other end of the agent link and keeps what it receives.
class LoopbackPeer
{
public:
    explicit LoopbackPeer(const QHostAddress &address = QHostAddress::LocalHost)
    {
        m_socket.bind(address, 0);
    }
    uint16_t port() const { return m_socket.localPort(); }

    // Waits for the next datagram and decodes it; false when none came in time.
    bool receive(CtrlMsg &msg, int timeoutMs = 1000)
    {
        if (!waitUntil([&] { return m_socket.hasPendingDatagrams(); }, timeoutMs))
            return false;
        const QNetworkDatagram d = m_socket.receiveDatagram();
        // Sender and bytes are stored before decoding, so they can be inspected even when receive
        // returns false for a datagram the coder refused.
        lastSender = d.senderAddress();
        lastSenderPort = quint16(d.senderPort());
        lastBytes = d.data();
        UdpAgentCoder coder;
        resetCtrlMsg(msg);
        return coder.decodeMsg(lastBytes, msg) == SUCCESS;
    }
    // Takes the full time when all is quiet and returns early with false otherwise. The datagram
    // is not consumed, so a following receive still gets it.
    bool nothingWithin(int ms)
    {
        return !waitUntil([&] { return m_socket.hasPendingDatagrams(); }, ms);
    }
    void send(const CtrlMsg &msg, uint16_t toPort, const QHostAddress &to = QHostAddress::LocalHost)
    {
        UdpAgentCoder coder;
        m_socket.writeDatagram(coder.encodeMsg(msg), to, toPort);
    }
    // Bypasses the coder, for datagrams that encodeMsg would not produce.
    void sendRaw(const QByteArray &bytes, uint16_t toPort)
    {
        m_socket.writeDatagram(bytes, QHostAddress::LocalHost, toPort);
    }

    QHostAddress lastSender;
    quint16 lastSenderPort = 0;
    QByteArray lastBytes;

private:
    QUdpSocket m_socket;
};

// Each pair is a byte offset, as setByteAt counts it, and the value to store there. Bytes not
// named stay as resetCtrlMsg left them.
inline CtrlMsg agentMsg(uint32_t type, std::initializer_list<std::pair<int, uint8_t>> bytes = {})
{
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = type;
    for (const auto &b : bytes)
        UdpAgentCoder::setByteAt(msg, b.first, b.second);
    return msg;
}

// An agent record for a CAN joint behind the server at 127.0.0.1:serverPort.
inline MasterConnPara agentCanRecord(uint16_t serverPort, uint16_t localPort, int appId = 5)
{
    MasterConnPara p;
    std::memset(&p, 0, sizeof p);
    // The outer record describes the agent link itself. How the server reaches the joint is set
    // apart from it, in targetConnType and targetPara.
    p.connType = 6;
    p.isAgent = 1;
    std::strcpy(p.agent.targetIp, "127.0.0.1");
    std::strcpy(p.agent.localIp, "127.0.0.1");
    p.agent.tarPort = serverPort;
    p.agent.localPort = localPort;
    p.agent.targetConnType = 1;
    p.agent.targetPara.can.deviceType = 5;
    p.agent.targetPara.can.deviceIndex = -1;
    p.agent.targetPara.can.canIndex = 0;
    p.agent.targetPara.can.baudRate = 1000;
    p.agent.targetPara.can.appId = appId;
    p.protType = 0;
    return p;
}

// The device API as the server sees it, recording what it is asked.
struct FakeDevices {
    // Motors and hands draw from the same counter, so an id is not given out twice.
    int nextId = 10;
    int connectResult = SUCCESS;
    std::set<int> alive;
    // Destroying a hand removes its id from alive but not from here, so the set still tells which
    // ids were hands.
    std::set<int> hands;
    QList<QPair<int, QByteArray>> executed;
    QList<int> stoppedAlive; // controllers told to stop, each still alive at that moment
    QStringList ports{"/dev/ttyUSB0"};
    // Atomic, so a test may read it while another thread runs deviceCounts.
    std::atomic<int> countRuns{0};
    int countDelayMs = 0;

    AgentDeviceApi api()
    {
        AgentDeviceApi a;
        // The id is entered before the increment, so the number returned is the one in alive.
        a.motorCreate = [this] { alive.insert(nextId); return nextId++; };
        a.handCreate = [this] { alive.insert(nextId); hands.insert(nextId); return nextId++; };
        a.controllerExists = [this](int id) { return alive.count(id) > 0; };
        a.motorConnect = [this](int, const MasterConnPara &) { return connectResult; };
        a.handConnect = [this](int, const MasterConnPara &) { return connectResult; };
        a.setQueryRelay = [](int, bool) { return int(SUCCESS); };
        // erase returns how many ids it removed, so destroying the same id twice gives SUCCESS
        // first and ERR_NO_CONTROLLER after that.
        a.motorDestroy = [this](int id) { return alive.erase(id) ? int(SUCCESS) : int(ERR_NO_CONTROLLER); };
        a.handDestroy = a.motorDestroy;
        a.executeCmd = [this](int id, bool, const QByteArray &r) {
            executed.append({id, r});
            return int(SUCCESS);
        };
        // Succeeds for unknown ids too. The order of stop and destroy is read from stoppedAlive,
        // where an id already destroyed does not appear.
        a.stopDevice = [this](int id, bool) {
            if (alive.count(id))
                stoppedAlive.append(id);
            return int(SUCCESS);
        };
        a.deviceCounts = [this] {
            ++countRuns;
            // Blocks the calling thread, which lets a test make the count slow.
            QThread::msleep(countDelayMs);
            return SearchNum{1, 2, 3, 4};
        };
        a.serialPortNames = [this] { return ports; };
        return a;
    }
};

} // namespace zem::test
