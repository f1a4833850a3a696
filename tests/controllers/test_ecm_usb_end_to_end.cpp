// A joint module behind the USB EtherCAT master box, driven through the controller interface as
// the joint page drives it.
#include "../transport/EcatTestSupport.h"
#include "JointBusFixture.h"
#include "MotorApi.h"
#include "SimEcmUsbBox.h"
#include "coders/JointParamTable.h"
#include "platform/NextwUsbLib.h"
#include "transport/ECMUSBDeviceMap.h"

using namespace jointparam;

namespace {

// Puts a simulated box with two drives behind the USB library. Each joint made through
// connectJoint is noted in ids, so TearDown can destroy it even when a test stops halfway at a
// failed assertion.
class EcmUsbJointEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box = SimEcmUsbBox::withDrives(2);
        setNextwUsbBackend(box.get());
        JointBusTest::clearResults();
    }
    // The order matters: motors go while the box still answers, then the library drops its raw
    // pointer, and the box is freed last.
    void TearDown() override
    {
        for (int id : ids)
            Motor_Destroy(id);
        setNextwUsbBackend(nullptr);
        box.reset();
    }

    static MasterConnPara boxRecord(int slvId)
    {
        MasterConnPara p;
        std::memset(&p, 0, sizeof p);
        p.connType = 5;
        p.protType = 3;
        p.para.ecat.devIndex = 0;
        p.para.ecat.cycTime = 1000000;
        p.para.ecat.slvID = slvId;
        return p;
    }
    // Checks use EXPECT because gtest's ASSERT macros need a void function. The id is stored
    // before connecting, so a joint whose connection fails is still destroyed.
    int connectJoint(int slvId)
    {
        const int id = Motor_Create();
        EXPECT_GE(id, 0);
        ids.push_back(id);
        const MasterConnPara record = boxRecord(slvId);
        EXPECT_EQ(Motor_Connect(id, &record), 0);
        EXPECT_EQ(Motor_SetQueryCallback(id, &JointBusTest::collect), 0);
        return id;
    }
    template <typename F> auto onDrive(int position, F &&f) { return box->onDrive(position, std::forward<F>(f)); }

    std::unique_ptr<SimEcmUsbBox> box;
    std::vector<int> ids;
};

TEST_F(EcmUsbJointEndToEnd, JointBehindTheBoxRunsCyclicSpeedReportsLiveValuesStopsAndLeaves)
{
    const int id = connectJoint(2);
    // Motion needs the CiA 402 state Operation Enabled, so the run command waits until the drive
    // has reached it.
    ASSERT_TRUE(zem::test::waitUntil([&] {
        return onDrive(2, [](SimEcatDrive &d) { return d.drive402State(); }) == SimEcatDrive::OperationEnabled;
    }, 5000));

    const MotorCtrlCmd run = makeMotorRunMode(motormode::Css, 50);
    ASSERT_EQ(Motor_ExecuteCmd(id, &run), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] {
        return onDrive(2, [](SimEcatDrive &d) { return d.velocity(); }) != 0;
    }, 5000));
    // Read after drive 2 has started turning, so a zero here shows that the command went to one
    // slave and not that nothing has moved yet.
    EXPECT_EQ(onDrive(1, [](SimEcatDrive &d) { return d.velocity(); }), 0) << "the other joint stays still";

    EXPECT_EQ(JointBusTest::liveSpeedOnceAt(id, 50), 50);

    const MotorCtrlCmd stop = makeMotorRunMode(motormode::Stop, 0);
    ASSERT_EQ(Motor_ExecuteCmd(id, &stop), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] {
        return onDrive(2, [](SimEcatDrive &d) { return d.velocity(); }) == 0;
    }));

    EXPECT_EQ(Motor_Destroy(id), 0);
    // The id is already destroyed; leaving it in the list would make TearDown destroy it a second
    // time.
    ids.clear();
    // The expected value is -1 and not 0, which would be a count of slaves.
    EXPECT_EQ(runningEcmUsbSlaveCount(), -1) << "the last joint closes the box";
}

} // namespace
