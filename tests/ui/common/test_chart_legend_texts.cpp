/*
 * Checks the texts written beside the lines of the charts. compose() builds a list of entries,
 * each naming a chart, a property of it and the text to put there; number() formats the values.
 * texts() offers the same to QML, taking a script object for the targets and returning a list of
 * maps. The order of the entries is part of what is checked: current, speed and position readings,
 * then torque if shown, then the targets for position, speed and current.
 */
#include "ChartLegendTexts.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <cmath>

namespace {

using Entry = ChartLegendTexts::Entry;
using Targets = ChartLegendTexts::Targets;

const QString cur = QStringLiteral("chartView_current");
const QString spd = QStringLiteral("chartView_speed");
const QString pos = QStringLiteral("chartView_position");
const QString tq = QStringLiteral("chartView_torque");
// A chart takes its reading under the first property and its target under the second, so both can
// stand on one chart.
const QString name = QStringLiteral("lineName");
const QString tar = QStringLiteral("lineNameTar");

// The three entries that open every composed list, in the order current, speed, position.
std::vector<Entry> readings(const char *current, const char *speed, const char *position)
{
    return {{cur, name, QString::fromUtf8(current)}, {spd, name, QString::fromUtf8(speed)},
            {pos, name, QString::fromUtf8(position)}};
}

} // namespace

// Numbers as the chart's read-out writes a value: shortest form, no exponent below 1e21, no float
// noise past a double's 15 significant digits.
TEST(ChartLegendTexts, WritesNumbersInTheirShortestForm)
{
    // 0.1 + 0.2 is 0.30000000000000004 as a double and becomes "0.3" at 15 digits. Negative zero
    // loses its sign, and 1e21 is the first power of ten written with an exponent.
    const struct { double value; const char *text; } cases[] = {
        {1500, "1500"}, {36.5, "36.5"}, {-12, "-12"}, {0, "0"}, {-0.0, "0"}, {1000000, "1000000"},
        {-2147483648.0, "-2147483648"}, {0.1 + 0.2, "0.3"}, {1e21, "1e+21"},
        {std::nan(""), "NaN"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChartLegendTexts::number(c.value), QString::fromUtf8(c.text)) << c.text;
}

TEST(ChartLegendTexts, ComposesTheReadingsTorqueAndTargetsInWritingOrder)
{
    // An absent optional leaves its entries out, while a torque of 0.0 is still a value and gets
    // its line. The flag in Targets changes only the label of the speed target.
    const struct {
        const char *tag;
        std::optional<double> torque;
        std::optional<Targets> targets;
        std::vector<Entry> expected;
    } cases[] = {
        {"readings only", std::nullopt, std::nullopt, readings("电流 =100mA", "速度 =-200.5  0.01Hz", "位置 =3000  cnt")},
        {"torque shown", 7.25, std::nullopt, [] {
             auto e = readings("电流 =100mA", "速度 =-200.5  0.01Hz", "位置 =3000  cnt");
             e.push_back({tq, name, QStringLiteral("扭矩 = 7.25")});
             return e;
         }()},
        {"targets", std::nullopt, Targets{50, 60, 70, false}, [] {
             // Targets holds current, speed, position, here 50, 60, 70, but the entries are
             // written the other way round: 70, 60, 50.
             auto e = readings("电流 =100mA", "速度 =-200.5  0.01Hz", "位置 =3000  cnt");
             e.push_back({pos, tar, QStringLiteral("目标位置 = 70 cnt")});
             e.push_back({spd, tar, QStringLiteral("目标速度 = 60 0.01Hz")});
             e.push_back({cur, tar, QStringLiteral("目标电流 =50 mA")});
             return e;
         }()},
        {"profile speed target", 0.0, Targets{0, 33, 4500, true}, [] {
             auto e = readings("电流 =100mA", "速度 =-200.5  0.01Hz", "位置 =3000  cnt");
             e.push_back({tq, name, QStringLiteral("扭矩 = 0")});
             e.push_back({pos, tar, QStringLiteral("目标位置 = 4500 cnt")});
             e.push_back({spd, tar, QStringLiteral("轮廓速度 = 33 0.01Hz")});
             e.push_back({cur, tar, QStringLiteral("目标电流 =0 mA")});
             return e;
         }()},
    };
    for (const auto &c : cases) {
        const auto got = ChartLegendTexts::compose(100, -200.5, 3000, c.torque, c.targets);
        // The sizes must match before the loop, which indexes both lists by the length of `got`.
        ASSERT_EQ(got.size(), c.expected.size()) << c.tag;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].chart, c.expected[i].chart) << c.tag << " #" << i;
            EXPECT_EQ(got[i].property, c.expected[i].property) << c.tag << " #" << i;
            EXPECT_EQ(got[i].text, c.expected[i].text) << c.tag << " #" << i;
        }
    }
}

