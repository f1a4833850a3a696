/*
 * Runs a joint behind a simulated EtherCAT card through the Motor_* calls and judges the outcome
 * on the drive itself. Both tests create a motor, connect it with a record for slave 1, send
 * commands and poll the drive until it shows the effect, because a status of 0 does not prove that
 * the drive has already acted. Drive state is read inside the card's lock. Destroying the motor
 * comes last.
 */
#include "../transport/EcatTestSupport.h"
#include "JointBusFixture.h"
#include "MotorApi.h"
#include "coders/JointParamTable.h"
#include "transport/EcatDeviceMap.h"

using namespace jointparam;

namespace {

class EcatJointEndToEnd : public EcatCardTest
{
protected:
    void releaseDevices() override { EcatDeviceMap::instance().releaseAll(); }

    // The zero fill matters: fields not set below reach Motor_Connect as zero instead of stack
    // garbage. slvId has to match the joint(n) that the test reads back.
    static MasterConnPara cardRecord(int slvId)
    {
        MasterConnPara p;
        std::memset(&p, 0, sizeof p);
        p.connType = 4;
        p.protType = 2;
        p.para.ecat.devType = 1;
        p.para.ecat.devIndex = 0;
        p.para.ecat.cycTime = 1000000;
        p.para.ecat.slvID = slvId;
        return p;
    }
};

TEST_F(EcatJointEndToEnd, JointBehindTheCardRunsCyclicSpeedReportsLiveValuesStopsAndLeaves)
{
    JointBusTest::clearResults();
    const int id = Motor_Create();
    ASSERT_GE(id, 0);
    const MasterConnPara record = cardRecord(1);
    ASSERT_EQ(Motor_Connect(id, &record), 0);
    ASSERT_EQ(Motor_SetQueryCallback(id, &JointBusTest::collect), 0);

    const MotorCtrlCmd run = makeMotorRunMode(motormode::Css, 50);
    ASSERT_EQ(Motor_ExecuteCmd(id, &run), 0);
    // The drive counts speed in its own units, so the commanded 50 has to arrive as exactly 32768;
    // a joint still on its way there keeps the wait going.
    ASSERT_TRUE(zem::test::waitUntil([&] { return card->withLock([&] { return joint(1)->velocity(); }) == 32768; }));

    EXPECT_EQ(JointBusTest::liveSpeedOnceAt(id, 50), 50);

    const MotorCtrlCmd stop = makeMotorRunMode(motormode::Stop, 0);
    ASSERT_EQ(Motor_ExecuteCmd(id, &stop), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return card->withLock([&] { return joint(1)->velocity(); }) == 0; }));

    // No disconnect comes first, and the two checks below do not wait, so Motor_Destroy must have
    // closed the card by the time it returns. AL state 1 is EtherCAT's Init.
    EXPECT_EQ(Motor_Destroy(id), 0);
    EXPECT_EQ(EcatDeviceMap::instance().find(0), nullptr) << "the last joint closes the card";
    EXPECT_EQ(card->alState(), 1);
}

// Teaching by hand frees a joint on EtherCAT by releasing its holding brake, object 0x2003.
TEST_F(EcatJointEndToEnd, BrakeReleaseAndEngageReachTheDriveBehindTheCard)
{
    const int id = Motor_Create();
    ASSERT_GE(id, 0);
    const MasterConnPara record = cardRecord(1);
    ASSERT_EQ(Motor_Connect(id, &record), 0);
    auto brake = [&] { return card->withLock([&] { return joint(1)->brakeEngaged(); }); };
    ASSERT_TRUE(brake()) << "engaged at power-on";
    // The same push of 5000 is tried again after the release, so the brake is what decides between
    // refusal and movement.
    EXPECT_FALSE(card->withLock([&] { return joint(1)->moveByHand(5000); })) << "the brake holds the output";

    const MotorCtrlCmd release = makeMotorControl(motorcontrol::DisabledBrake);
    ASSERT_EQ(Motor_ExecuteCmd(id, &release), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return !brake(); }));
    EXPECT_TRUE(card->withLock([&] { return joint(1)->moveByHand(5000); })) << "a released joint turns by hand";

    const MotorCtrlCmd engage = makeMotorControl(motorcontrol::EnabledBrake);
    ASSERT_EQ(Motor_ExecuteCmd(id, &engage), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return brake(); }));
    EXPECT_EQ(Motor_Destroy(id), 0);
}

} // namespace
