/*
 * Turns one sample's readings into the texts of the chart legends, each paired with the chart and
 * the legend property it belongs to. compose() does the work on plain C++ types; texts() is the
 * QML side, which unpacks the script's target object, calls compose() and repacks the entries as
 * maps. Nothing is kept between calls, so each result depends on the arguments and the installed
 * translator alone.
 */
#include "ChartLegendTexts.h"
#include "ChartNumberText.h"

#include <QJSValue>
#include <QVariantMap>

namespace {

// These strings go out unchanged as `chart` and `property`, so they must equal the names the
// receiving window uses.
const QString kCurrent = QStringLiteral("chartView_current");
const QString kSpeed = QStringLiteral("chartView_speed");
const QString kPosition = QStringLiteral("chartView_position");
const QString kTorque = QStringLiteral("chartView_torque");
const QString kValue = QStringLiteral("lineName");
const QString kTarget = QStringLiteral("lineNameTar");

} // namespace

ChartLegendTexts::ChartLegendTexts(QObject *parent) : QObject(parent) {}

QString ChartLegendTexts::number(double value)
{
    return zem::chart::numberText(value);
}

std::vector<ChartLegendTexts::Entry> ChartLegendTexts::compose(double current, double speed, double position,
                                                               std::optional<double> torque,
                                                               const std::optional<Targets> &targets)
{
    std::vector<Entry> out{
        {kCurrent, kValue, tr("电流 =") + number(current) + QStringLiteral("mA")},
        {kSpeed, kValue, tr("速度 =") + number(speed) + QStringLiteral("  0.01Hz")},
        {kPosition, kValue, tr("位置 =") + number(position) + QStringLiteral("  cnt")},
    };
    // A torque that is not given leaves its entry out altogether; no blank text is produced for
    // its legend.
    if (torque)
        out.push_back({kTorque, kValue, tr("扭矩 = ") + number(*torque)});
    if (targets) {
        out.push_back({kPosition, kTarget, tr("目标位置 = ") + number(targets->position) + QStringLiteral(" cnt")});
        out.push_back({kSpeed, kTarget, (targets->profile ? tr("轮廓速度 = ") : tr("目标速度 = "))
                                            + number(targets->speed) + QStringLiteral(" 0.01Hz")});
        out.push_back({kCurrent, kTarget, tr("目标电流 =") + number(targets->current) + QStringLiteral(" mA")});
    }
    return out;
}

QVariantList ChartLegendTexts::texts(double current, double speed, double position, double torque,
                                     bool torqueShown, const QVariant &targets) const
{
    // An object from QML can arrive as a QJSValue, which is not a map until converted. Null stays
    // something other than a map and so means no targets.
    QVariant given = targets;
    if (given.metaType() == QMetaType::fromType<QJSValue>())
        given = given.value<QJSValue>().toVariant();
    std::optional<Targets> t;
    if (given.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap map = given.toMap();
        // A key missing from the map reads as 0, or as false for `profile`, so an incomplete
        // object still gives all three target texts.
        t = Targets{map.value(QStringLiteral("current")).toDouble(), map.value(QStringLiteral("speed")).toDouble(),
                    map.value(QStringLiteral("position")).toDouble(), map.value(QStringLiteral("profile")).toBool()};
    }
    QVariantList out;
    for (const Entry &e : compose(current, speed, position, torqueShown ? std::optional(torque) : std::nullopt, t))
        out.append(QVariantMap{{QStringLiteral("chart"), e.chart}, {QStringLiteral("property"), e.property},
                               {QStringLiteral("text"), e.text}});
    return out;
}