// What QML hands over: the torque only when shown, targets as a script object or null.
TEST(ChartLegendTexts, ReadsTheTargetsQmlPasses)
{
    const ChartLegendTexts texts;
    // The torque of 4 is passed but not shown, and null stands for no targets, so only the three
    // readings remain.
    const QVariantList none = texts.texts(1, 2, 3, 4, false, QVariant::fromValue(nullptr));
    ASSERT_EQ(none.size(), 3);
    EXPECT_EQ(none.at(2).toMap().value("text").toString(), QStringLiteral("位置 =3  cnt"));

    const QVariantMap profile{{"current", 0}, {"speed", 33}, {"position", 4500}, {"profile", true}};
    const QVariantList all = texts.texts(1, 2, 3, 4, true, profile);
    // Three readings, the torque and three targets make 7. The torque is at 3 and the position
    // target at 4, which puts the speed target at 5.
    ASSERT_EQ(all.size(), 7);
    EXPECT_EQ(all.at(3).toMap().value("text").toString(), QStringLiteral("扭矩 = 4"));
    EXPECT_EQ(all.at(5).toMap().value("chart").toString(), spd);
    EXPECT_EQ(all.at(5).toMap().value("property").toString(), tar);
    EXPECT_EQ(all.at(5).toMap().value("text").toString(), QStringLiteral("轮廓速度 = 33 0.01Hz"));

    // Without the torque the speed target moves up to index 4. The map has no "profile" key, and
    // that counts as false: the label is the plain target speed.
    const QVariantList plain = texts.texts(1, 2, 3, 4, false, QVariantMap{{"current", 9}, {"speed", 0}, {"position", 0}});
    ASSERT_EQ(plain.size(), 6);
    EXPECT_EQ(plain.at(4).toMap().value("text").toString(), QStringLiteral("目标速度 = 0 0.01Hz"));
}

// The texts moved out of the windows keep their English.
TEST(ChartLegendTexts, KeepsTheEnglishTexts)
{
    QTranslator english;
    ASSERT_TRUE(english.load(ZEM_LANGUAGE_DIR "/english.qm"));
    QCoreApplication::installTranslator(&english);
    // The texts are translated while compose() runs, so both calls must come between installing
    // and removing the translator. The entries hold finished strings and can be compared
    // afterwards.
    const auto got = ChartLegendTexts::compose(100, 200, 3000, 7, Targets{1, 2, 3, true});
    const auto plainSpeed = ChartLegendTexts::compose(0, 0, 0, std::nullopt, Targets{0, 2, 0, false});
    QCoreApplication::removeTranslator(&english);

    QStringList all;
    for (const Entry &e : got)
        all << e.text;
    EXPECT_EQ(all, (QStringList{"Current = 100mA", "Speed = 200  0.01Hz", "Position = 3000  cnt", "Torque = 7",
                                "Target position = 3 cnt", "Profile speed = 2 0.01Hz", "Target current = 1 mA"}));
    // The list above has the profile label for speed, so the other label needs this second
    // composition.
    EXPECT_EQ(plainSpeed.at(4).text, QStringLiteral("Target speed = 2 0.01Hz"));
}
