// The agent server front end: the local address listing over injected interfaces, and opening,
// replacing and stopping the process-wide server on loopback only.
#include "../connections/UdpAgentTestSupport.h"
#include "../controllers/JointBusFixture.h"
#include "AgentController.h"
#include "AgentServerOper.h"
#include "ConfigFile.h"
#include "AppTestSupport.h"
#include "LocalAgentApi.h"
#include "MasterController.h"
#include "connections/UdpServerAgent.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using zem::test::freeUdpPort;
using zem::test::LoopbackPeer;
using zem::test::waitUntil;

namespace {

using Interface = AgentServerOper::InterfaceInfo;

// Builds an interface record from text addresses. Their order is kept, since the listing is
// expected to return addresses in the order the interfaces give them.
Interface iface(bool up, bool loopBack, std::initializer_list<const char *> addresses)
{
    Interface i;
    i.up = up;
    i.loopBack = loopBack;
    for (const char *a : addresses)
        i.addresses.append(QHostAddress(QString::fromLatin1(a)));
    return i;
}

// A configuration of its own, whose allowed list holds the loopback clients the tests use.
struct LoopbackConfig {
    // Declared before config because config takes its file path from it. Destruction runs the
    // other way round, so the folder outlives the ConfigFile that uses it.
    QTemporaryDir dir;
    ConfigFile config{dir.filePath(QStringLiteral("config.ini"))};
    explicit LoopbackConfig(const QStringList &allowed = {"127.0.0.1", "127.0.0.2"})
    {
        config.updateAgentAllowedClients(allowed);
    }
};

// The function passed in stands in for the system's interface query, so the result depends on the
// given list and not on the machine running the test.
QStringList listed(QList<Interface> interfaces)
{
    AgentServerOper oper(nullptr, [interfaces] { return interfaces; });
    return oper.getLocalIPv4Addresses();
}

TEST(AgentServerAddresses, ListsTheIPv4AddressesOfInterfacesThatAreUpAndNotLoopBack)
{
    const Interface lo = iface(true, true, {"127.0.0.1", "::1"});
    const struct {
        const char *what;
        QList<Interface> interfaces;
        QStringList expected;
    } cases[] = {
        {"one adapter and loop-back", {lo, iface(true, false, {"fe80::1", "192.168.3.7"})}, {"192.168.3.7"}},
        {"the adapter down", {lo, iface(false, false, {"192.168.3.7"})}, {}},
        {"several addresses in order, IPv6 left out",
         {iface(true, false, {"10.0.0.2", "2001:db8::5", "10.0.0.9"}), lo, iface(true, false, {"172.16.1.1"})},
         {"10.0.0.2", "10.0.0.9", "172.16.1.1"}},
        {"127.0.0.1 on another interface is still loop-back", {iface(true, false, {"127.0.0.1", "10.1.1.1"})},
         {"10.1.1.1"}},
        {"an address two interfaces report is kept twice",
         {iface(true, false, {"10.2.2.2"}), iface(true, false, {"10.2.2.2"})}, {"10.2.2.2", "10.2.2.2"}},
        {"no interfaces", {}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(listed(c.interfaces), c.expected) << c.what;
}

TEST(AgentServerAddresses, TheRecordCarriesAtMostFifteenBytesOfTextAndThePortModulo65536)
{
    // "192.168.100.1001" has 16 characters and loses the last one. The next to last case has 8
    // ASCII bytes and four letters of two bytes each, 16 in all, so the cut at 15 splits the last
    // letter: the limit counts bytes, not characters. For the port, 65536 + 2222 wraps to 2222 and
    // -1 to 65535.
    const struct {
        QString ip;
        int port;
        const char *text;
        uint16_t expectedPort;
    } cases[] = {
        {"127.0.0.1", 2222, "127.0.0.1", 2222},
        {"255.255.255.255", 65535, "255.255.255.255", 65535},
        {"192.168.100.1001", 65536 + 2222, "192.168.100.100", 2222},
        {QString::fromUtf8("10.0.0.1\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4"), -1, "10.0.0.1\xC3\xA4\xC3\xA4\xC3\xA4\xC3", 65535},
        {"", 0, "", 0},
    };
    for (const auto &c : cases) {
        const LocalAgentServerAddr addr = AgentServerOper::serverAddress(c.ip, c.port);
        // The length is bounded by the array size, so the comparison does not read past the field
        // even if no terminator is there.
        EXPECT_EQ(QByteArray(addr.ip, int(qstrnlen(addr.ip, sizeof addr.ip))), QByteArray(c.text)) << c.text;
        EXPECT_EQ(addr.port, c.expectedPort) << c.text;
        // The rest of the field must be zero as well, so that no leftover bytes travel in the
        // record.
        for (size_t i = std::strlen(c.text); i < sizeof addr.ip; ++i)
            EXPECT_EQ(addr.ip[i], 0) << c.text << " byte " << i;
    }
}

class AgentServerOperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starts from the default device functions and replaces the serial port list alone, so
        // tests see one invented port and not those of the machine. The setting is process-wide,
        // which is why TearDown puts the default back.
        AgentDeviceApi api = localAgentDefaultDeviceApi();
        api.serialPortNames = [] { return QStringList{"/dev/ttyZEM-hand0"}; };
        setLocalAgentDeviceApi(api);
    }
    void TearDown() override
    {
        oper.localAgent_Close();
        if (LocalAgent_Server()) {
            LocalAgent_ServerDis();
            // A stopped server disappears a little later, from the event loop. Waiting for that
            // keeps it from reaching into the next test, which uses the same process-wide pointer.
            waitUntil([] { return LocalAgent_Server() == nullptr; }, 1000);
        }
        setLocalAgentDeviceApi(localAgentDefaultDeviceApi());
    }

    // True when a server answers a hand search at address:port.
    static bool answers(const char *address, uint16_t port)
    {
        // Uses a new peer for each question, so a late reply to an earlier one cannot be taken for
        // this answer. A "no" costs the full half second of waiting.
        LoopbackPeer peer;
        peer.send(zem::test::agentMsg(AGENT_SEARCH_HAND_REQ), port, QHostAddress(QString::fromLatin1(address)));
        CtrlMsg reply;
        return peer.receive(reply, 500) && reply.msgType == AGENT_SEARCH_HAND_RSP;
    }
    static bool portFree(const char *address, uint16_t port)
    {
        QUdpSocket s;
        // DontShareAddress makes the bind fail while another socket holds the port. The probing
        // socket closes on return, so asking does not occupy the port.
        return s.bind(QHostAddress(QString::fromLatin1(address)), port, QAbstractSocket::DontShareAddress);
    }

    // Never the machine's own interfaces: a test must not see or bind LAN addresses.
    LoopbackConfig configured;
    // Declared after configured, whose config it points to, so the configuration is still there
    // when the front end is destroyed.
    AgentServerOper oper{nullptr, [] { return QList<Interface>{}; }, &configured.config};
};

TEST_F(AgentServerOperTest, OpeningAgainReplacesTheServerByOneOnTheNewAddressAndPort)
{
    const uint16_t first = freeUdpPort();
    const uint16_t second = freeUdpPort();
    ASSERT_TRUE(oper.openServer("127.0.0.1", first));
    EXPECT_TRUE(answers("127.0.0.1", first));

    ASSERT_TRUE(oper.openServer("127.0.0.2", second));
    // Fetched after the second open, because that open puts another server object behind the
    // process-wide pointer.
    UdpServerAgent *server = LocalAgent_Server();
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->boundPort(), second);
    EXPECT_TRUE(answers("127.0.0.2", second));
    EXPECT_FALSE(answers("127.0.0.2", first)) << "the first server is gone";
    EXPECT_FALSE(answers("127.0.0.1", second)) << "bound to the chosen address only";
    QTest::qWait(20); // back in the event loop the old socket is closed
    EXPECT_TRUE(portFree("127.0.0.1", first));

