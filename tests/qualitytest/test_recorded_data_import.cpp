/*
 * Checks RecordedCsvParser, which turns a title line, a header line and rows of cells into an
 * ImportedData, and ImportDataHelper, which runs such an import in the background and reports by
 * signals. The parser tests build their input in memory and compare series, ranges, base time and
 * progress; an empty result string means success, and a failure must leave the output as it was.
 * Another group cuts the same input into chunks of many sizes and demands results equal to the
 * uncut parse, then raises the abort flag in the middle. The helper tests go through real files
 * and an ImportRecorder, whose counters must be reset between imports because waitDone reads them.
 */
#include "ImportDataHelper.h"
#include "PeakMemory.h"
#include "RecordedCsvParser.h"
#include "TestWait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <bit>
#include <cstring>
#include <mutex>
#include <set>
#include <gtest/gtest.h>

namespace {

// Starts with the UTF-8 byte order mark and ends with a line end, so whatever a test appends
// begins at the header line.
const QByteArray kTitle = "\xEF\xBB\xBFKPL-WJ60-70-PRO-101,2024.05.17 09:30:12\n";

// Returns the parser's error text, empty on success. Progress pairs are kept only when a list is
// given.
QString parseBytes(const QByteArray &bytes, ImportedData &out, QList<QPair<int, int>> *progress = nullptr)
{
    return RecordedCsvParser::parse(QByteArrayView(bytes), out, [progress](int c, int t) {
        if (progress)
            progress->append({c, t});
    });
}

// Rows "stamp,a,b" every stepMs from 09:30:12.000.
QByteArray rowsWithStamps(int count, int stepMs)
{
    QByteArray out;
    const QDateTime t0 = QDateTime::fromString("2024.05.17 09:30:12:000", "yyyy.MM.dd HH:mm:ss:zzz");
    for (int i = 0; i < count; ++i) {
        // The milliseconds follow a colon, not a dot, because that is the form the parser accepts.
        // With stepMs 40, row 2 is "2024.05.17 09:30:12:080,2,-2".
        out += t0.addMSecs(qint64(i) * stepMs).toString("yyyy.MM.dd HH:mm:ss:zzz").toLatin1();
        out += "," + QByteArray::number(i) + "," + QByteArray::number(-i) + "\n";
    }
    return out;
}

// Collects the importer's worker-thread signals on the GUI thread.
struct ImportRecorder {
    // Receiver of the queued connections: it ties the lambdas to the thread that built the
    // recorder, so they run only while that thread handles events and the counters need no lock.
    QObject context;
    QList<QPair<int, int>> progress;
    int finished = 0;
    QStringList errors;

