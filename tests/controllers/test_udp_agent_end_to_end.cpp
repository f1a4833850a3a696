#include "../connections/UdpAgentTestSupport.h"
#include "AgentController.h"
#include "JointBusFixture.h"
#include "LocalAgentApi.h"
#include "coders/JointParamTable.h"
#include "connections/MasterUdpConn.h"
#include "connections/UdpServerAgent.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

using namespace jointparam;
using namespace zem::test;

namespace {

// A server PC (the agent server with the simulated CAN bus and joint 5 behind it) and a client
// PC that reaches the joint only through the agent, both in this process on loopback.
class UdpAgentEndToEnd : public JointBusTest
{
public:
    void SetUp() override
    {
        JointBusTest::SetUp();
        AgentDeviceApi api = localAgentDefaultDeviceApi();
        api.serialPortNames = [] { return QStringList{"/dev/ttyZEM-hand0", "/dev/ttyZEM-hand1"}; };
        setLocalAgentDeviceApi(api);
        LocalAgentServerAddr addr{};
        std::strcpy(addr.ip, "127.0.0.1");
        ASSERT_NE(LocalAgent_OpenServer(&addr), 0);
        LocalAgent_Server()->setAllowedClients({QHostAddress(QHostAddress::LocalHost)});
        serverPort = LocalAgent_Server()->boundPort();
        ASSERT_NE(serverPort, 0);
        record = agentCanRecord(serverPort, freeUdpPort(), 5);
    }

    void TearDown() override
    {
        LocalAgent_Close();
        if (LocalAgent_Server()) {
            LocalAgent_ServerDis();
            waitUntil([] { return LocalAgent_Server() == nullptr; }, 1000);
        }
        setLocalAgentDeviceApi(localAgentDefaultDeviceApi());
        JointBusTest::TearDown();
    }

    // A client controller linked to joint 5 through the agent.
    int linkedJoint()
    {
        const int id = Motor_Create();
        Motor_SetQueryCallback(id, &JointBusTest::collect);
        EXPECT_EQ(Motor_Connect(id, &record), 0);
        MasterController *c = findController(id);
        EXPECT_NE(dynamic_cast<AgentController *>(c), nullptr);
        EXPECT_TRUE(waitUntil([&] { return c && c->conn() && c->conn()->checkConnState() == SUCCESS; }));
        return id;
    }

    // The server's own controller of the client's link.
    MotorController *serverController(int clientId)
    {
        const int localId = MasterUdpConn::getLocalIdByControllerId(clientId);
        DeviceConnInfo info;
        if (!LocalAgent_Server()->findLink(MasterUdpConn::getPeerLocalId(localId), info))
            return nullptr;
        return dynamic_cast<MotorController *>(findController(info.controllerId));
    }

    SimJointState::Mode moduleMode()
    {
        SimJointState::Mode m{};
        module->withState([&](SimJointState &s) { m = s.mode(); });
        return m;
    }