    // The usual case: stopped and opened again on the same address and port.
    ASSERT_TRUE(oper.serverDis());
    QTest::qWait(20); // the user's next click comes from the event loop
    // Succeeds only if the stopped server has already given up its socket, since the same address
    // and port are bound again.
    ASSERT_TRUE(oper.openServer("127.0.0.2", second));
    EXPECT_TRUE(answers("127.0.0.2", second));
}

TEST_F(AgentServerOperTest, StoppingReleasesTheServerAndASecondStopFindsNone)
{
    const uint16_t port = freeUdpPort();
    ASSERT_TRUE(oper.openServer("127.0.0.1", port));
    EXPECT_TRUE(oper.serverDis());
    // Asked before waiting for the release: a stopped server must fall silent at once, even while
    // its object may still exist.
    EXPECT_FALSE(answers("127.0.0.1", port));
    // The second stop below must find no server, so the test cannot go on until the pointer is
    // null.
    ASSERT_TRUE(waitUntil([] { return LocalAgent_Server() == nullptr; }, 1000));

    // Created after the first stop, so the warning it finds must come from the second.
    zem::test::WarningCollector warnings;
    EXPECT_FALSE(oper.serverDis());
    EXPECT_TRUE(warnings.contains("g_udpServer shutdown failed."));
}

