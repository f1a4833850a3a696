// The one checked road from a user's value to a joint: what each field lets through, what it
// refuses and in which words, and what then reaches the simulated module or drive.
#include "../controllers/JointBusFixture.h"
#include "JointFileDownload.h"
#include "JointTargetRoad.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "MotorTypeHelper.h"
#include "MmlCmd.h"
#include "MotionControl.h"
#include "coders/CanOpenObjectTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using P = MotorTypeHelper;
using Road = JointTargetRoad;

namespace {

Road::JointFacts facts(Road::Protocol protocol, bool live = true, std::optional<int> rated = 5000,
                       std::optional<int> maxCurrent = 10000)
{
    Road::JointFacts f;
    f.name = QStringLiteral("J7");
    f.protocol = protocol;
    f.linkLive = live;
    f.ratedCurrentMa = rated;
    f.maxCurrentMa = maxCurrent;
    f.reduceRatio = 101;
    return f;
}

// What a row expects: the record's two values and control word, or a refusal whose words hold
// `says`.
struct Row {
    const char *name;
    Road::Protocol protocol;
    int mode;
    QVariant value;
    QVariant value1;
    int immediate;
    bool ok;
    int32_t v0 = 0, v1 = 0;
    uint8_t cw = 0;
    const char *says = "";
    Road::JointFacts (*facts)() = nullptr;
};

using PR = Road::Protocol;
Road::JointFacts lost() { return facts(PR::OwnCan, false); }
Road::JointFacts canOpenWithoutRating() { return facts(PR::CanOpen, true, std::nullopt); }
Road::JointFacts canOpenRated1000() { return facts(PR::CanOpen, true, 1000); }

TEST(JointTargetRoad, EachFieldTakesItsRangeExactlyAndRefusesTheRestInWords)
{
    const QString none;
    const Row rows[] = {
        // Own protocol: the 32-bit position, both ends and one past each.
        {"position in range", PR::OwnCan, P::MODE_POSITION, 100000, 0, 0, true, 100000},
        {"position top", PR::OwnCan, P::MODE_POSITION, 2147483647, 0, 0, true, 2147483647},
        {"position bottom", PR::OwnCan, P::MODE_POSITION, -2147483647.0, 0, 0, true, -2147483647},
        {"position past the top (a '+' at the end)", PR::OwnCan, P::MODE_POSITION, 2147483648.0, 0, 0, false, 0, 0, 0, "超出范围"},
        {"position past the bottom", PR::OwnCan, P::MODE_POSITION, -2147483648.0, 0, 0, false, 0, 0, 0, "超出范围"},
        {"position as typed text", PR::OwnCan, P::MODE_POSITION, QStringLiteral(" 2000 "), 0, 0, true, 2000},
        {"position emptied", PR::OwnCan, P::MODE_POSITION, QString(), 0, 0, false, 0, 0, 0, "未填写"},
        {"position '-'", PR::OwnCan, P::MODE_POSITION, QStringLiteral("-"), 0, 0, false, 0, 0, 0, "不是数字"},
        {"position letters", PR::OwnCan, P::MODE_POSITION, QStringLiteral("12ab"), 0, 0, false, 0, 0, 0, "不是数字"},
        {"position a fraction", PR::OwnCan, P::MODE_POSITION, 12.5, 0, 0, false, 0, 0, 0, "不是整数"},
        {"position NaN", PR::OwnCan, P::MODE_POSITION, std::nan(""), 0, 0, false, 0, 0, 0, "不是数字"},
        {"current top", PR::OwnCan, P::MODE_CURRENT, 100000, 0, 0, true, 100000},
        {"current past the top", PR::OwnCan, P::MODE_CURRENT, 100001, 0, 0, false, 0, 0, 0, "超出范围"},
        {"speed past the bottom", PR::OwnCan, P::MODE_SPEED, -100001, 0, 0, false, 0, 0, 0, "超出范围"},
        // The module's profile torque is 16 bits wide.
        {"profile torque top", PR::OwnCan, P::MODE_PROFILE_TORQUE, 32767, 0, 0, true, 32767},
        {"profile torque past the top", PR::OwnCan, P::MODE_PROFILE_TORQUE, 32768, 0, 0, false, 0, 0, 0, "超出范围"},
        // 8-byte profile: position, 16-bit unsigned speed, the sub-mode's control word.
        {"8-byte sequential", PR::OwnCan, P::MODE_PROFILE_POSITION_8BIT, 100000, 15, 0, true, 100000, 15, 0x1F},
        {"8-byte immediate", PR::OwnCan, P::MODE_PROFILE_POSITION_8BIT, 100000, 10000, 1, true, 100000, 10000, 0x3F},
        {"8-byte relative", PR::OwnCan, P::MODE_PROFILE_POSITION_8BIT, 10000, 1, 2, true, 10000, 1, 0x7F},
        {"8-byte speed -15 (was 65521)", PR::OwnCan, P::MODE_PROFILE_POSITION_8BIT, 100000, -15, 0, false, 0, 0, 0, "超出范围"},
        {"8-byte speed 0", PR::OwnCan, P::MODE_PROFILE_POSITION_8BIT, 100000, 0, 0, false, 0, 0, 0, "轮廓速度"},
        {"8-byte speed past the top", PR::OwnCan, P::MODE_PROFILE_POSITION_8BIT, 100000, 10001, 0, false, 0, 0, 0, "超出范围"},
        {"8-byte speed emptied", PR::OwnCan, P::MODE_PROFILE_POSITION_8BIT, 100000, none, 0, false, 0, 0, 0, "未填写"},
        {"8-byte unknown sub-mode", PR::OwnCan, P::MODE_PROFILE_POSITION_8BIT, 100000, 15, 3, false, 0, 0, 0, "执行方式"},
        // Cyclic position: (position, speed) in, the record carries the speed first.
        {"cyclic position", PR::OwnCan, P::MODE_CYCLIC_SYNCHRONOUS_POSITION, 2000, 300, 0, true, 300, 2000},
        {"cyclic position speed beyond 16 bits", PR::OwnCan, P::MODE_CYCLIC_SYNCHRONOUS_POSITION, 2000, 40000, 0, false, 0, 0, 0, "超出范围"},
        {"lost joint", PR::OwnCan, P::MODE_POSITION, 1000, 0, 0, false, 0, 0, 0, "连接已断开", &lost},
        {"lost joint's stop", PR::OwnCan, P::MODE_STOP, 0, 0, 0, false, 0, 0, 0, "连接已断开", &lost},
        // CANopen: the current in mA becomes per mille of the rated current (5000 mA).
        {"CANopen torque 40000 mA (was -25536)", PR::CanOpen, P::MODE_PROFILE_TORQUE, 40000, 0, 0, true, 8000},
        {"CANopen torque -100000 mA (was +31072)", PR::CanOpen, P::MODE_PROFILE_TORQUE, -100000, 0, 0, true, -20000},
        {"CANopen torque rounds to the nearest", PR::CanOpen, P::MODE_PROFILE_TORQUE, 2503, 0, 0, true, 501},
        {"CANopen torque below 1 per mille", PR::CanOpen, P::MODE_PROFILE_TORQUE, 2, 0, 0, false, 0, 0, 0, "1‰"},
        {"CANopen torque beyond 16 bits", PR::CanOpen, P::MODE_PROFILE_TORQUE, 40000, 0, 0, false, 0, 0, 0, "32767", &canOpenRated1000},
        {"CANopen torque, rating unknown", PR::CanOpen, P::MODE_PROFILE_TORQUE, 1000, 0, 0, false, 0, 0, 0, "额定电流", &canOpenWithoutRating},
        {"CANopen cyclic torque per mille of the maximum", PR::CanOpen, P::MODE_CYCLIC_SYNCHRONOUS_TORQUE, 500, 0, 0, true, 50},
        {"CANopen profile position", PR::CanOpen, P::MODE_PROFILE_POSITION, 50000, 300, 1, true, 50000, 300, 0x3F},
        {"CANopen profile speed 0", PR::CanOpen, P::MODE_PROFILE_POSITION, 50000, 0, 0, false, 0, 0, 0, "轮廓速度"},
        {"CANopen profile speed -5", PR::CanOpen, P::MODE_PROFILE_POSITION, 50000, -5, 0, false, 0, 0, 0, "轮廓速度"},
        {"EtherCAT profile speed 0", PR::EtherCat, P::MODE_PROFILE_POSITION, 50000, 0, 0, false, 0, 0, 0, "轮廓速度"},
        {"EtherCAT cyclic position", PR::EtherCat, P::MODE_CYCLIC_SYNCHRONOUS_POSITION, 50000, 300, 0, true, 300, 50000},
        {"EtherCAT cyclic speed top", PR::EtherCat, P::MODE_CYCLIC_SYNCHRONOUS_SPEED, 100000, 0, 0, true, 100000},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Road::JointFacts f = row.facts ? row.facts() : facts(row.protocol);
        const Road road([f] { return f; });
        const Road::RunModeCheck c = road.runMode(row.mode, row.value, row.value1, row.immediate);
        ASSERT_EQ(c.ok, row.ok) << c.message.toStdString();
        if (row.ok) {
            EXPECT_EQ(c.cmd.subType, row.mode - P::MODE_CURRENT);
            EXPECT_EQ(cmdValue(c.cmd, 0), row.v0);
            EXPECT_EQ(cmdValue(c.cmd, 1), row.v1);
            EXPECT_EQ(c.cmd.data[8], row.cw);
            EXPECT_TRUE(c.message.isEmpty());
        } else {
            EXPECT_TRUE(c.message.contains(QString::fromUtf8(row.says))) << c.message.toStdString();
            EXPECT_TRUE(c.message.contains(QStringLiteral("J7"))) << "names the joint: " << c.message.toStdString();
        }
    }
}

TEST(JointTargetRoad, ParametersPiecewiseHalvesAndPtSetsFitTheirWireFields)
{
    const Road own([] { return facts(PR::OwnCan); });
    const Road canOpen([] { return facts(PR::CanOpen); });
    struct ParamRow {
        const char *name;
        const Road *road;
        uint16_t type;
        QVariant value;
        bool ok;
        int64_t wire = 0;
    } rows[] = {
        {"CAN id in range", &own, P::SET_CAN_ID, 127, true, 127},
        {"CAN id past the top", &own, P::SET_CAN_ID, 128, false},
        {"CAN id 0", &own, P::SET_CAN_ID, 0, false},
        {"ratio 50.7 (was saved as 50)", &own, P::SET_REDUC_RATIO, 50.7, false},
        {"ratio 0", &own, P::SET_REDUC_RATIO, 0, false},
        {"ratio -3", &own, P::SET_REDUC_RATIO, -3, false},
        {"own offset at the 32-bit top", &own, P::SET_POSITION_OFFSET, 2147483647.0, true, 2147483647},
        {"own offset past it", &own, P::SET_POSITION_OFFSET, 2147483648.0, false},
        // 0x6073 is 16 bits unsigned on the drive.
        {"CANopen max current top", &canOpen, P::SET_MAX_CURR_VALUE, 65535, true, 65535},
        {"CANopen max current past it", &canOpen, P::SET_MAX_CURR_VALUE, 65536, false},
        {"CANopen max current negative", &canOpen, P::SET_MAX_CURR_VALUE, -1, false},
        // The deceleration object holds the magnitude of a negative value.
        {"CANopen deceleration negative", &canOpen, P::SET_MIN_APP_ACCEL, -20000, true, -20000},
        {"CANopen deceleration positive", &canOpen, P::SET_MIN_APP_ACCEL, 20000, false},
        {"an emptied tree row", &own, P::SET_MAX_APP_SPEED, QString(), false},
        {"PT Kp past 500", &own, P::SET_FORCE_KP, 800, false},
        {"PT Kd at 50", &own, P::SET_FORCE_KD, 50, true, 0},
    };
    for (const ParamRow &row : rows) {
        SCOPED_TRACE(row.name);
        const Road::Checked c = row.road->parameter(row.type, row.value);
        ASSERT_EQ(c.ok, row.ok) << c.message.toStdString();
        if (row.ok)
            EXPECT_EQ(c.wire, row.wire);
        else
            EXPECT_TRUE(c.message.contains(QStringLiteral("J7"))) << c.message.toStdString();
    }

    // Piecewise: threshold 300 and gain 2000 are the parameter 300 * 65536 + 2000; a negative
    // half would wrap into the other's bits.
    const Road::Checked packed = own.piecewise(P::SET_SPEED_KP_SLOW, 2000, 300);
    ASSERT_TRUE(packed.ok);
    EXPECT_EQ(packed.wire, 300 * 65536 + 2000);
    EXPECT_EQ(own.piecewise(P::SET_SPEED_KP_SLOW, 65535, 65535).wire, -1) << "both halves full are all 32 bits";
    EXPECT_FALSE(own.piecewise(P::SET_SPEED_KP_SLOW, -5, 300).ok);
    EXPECT_FALSE(own.piecewise(P::SET_SPEED_KP_SLOW, 2000, 65536).ok);
    EXPECT_FALSE(own.piecewise(P::SET_SPEED_KP_ZERO, 1, 1).ok);

    // A PT set beyond what the frame carries is refused rather than clamped.
    const Road::PtValues pt{20, 1, 0.5, 0, 3, 0.4, 101, -50, 50, -10, 10, 500, 5};
    EXPECT_TRUE(own.ptRecord(pt).ok);
    const struct {
        const char *name;
        Road::PtValues values;
    } ptRows[] = {
        {"kp 800", {800, 1, 0, 0, 0, 0.4, 101, -50, 50, -10, 10, 500, 5}},
        {"kd 60", {20, 60, 0, 0, 0, 0.4, 101, -50, 50, -10, 10, 500, 60}},
        {"kd above its maximum", {20, 6, 0, 0, 0, 0.4, 101, -50, 50, -10, 10, 500, 5}},
        {"speed 20 rad/s", {20, 1, 0, 20, 0, 0.4, 101, -50, 50, -10, 10, 500, 5}},
        {"torque beyond the limit", {20, 1, 0, 0, 1000, 0.4, 101, -50, 50, -10, 10, 500, 5}},
        {"KT 80", {20, 1, 0, 0, 0, 80, 101, -50, 50, -10, 10, 500, 5}},
        {"ratio 50.7", {20, 1, 0, 0, 0, 0.4, 50.7, -50, 50, -10, 10, 500, 5}},
        {"ratio 0", {20, 1, 0, 0, 0, 0.4, 0, -50, 50, -10, 10, 500, 5}},
        {"limits upside down", {20, 1, 0, 0, 0, 0.4, 101, 50, -50, -10, 10, 500, 5}},
        {"NaN position", {20, 1, std::nan(""), 0, 0, 0.4, 101, -50, 50, -10, 10, 500, 5}},
    };
    for (const auto &row : ptRows) {
        const Road::Checked c = own.ptRecord(row.values);
        EXPECT_FALSE(c.ok) << row.name;
        EXPECT_TRUE(c.message.contains(QStringLiteral("J7"))) << row.name;
    }
}

// A PT set's zeros keep the limits the joint holds: the checks and their words speak of the
// limits that would be used, and a kept value is never a difference from the module's.
TEST(JointTargetRoad, APtSetsZerosKeepWhatTheJointHoldsInItsChecksAndWords)
{
    const auto canOpenHolding200 = [] {
        Road::JointFacts f = facts(PR::CanOpen);
        f.ptScaling.kpMax = 200;
        return f;
    };
    const Road own([] { return facts(PR::OwnCan); });
    const Road canOpen(canOpenHolding200);
    // Kp, Kd, torque, torque and current limits, Kp and Kd maxima; the rest as below.
    const struct {
        const char *name;
        const Road *road;
        double kp, kd, torque, minTorque, maxTorque, minCurrent, maxCurrent, kpMax, kdMax;
        const char *says; // empty: accepted
    } rows[] = {
        {"all kept", &own, 20, 1, 3, 0, 0, 0, 0, 0, 0, ""},
        {"the module's own, given", &own, 20, 1, 3, -50, 50, -10, 10, 500, 5, ""},
        {"Kp maximum kept, another Kd maximum", &own, 20, 1, 3, -50, 50, -10, 10, 0, 2,
         "Kp 最大值 500、Kd 最大值 2、扭矩范围 -50 ~ 50 与模块保存的（Kp 最大值 500、Kd 最大值 5、扭矩范围 -50 ~ 50）不同"},
        {"the friction test's set: gain maxima kept, its own torque limits", &own, 0, 0, 0, -13.2, 13.2, -9, 9, 0, 0,
         "Kp 最大值 500、Kd 最大值 5、扭矩范围 -13.2 ~ 13.2 与模块保存的"},
        {"torque maximum kept, another minimum", &own, 20, 1, 3, -10, 0, -10, 10, 500, 5,
         "扭矩范围 -10 ~ 50 与模块保存的"},
        {"a target torque within the kept limits", &own, 20, 1, 30, 0, 0, 0, 0, 0, 0, ""},
        {"a target torque beyond the kept limits", &own, 20, 1, 60, 0, 0, 0, 0, 0, 0,
         "目标转矩 60 Nm 超出扭矩范围（-50 ~ 50 Nm）"},
        {"a minimum above the kept maximum", &own, 20, 1, 3, 60, 0, -10, 10, 0, 0, "最小值须小于最大值（扭矩 60 ~ 50"},
        {"a negative maximum is no kept one", &own, 20, 1, -20, -50, -10, -10, 10, 0, 0,
         "最大扭矩 -10、最大电流 10 不能为负"},
        {"a gain beyond the drive's kept Kp maximum", &canOpen, 300, 1, 3, -50, 50, -10, 10, 0, 0,
         "Kp 300 或 Kd 1 超出最大值（Kp ≤ 200，Kd ≤ 5）"},
        {"a gain within the drive's kept Kp maximum", &canOpen, 150, 1, 3, -50, 50, -10, 10, 0, 0, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const Road::Checked c = row.road->ptRecord({row.kp, row.kd, 0.5, 0, row.torque, 0.4, 101, row.minTorque,
                                                    row.maxTorque, row.minCurrent, row.maxCurrent, row.kpMax, row.kdMax});
        const QString says = QString::fromUtf8(row.says);
        EXPECT_EQ(c.ok, says.isEmpty()) << c.message.toStdString();
        if (!says.isEmpty()) {
            EXPECT_TRUE(c.message.contains(says) && c.message.contains(QStringLiteral("J7"))) << c.message.toStdString();
        }
    }
}

// A torque ramp with the gain maxima kept (the friction test) carries, on the module's own
// protocol, the torque limits the module holds and unpacks with, when the ramp lies within them.
TEST(JointTargetRoad, ARampsPtSetsCarryTheLimitsTheModuleUnpacksWith)
{
    const auto holding = [](Road::Protocol protocol, float min, float max, bool read = true, bool live = true) {
        return [=] {
            Road::JointFacts f = facts(protocol, live);
            f.ptScaling.torqueMin = min;
            f.ptScaling.torqueMax = max;
            f.ptTorqueLimitsRead = read;
            return f;
        };
    };
    const struct {
        const char *name;
        Road road;
        double minTorque, maxTorque, peak;
        double carriedMin, carriedMax; // what the sets carry when accepted
        const char *says;              // empty: accepted
    } rows[] = {
        {"within the module's", Road(holding(PR::OwnCan, -50, 50)), -13.2, 13.2, 13.2, -50, 50, ""},
        {"exactly the module's", Road(holding(PR::OwnCan, -13.2f, 13.2f)), -13.2, 13.2, 13.2, -13.2f, 13.2f, ""},
        {"beyond the module's maximum", Road(holding(PR::OwnCan, -50, 10)), -23, 23, 23, 0, 0,
         "测试扭矩 -23 ~ 23 Nm 超出模块保存的扭矩范围（-50 ~ 10 Nm），模块按保存的范围解读力位混合指令：请将本页的最大扭矩改为不超过 10 Nm，"
         "或先在参数设置中将模块的最小扭矩写为不大于 -23、最大扭矩写为不小于 23"},
        {"the reverse ramp beyond the module's minimum", Road(holding(PR::OwnCan, -5, 50)), -10, 10, 10, 0, 0,
         "不超过 5 Nm"},
        {"the module's limits never read", Road(holding(PR::OwnCan, -50, 50, false)), -10, 10, 10, 0, 0,
         "未读到模块保存的扭矩范围"},
        {"a lost module", Road(holding(PR::OwnCan, -50, 50, true, false)), -10, 10, 10, 0, 0, "连接已断开或模块未应答"},
        {"not a number", Road(holding(PR::OwnCan, -50, 50)), -10, std::nan(""), std::nan(""), 0, 0, "最大扭矩"},
        {"CANopen writes the run's own", Road(holding(PR::CanOpen, -50, 10, false)), -23, 23, 23, -23, 23, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const Road::PtRunLimits r = row.road.ptRunLimits(row.minTorque, row.maxTorque, row.peak);
        const QString says = QString::fromUtf8(row.says);
        ASSERT_EQ(r.ok, says.isEmpty()) << r.message.toStdString();
        if (r.ok) {
            EXPECT_EQ(r.minTorque, row.carriedMin);
            EXPECT_EQ(r.maxTorque, row.carriedMax);
            // What they carry passes the set's own check, the difference from the module's too.
            EXPECT_TRUE(row.road.ptRecord({0, 0, 0, 0, row.peak, 0.1, 101, r.minTorque, r.maxTorque, -10, 10, 0, 0}).ok);
            EXPECT_TRUE(row.road.ptRecord({0, 0, 0, 0, -row.peak, 0.1, 101, r.minTorque, r.maxTorque, -10, 10, 0, 0}).ok);
        } else {
            EXPECT_TRUE(r.message.contains(says) && r.message.contains(QStringLiteral("J7"))) << r.message.toStdString();
        }
    }
}

TEST(JointTargetRoad, TextChecksAnswerAsTheCommandsWould)
{
    const Road road([] { return facts(PR::OwnCan); });
    const Road lostRoad([] { return lost(); });
    const Road unratedRoad([] { return canOpenWithoutRating(); });
    struct TextRow {
        const char *name;
        const Road *road;
        int type, field;
        const char *text;
        bool ok;
        double value = 0;
    } rows[] = {
        {"position", &road, P::MODE_POSITION, Road::kTarget, "2147483647", true, 2147483647.0},
        {"position past the top", &road, P::MODE_POSITION, Road::kTarget, "2147483648", false},
        {"position '-'", &road, P::MODE_POSITION, Road::kTarget, "-", false},
        {"position empty", &road, P::MODE_POSITION, Road::kTarget, "", false},
        {"8-byte speed", &road, P::MODE_PROFILE_POSITION_8BIT, Road::kSecond, "15", true, 15},
        {"8-byte speed -15", &road, P::MODE_PROFILE_POSITION_8BIT, Road::kSecond, "-15", false},
        {"a mode without a second field", &road, P::MODE_CURRENT, Road::kSecond, "1", false},
        {"lost joint", &lostRoad, P::MODE_POSITION, Road::kTarget, "1", false},
        {"angle", &road, P::SET_MOTION_ANGLE, Road::kTarget, "-20.5", true, -20.5},
        {"angle letters", &road, P::SET_MOTION_ANGLE, Road::kTarget, "abc", false},
        {"piecewise gain", &road, P::SET_SPEED_KI_HIGH, Road::kPiecewiseGain, "65535", true, 65535},
        {"piecewise speed negative", &road, P::SET_SPEED_KI_HIGH, Road::kPiecewiseSpeed, "-1", false},
        {"PT Kd", &road, P::MODE_PT, Road::kPtKd, "2.5", true, 2.5},
        {"PT Kd past 50", &road, P::MODE_PT, Road::kPtKd, "60", false},
        {"tree CAN id", &road, P::SET_CAN_ID, Road::kTarget, "6", true, 6},
        {"tree CAN id letters", &road, P::SET_CAN_ID, Road::kTarget, "x6", false},
        // Narrowed to 16 bits this id would name the CAN id.
        {"a type id past 16 bits", &road, P::SET_CAN_ID + 65536, Road::kTarget, "6", false},
        {"a negative type id", &road, -1, Road::kTarget, "6", false},
        {"CANopen torque, rating unknown: refused as the command would be", &unratedRoad, P::MODE_PROFILE_TORQUE,
         Road::kTarget, "1000", false},
    };
    for (const TextRow &row : rows) {
        SCOPED_TRACE(row.name);
        const QVariantMap r = row.road->checkText(row.type, row.field, QString::fromUtf8(row.text));
        ASSERT_EQ(r.value("ok").toBool(), row.ok) << r.value("message").toString().toStdString();
        if (row.ok) {
            EXPECT_DOUBLE_EQ(r.value("value").toDouble(), row.value);
            EXPECT_TRUE(r.value("message").toString().isEmpty());
        } else {
            EXPECT_FALSE(r.value("message").toString().isEmpty());
        }
    }
}

// The own-protocol module (id 5) and a CANopen drive (node 9 on ControlCAN) driven through the
// manager; each command is read back where it arrives.
class JointTargetRoadWire : public JointBusTest
{
protected:
    void SetUp() override
    {
        JointBusTest::SetUp();
        SimCanOpenDrive::Config dc;
        dc.nodeId = 9;
        canOpen = std::make_shared<SimCanOpenDrive>(dc);
        bus->attachNode(Kind::ControlCan, 0, 0, canOpen);
        MotorOperMng::Timing timing;
        timing.queryIntervalMs = 200;
        timing.busChangeNoticeMs = 1000;
        mng = std::make_unique<MotorOperMng>(timing, nullptr);
        mng->setDataRoot(dataDir.path());
    }
    void TearDown() override
    {
        mng.reset();
        JointBusTest::TearDown();
    }

    int connect(const QString &name, int canType, int appId, int deviceIndex)
    {
        const int id = mng->createMotor();
        mng->setMotorName(id, name);
        EXPECT_EQ(mng->connectMotor(id, deviceIndex, canType, 0, 1000, appId), 0);
        EXPECT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(id); }, 3000)) << name.toStdString();
        EXPECT_TRUE(zem::test::waitUntil([&] { return mng->oper(id)->hasLocalPara(P::GET_PTINTENSITY_MAX); }, 3000));
        return id;
    }
    int own() { return connect("J5", 5, 5, -1); }
    int canOpenJoint() { return connect("C9", 2, 9, 0); }
    // Reads a value into the joint's cache again after the device changed it.
    void reread(int id, uint16_t type, int expected)
    {
        mng->oper(id)->getParameter(type);
        ASSERT_TRUE(zem::test::waitUntil([&] { return mng->getLocalPara(id, type) == expected; }, 3000));
    }
    std::vector<SimCanOpenDrive::ObjectWrite> writesOf(uint16_t index) const
    {
        std::vector<SimCanOpenDrive::ObjectWrite> out;
        for (const auto &w : canOpen->writes()) {
            if (w.index == index)
                out.push_back(w);
        }
        return out;
    }
    size_t waitRunCommands(size_t atLeast, int timeoutMs = 2000)
    {
        zem::test::waitUntil([&] { return module->runCommands().size() >= atLeast; }, timeoutMs);
        return module->runCommands().size();
    }