    explicit ImportRecorder(ImportDataHelper &helper)
    {
        QObject::connect(&helper, &ImportDataHelper::importProgress, &context,
                         [this](int c, int t) { progress.append({c, t}); }, Qt::QueuedConnection);
        QObject::connect(&helper, &ImportDataHelper::importFinished, &context,
                         [this] { ++finished; }, Qt::QueuedConnection);
        QObject::connect(&helper, &ImportDataHelper::importError, &context,
                         [this](const QString &e) { errors.append(e); }, Qt::QueuedConnection);
    }
    bool waitDone(ImportDataHelper &helper)
    {
        // Both conditions are needed: the helper can be idle while its last signal is still
        // queued, and a count left from an earlier import says nothing about the running one.
        // Callers therefore clear finished and errors before they start again.
        return zem::test::waitUntil(
            [&] { return !helper.isBusy() && (finished + errors.size()) > 0; }, 10000);
    }
};

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    // Opening for writing cuts off older content, so a name can be reused. The file is closed when
    // f goes out of scope, so the bytes are written out before the caller reads the path.
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

TEST(RecordedCsvParserTest, FailuresNameTheirCause)
{
    // A title without a line end counts as empty, and a title with nothing after it as a format
    // error. The time column must be named exactly 时间: a space before or after it is enough to
    // lose it, although other names are trimmed.
    const QList<QPair<QByteArray, QString>> cases = {
        {"", RecordedCsvParser::errorEmpty()},
        {"only a title without line end", RecordedCsvParser::errorEmpty()},
        {"title\n", RecordedCsvParser::errorFormat()},
        {"title\n\n", RecordedCsvParser::errorNoTimeColumn()},
        {"title\nA,B\n1,2\n", RecordedCsvParser::errorNoTimeColumn()},
        {"title\n 时间,A\n", RecordedCsvParser::errorNoTimeColumn()},
        {"title\n时间 ,A\n", RecordedCsvParser::errorNoTimeColumn()},
    };
    for (const auto &[bytes, error] : cases) {
        ImportedData out;
        // A marker value: a failed parse must not touch the caller's data, not even to clear it.
        out.baseTime = "untouched";
        EXPECT_EQ(parseBytes(bytes, out), error) << bytes.constData();
        EXPECT_EQ(out.baseTime, "untouched");
    }
}

TEST(RecordedCsvParserTest, HeaderWithoutRows)
{
    ImportedData out;
    QList<QPair<int, int>> progress;
    ASSERT_EQ(parseBytes(kTitle + "时间,A,,B\n", out, &progress), QString());
    // Without rows there is still one report, 0 of 0. The empty name between A and B is dropped,
    // and a series without points gets the range 0 to 0.
    EXPECT_EQ(progress, (QList<QPair<int, int>>{{0, 0}}));
    EXPECT_EQ(out.headers, (QStringList{"时间", "A", "B"}));
    ASSERT_EQ(out.series.size(), 2);
    EXPECT_TRUE(out.series.value("A").x.isEmpty());
    EXPECT_EQ(out.ranges.value("B"), qMakePair(0.0, 0.0));
    EXPECT_EQ(out.endTime, 0.0);
    EXPECT_TRUE(out.baseTime.isEmpty());
}

TEST(RecordedCsvParserTest, CrLfFileWithTimeColumnLast)
{
    ImportedData out;
    // The time name stands last and so touches the carriage return, which must be removed before
    // the name is compared. The stamps lie 40 ms apart, which gives x = 0 and 0.04 s.
    const QByteArray file = "t\r\nA, B ,时间\r\n1,2,2024.05.17 09:30:12:045\r\n3,4,2024.05.17 09:30:12:085\r\n";
    ASSERT_EQ(parseBytes(file, out), QString());
    EXPECT_EQ(out.baseTime, "2024.05.17 09:30:12:045");
    EXPECT_EQ(out.series.value("B").y, (QList<double>{2, 4}));
    EXPECT_EQ(out.series.value("B").x, (QList<double>{0, 0.04}));
}

TEST(RecordedCsvParserTest, LastLineWithoutLineEndIsImported)
{
    ImportedData out;
    QList<QPair<int, int>> progress;
    // The earlier row has no trailing comma, so the last line gives no sign of being cut and
    // counts as a full row.
    ASSERT_EQ(parseBytes(kTitle + "时间,A\n,1\n,2", out, &progress), QString());
    EXPECT_EQ(out.series.value("A").y, (QList<double>{1, 2}));
    EXPECT_EQ(progress.last(), qMakePair(2, 2));

    // A recorder file caught mid-write: its rows end with a comma, the cut one does not.
    ImportedData live;
    ASSERT_EQ(parseBytes(kTitle + "时间,A,B\n,1,2,\n,3,4,\n,5,6", live), QString());
    EXPECT_EQ(live.series.value("B").y, (QList<double>{2, 4}));
    // Parses into the object filled just before: the expected 2, 4, 6 shows that a new result
    // replaces the old points and is not added to them.
    ASSERT_EQ(parseBytes(kTitle + "时间,A,B\n,1,2,\n,3,4,\n,5,6,", live), QString());
    EXPECT_EQ(live.series.value("B").y, (QList<double>{2, 4, 6}));

    ImportedData headerOnly; // the header itself may be the unterminated last line
    ASSERT_EQ(parseBytes("title\n时间,A", headerOnly), QString());
    EXPECT_EQ(headerOnly.series.size(), 1);
}

TEST(RecordedCsvParserTest, XFollowsTimeStamps)
{
    ImportedData out;
    const QByteArray rows = "2024.05.17 09:30:12:000,1\n"
                            "2024.05.17 09:30:12:040,2\n"
                            "2024.05.17 09:30:12:100,3\n"  // a late sample
                            "2024.05.17 09:30:17:100,4\n"  // collection paused for 5 s
                            "not a time,5\n"               // placed one step on
                            "2024.05.17 09:30:17:180,6\n";
    ASSERT_EQ(parseBytes(kTitle + "时间,A\n" + rows, out), QString());
    const QList<double> x = out.series.value("A").x;
    ASSERT_EQ(x.size(), 6);
    // Row 5 has no readable stamp and goes 0.04 s after its predecessor, at 5.14. Row 6 follows
    // its own stamp again, 5.18 s after the first, so the guess for row 5 does not shift later
    // rows.
    const QList<double> expected = {0, 0.04, 0.1, 5.1, 5.14, 5.18};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(x[i], expected[i], 1e-9) << i;
    EXPECT_NEAR(out.endTime, 5.18, 1e-9);
}

TEST(RecordedCsvParserTest, XStaysAscendingWhenTheClockGoesBack)
{
    ImportedData out;
    const QByteArray rows = "bad,1\n"                       // before any stamp: step only
                            "2024.05.17 09:30:12:000,2\n"   // first stamp anchors here
                            "2024.05.17 09:30:12:040,3\n"
                            "2024.05.17 08:30:12:080,4\n"   // clock set back an hour
                            "2024.05.17 08:30:12:120,5\n";
    ASSERT_EQ(parseBytes(kTitle + "时间,A\n" + rows, out), QString());
    EXPECT_EQ(out.baseTime, "2024.05.17 09:30:12:000");
    const QList<double> x = out.series.value("A").x;
    // The unreadable row takes 0, and the first stamp is placed one step on at 0.04 instead of at
    // 0. The row after the clock change goes one step past 0.08, to 0.12, where its stamp alone
    // would put it an hour back.
    const QList<double> expected = {0, 0.04, 0.08, 0.12, 0.16};
    ASSERT_EQ(x.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(x[i], expected[i], 1e-9) << i;
}

TEST(RecordedCsvParserTest, CellsRowsAndRanges)
{
    ImportedData out;
    // None of the stamps can be read, so each full row moves on by 0.04 s. The short row gives no
    // step, so the third row lands on 0.04 and the fourth on 0.08.
    const QByteArray file = kTitle + "时间,A,B,A,C\n"
                                     "x,,1e3,10,inf\n"   // A empty here, second A column given
                                     "x,5\n"             // short row: no point, no step
                                     "x,5,abc,6, 7 \n"
                                     "x,7,-2,8,nan\n";
    ASSERT_EQ(parseBytes(file, out), QString());
    EXPECT_EQ(out.series.value("B").y, (QList<double>{1000, -2}));
    EXPECT_EQ(out.series.value("B").x, (QList<double>{0, 0.08}));
    // Two columns named A feed one series, both at the row's x.
    EXPECT_EQ(out.series.value("A").y, (QList<double>{10, 5, 6, 7, 8}));
    // Points 1 and 2 are the 5 and the 6 of the third row, one from each column named A.
    EXPECT_NEAR(out.series.value("A").x.at(1), 0.04, 1e-12);
    EXPECT_NEAR(out.series.value("A").x.at(2), 0.04, 1e-12);
    // Non-finite cells give no point, so no range grows to infinity.
    EXPECT_EQ(out.series.value("C").y, (QList<double>{7}));
    EXPECT_EQ(out.ranges.value("A"), qMakePair(5.0, 10.0));
    EXPECT_EQ(out.ranges.value("B"), qMakePair(-2.0, 1000.0));
    EXPECT_EQ(out.ranges.value("C"), qMakePair(7.0, 7.0));
}

TEST(RecordedCsvParserTest, RangeStartsAtTheFirstValueNotAtZero)
{
    ImportedData out;
    // The first cell is empty and must not count as 0, which would stretch the range to 0..907.
    ASSERT_EQ(parseBytes(kTitle + "时间,A\nx,\nx,905\nx,907\n", out), QString());
    EXPECT_EQ(out.ranges.value("A"), qMakePair(905.0, 907.0));
}

TEST(RecordedCsvParserTest, BaseTimeIsTheFirstValidStamp)
{
    ImportedData out;
    // The first stamp looks right but names a 30 February, so it is passed over. The second is
    // taken without its surrounding spaces.
    ASSERT_EQ(parseBytes(kTitle + "时间,A\n2024.02.30 09:30:12:000,1\n 2024.05.17 09:30:12:045 ,2\n",
                         out),
              QString());
    EXPECT_EQ(out.baseTime, "2024.05.17 09:30:12:045");
}

TEST(RecordedCsvParserTest, ProgressEveryThousandLines)
{
    ImportedData out;
    QList<QPair<int, int>> progress;
    ASSERT_EQ(parseBytes(kTitle + "时间,A,B\n" + rowsWithStamps(2500, 40), out, &progress), QString());
    // The total counts data rows only, without title and header. The last report covers the
    // remaining 500 rows. The last x is 2499 * 40 ms = 99.96 s.
    EXPECT_EQ(progress, (QList<QPair<int, int>>{{1000, 2500}, {2000, 2500}, {2500, 2500}}));
    EXPECT_NEAR(out.endTime, 99.96, 1e-9);
    EXPECT_EQ(out.series.value("B").y.size(), 2500);
    // A column with a value in every row shares the row x list instead of holding a copy.
    EXPECT_EQ(out.series.value("A").x.constData(), out.series.value("B").x.constData());
}

TEST(RecordedCsvParserTest, CraftedHeaderCannotReserveMoreThanTheFileHolds)
{
    // 20000 columns and 20000 empty lines: reserving a row per line per column would take
    // gigabytes; the reservation is bounded by what the file could hold.
    QByteArray file = "t\n时间";
    for (int i = 0; i < 20000; ++i)
        file += ",c" + QByteArray::number(i);
    // 20000 lines times 20000 columns would be 400 million doubles, 3.2 GB for the values alone.
    file += "\n" + QByteArray(20000, '\n');
    ImportedData out;
    ASSERT_EQ(parseBytes(file, out), QString());
    EXPECT_EQ(out.series.size(), 20000);
    EXPECT_LE(out.series.value("c0").y.capacity(), 64);
}

// Headers no recorder writes, each refused before its names are split: the parse of a
// 4 MB header of two million names took 0.7 s and grew with the file.
TEST(RecordedCsvParserTest, AHeaderFarBeyondAnyRecordingIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QByteArray rows = rowsWithStamps(100, 40);
    // Makes count names in all, the time column included, at two bytes for each further one: a
    // hundred thousand names take about 200 KB.
    const auto names = [](int count) {
        QByteArray line = "时间";
        line.reserve(2 * count + 8);
        for (int i = 1; i < count; ++i)
            line += ",a";
        return line;
    };
    struct Case {
        const char *what;
        QByteArray file;
        QString error;
    };
    // Length is judged before the number of names: two million names break both bounds and report
    // the length, while a hundred thousand short ones pass the length and fail on the count. The
    // last case has no line end at all, so the search for one has to be bounded too.
    const QList<Case> cases = {
        {"two million names", kTitle + names(2000000) + "\n" + rows, RecordedCsvParser::errorHeaderTooLong()},
        {"a hundred thousand names", kTitle + names(100000) + "\n" + rows, RecordedCsvParser::errorTooManyColumns()},
        {"one name of 2 MB", kTitle + "时间," + QByteArray(2 << 20, 'n') + "\n" + rows,
         RecordedCsvParser::errorHeaderTooLong()},
        {"a header line that never ends", kTitle + names(4000000), RecordedCsvParser::errorHeaderTooLong()},
    };
    for (const Case &c : cases) {
        const QString path = writeFile(dir, QStringLiteral("wide.csv"), c.file);
        ImportedData out;
        out.baseTime = "untouched";
        // Read after the input was built and written, so the difference below shows only what the
        // parse itself adds to the peak.
        const qint64 peak = peakResidentBytes();
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(RecordedCsvParser::parseFile(path, out).toStdString(), c.error.toStdString()) << c.what;
        EXPECT_LT(clock.elapsed(), 1000) << c.what;
        EXPECT_LT(peakResidentBytes() - peak, 8 << 20) << c.what;
        EXPECT_EQ(out.baseTime, "untouched") << c.what;
    }
}

TEST(RecordedCsvParserTest, TheWidestHeaderAllowedIsImported)
{
    // Empty names and a CR LF end count for nothing: the bound is on the names kept.
    QByteArray header = "时间";
    // Starts at 1 because the time column takes the first place. After every thousandth name two
    // empty ones are slipped in, which must not count towards the bound. The limit on header
    // length has to leave room for this header, so the two limits cannot be changed apart.
    for (qsizetype i = 1; i < RecordedCsvParser::kMaxColumns; ++i)
        header += ",c" + QByteArray::number(i) + (i % 1000 == 0 ? ",," : "");
    QByteArray rows;
    for (int r = 0; r < 3; ++r) {
        rows += "2024.05.17 09:30:12:000";
        // The rows hold no cells for the empty names, yet the last column gets its values: cells
        // are matched to the names that are kept, and a row is not short for lacking the dropped
        // ones.
        for (qsizetype i = 1; i < RecordedCsvParser::kMaxColumns; ++i)
            rows += "," + QByteArray::number(r);
        rows += "\r\n";
    }
    ImportedData out;
    ASSERT_EQ(parseBytes(kTitle + header + "\r\n" + rows, out), QString());
    EXPECT_EQ(out.headers.size(), RecordedCsvParser::kMaxColumns);
    EXPECT_EQ(out.series.size(), RecordedCsvParser::kMaxColumns - 1);
    const QString last = QStringLiteral("c%1").arg(RecordedCsvParser::kMaxColumns - 1);
    EXPECT_EQ(out.series.value(last).y, (QList<double>{0, 1, 2}));

    EXPECT_EQ(parseBytes(kTitle + header + ",one more\n", out), RecordedCsvParser::errorTooManyColumns());
}

TEST(RecordedCsvParserTest, NumberAndStampForms)
{
    const QList<QPair<QByteArray, double>> good = {
        {"1", 1}, {" -2.5 ", -2.5}, {"+3", 3}, {"1e3", 1000}, {".5", 0.5}, {"\t7\r", 7}};
    for (const auto &[text, value] : good) {
        double v = 0;
        EXPECT_TRUE(RecordedCsvParser::parseNumber(text, v)) << text.constData();
        EXPECT_EQ(v, value);
    }
    // Refused are a decimal comma, hex, doubled signs, the words for infinity and not-a-number,
    // and 1e999, which no double can hold. An accepted number is therefore finite.
    for (const QByteArray text : {"", " ", "abc", "1,5", "1.2.3", "0x10", "++1", "+-1", "inf", "nan", "1e999"}) {
        double v = 0;
        EXPECT_FALSE(RecordedCsvParser::parseNumber(text, v)) << text.constData();
    }
    qint64 a = 0, b = 0;
    // The last millisecond of a leap day and the first of March differ by 1, which checks the unit
    // and the calendar together.
    ASSERT_TRUE(RecordedCsvParser::parseTimeStamp("2024.02.29 23:59:59:999", a));
    ASSERT_TRUE(RecordedCsvParser::parseTimeStamp("2024.03.01 00:00:00:000", b));
    EXPECT_EQ(b - a, 1);
    // Fields have a fixed width and fixed separators, so month 5 without its zero, a dot before
    // the milliseconds and a T in the middle are refused, as are hour 24, second 60 and 29
    // February in a year without one.
    for (const QByteArray text : {"2023.02.29 00:00:00:000", "2024.05.17 24:00:00:000",
                                  "2024.05.17 09:30:12.045", "2024.5.17 09:30:12:045",
                                  "2024.05.17 09:30:60:000", "2024.05.17T09:30:12:045"}) {
        qint64 ms = 0;
        EXPECT_FALSE(RecordedCsvParser::parseTimeStamp(text, ms)) << text.constData();
    }
}

namespace {

// Bit-for-bit equality: the chunked parse must not even round differently.
void expectSameImport(const ImportedData &got, const ImportedData &want, const std::string &where)
{
    // The sizes are compared first, as memcmp reads a.size() values from both lists. Comparing
    // bytes also tells -0.0 from 0.0, which == would not.
    auto same = [](const QList<double> &a, const QList<double> &b) {
        return a.size() == b.size()
               && std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(double)) == 0;
    };
    EXPECT_EQ(got.headers, want.headers) << where;
    EXPECT_EQ(got.baseTime, want.baseTime) << where;
    EXPECT_EQ(std::bit_cast<qint64>(got.endTime), std::bit_cast<qint64>(want.endTime)) << where;
    // With equal counts, walking the wanted keys is enough to notice a missing or extra series. A
    // failed ASSERT leaves only this function, so the calling test goes on.
    ASSERT_EQ(got.series.keys().size(), want.series.keys().size()) << where;
    for (auto it = want.series.cbegin(); it != want.series.cend(); ++it) {
        const Points p = got.series.value(it.key());
        EXPECT_TRUE(same(p.x, it->x)) << where << " x of " << it.key().toStdString();
        EXPECT_TRUE(same(p.y, it->y)) << where << " y of " << it.key().toStdString();
    }
    EXPECT_EQ(got.ranges, want.ranges) << where;
}

// Recorder-shaped rows with everything the importer mends: a short row, an unparsable and a
// backward time stamp, gaps in one column, CRLF and LF line ends mixed, empty lines.
QByteArray awkwardRows()
{
    // Ten rows with data and one empty line. The row with 3 lacks its B cell and is dropped whole,
    // which leaves nine points of A; B keeps six, as two of its cells are empty and one is no
    // number.
    return "2024.05.17 09:30:12:000,1,10,\r\n"
           "2024.05.17 09:30:12:040,2,,\r\n"             // B missing
           "2024.05.17 09:30:12:080,3\r\n"               // short row
           "not a stamp,4,40,\n"                         // placed by step after its predecessor
           "2024.05.17 09:30:12:200,5,50,\r\n"
           "\r\n"
           "2024.05.17 08:30:12:240,6,60,\r\n"           // the clock went back an hour
           "2024.05.17 08:30:12:280,7,,\n"
           "2024.05.17 08:30:12:320,8e1,80,\r\n"
           "2024.05.17 09:30:12:360, 9 ,abc,\r\n"
           "2024.05.17 09:30:17:400,10,100,\r\n";        // a pause of five seconds
}

} // namespace

TEST(RecordedCsvParserTest, ChunkedParseMatchesTheSerialOneAtEveryBoundary)
{
    const QByteArray head = kTitle + "时间,A,B\r\n";
    struct Case {
        const char *name;
        QByteArray bytes;
        int points; // of A in the serial result, so the fixture is known to hold what it says
    };
    // In the second case the rows before end with a comma and the last does not, so it is dropped
    // and 9 points stay; in the third the closing comma is there and makes 10. The last case has
    // two columns named A: four full rows give two points each, 8 in all, and "3,x" is short.
    const QList<Case> cases = {
        {"terminated", head + awkwardRows(), 9},
        {"half-written last row", head + awkwardRows() + "2024.05.17 09:30:17:440,11,1", 9},
        {"whole last row without line end", head + awkwardRows() + "2024.05.17 09:30:17:440,11,110,", 10},
        {"no trailing commas, last line cut", kTitle + "A,时间,A\n1,2024.05.17 09:30:12:000,2\n3,x\n"
                                                       "5,2024.05.17 09:30:12:040,6\n7,2024.05.17 09:30:11:000,8\n9,x,1",
         8},
    };
    for (const Case &c : cases) {
        ImportedData serial;
        QList<QPair<int, int>> serialProgress;
        ASSERT_EQ(parseBytes(c.bytes, serial, &serialProgress), QString()) << c.name;
        ASSERT_EQ(serial.series.value("A").y.size(), c.points) << c.name;
        // Starting at one byte puts a chunk border at every place in the input, inside stamps,
        // numbers and CR LF pairs. The largest size exceeds the input, so a single chunk holds it
        // all.
        for (qint64 chunk = 1; chunk <= c.bytes.size() + 1; ++chunk) {
            for (const int threads : {1, 3}) {
                const std::string where = std::string(c.name) + ", chunks of " + std::to_string(chunk)
                                          + " bytes, " + std::to_string(threads) + " threads";
                RecordedCsvParseOptions options;
                options.chunkBytes = chunk;
                options.threads = threads;
                ImportedData chunked;
                QList<QPair<int, int>> progress;
                ASSERT_EQ(RecordedCsvParser::parse(c.bytes, chunked,
                                                   [&](int cur, int total) { progress.append({cur, total}); },
                                                   nullptr, options),
                          QString())
                    << where;
                expectSameImport(chunked, serial, where);
                // Reports must not reveal the chunking either: the same pairs in the same order as
                // in the reference run.
                EXPECT_EQ(progress, serialProgress) << where;
            }
        }
    }
}

TEST(RecordedCsvParserTest, ChunkedParseOfALongRecordingMatchesAndReportsInOrder)
{
    QByteArray file = kTitle + "时间,A,B\n";
    const QByteArray rows = rowsWithStamps(60000, 40);
    // The cut at a third may fall inside a row, but the line count still grows by exactly two,
    // which gives the 60002 expected below. The inserted backward stamp and short row make later
    // chunks depend on what came before them.
    file += rows.left(rows.size() / 3) + "2024.05.17 08:00:00:000,1,2\nx,1\n" + rows.mid(rows.size() / 3);
    ImportedData serial;
    // The reference run: one thread and one chunk as large as the whole input.
    RecordedCsvParseOptions one;
    one.threads = 1;
    one.chunkBytes = file.size();
    ASSERT_EQ(RecordedCsvParser::parse(file, serial, {}, nullptr, one), QString());
    for (const qint64 chunk : {4096, 65536, 333333}) {
        RecordedCsvParseOptions options;
        options.chunkBytes = chunk;
        options.threads = 4;
        ImportedData chunked;
        QList<int> seen;
        int total = -1;
        // The callback appends without a lock, so it relies on parse making its calls one at a
        // time, although four threads are working. The values must never fall, even when a later
        // chunk is done before an earlier one.
        ASSERT_EQ(RecordedCsvParser::parse(file, chunked,
                                           [&](int cur, int t) {
                                               seen.append(cur);
                                               total = t;
                                           },
                                           nullptr, options),
                  QString());
        expectSameImport(chunked, serial, "chunks of " + std::to_string(chunk));
        EXPECT_EQ(total, 60002);
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.last(), 60002);
        EXPECT_TRUE(std::is_sorted(seen.cbegin(), seen.cend())) << chunk;
    }
}

