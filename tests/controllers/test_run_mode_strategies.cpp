/*
 * Checks how the CAN, CANopen and EtherCAT strategies choose run modes, and how two of them build
 * a motor's model and version texts. The strategies read from two fakes: one serves cached
 * parameters and drive texts, the other a tiny model catalogue. Each test fills the cache step by
 * step and reads again, so later steps build on the values left by earlier ones.
 */
#include "CANRunModeStrategy.h"
#include "CANopenRunModeStrategy.h"
#include "ECRunModeStrategy.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

struct FakeOper : IMotorParaSource {
    std::map<uint16_t, int> cache;
    QString typeText, hwText, swText;
    int getLocalParaById(uint16_t t, int &out) const override
    {
        const auto it = cache.find(t);
        // A parameter that is not cached gives -1 and leaves out unchanged, which is how the tests
        // present a value not yet read.
        if (it == cache.end())
            return -1;
        out = it->second;
        return 0;
    }
    QString ecatMotorTypeText() const override { return typeText; }
    QString ecatHardwareVersionText() const override { return hwText; }
    QString ecatSoftwareVersionText() const override { return swText; }
};

// Two rows of the catalogue are enough to see which lookup a strategy made.
struct FakeCatalog : IMotorModelCatalog {
    // The fallback row here has a rated speed of 5000 and the one in findActuatorTypeById has 0,
    // so a result shows which lookup was made.
    MotorModelSpecRow findModelSpec(int type, int ratio) const override
    {
        if (type == 5 && ratio == 101)
            return {"KPL-WJ60-70-PRO-101", 300, 700, 5000};
        return {"Unknown", 0, 0, 5000};
    }
    MotorModelSpecRow findActuatorTypeById(int type) const override
    {
        return type == 5 ? MotorModelSpecRow{"KPL-WJ60-70-PRO", 0, 0, 5000} : MotorModelSpecRow{"Unknown", 0, 0, 0};
    }
    int getActuatorTypeId(const QString &text) const override { return text.startsWith("KPL-WJ60-70") ? 5 : -1; }
    MotorModelSpecRow getModelSpec(const QString &text, int ratio) const override
    {
        return findModelSpec(getActuatorTypeId(text), ratio);
    }
};

TEST(RunModeStrategies, ChooseTheModesOfTheirProtocol)
{
    struct Case {
        std::unique_ptr<IRunModeStrategy> s;
        int variant, position, speed, current;
    };
    // The variant matters for CAN: 0 gives its own three modes, while 2 gives the same three as
    // CANopen. The stop mode is 1505 for all of them.
    Case cases[] = {
        {std::make_unique<CANRunModeStrategy>(), 0, 1502, 1501, 1500},
        {std::make_unique<CANRunModeStrategy>(), 2, 1506, 1507, 1508},
        {std::make_unique<CANopenRunModeStrategy>(), 0, 1506, 1507, 1508},
        {std::make_unique<ECRunModeStrategy>(), 0, 1510, 1511, 1512},
    };
    for (auto &c : cases) {
        c.s->init(c.variant, 0);
        EXPECT_EQ(c.s->positionRunMode(), c.position);
        EXPECT_EQ(c.s->speedRunMode(), c.speed);
        EXPECT_EQ(c.s->currentRunMode(), c.current);
        EXPECT_EQ(c.s->stopRunMode(), 1505);
    }
}

TEST(RunModeStrategies, CanReadsTheModelFromTheCachedModelWordAndRatio)
{
    FakeCatalog catalog;
    CANRunModeStrategy can;
    FakeOper oper;
    MotorInfo info;
    EXPECT_FALSE(can.readMotorInfo(oper, catalog, info)); // nothing cached
    oper.cache[34] = (5 << 8) | (24 << 24);                // type 5, B variant
    EXPECT_FALSE(can.readMotorInfo(oper, catalog, info)); // ratio missing
    oper.cache[63] = 101;
    ASSERT_TRUE(can.readMotorInfo(oper, catalog, info));
    EXPECT_EQ(info.modelCode, "KPL-WJ60-70-PRO-101-B");
    EXPECT_EQ(info.minCurrent, 300);
    EXPECT_EQ(info.maxCurrent, 700);
    EXPECT_EQ(info.ratedSpeed, 5000);
    EXPECT_EQ(info.reduceRatio, 101);

    // A cached -1 is not the same as a missing ratio: the read now succeeds, but through the
    // lookup by type alone.
    oper.cache[63] = -1; // ratio unknown: the type table, no current bounds
    // The top byte is now 0, so the model code must lose its "-B" ending.
    oper.cache[34] = 5 << 8;
    ASSERT_TRUE(can.readMotorInfo(oper, catalog, info));
    EXPECT_EQ(info.modelCode, "KPL-WJ60-70-PRO");
    EXPECT_EQ(info.maxCurrent, 0);

    // Versions are written as eight lower-case hex digits with leading zeros kept; with no cached
    // value the text is empty.
    oper.cache[33] = 0x0102000A;
    EXPECT_EQ(can.readHardwareVersion(oper), "0102000a");
    EXPECT_EQ(can.readSoftwareVersion(oper), "");
}

TEST(RunModeStrategies, EtherCatPrefersTheTextsTheDriveReported)
{
    FakeCatalog catalog;
    ECRunModeStrategy ec;
    FakeOper oper;
    MotorInfo info;
    oper.typeText = "KPL-WJ60-70-PRO";
    ASSERT_TRUE(ec.readMotorInfo(oper, catalog, info));
    EXPECT_EQ(info.modelCode, "KPL-WJ60-70-PRO-101"); // ratio 101 when not cached
    EXPECT_EQ(info.maxCurrent, 700);

    // The catalogue does not know this text, so it is kept as the model code. The limits 500, 1400
    // and 3000 stand in neither fake row and thus come from the strategy itself.
    oper.typeText = "OTHER-DRIVE";
    ASSERT_TRUE(ec.readMotorInfo(oper, catalog, info));
    EXPECT_EQ(info.modelCode, "OTHER-DRIVE");
    EXPECT_EQ(info.minCurrent, 500);
    EXPECT_EQ(info.maxCurrent, 1400);
    EXPECT_EQ(info.ratedSpeed, 3000);

    // Without a reported text the cached model word decides. Type 9 is not in the catalogue, so
    // its bare number becomes the model code.
    oper.typeText.clear();
    oper.cache[34] = 9 << 8;
    oper.cache[63] = 51;
    ASSERT_TRUE(ec.readMotorInfo(oper, catalog, info));
    EXPECT_EQ(info.modelCode, "9");
    EXPECT_EQ(info.ratedSpeed, 0);

    oper.hwText = "HW-1.2";
    // The hardware version comes from the drive's text, while the software version, which has no
    // text here, falls back to this cached value: 0x20108 becomes "00020108".
    oper.cache[58] = 0x20108;
    EXPECT_EQ(ec.readHardwareVersion(oper), "HW-1.2");
    EXPECT_EQ(ec.readSoftwareVersion(oper), "00020108");
}

} // namespace
