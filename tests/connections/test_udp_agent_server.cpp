/*
 * Drives a UdpServerAgent through real loopback sockets, with FakeDevices standing in for the
 * hardware, and checks three things: what comes back on the wire, what reaches the fake
 * controllers, and what is logged. The fixture starts a server on a free port before each test;
 * tests that need other limits call start again, which replaces that server. Server and test share
 * one thread, so datagrams are handled only while a wait or receive runs the event loop. A request
 * that must go unanswered is therefore followed by a wait for its log line before the test checks
 * that nothing changed.
 */
#include "ConnTestSupport.h"
#include "UdpAgentTestSupport.h"
#include "connections/UdpServerAgent.h"
#include "transport/ErrCode.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <set>

using namespace zem::test;

namespace {

// A creation request for joint appId on PCAN channel 0 (or the serial hand on /dev/ttyUSB0).
CtrlMsg createRequest(uint8_t clientId, uint8_t connType = 1, int appId = -1)
{
    // Byte 5 holds the client id and the target block starts at byte 6. A negative appId falls
    // back to the client id: createRequest(3) asks for joint 3, createRequest(4, 1, 3) for joint 3
    // on behalf of client 4.
    CtrlMsg msg = agentMsg(AGENT_CREATE_REQ, {{5, clientId}});
    MasterConnPara p = agentCanRecord(0, 0, appId < 0 ? clientId : appId);
    p.agent.targetConnType = connType;
    if (connType == 2) {
        // The whole parameter block is cleared first, so nothing agentCanRecord filled in for a
        // CAN joint travels along with the port name.
        std::memset(&p.agent.targetPara, 0, sizeof p.agent.targetPara);
        std::strcpy(p.agent.targetPara.serial.portName, "/dev/ttyUSB0");
    }
    // The copy starts at targetConnType and runs on into the parameters behind it, so it relies on
    // those fields lying next to each other in the struct.
    std::memcpy(UdpAgentCoder::bytesAt(msg, 6), &p.agent.targetConnType, kAgentTargetBlockSize);
    return msg;
}

// A command for an existing link: client id, server id, record length, then the record itself from
// byte 8. Only the record's first byte is chosen here, and the tests recognise a command by it
// when it reaches the fake controller.
CtrlMsg dataRequest(uint8_t clientId, uint8_t serverId, int len, uint8_t first = 1)
{
    CtrlMsg msg = agentMsg(AGENT_DATA_REQ, {{5, clientId}, {6, serverId}, {7, uint8_t(len)}, {8, first}});
    return msg;
}

class UdpAgentServerTest : public ::testing::Test
{
protected:
    void SetUp() override { start(); }

    // A short refusal interval, so the tests see each refused datagram's line at once. The
    // loopback clients are allowed unless a test says otherwise.
    void start(int maxLinks = UdpServerAgent::kMaxServerLinks, int refusalLogMs = 5, bool allowLoopback = true,
               int linkIdleMs = UdpServerAgent::kLinkIdleMs, int admissionWaitMs = UdpServerAgent::kAdmissionWaitMs)
    {
        // The old server has to be gone before the next one is built; plain assignment would
        // construct the new one while the old one still existed.
        server.reset();
        server = std::make_unique<UdpServerAgent>(devices.api(), nullptr, maxLinks, refusalLogMs, linkIdleMs,
                                                  admissionWaitMs);
        if (allowLoopback)
            server->setAllowedClients({QHostAddress(QHostAddress::LocalHost)});
        // Port 0 lets the system pick a free port, so runs side by side do not collide. The real
        // number is known only after start, hence the read of boundPort afterwards.
        ASSERT_TRUE(server->start("127.0.0.1", 0));
        port = server->boundPort();
    }

    // Creates a link from client; the server's id, or 0 when no response came.
    int create(LoopbackPeer &client, uint8_t clientId, uint8_t connType = 1, int appId = 5)
    {
        // appId defaults to 5 here, not to the client id, so two calls that leave it out name the
        // same joint. 0 can stand for failure because the ids handed out start at 1.
        client.send(createRequest(clientId, connType, appId), port);
        CtrlMsg rsp;
        if (!client.receive(rsp, 500) || rsp.msgType != AGENT_CREATE_RSP)
            return 0;
        // The response carries the two ids in the opposite order from a data request: server id at
        // byte 5, client id at byte 6.
        EXPECT_EQ(UdpAgentCoder::byteAt(rsp, 6), clientId);
        return UdpAgentCoder::byteAt(rsp, 5);
    }

