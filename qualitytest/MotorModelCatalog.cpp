/*
 * Turns actuator type, reduction ratio or model text into a joint module's current limits and
 * rated speed. The per-ratio table holds full specs under (type, ratio), and a second table holds
 * the base code and speed of each type. A base code is first resolved to a type through the second
 * table, then to a spec through the first. The tables are rebuilt as values wherever a lookup
 * needs one, so no lookup changes what another sees.
 */
#include "MotorModelCatalog.h"

#include <QRegularExpression>
#include <initializer_list>

namespace MotorModelCatalog {

namespace {

// One row covers all the ratios that share the same limits. A type whose limits differ by ratio
// takes several rows, as type 9 does for 51, 81 and 101.
struct SpecRow {
    int type;
    const char *stem;
    std::initializer_list<int> ratios;
    int minCurrent;
    int maxCurrent;
    int ratedSpeed;
};

} // namespace

// Callers recognise a miss by the model code alone, since the 5000 rated speed is also a value of
// real rows.
MotorModelSpec unknownSpec()
{
    return {QStringLiteral("Unknown"), 0, 0, 5000};
}

MotorModelSpecTable buildModelSpecTable()
{
    // Static storage also keeps the arrays behind each ratios list alive as long as the rows.
    static const SpecRow rows[] = {
        {5, "KPL-WJ60-70-PRO", {51, 81, 101, 121}, 300, 700, 5000},
        {6, "KPL-WJ70-90-PRO", {51, 81, 101, 121}, 400, 900, 5000},
        {7, "KPL-WJ80-110-PRO", {51, 81, 101, 121}, 500, 1400, 3000},
        {8, "KPL-WJ100-142-PRO", {51, 81, 101, 121}, 600, 1900, 2000},
        {9, "KPL-WJ50-60-PRO", {51}, 200, 600, 5000},
        {9, "KPL-WJ50-60-PRO", {81}, 300, 700, 5000},
        {9, "KPL-WJ50-60-PRO", {101}, 100, 600, 5000},
        {11, "KPL-WJ40-52-PRO", {51, 101}, 100, 500, 5000},
        {13, "KPL-WJ30-40-PRO", {51}, 120, 450, 5000},
        {13, "KPL-WJ30-40-PRO", {101}, 90, 400, 5000},
        {14, "KPL-WJ110-170-PRO", {51, 81, 101, 121}, 1000, 3000, 2000},
        {17, "KPL-WJ80-110-PRO", {51, 81, 101, 121}, 500, 1400, 3000},
        {18, "KPL-WJ80-97-PRO", {51, 81, 101, 121}, 500, 1400, 3000},
        {19, "KPL-WJ50-70-PRO", {51}, 300, 500, 5000},
        {19, "KPL-WJ50-70-PRO", {81}, 300, 600, 5000},
        {19, "KPL-WJ50-70-PRO", {101}, 250, 500, 5000},
        {20, "KPL-WJ70-80-PRO", {51, 81, 121}, 450, 900, 5000},
        {20, "KPL-WJ70-80-PRO", {101}, 350, 900, 5000},
        {21, "KPL-WJ70-90-PRO", {51, 81, 101, 121}, 400, 900, 5000},
        {25, "KPL-WJ60-80-PRO", {51, 81, 101, 121}, 350, 800, 5000},
        {26, "KPL-WJ60-70-PRO", {51, 81, 101, 121}, 300, 700, 5000},
        {27, "KPL-WJ60-80-PRO", {51, 81, 101, 121}, 350, 800, 5000},
        {30, "KPL-WJ100-170-PRO", {51, 81, 101, 121}, 1000, 3000, 2000},
        {31, "KPL-WJ80-110-PRO", {51, 81, 101, 121}, 500, 1400, 3000},
        {65, "KPL-WJ100-120-PRO", {51, 81, 101, 121}, 500, 1600, 2000},
    };
    MotorModelSpecTable table;
    for (const SpecRow &row : rows) {
        for (int ratio : row.ratios) {
            // The key pair must be unique across rows, because insert replaces an earlier entry.
            // Type 5 with ratio 51 becomes "KPL-WJ60-70-PRO-51", 300 to 700 mA, 5000 rpm.
            table.insert({row.type, ratio},
                         {QStringLiteral("%1-%2").arg(QLatin1String(row.stem)).arg(ratio), row.minCurrent,
                          row.maxCurrent, row.ratedSpeed});
        }
    }
    return table;
}

// The same type codes as MotorSearch::getModelName, kept apart on purpose: this table serves the
// quality test (rated speed, "Unknown" for a type without a standard), that one names search results.
ActuatorTypeTable buildActuatorTypeTable()
{
    static const struct {
        int type;
        const char *code;
        int ratedSpeed;
    } rows[] = {
        {5, "KPL-WJ60-70-PRO", 5000},   {6, "KPL-WJ70-90-PRO", 5000},    {7, "KPL-WJ80-110-PRO", 3000},
        {8, "KPL-WJ100-142-PRO", 2000}, {9, "KPL-WJ50-60-PRO", 5000},    {11, "KPL-WJ40-52-PRO", 5000},
        {13, "KPL-WJ30-40-PRO", 5000},  {14, "KPL-WJ32-170-PRO", 2000},  {15, "KPL-WJ10-414-PRO", 5000},
        {17, "KPL-WJ80-110-PRO", 3000}, {18, "KPL-WJ80-97-PRO", 3000},   {19, "KPL-WJ50-70-PRO", 5000},
        {20, "KPL-WJ70-80-PRO", 5000},  {21, "KPL-WJ70-90-PRO", 5000},   {25, "KPL-WJ60-80-PRO", 5000},
        {26, "KPL-WJ60-70-PRO", 5000},  {27, "KPL-WJ60-80-PRO", 5000},   {30, "KPL-WJ100-170-PRO", 2000},
        {31, "KPL-WJ80-110-PRO", 3000}, {65, "KPL-WJ100-120-PRO", 3000},
    };
    ActuatorTypeTable table;
    for (const auto &row : rows)
        table.insert(row.type, {QLatin1String(row.code), row.ratedSpeed});
    return table;
}

MotorModelSpec findModelSpec(int actuatorTypeId, int ratio, const MotorModelSpecTable &table)
{
    // The exact ratio wins; an entry stored under ratio -1 is tried only after it misses.
    auto it = table.constFind({actuatorTypeId, ratio});
    if (it == table.constEnd())
        it = table.constFind({actuatorTypeId, -1});
    return it == table.constEnd() ? unknownSpec() : it.value();
}

ActuatorTypeInfo findActuatorTypeById(int actuatorTypeId, const ActuatorTypeTable &table)
{
    const auto it = table.constFind(actuatorTypeId);
    return it == table.constEnd() ? ActuatorTypeInfo{QStringLiteral("Unknown"), 5000} : it.value();
}

// Several types share a code, and the map iterates in ascending key order, so the lowest type
// wins: "KPL-WJ80-110-PRO" gives 7, not 17 or 31. The match is exact and case-sensitive; -1 means
// no match.
int getActuatorTypeId(const QString &baseModelCode)
{
    const ActuatorTypeTable table = buildActuatorTypeTable();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.value().baseModelCode == baseModelCode)
            return it.key();
    }
    return -1;
}