    QTemporaryDir dataDir;
    std::shared_ptr<SimCanOpenDrive> canOpen;
    std::unique_ptr<MotorOperMng> mng;
};

TEST_F(JointTargetRoadWire, OwnProtocolTargetsArriveExactlyOrNotAtAll)
{
    const int id = own();
    module->withState([](SimJointState &s) { s.writeParam(jointparam::kGroupEncoder, jointparam::idx::EncoderCommandMode, 1); });
    reread(id, P::GET_ENCODER_COMMAND_MODE, 1);
    struct WireRow {
        const char *name;
        int mode;
        QVariant value, value1;
        int immediate;
        bool sent;
        JointMsg msg = JointMsg::TargetPosition;
        int32_t v0 = 0, v1 = 0;
        uint8_t cw = 0;
    } rows[] = {
        {"position top", P::MODE_POSITION, 2147483647, 0, 0, true, JointMsg::TargetPosition, 2147483647},
        {"position one past (a '+' at the top)", P::MODE_POSITION, 2147483648.0, 0, 0, false},
        {"position bottom", P::MODE_POSITION, -2147483647, 0, 0, true, JointMsg::TargetPosition, -2147483647},
        {"position one past the bottom", P::MODE_POSITION, -2147483648.0, 0, 0, false},
        {"position emptied", P::MODE_POSITION, QString(), 0, 0, false},
        {"position '-'", P::MODE_POSITION, QStringLiteral("-"), 0, 0, false},
        {"position letters", P::MODE_POSITION, QStringLiteral("abc"), 0, 0, false},
        {"speed", P::MODE_SPEED, -2000, 0, 0, true, JointMsg::TargetSpeed, -2000},
        {"profile torque past 16 bits", P::MODE_PROFILE_TORQUE, 40000, 0, 0, false},
        {"8-byte profile", P::MODE_PROFILE_POSITION_8BIT, 100000, 15, 0, true, JointMsg::ProfilePosition8, 100000, 15, 0x1F},
        {"8-byte profile speed -15", P::MODE_PROFILE_POSITION_8BIT, 100000, -15, 0, false},
        {"8-byte profile speed -10000", P::MODE_PROFILE_POSITION_8BIT, 100000, -10000, 1, false},
        {"8-byte profile speed emptied", P::MODE_PROFILE_POSITION_8BIT, 100000, QString(), 1, false},
        {"stop", P::MODE_STOP, 0, 0, 0, true, JointMsg::ModeSwitch, 5},
    };
    for (const WireRow &row : rows) {
        SCOPED_TRACE(row.name);
        module->clearRunCommands();
        QSignalSpy said(mng.get(), &MotorOperMng::needUserAction);
        const int r = mng->setRunMode(id, row.mode, row.value, row.value1, row.immediate);
        if (row.sent) {
            EXPECT_EQ(r, 0);
            ASSERT_EQ(waitRunCommands(1), 1u);
            const SimJointModule::RunCommand got = module->runCommands().front();
            EXPECT_EQ(got.msg, row.msg);
            EXPECT_EQ(got.value, row.v0);
            EXPECT_EQ(got.second, row.v1);
            EXPECT_EQ(got.controlWord, row.cw);
            EXPECT_EQ(said.count(), 0);
        } else {
            EXPECT_EQ(r, -1);
            ASSERT_EQ(said.count(), 1);
            EXPECT_TRUE(said.first().at(0).toString().contains(QStringLiteral("J5"))) << said.first().at(0).toString().toStdString();
            QTest::qWait(150);
            EXPECT_TRUE(module->runCommands().empty()) << "nothing reached the module";
        }
    }
}