    // Declared before server and so destroyed after it: the server still has the device functions
    // it was given while it closes its links.
    FakeDevices devices;
    std::unique_ptr<UdpServerAgent> server;
    uint16_t port = 0;
};

TEST_F(UdpAgentServerTest, ARepeatedCreationGetsTheFirstAnswerOnlyFromTheSameClient)
{
    LogCapture log;
    LoopbackPeer client;
    const int id = create(client, 3);
    ASSERT_GE(id, 1);
    ASSERT_LE(id, 254);
    // A client whose response was lost repeats its request, so the repeat has to return the same
    // id and must not open a second controller on the joint.
    EXPECT_EQ(create(client, 3), id);
    EXPECT_EQ(devices.alive.size(), 1u);

    // Same client id and device from another address: refused, the link stays with its client.
    server->setAllowedClients({QHostAddress(QHostAddress::LocalHost), QHostAddress("127.0.0.2")});
    LoopbackPeer elsewhere(QHostAddress("127.0.0.2"));
    EXPECT_EQ(create(elsewhere, 3), 0);
    EXPECT_TRUE(log.contains("device already linked by"));
    DeviceConnInfo first;
    ASSERT_TRUE(server->findLink(id, first));
    EXPECT_EQ(first.clientPort, client.port());
    EXPECT_TRUE(first.clientAddress.isEqual(QHostAddress::LocalHost));
    EXPECT_EQ(devices.alive.size(), 1u);

    // Another device is that client's own link.
    CtrlMsg other = createRequest(3);
    // appId lies 17 bytes into the target block, which itself starts at byte 6. This turns the
    // joint 3 that createRequest(3) asked for into joint 6, which no link holds.
    UdpAgentCoder::bytesAt(other, 6 + 17)[0] = 6; // appId 6
    elsewhere.send(other, port);
    CtrlMsg rsp;
    ASSERT_TRUE(elsewhere.receive(rsp));
    // Both links now carry client id 3, so a client id alone does not identify a link; the server
    // id and the endpoint do.
    EXPECT_NE(UdpAgentCoder::byteAt(rsp, 5), id);
}

TEST_F(UdpAgentServerTest, DataAndDisconnectAreTakenOnlyFromTheLinksClient)
{
    LogCapture log;
    LoopbackPeer client;
    LoopbackPeer spoofer;
    const int id = create(client, 8);
    ASSERT_NE(id, 0);

    // The spoofer has the right address and both right ids; only its port differs. A refusal here
    // shows that the port is part of the check.
    spoofer.send(dataRequest(8, uint8_t(id), 62), port);
    ASSERT_TRUE(waitUntil([&] { return log.contains("Refused data request from"); }));
    client.send(dataRequest(9, uint8_t(id), 62), port); // right endpoint, wrong client id
    ASSERT_TRUE(waitUntil([&] { return log.count("Refused data request from") == 2; }));
    EXPECT_TRUE(devices.executed.isEmpty());

    client.send(dataRequest(8, uint8_t(id), 62, 0x55), port);
    ASSERT_TRUE(waitUntil([&] { return devices.executed.size() == 1; }));
    // One entry after three data requests: the two refused ones never reached the controller, and
    // the accepted record arrives with its full length.
    EXPECT_EQ(devices.executed[0].second.size(), 62);
    EXPECT_EQ(uint8_t(devices.executed[0].second[0]), 0x55);

    spoofer.send(agentMsg(AGENT_DISCONNECT_REQ, {{5, 8}, {6, uint8_t(id)}}), port);
    ASSERT_TRUE(waitUntil([&] { return log.contains("Refused disconnect request from"); }));
    // Read only after the refusal has been logged. Without that wait the link would still be there
    // simply because the server had not yet looked at the datagram.
    EXPECT_EQ(server->linkCount(), 1);

    client.send(agentMsg(AGENT_DISCONNECT_REQ, {{5, 8}, {6, uint8_t(id)}}), port);
    ASSERT_TRUE(waitUntil([&] { return server->linkCount() == 0; }));
    EXPECT_TRUE(devices.alive.empty());
}

TEST_F(UdpAgentServerTest, ABurstThatComesWhileTheServerIsBusyIsQueuedNotDropped)
{
    // The server reads on its thread's event loop; while that thread is busy (here: the test
    // sends without running it) the kernel queues what arrives. Linux's default queue holds
    // about two hundred such datagrams and drops the rest unseen.
    QFile rmemMax(QStringLiteral("/proc/sys/net/core/rmem_max"));
    // The limit is in bytes. A file that cannot be opened counts as 0 and leads to the skip below.
    const long limit = rmemMax.open(QIODevice::ReadOnly) ? rmemMax.readAll().trimmed().toLong() : 0;
    if (limit < 4 * 1024 * 1024)
        GTEST_SKIP() << "net.core.rmem_max is " << limit << ": the kernel caps the server's receive buffer below this burst";
    LoopbackPeer client;
    const int id = create(client, 8);
    ASSERT_NE(id, 0);
    constexpr int kBurst = 2000;
    // No event loop runs in this loop, so all 2000 datagrams have to fit in the socket's receive
    // buffer. The first byte wraps every 256 commands; only the number that arrives matters here.
    for (int i = 0; i < kBurst; ++i)
        client.send(dataRequest(8, uint8_t(id), 62, uint8_t(i)), port);
    // The result of the wait is ignored on purpose: if datagrams are lost, the comparison below
    // reports how many did arrive.
    waitUntil([&] { return devices.executed.size() == kBurst; }, 10000);
    EXPECT_EQ(devices.executed.size(), kBurst);
}

TEST_F(UdpAgentServerTest, CommandRecordsMustBeWholeRecordsOfTheLinksKind)
{
    LogCapture log;
    LoopbackPeer client;
    const int joint = create(client, 1);
    const int hand = create(client, 2, 2);
    ASSERT_NE(joint, 0);
    ASSERT_NE(hand, 0);
    // One data request and whether it should reach the controller; id selects the joint link or
    // the hand link.
    struct Case {
        int id;
        int len;
        uint8_t first;
        bool taken;
    };
    // A joint record is 62 bytes and its first byte may be 0. A hand record is 16 bytes and its
    // first byte is checked too: 1 and 102 pass, while 0 and 103 on either side of them are
    // refused.
    const Case cases[] = {
        {joint, 62, 0, true},   {joint, 16, 1, false}, // a hand record would be read as 62 bytes
        {joint, 61, 1, false},  {hand, 16, 1, true},   {hand, 16, 102, true},
        {hand, 16, 0, false},   {hand, 16, 103, false}, {hand, 62, 1, false},
    };
    int expected = 0;
    for (const Case &c : cases) {
        // Both totals are checked after each request. For the third case, a joint record of 61
        // bytes, executed stays at 1 and the log count goes from 1 to 2, so a record that was both
        // logged and executed would fail.
        const int before = log.count("Invalid command length.");
        client.send(dataRequest(c.id == joint ? 1 : 2, uint8_t(c.id), c.len, c.first), port);
        expected += c.taken ? 1 : 0;
        ASSERT_TRUE(waitUntil([&] {
            return devices.executed.size() == expected && log.count("Invalid command length.") == before + (c.taken ? 0 : 1);
        })) << c.len << " " << int(c.first);
    }
}

TEST_F(UdpAgentServerTest, RequestsNamingWhatThisPcLacksAreRefusedBeforeAnyControllerExists)
{
    LogCapture log;
    LoopbackPeer client;
    // A request made wrong in one respect: edit changes an otherwise plain record, and what names
    // the case when it fails.
    struct Case {
        const char *what;
        uint8_t type;
        std::function<void(MasterConnPara &)> edit;
    };
    const Case cases[] = {
        {"CAN channel past the last worker", 1, [](MasterConnPara &p) { p.para.can.canIndex = 12; }},
        {"ControlCAN device and channel past the last worker", 1,
         [](MasterConnPara &p) { p.para.can.deviceType = 4, p.para.can.deviceIndex = 6; }},
        {"negative device index", 1, [](MasterConnPara &p) { p.para.can.deviceIndex = -2; }},
        {"unknown adapter kind", 1, [](MasterConnPara &p) { p.para.can.deviceType = 9; }},
        {"serial port this PC lacks", 2, [](MasterConnPara &p) { std::strcpy(p.para.serial.portName, "/etc/passwd"); }},
        {"serial name without NUL", 2, [](MasterConnPara &p) { std::memset(p.para.serial.portName, 'a', 100); }},
        {"USB EtherCAT slave 41", 5, [](MasterConnPara &p) { p.para.ecat.slvID = 41; }},
        {"EtherCAT slave 0", 4, [](MasterConnPara &p) { p.para.ecat.slvID = 0; }},
    };
    for (const Case &c : cases) {
        // Starts from a record with usable values, so that the edit is the reason for the refusal.
        MasterConnPara p;
        std::memset(&p, 0, sizeof p);
        p.connType = c.type;
        p.para.can.deviceType = 5;
        p.para.can.deviceIndex = -1;
        std::strcpy(p.para.serial.portName, "/dev/ttyUSB0");
        // The port name was written into the same parameter block after the CAN values, so for a
        // CAN case the block is wiped and filled again.
        if (c.type == 1) {
            std::memset(&p.para, 0, sizeof p.para);
            p.para.can.deviceType = 5;
            p.para.can.deviceIndex = -1;
        }
        c.edit(p);
        CtrlMsg msg = agentMsg(AGENT_CREATE_REQ, {{5, 1}});
        // The connection type leads the block, as in createRequest, so the copy can start at the
        // beginning of the record.
        std::memcpy(UdpAgentCoder::bytesAt(msg, 6), &p, kAgentTargetBlockSize);
        const int before = log.count("Refused creation request from");
        client.send(msg, port);
        EXPECT_TRUE(waitUntil([&] { return log.count("Refused creation request from") == before + 1; })) << c.what;
    }
    // nextId starts at 10 and moves on with each controller made. It would also give away one that
    // was created and destroyed again, which alive could not show.
    EXPECT_EQ(devices.nextId, 10); // nothing was created
    EXPECT_TRUE(client.nothingWithin(50));

    // Connection type 3 is turned down for its kind, with a log line of its own, rather than for a
    // device this PC lacks.
    client.send(createRequest(1, 3), port);
    EXPECT_TRUE(waitUntil([&] { return log.contains("Unsupported connection type:"); }));
}

TEST_F(UdpAgentServerTest, IdsAreRandomNever255AndFreedOnFailureAndAtTheBound)
{
    LogCapture log;
    server.reset();
    // At most three links, so that the bound is reached with a handful of requests.
    start(3);
    LoopbackPeer client;
    std::set<int> ids;
    for (uint8_t c = 1; c <= 3; ++c) {
        // Each client asks for its own joint; a shared one would be refused as already linked and
        // would never test the bound.
        const int id = create(client, c, 1, c);
        ASSERT_NE(id, 0);
        ASSERT_NE(id, 255);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 3u);
    // Random ids could come out as 1, 2 and 3 by chance, but with 254 ids drawn evenly that
    // happens about once in 2.7 million runs.
    EXPECT_NE(ids, (std::set<int>{1, 2, 3})) << "ids in plain sequence";

    EXPECT_EQ(create(client, 4, 1, 4), 0);
    EXPECT_TRUE(log.contains("Too many agents, cannot generate new id."));
    // The fourth request was turned down without leaving a controller behind.
    EXPECT_EQ(devices.alive.size(), 3u);

    // A controller that does not connect is destroyed and holds no id.
    client.send(agentMsg(AGENT_DISCONNECT_REQ, {{5, 1}, {6, uint8_t(*ids.begin())}}), port);
    ASSERT_TRUE(waitUntil([&] { return server->linkCount() == 2; }));
    devices.connectResult = ERR_CAN_NOT_OPEN;
    EXPECT_EQ(create(client, 5, 1, 5), 0);
    EXPECT_EQ(devices.alive.size(), 2u);
    devices.connectResult = SUCCESS;
    // Two links are left and the bound is three. Had the failed attempt kept its id, all three
    // places would be taken and this creation would return 0.
    EXPECT_NE(create(client, 6, 1, 6), 0);
}

TEST_F(UdpAgentServerTest, ResultsOfALinksControllerReachItsClientWhole)
{
    LoopbackPeer client;
    const int id = create(client, 4);
    ASSERT_NE(id, 0);
    // There is one link, so the only living controller is the one behind it.
    const int ctrlId = *devices.alive.begin();
    uint8_t record[77] = {};
    // The first four bytes of a motor record are the controller id in the machine's own byte
    // order; the relay finds the link by them.
    std::memcpy(record, &ctrlId, 4);
    // A mark in the last of the 77 bytes, so that a record cut short on its way is noticed.
    record[76] = 0xCD;
    EXPECT_EQ(UdpServerAgent::relayMotorRecord(record, sizeof record), 0);
    CtrlMsg ind;
    ASSERT_TRUE(client.receive(ind));
    EXPECT_EQ(+ind.msgType, RCV_AGENT_MSG_IND);
    EXPECT_EQ(UdpAgentCoder::byteAt(ind, 5), id);
    EXPECT_EQ(UdpAgentCoder::byteAt(ind, 6), 4);
    // Byte 7 is the record's length and the record starts at byte 8, which puts its last byte at 8
    // + 76 = 84.
    EXPECT_EQ(UdpAgentCoder::byteAt(ind, 7), 77);
    EXPECT_EQ(UdpAgentCoder::byteAt(ind, 8 + 76), 0xCD);

    const int stranger = 999;
    std::memcpy(record, &stranger, 4);
    // A record from a controller that no link owns is sent to nobody, and the caller learns it
    // from the -1.
    EXPECT_EQ(UdpServerAgent::relayMotorRecord(record, sizeof record), -1);
}

TEST_F(UdpAgentServerTest, ASlowCountDoesNotHoldUpOtherRequests)
{
    // The count takes 300 ms and the hand search below must be answered within 200 ms, so that
    // answer cannot have waited for the count. It overtakes the search that the same peer sent
    // before it.
    devices.countDelayMs = 300;
    LoopbackPeer a, b;
    a.send(agentMsg(AGENT_SEARCH_REQ), port);
    b.send(agentMsg(AGENT_SEARCH_REQ), port);
    // Meanwhile the hand search is answered at once.
    b.send(agentMsg(AGENT_SEARCH_HAND_REQ), port);
    CtrlMsg rsp;
    ASSERT_TRUE(b.receive(rsp, 200));
    EXPECT_EQ(+rsp.msgType, AGENT_SEARCH_HAND_RSP);

    ASSERT_TRUE(a.receive(rsp, 2000));
    EXPECT_EQ(+rsp.msgType, AGENT_SEARCH_RSP);
    EXPECT_EQ(0, std::memcmp(UdpAgentCoder::bytesAt(rsp, 6), "\x01\x02\x03\x04", 4));
    ASSERT_TRUE(b.receive(rsp, 2000));
    EXPECT_EQ(+rsp.msgType, AGENT_SEARCH_RSP);
    // The second request came while a count was pending, so it shares that result instead of
    // starting another slow run.
    EXPECT_EQ(devices.countRuns.load(), 1); // both answered from one count
}

// A name its 32-byte field cannot carry whole is left out with a warning, never sent cut (it
// would be offered and then open nothing); so is an eighth name.
TEST_F(UdpAgentServerTest, HandSearchListsSevenWholeNamesOrStaysSilent)
{
    LogCapture log;
    // 32 characters leave no room for the closing NUL in a 32-byte field. With the eight ttyS
    // names that makes nine ports: the long name is left out, ttyS1 to ttyS7 fill the reply and
    // ttyS8 finds no place.
    devices.ports = {QString(32, 'x')};
    for (int i = 1; i < 9; ++i)
        devices.ports << QStringLiteral("/dev/ttyS%1").arg(i);
    LoopbackPeer client;
    client.send(agentMsg(AGENT_SEARCH_HAND_REQ), port);
    CtrlMsg rsp;
    ASSERT_TRUE(client.receive(rsp));
    EXPECT_EQ(UdpAgentCoder::byteAt(rsp, 6), 7);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(UdpAgentCoder::bytesAt(rsp, 7))), "/dev/ttyS1");
    // Byte 6 is the number of names and the fields start at byte 7, so the seventh begins at 7 + 6
    // * 32 = 199.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(UdpAgentCoder::bytesAt(rsp, 7 + 6 * 32))), "/dev/ttyS7");
    EXPECT_TRUE(log.contains("left out of the reply"));
    EXPECT_TRUE(log.contains("/dev/ttyS8"));

    // With no port at all the server sends no reply, not one with a count of 0, so the log line is
    // the only sign that the request was handled.
    devices.ports.clear();
    client.send(agentMsg(AGENT_SEARCH_HAND_REQ), port);
    EXPECT_TRUE(waitUntil([&] { return log.contains("未发现可用串口"); }));
    EXPECT_TRUE(client.nothingWithin(50));
}

