/*
 * Moves a finger of a simulated hand through a UDP agent client and server that live in one
 * process, and checks which controller type an id gets from its connection record. SetUp opens the
 * server on loopback with a port list naming the simulated serial port, then builds the agent
 * record that both tests pass to Hand_Connect. The controllers of both sides share one controller
 * table, so they are counted and cleared together.
 */
#include "../connections/UdpAgentTestSupport.h"
#include "AgentHandController.h"
#include "ControllerTable.h"
#include "HandApi.h"
#include "HandTestSupport.h"
#include "LocalAgentApi.h"
#include "SimHandSerial.h"
#include "connections/UdpServerAgent.h"

#include <gtest/gtest.h>

using namespace handtest;
using namespace zem::test;

namespace {

// A hand on a pseudo-terminal of the server PC, driven from the client PC through the agent.
class UdpAgentHandRelay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        results().clear();
        sim = std::make_unique<SimHandSerial>();
        ASSERT_TRUE(sim->isOpen());
        AgentDeviceApi api = localAgentDefaultDeviceApi();
        const QString port = sim->portPath();
        // Holds its own copy of the path because the function stays installed after SetUp returns.
        api.serialPortNames = [port] { return QStringList{port}; };
        setLocalAgentDeviceApi(api);
        LocalAgentServerAddr addr{};
        std::strcpy(addr.ip, "127.0.0.1");
        ASSERT_NE(LocalAgent_OpenServer(&addr), 0);
        LocalAgent_Server()->setAllowedClients({QHostAddress(QHostAddress::LocalHost)});

        record = agentCanRecord(LocalAgent_Server()->boundPort(), freeUdpPort());
        record.agent.targetConnType = 2;
        std::memset(&record.agent.targetPara, 0, sizeof record.agent.targetPara);
        const QByteArray name = port.toUtf8();
        // The copy leaves out the terminator, which the memset above supplies, so the name must be
        // shorter than portName.
        std::memcpy(record.agent.targetPara.serial.portName, name.constData(), size_t(name.size()));
        record.agent.targetPara.serial.baudrate = 115200;
        record.agent.targetPara.serial.dataBits = 8;
        record.agent.targetPara.serial.stopBits = 1;
        record.protType = 6;
    }

    void TearDown() override
    {
        // The server may outlive LocalAgent_ServerDis for a moment, so its end is waited for
        // before the device functions are put back and the simulated port goes away.
        LocalAgent_Close();
        LocalAgent_ServerDis();
        waitUntil([] { return LocalAgent_Server() == nullptr; }, 1000);
        setLocalAgentDeviceApi(localAgentDefaultDeviceApi());
        controllertable::clear();
        sim.reset();
    }

    std::unique_ptr<SimHandSerial> sim;
    MasterConnPara record{};
};

TEST_F(UdpAgentHandRelay, ClientMovesAFingerAndReadsPositionsThroughTheServer)
{
    const int id = Hand_Create();
    ASSERT_EQ(Hand_SetQueryCallback(id, &collect), 0);
    ASSERT_EQ(Hand_Connect(id, &record), 0);
    MasterController *c = findController(id);
    // The cast also gives null for a null c, so the line below can use c.
    ASSERT_NE(dynamic_cast<AgentHandController *>(c), nullptr);
    ASSERT_TRUE(waitUntil([&] { return c->conn()->checkConnState() == SUCCESS; }));
    EXPECT_EQ(controllertable::count(), 2); // ours and the server's hand controller

    const RobotHandCtrlCmd move = fingerMove(3, 150, 60, 5000, 2000, 1000);
    ASSERT_EQ(Hand_ExecuteCmd(id, &move), 0);
    const auto seen = followPositions(id, [](const RobotHandQueryResult &r) { return position(r, 3) == 60; });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(position(seen.back(), 3), 60);
    EXPECT_EQ(+seen.back().ctrlId, id); // reported under the client's own id
    EXPECT_EQ(sim->hand().target(3), 60);

    EXPECT_EQ(Hand_Destroy(id), 0);
    // Destroying the client's controller also ends the server's one, possibly some time after the
    // call returns, so the count falls from 2 to 0 under a wait.
    EXPECT_TRUE(waitUntil([] { return controllertable::count() == 0; }));
}

TEST_F(UdpAgentHandRelay, AnAgentRecordReplacesAndAPlainRecordRestoresTheHandController)
{
    const int id = Hand_Create();
    ASSERT_EQ(Hand_Connect(id, &record), 0);
    EXPECT_NE(dynamic_cast<AgentHandController *>(findController(id)), nullptr);
    MasterConnPara plain;
    std::memset(&plain, 0, sizeof plain);
    plain.connType = 2;
    const QByteArray name = sim->portPath().toUtf8();
    std::memcpy(plain.para.serial.portName, name.constData(), size_t(name.size()));
    plain.para.serial.baudrate = 115200;
    plain.para.serial.dataBits = 8;
    plain.para.serial.stopBits = 1;
    plain.protType = 6;
    Hand_Connect(id, &plain);
    // A null cast would also pass for an id without a controller; the next check rules that out.
    EXPECT_EQ(dynamic_cast<AgentHandController *>(findController(id)), nullptr);
    EXPECT_NE(dynamic_cast<HandController *>(findController(id)), nullptr);
}

} // namespace