    uint16_t serverPort = 0;
    MasterConnPara record{};
};


TEST_F(UdpAgentEndToEnd, ClientSearchesLinksReadsDrivesAndReleasesAJointBehindTheServer)
{
    static uint8_t counts[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    static bool called = false;
    called = false;
    ASSERT_TRUE(LocalAgent_GetTargetCanDeviceNum(&record, [](const uint8_t *c) {
        std::memcpy(counts, c, 4);
        called = true;
    }));
    ASSERT_TRUE(waitUntil([] { return called; }));
    EXPECT_EQ(counts[0], 1); // one CAN device
    EXPECT_EQ(LocalAgent_GetSearchNum(),
              uint32_t(counts[0]) | uint32_t(counts[1]) << 8 | uint32_t(counts[2]) << 16 | uint32_t(counts[3]) << 24);

    ASSERT_TRUE(LocalAgent_SearchHand(&record));
    ASSERT_TRUE(waitUntil([] { return LocalAgent_GetSearchHandResult().success != 0; }));
    const LocalAgentSearchHandResult hands = LocalAgent_GetSearchHandResult();
    EXPECT_EQ(+hands.count, 2);
    EXPECT_STREQ(hands.portNames[0], "/dev/ttyZEM-hand0");
    EXPECT_STREQ(hands.portNames[1], "/dev/ttyZEM-hand1");

    const int id = linkedJoint();
    EXPECT_EQ(query(id, kGroupRatio, idx::Ratio), 101);
    EXPECT_EQ(int8_t((query(id, kGroupDevice, idx::MotorModel) >> 8) & 0xFF), 7);

    const MotorCtrlCmd move = makeMotorRunMode(motormode::Position, 400000);
    ASSERT_EQ(Motor_ExecuteCmd(id, &move), 0);
    EXPECT_TRUE(waitUntil([&] { return moduleMode() == SimJointState::Mode::Position; }));
    EXPECT_EQ(query(id, kGroupRunMode, 0), motormode::Position);

    // Commands whose values lie past their first 16 bytes arrive whole. The set's current
    // maximum is not the module's, which packs its PT replies over the one it holds.
    MotorCtrlCmd pt = makeMotorCtrlCmd(MOTOR_CMD_PT_CONFIG, 0);
    pt.pt.kdMax = 5.0f; // the module's own: another maximum is refused
    pt.pt.kt = 0.3f;
    pt.pt.currentMax = 7.5f;
    ASSERT_EQ(Motor_ExecuteCmd(id, &pt), 0);
    MotorController *remote = serverController(id);
    ASSERT_NE(remote, nullptr);
    EXPECT_TRUE(waitUntil([&] { return remote->ptScaling().kt == 0.3f; }));
    EXPECT_EQ(remote->ptScaling().kdMax, 5.0f);
    EXPECT_EQ(remote->ptScaling().currentMax, 10.0f);
    module->withState([](SimJointState &s) { s.writeParam(kGroupEncoder, idx::EncoderCommandMode, 0); });
    MotorCtrlCmd frame = makeMotorCtrlCmd(MOTOR_CMD_PT_DATA, 0);
    frame.pt.targetTorque = 7.5f;
    ASSERT_EQ(Motor_ExecuteCmd(id, &frame), 0);
    EXPECT_TRUE(waitUntil([&] {
        float torque = 0;
        module->withState([&](SimJointState &s) { torque = s.ptCommand().torque; });
        return std::abs(torque - 7.5f) < 0.05f;
    }));
    // A set with another Kp maximum than the far module holds is refused here, unsent.
    pt.pt.kpMax = 321.0f;
    EXPECT_NE(Motor_ExecuteCmd(id, &pt), 0);

    // Destroying the client controller ends the server's link and controller as well.
    ASSERT_EQ(controllertable::count(), 2);
    EXPECT_EQ(Motor_Destroy(id), 0);
    EXPECT_TRUE(waitUntil([] { return controllertable::count() == 0 && LocalAgent_Server()->linkCount() == 0; }));
}

TEST_F(UdpAgentEndToEnd, ASpoofedCommandDoesNotMoveTheJointNorDoesAForeignCreationTakeTheLink)
{
    const int id = linkedJoint();
    const int localId = MasterUdpConn::getLocalIdByControllerId(id);
    const int serverId = MasterUdpConn::getPeerLocalId(localId);
    ASSERT_NE(serverId, 0);

    // Another local port forges the client's data request.
    const MotorCtrlCmd move = makeMotorRunMode(motormode::Position, 400000);
    CtrlMsg forged = agentMsg(AGENT_DATA_REQ, {{5, uint8_t(localId)}, {6, uint8_t(serverId)}, {7, 62}});
    std::memcpy(UdpAgentCoder::bytesAt(forged, 8), &move, sizeof move);
    LoopbackPeer spoofer;
    spoofer.send(forged, serverPort);
    // The server has handled the forgery once the client's own query behind it is answered.
    EXPECT_EQ(query(id, kGroupRatio, idx::Ratio), 101);
    QTest::qWait(100);
    EXPECT_NE(moduleMode(), SimJointState::Mode::Position);
    EXPECT_NE(query(id, kGroupRunMode, 0), motormode::Position);

    // Another address repeats the creation request under the client's id.
    CtrlMsg create = agentMsg(AGENT_CREATE_REQ, {{5, uint8_t(localId)}});
    std::memcpy(UdpAgentCoder::bytesAt(create, 6), &record.agent.targetConnType, kAgentTargetBlockSize);
    LoopbackPeer elsewhere(QHostAddress("127.0.0.2"));
    elsewhere.send(create, serverPort);
    EXPECT_TRUE(elsewhere.nothingWithin(100));
    EXPECT_EQ(LocalAgent_Server()->linkCount(), 1);
    DeviceConnInfo link;
    ASSERT_TRUE(LocalAgent_Server()->findLink(serverId, link));
    EXPECT_EQ(link.clientPort, +record.agent.localPort);
    // The real client still drives its joint.
    EXPECT_EQ(query(id, kGroupRatio, idx::Ratio), 101);
}

TEST_F(UdpAgentEndToEnd, ClosingTheServerEndsTheClientsLink)
{
    const int id = linkedJoint();
    ASSERT_EQ(LocalAgent_ServerDis(), 1);
    EXPECT_TRUE(waitUntil([] { return MasterUdpConn::connectionCount() == 0; }));
    const MotorCtrlCmd q = makeMotorQuery(kGroupRatio, idx::Ratio);
    EXPECT_EQ(Motor_ExecuteCmd(id, &q), ERR_AGENT_LINK_SETUP);
    EXPECT_TRUE(waitUntil([] { return LocalAgent_Server() == nullptr; }, 1000));
    EXPECT_EQ(controllertable::count(), 1); // the server's own controller went with its link
}

int destroyOnFirstResult(MotorQueryResult *r)
{
    Motor_Destroy(r->ctrlId);
    return 0;
}

// A reply handler that drops its device must not leave the agent link working on a deleted
// controller or connection.
TEST_F(UdpAgentEndToEnd, ACallbackMayDestroyItsOwnAgentController)
{
    const int id = linkedJoint();
    ASSERT_EQ(Motor_SetQueryCallback(id, &destroyOnFirstResult), 0);
    const MotorCtrlCmd q = makeMotorQuery(kGroupRatio, idx::Ratio);
    ASSERT_EQ(Motor_ExecuteCmd(id, &q), 0);
    ASSERT_TRUE(waitUntil([&] { return findController(id) == nullptr; }));
    EXPECT_TRUE(waitUntil([] { return LocalAgent_Server()->linkCount() == 0; }));
    QTest::qWait(20);
}

// The live link of a joint behind the server asks what the operation object would ask (the far
// joint's live query, or the three reads it sends for far joints of another protocol) and reads
// each relayed result record of a parameter off the GUI thread, nothing else.
TEST_F(UdpAgentEndToEnd, ALiveLinkAsksTheFarJointAndReadsItsRelayedParameterAnswers)
{
    const std::set<std::pair<int, int>> live = {{kGroupCurrent, idx::Iq}, {kGroupSpeed, idx::SpeedActual},
                                                {kGroupPosition, idx::PositionActual}};
    for (const int protType : {0, 2}) {
        SCOPED_TRACE(protType);
        record.protType = uint8_t(protType);
        const int id = linkedJoint();
        auto *controller = dynamic_cast<MotorController *>(findController(id));
        ASSERT_NE(controller, nullptr);
        std::mutex mutex;
        std::set<std::pair<int, int>> heard;
        bool offGuiThread = true;
        std::unique_ptr<LiveLink> link = controller->openLiveLink([&](const ParamAnswer &a) {
            std::lock_guard lock(mutex);
            heard.insert({a.group, a.index});
            offGuiThread = offGuiThread && QThread::currentThread() != qApp->thread();
        });
        ASSERT_NE(link, nullptr);
        // A control answer comes back as a result record too; it is no parameter.
        const MotorCtrlCmd control = makeMotorCtrlCmd(MOTOR_CMD_CONTROL, 0);
        ASSERT_EQ(Motor_ExecuteCmd(id, &control), 0);
        ASSERT_TRUE(link->ask());
        EXPECT_TRUE(waitUntil([&] {
            std::lock_guard lock(mutex);
            return std::includes(heard.begin(), heard.end(), live.begin(), live.end());
        })) << "the current, speed and position";
        std::lock_guard lock(mutex);
        EXPECT_TRUE(offGuiThread);
        for (const auto &[group, index] : heard)
            EXPECT_TRUE(group >= MOTOR_CMD_QUERY_FIRST && group <= MOTOR_CMD_QUERY_LAST) << group << "," << index;
        link.reset();
        Motor_Destroy(id);
        waitUntil([] { return LocalAgent_Server()->linkCount() == 0; });
    }
}

TEST_F(UdpAgentEndToEnd, SendingTheClientDisconnectReleasesBothEnds)
{
    const int id = linkedJoint();
    EXPECT_NE(LocalAgent_SendClientDis(id), 0);
    EXPECT_EQ(MasterUdpConn::getLocalIdByControllerId(id), 0);
    EXPECT_TRUE(waitUntil([] { return LocalAgent_Server()->linkCount() == 0; }));
    EXPECT_EQ(LocalAgent_SendClientDis(id), 0);
}

} // namespace

namespace {

TEST(LocalAgentCalls, RefuseWhatCannotWorkAndSayWhy)
{
    LocalAgentServerAddr bad{};
    std::strcpy(bad.ip, "not an address");
    EXPECT_EQ(LocalAgent_OpenServer(&bad), 0);
    ASSERT_NE(LocalAgent_Server(), nullptr); // a failed start stays the process-wide server
    EXPECT_FALSE(LocalAgent_Server()->isListening());
    LocalAgentServerAddr unterminated;
    std::memset(unterminated.ip, '1', sizeof unterminated.ip);
    unterminated.port = 0;
    EXPECT_EQ(LocalAgent_OpenServer(&unterminated), 0);
    EXPECT_EQ(LocalAgent_OpenServer(nullptr), 0);

    EXPECT_EQ(LocalAgent_ServerDis(), 1);
    ASSERT_TRUE(zem::test::waitUntil([] { return LocalAgent_Server() == nullptr; }, 1000));
    EXPECT_EQ(LocalAgent_ServerDis(), 0);

    EXPECT_EQ(LocalAgent_SendClientDis(42), 0); // no link
    EXPECT_FALSE(LocalAgent_GetTargetCanDeviceNum(nullptr, nullptr));
    EXPECT_FALSE(LocalAgent_GetSearchHandResult().success); // no search connection
}

} // namespace