// 1, 2 and 8: the CANopen drive's objects as the host writes them.
TEST_F(JointTargetRoadWire, CanOpenTorqueInPerMilleOfTheRatedCurrentPositionsInOneOrderSpeedsAboveZero)
{
    const int id = canOpenJoint();
    reread(id, P::GET_RATED_CURRENT, 5000);
    const auto lastWrite = [&](uint16_t index) -> std::optional<int32_t> {
        const auto w = writesOf(index);
        return w.empty() ? std::nullopt : std::optional<int32_t>(w.back().value);
    };
    const uint16_t kTorque = canopenobj::kTargetTorque, kPosition = canopenobj::kTargetPosition,
                   kProfileSpeed = canopenobj::kProfileVelocity;
    struct WireRow {
        const char *name;
        int mode;
        QVariant value, value1;
        int immediate;
        uint16_t object;       // the object the value ends in; 0: refused
        int32_t expected = 0;
        uint16_t object2 = 0;  // a second object written with it
        int32_t expected2 = 0;
    } rows[] = {
        {"torque 40000 mA", P::MODE_PROFILE_TORQUE, 40000, 0, 0, kTorque, 8000},
        {"torque -100000 mA", P::MODE_PROFILE_TORQUE, -100000, 0, 0, kTorque, -20000},
        {"torque past the field", P::MODE_PROFILE_TORQUE, 100001, 0, 0, 0},
        {"torque emptied", P::MODE_PROFILE_TORQUE, QString(), 0, 0, 0},
        // The page's 力位混合 gives (position, speed) like every two-value mode.
        {"cyclic position 2000, speed 0", P::MODE_CYCLIC_SYNCHRONOUS_POSITION, 2000, 0, 0, kPosition, 2000},
        {"cyclic position 50000, speed 300", P::MODE_CYCLIC_SYNCHRONOUS_POSITION, 50000, 300, 1, kPosition, 50000},
        {"profile position at speed 300", P::MODE_PROFILE_POSITION, 60000, 300, 0, kPosition, 60000, kProfileSpeed, 300},
        {"profile speed 0", P::MODE_PROFILE_POSITION, 60000, 0, 0, 0},
        {"profile speed -5", P::MODE_PROFILE_POSITION, 60000, -5, 0, 0},
    };
    for (const WireRow &row : rows) {
        SCOPED_TRACE(row.name);
        canOpen->clearWrites();
        QSignalSpy said(mng.get(), &MotorOperMng::needUserAction);
        const int r = mng->setRunMode(id, row.mode, row.value, row.value1, row.immediate);
        if (row.object) {
            EXPECT_EQ(r, 0);
            ASSERT_TRUE(zem::test::waitUntil([&] { return lastWrite(row.object).has_value(); }, 2000));
            EXPECT_EQ(*lastWrite(row.object), row.expected);
            if (row.object2) {
                ASSERT_TRUE(zem::test::waitUntil([&] { return lastWrite(row.object2).has_value(); }, 2000));
                EXPECT_EQ(*lastWrite(row.object2), row.expected2);
            }
            EXPECT_EQ(said.count(), 0);
            QTest::qWait(150); // the rest of the command's objects
        } else {
            EXPECT_EQ(r, -1);
            ASSERT_EQ(said.count(), 1);
            EXPECT_TRUE(said.first().at(0).toString().contains(QStringLiteral("C9")));
            QTest::qWait(150);
            EXPECT_TRUE(canOpen->writes().empty()) << "nothing reached the drive";
        }
    }

    // The drive that reported no rating: refused, not guessed.
    canOpen->withState([](SimJointState &s) { s.writeParam(jointparam::kGroupCurrent, 5, 0); });
    reread(id, P::GET_RATED_CURRENT, 0);
    canOpen->clearWrites();
    QSignalSpy said(mng.get(), &MotorOperMng::needUserAction);
    EXPECT_EQ(mng->setRunMode(id, P::MODE_PROFILE_TORQUE, 1000), -1);
    ASSERT_EQ(said.count(), 1);
    EXPECT_TRUE(said.first().at(0).toString().contains(QStringLiteral("额定电流")));
    QTest::qWait(150);
    EXPECT_TRUE(writesOf(kTorque).empty());
}