// Raises the abort flag when the parse maps bytes from an offset it mapped before: the first
// pass only counts lines, a window at a time, and the first chunk starts where the first window
// did. It then counts the maps, each a chunk's parse, made after the flag went up.
class AbortAtFirstChunkSource : public RecordedCsvSource
{
public:
    AbortAtFirstChunkSource(const QByteArray &bytes, std::atomic<bool> &abort) : m_bytes(bytes), m_abort(abort) {}
    qint64 size() const override { return m_bytes.size(); }
    QByteArrayView map(qint64 offset, qint64 length) override
    {
        // Several workers map at once; the lock keeps the set, the counter and the decision to
        // raise the flag together.
        std::lock_guard lock(m_mutex);
        // The flag is tested first, so the map that raises it is not counted itself. Inserting
        // fails for an offset already in the set, which marks the start of the second pass.
        if (m_abort.load())
            ++chunksAfterAbort;
        else if (!m_seen.insert(offset).second)
            m_abort = true;
        return QByteArrayView(m_bytes).sliced(offset, length);
    }
    // Nothing to release, because map hands out views into the caller's bytes, which must outlive
    // this object.
    void unmap(QByteArrayView) override {}
    int chunksAfterAbort = 0;

private:
    const QByteArray &m_bytes;
    std::atomic<bool> &m_abort;
    std::mutex m_mutex;
    std::set<qint64> m_seen;
};

