#include "ConnTestSupport.h"
#include "UdpAgentTestSupport.h"
#include "connections/MasterConnFactory.h"
#include "connections/MasterUdpConn.h"
#include "connections/UdpClientAgent.h"
#include "connections/UdpServer.h"
#include "transport/ErrCode.h"

#include <QNetworkProxy>
#include <QSignalSpy>
#include <QThread>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <thread>

using namespace zem::test;

namespace {

// Fake controllers: the table keys links by these ids.
struct FakeController : RecordingReceiver {
    int id;
};

class UdpAgentClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MasterUdpConn::setControllerIdResolver(
            [](MasterController *c) { return reinterpret_cast<FakeController *>(c)->id; });
        localPort = freeUdpPort();
    }
    void TearDown() override
    {
        conns.clear();
        MasterUdpConn::forceDisconnectAll();
        MasterUdpConn::setControllerIdResolver(nullptr);
    }

    MasterUdpConn *open(FakeController &c, const MasterConnPara &para)
    {
        conns.push_back(std::make_unique<MasterUdpConn>());
        conns.back()->init(&para, c.asController(), &RecordingReceiver::callback);
        return conns.back().get();
    }

    // Connects and answers the creation request as the server with serverId; the local id.
    int linkUp(MasterUdpConn *conn, LoopbackPeer &server, uint8_t serverId)
    {
        EXPECT_EQ(conn->connectToPeer(), SUCCESS);
        CtrlMsg req;
        EXPECT_TRUE(server.receive(req));
        EXPECT_EQ(+req.msgType, AGENT_CREATE_REQ);
        const uint8_t localId = UdpAgentCoder::byteAt(req, agentmsg::kSenderId);
        server.send(agentMsg(AGENT_CREATE_RSP, {{5, serverId}, {6, localId}}), server.lastSenderPort);
        EXPECT_TRUE(waitUntil([&] { return conn->checkConnState() == SUCCESS; }));
        return localId;
    }

    uint16_t localPort = 0;
    std::vector<std::unique_ptr<MasterUdpConn>> conns;
};