// 10: the CANopen work-mode window's Kp row writes the Kp and nothing else of the PT settings.
TEST_F(JointTargetRoadWire, ThePtKpEntryWritesOnlyTheKp)
{
    const int id = canOpenJoint();
    const canopenobj::Object *kp = canopenobj::findParam(jointparam::kGroupForce, jointparam::idx::ForceKp);
    ASSERT_NE(kp, nullptr);
    canOpen->clearWrites();
    ASSERT_EQ(mng->setPTKp(id, 120), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return !canOpen->writes().empty(); }, 2000));
    QTest::qWait(150);
    const auto writes = canOpen->writes();
    ASSERT_EQ(writes.size(), 1u) << "gear ratio, KT and limits stay untouched";
    EXPECT_EQ(writes.front().index, kp->index);
    EXPECT_FLOAT_EQ(std::bit_cast<float>(writes.front().value), 120.0f);
    EXPECT_EQ(mng->setPTKp(id, 800), -1);
    EXPECT_EQ(mng->setPTKp(id, QString()), -1);
}

// A PT control frame packs each value over the joint's stored PT scaling and would clamp what
// lies beyond it: the road refuses such a value in words, as it refuses a lost joint; a played
// PT line takes the same road.
TEST_F(JointTargetRoadWire, APtControlFrameArrivesAsGivenOrIsRefusedInWords)
{
    const int id = own();
    // PT frames move the module while its 8-byte command mode is PT frames.
    module->withState([](SimJointState &s) { s.writeParam(jointparam::kGroupEncoder, jointparam::idx::EncoderCommandMode, 0); });
    const auto ptCount = [&] {
        int n = 0;
        module->withState([&](SimJointState &s) { n = s.ptCommand().count; });
        return n;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct PtRow {
        const char *name;
        double kp, kd, pos, speed, torque;
        const char *says; // empty: arrives
    } rows[] = {
        {"in range", 100, 2, 1.5, -3, 10, ""},
        {"each at its top", 500, 5, 12.5, 18, 50, ""},
        {"each at its bottom", 0, 0, -12.5, -18, -50, ""},
        {"Kp past the stored maximum 500", 500.5, 1, 0, 0, 0, "Kp"},
        {"Kd past the stored maximum 5", 10, 5.5, 0, 0, 0, "Kd"},
        {"position past the frame's 12.5 rad", 10, 1, 12.6, 0, 0, "目标位置"},
        {"speed past the frame's 18 rad/s", 10, 1, 0, -18.5, 0, "目标速度"},
        {"torque past the stored 50 Nm", 10, 1, 0, 0, 60, "目标转矩"},
        {"Kp not a number", nan, 1, 0, 0, 0, "不是数字"},
        {"Kp negative", -1, 1, 0, 0, 0, "Kp"},
    };
    for (const PtRow &row : rows) {
        SCOPED_TRACE(row.name);
        QSignalSpy said(mng.get(), &MotorOperMng::needUserAction);
        const int before = ptCount();
        const int r = mng->sendPTControlCommand(id, row.kp, row.kd, row.pos, row.speed, row.torque);
        if (!*row.says) {
            EXPECT_EQ(r, 0);
            ASSERT_TRUE(zem::test::waitUntil([&] { return ptCount() == before + 1; }, 2000));
            SimJointState::PtCommand got;
            module->withState([&](SimJointState &s) { got = s.ptCommand(); });
            // 12 bits over 0..500 and the like: the frame's own resolution.
            EXPECT_NEAR(got.kp, row.kp, 500.0 / 4095);
            EXPECT_NEAR(got.kd, row.kd, 5.0 / 511);
            EXPECT_NEAR(got.position, row.pos, 25.0 / 65535);
            EXPECT_NEAR(got.speed, row.speed, 36.0 / 4095);
            EXPECT_NEAR(got.torque, row.torque, 100.0 / 4095);
            EXPECT_EQ(said.count(), 0);
        } else {
            EXPECT_EQ(r, -1);
            ASSERT_EQ(said.count(), 1);
            const QString msg = said.first().at(0).toString();
            EXPECT_TRUE(msg.contains(QStringLiteral("J5")) && msg.contains(QString::fromUtf8(row.says))) << msg.toStdString();
            // Frames reach the module in the order sent: once a frame sent after the refusal has
            // arrived, a refused one would have arrived before it.
            ASSERT_EQ(mng->sendPTControlCommand(id, 1, 0.5, 0, 0, 0), 0);
            ASSERT_TRUE(zem::test::waitUntil([&] { return ptCount() >= before + 1; }, 2000));
            EXPECT_EQ(ptCount(), before + 1) << "nothing reached the module";
            SimJointState::PtCommand got;
            module->withState([&](SimJointState &s) { got = s.ptCommand(); });
            EXPECT_NEAR(got.kp, 1, 500.0 / 4095) << "the last frame is the one sent after the refusal";
        }
    }

    // The stored scaling is the bound: after the Kp maximum 200 is written, Kp 300 is refused.
    // The set sends a PT frame of its own after the parameters; it is waited for, or it would be
    // counted as the played line's below when it arrives late.
    ASSERT_EQ(mng->setParameter(id, P::SET_FORCE_KP_MAX, 200), 0);
    const int beforeSet = ptCount();
    ASSERT_EQ(mng->setPTModePara(0, id, 50, 1, 0, 0, 0, 0.1f, 101, -50, 50, -10, 10, 200, 5), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return ptCount() == beforeSet + 1; }, 2000));
    QSignalSpy said(mng.get(), &MotorOperMng::needUserAction);
    EXPECT_EQ(mng->sendPTControlCommand(id, 300, 1, 0, 0, 0), -1);
    ASSERT_EQ(said.count(), 1);
    EXPECT_TRUE(said.first().at(0).toString().contains(QStringLiteral("200"))) << said.first().at(0).toString().toStdString();

    // A played PT line ("SET MOTIONPARA" RADIAN_PT): Radian, Speed, Torque, KP, KD as the line gives them.
    MmlCmd line;
    line.cmdCode = P::MODE_POSITION_TORQUE;
    line.paraValues = {150000, 2, 5, 800, 100000};
    const int before = ptCount();
    EXPECT_EQ(mng->oper(id)->executeMml(line), -1) << "Kp 800 is past the maximum 200";
    line.paraValues = {150000, 2, 5, 150, 100000};
    EXPECT_EQ(mng->oper(id)->executeMml(line), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return ptCount() >= before + 1; }, 2000));
    EXPECT_EQ(ptCount(), before + 1) << "the refused line sent nothing";

    // A lost joint: refused in words, nothing sent.
    QSignalSpy lostSpy(mng.get(), &MotorOperMng::sigConnLost);
    bus->setAdapterPresent(Kind::Pcan, 0, false);
    ASSERT_TRUE(zem::test::waitUntil([&] { return lostSpy.count() >= 1; }, 3000));
    QSignalSpy saidLost(mng.get(), &MotorOperMng::needUserAction);
    EXPECT_EQ(mng->sendPTControlCommand(id, 10, 1, 0, 0, 0), -1);
    ASSERT_EQ(saidLost.count(), 1);
    EXPECT_TRUE(saidLost.first().at(0).toString().contains(QStringLiteral("J5")));
}

