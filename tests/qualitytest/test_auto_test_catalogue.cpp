// The joint-module model catalogue and the model texts of the quality test.
#include "MotorAutoTest.h"
#include "MotorModelCatalog.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace MC = MotorModelCatalog;

namespace {

// Compares field by field with EXPECT, so one wrong row shows its mismatches together. The numeric
// checks print the code because the callers pass many rows and a bare number would not tell which
// one failed.
void expectSpec(const MotorModelSpec &s, const char *code, int lo, int hi, int speed)
{
    EXPECT_EQ(s.modelCode, QString::fromUtf8(code));
    EXPECT_EQ(s.minCurrent, lo) << code;
    EXPECT_EQ(s.maxCurrent, hi) << code;
    EXPECT_EQ(s.ratedSpeed, speed) << code;
}

} // namespace

TEST(AutoTestCatalogue, TablesHoldTheirRowsAndLookupsFallBack)
{
    const MotorModelSpecTable specs = MC::buildModelSpecTable();
    EXPECT_EQ(specs.size(), 70);
    EXPECT_EQ(MC::buildActuatorTypeTable().size(), 20);
    struct Case { int type, ratio; const char *code; int lo, hi, speed; };
    // The ratio is part of the key: type 20 starts at 350 mA with ratio 101 but at 450 mA with
    // 121. A miss yields the fallback row "Unknown", 0, 0, 5000, even for a type that exists, as
    // type 7 with ratio -1 shows.
    const Case cases[] = {
        {5, 51, "KPL-WJ60-70-PRO-51", 300, 700, 5000},
        {20, 101, "KPL-WJ70-80-PRO-101", 350, 900, 5000},
        {20, 121, "KPL-WJ70-80-PRO-121", 450, 900, 5000},
        {14, 101, "KPL-WJ110-170-PRO-101", 1000, 3000, 2000}, // the model table's stem for 14
        {65, 81, "KPL-WJ100-120-PRO-81", 500, 1600, 2000},
        {13, 81, "Unknown", 0, 0, 5000},
        {15, 101, "Unknown", 0, 0, 5000},
        {7, -1, "Unknown", 0, 0, 5000},
    };
    for (const Case &c : cases)
        expectSpec(MC::findModelSpec(c.type, c.ratio, specs), c.code, c.lo, c.hi, c.speed);

    // The two tables differ on purpose-sensitive values: type 14 has the stem KPL-WJ32-170-PRO
    // here but KPL-WJ110-170-PRO in the model table, and type 65 is rated 3000 here against 2000
    // there. Bringing one table into line with the other breaks these checks.
    const ActuatorTypeTable types = MC::buildActuatorTypeTable();
    EXPECT_EQ(MC::findActuatorTypeById(14, types).baseModelCode, "KPL-WJ32-170-PRO");
    EXPECT_EQ(MC::findActuatorTypeById(65, types).ratedSpeed, 3000);
    EXPECT_EQ(MC::findActuatorTypeById(12, types).baseModelCode, "Unknown");
    EXPECT_EQ(MC::findActuatorTypeById(12, types).ratedSpeed, 5000);

    // The reverse lookup is case-sensitive, so the lower-case spelling of type 5 gives -1.
    EXPECT_EQ(MC::getActuatorTypeId("KPL-WJ60-70-PRO"), 5);
    EXPECT_EQ(MC::getActuatorTypeId("KPL-WJ80-110-PRO"), 7);
    EXPECT_EQ(MC::getActuatorTypeId("KPL-WJ60-80-PRO"), 25);
    EXPECT_EQ(MC::getActuatorTypeId("kpl-wj60-70-pro"), -1);

    // The lookup by stem falls back in two stages. A stem without a row for the ratio keeps its
    // bare name with 500, 1400, 5000, so KPL-WJ60-70-PRO with -1 does not get the 300 to 700 of
    // its 51 row. An unmatched stem gives the "Unknown" row.
    expectSpec(MC::getModelSpec("KPL-WJ10-414-PRO", 101), "KPL-WJ10-414-PRO", 500, 1400, 5000);
    expectSpec(MC::getModelSpec("KPL-WJ60-70-PRO", -1), "KPL-WJ60-70-PRO", 500, 1400, 5000);
    expectSpec(MC::getModelSpec("KPL-WJ100-120-PRO", 51), "KPL-WJ100-120-PRO-51", 500, 1600, 2000);
    expectSpec(MC::getModelSpec("kpl-wj60-70-pro", 101), "Unknown", 0, 0, 5000);
    expectSpec(MC::getModelSpec("KPL-WJ32-170-PRO", 101), "KPL-WJ110-170-PRO-101", 1000, 3000, 2000);

    // The pair must match the model table's codes. 32-170 therefore finds nothing here, although
    // the stem lookup above reaches the 110-170 row for it.
    expectSpec(MC::findModelSpecByPair("80", "110", 51), "KPL-WJ80-110-PRO-51", 500, 1400, 3000);
    expectSpec(MC::findModelSpecByPair("32", "170", 101), "Unknown", 0, 0, 5000);
}

