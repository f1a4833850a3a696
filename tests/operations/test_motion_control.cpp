#include "../controllers/JointBusFixture.h"
#include "MotionControl.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "MotorTypeHelper.h"

#include <QSignalSpy>
#include <cmath>

using P = MotorTypeHelper;

namespace {

// (ratio, encoders, degrees) -> the count sent, or nothing when the ratio is needed and unknown.
TEST(MotionControl, CountsNeedTheRatioOnlyWithoutAnOutputEncoder)
{
    struct Case {
        int ratio, encoders;
        double degrees;
        std::optional<int> counts;
    };
    const Case cases[] = {
        {101, 2, -20, -14563},        // truncated toward zero, ratio not used
        {0, 2, -20, -14563},          // a searched joint whose ratio was never set
        {-3, 2, 90, 65536},
        {101, 1, 90, 65536 * 101 / 4},
        {0, 1, 90, std::nullopt},     // every angle would become count 0
        {-5, 1, 10, std::nullopt},
        {101, 1, 1e12, std::nullopt}, // does not fit a count
        {101, 2, NAN, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratio << " " << c.encoders << " " << c.degrees);
        EXPECT_EQ(MotionControl::calcJointCounts(c.ratio, c.encoders, c.degrees), c.counts);
        EXPECT_EQ(MotionControl::canConvert(c.ratio, c.encoders), c.encoders == 2 || c.ratio > 0);
    }
    EXPECT_DOUBLE_EQ(MotionControl::calcJointAngle(0, 2, 65536), 90.0) << "the output encoder needs no ratio";
    EXPECT_DOUBLE_EQ(MotionControl::calcJointAngle(101, 1, 65536 * 101), 360.0);
    EXPECT_DOUBLE_EQ(MotionControl::calcJointAngle(0, 1, 65536), 0.0);
    EXPECT_NEAR(MotionControl::calcJointRadian(0, 2, 131072), M_PI, 1e-12);
}

TEST(MotionControl, ZeroOrMissingRatioMeansTheDefault)
{
    const std::pair<QVariant, int> cases[] = {
        {QVariant(), 101},        {QVariant(0), 101},     {QVariant(-51), 101}, {QVariant("abc"), 101},
        {QVariant(0.5), 101},     {QVariant(51), 51},     {QVariant("81"), 81}, {QVariant(121.0), 121},
        {QVariant::fromValue(nullptr), 101},
    };
    for (const auto &[value, ratio] : cases)
        EXPECT_EQ(MotionControl::usableReduceRatio(value), ratio) << value.toString().toStdString();
}

// A joint of the own protocol (id 5) driven through the manager, as the workspace drives it.
class MotionCommandTest : public JointBusTest
{
protected:
    void SetUp() override
    {
        JointBusTest::SetUp();
        mng = std::make_unique<MotorOperMng>(MotorOperMng::Timing{}, nullptr);
        id = mng->createMotor();
        mng->setMotorName(id, "J5");
        ASSERT_EQ(mng->connectMotor(id, -1, 5, 0, 1000, 5), 0);
        ASSERT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(id); }, 3000));
        ASSERT_TRUE(zem::test::waitUntil([&] { return mng->oper(id)->hasLocalPara(P::GET_MAX_APP_POSITION); }, 3000));
    }
    void TearDown() override
    {
        mng.reset();
        JointBusTest::TearDown();
    }
    // Ratio and encoder count as the controller holds them, once the module's own ratio report
    // of the cache fill (the last read of it) is in.
    void configure(int ratio, int encoders)
    {
        ASSERT_TRUE(zem::test::waitUntil([&] { return mng->oper(id)->hasLocalPara(P::GET_PTINTENSITY_MAX); }, 3000));
        QTest::qWait(200);
        mng->modMotionPara(id, {{"REDUCE_RATIO", ratio}, {"ENCODER_NUM", encoders}});
        ASSERT_EQ(mng->oper(id)->motionConfig().reduceRatio, ratio);
    }
    int moduleParam(uint8_t group, uint8_t index)
    {
        int v = 0;
        module->withState([&](SimJointState &s) { v = s.readParam(group, index); });
        return v;
    }
    int moduleTarget() { return moduleParam(jointparam::kGroupPosition, jointparam::idx::PositionActual); }
    int runMode()
    {
        int m = -1;
        module->withState([&](SimJointState &s) { m = s.runModeIndex(); });
        return m;
    }

    std::unique_ptr<MotorOperMng> mng;
    int id = -1;
};