// On the module's own protocol a PT set is not written to the module, which unpacks each PT
// frame over the maxima and torque limits it holds: a set with others is refused in words and
// sends nothing (packed over 200, Kp 150 would arrive as 375 over the module's 500); once the
// maxima are written, the set's gains arrive as given.
TEST_F(JointTargetRoadWire, AnOwnProtocolPtSetWithOtherMaximaThanTheModulesIsRefusedUntilTheyAreWritten)
{
    const int id = own();
    module->withState([](SimJointState &s) { s.writeParam(jointparam::kGroupEncoder, jointparam::idx::EncoderCommandMode, 0); });
    const auto pt = [&] {
        SimJointState::PtCommand c;
        module->withState([&](SimJointState &s) { c = s.ptCommand(); });
        return c;
    };
    const auto set = [&](float kp, float kd, float torque, float torqueMin, float torqueMax, float kpMax, float kdMax) {
        return mng->setPTModePara(0, id, kp, kd, 0.5f, -1, torque, 0.1f, 101, torqueMin, torqueMax, -10, 10, kpMax, kdMax);
    };
    // A zero keeps the module's value: the words name the value that would be used.
    struct Row {
        const char *name;
        float torqueMin, torqueMax, kpMax, kdMax;
        const char *says;
    } differing[] = {
        {"Kp maximum", -50, 50, 200, 5, "Kp 最大值 200、Kd 最大值 5、扭矩范围 -50 ~ 50"},
        {"Kd maximum", -50, 50, 500, 2, "Kp 最大值 500、Kd 最大值 2、扭矩范围 -50 ~ 50"},
        {"torque maximum", -50, 10, 500, 5, "Kp 最大值 500、Kd 最大值 5、扭矩范围 -50 ~ 10"},
        {"torque minimum", -10, 50, 500, 5, "Kp 最大值 500、Kd 最大值 5、扭矩范围 -10 ~ 50"},
        {"Kd maximum, the rest kept", 0, 0, 0, 2, "Kp 最大值 500、Kd 最大值 2、扭矩范围 -50 ~ 50"},
        {"torque limits, the gain maxima kept", -10, 10, 0, 0, "Kp 最大值 500、Kd 最大值 5、扭矩范围 -10 ~ 10"},
    };
    for (const Row &row : differing) {
        SCOPED_TRACE(row.name);
        QSignalSpy said(mng.get(), &MotorOperMng::needUserAction);
        const int before = pt().count;
        EXPECT_EQ(set(1.5f, 0.5f, 2, row.torqueMin, row.torqueMax, row.kpMax, row.kdMax), -1);
        ASSERT_EQ(said.count(), 1);
        const QString msg = said.first().at(0).toString();
        const QString held = QString::fromUtf8(" 与模块保存的（Kp 最大值 500、Kd 最大值 5、扭矩范围 -50 ~ 50）不同");
        EXPECT_TRUE(msg.contains(QStringLiteral("J5")) && msg.contains(QString::fromUtf8("写入模块")) &&
                    msg.contains(QString::fromUtf8(row.says) + held))
            << msg.toStdString();
        // Frames arrive in the order sent: the frame sent after the refusal is the only new one.
        ASSERT_EQ(mng->sendPTControlCommand(id, 1, 0.5, 0, 0, 0), 0);
        ASSERT_TRUE(zem::test::waitUntil([&] { return pt().count >= before + 1; }, 2000));
        EXPECT_EQ(pt().count, before + 1);
        EXPECT_NEAR(pt().kp, 1, 500.0 / 4095);
    }

    // The maxima the module holds, given or kept (zeros): the values arrive as given.
    int before = pt().count;
    for (const auto [torqueMin, torqueMax, kpMax, kdMax] : {std::array{-50.0f, 50.0f, 500.0f, 5.0f}, std::array{0.0f, 0.0f, 0.0f, 0.0f},
                                                          std::array{-50.0f, 0.0f, 0.0f, 5.0f}}) {
        SCOPED_TRACE(testing::Message() << torqueMin << " ~ " << torqueMax << ", " << kpMax << ", " << kdMax);
        before = pt().count;
        ASSERT_EQ(set(150, 2, 30, torqueMin, torqueMax, kpMax, kdMax), 0);
        ASSERT_TRUE(zem::test::waitUntil([&] { return pt().count == before + 1; }, 2000));
        EXPECT_NEAR(pt().kp, 150, 500.0 / 4095);
        EXPECT_NEAR(pt().kd, 2, 5.0 / 511);
        EXPECT_NEAR(pt().torque, 30, 100.0 / 4095);
    }

    // Written to the module, the new maxima and limits are what the frames are packed over.
    ASSERT_EQ(mng->setParameter(id, P::SET_FORCE_KP_MAX, 200), 0);
    ASSERT_EQ(mng->setParameter(id, P::SET_FORCE_KD_MAX, 2), 0);
    ASSERT_EQ(mng->setParameter(id, P::SET_PTTORQUE_MAX, 10), 0);
    ASSERT_EQ(mng->setParameter(id, P::SET_PTTORQUE_MIN, -10), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] {
        PtScaling held;
        module->withState([&](SimJointState &s) { held = s.ptScaling(); });
        return held.kpMax == 200 && held.kdMax == 2 && held.torqueMax == 10 && held.torqueMin == -10;
    }, 2000));
    before = pt().count;
    ASSERT_EQ(set(150, 1.5f, 5, -10, 10, 200, 2), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return pt().count == before + 1; }, 2000));
    EXPECT_NEAR(pt().kp, 150, 200.0 / 4095);
    EXPECT_NEAR(pt().kd, 1.5, 2.0 / 511);
    EXPECT_NEAR(pt().torque, 5, 20.0 / 4095);
    EXPECT_NEAR(pt().position, 0.5, 25.0 / 65535);
    EXPECT_NEAR(pt().speed, -1, 36.0 / 4095);

    // A maximum the module already holds (kept from an earlier session) is learnt when read.
    module->withState([](SimJointState &s) {
        s.writeParam(jointparam::kGroupForce, jointparam::idx::ForceKpMax, std::bit_cast<int32_t>(300.0f));
    });
    EXPECT_EQ(set(150, 1.5f, 5, -10, 10, 300, 2), -1) << "not read yet";
    mng->oper(id)->getParameter(P::GET_FORCE_KP_MAX);
    ASSERT_TRUE(zem::test::waitUntil([&] {
        PtScaling held;
        return Motor_GetPtScaling(id, &held) && held.kpMax == 300;
    }, 3000));
    before = pt().count;
    ASSERT_EQ(set(150, 1.5f, 5, -10, 10, 300, 2), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return pt().count == before + 1; }, 2000));
    EXPECT_NEAR(pt().kp, 150, 300.0 / 4095);
}