TEST(RecordedCsvParserTest, AbortStopsTheWorkers)
{
    const QByteArray file = kTitle + "时间,A,B\n" + rowsWithStamps(300000, 40);
    RecordedCsvParseOptions options;
    options.chunkBytes = 65536;
    {
        // One thread reports as it reads, so the flag goes up at the first report.
        options.threads = 1;
        std::atomic<bool> abort{false};
        int atAbort = -1;
        int last = 0;
        ImportedData out;
        out.baseTime = "untouched";
        const QString result = RecordedCsvParser::parse(
            file, out,
            [&](int cur, int) {
                // Keeps the count of the first report only, while last follows the later ones, so
                // their difference is what was still read after the flag went up.
                if (atAbort < 0)
                    atAbort = cur;
                last = cur;
                abort = true;
            },
            &abort, options);
        EXPECT_EQ(result, "aborted");
        EXPECT_EQ(out.baseTime, "untouched");
        // The worker reads at most another 1000 lines once it sees the flag.
        EXPECT_LE(last - atAbort, 1000);
        // Without this bound the test could pass on a parse that ran to the end before it
        // reported.
        EXPECT_LT(last, 300000);
    }
    {
        // Four workers: the flag goes up as the first chunk starts, whatever the scheduler does.
        // Only the workers that had already passed their check may start a chunk after it.
        options.threads = 4;
        std::atomic<bool> abort{false};
        // Holds the same flag that parse is given below, so raising it inside map is what the
        // workers see.
        AbortAtFirstChunkSource source(file, abort);
        ImportedData out;
        out.baseTime = "untouched";
        EXPECT_EQ(RecordedCsvParser::parse(source, out, {}, &abort, options), "aborted");
        EXPECT_EQ(out.baseTime, "untouched");
        EXPECT_TRUE(abort.load());
        // One of the four workers raised the flag in its own map, so at most the three others can
        // have been past their check: 3 is allowed, 4 is not.
        EXPECT_LT(source.chunksAfterAbort, options.threads);
    }
}

