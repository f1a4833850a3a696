#pragma once

#include "../transport/SimBusFixture.h"
#include "ControllerTable.h"
#include "MotorApi.h"
#include "coders/JointParamTable.h"
#include "SimCanOpenDrive.h"
#include "SimJointModule.h"
#include "TestWait.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>
#include <cstring>
#include <mutex>
#include <vector>

// The real CAN stack (PCAN stand-in, queued device, CAN connection) against a simulated bus with
// a joint module of the own protocol (id 5) and a CANopen drive (node 3) on PCAN channel 0.
class JointBusTest : public SimBusTest
{
public:
    void SetUp() override
    {
        SimBusTest::SetUp();
        SimJointModule::Config mc;
        mc.moduleId = 5;
        mc.identity.modelNumber = 7;
        mc.identity.bVariant = true;
        module = std::make_shared<SimJointModule>(mc);
        SimCanOpenDrive::Config dc;
        dc.nodeId = 3;
        dc.identity.modelNumber = 4;
        drive = std::make_shared<SimCanOpenDrive>(dc);
        bus->attachNode(Kind::Pcan, 0, 0, module);
        bus->attachNode(Kind::Pcan, 0, 0, drive);
        clearResults();
    }

    void TearDown() override
    {
        controllertable::clear();
        SimBusTest::TearDown();
    }

    // A second own-protocol module (id 6) on PCAN channel 0, for the tests that drive two joints.
    std::shared_ptr<SimJointModule> attachSecondModule()
    {
        SimJointModule::Config mc;
        mc.moduleId = 6;
        auto m = std::make_shared<SimJointModule>(mc);
        bus->attachNode(Kind::Pcan, 0, 0, m);
        return m;
    }

    static MasterConnPara canRecord(int appId, int protType = 0)
    {
        MasterConnPara p;
        std::memset(&p, 0, sizeof p);
        p.connType = 1;
        p.para.can.deviceType = 5;
        p.para.can.deviceIndex = -1;
        p.para.can.canIndex = 0;
        p.para.can.baudRate = 1000;
        p.para.can.appId = appId;
        p.protType = protType;
        return p;
    }

    // A connected controller with the result collector installed.
    int connected(int appId, int protType = 0)
    {
        const int id = Motor_Create();
        EXPECT_GE(id, 0);
        Motor_SetQueryCallback(id, &JointBusTest::collect);
        const MasterConnPara p = canRecord(appId, protType);
        EXPECT_EQ(Motor_Connect(id, &p), 0);
        return id;
    }

    static int collect(MotorQueryResult *r)
    {
        std::lock_guard lock(resultsMutex());
        results().push_back(*r);
        return 0;
    }
    static std::vector<MotorQueryResult> &results()
    {
        static std::vector<MotorQueryResult> r;
        return r;
    }
    static std::mutex &resultsMutex()
    {
        static std::mutex m;
        return m;
    }
    static void clearResults()
    {
        std::lock_guard lock(resultsMutex());
        results().clear();
    }
    // Waits for a result of (cmdType, subType) from ctrlId and returns its value.
    static bool waitValue(int ctrlId, uint8_t cmdType, uint8_t subType, int32_t &value, int timeoutMs = 2000)
    {
        bool found = false;
        zem::test::waitUntil(
            [&] {
                std::lock_guard lock(resultsMutex());
                for (auto it = results().rbegin(); it != results().rend(); ++it) {
                    if (it->ctrlId == ctrlId && it->cmdType == cmdType && it->subType == subType) {
                        value = it->value;
                        found = true;
                        results().erase(std::next(it).base());
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
        return found;
    }
    // The actual speed through live queries until it shows `wanted` (a drive's actual value
    // follows its target a cycle or more later, which a loaded machine stretches); the last seen.
    static int32_t liveSpeedOnceAt(int ctrlId, int32_t wanted, int timeoutMs = 5000)
    {
        const MotorCtrlCmd live = makeMotorCtrlCmd(MOTOR_CMD_LIVE_QUERY, 0);
        int32_t speed = INT32_MIN;
        QDeadlineTimer deadline(timeoutMs);
        do {
            EXPECT_EQ(Motor_ExecuteCmd(ctrlId, &live), 0);
            if (!waitValue(ctrlId, jointparam::kGroupSpeed, jointparam::idx::SpeedActual, speed))
                return INT32_MIN;
        } while (speed != wanted && !deadline.hasExpired());
        return speed;
    }
    int32_t query(int ctrlId, uint8_t group, uint8_t index)
    {
        const MotorCtrlCmd q = makeMotorQuery(group, index);
        EXPECT_EQ(Motor_ExecuteCmd(ctrlId, &q), 0);
        int32_t v = INT32_MIN;
        EXPECT_TRUE(waitValue(ctrlId, group, index, v)) << int(group) << "/" << int(index);
        return v;
    }

    SimCanBus &simBus() { return *bus; }

    // Motor_Connect over the ControlCAN stand-in while its library refuses to open with `r`.
    int connectWithOpenFailure(int32_t r)
    {
        bus->setOpenFailure(Kind::ControlCan, 0, r);
        MasterConnPara p = canRecord(5);
        p.para.can.deviceType = 4;
        p.para.can.deviceIndex = 0;
        const int status = Motor_Connect(Motor_Create(), &p);
        bus->setOpenFailure(Kind::ControlCan, 0, std::nullopt);
        return status;
    }

    std::shared_ptr<SimJointModule> module;
    std::shared_ptr<SimCanOpenDrive> drive;
};