// The module packs its PT status frames' current over the current limits it holds, and on its
// own protocol a PT set is not written to it: whatever current limits a set carries (the friction
// test's come from the model table), the current read back is the one the module sends, until
// other limits are written to the module.
TEST_F(JointTargetRoadWire, AnOwnProtocolPtSetsCurrentLimitsLeaveTheReadCurrentAsTheModuleSendsIt)
{
    const int id = own();
    module->withState([](SimJointState &s) {
        s.writeParam(jointparam::kGroupEncoder, jointparam::idx::EncoderCommandMode, 0);
        // The output holds against the set's torque, so the module's current stays where it is.
        s.setStaticFriction(100, 100);
    });
    QSignalSpy replies(mng.get(), &MotorOperMng::sigPTModeChg);
    // The current of the module's next reply after a set, and the module's own current then.
    const auto readAfterSet = [&](float currentMin, float currentMax, float &sent) {
        float read = std::numeric_limits<float>::quiet_NaN();
        for (int settled = 0; settled < 2; ++settled) {
            const int before = int(replies.count());
            EXPECT_EQ(mng->setPTModePara(0, id, 0, 0, 0, 0, 20, 0.1f, 101, 0, 0, currentMin, currentMax, 0, 0), 0);
            EXPECT_TRUE(zem::test::waitUntil([&] { return replies.count() > before; }, 2000));
            read = float(replies.last().at(1).toJsonObject().value(QStringLiteral("current")).toDouble());
        }
        module->withState([&](SimJointState &s) { sent = float(s.current() / 1000.0); });
        return read;
    };
    // The module's current rises to what the set's torque asks, then stays.
    float sent = 0, last = 1e9f;
    for (int i = 0; i < 200 && std::abs(sent - last) > 0.002f; ++i) {
        last = sent;
        readAfterSet(-10, 10, sent);
    }
    ASSERT_NEAR(sent, last, 0.002f) << "the module's current settles";
    const struct {
        const char *name;
        float currentMin, currentMax;
    } rows[] = {
        {"the module's own limits", -10, 10},
        {"narrower limits", -5, 5},
        {"wider limits", -20, 20},
        {"another minimum only", -2, 0},
        {"both kept", 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const float read = readAfterSet(row.currentMin, row.currentMax, sent);
        ASSERT_GT(std::abs(sent), 0.5f) << "the module sends a current that a range change would move";
        // 12 bits over the module's -10 ~ 10 A, and the little the current moves between frames.
        EXPECT_NEAR(read, sent, 0.05f);
    }

    // Written to the module, other current limits are what its frames are packed and read over.
    ASSERT_EQ(mng->setParameter(id, P::SET_PTINTENSITY_MAX, 5), 0);
    ASSERT_EQ(mng->setParameter(id, P::SET_PTINTENSITY_MIN, -5), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] {
        PtScaling held;
        module->withState([&](SimJointState &s) { held = s.ptScaling(); });
        return held.currentMax == 5 && held.currentMin == -5;
    }, 2000));
    const float read = readAfterSet(0, 0, sent);
    EXPECT_NEAR(read, sent, 0.05f);
}

// A CANopen PT set that changes the gain maxima writes them to the drive too: the drive unpacks
// the PT frame's Kp over the maximum the host packed it with, so Kp 50 arrives as 50, not as 250
// over the drive's old maximum of 500.
TEST_F(JointTargetRoadWire, ACanOpenPtSetsGainMaximaReachTheDriveSoItsGainsArriveAsGiven)
{
    const int id = canOpenJoint();
    ASSERT_EQ(mng->setRunMode(id, P::MODE_PT, 0), 0);
    ASSERT_EQ(mng->sendControlCommand(id, P::SERVO_POSER_ON), 0);
    const auto pt = [&] {
        SimJointState::PtCommand c;
        canOpen->withState([&](SimJointState &s) { c = s.ptCommand(); });
        return c;
    };
    ASSERT_TRUE(zem::test::waitUntil([&] {
        int mode = -1;
        canOpen->withState([&](SimJointState &s) { mode = s.runModeIndex(); });
        return mode == 21;
    }, 2000)) << "the drive holds in PT mode";
    QTest::qWait(100); // the rest of the servo-on
    const int before = pt().count;
    ASSERT_EQ(mng->setPTModePara(0, id, 50, 1, 0, 0, 0, 0.1f, 101, -50, 50, -10, 10, 100, 2), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return pt().count > before; }, 2000));
    EXPECT_NEAR(pt().kp, 50, 100.0 / 4095);
    EXPECT_NEAR(pt().kd, 1, 2.0 / 511);
    float kpMax = 0;
    canOpen->withState([&](SimJointState &s) { kpMax = s.paramFloat(jointparam::kGroupForce, jointparam::idx::ForceKpMax); });
    EXPECT_EQ(kpMax, 100.0f);
}

// 6: the relative move's second word is dropped by any later command to the joint.
TEST_F(JointTargetRoadWire, ARelativeMovesSecondWordGivesWayToTheNextCommand)
{
    const int id = own();
    module->withState([](SimJointState &s) { s.writeParam(jointparam::kGroupEncoder, jointparam::idx::EncoderCommandMode, 1); });
    reread(id, P::GET_ENCODER_COMMAND_MODE, 1);

    // Alone, the second word follows a second later and the module moves by the distance.
    module->clearRunCommands();
    ASSERT_EQ(mng->setRunMode(id, P::MODE_PROFILE_POSITION_8BIT, 10000, 500, 2), 0);
    ASSERT_EQ(waitRunCommands(2, 3000), 2u);
    auto got = module->runCommands();
    EXPECT_EQ(got[0].controlWord, 0x7F);
    EXPECT_EQ(got[1].controlWord, 0x6F);
    EXPECT_EQ(got[1].value, 10000);
    double target = 0;
    module->withState([&](SimJointState &s) { target = s.positionTarget(); });
    EXPECT_EQ(target, 10000) << "relative to the target before, 0";

    // An absolute move 300 ms after a relative one: the second word never comes after it.
    module->clearRunCommands();
    ASSERT_EQ(mng->setRunMode(id, P::MODE_PROFILE_POSITION_8BIT, 10000, 500, 2), 0);
    QTest::qWait(300);
    ASSERT_EQ(mng->setRunMode(id, P::MODE_PROFILE_POSITION_8BIT, 50000, 500, 0), 0);
    EXPECT_FALSE(mng->oper(id)->hasPendingSecondWord());
    QTest::qWait(MotorOper::kRelativeSecondWordMs + 300);
    got = module->runCommands();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].controlWord, 0x1F);
    EXPECT_EQ(got[1].value, 50000);
    module->withState([&](SimJointState &s) { target = s.positionTarget(); });
    EXPECT_EQ(target, 50000);

    // A stop ends it the same way.
    module->clearRunCommands();
    ASSERT_EQ(mng->setRunMode(id, P::MODE_PROFILE_POSITION_8BIT, 10000, 500, 2), 0);
    ASSERT_EQ(mng->setRunMode(id, P::MODE_STOP, 0), 0);
    QTest::qWait(MotorOper::kRelativeSecondWordMs + 300);
    got = module->runCommands();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got.back().msg, JointMsg::ModeSwitch);
}