TEST(UdpClientAgent, ReadsEveryPendingDatagramInOrderAndDropsEmptyOnes)
{
    LogCapture log;
    UdpClientAgent agent;
    ASSERT_TRUE(agent.connectToServer("127.0.0.1", 1, 0, "127.0.0.1"));
    QList<QByteArray> got;
    QObject::connect(&agent, &UdpClientAgent::msgReceived,
                     [&](const QByteArray &d, const QHostAddress &, quint16) { got.append(d); });
    LoopbackPeer peer;
    peer.sendRaw("one", agent.boundPort());
    peer.sendRaw(QByteArray(), agent.boundPort());
    peer.sendRaw("three", agent.boundPort());
    ASSERT_TRUE(waitUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(got, (QList<QByteArray>{"one", "three"}));
    EXPECT_TRUE(log.contains("Failed to read UDP datagram!"));
}

TEST(UdpClientAgent, SendsOnlyWhileBoundAndRebindsItsOwnPort)
{
    LogCapture log;
    UdpClientAgent never;
    EXPECT_FALSE(never.close());

    const uint16_t port = freeUdpPort();
    UdpClientAgent agent;
    ASSERT_TRUE(agent.connectToServer("127.0.0.1", 1, port, "127.0.0.1"));
    // The old client lets the port go before the new one binds it.
    ASSERT_TRUE(agent.connectToServer("127.0.0.1", 1, port, "127.0.0.1"));
    LoopbackPeer peer;
    EXPECT_EQ(agent.send("x", "127.0.0.1", peer.port()), 1);
    EXPECT_TRUE(agent.close());
    EXPECT_EQ(agent.send("x", "127.0.0.1", peer.port()), -1);
    EXPECT_TRUE(log.contains("Invalid send state:"));
}

TEST(UdpClientAgent, ASystemWideProxyIsNotUsedForTheAgentLink)
{
    LoopbackPeer peer; // bound before the proxy is set
    UdpServer server;
    // A proxy that nobody serves: sockets routed through it could neither bind nor send.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), 1));
    const uint16_t serverPort = freeUdpPort();
    const bool serving = server.start(QStringLiteral("127.0.0.1"), serverPort);
    UdpClientAgent agent;
    const bool bound = agent.connectToServer("127.0.0.1", serverPort, 0, "127.0.0.1");
    const int sent = bound ? agent.send("x", "127.0.0.1", peer.port()) : -1;
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    EXPECT_TRUE(serving);
    ASSERT_TRUE(bound);
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(peer.nothingWithin(1000));
}

TEST_F(UdpAgentClientTest, LinkGoesFromCreatedToConnectedAndCarriesDataBothWays)
{
    LoopbackPeer server;
    FakeController c;
    c.id = 3;
    MasterUdpConn *conn = open(c, agentCanRecord(server.port(), localPort));
    EXPECT_EQ(conn->checkConnState(), ERR_CAN_NOT_OPEN);
    EXPECT_EQ(conn->sendMsgToPeer("x"), ERR_CAN_NOT_OPEN);

    ASSERT_EQ(conn->connectToPeer(), SUCCESS);
    CtrlMsg req;
    ASSERT_TRUE(server.receive(req));
    ASSERT_EQ(+req.msgType, AGENT_CREATE_REQ);
    const uint8_t localId = UdpAgentCoder::byteAt(req, agentmsg::kSenderId);
    EXPECT_EQ(localId, MasterUdpConn::getLocalIdByControllerId(3));
    EXPECT_EQ(UdpAgentCoder::byteAt(req, agentmsg::kTargetBlock), 1); // CAN target
    EXPECT_EQ(server.lastSenderPort, localPort);
    EXPECT_EQ(conn->checkConnState(), ERR_AGENT_LINK_NOT_CONFIRMED);
    EXPECT_EQ(conn->sendMsgToPeer("x"), ERR_AGENT_LINK_NOT_CONFIRMED);

    server.send(agentMsg(AGENT_CREATE_RSP, {{5, 77}, {6, localId}}), localPort);
    ASSERT_TRUE(waitUntil([&] { return conn->checkConnState() == SUCCESS; }));
    EXPECT_EQ(MasterUdpConn::getPeerLocalId(localId), 77);

    ASSERT_EQ(conn->sendMsgToPeer("request"), SUCCESS);
    CtrlMsg ignored;
    server.receive(ignored);
    EXPECT_EQ(server.lastBytes, QByteArray("request"));

    CtrlMsg ind = agentMsg(RCV_AGENT_MSG_IND, {{5, 77}, {6, localId}, {7, 77}});
    for (int i = 0; i < 77; ++i)
        UdpAgentCoder::setByteAt(ind, 8 + i, uint8_t(i));
    server.send(ind, localPort);
    ASSERT_TRUE(waitUntil([&] { return c.messages.size() == 1; }));
    EXPECT_EQ(c.messages[0].id, 0u);
    ASSERT_EQ(c.messages[0].data.size(), 77);
    EXPECT_EQ(uint8_t(c.messages[0].data[76]), 76);

    // A raw CAN frame has no agent message and is refused, not sent.
    EXPECT_EQ(conn->sendRawCanWrite("\x01\x02", 0, 5), ERR_UNSUPPORTED_CMD);
    EXPECT_TRUE(server.nothingWithin(20));

    conn->disconnectFromPeer();
    CtrlMsg dis;
    ASSERT_TRUE(server.receive(dis));
    EXPECT_EQ(+dis.msgType, AGENT_DISCONNECT_REQ);
    EXPECT_EQ(UdpAgentCoder::byteAt(dis, 5), localId);
    EXPECT_EQ(UdpAgentCoder::byteAt(dis, 6), 77);
    EXPECT_EQ(conn->sendMsgToPeer("x"), ERR_AGENT_LINK_SETUP);
    EXPECT_EQ(MasterUdpConn::connectionCount(), 0);
}

// What a live link heard, on whichever thread heard it.
struct HeardAnswers {
    std::mutex mutex;
    QList<QByteArray> data;
    bool offOwnersThread = true;

    LiveLink::Answer answer()
    {
        return [this, owner = QThread::currentThread()](const QByteArray &d) {
            std::lock_guard lock(mutex);
            data.append(d);
            offOwnersThread = offOwnersThread && QThread::currentThread() != owner;
        };
    }
    qsizetype count()
    {
        std::lock_guard lock(mutex);
        return data.size();
    }
    // Waits without serving the owner's event loop, as a GUI thread held up by a long paint.
    bool reachesWithoutTheOwner(qsizetype n)
    {
        for (int i = 0; i < 2000 && count() < n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return count() >= n;
    }
};

TEST_F(UdpAgentClientTest, ALiveLinkSendsAndHearsOffTheOwnersThreadOnlyWhatItsServerSendsForItAndEndsWithTheLink)
{
    LoopbackPeer server;
    LoopbackPeer intruder;
    FakeController a, b;
    a.id = 11, b.id = 12;
    MasterUdpConn *ca = open(a, agentCanRecord(server.port(), localPort, 5));
    MasterUdpConn *cb = open(b, agentCanRecord(server.port(), localPort, 6));
    HeardAnswers heardA, heardB;
    ASSERT_EQ(ca->connectToPeer(), SUCCESS);
    EXPECT_EQ(ca->openLiveLink({"q"}, heardA.answer()), nullptr) << "the server has not confirmed the link";
    CtrlMsg ignored;
    ASSERT_TRUE(server.receive(ignored));
    const uint8_t idA = UdpAgentCoder::byteAt(ignored, agentmsg::kSenderId);
    server.send(agentMsg(AGENT_CREATE_RSP, {{5, 60}, {6, idA}}), localPort);
    ASSERT_TRUE(waitUntil([&] { return ca->checkConnState() == SUCCESS; }));
    const uint8_t idB = uint8_t(linkUp(cb, server, 61));
    std::unique_ptr<LiveLink> linkA = ca->openLiveLink({"queryA1", "queryA2"}, heardA.answer());
    std::unique_ptr<LiveLink> linkB = cb->openLiveLink({"queryB"}, heardB.answer());
    ASSERT_NE(linkA, nullptr);
    ASSERT_NE(linkB, nullptr);

    // The queries leave from the link's own socket, as its other requests do (they are no agent
    // messages here, so the server's decoder refuses them).
    ASSERT_TRUE(linkA->ask());
    server.receive(ignored);
    EXPECT_EQ(server.lastBytes, QByteArray("queryA1"));
    EXPECT_EQ(server.lastSenderPort, localPort);
    server.receive(ignored);
    EXPECT_EQ(server.lastBytes, QByteArray("queryA2"));

    // Heard while the owner's thread serves nothing; still handed on to the controller after.
    const CtrlMsg forA = agentMsg(RCV_AGENT_MSG_IND, {{5, 60}, {6, idA}, {7, 1}, {8, 0x41}});
    const CtrlMsg forB = agentMsg(RCV_AGENT_MSG_IND, {{5, 61}, {6, idB}, {7, 1}, {8, 0x42}});
    server.send(forA, localPort);
    ASSERT_TRUE(heardA.reachesWithoutTheOwner(1));
    EXPECT_TRUE(heardA.offOwnersThread);
    ASSERT_TRUE(waitUntil([&] { return a.messages.size() == 1; }));

    // Another server's datagram for the link, and the server's for another link, are not the
    // link's; each link hears its own (datagrams on loopback keep their order, so B's answer
    // comes in after the ones before it were looked at).
    intruder.send(forA, localPort);
    server.send(forB, localPort);
    ASSERT_TRUE(heardB.reachesWithoutTheOwner(1));
    EXPECT_EQ(heardA.count(), 1);

    // Once the link is gone nothing of it is sent or heard; the other link goes on.
    ca->disconnectFromPeer();
    server.receive(ignored); // the disconnect request
    EXPECT_FALSE(linkA->ask());
    server.send(forA, localPort);
    server.send(forB, localPort);
    ASSERT_TRUE(heardB.reachesWithoutTheOwner(2));
    EXPECT_EQ(heardA.count(), 1);
    EXPECT_TRUE(linkB->ask());
    server.receive(ignored);
    EXPECT_EQ(server.lastBytes, QByteArray("queryB"));
    linkB.reset();
    server.send(forB, localPort);
    ASSERT_TRUE(waitUntil([&] { return b.messages.size() == 3; }));
    EXPECT_EQ(heardB.count(), 2) << "a destroyed link hears nothing";
}

TEST_F(UdpAgentClientTest, OnlyTheLinksServerIsHeard)
{
    LogCapture log;
    LoopbackPeer server;
    LoopbackPeer intruder;
    FakeController c;
    c.id = 4;
    MasterUdpConn *conn = open(c, agentCanRecord(server.port(), localPort));
    ASSERT_EQ(conn->connectToPeer(), SUCCESS);
    CtrlMsg req;
    ASSERT_TRUE(server.receive(req));
    const uint8_t localId = UdpAgentCoder::byteAt(req, agentmsg::kSenderId);

    // A creation response from another port does not confirm the link.
    intruder.send(agentMsg(AGENT_CREATE_RSP, {{5, 9}, {6, localId}}), localPort);
    ASSERT_TRUE(waitUntil([&] { return log.contains("not its server"); }));
    EXPECT_EQ(conn->checkConnState(), ERR_AGENT_LINK_NOT_CONFIRMED);

    server.send(agentMsg(AGENT_CREATE_RSP, {{5, 9}, {6, localId}}), localPort);
    ASSERT_TRUE(waitUntil([&] { return conn->checkConnState() == SUCCESS; }));
    // Nor does another port's data or disconnect indication reach or end it.
    intruder.send(agentMsg(RCV_AGENT_MSG_IND, {{5, 9}, {6, localId}, {7, 1}, {8, 0x42}}), localPort);
    intruder.send(agentMsg(AGENT_DISCONNECT_IND, {{5, 9}, {6, localId}}), localPort);
    ASSERT_TRUE(waitUntil([&] { return log.count("not its server") == 3; }));
    EXPECT_TRUE(c.messages.isEmpty());
    EXPECT_EQ(conn->checkConnState(), SUCCESS);

    server.send(agentMsg(AGENT_DISCONNECT_IND, {{5, 9}, {6, localId}}), localPort);
    ASSERT_TRUE(waitUntil([&] { return MasterUdpConn::connectionCount() == 0; }));
}

TEST_F(UdpAgentClientTest, ControllersOnOneEndpointShareTheAgentAndIdsFollowTheTarget)
{
    LoopbackPeer server;
    FakeController a, b, other;
    a.id = 1, b.id = 2, other.id = 7;
    MasterUdpConn *ca = open(a, agentCanRecord(server.port(), localPort, 5));
    MasterUdpConn *cb = open(b, agentCanRecord(server.port(), localPort, 5));
    MasterUdpConn *co = open(other, agentCanRecord(server.port(), localPort, 6));
    const int idA = linkUp(ca, server, 40);
    // Same device: same local id, already connected.
    ASSERT_EQ(cb->connectToPeer(), SUCCESS);
    CtrlMsg again;
    ASSERT_TRUE(server.receive(again));
    EXPECT_EQ(UdpAgentCoder::byteAt(again, 5), idA);
    EXPECT_EQ(cb->checkConnState(), SUCCESS);
    // Another device behind the same endpoint: its own id, the same socket.
    const int idO = linkUp(co, server, 41);
    EXPECT_NE(idO, idA);
    EXPECT_EQ(server.lastSenderPort, localPort);

    // A data indication for one id reaches only the controllers of that id.
    server.send(agentMsg(RCV_AGENT_MSG_IND, {{5, 41}, {6, uint8_t(idO)}, {7, 2}, {8, 1}, {9, 2}}), localPort);
    ASSERT_TRUE(waitUntil([&] { return other.messages.size() == 1; }));
    EXPECT_TRUE(a.messages.isEmpty());

    // Dropping the second device keeps the agent for the first.
    ASSERT_TRUE(co->disconnectClient(7));
    EXPECT_EQ(ca->sendMsgToPeer("still"), SUCCESS);
}

TEST_F(UdpAgentClientTest, AFailedConnectGivesItsIdBack)
{
    LogCapture log;
    LoopbackPeer server;
    FakeController c;
    c.id = 5;
    MasterConnPara bad = agentCanRecord(server.port(), localPort);
    std::strcpy(bad.agent.targetIp, "not an address");
    EXPECT_EQ(open(c, bad)->connectToPeer(), ERR_AGENT_LINK_SETUP);
    EXPECT_TRUE(log.contains("Invalid or missing target IP address:"));

    // The local port is held by a socket that does not share it.
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress::LocalHost, localPort, QAbstractSocket::DontShareAddress));
    EXPECT_EQ(open(c, agentCanRecord(server.port(), localPort))->connectToPeer(), ERR_AGENT_LINK_NOT_CONFIRMED);
    EXPECT_TRUE(log.contains("Failed to create UDP connection"));
    holder.close();

    // The creation request cannot leave (port 0 is no destination): no id stays taken.
    EXPECT_EQ(open(c, agentCanRecord(0, localPort))->connectToPeer(), ERR_AGENT_BODY_LENGTH);
    EXPECT_EQ(MasterUdpConn::connectionCount(), 0);
    EXPECT_EQ(MasterUdpConn::getLocalIdByControllerId(5), 0);
}