TEST_F(UdpAgentServerTest, ShutdownEndsEveryLinkAndTellsItsClient)
{
    LoopbackPeer client;
    const int id = create(client, 6);
    ASSERT_NE(id, 0);
    server->shutdown();
    CtrlMsg ind;
    ASSERT_TRUE(client.receive(ind));
    EXPECT_EQ(+ind.msgType, AGENT_DISCONNECT_IND);
    EXPECT_EQ(UdpAgentCoder::byteAt(ind, 6), 6);
    EXPECT_EQ(server->linkCount(), 0);
    // stoppedAlive holds the controllers that were stopped while they still existed. One destroyed
    // without being stopped first would be missing here, although alive would be empty all the
    // same.
    EXPECT_EQ(devices.stoppedAlive.size(), 1) << "the joint was left running";
    EXPECT_TRUE(devices.alive.empty());
    EXPECT_FALSE(server->isListening());
}

TEST_F(UdpAgentServerTest, UndecodableAndClientOnlyMessagesAreDropped)
{
    LogCapture log;
    LoopbackPeer client;
    // Two bytes only: the tag, and a length that promises five body bytes which do not follow.
    client.sendRaw(QByteArray("\xA1\x05", 2), port);
    // A well-formed message, but one that only a server sends, so it passes decoding and fails at
    // the choice of handler.
    client.send(agentMsg(AGENT_CREATE_RSP), port);
    ASSERT_TRUE(waitUntil([&] {
        return log.contains("Failed to decode message, error code:") && log.contains("Unknown message type:");
    }));
    EXPECT_TRUE(client.nothingWithin(20));
}

