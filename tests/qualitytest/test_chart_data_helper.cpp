/*
 * Checks ChartDataHelper through its public calls: a capped point store, thinned copies into a
 * displayed series, live points that wait for a shared hand-over, and CSV export and import. The
 * display tests call the helper, run the event loop and then look at the series, since redraws and
 * live hand-overs are deferred. Spies on the series tell one bulk replacement from point-by-point
 * changes, so they are set up before the calls they count. The frame test also puts a real chart
 * in a window, where the cost of a sample is counted in drawn frames.
 */
#include "ChartDataHelper.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Each element is a QVariant holding a QPointF, the form the helper takes as a point; the tests
// show that strings and numbers in such a list are passed over.
QVariantList pts(std::initializer_list<QPointF> list)
{
    QVariantList v;
    for (const QPointF &p : list)
        v.append(p);
    return v;
}

// Both ends are included: ramp(0, 4) gives five points, (0, 0) to (4, 40). With from above to the
// list is empty.
QVariantList ramp(int from, int to)
{
    QVariantList v;
    for (int x = from; x <= to; ++x)
        v.append(QPointF(x, x * 10));
    return v;
}

// Keeps the order of the series, so a comparison also catches points out of sequence. Exact
// comparison works here because the X values checked this way are small whole numbers.
QList<double> xs(const QLineSeries &s)
{
    QList<double> out;
    for (const QPointF &p : s.points())
        out.append(p.x());
    return out;
}

// Opened without text mode, so line ends come back as the bytes on disk and the export comparisons
// pin them too.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(ChartDataHelperTest, StoreTrimsOldestPointsOnlyForSmallBatches)
{
    ChartDataHelper helper;
    helper.setMaxPoints(5);
    helper.storeSeriesData(ramp(0, 4));
    // Seven points against a limit of five: the two oldest, X 0 and 1, go.
    helper.storeSeriesData(ramp(5, 6));
    EXPECT_EQ(xs(*helper.getLine()), (QList<double>{2, 3, 4, 5, 6}));

    helper.clearStoredSeries();
    EXPECT_TRUE(helper.isCleared());
    helper.storeSeriesData(ramp(0, 5)); // a batch as large as the limit is kept whole
    EXPECT_EQ(helper.getLine()->count(), 6);

    // Neither element is a point, so nothing is stored. The count of six, already above the limit,
    // also shows that such a batch causes no late trim.
    helper.storeSeriesData(QVariantList{QStringLiteral("not a point"), 3});
    EXPECT_EQ(helper.getLine()->count(), 6);
}

TEST(ChartDataHelperTest, ExtractCopiesAThinnedRangeWithOneRedraw)
{
    ChartDataHelper helper;
    helper.storeSeriesData(ramp(0, 30));
    QLineSeries shown;
    QSignalSpy replaced(&shown, &QXYSeries::pointsReplaced);
    QSignalSpy added(&shown, &QXYSeries::pointAdded);

    // Both bounds are included: with step 2 the points from 10 to 20 come out as six.
    helper.extractSeriesData(&shown, 10, 20, 2);
    EXPECT_EQ(xs(shown), (QList<double>{10, 12, 14, 16, 18, 20}));
    EXPECT_EQ(replaced.count(), 0); // deferred until the caller has returned
    QCoreApplication::processEvents();
    EXPECT_EQ(replaced.count(), 1);

    helper.extractSeriesData(&shown, 40, 50, 1); // nothing at or after 40: untouched
    EXPECT_EQ(shown.count(), 6);
    helper.extractSeriesData(&shown, 20, 10, 1); // inverted range: untouched
    EXPECT_EQ(shown.count(), 6);
    helper.extractSeriesData(&shown, 5, 8, 0); // a step below 1 takes every point
    EXPECT_EQ(xs(shown), (QList<double>{5, 6, 7, 8}));

    ChartDataHelper sparse;
    // The range 10 to 20 falls into the gap between the two stored points. Unlike the request from
    // 40 above, a stored point exists after its start, so the four points shown are cleared and
    // not left standing.
    sparse.storeSeriesData(pts({{0, 0}, {30, 1}}));
    sparse.extractSeriesData(&shown, 10, 20, 1); // only a point beyond the range: emptied
    EXPECT_EQ(shown.count(), 0);
    // A plain append to the series would emit pointAdded for each point; zero shows that none of
    // the copies above went that way.
    EXPECT_EQ(added.count(), 0);
}

