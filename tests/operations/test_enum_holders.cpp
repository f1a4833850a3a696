/*
 * Pins the names and numbers of the enums in MotorTypeHelper and ArmHelp as Qt's meta-object
 * system shows them, the form in which text keys are turned into values at run time. The checks
 * cover the value ranges, selected keys, the order of declaration and the jog numbering. They all
 * fetch an enum by name through one helper and then ask it for keys, values and counts, so
 * renaming, renumbering or removing a checked key makes a test fail.
 */
#include "ArmHelp.h"
#include "MotorTypeHelper.h"

#include <QMetaEnum>
#include <gtest/gtest.h>
#include <set>

namespace {

// An unknown name gives index -1, and Qt then returns an invalid QMetaEnum rather than failing.
// Callers check isValid, or find out through the key count.
QMetaEnum metaEnum(const QMetaObject &meta, const char *name)
{
    return meta.enumerator(meta.indexOfEnumerator(name));
}

} // namespace

TEST(MotorTypeHelper, ParameterTypeBlocksAreContiguousWithNothingBetween)
{
    const QMetaEnum e = metaEnum(MotorTypeHelper::staticMetaObject, "ParameterType");
    ASSERT_TRUE(e.isValid());
    // The sum of the blocks below: 73 + 43 + 25 + 52 + 33 + 25 + 10 + 6 + 23 = 290.
    EXPECT_EQ(e.keyCount(), 290);
    EXPECT_FALSE(e.isFlag());

    struct Block { int first; int last; };
    // Both ends belong to the block, so {0, 72} holds 73 values.
    const Block blocks[] = {{0, 72},     {300, 342},   {400, 424},   {500, 551},  {800, 832},
                            {900, 924},  {1000, 1009}, {1100, 1105}, {1500, 1522}};
    std::set<int> values;
    for (int i = 0; i < e.keyCount(); ++i)
        EXPECT_TRUE(values.insert(e.value(i)).second) << "duplicate " << e.key(i);
    // Adds up the block sizes while checking that each value in them exists.
    int expected = 0;
    for (const Block &b : blocks) {
        expected += b.last - b.first + 1;
        for (int v = b.first; v <= b.last; ++v)
            EXPECT_TRUE(values.count(v)) << v;
    }
    // The values are distinct and every block is full, so equal counts prove that no value lies
    // outside the blocks. One extra key at 350, say, would make the set larger than the sum.
    EXPECT_EQ(int(values.size()), expected);
    EXPECT_EQ(*values.rbegin(), 1522);
}

TEST(MotorTypeHelper, KeysTheCoreAndQmlRelyOn)
{
    const QMetaEnum e = metaEnum(MotorTypeHelper::staticMetaObject, "ParameterType");
    // The lookup is by exact text, so the spelling counts as it stands: correcting COUTOUR or
    // BORAD in the enum alone would break whoever asks for the present key.
    const std::pair<const char *, int> keys[] = {
        {"GET_MOTOR_RUN_MODE", 0},       {"GET_POSITION_KP", 2},          {"GET_I_Q", 14},
        {"GET_SPEED", 16},               {"GET_CURRENT_POSITION", 17},    {"GET_POSITION_OFFSET", 30},
        {"GET_CURR_SPEED_POS", 60},      {"GET_REDUC_RATIO", 63},         {"GET_ENCODER_COMMAND_MODE", 65},
        {"GET_TARGET_COUTOUR_SPD", 69},  {"GET_TARGET_TORQUE", 72},       {"GET_MOTORDATA_KT", 310},
        {"GET_DRIVEDATA_MAXPROTECTION_TEMP_BORAD_CELSIU", 315},           {"GET_LIFTTIME_FACTOR", 330},
        {"GET_IDENTITY_SERIALNUMBER", 342}, {"GET_MOTION_ANGLE", 410},    {"GET_FORCE_KP", 411},
        {"GET_FORCE_KD_MAX", 417},       {"GET_PTINTENSITY_MIN", 420},    {"GET_FILTER_TIME", 424},
        {"SET_POSITION_KP", 500},        {"SET_TORQUE_KI", 510},          {"SET_MIN_APP_POSITION", 520},
        {"SET_OUT_POSITION_OFFSET", 530}, {"SET_MAX_VOLTAGE", 540},       {"SET_REDUC_RATIO", 546},
        {"SET_CONTOUR_ACCEL_ACCEL", 550}, {"SET_MAX_MIN_CURR_VALUE", 551}, {"SET_MOTOR_TYPE", 800},
        {"SET_MOTORDATA_KT", 810},       {"SET_DRIVEDATA_BRAKE_VOLTAGETIME", 820}, {"SET_EMCY_TIME", 830},
        {"SET_HEARTBEAT_TIME_PRODUCER", 832}, {"SET_DRIVE_CATALOG_HTTP_ADDRESS_STRING", 903},
        {"SET_MOTION_REDUCE_RATIO", 904}, {"SET_MOTION_ANGLE", 906},      {"SET_MOTION_ANGLE_ZERO", 910},
        {"SET_FORCE_KP", 912},           {"SET_FORCE_KD_MAX", 918},       {"SET_PTTORQUE_MIN", 919},
        {"SET_PTTORQUE_MAX", 920},       {"SET_PTINTENSITY_MAX", 922},    {"SET_FILTER_TIME", 924},
        {"SERVO_POSER_ON", 1000},        {"SAVE_PARAMETER", 1002},        {"CLEAR_ERROR", 1003},
        {"DISENABLED_BRAKE", 1007},      {"ENTER_BOOTLOADER", 1009},      {"RUNMODE_TASK_SPEED", 1100},
        {"RUNMODE_TASK_BUTT", 1105},     {"MODE_CURRENT", 1500},          {"MODE_STOP", 1505},
        {"MODE_CYCLIC_SYNCHRONOUS_POSITION", 1510}, {"MODE_CURRENT_CSP", 1515},
        {"MODE_PROFILE_POSITION_8BIT", 1519}, {"MODE_POSITION_TORQUE", 1520}, {"MODE_PT", 1521},
        {"MODE_BUTT", 1522},
    };
    // keyToValue returns -1 for a key it does not know, which is no value in this table, so a
    // missing key fails here under its own name.
    for (const auto &[key, value] : keys)
        EXPECT_EQ(e.keyToValue(key), value) << key;
    // The drive's catalogue number and manufacturer texts have no write key.
    EXPECT_EQ(e.keyToValue("SET_DRIVE_CATALOG_NUMBER_STRING"), -1);
    EXPECT_EQ(e.keyToValue("SET_DRIVE_MANUFACTURER_STRING"), -1);
}