// A peer that floods the server with malformed datagrams: one line a second per peer and reason,
// with the true count, never a line per datagram.
TEST_F(UdpAgentServerTest, AFloodOfMalformedDatagramsIsLoggedOnceASecondPerPeerWithItsCount)
{
    // Replaces the fixture's 5 ms interval with a full second; with the short one the flood would
    // be spread over many lines.
    start(UdpServerAgent::kMaxServerLinks, 1000);
    LogCapture log;
    LoopbackPeer flooder;
    LoopbackPeer other;
    // The closing bracket belongs to the pattern: without it port 4000 would also match the lines
    // of port 40001.
    const QString fromFlooder = QStringLiteral("(from 127.0.0.1:%1)").arg(flooder.port());
    QElapsedTimer clock;
    clock.start();
    constexpr int kBatches = 20, kPerBatch = 100;
    for (int b = 0; b < kBatches; ++b) {
        for (int i = 0; i < kPerBatch; ++i)
            flooder.sendRaw(QByteArray("\xA1\x05", 2), port); // a creation request without its body
        other.sendRaw(QByteArray("\xA1\x05", 2), port);
        // The condition never holds, so this just runs the event loop for 15 ms and lets the
        // server empty its socket before the next hundred datagrams.
        waitUntil([] { return false; }, 15); // paced below what the socket buffers
    }
    // Adds up the counts in the log lines of one peer and sets lines to the number of those lines.
    // It starts from zero on each call, so it can be polled.
    const auto logged = [&](const QString &peer, int &lines) {
        static const QRegularExpression count(QStringLiteral("\\[(\\d+) datagrams?\\]"));
        quint64 sum = 0;
        lines = 0;
        for (const QString &l : log.lines()) {
            if (l.contains(QStringLiteral("Failed to decode message")) && l.contains(peer)) {
                sum += count.match(l).captured(1).toULongLong();
                ++lines;
            }
        }
        return sum;
    };
    int lines = 0;
    // 20 batches of 100 make 2000. Datagrams held back within an interval are reported only when
    // it ends, so the full sum needs a wait longer than a second.
    ASSERT_TRUE(waitUntil([&] { return logged(fromFlooder, lines) == quint64(kBatches * kPerBatch); }, 4000))
        << logged(fromFlooder, lines) << " of " << kBatches * kPerBatch << "\n" << log.lines().join(u'\n').toStdString();
    // One line may come at once and one more for each full second: after 1300 ms at most two lines
    // are allowed.
    EXPECT_LE(lines, clock.elapsed() / 1000 + 1) << log.lines().join(u'\n').toStdString();
    const QString fromOther = QStringLiteral("(from 127.0.0.1:%1)").arg(other.port());
    // The other peer sent one datagram per batch, 20 in all, and they must not be lost in the
    // flooder's count.
    EXPECT_TRUE(waitUntil([&] { return logged(fromOther, lines) == quint64(kBatches); }, 2000)) << "counted apart";
}