TEST(ChartDataHelperTest, AppendAndReplaceDisplayedSeries)
{
    ChartDataHelper helper;
    QLineSeries shown;
    QSignalSpy replaced(&shown, &QXYSeries::pointsReplaced);
    QSignalSpy added(&shown, &QXYSeries::pointAdded);
    // With no usable point there is neither data nor a redraw.
    helper.appendSeriesData(&shown, QVariantList{QStringLiteral("x"), 1});
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(replaced.count(), 0);

    helper.appendSeriesData(&shown, ramp(0, 99));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.count(), 100);
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(replaced.count(), 1);

    helper.replaceSeriesData(&shown, pts({{1, 1}}));
    EXPECT_EQ(shown.count(), 1);
    // An empty list is no request to clear: the point already shown stays.
    helper.replaceSeriesData(&shown, QVariantList{});
    EXPECT_EQ(shown.count(), 1);
    helper.appendSeriesData(nullptr, ramp(0, 1));

    // A series destroyed before the deferred redraw is simply skipped.
    auto doomed = std::make_unique<QLineSeries>();
    helper.appendSeriesData(doomed.get(), ramp(0, 1));
    doomed.reset();
    // The redraw queued for the destroyed series comes due here. Nothing is compared afterwards;
    // the check is that the event loop gets through.
    QCoreApplication::processEvents();
}