TEST(MotorTypeHelper, ErrorStatesAndDeclarationOrder)
{
    const QMetaObject &meta = MotorTypeHelper::staticMetaObject;
    // enumeratorCount includes enums inherited from base classes; subtracting the offset leaves
    // those the class declares itself.
    ASSERT_EQ(meta.enumeratorCount() - meta.enumeratorOffset(), 2);
    EXPECT_STREQ(meta.enumerator(meta.enumeratorOffset()).name(), "MotorErrorStatus");
    EXPECT_STREQ(meta.enumerator(meta.enumeratorOffset() + 1).name(), "ParameterType");

    const QMetaEnum e = metaEnum(meta, "MotorErrorStatus");
    const char *names[] = {"NotError", "SoftwareError", "Overvoltage", "Undervoltage",
                           "StartupError", "SpeedFeedbackError", "Overcurrent",
                           "EncoderCommunicationError", "MotorTemperatureTooHigh",
                           "PCBTemperatureTooHigh", "DriverError", "OutRingEncoderError",
                           "SensorError", "TemperatureError", "CommunicationError", "FollowingError"};
    // Stops the test on a wrong count, because the loop below reads 16 keys by index and key
    // returns null past the end.
    ASSERT_EQ(e.keyCount(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_STREQ(e.key(i), names[i]);
        EXPECT_EQ(e.value(i), i);
    }
}

TEST(ArmHelp, JogAndSelectorValues)
{
    const QMetaObject &meta = ArmHelp::staticMetaObject;
    struct Case { const char *enumName; int keyCount; const char *key; int value; };
    // Numbering mostly starts at 1, so the last key equals the count, as Roll_binus does with 12
    // of 12. Type starts at 0, so its fifth key, Loop, is 4.
    const Case cases[] = {
        {"CoordinateAxis", 12, "X_add", 1},   {"CoordinateAxis", 12, "Roll_binus", 12},
        {"CoordinateAxis", 12, "Pitch_add", 9}, {"JointMove", 12, "JointAdd_3", 5},
        {"JointMove", 12, "JointBinus_6", 12}, {"Pos", 6, "Pitch", 6},
        {"Pos", 6, "Roll", 5},                {"Joint", 6, "J1", 1},
        {"Type", 5, "A", 0},                  {"Type", 5, "Loop", 4},
        {"Mode", 2, "Coordinatemove", 2},
    };
    for (const Case &c : cases) {
        const QMetaEnum e = metaEnum(meta, c.enumName);
        ASSERT_TRUE(e.isValid()) << c.enumName;
        EXPECT_EQ(e.keyCount(), c.keyCount) << c.enumName;
        EXPECT_EQ(e.keyToValue(c.key), c.value) << c.key;
        EXPECT_FALSE(e.isFlag());
    }
    // Joint n jogs positive with 2n - 1 and negative with 2n.
    const QMetaEnum jog = metaEnum(meta, "JointMove");
    // For n = 3, JointAdd_3 is 5 and JointBinus_3 is 6. The temporary byte arrays live until the
    // end of the statement, so the pointers stay valid during the lookup.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(jog.keyToValue(QByteArray("JointAdd_" + QByteArray::number(n)).constData()), 2 * n - 1);
        EXPECT_EQ(jog.keyToValue(QByteArray("JointBinus_" + QByteArray::number(n)).constData()), 2 * n);
    }
}