TEST_F(UdpAgentServerTest, OverlongDataRequestsAreRefusedAndTheLinkGoesOn)
{
    LogCapture log;
    LoopbackPeer client;
    LoopbackPeer stranger;
    const int id = create(client, 8);
    ASSERT_NE(id, 0);
    // Tag 0xA3, body length 255, data length 0 and padding: once a stack overrun in the server.
    QByteArray overlong(257, char(0x5A));
    // The array is 2 + 255 bytes, the largest message the one-byte length can announce. On the
    // wire the body starts at byte 2, so the client id that a CtrlMsg holds at byte 5 stands here
    // at 2, and the server id at 3.
    overlong[0] = char(0xA3);
    overlong[1] = char(0xFF);
    overlong[2] = 8;
    overlong[3] = char(id);
    overlong[4] = 0;
    client.sendRaw(overlong, port);
    ASSERT_TRUE(waitUntil([&] { return log.contains("Failed to decode message, error code: 517"); }));
    // From anyone else it is not even decoded.
    stranger.sendRaw(overlong, port);
    ASSERT_TRUE(waitUntil([&] { return log.contains("Refused data request from"); }));
    // Still one: the check of the sender comes before decoding, so a stranger's bytes never get as
    // far as the decoder.
    EXPECT_EQ(log.count("Failed to decode message"), 1);

    // The refused message has cost the client nothing: its next proper command is still carried
    // out on the same link.
    client.send(dataRequest(8, uint8_t(id), 62, 0x11), port);
    ASSERT_TRUE(waitUntil([&] { return devices.executed.size() == 1; }));
    EXPECT_EQ(server->linkCount(), 1);
}