TEST(ChartDataHelperTest, LiveRingKeepsTheNewestPointsAndHandsThemOverOnce)
{
    ChartDataHelper helper; // no window: handed over after the current call
    QLineSeries shown;
    QSignalSpy replaced(&shown, &QXYSeries::pointsReplaced);
    QSignalSpy added(&shown, &QXYSeries::pointAdded);
    QSignalSpy removed(&shown, &QXYSeries::pointRemoved);
    QSignalSpy handed(&helper, &ChartDataHelper::sigHandedOver);
    // 2001 samples against a cap of 2000: sample 0 falls out, so the first X is 1 * 0.04 and the
    // last Y is 2000.
    for (int i = 0; i < 2001; ++i)
        helper.appendLivePoint(&shown, i * 0.04, i, 2000);
    EXPECT_EQ(shown.count(), 0) << "nothing is handed over per sample";
    QCoreApplication::processEvents();
    // Asserted, not just expected, because at(1999) below needs that many points.
    ASSERT_EQ(shown.count(), 2000);
    EXPECT_DOUBLE_EQ(shown.at(0).x(), 0.04);
    EXPECT_DOUBLE_EQ(shown.at(1999).y(), 2000);
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(handed.count(), 1);
    EXPECT_EQ(added.count() + removed.count(), 0);

    // The ring goes on from what the series shows; a batch longer than the cap keeps its newest.
    helper.appendLivePoints(&shown, ramp(5000, 7999), 2000);
    // No element is a point, so the newest X stays 7999.
    helper.appendLivePoints(&shown, QVariantList{QStringLiteral("x"), 3}, 2000);
    helper.appendLivePoint(&shown, 8000, 1, 0); // no room: nothing
    helper.appendLivePoint(nullptr, 1, 1, 10);
    // Delivers at once, without the event loop. The batch of 3000 points from X 5000 is cut to its
    // newest 2000, which start at 6000.
    helper.handOver();
    ASSERT_EQ(shown.count(), 2000);
    EXPECT_DOUBLE_EQ(shown.at(0).x(), 6000);
    EXPECT_DOUBLE_EQ(shown.at(1999).x(), 7999);
    EXPECT_EQ(replaced.count(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(replaced.count(), 2) << "a ring handed over early is not handed over again";
    EXPECT_EQ(handed.count(), 2) << "nor told of";
}

TEST(ChartDataHelperTest, LivePointsKeepTheirOrderWithTheOtherCalls)
{
    // Each case: live points waiting, then a call that sets the series itself.
    struct Case {
        const char *name;
        // Takes helper and series as arguments, so each row acts on the fresh pair the loop builds
        // for it.
        std::function<void(ChartDataHelper &, QLineSeries &)> call;
        QList<double> xs;
    };
    // An append keeps the waiting points 1 and 2 in front of its own. The other three calls set
    // the whole content, so 1 and 2 must not return through a late hand-over.
    const std::vector<Case> cases = {
        {"append after", [](ChartDataHelper &h, QLineSeries &s) { h.appendSeriesData(&s, ramp(10, 11)); }, {1, 2, 10, 11}},
        {"replace", [](ChartDataHelper &h, QLineSeries &s) { h.replaceSeriesData(&s, ramp(20, 20)); }, {20}},
        {"clear drops them", [](ChartDataHelper &h, QLineSeries &s) { h.clearSeries(&s); }, {}},
        {"extract", [](ChartDataHelper &h, QLineSeries &s) {
             h.storeSeriesData(ramp(30, 33));
             h.extractSeriesData(&s, 31, 32, 1);
         }, {31, 32}},
    };
    for (const Case &c : cases) {
        ChartDataHelper helper;
        QLineSeries shown;
        helper.appendLivePoint(&shown, 1, 0, 100);
        helper.appendLivePoint(&shown, 2, 0, 100);
        c.call(helper, shown);
        // Gives a hand-over still queued for points 1 and 2 its chance to run and overwrite the
        // result of the call.
        QCoreApplication::processEvents();
        EXPECT_EQ(xs(shown), c.xs) << c.name;
        // The next live point follows what the call left.
        helper.appendLivePoint(&shown, 99, 0, 100);
        // The ring has to start again from what the series shows: {20} becomes {20, 99}, and the
        // cleared series becomes {99}.
        helper.handOver();
        QList<double> expected = c.xs;
        expected.append(99);
        EXPECT_EQ(xs(shown), expected) << c.name;
    }
}

// Waits until the window has drawn no frame for `quietMs`.
void settleFrames(const QSignalSpy &frames, int quietMs = 300)
{
    // No frame count equals -1, so at least one quiet period is waited out. Each round notes the
    // count and waits; the loop ends once a round adds no frame.
    for (int seen = -1; seen != int(frames.count());) {
        seen = int(frames.count());
        QDeadlineTimer quiet(quietMs);
        // The limit lies 100 ms past the timer, so the timer's expiry normally ends the wait.
        zem::test::waitUntil([&] { return quiet.hasExpired(); }, quietMs + 100);
    }
}

TEST(ChartDataHelperTest, AChartDrawsEachLiveSampleInOneFrame)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The axes are fixed at 0 to 20 and the samples below stay within 0 to 14, so no axis has to
    // change while frames are counted.
    component.setData(R"(
        import QtQuick
        import QtCharts
        ChartView {
            width: 400; height: 200
            ValueAxis { id: ax; min: 0; max: 20 }
            ValueAxis { id: ay; min: 0; max: 20 }
            property QtObject line: series
            LineSeries { id: series; axisX: ax; axisY: ay }
        })", QUrl(QStringLiteral("qrc:/test/Chart.qml")));
    std::unique_ptr<QObject> root(component.create());
    // A failed create() gives null, the cast passes it on, and the assertion prints the QML error.
    auto *chart = qobject_cast<QQuickItem *>(root.get());
    ASSERT_TRUE(chart) << qPrintable(component.errorString());
    auto *shown = qobject_cast<QLineSeries *>(chart->property("line").value<QObject *>());
    ASSERT_TRUE(shown);
    QQuickWindow window;
    window.resize(400, 200);
    // Sets the visual parent only; root still owns the chart. The window is declared later and is
    // therefore destroyed first.
    chart->setParentItem(window.contentItem());
    ChartDataHelper helper(chart);
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.show();
    // Start-up frames must be over before counting begins, or they would be charged to the first
    // sample.
    ASSERT_TRUE(zem::test::waitUntil([&] { return window.isExposed() && frames.count() > 0; }));
    settleFrames(frames);

    // A sample at a time, as a polled joint gives them: the chart draws each in one frame. Points
    // handed over inside a frame showed only in the frame after, two frames a sample.
    std::vector<int> framesPerSample;
    for (int i = 0; i < 5; ++i) {
        frames.clear();
        helper.appendLivePoint(shown, i, i, 100);
        EXPECT_EQ(shown->count(), i) << "nothing is handed over inside the call";
        ASSERT_TRUE(zem::test::waitUntil([&] { return shown->count() == i + 1; }));
        // Waits on after the points arrived, so that a second frame for the same sample would be
        // counted.
        settleFrames(frames);
        framesPerSample.push_back(int(frames.count()));
    }
    EXPECT_EQ(framesPerSample, std::vector<int>(5, 1));

    // Samples faster than frames: one hand-over for the whole burst.
    QSignalSpy handed(&helper, &ChartDataHelper::sigHandedOver);
    // The event loop does not run between these ten calls. Five points are shown already, hence
    // the wait for 15.
    for (int i = 5; i < 15; ++i)
        helper.appendLivePoint(shown, i, i, 100);
    ASSERT_TRUE(zem::test::waitUntil([&] { return shown->count() == 15; }));
    EXPECT_EQ(handed.count(), 1);

    // A series gone before its hand-over is skipped.
    auto doomed = std::make_unique<QLineSeries>();
    helper.appendLivePoint(doomed.get(), 1, 1, 10);
    doomed.reset();
    helper.handOver();
}

TEST(ChartDataHelperTest, ExportWritesXYLines)
{
    QTemporaryDir dir;
    ChartDataHelper helper;
    helper.exportToCSV(dir.path());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()); // empty store: no file

    helper.setSeriesName(QStringLiteral("Speed"));
    // Values picked for the number format: six significant digits turn 1234567 into 1.23457e+06,
    // and 0.00001 is written as 1e-05. The rows keep the stored order and are not sorted by X.
    helper.storeSeriesData(pts({{0.04, 100}, {0.00001, 1234567}, {-2.5, 0}}));
    helper.exportToCSV(dir.path());
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().startsWith("Speed_")) << files.first().toStdString();
    EXPECT_EQ(readAll(dir.filePath(files.first())), "X,Y\n0.04,100\n1e-05,1.23457e+06\n-2.5,0\n");

    const QString existing = dir.filePath("mine.txt");
    QFile f(existing);
    f.open(QIODevice::WriteOnly);
    f.write("old content that is longer than the new one, to see the truncation\n");
    f.close();
    // Given a file path, the export uses it as it stands, whatever its extension; given a
    // directory, it made a name from the series name.
    helper.exportToCSV(existing);
    EXPECT_EQ(readAll(existing), "X,Y\n0.04,100\n1e-05,1.23457e+06\n-2.5,0\n");
}