TEST(ImportDataHelperTest, ImportsARecorderFile)
{
    ImportDataHelper helper;
    ImportRecorder rec(helper);
    ASSERT_TRUE(helper.importFromCSV(QStringLiteral(TEST_DATA_DIR "/recorded_sample.csv")));
    ASSERT_TRUE(rec.waitDone(helper));
    ASSERT_TRUE(rec.errors.isEmpty()) << rec.errors.join(';').toStdString();
    EXPECT_EQ(rec.finished, 1);
    EXPECT_EQ(rec.progress.last(), qMakePair(250, 250));

    QStringList names = helper.availableSeriesNames();
    // Both lists are sorted before the comparison, so the order in which the helper lists its
    // names is left open.
    names.sort();
    QStringList expected = {"电流", "目标电流", "滤波电流", "速度", "目标速度", "位置",
                            "目标位置", "外圈位置", "扭矩", "总线电压", "驱动温度", "电机温度"};
    expected.sort();
    EXPECT_EQ(names, expected);
    EXPECT_EQ(helper.getBaseTime(), "2024.05.17 09:30:12:045");
    EXPECT_EQ(helper.getMaxPointCount(), 250);
    EXPECT_EQ(helper.getPointCount("速度"), 250);
    // The time column feeds x and is no series of its own, so it has no points, and its range
    // below is empty.
    EXPECT_EQ(helper.getPointCount("时间"), 0);
    EXPECT_EQ(helper.getEndTime(), 9); // 249 samples 40 ms apart: 9.96 s
    EXPECT_EQ(helper.getAttributeRange("速度"),
              (QVariantMap{{"min", 300.0}, {"max", 1200.0}}));
    EXPECT_TRUE(helper.getAttributeRange("时间").isEmpty());
    EXPECT_EQ(helper.getAllAttributesRange().size(), 12);
    EXPECT_EQ(helper.getSeriesData("位置").y.at(10), 1040.0);
    EXPECT_FALSE(helper.getImportStartTime().isEmpty());
    EXPECT_FALSE(helper.getImportEndTime().isEmpty());
    EXPECT_GE(helper.getImportDuration(), 0);
}