// 7: the same angle again sends nothing only while nothing else was sent and the joint stands there.
TEST_F(JointTargetRoadWire, TheSameAngleAgainMovesAJointThatWasMovedOrStoppedSince)
{
    const int id = own();
    ASSERT_EQ(mng->modMotionPara(id, {{"REDUCE_RATIO", 101}, {"ENCODER_NUM", 1}}), 0);
    const int counts = *MotionControl::calcJointCounts(101, 1, 1.0);
    // Not there yet (the repeat comes at once): sent again rather than swallowed.
    module->clearRunCommands();
    ASSERT_EQ(mng->modMotionAngle(id, 1.0), 0);
    ASSERT_EQ(mng->modMotionAngle(id, 1.0), 0);
    ASSERT_EQ(waitRunCommands(2), 2u);
    ASSERT_TRUE(zem::test::waitUntil([&] { return std::abs(mng->oper(id)->currentAngle() - 1.0) <= 0.005; }, 8000))
        << mng->oper(id)->currentAngle();

    // Standing there with nothing else sent: the repeat sends nothing.
    module->clearRunCommands();
    ASSERT_EQ(mng->modMotionAngle(id, 1.0), 0);
    QTest::qWait(200);
    EXPECT_TRUE(module->runCommands().empty());

    // Moved elsewhere by another road: the same angle goes out again.
    ASSERT_EQ(mng->setRunMode(id, P::MODE_POSITION, 0), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->oper(id)->currentAngle() < 0.5; }, 8000));
    QTest::qWait(150);
    module->clearRunCommands();
    ASSERT_EQ(mng->modMotionAngle(id, 1.0), 0);
    ASSERT_EQ(waitRunCommands(1), 1u);
    EXPECT_EQ(module->runCommands().front().msg, JointMsg::TargetPosition);
    EXPECT_EQ(module->runCommands().front().value, counts);

    // A stop is another command: after it the same angle goes out at once.
    ASSERT_EQ(mng->setRunMode(id, P::MODE_STOP, 0), 0);
    QTest::qWait(150); // the stop has arrived
    module->clearRunCommands();
    ASSERT_EQ(mng->modMotionAngle(id, 1.0), 0);
    ASSERT_EQ(waitRunCommands(1), 1u);
    EXPECT_EQ(module->runCommands().front().msg, JointMsg::TargetPosition);
}

// 11: a joint whose adapter went away: every road refuses in words and returns an error.
TEST_F(JointTargetRoadWire, ALostJointRefusesEveryCommandInWords)
{
    const int id = own();
    QSignalSpy lostSpy(mng.get(), &MotorOperMng::sigConnLost);
    bus->setAdapterPresent(Kind::Pcan, 0, false);
    ASSERT_TRUE(zem::test::waitUntil([&] { return lostSpy.count() >= 1; }, 3000));
    EXPECT_FALSE(mng->oper(id)->isLinkLive());
    struct Road {
        const char *name;
        std::function<int()> run;
    } roads[] = {
        {"run mode", [&] { return mng->setRunMode(id, P::MODE_POSITION, 1000); }},
        {"parameter", [&] { return mng->setParameter(id, P::SET_MAX_APP_SPEED, 3000); }},
        {"piecewise", [&] { return mng->setPiecewisePIDParameter(id, P::SET_SPEED_KP, 50, 100); }},
        {"PT set", [&] { return mng->setPTModePara(0, id, 20, 1, 0, 0, 0, 0.4f, 101, -50, 50, -10, 10, 500, 5); }},
        {"zero", [&] { return mng->modMotionPara(id, {{"ANGLE_ZERO", 0}}); }},
        {"motion limit", [&] { return mng->modMotionPara(id, {{"MAX_ANGLE", 90.0}}); }},
        {"angle", [&] { return mng->modMotionAngle(id, 5.0); }},
        {"control", [&] { return mng->sendControlCommand(id, P::SAVE_PARAMETER); }},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        QSignalSpy said(mng.get(), &MotorOperMng::needUserAction);
        EXPECT_LT(road.run(), 0);
        ASSERT_GE(said.count(), 1);
        EXPECT_TRUE(said.first().at(0).toString().contains(QStringLiteral("J5"))) << said.first().at(0).toString().toStdString();
    }
    const QVariantMap text = mng->checkText(id, P::MODE_POSITION, JointTargetRoad::kTarget, QStringLiteral("1000"));
    EXPECT_FALSE(text.value("ok").toBool());
}

// 13: after a CAN id change the module answers on its old id until it is powered again; a joint
// object at the new id is refused in words until the module answers there.
TEST_F(JointTargetRoadWire, ACanIdChangeTakesEffectWhenTheModuleIsPoweredAgain)
{
    const int old = own();
    ASSERT_EQ(mng->setParameter(old, P::SET_CAN_ID, 6), 0);
    EXPECT_EQ(module->moduleId(), 5u);
    const int fresh = mng->createMotor();
    mng->setMotorName(fresh, "J6");
    ASSERT_EQ(mng->connectMotor(fresh, -1, 5, 0, 1000, 6), 0);
    // Past the keep-alive's misses without an answer at id 6.
    ASSERT_TRUE(zem::test::waitUntil([&] { return !mng->oper(fresh)->isLinkLive(); }, 4000));
    module->clearRunCommands();
    QSignalSpy said(mng.get(), &MotorOperMng::needUserAction);
    EXPECT_EQ(mng->setRunMode(fresh, P::MODE_POSITION, 1000), -1);
    ASSERT_EQ(said.count(), 1);
    EXPECT_TRUE(said.first().at(0).toString().contains(QStringLiteral("J6")));
    // The old id still reaches the module.
    ASSERT_EQ(mng->setRunMode(old, P::MODE_POSITION, 2000), 0);
    ASSERT_EQ(waitRunCommands(1), 1u);
    EXPECT_EQ(module->runCommands().front().value, 2000);

    bus->powerCycle(module.get());
    EXPECT_EQ(module->moduleId(), 6u);
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->oper(fresh)->isLinkLive(); }, 4000));
    module->clearRunCommands();
    ASSERT_EQ(mng->setRunMode(fresh, P::MODE_POSITION, 3000), 0);
    ASSERT_EQ(waitRunCommands(1), 1u);
    EXPECT_EQ(module->runCommands().front().value, 3000);
}

} // namespace

namespace {

// 10: the friction test's settings (command mode, force Kp and Kd) come back, saved, however the
// procedure ends; what was never read cannot be kept.
TEST_F(JointTargetRoadWire, KeptSettingsComeBackSavedWhateverTheProcedureChanged)
{
    const int id = own();
    module->withState([](SimJointState &s) {
        s.writeParam(jointparam::kGroupForce, jointparam::idx::ForceKp, std::bit_cast<int32_t>(12.5f));
        s.writeParam(jointparam::kGroupForce, jointparam::idx::ForceKd, std::bit_cast<int32_t>(0.75f));
        s.writeParam(jointparam::kGroupEncoder, jointparam::idx::EncoderCommandMode, 1);
    });
    reread(id, P::GET_FORCE_KP, 1250000);
    reread(id, P::GET_FORCE_KD, 75000);
    reread(id, P::GET_ENCODER_COMMAND_MODE, 1);
    const QVariantList kept{P::SET_ENCODER_COMMAND_MODE, P::SET_FORCE_KP, P::SET_FORCE_KD};
    ASSERT_EQ(mng->keepJointSettings(id, kept), 0);

    // What the test writes for its run, each saved.
    ASSERT_EQ(mng->setParameter(id, P::SET_ENCODER_COMMAND_MODE, 0), 0);
    ASSERT_EQ(mng->setParameter(id, P::SET_FORCE_KP, 0), 0);
    ASSERT_EQ(mng->setParameter(id, P::SET_FORCE_KD, 0), 0);
    const auto force = [&](uint8_t index) {
        float v = -1;
        module->withState([&](SimJointState &s) { v = s.paramFloat(jointparam::kGroupForce, index); });
        return v;
    };
    ASSERT_TRUE(zem::test::waitUntil([&] { return force(jointparam::idx::ForceKd) == 0.0f; }, 2000));
    // A second keep during the run keeps the values from before it.
    reread(id, P::GET_FORCE_KP, 0);
    ASSERT_EQ(mng->keepJointSettings(id, kept), 0);

    ASSERT_EQ(mng->restoreJointSettings(id), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return force(jointparam::idx::ForceKd) == 0.75f; }, 2000));
    EXPECT_EQ(force(jointparam::idx::ForceKp), 12.5f);
    // Saved: they survive the module's next power cycle.
    QTest::qWait(200);
    bus->powerCycle(module.get());
    EXPECT_EQ(force(jointparam::idx::ForceKp), 12.5f);
    EXPECT_EQ(force(jointparam::idx::ForceKd), 0.75f);
    int mode = -1;
    module->withState([&](SimJointState &s) { mode = s.readParam(jointparam::kGroupEncoder, jointparam::idx::EncoderCommandMode); });
    EXPECT_EQ(mode, 1);
    EXPECT_FALSE(mng->oper(id)->hasKeptSettings());

    QSignalSpy said(mng.get(), &MotorOperMng::needUserAction);
    EXPECT_EQ(mng->keepJointSettings(id, {P::SET_CAN_ID}), -1) << "no value to put back";
    EXPECT_EQ(said.count(), 1);
}