TEST_F(UdpAgentClientTest, DeviceCountSearchReportsTheServersCountsOnly)
{
    LogCapture log;
    LoopbackPeer server;
    LoopbackPeer intruder;
    const std::unique_ptr<MasterConn> conn = getMasterConn(6);
    auto *search = qobject_cast<MasterUdpConn *>(conn.get());
    ASSERT_NE(search, nullptr);
    QSignalSpy counts(search, &MasterUdpConn::searchCountChanged);
    ASSERT_TRUE(search->sendSearchRequest(agentCanRecord(server.port(), 0)));
    CtrlMsg req;
    ASSERT_TRUE(server.receive(req));
    EXPECT_EQ(+req.msgType, AGENT_SEARCH_REQ);

    intruder.send(agentMsg(AGENT_SEARCH_RSP, {{6, 99}}), server.lastSenderPort);
    ASSERT_TRUE(waitUntil([&] { return log.contains("not the searched server"); }));
    server.send(agentMsg(AGENT_SEARCH_HAND_RSP), server.lastSenderPort); // not a count answer
    server.send(agentMsg(AGENT_SEARCH_RSP, {{6, 1}, {7, 200}, {8, 3}, {9, 255}}), server.lastSenderPort);
    ASSERT_TRUE(waitUntil([&] { return counts.size() == 1; }));
    const SearchNum n = counts.at(0).at(0).value<SearchNum>();
    EXPECT_EQ(n.deviceNum, 1);
    EXPECT_EQ(n.usbSlvNum, 200);
    EXPECT_EQ(n.xfuPcieSlvNum, 3);
    EXPECT_EQ(n.xfuUsbSlvNum, 255);

    // A search whose socket cannot be bound says so.
    QUdpSocket holder;
    const uint16_t held = freeUdpPort();
    ASSERT_TRUE(holder.bind(QHostAddress::LocalHost, held, QAbstractSocket::DontShareAddress));
    EXPECT_FALSE(search->sendSearchRequest(agentCanRecord(server.port(), held)));
}