TEST(ImportDataHelperTest, FailedImportReportsAndLeavesDataEmpty)
{
    QTemporaryDir dir;
    struct Case {
        QByteArray bytes;
        QString error;
    };
    const QList<Case> cases = {
        {QByteArray(), RecordedCsvParser::errorEmpty()},
        {"title\n", RecordedCsvParser::errorFormat()},
        {"title\nA,B\n1,2\n", RecordedCsvParser::errorNoTimeColumn()},
    };
    ImportDataHelper helper;
    ImportRecorder rec(helper);
    for (const Case &c : cases) {
        // A successful import first, so the failure has something to clear.
        rec.finished = 0;
        rec.errors.clear();
        ASSERT_TRUE(helper.importFromCSV(QStringLiteral(TEST_DATA_DIR "/recorded_sample.csv")));
        ASSERT_TRUE(rec.waitDone(helper));
        // Clears the success just counted, so that the wait below ends on the failure and the
        // check for no finish signal means something.
        rec.finished = 0;
        rec.progress.clear();
        ASSERT_TRUE(helper.importFromCSV(writeFile(dir, "bad.csv", c.bytes)));
        ASSERT_TRUE(rec.waitDone(helper));
        EXPECT_EQ(rec.errors, QStringList{c.error});
        EXPECT_EQ(rec.finished, 0);
        // A failure in the title or header comes before any row is read, so not even a 0 of 0
        // report may appear.
        EXPECT_TRUE(rec.progress.isEmpty());
        EXPECT_TRUE(helper.availableSeriesNames().isEmpty());
    }
    rec.errors.clear();
    // True means only that the import was started. A missing file shows up later as an error, the
    // same one as for an empty file.
    ASSERT_TRUE(helper.importFromCSV(dir.filePath("missing.csv")));
    ASSERT_TRUE(rec.waitDone(helper));
    EXPECT_EQ(rec.errors, QStringList{RecordedCsvParser::errorEmpty()});
}