TEST_F(AgentServerOperTest, AServerOpenedRightAfterAStopKeepsRunningWhenTheOldOneIsReleased)
{
    const uint16_t old = freeUdpPort();
    const uint16_t port = freeUdpPort();
    ASSERT_TRUE(oper.openServer("127.0.0.1", old));
    ASSERT_TRUE(oper.serverDis());
    ASSERT_TRUE(oper.openServer("127.0.0.1", port));
    // The old server's delayed release must not clear the pointer or close the socket of the one
    // opened after it. Checking before that moment would prove nothing.
    QTest::qWait(350); // past the stopped server's release
    ASSERT_NE(LocalAgent_Server(), nullptr);
    EXPECT_TRUE(LocalAgent_Server()->isListening());
    EXPECT_TRUE(answers("127.0.0.1", port));
}

TEST_F(AgentServerOperTest, ATextThatNamesNoLocalAddressListensNowhere)
{
    // 192.0.2.1 is a documentation address that no interface here holds: binding it fails
    // without a datagram leaving the machine.
    for (const char *ip : {"", "localhost", "any", "300.1.1.1", "192.0.2.1"}) {
        // A new collector for each text, so a warning from an earlier round cannot satisfy the
        // check.
        zem::test::WarningCollector warnings;
        EXPECT_FALSE(oper.openServer(ip, freeUdpPort())) << "[" << ip << "]";
        EXPECT_TRUE(warnings.contains("Failed to start UDP server on")) << ip;
        // A failed open still leaves a server object behind, one that does not listen. Code that
        // needs a working server must therefore ask isListening and not just test the pointer.
        ASSERT_NE(LocalAgent_Server(), nullptr);
        EXPECT_FALSE(LocalAgent_Server()->isListening()) << ip;
    }
    // The failed server stays until the next open, which works again.
    const uint16_t free = freeUdpPort();
    EXPECT_TRUE(oper.openServer("127.0.0.1", free));
    EXPECT_TRUE(answers("127.0.0.1", free));
}

// A joint reached through the front end's server, as the joint context menu disconnects it.
class AgentServerOperLinkTest : public JointBusTest
{
protected:
    void SetUp() override
    {
        // The bus comes up before the server that will use it, and TearDown goes the other way:
        // links, server, then bus.
        JointBusTest::SetUp();
        serverPort = freeUdpPort();
        ASSERT_TRUE(oper.openServer("127.0.0.1", serverPort));
    }
    void TearDown() override
    {
        oper.localAgent_Close();
        if (LocalAgent_Server()) {
            oper.serverDis();
            waitUntil([] { return LocalAgent_Server() == nullptr; }, 1000);
        }
        JointBusTest::TearDown();
    }
    // Creates a joint controller, connects it through the server and returns its id once the link
    // is up. It uses EXPECT throughout because the ASSERT macros return without a value and do not
    // compile in a function that returns int.
    int linkedJoint()
    {
        const int id = Motor_Create();
        const MasterConnPara record = zem::test::agentCanRecord(serverPort, freeUdpPort(), 5);
        // A result of 0 means the request was started, not that the joint is linked; the wait
        // below covers the time until the server answers.
        EXPECT_EQ(Motor_Connect(id, &record), 0);
        // Linked once the server's answer to the creation request is in.
        MasterController *c = findController(id);
        EXPECT_NE(dynamic_cast<AgentController *>(c), nullptr);
        // The null checks matter because the EXPECT lines above do not stop the function when no
        // controller was found.
        EXPECT_TRUE(waitUntil([&] { return c && c->conn() && c->conn()->checkConnState() == SUCCESS; }));
        EXPECT_EQ(LocalAgent_Server()->linkCount(), 1);
        return id;
    }

    LoopbackConfig configured;
    AgentServerOper oper{nullptr, [] { return QList<AgentServerOper::InterfaceInfo>{}; }, &configured.config};
    uint16_t serverPort = 0;
};

TEST_F(AgentServerOperLinkTest, ClientDisconnectDropsTheLinkOnBothEndsOnce)
{
    const int id = linkedJoint();
    EXPECT_TRUE(oper.sendClientDis(id));
    // The server learns of the disconnect through a datagram, so its link count falls a little
    // after the call returns.
    EXPECT_TRUE(waitUntil([] { return LocalAgent_Server()->linkCount() == 0; }));
    EXPECT_FALSE(oper.sendClientDis(id)) << "no link any more";
    EXPECT_FALSE(oper.sendClientDis(-1));
}

