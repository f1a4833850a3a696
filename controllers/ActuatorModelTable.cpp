/*
 * Derives every view of the actuator types from one constant row table: a model text for a single
 * type, or a whole map for QML. The joint variant copies each row with its speed-class fields,
 * while the PT variant edits the same rows through three small difference lists and carries
 * descriptions alone. The friction variant starts from the PT map and puts one joint text back.
 * Nothing is cached, so each call builds a fresh map.
 */
#include "ActuatorModelTable.h"

#include <algorithm>
#include <iterator>

namespace ActuatorModelTable {

namespace {

// The speed limit and the validator names and range texts of its two fields.
struct SpeedClass {
    int value;
    const char *typeMax;
    const char *rangeMax;
    const char *typeMin;
    const char *rangeMin;
};

constexpr SpeedClass kClassA{10000, "number40", "0~9999", "number-40", "-9999~0"};
constexpr SpeedClass kClassB{7000, "number0-7000", "0~7000", "number-7000", "-7000~0"};
constexpr SpeedClass kClassC{5000, "number0-5000", "0~5000", "number-5000", "-5000~0"};

// Rows point at a shared speed class, so changing one class changes the limits of every type that
// uses it.
struct Row {
    int type;
    const char *description;
    const SpeedClass *speed;
};

// The type is the key and must stay unique, because a later insert under the same key replaces the
// earlier one. Descriptions do repeat (5 and 26 are both KPL-WJ60-70), so a text can't be turned
// back into a type.
constexpr Row kJointRows[] = {
    {13, "KPL-WJ30-40", &kClassA},   {11, "KPL-WJ40-52", &kClassA},   {9, "KPL-WJ50-60", &kClassA},
    {19, "KPL-WJ50-70", &kClassA},   {5, "KPL-WJ60-70", &kClassB},    {25, "KPL-WJ60-80", &kClassB},
    {26, "KPL-WJ60-70", &kClassB},   {27, "KPL-WJ60-80", &kClassB},   {6, "KPL-WJ70-90", &kClassB},
    {20, "KPL-WJ70-80", &kClassB},   {21, "KPL-WJ70-90", &kClassB},   {7, "KPL-WJ80-110", &kClassB},
    {17, "KPL-WJ80-110", &kClassB},  {18, "KPL-WJ80-97", &kClassB},   {8, "KPL-WJ100-142", &kClassC},
    {14, "KPL-WJ132-170", &kClassC}, {30, "KPL-WJ100-170", &kClassC}, {31, "KPL-WJ80-110", &kClassB},
    {65, "KPL-WJ100-120", &kClassB},
};

// How the PT test windows' rows differ from the joint rows.
constexpr int kPtDropped[] = {25, 6, 7, 17};
struct TextRow {
    int type;
    const char *description;
};
constexpr TextRow kPtChanged[] = {{65, "KPL-WJ100-180"}};
constexpr TextRow kPtAdded[] = {
    {66, "KPL-WJ100-142"}, {67, "KPL-WJ110-145"}, {68, "KPL-WJ110-170"}, {69, "KPL-WJ170-170"}};

QVariantMap describedAs(const char *description)
{
    return {{QStringLiteral("description"), QString::fromUtf8(description)}};
}

QVariantMap jointRecord(const Row &row)
{
    QVariantMap record = describedAs(row.description);
    record.insert(QStringLiteral("value"), row.speed->value);
    record.insert(QStringLiteral("typeMax"), QString::fromLatin1(row.speed->typeMax));
    record.insert(QStringLiteral("rangeMax"), QString::fromLatin1(row.speed->rangeMax));
    record.insert(QStringLiteral("typeMin"), QString::fromLatin1(row.speed->typeMin));
    record.insert(QStringLiteral("rangeMin"), QString::fromLatin1(row.speed->rangeMin));
    return record;
}

QVariantMap ptTable()
{
    QVariantMap table;
    for (const Row &row : kJointRows) {
        if (std::find(std::begin(kPtDropped), std::end(kPtDropped), row.type) == std::end(kPtDropped))
            table.insert(QString::number(row.type), describedAs(row.description));
    }
    // Has to follow the joint loop: insert overwrites, so 65 goes from KPL-WJ100-120 to
    // KPL-WJ100-180. In the other order the joint text would win.
    for (const TextRow &row : kPtChanged)
        table.insert(QString::number(row.type), describedAs(row.description));
    for (const TextRow &row : kPtAdded)
        table.insert(QString::number(row.type), describedAs(row.description));
    return table;
}

} // namespace

std::optional<QString> jointDescription(const QString &actuatorType)
{
    for (const Row &row : kJointRows) {
        // Formats the row's number instead of parsing the input, which is what keeps "05" from
        // matching type 5. The PT additions 66 to 69 aren't searched.
        if (QString::number(row.type) == actuatorType)
            return QString::fromUtf8(row.description);
    }
    return std::nullopt;
}

QVariantMap variantTable(Variant variant)
{
    switch (variant) {
    case Variant::JointWindows: {
        QVariantMap table;
        for (const Row &row : kJointRows)
            table.insert(QString::number(row.type), jointRecord(row));
        return table;
    }
    case Variant::PtTestWindow:
        return ptTable();
    case Variant::FrictionTestWindow: {
        QVariantMap table = ptTable();
        for (const Row &row : kJointRows) {
            // Overwrites the PT text of 65 with the joint one, again as a description without
            // speed fields.
            if (row.type == 65)
                table.insert(QString::number(row.type), describedAs(row.description));
        }
        return table;
    }
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::optional<Variant> variantNamed(const QString &window)
{
    if (window == QLatin1String("joint"))
        return Variant::JointWindows;
    if (window == QLatin1String("ptTest"))
        return Variant::PtTestWindow;
    if (window == QLatin1String("frictionTest"))
        return Variant::FrictionTestWindow;
    return std::nullopt;
}

} // namespace ActuatorModelTable