TEST_F(UdpAgentServerTest, AHostilePeerNeitherStopsTheServerNorTouchesALink)
{
    LoopbackPeer client;
    const int id = create(client, 8);
    ASSERT_NE(id, 0);
    const int ctrlId = *devices.alive.begin();
    QProcess hostile;
    // Standard error goes straight to the test's own output, while standard output is kept for the
    // report read at the end.
    hostile.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    hostile.start(QStringLiteral(ZEM_HOSTILE_PEER_EXE),
                  {QString::number(port), QString::number(id), QStringLiteral("8"), QStringLiteral("20")});
    ASSERT_TRUE(hostile.waitForStarted(5000));
    // The link's client keeps commanding and getting results while the other process sends.
    int sent = 0;
    int served = 0;
    QElapsedTimer clock;
    clock.start();
    // Goes on until the process has ended, and for at least 20 rounds in case it ends very
    // quickly.
    while (hostile.state() != QProcess::NotRunning || sent < 20) {
        ASSERT_LT(clock.elapsed(), 30000) << "the hostile peer never ended";
        // This also lets QProcess notice that the process has ended; without it the state would
        // not change and the loop would run into the 30 second limit.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2); // the server's datagrams
        ++sent;
        client.send(dataRequest(8, uint8_t(id), 62, 0x11), port);
        uint8_t record[77] = {};
        std::memcpy(record, &ctrlId, 4);
        // Numbers the result, modulo 256, so that a leftover from an earlier round is not counted
        // as the answer to this one.
        record[76] = uint8_t(sent);
        ASSERT_EQ(UdpServerAgent::relayMotorRecord(record, sizeof record), 0);
        CtrlMsg ind;
        if (client.receive(ind, 1000) && ind.msgType == RCV_AGENT_MSG_IND && UdpAgentCoder::byteAt(ind, 8 + 76) == uint8_t(sent))
            ++served;
    }
    ASSERT_EQ(hostile.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(hostile.exitCode(), 0);
    const QByteArray report = hostile.readAllStandardOutput();
    EXPECT_TRUE(report.startsWith("sent ")) << report.toStdString();
    std::printf("hostile peer: %s; the client sent %d commands, %d results came back\n", report.trimmed().constData(),
                sent, served);

    EXPECT_EQ(served, sent);
    // Waits for at least the expected number and then compares exactly, so that commands beyond
    // the client's own are found as well.
    ASSERT_TRUE(waitUntil([&] { return devices.executed.size() >= sent; }));
    EXPECT_EQ(devices.executed.size(), sent) << "commands from elsewhere reached the controller";
    // The client's commands all start with 0x11, so a different first byte would mean that a
    // record from elsewhere was executed.
    for (const auto &e : devices.executed)
        ASSERT_EQ(uint8_t(e.second[0]), 0x11);
    EXPECT_EQ(server->linkCount(), 1);
    // Ids start at 10 and the client's own link took one, so 11 means that no other controller was
    // made.
    EXPECT_EQ(devices.nextId, 11) << "a controller was created for the hostile peer";
    EXPECT_EQ(devices.alive.size(), 1u);
    EXPECT_TRUE(server->isListening());
}

// A stranger's requests wait for the operator: nothing is created or answered until the address
// is allowed; then they are served as if they had just come, and the address is on the list.
TEST_F(UdpAgentServerTest, AClientNotOnTheListWaitsForTheOperatorAndIsServedOnceAllowed)
{
    // The list stays empty, so even a loopback client has to wait for the operator.
    start(UdpServerAgent::kMaxServerLinks, 5, false);
    LogCapture log;
    QSignalSpy asked(server.get(), &UdpServerAgent::pendingAdmissionsChanged);
    QSignalSpy linksChanged(server.get(), &UdpServerAgent::linksChanged);
    LoopbackPeer stranger;
    stranger.send(createRequest(4, 1, 3), port);
    stranger.send(createRequest(4, 1, 3), port); // the client's repeat is one question
    stranger.send(agentMsg(AGENT_SEARCH_HAND_REQ), port);
    // The hand search was sent last, so once its refusal is logged the two creation requests
    // before it have been handled too.
    ASSERT_TRUE(waitUntil([&] { return log.contains("Refused hand search request from 127.0.0.1"); }));
    EXPECT_TRUE(log.contains(QStringLiteral("Refused creation request from 127.0.0.1:%1: not on the allowed list")
                                 .arg(stranger.port())));
    EXPECT_TRUE(stranger.nothingWithin(100));
    EXPECT_EQ(devices.nextId, 10) << "a controller was made for an address nobody allowed";
    EXPECT_EQ(server->linkCount(), 0);

    // A copy, which is still used below after the question has been answered and has left the
    // server's list.
    const QList<AgentAdmission> pending = server->pendingAdmissions();
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending[0].address, QHostAddress(QHostAddress::LocalHost));
    // Three datagrams give two held requests: the repeated creation is merged with the first.
    ASSERT_EQ(pending[0].requests.size(), 2);
    EXPECT_EQ(pending[0].requests[0].ask, AgentAdmission::Ask::CreateLink);
    EXPECT_EQ(pending[0].requests[0].target.connType, 1);
    EXPECT_EQ(int(pending[0].requests[0].target.para.can.appId), 3); // a packed field: by value
    EXPECT_EQ(pending[0].requests[1].ask, AgentAdmission::Ask::SearchPorts);
    // One signal for each request newly held; the repeat changes nothing and so is not announced.
    EXPECT_EQ(asked.count(), 2);

    // An answer to a number that nobody asked about is rejected and leaves the real question open,
    // as the next call shows.
    EXPECT_FALSE(server->answerAdmission(pending[0].requestId + 1, true));
    ASSERT_TRUE(server->answerAdmission(pending[0].requestId, true));
    CtrlMsg rsp;
    // The held requests are answered in the order they came: the creation first, then the hand
    // search.
    ASSERT_TRUE(stranger.receive(rsp));
    EXPECT_EQ(+rsp.msgType, AGENT_CREATE_RSP);
    EXPECT_EQ(UdpAgentCoder::byteAt(rsp, 6), 4);
    ASSERT_TRUE(stranger.receive(rsp));
    EXPECT_EQ(+rsp.msgType, AGENT_SEARCH_HAND_RSP);
    EXPECT_EQ(server->linkCount(), 1);
    EXPECT_GE(linksChanged.count(), 1);
    EXPECT_TRUE(server->pendingAdmissions().isEmpty());
    EXPECT_TRUE(server->isAllowed(QHostAddress("127.0.0.1")));
    EXPECT_FALSE(server->answerAdmission(pending[0].requestId, true)) << "answered twice";

    // From now on it is served at once.
    LoopbackPeer second;
    // A new socket with another port but the same address is served without a question, so
    // admission goes by address alone.
    EXPECT_NE(create(second, 9), 0);
}