TEST_F(AgentServerOperLinkTest, ControllerZeroIsDisconnectedLikeAnyOther)
{
    // The first controller of a fresh table has id 0, a valid id like every other.
    const int id = linkedJoint();
    // Without this the test could pass on some other id and say nothing about zero, which a check
    // such as "id > 0" would wrongly refuse.
    ASSERT_EQ(id, 0);
    EXPECT_TRUE(oper.sendClientDis(0));
    EXPECT_TRUE(waitUntil([] { return LocalAgent_Server()->linkCount() == 0; }));
}

TEST(AgentServerOperFields, AddressesAndPortsAsTheDialogsCheckThem)
{
    for (const char *ip : {"127.0.0.2", "0.0.0.0", "192.168.1.10", "255.255.255.255"})
        EXPECT_TRUE(AgentServerOper::isIPv4Address(ip)) << ip;
    for (const char *ip : {"", "127.0.0", "127.0.0.1.1", "256.1.1.1", "01.2.3.4", " 1.2.3.4", "a.b.c.d", "1..2.3",
                           "::1", "localhost"})
        EXPECT_FALSE(AgentServerOper::isIPv4Address(ip)) << ip;
    // -1 marks a text that gives no usable port. Spaces around the number are accepted here,
    // unlike in the address check above, while "0000080" is refused although its value would be in
    // range.
    const std::pair<const char *, int> ports[] = {{"1", 1},       {"2222", 2222}, {"65535", 65535}, {" 9999 ", 9999},
                                                  {"0", -1},      {"65536", -1},  {"-1", -1},       {"", -1},
                                                  {"22.5", -1},   {"2e3", -1},    {"abc", -1},      {"0000080", -1}};
    for (const auto &[text, port] : ports)
        EXPECT_EQ(AgentServerOper::portNumber(text), port) << text;
}

TEST_F(AgentServerOperLinkTest, ClosingTheAgentLinksLeavesTheServerListening)
{
    const int id = linkedJoint();
    // Closes the links but not the server. The joint's disconnect then finds nothing to end, while
    // new clients can still connect.
    oper.localAgent_Close();
    EXPECT_FALSE(oper.sendClientDis(id)) << "the link was closed";
    EXPECT_TRUE(LocalAgent_Server()->isListening());
}

TEST(AgentServerOperTexts, LinksAndRequestsSayWhatTheyDrive)
{
    MasterConnPara can{};
    can.connType = 1;
    can.para.can.deviceType = 4;
    can.para.can.deviceIndex = 1;
    can.para.can.canIndex = 0;
    can.para.can.appId = 3;
    // A copy, so the joint ID 3 carries over. For device type 5 the text names the channel and
    // leaves out the device index, here -1.
    MasterConnPara pcan = can;
    pcan.para.can.deviceType = 5;
    pcan.para.can.deviceIndex = -1;
    pcan.para.can.canIndex = 1;
    MasterConnPara hand{};
    hand.connType = 2;
    std::strcpy(hand.para.serial.portName, "/dev/ttyUSB0");
    MasterConnPara card{};
    card.connType = 4;
    card.para.ecat.slvID = 2;
    MasterConnPara box = card;
    box.connType = 5;
    // A connection type without a text of its own still gets a description that names the number,
    // so the operator sees what was asked for.
    MasterConnPara odd{};
    odd.connType = 9;
    const std::pair<MasterConnPara, QString> cases[] = {
        {can, "关节 ID 3（ControlCAN 设备 1 通道 0）"}, {pcan, "关节 ID 3（PCAN 通道 1）"},
        {hand, "机械手（串口 /dev/ttyUSB0）"},        {card, "关节（EtherCAT 主站卡，从站 2）"},
        {box, "关节（USB EtherCAT 主站，从站 2）"},   {odd, "未知设备（连接类型 9）"},
    };
    for (const auto &[para, text] : cases)
        EXPECT_EQ(AgentServerOper::describeTarget(para), text);
    AgentAdmission::Request r;
    r.target = can;
    EXPECT_EQ(AgentServerOper::describeRequest(r), "连接并控制 关节 ID 3（ControlCAN 设备 1 通道 0）");
    // The target is still set from before, but a port search does not drive it, so the text must
    // not mention the joint.
    r.ask = AgentAdmission::Ask::SearchPorts;
    EXPECT_EQ(AgentServerOper::describeRequest(r), "查询本机的串口");
}

