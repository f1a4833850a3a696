/*
 * Drives the DataView window as a user would: it imports recordings, ticks curves, drags, zooms
 * and clicks, then reads back graphs, axis ranges, labels and colours. An import goes on after
 * importFile returns, so tests wait for isImporting to turn false before they tick boxes. The
 * range on the time axis and the window of loaded data are separate states: a wheel zoom changes
 * the first alone, and a mouse release queues the reload that brings the second into line. The
 * event loop therefore has to run between a release and its checks. Curve pens and the style
 * sheets of the selector's boxes must agree throughout.
 */
#include "CurveSelector.h"
#include "DataView.h"
#include "DataViewMng.h"
#include "ImportDataHelper.h"
#include "TestWait.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <qcustomplot.h>

namespace {

// A recording in the recorder's layout, one row per 40 ms: columns named as given, each value
// computed from the row number.
QString writeRecording(const QTemporaryDir &dir, const QString &name, const QStringList &columns,
                       int rows, const std::function<double(int column, int row)> &value)
{
    // Starts with the UTF-8 byte order mark, then a title line, then the header with the time
    // column in front of the named ones.
    QByteArray out = "\xEF\xBB\xBFKPL-WJ60-70-PRO-101,2024.05.17 09:30:12\r\n时间";
    for (const QString &c : columns)
        out += "," + c.toUtf8();
    out += "\r\n";
    const QDateTime t0 = QDateTime::fromString("2024.05.17 09:30:12:000", "yyyy.MM.dd HH:mm:ss:zzz");
    for (int r = 0; r < rows; ++r) {
        // Row r lies r * 40 ms after the start, so row 25 is at 1 s. The tests turn rows into
        // seconds with the factor 0.04.
        out += t0.addMSecs(qint64(r) * 40).toString("yyyy.MM.dd HH:mm:ss:zzz").toLatin1();
        for (int c = 0; c < columns.size(); ++c)
            out += "," + QByteArray::number(value(c, r), 'g', 6);
        // Rows end in a comma and the header does not, so each row has one empty field more than
        // there are column names.
        out += ",\r\n";
    }
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(out);
    return path;
}

// False means that the import did not start or was still running after 10 s. True says only that
// it ended: a file that fails while being read ends this way too, so callers check the curves
// themselves.
bool importAndWait(DataView &view, const QString &path)
{
    if (!view.importFile(path))
        return false;
    return zem::test::waitUntil([&] { return !view.isImporting(); }, 10000);
}

// Needs a finished import, since the selector does not exist before the first one. The order of
// names matters because the selector keeps two ticks at most. A box already ticked stays as it is
// and signals nothing.
void tick(DataView &view, const QStringList &names)
{
    for (const QString &n : names)
        view.curveSelector()->checkBox(n)->setChecked(true);
}

QPair<double, double> rangeOf(QCPAxis *axis)
{
    return {axis->range().lower, axis->range().upper};
}

// Delivers the event directly, so its handler has run on return; work the handler queues has not.
// As in Qt, buttons is the state after the event: a release passes NoButton there, and a move
// passes NoButton as the button that changed.
void sendMouse(QWidget *w, QEvent::Type type, QPointF pos, Qt::MouseButtons buttons,
               Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent ev(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// Sets the time range in code and then sends a lone release, since it is the release that makes
// the view load data for the range on show.
void releaseWithRange(DataView &view, double lo, double hi)
{
    view.plot()->xAxis->setRange(lo, hi);
    const QPointF centre = view.plot()->axisRect()->rect().center();
    sendMouse(view.plot(), QEvent::MouseButtonRelease, centre, Qt::NoButton);
    QCoreApplication::processEvents(); // the reload is queued behind the release
}

} // namespace

TEST(DataViewTest, SelectorActionsWaitForTheFirstImport)
{
    DataView view;
    // Both actions have to do nothing while there is no selector, and must not create one.
    view.reopenSelectorAction()->trigger();
    view.hideSelectorAction()->trigger();
    EXPECT_EQ(view.curveSelector(), nullptr);
    EXPECT_FALSE(view.isImporting());
    EXPECT_EQ(view.dataWindow(), qMakePair(-10.0, 110.0));
}

TEST(DataViewTest, ImportMakesHiddenCurvesInTheirBoxColours)
{
    DataView view;
    view.show();
    ASSERT_TRUE(importAndWait(view, QStringLiteral(TEST_DATA_DIR "/recorded_sample.csv")));
    ASSERT_EQ(view.curves().size(), 12);
    ASSERT_NE(view.curveSelector(), nullptr);
    EXPECT_TRUE(view.curveSelector()->isVisible());
    // The visible flag in the record and the one of the graph are separate, so both are checked.
    for (const DataView::CurveInfo &c : view.curves()) {
        EXPECT_FALSE(c.visible);
        EXPECT_FALSE(c.graph->visible());
        EXPECT_EQ(view.curveSelector()->checkBox(c.name)->styleSheet(),
                  CurveSelector::styleSheetFor(c.graph->pen().color()))
            << c.name.toStdString();
    }
    view.hideSelectorAction()->trigger();
    EXPECT_FALSE(view.curveSelector()->isVisible());
    view.reopenSelectorAction()->trigger();
    EXPECT_TRUE(view.curveSelector()->isVisible());
}

TEST(DataViewTest, CurvesSplitOverTheTwoValueAxes)
{
    QTemporaryDir dir;
    // P spans 0..10, Q 900..1000, R stays at 5.
    const QString path = writeRecording(dir, "axes.csv", {"P", "Q", "R"}, 101, [](int c, int r) {
        return c == 0 ? r / 10.0 : c == 1 ? 900.0 + r : 5.0;
    });
    struct Case {
        QStringList ticked;
        QPair<double, double> left;
        QPair<double, double> right;
    };
    // The margin is a tenth of the span on each side: 0 to 10 becomes -1 to 11, and 900 to 1000
    // becomes 890 to 1010. The flat R has no span and gets 1 on each side, 4 to 6. A single curve
    // uses the right axis and leaves the left at 0 to 100; with two, P takes the left and Q the
    // right.
    const QList<Case> cases = {
        {{"P"}, {0, 100}, {-1, 11}},
        {{"P", "Q"}, {-1, 11}, {890, 1010}},
        {{"R"}, {0, 100}, {4, 6}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ticked.join(',').toStdString());
        // A fresh view per case, so the axis ranges start from their defaults.
        DataView view;
        ASSERT_TRUE(importAndWait(view, path));
        tick(view, c.ticked);
        const auto left = rangeOf(view.plot()->yAxis);
        const auto right = rangeOf(view.plot()->yAxis2);
        EXPECT_NEAR(left.first, c.left.first, 1e-9);
        EXPECT_NEAR(left.second, c.left.second, 1e-9);
        EXPECT_NEAR(right.first, c.right.first, 1e-9);
        EXPECT_NEAR(right.second, c.right.second, 1e-9);
        EXPECT_EQ(view.plot()->yAxis->label(), "左Y轴");
        EXPECT_EQ(view.plot()->yAxis2->label(), "右Y轴");
        if (c.ticked.size() == 2) {
            EXPECT_EQ(view.curves().value("P").graph->valueAxis(), view.plot()->yAxis);
            EXPECT_EQ(view.curves().value("Q").graph->valueAxis(), view.plot()->yAxis2);
        }
    }

    // Ticking a third curve leaves two shown, one per axis.
    DataView view;
    ASSERT_TRUE(importAndWait(view, path));
    // The limit comes from the selector, which unticks a box to make room; the view has to follow
    // that and hide its graph.
    tick(view, {"P", "Q", "R"});
    int shown = 0;
    for (const DataView::CurveInfo &c : view.curves())
        shown += c.graph->visible() ? 1 : 0;
    EXPECT_EQ(shown, 2);
}

TEST(DataViewTest, ThinningKeepsEachColumnsExtremes)
{
    // 1000 points, one spike up and one down inside the same column.
    QList<double> x, y;
    for (int i = 0; i < 1000; ++i) {
        x.append(i);
        y.append(i == 501 ? 50 : i == 503 ? -50 : 0);
    }
    const QList<qsizetype> taken = DataView::thinIndices(x.constData(), y.constData(), 0, 999, 0, 999, 100);
    EXPECT_LE(taken.size(), 100);
    // Ascending indices keep the thinned points in time order, even where a low and a high come
    // from the same column.
    EXPECT_TRUE(std::is_sorted(taken.cbegin(), taken.cend()));
    EXPECT_TRUE(taken.contains(501));
    EXPECT_TRUE(taken.contains(503));
    EXPECT_EQ(taken.first(), 0);
    EXPECT_EQ(taken.last(), 999);
    // Ten points are below the limit of 100, so they are taken whole.
    EXPECT_EQ(DataView::thinIndices(x.constData(), y.constData(), 10, 19, 10, 19, 100).size(), 10);
}

TEST(DataViewTest, OneSamplePeakSurvivesAtFiftyThousandPoints)
{
    QTemporaryDir dir;
    // 50000 rows at 40 ms end at 1999.96 s, and the peak is a single row at 31234 * 0.04 = 1249.36
    // s. Thinning that took points at even steps could easily miss it.
    const QString path = writeRecording(dir, "peak.csv", {"S"}, 50000, [](int, int r) {
        return r == 31234 ? 1000.0 : std::sin(r / 50.0);
    });
    DataView view;
    view.show();
    ASSERT_TRUE(importAndWait(view, path));
    tick(view, {"S"});
    releaseWithRange(view, -1, 2001); // the whole recording: 50000 points in the window
    EXPECT_EQ(view.dataWindow(), qMakePair(-1.0, 2001.0));
    const QCPGraph *graph = view.curves().value("S").graph;
    EXPECT_LE(graph->dataCount(), DataView::MaxPointsPerCurve);
    // The lower bound guards against thinning far more than the limit asks for.
    EXPECT_GT(graph->dataCount(), DataView::MaxPointsPerCurve / 2);
    double top = 0;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        top = std::max(top, it->value);
    // Exact comparison holds because 1000 passes unchanged through the six digits written to the
    // file.
    EXPECT_EQ(top, 1000.0);

    // A window beyond the end of the data empties the shown curve.
    releaseWithRange(view, 3000, 3100);
    EXPECT_EQ(graph->dataCount(), 0);
}

TEST(DataViewTest, DragMovesTheTimeWindowAndClickShowsThePoint)
{
    QTemporaryDir dir;
    // The value is the row number, so at time t the curve stands at t / 0.04. The 3000 rows end at
    // 119.96 s, beyond the initial window's end at 110, which leaves data for the drag to bring
    // in.
    const QString path = writeRecording(dir, "drag.csv", {"S"}, 3000, [](int, int r) { return r; });
    DataView view;
    view.resize(1000, 700);
    view.show();
    ASSERT_TRUE(importAndWait(view, path));
    tick(view, {"S"});
    QCustomPlot *plot = view.plot();
    // Lays out the plot first, because the pixel positions below are taken from its axis
    // rectangle.
    plot->replot();

    // Drag to the left by 200 pixels: the time axis moves right, the value axes stay.
    const QRect rect = plot->axisRect()->rect();
    const QPointF from(rect.center().x() + 100, rect.center().y() + 50);
    const QPointF to = from - QPointF(200, 0);
    // A single curve is drawn on the right axis, so this is the value axis that a drag could
    // wrongly move.
    const auto rightBefore = rangeOf(plot->yAxis2);
    sendMouse(plot, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // Moves in two steps with the left button held, as a real drag arrives, instead of one jump.
    sendMouse(plot, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton, Qt::NoButton);
    sendMouse(plot, QEvent::MouseMove, to, Qt::LeftButton, Qt::NoButton);
    sendMouse(plot, QEvent::MouseButtonRelease, to, Qt::NoButton);
    QCoreApplication::processEvents();
    EXPECT_GT(plot->xAxis->range().lower, -10.0 + 1.0);
    EXPECT_EQ(rangeOf(plot->yAxis2), rightBefore);
    EXPECT_EQ(view.dataWindow(), rangeOf(plot->xAxis));
    const QCPGraph *graph = view.curves().value("S").graph;
    // The last loaded point lies past the old end at 110, which it could not do if only the axis
    // had moved.
    EXPECT_GT(graph->data()->constEnd()[-1].key, 110.0); // data reloaded for the new window

    // A wheel zoom changes the time range only, and reloads nothing.
    const auto windowBefore = view.dataWindow();
    // An angle delta of 120 is one wheel notch. The loaded window must stay as it was until a
    // mouse release.
    QWheelEvent wheel(rect.center(), plot->mapToGlobal(rect.center()), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(plot, &wheel);
    EXPECT_NE(rangeOf(plot->xAxis), windowBefore);
    EXPECT_EQ(view.dataWindow(), windowBefore);
    EXPECT_EQ(rangeOf(plot->yAxis2), rightBefore);

    // A click on the curve marks the nearest point and labels it.
    plot->replot();
    const double key = (plot->xAxis->range().lower + plot->xAxis->range().upper) / 2;
    // The curve's value at time key is key / 0.04, read on the right axis. The 3 pixels added put
    // the click just beside the curve, since a user seldom hits it exactly.
    const QPointF onCurve(plot->xAxis->coordToPixel(key), plot->yAxis2->coordToPixel(key / 0.04) + 3);
    // Press and release at the same spot make a click; with no movement between them the time
    // range stays put.
    sendMouse(plot, QEvent::MouseButtonPress, onCurve, Qt::LeftButton);
    sendMouse(plot, QEvent::MouseButtonRelease, onCurve, Qt::NoButton);
    QCoreApplication::processEvents(); // the click also ends the wheel zoom: data reload
    // The record is a copy, but its tracer and label are pointers, so the checks after unticking
    // still see the live widgets.
    const DataView::CurveInfo info = view.curves().value("S");
    EXPECT_TRUE(info.tracer->visible());
    EXPECT_TRUE(info.label->isVisible());
    EXPECT_TRUE(info.label->text().startsWith("曲线: S\nX: ")) << info.label->text().toStdString();
    const QStringList lines = info.label->text().split('\n');
    ASSERT_EQ(lines.size(), 3);
    // mid(3) cuts off "X: " and, on the next line, the equally long prefix of the value. The
    // nearest point may lie a little off the click, hence 0.5 s.
    EXPECT_NEAR(lines[1].mid(3).toDouble(), key, 0.5);
    // Value * 0.04 must give back the time, which proves that both numbers belong to the same
    // recorded point.
    EXPECT_NEAR(lines[2].mid(3).toDouble() * 0.04, lines[1].mid(3).toDouble(), 1e-3);
    // Centred above the point in window space.
    const QPoint point = plot->mapTo(&view, onCurve.toPoint());
    EXPECT_LT(info.label->geometry().bottom(), point.y());
    EXPECT_NEAR(info.label->geometry().center().x(), point.x(), 5);

    tick(view, {"S"}); // no change: the label stays
    view.curveSelector()->checkBox("S")->setChecked(false);
    EXPECT_FALSE(info.label->isVisible());
}

TEST(DataViewTest, SecondImportKeepsColoursMatchingAndDropsStaleData)
{
    QTemporaryDir dir;
    // A is in both files with different values, B only in this one and C only in the second, which
    // covers a kept, a dropped and a new curve.
    const QString first = writeRecording(dir, "one.csv", {"A", "B"}, 100, [](int c, int r) {
        return c == 0 ? r : 10.0;
    });
    const QString second = writeRecording(dir, "two.csv", {"A", "C"}, 100, [](int c, int r) {
        return c == 0 ? 500.0 + r : -r;
    });
    DataView view;
    ASSERT_TRUE(importAndWait(view, first));
    // Loads points into B before the second import, so that there is something stale to be
    // dropped.
    tick(view, {"B"});
    ASSERT_GT(view.curves().value("B").graph->dataCount(), 0);
    ASSERT_TRUE(importAndWait(view, second));
    // B stays in the list although the second file lacks it: A, B and C make three.
    EXPECT_EQ(view.curves().size(), 3);
    QSet<QRgb> colours;
    for (const DataView::CurveInfo &c : view.curves()) {
        colours.insert(c.graph->pen().color().rgb());
        EXPECT_EQ(view.curveSelector()->checkBox(c.name)->styleSheet(),
                  CurveSelector::styleSheetFor(c.graph->pen().color()));
        EXPECT_FALSE(c.graph->visible()); // the boxes start unticked, so nothing is shown
    }
    EXPECT_EQ(colours.size(), 3);
    EXPECT_EQ(view.curves().value("A").minValue, 500.0); // scaled by the file now loaded

    tick(view, {"B"}); // not in the new file: shows nothing rather than the old file's points
    EXPECT_EQ(view.curves().value("B").graph->dataCount(), 0);
}

TEST(DataViewTest, FailedImportIsReportedAndReleasesTheWindow)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath("bad.csv");
    QFile f(bad);
    f.open(QIODevice::WriteOnly);
    f.write("title\nA,B\n1,2\n");
    f.close();
    DataView view;
    // The file opens, so the import starts and returns true. The lack of a time column shows up
    // only during reading and is reported in the status bar.
    EXPECT_TRUE(view.importFile(bad));
    ASSERT_TRUE(zem::test::waitUntil([&] { return !view.isImporting(); }));
    EXPECT_TRUE(view.statusBar()->currentMessage().contains("未找到时间列"));
    // A file that does not exist is refused at once, and the importing state must not stay set.
    EXPECT_FALSE(view.importFile(dir.filePath("missing.csv")));
    EXPECT_FALSE(view.isImporting());

    // The window still imports and reloads afterwards.
    ASSERT_TRUE(importAndWait(view, QStringLiteral(TEST_DATA_DIR "/recorded_sample.csv")));
    tick(view, {"速度"});
    EXPECT_GT(view.curves().value("速度").graph->dataCount(), 0);
}

TEST(DataViewTest, ManagerOpensAFreshWindow)
{
    DataViewMng mng;
    mng.showDataView();
    // A QPointer turns null when its object is deleted, which lets the test see that the old
    // window is gone.
    QPointer<DataView> first = mng.view();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    ASSERT_TRUE(importAndWait(*first, QStringLiteral(TEST_DATA_DIR "/recorded_sample.csv")));
    // Started and not waited for, so the window is still importing when it is replaced.
    ASSERT_TRUE(first->importFile(QStringLiteral(TEST_DATA_DIR "/recorded_sample.csv")));
    mng.showDataView(); // deletes the old window in the middle of its import
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(mng.view(), nullptr);
    EXPECT_TRUE(mng.view()->curves().isEmpty());
    // Lets events left over from the interrupted import run; none may reach the deleted window.
    QCoreApplication::processEvents();
}

// Draws two curves of a recording; with ZEM_SHOT_DIR set the window is saved there as a PNG.
TEST(DataViewTest, DrawsTwoCurvesOfARecording)
{
    DataView view;
    view.resize(1000, 700);
    view.show();
    ASSERT_TRUE(importAndWait(view, QStringLiteral(TEST_DATA_DIR "/recorded_sample.csv")));
    tick(view, {"电流", "位置"});
    releaseWithRange(view, -0.5, 10.5);
    view.plot()->replot();
    QCoreApplication::processEvents();
    const QImage shot = view.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Both curve colours appear in the plot.
    QSet<QRgb> seen;
    // Collects each colour in the picture, with alpha masked off, so that the search does not
    // depend on where the curves run.
    for (int yy = 0; yy < shot.height(); ++yy)
        for (int xx = 0; xx < shot.width(); ++xx)
            seen.insert(shot.pixel(xx, yy) & 0xFFFFFF);
    for (const char *name : {"电流", "位置"})
        EXPECT_TRUE(seen.contains(view.curves().value(name).graph->pen().color().rgb() & 0xFFFFFF))
            << name;
    const QByteArray dirEnv = qgetenv("ZEM_SHOT_DIR");
    if (!dirEnv.isEmpty()) {
        shot.save(QString::fromLocal8Bit(dirEnv) + "/data_view.png");
        view.curveSelector()->window()->grab().save(QString::fromLocal8Bit(dirEnv) + "/selector.png");
    }

    // Zoom in on the time axis around its centre, then drag it 150 pixels to the left.
    QCustomPlot *plot = view.plot();
    const QPointF centre = plot->axisRect()->rect().center();
    // Three notches narrow the time range around the centre, which stays near 5 s.
    for (int i = 0; i < 3; ++i) {
        QWheelEvent wheel(centre, plot->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot, &wheel);
    }
    sendMouse(plot, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    sendMouse(plot, QEvent::MouseMove, centre - QPointF(150, 0), Qt::LeftButton, Qt::NoButton);
    sendMouse(plot, QEvent::MouseButtonRelease, centre - QPointF(150, 0), Qt::NoButton);
    QCoreApplication::processEvents();
    const QCPRange zoomed = plot->xAxis->range();
    // The range was 11 s wide, from -0.5 to 10.5, so after zooming it must be below 7.7 s.
    EXPECT_LT(zoomed.size(), 11.0 * 0.7);
    // A drag to the left moves the range to later times, past its former centre at 5 s.
    EXPECT_GT(zoomed.center(), 5.0);
    EXPECT_EQ(view.dataWindow(), qMakePair(zoomed.lower, zoomed.upper));
    plot->replot();
    if (!dirEnv.isEmpty()) {
        view.grab().save(QString::fromLocal8Bit(dirEnv) + "/data_view_zoomed.png");
        // The condition is never true, so this waits out the full 1.5 s, and only when pictures
        // were asked for.
        zem::test::waitUntil([] { return false; }, 1500); // time for a screen shot from outside
    }
}

TEST(DataViewTest, TwentyCurvesWrapThePaletteAndKeepBoxesMatching)
{
    QTemporaryDir dir;
    QStringList columns;
    for (int i = 0; i < 20; ++i)
        columns.append(QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')));
    const QString path = writeRecording(dir, "wide.csv", columns, 5, [](int c, int r) { return c * r; });
    DataView view;
    ASSERT_TRUE(importAndWait(view, path));
    ASSERT_EQ(view.curves().size(), 20);
    for (int i = 0; i < 20; ++i) {
        const DataView::CurveInfo c = view.curves().value(columns[i]);
        // The palette has 16 colours, so c16 takes the colour of c00 again: 16 % 16 is 0. Boxes
        // repeat colours in step with their curves.
        EXPECT_EQ(c.graph->pen().color(), DataView::curvePalette()[size_t(i % 16)]) << i;
        EXPECT_EQ(view.curveSelector()->checkBox(columns[i])->styleSheet(),
                  CurveSelector::styleSheetFor(c.graph->pen().color()))
            << i;
    }
}

// On a dark plot the palette's dark tones are drawn lightened, in curve and box alike; a switch
// back to a light plot gives the palette's own colours again, ticks kept.
TEST(DataViewTest, CurvesStayVisibleOnTheDarkThemesPlot)
{
    // The palette belongs to the whole application, so it is kept here and put back at the end;
    // otherwise later tests would run with this one's colours.
    const QPalette before = QApplication::palette();
    const auto widgetsIn = [](const QColor &base) {
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Base, base);
        QApplication::setPalette(p, "QWidget"); // as the theme sets it
    };
    widgetsIn(QColor("#2f2f2f"));
    DataView view;
    view.show();
    ASSERT_TRUE(importAndWait(view, QStringLiteral(TEST_DATA_DIR "/recorded_sample.csv")));
    const QString first = view.curves().keys().first();
    tick(view, {first});
    const auto check = [&view](bool dark) {
        // Counts along with byName, which is sorted by name, because palette colours are handed
        // out in name order.
        int i = 0;
        QMap<QString, DataView::CurveInfo> byName;
        for (const DataView::CurveInfo &c : view.curves())
            byName.insert(c.name, c);
        for (const DataView::CurveInfo &c : byName) {
            const QColor pen = c.graph->pen().color();
            // The record keeps the palette's own colour and only the pen is adapted to the
            // background. That is how the switch back to light can restore it exactly.
            EXPECT_EQ(pen, dark ? DataView::shownColour(c.colour, QColor("#2f2f2f")) : c.colour) << c.name.toStdString();
            if (dark) {
                EXPECT_GE(pen.lightnessF(), 0.6) << c.name.toStdString();
            }
            EXPECT_EQ(c.colour, DataView::curvePalette()[size_t(i++)]);
            EXPECT_EQ(view.curveSelector()->checkBox(c.name)->styleSheet(), CurveSelector::styleSheetFor(pen))
                << c.name.toStdString();
        }
    };
    check(true);
    widgetsIn(QColor("#ffffff"));
    // The plot takes up the new background some time after the palette is set. The pixel at (3,
    // 3), near the corner, is background, so its colour tells when the switch is done.
    EXPECT_TRUE(zem::test::waitUntil([&] { return view.plot()->grab().toImage().pixelColor(3, 3) == QColor("#ffffff"); }, 2000));
    check(false);
    EXPECT_EQ(view.curveSelector()->selectedCurves(), QStringList{first});
    QApplication::setPalette(before);
}

TEST(DataViewTest, HeaderWithoutRowsGivesEmptyCurves)
{
    QTemporaryDir dir;
    // With no rows the file ends after the header, and the value function is not called.
    const QString path = writeRecording(dir, "empty.csv", {"A", "B"}, 0, [](int, int) { return 0.0; });
    DataView view;
    ASSERT_TRUE(importAndWait(view, path));
    EXPECT_FALSE(view.progressBar()->isVisible());
    ASSERT_EQ(view.curves().size(), 2);
    tick(view, {"A"});
    EXPECT_EQ(view.curves().value("A").graph->dataCount(), 0);
    // A ticked curve counts as shown even when it has no point to draw.
    EXPECT_TRUE(view.curves().value("A").graph->visible());
}

TEST(DataViewTest, ImportActionAfterACancelledDialogImportsTheEarlierFile)
{
    // Elsewhere the dialog may be the desktop's own, which this test cannot close.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "needs Qt's own file dialog";
    DataView view;
    ASSERT_TRUE(importAndWait(view, QStringLiteral(TEST_DATA_DIR "/recorded_sample.csv")));
    int cancelled = 0;
    QTimer closer;
    // trigger() does not return while the dialog is open, so the dialog has to be closed from
    // inside its own event loop; the timer fires there every 20 ms.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            EXPECT_EQ(dialog->windowTitle(), "选择CSV文件");
            dialog->close();
            // Exactly one is expected afterwards: the dialog did appear, and cancelling did not
            // bring up another.
            ++cancelled;
        }
    });
    closer.start(20);
    view.importAction()->trigger(); // returns once the dialog is gone
    closer.stop();
    EXPECT_EQ(cancelled, 1);
    // Cancelling falls back on the file imported before, so an import runs again without a new
    // choice.
    EXPECT_TRUE(view.isImporting());
    ASSERT_TRUE(zem::test::waitUntil([&] { return !view.isImporting(); }, 10000));
    EXPECT_EQ(view.importer()->getPointCount("速度"), 250);
}