// A ratio of -1, or one without a row, still gives a known type its base code and rated speed,
// with general limits of 500 to 1400 mA. "KPL-WJ60-70-PRO" with 101 gives 300 to 700 mA; with -1
// it gives 500 to 1400.
MotorModelSpec getModelSpec(const QString &baseModelCode, int ratio)
{
    const int type = getActuatorTypeId(baseModelCode);
    if (type == -1)
        return unknownSpec();
    if (ratio != -1) {
        const MotorModelSpec modelRow = findModelSpec(type, ratio, buildModelSpecTable());
        if (modelRow.modelCode != QLatin1String("Unknown"))
            return modelRow;
    }
    const ActuatorTypeInfo info = findActuatorTypeById(type, buildActuatorTypeTable());
    return {info.baseModelCode, 500, 1400, info.ratedSpeed};
}

QString parseModelKey(const QString &model)
{
    static const QRegularExpression pattern(QStringLiteral("WJ(\\d+)-(\\d+)"));
    // Upper case lets "kpl-wj60-70-pro" match the case-sensitive pattern.
    QString text = model.trimmed().toUpper();
    text.remove(QStringLiteral("-B"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    return QStringLiteral("%1_%2").arg(match.captured(1), match.captured(2));
}

// Compares the segments as text, so "060" does not match "60". The ratio must match exactly, and
// among types of equal size the lowest wins: "60", "80", 51 returns the row of type 25, not 27.
MotorModelSpec findModelSpecByPair(const QString &firstSegment, const QString &secondSegment, int ratio)
{
    const QString wanted = QStringLiteral("%1_%2").arg(firstSegment, secondSegment);
    const MotorModelSpecTable table = buildModelSpecTable();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.key().second != ratio)
            continue;
        if (parseModelKey(it.value().modelCode) == wanted)
            return it.value();
    }
    return unknownSpec();
}

} // namespace MotorModelCatalog