TEST_F(UdpAgentServerTest, ARefusedAddressIsNotServedNorAskedAboutAgain)
{
    start(UdpServerAgent::kMaxServerLinks, 5, false);
    LogCapture log;
    LoopbackPeer stranger;
    stranger.send(createRequest(4), port);
    ASSERT_TRUE(waitUntil([&] { return server->pendingAdmissions().size() == 1; }));
    ASSERT_TRUE(server->answerAdmission(server->pendingAdmissions()[0].requestId, false));
    EXPECT_TRUE(stranger.nothingWithin(100));
    // Another client id and then another kind of request: the refusal applies to the address, not
    // to the one request the operator saw.
    stranger.send(createRequest(5), port);
    stranger.send(agentMsg(AGENT_SEARCH_REQ), port);
    ASSERT_TRUE(waitUntil([&] { return log.count("the operator refused this address") == 2; }));
    EXPECT_TRUE(server->pendingAdmissions().isEmpty());
    EXPECT_TRUE(stranger.nothingWithin(100));
    EXPECT_EQ(devices.nextId, 10);
    EXPECT_FALSE(server->isAllowed(QHostAddress("127.0.0.1")));
}

// What waits for the operator is bounded: a few addresses, a few requests each; a question
// nobody answers is dropped.
TEST_F(UdpAgentServerTest, WhatWaitsForTheOperatorIsBoundedAndExpires)
{
    // A question lapses after 400 ms here, so the test does not have to sit through the normal
    // waiting time.
    start(UdpServerAgent::kMaxServerLinks, 5, false, UdpServerAgent::kLinkIdleMs, 400);
    LogCapture log;
    std::vector<std::unique_ptr<LoopbackPeer>> peers;
    for (int i = 0; i <= UdpServerAgent::kMaxPendingAddresses; ++i) {
        peers.push_back(std::make_unique<LoopbackPeer>(QHostAddress(QStringLiteral("127.0.0.%1").arg(i + 2))));
        peers.back()->send(createRequest(1), port);
    }
    ASSERT_TRUE(waitUntil([&] { return log.contains("addresses already wait for the operator"); }));
    EXPECT_EQ(server->pendingAdmissions().size(), UdpServerAgent::kMaxPendingAddresses);
    // The first peer already has one request waiting. Each further one has a client id of its own,
    // so none is merged as a repeat, and there are enough of them to pass the limit.
    for (int id = 2; id < 2 + UdpServerAgent::kMaxHeldRequests + 3; ++id)
        peers[0]->send(createRequest(uint8_t(id)), port);
    ASSERT_TRUE(waitUntil([&] { return log.contains("of its requests already wait for the operator"); }));
    EXPECT_EQ(server->pendingAdmissions()[0].requests.size(), UdpServerAgent::kMaxHeldRequests);

    // Created only now, so it sees the questions lapse and not the signals from when they were
    // added.
    QSignalSpy changed(server.get(), &UdpServerAgent::pendingAdmissionsChanged);
    ASSERT_TRUE(waitUntil([&] { return server->pendingAdmissions().isEmpty(); }, 2000));
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(devices.nextId, 10);
}