TEST_F(MotionCommandTest, AnOutputEncoderJointMovesWithoutItsRatio)
{
    configure(0, 2);
    QSignalSpy angles(mng.get(), &MotorOperMng::sigAngleChg);
    QSignalSpy refusals(mng.get(), &MotorOperMng::needUserAction);
    EXPECT_EQ(mng->modMotionAngle(id, -20), 0);
    EXPECT_EQ(angles.count(), 1);
    EXPECT_TRUE(zem::test::waitUntil([&] { return std::abs(moduleTarget() - -14563) < 200; }, 5000))
        << "the module went to " << moduleTarget();
    // An angle limit goes out in the same counts.
    EXPECT_EQ(mng->modMotionPara(id, {{"MAX_ANGLE", 90.0}}), 0);
    EXPECT_TRUE(zem::test::waitUntil([&] {
        return moduleParam(jointparam::kGroupPosition, jointparam::idx::MaxPosition) == 65536;
    }, 3000)) << moduleParam(jointparam::kGroupPosition, jointparam::idx::MaxPosition);
    EXPECT_EQ(refusals.count(), 0);
}

// A motor-encoder joint whose ratio is unknown: each road that needs the ratio refuses, sends
// nothing, turns no model and tells the user why.
TEST_F(MotionCommandTest, AMotorEncoderJointWithoutItsRatioRefusesAndSaysWhy)
{
    configure(0, 1);
    const int maxBefore = moduleParam(jointparam::kGroupPosition, jointparam::idx::MaxPosition);
    const int offsetBefore = moduleParam(jointparam::kGroupPosition, 7);
    const int modeBefore = runMode();
    struct Road {
        const char *name;
        std::function<int()> run;
    };
    const Road roads[] = {
        {"angle move", [&] { return mng->modMotionAngle(id, -20); }},
        {"played action", [&] { return mng->executeCommand("SET MOTIONPARA: OBJECT=\"J5\", PARATYPE=\"ANGLE\", Angle=-20;"); }},
        {"angle limit", [&] { return mng->modMotionPara(id, {{"MAX_ANGLE", 90.0}}); }},
        {"angle offset", [&] { return mng->modMotionPara(id, {{"ANGLE_OFFSET", 5.0}}); }},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        QSignalSpy angles(mng.get(), &MotorOperMng::sigAngleChg);
        QSignalSpy refusals(mng.get(), &MotorOperMng::needUserAction);
        EXPECT_NE(road.run(), 0);
        EXPECT_EQ(angles.count(), 0) << "no model turns for a command that was not sent";
        ASSERT_EQ(refusals.count(), 1);
        EXPECT_TRUE(refusals.first().at(0).toString().contains("减速比")) << refusals.first().at(0).toString().toStdString();
    }
    // Played as a line of a run: the same refusal becomes the line's reason, not a dialog.
    {
        QSignalSpy refusals(mng.get(), &MotorOperMng::needUserAction);
        QString reason;
        EXPECT_NE(mng->executeCommand("SET MOTIONPARA: OBJECT=\"J5\", PARATYPE=\"ANGLE\", Angle=-20;", reason), 0);
        EXPECT_TRUE(reason.contains("减速比")) << reason.toStdString();
        EXPECT_EQ(refusals.count(), 0);
    }
    QTest::qWait(300);
    EXPECT_EQ(runMode(), modeBefore);
    EXPECT_EQ(moduleParam(jointparam::kGroupPosition, jointparam::idx::MaxPosition), maxBefore);
    EXPECT_EQ(moduleParam(jointparam::kGroupPosition, 7), offsetBefore);

    // With the ratio the same move goes out.
    configure(101, 1);
    EXPECT_EQ(mng->modMotionAngle(id, -20), 0);
    EXPECT_TRUE(zem::test::waitUntil([&] { return std::abs(moduleTarget() - -20 * 65536 * 101 / 360) < 2000; }, 8000))
        << moduleTarget();
}

// A fresh controller (as after "断开") reports its configuration, not the angles of counts it
// never read.
TEST_F(MotionCommandTest, AFreshControllerReportsNoAngles)
{
    const int fresh = mng->createMotor();
    QSignalSpy motion(mng.get(), &MotorOperMng::sigMotionParaChg);
    mng->modMotionPara(fresh, {{"REDUCE_RATIO", 101}, {"ENCODER_NUM", 2}});
    ASSERT_EQ(motion.count(), 1);
    const QJsonObject obj = motion.first().at(1).toJsonObject();
    EXPECT_EQ(obj.value("REDUCE_RATIO").toInt(), 101);
    for (const char *key : {"CURRENT_ANGLE", "MAX_ANGLE", "MIN_ANGLE", "ANGLE_OFFSET", "MAX_SPEED", "MIN_SPEED"})
        EXPECT_FALSE(obj.contains(key)) << key;

    // The connected joint, whose limits were read, reports them.
    motion.clear();
    mng->modMotionPara(id, {{"ENCODER_NUM", 2}});
    ASSERT_EQ(motion.count(), 1);
    EXPECT_TRUE(motion.first().at(1).toJsonObject().contains("MAX_ANGLE"));
}

} // namespace