TEST(ChartDataHelperTest, ExportLinesJoinsRowsOnX)
{
    QTemporaryDir dir;
    ChartDataHelper helper;
    QLineSeries a, b, c;
    a.setName("A");
    b.setName("B");
    c.setName("C");
    for (int i = 0; i < 100; ++i) {
        a.append(i, i);
        b.append(i, 2 * i);
        if (i < 40)
            c.append(i, 3 * i);
    }
    QSignalSpy written(&helper, &ChartDataHelper::sigDataWritten);
    const QString path = dir.filePath("out.csv");
    QFile(path).open(QIODevice::WriteOnly);
    helper.exportLinesToCSV({QVariant::fromValue<QObject *>(&a), QVariant::fromValue<QObject *>(&b),
                             QVariant::fromValue<QObject *>(&c)},
                            path);
    EXPECT_EQ(written.count(), 1);
    const QList<QByteArray> lines = readAll(path).split('\n');
    ASSERT_EQ(lines.size(), 102); // header, 100 rows, nothing after the last line end
    EXPECT_EQ(lines[0], "X,A,B,C");
    // The header has index 0, so lines[40] is the row for X 39: 39, 2 * 39 and 3 * 39.
    EXPECT_EQ(lines[40], "39,39,78,117");
    EXPECT_EQ(lines[41], "40,40,80,"); // C has no point there: an empty cell, the row complete
    EXPECT_EQ(lines[101], "");

    // Points are paired by X, not by their position in each series.
    QLineSeries p, q;
    p.setName("P");
    q.setName("Q");
    p.append({{0, 1}, {1, 2}});
    q.append({{1, 5}, {2, 6}});
    helper.exportLinesToCSV({QVariant::fromValue<QObject *>(&p), QVariant::fromValue<QObject *>(&q)},
                            path);
    // The series share only X 1. Pairing by position would have put P's 0 beside Q's 1.
    EXPECT_EQ(readAll(path), "X,P,Q\n0,1,\n1,2,5\n2,,6\n");

    // A list holding something other than an object writes nothing.
    QFile::remove(path);
    // One wrong entry refuses the whole list, although p beside it is a proper series. The signal
    // count stays at the two exports that wrote.
    helper.exportLinesToCSV({42, QVariant::fromValue<QObject *>(&p)}, path);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(written.count(), 2);
}

TEST(ChartDataHelperTest, ImportReadsXYRows)
{
    QTemporaryDir dir;
    // Returns the path so that the call can stand inside importFromCSV; the file is closed on
    // leaving the lambda, before the import opens it.
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return dir.filePath(name);
    };
    ChartDataHelper helper;
    // Three points stored beforehand show that a refused import leaves the store alone.
    helper.storeSeriesData(ramp(0, 2));
    EXPECT_FALSE(helper.importFromCSV(write("header.csv", "X,Y\n")));
    EXPECT_EQ(helper.getLine()->count(), 3);
    EXPECT_FALSE(helper.importFromCSV(dir.filePath("missing.csv")));
    EXPECT_FALSE(helper.importFromCSV(write("empty.csv", "")));

    // Takes CRLF line ends and a space before a number. The rows with text, nan or a single column
    // are skipped, and a third column is ignored.
    ASSERT_TRUE(helper.importFromCSV(
        write("data.2024.csv", "X,Y\r\n1.5, 2\r\nq,3\r\n2,nan\r\n4\r\n5,6,7\r\n")));
    // The name ends at the first dot, so data.2024.csv gives "data". The two points read take the
    // place of the three stored earlier.
    EXPECT_EQ(helper.getLine()->name(), "data");
    EXPECT_EQ(helper.getLine()->points(), (QList<QPointF>{{1.5, 2}, {5, 6}}));
}