// Ending a link, on the operator's word or because its client fell silent, stops its devices
// while their controller still exists, tells the client why and frees the link.
TEST_F(UdpAgentServerTest, ALinkEndedByTheOperatorOrBySilenceStopsItsDevicesFirst)
{
    // A link counts as silent after 300 ms.
    start(UdpServerAgent::kMaxServerLinks, 5, true, 300);
    LoopbackPeer talking, silent;
    const int talkingId = create(talking, 1, 1, 1);
    const int silentId = create(silent, 2, 1, 2);
    ASSERT_NE(talkingId, 0);
    ASSERT_NE(silentId, 0);
    // Taken while both links exist: the controller behind the silent one can no longer be looked
    // up once its link has ended.
    const QList<DeviceConnInfo> links = server->links();
    ASSERT_EQ(links.size(), 2);
    int silentCtrl = -1;
    for (const DeviceConnInfo &l : links)
        if (l.localagentId == silentId)
            silentCtrl = l.controllerId;

    // The talking client keeps its link past the idle limit; the silent one loses it.
    QElapsedTimer clock;
    clock.start();
    // 700 ms is more than twice the idle limit, and a command every 50 ms keeps renewing the
    // talking client's link. qWait runs the event loop, so the server works meanwhile.
    while (clock.elapsed() < 700) {
        talking.send(dataRequest(1, uint8_t(talkingId), 62, 0x11), port);
        QTest::qWait(50);
    }
    CtrlMsg ind;
    ASSERT_TRUE(silent.receive(ind, 100));
    EXPECT_EQ(+ind.msgType, AGENT_DISCONNECT_IND);
    EXPECT_EQ(UdpAgentCoder::byteAt(ind, 6), 2);
    EXPECT_EQ(UdpAgentCoder::byteAt(ind, 7), 2) << "the reason: silence";
    EXPECT_EQ(server->linkCount(), 1);
    DeviceConnInfo info;
    EXPECT_FALSE(server->findLink(silentId, info));
    // Exactly one stop: the silent client's controller, and not the one still in use.
    EXPECT_EQ(devices.stoppedAlive, QList<int>{silentCtrl});
    // Waited for rather than checked at once, since the controller may outlive its link by a
    // moment.
    EXPECT_TRUE(waitUntil([&] { return devices.alive.count(silentCtrl) == 0; })) << "the controller stayed";

    ASSERT_TRUE(server->endLink(talkingId));
    CtrlMsg last;
    bool told = false;
    // Passes over anything else still queued for this client until the notice appears or nothing
    // comes for 500 ms.
    while (!told && talking.receive(last, 500))
        told = last.msgType == AGENT_DISCONNECT_IND;
    ASSERT_TRUE(told);
    EXPECT_EQ(UdpAgentCoder::byteAt(last, 7), 1) << "the reason: the operator";
    EXPECT_EQ(devices.stoppedAlive.size(), 2);
    EXPECT_EQ(server->linkCount(), 0);
    EXPECT_TRUE(waitUntil([&] { return devices.alive.empty(); }));
    // The id is no longer in use, so ending it again reports false; commands sent to it get no
    // answer either.
    EXPECT_FALSE(server->endLink(talkingId));
    talking.send(dataRequest(1, uint8_t(talkingId), 62, 0x11), port);
    EXPECT_TRUE(talking.nothingWithin(50));
}

// A search answer is larger than its request: one address gets a bounded number a second,
// whatever it sends, and the count queue holds each waiting sender once.
TEST_F(UdpAgentServerTest, SearchAnswersToOneAddressAreBounded)
{
    LogCapture log;
    LoopbackPeer client;
    // Forty requests are more than one address gets answered in a window. The receive loop below
    // ends at the first 200 ms without a reply.
    for (int i = 0; i < 40; ++i)
        client.send(agentMsg(AGENT_SEARCH_HAND_REQ), port);
    int answered = 0;
    CtrlMsg rsp;
    while (client.receive(rsp, 200))
        ++answered;
    EXPECT_EQ(answered, UdpServerAgent::kSearchAnswersPerWindow);
    EXPECT_TRUE(log.contains("searches of this address answered within"));

    // Senders waiting for a slow count: each once, and no more than the queue holds.
    devices.countDelayMs = 300;
    QList<QHostAddress> allowed{QHostAddress(QHostAddress::LocalHost)};
    std::vector<std::unique_ptr<LoopbackPeer>> senders;
    for (int i = 0; i < 2 * UdpServerAgent::kMaxPendingSearches; ++i) {
        // Fresh addresses, because the loopback address has just used up its share of answers and
        // would be refused for that reason instead.
        allowed.append(QHostAddress(QStringLiteral("127.0.1.%1").arg(i + 1)));
        senders.push_back(std::make_unique<LoopbackPeer>(allowed.last()));
    }
    server->setAllowedClients(allowed);
    // Twice as many senders as the queue has places, each asking twice. If repeats were queued
    // too, half as many senders would fill it.
    for (auto &s : senders) {
        s->send(agentMsg(AGENT_SEARCH_REQ), port);
        s->send(agentMsg(AGENT_SEARCH_REQ), port);
    }
    int counted = 0;
    for (auto &s : senders) {
        // The first answer has to wait for the slow count. It serves all queued senders at once,
        // so after it 100 ms is enough to tell that a sender gets nothing.
        while (s->receive(rsp, counted == 0 ? 2000 : 100))
            counted += rsp.msgType == AGENT_SEARCH_RSP;
    }
    EXPECT_EQ(counted, UdpServerAgent::kMaxPendingSearches);
    EXPECT_TRUE(log.contains("searches wait for the count"));
    EXPECT_EQ(devices.countRuns.load(), 1);
}

} // namespace
