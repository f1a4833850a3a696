/*
 * Pins the tables that translate between parameter types, their names and the group and index
 * pairs that replies and writes use. The first test looks entries up in each direction, the second
 * finds the slot a write goes to, and the third splits packed gains into their two halves.
 * Expected numbers are mostly spelled out instead of being taken from the tables, so a changed
 * entry fails here.
 */
#include "MotorTypeHelper.h"
#include "ParaTypeTables.h"

#include <gtest/gtest.h>

using P = MotorTypeHelper;

TEST(ParaTypeTables, LookupsOfTheRequestVocabulary)
{
    EXPECT_EQ(paratables::paraTypeInfoMap().size(), 75);
    EXPECT_EQ(paratables::setToGetTypeMap().size(), 43);

    struct NameCase { int type; const char *name; };
    // A type without a name gives an empty string, as 37, 60 and 500 do here.
    for (const auto &c : {NameCase{17, "GET_CURRENT_POSITION"}, NameCase{411, "GET_FORCE_KP"}, NameCase{37, ""},
                          NameCase{60, ""}, NameCase{500, ""}}) {
        EXPECT_EQ(paratables::name(static_cast<uint16_t>(c.type)), QString::fromLatin1(c.name)) << c.type;
    }

    struct ReplyCase { int group; int index; int type; };
    // -1 means that no type answers at that group and index. Group 110 runs backwards, index 0
    // giving 419 and index 1 giving 418, so the type can't be computed by adding the index to a
    // base.
    for (const auto &c : {ReplyCase{104, 2, 17}, ReplyCase{110, 0, 419}, ReplyCase{110, 1, 418},
                          ReplyCase{103, 5, -1}, ReplyCase{100, 0, 34}, ReplyCase{111, 0, -1}}) {
        EXPECT_EQ(paratables::typeOfReply(c.group, c.index), c.type) << c.group << "/" << c.index;
    }

    struct BackCase { int set; int get; };
    for (const auto &c : {BackCase{500, 2}, BackCase{546, 63}, BackCase{548, 65}, BackCase{505, -1},
                          BackCase{521, -1}, BackCase{906, -1}}) {
        EXPECT_EQ(paratables::readBackType(static_cast<uint16_t>(c.set)), c.get) << c.set;
    }

    // The range includes both ends, 912 and 918; the neighbours 911 and 919 pin its borders.
    EXPECT_TRUE(paratables::isKpdParaType(912));
    EXPECT_TRUE(paratables::isKpdParaType(918));
    EXPECT_FALSE(paratables::isKpdParaType(911));
    EXPECT_FALSE(paratables::isKpdParaType(919));

    // No two readable types share a cache slot.
    QSet<int> cacheSlots;
    // Group and index fold into one number, for instance 104 and 2 into 104 * 256 + 2 = 26626. The
    // set drops duplicates, so a shared slot would leave fewer than 75 entries.
    for (const ParaTypeInfo &info : paratables::paraTypeInfoMap())
        cacheSlots.insert(info.group * 256 + info.index);
    EXPECT_EQ(cacheSlots.size(), 75);
}

TEST(ParaTypeTables, WritesFindTheirSlot)
{
    struct Case { int set; bool ok; int group; int index; };
    const Case cases[] = {
        {P::SET_POSITION_KP, true, 104, 4},  // through its read-back
        {P::SET_SPEED_KD, true, 103, 12},    // no read-back, same ending
        {P::SET_FORCE_KP, true, 108, 0},
        {P::SET_PTTORQUE_MIN, true, 110, 1},
        {P::SET_BAUD_RATE, true, 100, 15},   // a write-only parameter of the module
        {P::SET_SPEED_KP_ZERO, false, 0, 0},
        {P::SET_SPEED_KI_ZERO, false, 0, 0},
        {P::SET_MOTION_ANGLE, false, 0, 0},
    };
    for (const Case &c : cases) {
        // Reset for each case, so that a slot left over from the previous one can't satisfy the
        // checks below.
        int group = 0, index = 0;
        EXPECT_EQ(paratables::writeSlot(static_cast<uint16_t>(c.set), group, index), c.ok) << c.set;
        if (c.ok) {
            EXPECT_EQ(group, c.group) << c.set;
            EXPECT_EQ(index, c.index) << c.set;
        }
    }
}

TEST(ParaTypeTables, PiecewiseSplitNeedsAllSixGains)
{
    QJsonObject reply;
    for (const QString &base : paratables::piecewiseBaseNames())
        reply.insert(base, 1);
    // The upper 16 bits carry the speed and the lower 16 the value: 6553650 splits into 100 and
    // 50. The other gains stay 1, which gives value 1; six gains with two keys each make the 12
    // entries.
    reply.insert("GET_SPEED_KP", 100 * 65536 + 50);
    QJsonObject split;
    ASSERT_TRUE(paratables::splitPiecewisePid(reply, split));
    EXPECT_EQ(split.size(), 12);
    EXPECT_EQ(split.value("GET_SPEED_KP_VALUE").toInt(), 50);
    EXPECT_EQ(split.value("GET_SPEED_KP_SPEED").toInt(), 100);
    EXPECT_EQ(split.value("GET_SPEED_KI_HIGH_VALUE").toInt(), 1);

    reply.insert("GET_SPEED_KI_HIGH", -1); // 0xFFFFFFFF: both halves unsigned
    ASSERT_TRUE(paratables::splitPiecewisePid(reply, split));
    EXPECT_EQ(split.value("GET_SPEED_KI_HIGH_VALUE").toInt(), 65535);
    EXPECT_EQ(split.value("GET_SPEED_KI_HIGH_SPEED").toInt(), 65535);

    reply.remove("GET_SPEED_KI_SLOW");
    EXPECT_FALSE(paratables::splitPiecewisePid(reply, split));
}