TEST(ImportDataHelperTest, OneImportAtATimeAndSeriesOutliveTheNextImport)
{
    QTemporaryDir dir;
    // Large enough that the import should still be running when the calls after its start are
    // made.
    const QString big = writeFile(dir, "big.csv", kTitle + "时间,A,B\n" + rowsWithStamps(300000, 40));
    const QString small = writeFile(dir, "small.csv", kTitle + "时间,A\nx,42\n");

    ImportDataHelper helper;
    ImportRecorder rec(helper);
    ASSERT_TRUE(helper.importFromCSV(small));
    ASSERT_TRUE(rec.waitDone(helper));
    // Taken before the next import clears the helper; the check at the end shows that these points
    // keep their value.
    const Points kept = helper.getSeriesData("A");

    rec.finished = 0;
    ASSERT_TRUE(helper.importFromCSV(big));
    EXPECT_FALSE(helper.importFromCSV(small)); // not queued, the running one goes on
    EXPECT_TRUE(helper.availableSeriesNames().isEmpty()); // cleared while importing
    ASSERT_TRUE(rec.waitDone(helper));
    EXPECT_EQ(rec.finished, 1);
    EXPECT_EQ(helper.getPointCount("A"), 300000);
    EXPECT_EQ(kept.y, QList<double>{42});

    // Destroying the helper in the middle of an import stops it.
    auto doomed = std::make_unique<ImportDataHelper>();
    // No wait follows, so the destructor has to deal with an import that is still under way.
    ASSERT_TRUE(doomed->importFromCSV(big));
    doomed.reset();
}

TEST(ImportDataHelperTest, ChosenFileRules)
{
    QTemporaryDir dir;
    const QString good = writeFile(dir, "good.csv", kTitle + "时间,A\nx,1\n");
    ImportDataHelper helper;
    EXPECT_FALSE(helper.importFromCSV()); // nothing chosen yet
    EXPECT_EQ(helper.acceptSelectedFile(good), good);
    EXPECT_EQ(helper.acceptSelectedFile(QString()), QString()); // dialog cancelled
    EXPECT_EQ(helper.filePath(), good);
    ImportRecorder rec(helper);
    ASSERT_TRUE(helper.importFromCSV()); // imports the earlier choice again
    ASSERT_TRUE(rec.waitDone(helper));
    EXPECT_EQ(helper.getPointCount("A"), 1);

    // A directory is refused and also drops the earlier choice, unlike a cancelled dialog, which
    // keeps it. Importing without a path then fails again, as it did at the start.
    EXPECT_EQ(helper.acceptSelectedFile(dir.path()), QString());
    EXPECT_TRUE(helper.filePath().isEmpty());
    EXPECT_FALSE(helper.importFromCSV());
}