// A joint client whose address nobody allowed: the front end shows the question, the operator's
// answer links it, the address is kept in the configuration file and read back by the next server;
// the live link is shown and ended from the front end.
TEST_F(AgentServerOperLinkTest, TheOperatorAllowsAClientAndTheConfigurationKeepsIt)
{
    // The server is process-wide, so the fixture's own has to be gone before another front end
    // opens one on the same port with an empty allowed list.
    oper.serverDis();
    ASSERT_TRUE(waitUntil([] { return LocalAgent_Server() == nullptr; }, 1000));
    LoopbackConfig fresh(QStringList{});
    AgentServerOper front(nullptr, [] { return QList<Interface>{}; }, &fresh.config);
    QSignalSpy asked(&front, &AgentServerOper::admissionRequestChanged);
    // Connected before the server opens, so that link changes from the first client on are
    // counted.
    QSignalSpy linksChanged(&front, &AgentServerOper::linksChanged);
    ASSERT_TRUE(front.openServer("127.0.0.1", serverPort));
    EXPECT_TRUE(front.allowedClients().isEmpty());
    EXPECT_TRUE(front.admissionRequest().isEmpty());

    // The steps of linkedJoint are repeated here because that helper expects the link to come up
    // by itself, while this client has to wait for the operator.
    const int id = Motor_Create();
    const MasterConnPara record = zem::test::agentCanRecord(serverPort, freeUdpPort(), 5);
    ASSERT_EQ(Motor_Connect(id, &record), 0);
    ASSERT_TRUE(waitUntil([&] { return !front.admissionRequest().isEmpty(); }));
    const QVariantMap question = front.admissionRequest();
    EXPECT_EQ(question.value("address").toString(), "127.0.0.1");
    EXPECT_EQ(question.value("asks").toString(), "连接并控制 关节 ID 5（PCAN 通道 0）");
    MasterController *c = findController(id);
    EXPECT_NE(c->conn()->checkConnState(), SUCCESS) << "linked before the operator answered";
    EXPECT_EQ(LocalAgent_Server()->linkCount(), 0);

    // The answer carries the id of the question it belongs to, taken from the record that was
    // shown.
    ASSERT_TRUE(front.answerAdmission(question.value("requestId").toInt(), true));
    EXPECT_TRUE(waitUntil([&] { return c->conn()->checkConnState() == SUCCESS; }));
    EXPECT_TRUE(front.admissionRequest().isEmpty());
    EXPECT_EQ(front.allowedClients(), QStringList{"127.0.0.1"});
    // Reads the file through a separate QSettings object, so the check does not depend on what the
    // front end reports about itself.
    EXPECT_EQ(QSettings(fresh.config.filePath(), QSettings::IniFormat).value("AgentServer/AllowedClients").toString(),
              "127.0.0.1");
    const QVariantList links = front.links();
    ASSERT_EQ(links.size(), 1);
    const QVariantMap link = links[0].toMap();
    // The client's port is chosen at run time, so just the address and the colon are compared.
    EXPECT_TRUE(link.value("client").toString().startsWith("127.0.0.1:"));
    EXPECT_EQ(link.value("device").toString(), "关节 ID 5（PCAN 通道 0）");
    EXPECT_GE(linksChanged.count(), 1);

    ASSERT_TRUE(front.endLink(link.value("linkId").toInt()));
    EXPECT_TRUE(front.links().isEmpty());
    // The front end drops the link at once, but the client hears of it by datagram, hence the
    // wait.
    EXPECT_TRUE(waitUntil([&] { return c->conn()->checkConnState() != SUCCESS; })) << "the client was not told";
    Motor_Destroy(id);

    // The next server of another front end over the same file lets the address in at once.
    front.serverDis();
    // Makes sure the pointer checked below belongs to the next server and not to the stopped one.
    ASSERT_TRUE(waitUntil([] { return LocalAgent_Server() == nullptr; }, 1000));
    AgentServerOper next(nullptr, [] { return QList<Interface>{}; }, &fresh.config);
    ASSERT_TRUE(next.openServer("127.0.0.1", serverPort));
    EXPECT_TRUE(LocalAgent_Server()->isAllowed(QHostAddress("127.0.0.1")));
    // Removing reports whether the address was in the list, so the second call gives false. The
    // running server refuses the address from then on without being reopened, and the file loses
    // it too.
    EXPECT_TRUE(next.removeAllowedClient("127.0.0.1"));
    EXPECT_FALSE(next.removeAllowedClient("127.0.0.1"));
    EXPECT_FALSE(LocalAgent_Server()->isAllowed(QHostAddress("127.0.0.1")));
    EXPECT_TRUE(QSettings(fresh.config.filePath(), QSettings::IniFormat).value("AgentServer/AllowedClients").toString().isEmpty());
    // next and fresh are locals that go when the test returns, before TearDown, so the server is
    // stopped while both still exist.
    next.serverDis();
}

} // namespace