TEST_F(UdpAgentClientTest, HandSearchKeepsTheNamesOfTheLastSoundAnswer)
{
    LogCapture log;
    LoopbackPeer server;
    const std::unique_ptr<MasterConn> conn = getMasterConn(6);
    auto *search = qobject_cast<MasterUdpConn *>(conn.get());
    QSignalSpy answered(search, &MasterUdpConn::searchHandChanged);
    ASSERT_TRUE(search->sendSearchHandRequest(agentCanRecord(server.port(), 0)));
    CtrlMsg req;
    ASSERT_TRUE(server.receive(req));
    EXPECT_EQ(+req.msgType, AGENT_SEARCH_HAND_REQ);
    const uint16_t to = server.lastSenderPort;

    CtrlMsg rsp = agentMsg(AGENT_SEARCH_HAND_RSP, {{6, 2}});
    std::memcpy(UdpAgentCoder::bytesAt(rsp, 7), "/dev/ttyUSB0", 12);
    std::memset(UdpAgentCoder::bytesAt(rsp, 7 + 32), 'A', 32); // a full field without NUL
    server.send(rsp, to);
    ASSERT_TRUE(waitUntil([&] { return answered.size() == 1; }));
    EXPECT_EQ(search->getSerialPortList(), (QList<QByteArray>{"/dev/ttyUSB0", QByteArray(32, 'A')}));

    // A count beyond the seven fields is refused and the list stays.
    server.send(agentMsg(AGENT_SEARCH_HAND_RSP, {{6, 8}}), to);
    ASSERT_TRUE(waitUntil([&] { return log.contains("Failed to decode search hand rsp message:"); }));
    EXPECT_EQ(search->getSerialPortList().size(), 2);

    // A device-count answer is no list of ports, whatever its byte 6 holds. The datagrams are
    // handled in order: once the empty hand answer is in, the count answer was handled before it.
    server.send(agentMsg(AGENT_SEARCH_RSP, {{6, 1}}), to);
    server.send(agentMsg(AGENT_SEARCH_HAND_RSP, {{6, 0}}), to);
    ASSERT_TRUE(waitUntil([&] { return search->getSerialPortList().isEmpty(); }));
    EXPECT_EQ(answered.size(), 2) << "only the hand answer was taken";
}

} // namespace
