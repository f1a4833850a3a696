#pragma once

#include "ControllerTable.h"
#include "RobotArmOper.h"
#include "SimArm.h"
#include "TestWait.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

// The application's RobotArm against a simulated arm on a free loopback port: no periodic
// reports, a quick motion tick.
class ArmLoopback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SimArm::Config config;
        config.port = 0;
        config.reportPeriodMs = 0;
        config.tickMs = 5;
        sim = std::make_unique<SimArm>(config);
        ASSERT_TRUE(sim->listen());
        arm = std::make_unique<RobotArmOper>(nullptr, sim->port());
    }
    void TearDown() override
    {
        arm.reset();
        sim.reset();
        controllertable::clear();
    }
    // Connects and waits for the link-up report.
    bool connectUp()
    {
        QSignalSpy tcp(arm.get(), &RobotArmOper::sigTcpState);
        arm->connectArm("127.0.0.1");
        return zem::test::waitUntil([&] {
            for (const auto &args : tcp)
                if (args.at(0).toInt() == 0)
                    return true;
            return false;
        }, 3000);
    }
    std::unique_ptr<SimArm> sim;
    std::unique_ptr<RobotArmOper> arm;
};
