/*
 * Checks CurveSelector, a window of check boxes, one per curve, that allows two ticks at most and
 * announces the ticked names through selectionChanged. The tests fill it with setCurves, tick
 * boxes as a user would and compare the complete list of emissions, so a surplus or lacking signal
 * fails too. Names come out in sorted order, whatever the order of ticking.
 */
#include "CurveSelector.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The same range for each name, since these tests look at names alone. The map sorts its keys,
// which sets the order of the boxes.
QMap<QString, QPair<double, double>> curves(const QStringList &names)
{
    QMap<QString, QPair<double, double>> m;
    for (const QString &n : names)
        m.insert(n, {0, 1});
    return m;
}

QList<QStringList> emitted(const QSignalSpy &spy)
{
    QList<QStringList> out;
    for (const QList<QVariant> &args : spy)
        out.append(args.first().toStringList());
    return out;
}

} // namespace

TEST(CurveSelectorTest, AtMostTwoTicked)
{
    struct Case {
        QStringList order;
        QStringList finally;
        // One entry per signal, holding the complete selection at that moment.
        QList<QStringList> emissions;
    };
    // Of the two boxes already ticked, the later name gives way, not the older tick: ticking C
    // after A and B drops B, while ticking A after C and B drops C. Unticking that box signals as
    // well, so the third tick announces the same pair twice.
    const QList<Case> cases = {
        {{"A", "B", "C"}, {"A", "C"}, {{"A"}, {"A", "B"}, {"A", "C"}, {"A", "C"}}},
        {{"C", "B", "A"}, {"A", "B"}, {{"C"}, {"B", "C"}, {"A", "B"}, {"A", "B"}}},
    };
    for (const Case &c : cases) {
        CurveSelector selector;
        selector.setCurves(curves({"A", "B", "C"}));
        QSignalSpy spy(&selector, &CurveSelector::selectionChanged);
        for (const QString &name : c.order)
            selector.checkBox(name)->setChecked(true);
        EXPECT_EQ(selector.selectedCurves(), c.finally);
        EXPECT_EQ(emitted(spy), c.emissions);
    }
}

TEST(CurveSelectorTest, UntickingAndRebuilding)
{
    CurveSelector selector;
    selector.setCurves(curves({"A", "B"}));
    selector.checkBox("A")->setChecked(true);
    QSignalSpy spy(&selector, &CurveSelector::selectionChanged);
    selector.checkBox("A")->setChecked(false);
    EXPECT_EQ(emitted(spy), QList<QStringList>{QStringList{}});

    selector.checkBox("B")->setChecked(true);
    spy.clear();
    selector.setCurves(curves({"B", "C"})); // rebuilt unticked, silently
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(selector.selectedCurves().isEmpty());
    // A rebuild drops the old boxes, and a name without a box gives null.
    EXPECT_EQ(selector.checkBox("A"), nullptr);
    selector.setCurves({});
    EXPECT_TRUE(selector.selectedCurves().isEmpty());
}

TEST(CurveSelectorTest, BoxesTakeColoursInNameOrder)
{
    QStringList names;
    // Padded to two digits so that name order equals number order; unpadded, c10 would sort before
    // c2.
    for (int i = 0; i < 20; ++i)
        names.append(QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')));
    QList<QColor> colours;
    // Sixteen colours for twenty boxes, with hues 0 to 300 in steps of 20. The last four boxes
    // must go without a style sheet and not start the colours again.
    for (int i = 0; i < 16; ++i)
        colours.append(QColor::fromHsv(i * 20, 255, 200));
    CurveSelector selector;
    selector.setColors(colours.constData(), int(colours.size()));
    selector.setCurves(curves(names));
    for (int i = 0; i < 20; ++i) {
        const QString sheet = selector.checkBox(names[i])->styleSheet();
        if (i < 16)
            EXPECT_EQ(sheet, CurveSelector::styleSheetFor(colours[i])) << i;
        else
            EXPECT_TRUE(sheet.isEmpty()) << i;
    }
    EXPECT_TRUE(CurveSelector::styleSheetFor(QColor(0, 100, 0)).contains("border: 2px solid #006400"));
}

TEST(CurveSelectorTest, WindowShowsAndHides)
{
    QWidget host;
    auto *selector = new CurveSelector(&host); // QObject child; its window is a child of host
    EXPECT_FALSE(selector->isVisible());
    EXPECT_EQ(selector->window()->parentWidget(), &host);
    EXPECT_EQ(selector->window()->windowTitle(), "曲线选择器");
    EXPECT_EQ(selector->window()->size(), QSize(200, 400));
    selector->show();
    EXPECT_TRUE(selector->isVisible());
    selector->hide();
    EXPECT_FALSE(selector->isVisible());
}

TEST(CurveSelectorTest, TheGenericSlotsReannounceOrIgnore)
{
    CurveSelector selector;
    selector.setCurves(curves({"A", "B", "C"}));
    selector.checkBox("C")->setChecked(true);
    selector.checkBox("A")->setChecked(true);
    QSignalSpy spy(&selector, &CurveSelector::selectionChanged);
    // Invoked by name, so the assertion also fails if the slot cannot be called that way.
    ASSERT_TRUE(QMetaObject::invokeMethod(&selector, "onCheckBoxClicked"));
    EXPECT_EQ(spy.count(), 0);
    ASSERT_TRUE(QMetaObject::invokeMethod(&selector, "onCheckBoxToggled", Q_ARG(bool, false)));
    EXPECT_EQ(emitted(spy), (QList<QStringList>{{"A", "C"}})) << "the ticked names, whatever the argument";
}
