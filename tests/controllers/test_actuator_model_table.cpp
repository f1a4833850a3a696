/*
 * Checks the table of actuator models through its three lookups: the rows of a window variant as a
 * map keyed by the type number, the description for one key, and the variant for a window's name.
 * The joint variant is the base, and the two test-window variants are compared with it by size,
 * keys and single texts. The tests only read the table, so they need no fixture and can run in any
 * order.
 */
#include "ActuatorModelTable.h"

#include <gtest/gtest.h>

using ActuatorModelTable::Variant;

namespace {

// A missing type or field ends as an empty string, since value() then yields an invalid QVariant,
// so a wrong key shows as a failed text comparison.
QString text(const QVariantMap &table, int type, const char *field = "description")
{
    return table.value(QString::number(type)).toMap().value(QString::fromLatin1(field)).toString();
}

} // namespace

TEST(ActuatorModelTable, TheJointVariantHoldsNineteenTypesWithTheirSpeedClass)
{
    const QVariantMap joint = ActuatorModelTable::variantTable(Variant::JointWindows);
    EXPECT_EQ(joint.size(), 19);
    struct Case {
        int type;
        const char *description;
        int value;
        const char *typeMax;
        const char *rangeMin;
    };
    // Each row has another speed class, so limits swapped between classes would show.
    for (const Case &c : {Case{13, "KPL-WJ30-40", 10000, "number40", "-9999~0"},
                          Case{65, "KPL-WJ100-120", 7000, "number0-7000", "-7000~0"},
                          Case{14, "KPL-WJ132-170", 5000, "number0-5000", "-5000~0"}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(text(joint, c.type), c.description);
        EXPECT_EQ(joint.value(QString::number(c.type)).toMap().value("value").toInt(), c.value);
        EXPECT_EQ(text(joint, c.type, "typeMax"), c.typeMax);
        EXPECT_EQ(text(joint, c.type, "rangeMin"), c.rangeMin);
    }
    // Every key is a type the facade's model text reads from the same rows.
    for (auto it = joint.cbegin(); it != joint.cend(); ++it)
        EXPECT_EQ(ActuatorModelTable::jointDescription(it.key()), text(joint, it.key().toInt())) << it.key().toStdString();
    EXPECT_FALSE(ActuatorModelTable::jointDescription("05").has_value()) << "keys are plain decimals";
    EXPECT_FALSE(ActuatorModelTable::jointDescription("66").has_value()) << "a PT-only row";
}

TEST(ActuatorModelTable, TheTestWindowsDeriveTheirVariantsFromTheJointRows)
{
    const QVariantMap joint = ActuatorModelTable::variantTable(Variant::JointWindows);
    const QVariantMap pt = ActuatorModelTable::variantTable(Variant::PtTestWindow);
    const QVariantMap friction = ActuatorModelTable::variantTable(Variant::FrictionTestWindow);
    // Four joint rows go and four others come, so the size is 19 again and cannot reveal a skipped
    // step; the loop below checks the dropped keys.
    EXPECT_EQ(pt.size(), 19 - 4 + 4);
    // QVariantMap keeps its keys sorted, so the order in which rows were added does not matter
    // here.
    EXPECT_EQ(friction.keys(), pt.keys());
    for (int dropped : {25, 6, 7, 17}) {
        EXPECT_FALSE(pt.contains(QString::number(dropped))) << dropped;
        EXPECT_FALSE(friction.contains(QString::number(dropped))) << dropped;
    }
    EXPECT_EQ(text(pt, 65), "KPL-WJ100-180");
    EXPECT_EQ(text(friction, 65), "KPL-WJ100-120") << "the friction test reads 65 as the joint table";
    EXPECT_EQ(text(pt, 69), "KPL-WJ170-170");
    EXPECT_EQ(text(friction, 66), "KPL-WJ100-142");
    EXPECT_EQ(text(pt, 9), text(joint, 9));
    EXPECT_EQ(pt.value("9").toMap().keys(), QStringList{"description"}) << "descriptions only";
}

TEST(ActuatorModelTable, EachWindowNamesItsVariant)
{
    EXPECT_EQ(ActuatorModelTable::variantNamed("joint"), Variant::JointWindows);
    EXPECT_EQ(ActuatorModelTable::variantNamed("ptTest"), Variant::PtTestWindow);
    EXPECT_EQ(ActuatorModelTable::variantNamed("frictionTest"), Variant::FrictionTestWindow);
    // Names must match exactly: other case, a shortened name and an empty one give no variant.
    for (const char *other : {"", "Joint", "pt", "friction"})
        EXPECT_FALSE(ActuatorModelTable::variantNamed(other).has_value()) << other;
}