TEST(AutoTestCatalogue, KeysAndPairsAreNormalised)
{
    struct Case { const char *text; const char *key; const char *pair; };
    // The key joins the sizes with an underscore, the form used in standard file names such as
    // CAN_60_70_101.xml, while the pair text keeps the hyphen. Without a separator between the
    // sizes, both are empty.
    const Case cases[] = {
        {"KPL-WJ60-70-PRO-101", "60_70", "60-70"},
        {"  kpl-wj60-70-pro-101-b ", "60_70", "60-70"},
        {"KPL-WJ100-142-PRO-121-B", "100_142", "100-142"},
        {"KPL-WJ6070-PRO", "", ""},
        {"", "", ""},
        // "-B" is removed before the search, so it can join two sizes; the pair text keeps it
        {"KPL-WJ60-B-70", "60_70", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MC::parseModelKey(c.text), QString::fromUtf8(c.key)) << c.text;
        EXPECT_EQ(MotorAutoTest::motorModelPairText(c.text), QString::fromUtf8(c.pair)) << c.text;
    }
}

TEST(AutoTestCatalogue, StandardTextsParseWithinThirtyTwoBits)
{
    // 7 is a marker: a refused text must leave the output as it was. 99999999999 is refused
    // because it exceeds 2147483647.
    int v = 7;
    EXPECT_TRUE(MotorAutoTest::parseStandardValue("max -3 %", v));
    EXPECT_EQ(v, -3);
    v = 7;
    EXPECT_FALSE(MotorAutoTest::parseStandardValue("99999999999", v));
    EXPECT_FALSE(MotorAutoTest::parseStandardValue("abc", v));
    EXPECT_EQ(v, 7);

    // Bounds are sorted, so "450~120mA" gives 120 and 450, and a leading minus belongs to the
    // number, so "-5~5" starts at -5. Refused rows expect the 1 and 2 set before the call.
    struct Case { const char *text; bool ok; int lo, hi; };
    const Case cases[] = {
        {"450~120mA", true, 120, 450}, {"-5~5", true, -5, 5}, {"300-700", true, 300, 700},
        {"10", false, 1, 2},           {"1-99999999999", false, 1, 2}, {"", false, 1, 2},
    };
    for (const Case &c : cases) {
        int lo = 1, hi = 2;
        EXPECT_EQ(MotorAutoTest::parseStandardRange(c.text, lo, hi), c.ok) << c.text;
        EXPECT_EQ(lo, c.lo) << c.text;
        EXPECT_EQ(hi, c.hi) << c.text;
    }
    EXPECT_EQ(MotorAutoTest::protocolTypeFromText("ec"), 2);
    EXPECT_EQ(MotorAutoTest::protocolTypeFromText("CANopen"), 1);
    EXPECT_EQ(MotorAutoTest::protocolTypeFromText(" CAN"), 0);
}

TEST(AutoTestCatalogue, ModelOperationsOfTheTestObject)
{
    QTemporaryDir dir;
    MotorAutoTest test(MotorAutoTest::Timing{}, dir.path());
    // The sizes are in numeric order; sorted as text, 100 would come before 30.
    EXPECT_EQ(test.motorModelFirstSegments(), (QStringList{"30", "40", "50", "60", "70", "80", "100", "110"}));
    EXPECT_EQ(test.motorModelSecondSegmentsForFirst("100"), (QStringList{"120", "142", "170"}));
    EXPECT_EQ(test.motorModelSecondSegmentsForFirst("80"), (QStringList{"97", "110"}));
    EXPECT_TRUE(test.motorModelSecondSegmentsForFirst("32").isEmpty());
    EXPECT_TRUE(test.motorModelSecondSegmentsForFirst("10").isEmpty());

    QSignalSpy acu(&test, &MotorAutoTest::acuTypeChanged);
    test.applyMotorModelPairAndRatio("60", "70", 51);
    EXPECT_EQ(test.acuType(), "KPL-WJ60-70-PRO-51");
    EXPECT_EQ(test.minCurrStandard(), 300);
    EXPECT_EQ(test.maxCurrStandard(), 700);
    EXPECT_EQ(test.ratedSpeed(), 5000);
    EXPECT_EQ(test.reduceRatio(), 51);
    // Ratio 55 has no row, so the model text and the ratio follow the request while the current
    // limits of ratio 51 remain.
    test.applyMotorModelPairAndRatio("60", "70", 55);
    EXPECT_EQ(test.acuType(), "KPL-WJ60-70-PRO-55");
    EXPECT_EQ(test.reduceRatio(), 55);
    EXPECT_EQ(test.minCurrStandard(), 300) << "an unknown ratio keeps the standards";
    EXPECT_EQ(acu.count(), 2);
    test.setAcuType("KPL-WJ60-70-PRO-55");
    EXPECT_EQ(acu.count(), 2) << "the same text emits nothing";

    // The parts are read from the current model text, ignoring the ratio and "-B". A text without
    // sizes gives an empty map, not a map with empty values.
    test.setAcuType("KPL-WJ100-142-PRO-121-B");
    EXPECT_EQ(test.motorModelPartsFromAcuType(), (QVariantMap{{"first", "100"}, {"second", "142"}}));
    test.setAcuType("");
    EXPECT_TRUE(test.motorModelPartsFromAcuType().isEmpty());
}