// The release a procedure sends as it ends (a PT frame of zero torque) and the write-back of the
// command mode travel to different CAN ids and can overtake each other; a module back in command
// mode 1 ignores PT frames and would stay on the last torque step. The write-back waits for the
// PT answer, and a keep while it waits carries the kept values over to the next run.
TEST_F(JointTargetRoadWire, TheWriteBackOfAProcedureFollowsItsLastPtFrame)
{
    const int id = own();
    const QVariantList kept{P::SET_ENCODER_COMMAND_MODE};
    const auto state = [&] {
        std::pair<SimJointState::PtCommand, int> out;
        module->withState([&](SimJointState &s) {
            out = {s.ptCommand(), s.readParam(jointparam::kGroupEncoder, jointparam::idx::EncoderCommandMode)};
        });
        return out;
    };
    const auto set = [&](float torque) {
        return mng->setPTModePara(0, id, 0, 0, 0, 0, torque, 0.1f, 101, -50, 50, -10, 10, 0, 0);
    };
    for (int run = 0; run < 10; ++run) {
        SCOPED_TRACE(run);
        reread(id, P::GET_ENCODER_COMMAND_MODE, 1);
        ASSERT_EQ(mng->keepJointSettings(id, kept), 0);
        ASSERT_EQ(mng->setParameter(id, P::SET_ENCODER_COMMAND_MODE, 0), 0);
        ASSERT_TRUE(zem::test::waitUntil([&] { return state().second == 0; }, 2000));
        ASSERT_EQ(set(3), 0);
        ASSERT_TRUE(zem::test::waitUntil([&] { return std::abs(state().first.torque - 3) < 0.05; }, 2000));
        const int before = state().first.count;
        // A run that starts again while the write-back waits continues with the old values kept.
        if (run == 9) {
            ASSERT_EQ(set(0), 0);
            ASSERT_EQ(mng->restoreJointSettings(id), 0);
            ASSERT_EQ(mng->keepJointSettings(id, kept), 0);
            QTest::qWait(2 * MotorOper::kRestoreAfterPtMs);
            EXPECT_EQ(state().second, 0) << "the new run keeps its command mode";
            EXPECT_TRUE(mng->oper(id)->hasKeptSettings());
        }
        ASSERT_EQ(set(0), 0);
        ASSERT_EQ(mng->restoreJointSettings(id), 0);
        ASSERT_TRUE(zem::test::waitUntil([&] { return state().second == 1; }, 2000));
        const auto [pt, mode] = state();
        EXPECT_GT(pt.count, before) << "the release was taken";
        EXPECT_LT(std::abs(pt.torque), 100.0 / 4095) << "the joint is released";
    }
}

// 17: a firmware file that is missing or does not decrypt leaves the module as it was; a good one
// stops the joint and prepares the module.
TEST_F(JointTargetRoadWire, FirmwarePrepareChecksTheFileFirst)
{
    const int id = own();
    QTemporaryDir dir;
    const QString plain = dir.filePath("fw.bin"), sealed = dir.filePath("fw.enc");
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a plain image, not sealed");
    }
    ASSERT_FALSE(JointFileDownload::encryptFile(plain, "secret_1", sealed));
    ASSERT_EQ(mng->setRunMode(id, P::MODE_SPEED, -2000), 0);

    struct Case {
        const char *name;
        QString file, password;
        const char *says;
    } refused[] = {
        {"missing file", dir.filePath("none.enc"), "secret_1", "文件不存在"},
        {"wrong password", sealed, "other_2", "密码错误"},
        {"not encrypted", plain, "secret_1", "不是加密的固件"},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.name);
        QSignalSpy said(mng.get(), &MotorOperMng::needUserAction);
        EXPECT_EQ(mng->updateFirwarePrepare(id, c.file, c.password), -1);
        ASSERT_EQ(said.count(), 1);
        EXPECT_TRUE(said.first().at(0).toString().contains(QString::fromUtf8(c.says))) << said.first().at(0).toString().toStdString();
        QTest::qWait(100);
        EXPECT_FALSE(module->inBootloader());
        EXPECT_EQ(mng->oper(id)->rememberedRunModeCode(), 2) << "still commanded as before, not prepared";
    }

    module->clearRunCommands();
    ASSERT_EQ(mng->updateFirwarePrepare(id, sealed, "secret_1"), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return module->inBootloader(); }, 2000));
    // A target sent before the clear may still arrive after it: look for the stop among what came.
    const auto got = module->runCommands();
    EXPECT_TRUE(std::any_of(got.cbegin(), got.cend(),
                            [](const auto &c) { return c.msg == JointMsg::ModeSwitch && c.value == 5; }))
        << "stopped before the bootloader";
}

} // namespace

#include "EcatJointsFixture.h"

namespace {

// An EtherCAT joint behind the card and one behind the USB box: their drives report the rated
// and the maximum current, so a cyclic torque in mA reaches the drive in per mille of the maximum
// current; a profile speed of 0 or below and the zero (the home offset neither master carries)
// are refused in words, nothing sent.
using JointTargetRoadEcat = EcatJointsTest;

TEST_F(JointTargetRoadEcat, DrivesReportTheirCurrentsAndWhatCannotReachThemIsRefusedInWords)
{
    const struct {
        const char *master;
        int deviceType;
        // The drive's last torque and velocity targets, read under its master's lock: the
        // master's cycle thread writes them.
        std::function<std::pair<int16_t, int32_t>()> targets;
    } masters[] = {
        {"card", 1, [&] {
             const auto d = card->drive(0);
             return card->withLock([&] { return std::pair{d->lastTargetTorque(), d->lastTargetVelocity()}; });
         }},
        {"USB box", 0, [&] {
             return box->onDrive(1, [](SimEcatDrive &d) { return std::pair{d.lastTargetTorque(), d.lastTargetVelocity()}; });
         }},
    };
    for (const auto &m : masters) {
        SCOPED_TRACE(m.master);
        const int id = mng->createMotor();
        const QString name = QStringLiteral("E%1").arg(m.deviceType);
        mng->setMotorName(id, name);
        ASSERT_EQ(mng->connectMotor(id, ushort(0), m.deviceType, 1000000, 0u), 0);
        ASSERT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(id); }, 5000));
        ASSERT_TRUE(zem::test::waitUntil([&] { return mng->getLocalPara(id, P::GET_RATED_CURRENT) == 5000; }, 5000))
            << mng->getLocalPara(id, P::GET_RATED_CURRENT);
        mng->oper(id)->getParameter(P::GET_MAX_CURR_VALUE);
        ASSERT_TRUE(zem::test::waitUntil([&] { return mng->getLocalPara(id, P::GET_MAX_CURR_VALUE) == 10000; }, 5000))
            << "the maximum current is read through the master: " << mng->getLocalPara(id, P::GET_MAX_CURR_VALUE);

        // 2000 mA of a 10000 mA maximum: 200 per mille.
        EXPECT_EQ(mng->setRunMode(id, P::MODE_CYCLIC_SYNCHRONOUS_TORQUE, 2000), 0);
        ASSERT_TRUE(zem::test::waitUntil([&] { return m.targets().first == 200; }, 3000))
            << m.targets().first;
        EXPECT_EQ(mng->setRunMode(id, P::MODE_CYCLIC_SYNCHRONOUS_SPEED, 1500), 0);
        ASSERT_TRUE(zem::test::waitUntil([&] { return m.targets().second != 0; }, 3000));

        const struct {
            const char *name;
            std::function<int()> run;
            const char *says;
        } refused[] = {
            {"profile speed 0", [&] { return mng->setRunMode(id, P::MODE_PROFILE_POSITION, 1000, 0); }, "轮廓速度"},
            {"profile speed -5", [&] { return mng->setRunMode(id, P::MODE_PROFILE_POSITION, 1000, -5); }, "轮廓速度"},
            {"cyclic torque past 16 bits", [&] { return mng->setRunMode(id, P::MODE_CYCLIC_SYNCHRONOUS_TORQUE, 100001); }, "扭矩"},
            {"zero", [&] { return mng->modMotionPara(id, {{"ANGLE_ZERO", 0}}); }, "原点偏移"},
        };
        for (const auto &r : refused) {
            SCOPED_TRACE(r.name);
            QSignalSpy said(mng.get(), &MotorOperMng::needUserAction);
            const int torqueBefore = m.targets().first;
            EXPECT_EQ(r.run(), -1);
            ASSERT_EQ(said.count(), 1);
            const QString msg = said.first().at(0).toString();
            EXPECT_TRUE(msg.contains(name) && msg.contains(QString::fromUtf8(r.says))) << msg.toStdString();
            QTest::qWait(100);
            EXPECT_EQ(m.targets().first, torqueBefore) << "nothing reached the drive";
        }
    }
}

} // namespace
