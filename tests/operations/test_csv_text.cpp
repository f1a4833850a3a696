/*
 * Checks the writing and reading of comma-separated text, including the apostrophe that is put
 * before a cell which looks like a formula. Writing goes through field and row; reading goes
 * through parse for a whole text, or through a Reader that is fed pieces and hands each finished
 * record to a sink. The tests compare the two ways of reading at every possible cut, and check
 * that a reader stops for good when its sink refuses or a record is too wide. A Reader's result is
 * complete only after finish.
 */
#include "CsvText.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvText, EveryCellSurvivesARoundTrip)
{
    const QStringList cells = {
        "arm,left", "say \"hi\"", "two\nlines", "cr\rend", "=SUM(A1:A9)", "+1+2", "-2+3", "@cmd",
        "'=already guarded", "'plain", "-5000", "+12.5", "-", "", "  padded  ", "中文,名字",
    };
    // The second record shows that the first one ended at the right place, although some of its
    // cells contain line breaks.
    const QString text = CsvText::row(cells) + "\n" + CsvText::row({"x", "y"}) + "\n";
    QList<QStringList> records;
    ASSERT_TRUE(CsvText::parse(text, records));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0], cells);
    EXPECT_EQ(records[1], (QStringList{"x", "y"}));
}

TEST(CsvText, FormulasAreGuardedAndNumbersAreNot)
{
    struct Case {
        QString in;
        QString written;
    };
    // The guard is added first and the quoting goes around it, so =a,b becomes '=a,b and then
    // "'=a,b". Signed numbers such as -5000 stay bare. A cell that already starts with '= gets a
    // second apostrophe, so that taking one off in reading restores it.
    const Case cases[] = {
        {"=1+1", "'=1+1"},          {"-2+3", "'-2+3"},       {"@SUM(A1)", "'@SUM(A1)"},
        {"-5000", "-5000"},         {"+7", "+7"},            {"arm,left", "\"arm,left\""},
        {"=a,b", "\"'=a,b\""},      {"q\"q", "\"q\"\"q\""},  {"'=x", "''=x"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CsvText::field(c.in), c.written) << c.in.toStdString();
}

TEST(CsvText, ReadsWhatOtherWritersProduce)
{
    QList<QStringList> records;
    // The blank line after the first record yields nothing, the CR LF inside quotes stays in its
    // cell, and the final pair of quotes is a record with one empty cell even without a line end.
    ASSERT_TRUE(CsvText::parse("a,\"b,c\"\r\n\r\n1,\"x\r\ny\"\r\n,,\n\"\"", records));
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0], (QStringList{"a", "b,c"}));
    EXPECT_EQ(records[1], (QStringList{"1", "x\r\ny"}));
    EXPECT_EQ(records[2], (QStringList{"", "", ""})) << "empty cells are kept, blank lines are not";
    EXPECT_EQ(records[3], (QStringList{""}));

    // A stray quote inside a cell is text; a quote never closed is an error that keeps the rows before it.
    ASSERT_TRUE(CsvText::parse("ab\"c,d\n", records));
    // Index 0 is the new record: parse replaces what the list held from the call before.
    EXPECT_EQ(records[0], (QStringList{"ab\"c", "d"}));
    QString error;
    EXPECT_FALSE(CsvText::parse("h1,h2\nok,1\n\"open,2\n3,4\n", records, &error));
    EXPECT_EQ(records.size(), 2);
    EXPECT_TRUE(error.contains("line 3")) << error.toStdString();
}

TEST(CsvText, TextInPiecesSplitsAsTheWholeText)
{
    // Every place a block of a file can end: inside a quoted field, between two doubled quotes,
    // between CR and LF, right after a closing quote, in a guard.
    const QString texts[] = {
        QStringLiteral("a,\"b\"\"c\",d\r\n\"x\ny\",'=f\r\r\n\n,\"\"\r\nlast"),
        QStringLiteral("\"open\",\"two\r\nlines\"\"\"\n1,2\r"),
        QStringLiteral("\"never closed,1\n2,3"),
    };
    for (const QString &text : texts) {
        QList<QStringList> whole;
        QString wholeError;
        const bool wholeOk = CsvText::parse(text, whole, &wholeError);
        // Both ends are included, so one of the two pieces is empty at the first and the last cut.
        for (qsizetype cut = 0; cut <= text.size(); ++cut) {
            SCOPED_TRACE(QStringLiteral("%1 | %2").arg(text.left(cut), text.mid(cut)).toStdString());
            QList<QStringList> pieces;
            CsvText::Reader reader([&pieces](QStringList &record) {
                pieces << record;
                return true;
            });
            reader.feed(QStringView(text).left(cut));
            reader.feed(QStringView(text).mid(cut));
            QString error;
            // finish gives the verdict for both feeds. The error text must match too, so the line
            // count has to carry on across the cut.
            EXPECT_EQ(reader.finish(&error), wholeOk);
            EXPECT_EQ(error, wholeError);
            EXPECT_EQ(pieces, whole);
        }
    }
}

TEST(CsvText, AReaderStopsWhenItsSinkSaysSo)
{
    int seen = 0;
    // The sink accepts the first record (1 < 2) and refuses the second, so c and d never reach it.
    CsvText::Reader reader([&seen](QStringList &) { return ++seen < 2; });
    EXPECT_FALSE(reader.feed(QStringLiteral("a\nb\nc\nd\n")));
    EXPECT_FALSE(reader.feed(QStringLiteral("e\n")));
    EXPECT_EQ(seen, 2);
}

TEST(CsvText, ARecordWiderThanTheBoundStopsTheReading)
{
    // The bound holds wherever the record ends: at a line end, at the text's end, inside quotes.
    const struct {
        QString text;
        int records; // given to the sink before the wide one
    } cases[] = {
        {QStringLiteral("a,b,c\n1,2,3,4\nx\n"), 1},
        {QStringLiteral("a,b,c\n1,2,3,4"), 1},
        {QStringLiteral("a,\"b,c\",d,e"), 0},
        {QStringLiteral("a,b,c,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QList<QStringList> got;
        CsvText::Reader reader([&got](QStringList &record) {
            got << record;
            return true;
        });
        reader.setMaxFields(3);
        // A character at a time: no piece holds the whole record.
        bool going = true;
        // Feeding ends at the first refusal or at the end of the text; finish must report the
        // failure in either case.
        for (qsizetype i = 0; i < c.text.size() && going; ++i)
            going = reader.feed(QStringView(c.text).mid(i, 1));
        QString error;
        EXPECT_FALSE(reader.finish(&error));
        EXPECT_TRUE(reader.tooManyFields());
        EXPECT_TRUE(error.contains("more than 3 fields")) << error.toStdString();
        EXPECT_EQ(got.size(), c.records);
        // Once over the bound, the reader takes no further text, not even a short record.
        EXPECT_FALSE(reader.feed(QStringLiteral("more\n")));
    }

    QList<QStringList> records;
    CsvText::Reader exact([&records](QStringList &record) {
        records << record;
        return true;
    });
    exact.setMaxFields(3);
    // Three fields are still allowed. The comma inside "x,y" separates nothing, so the last record
    // has three as well, and without a line end it is complete only at finish.
    EXPECT_TRUE(exact.feed(QStringLiteral("a,b,c\n,,\n\"x,y\",2,3")));
    EXPECT_TRUE(exact.finish());
    EXPECT_FALSE(exact.tooManyFields());
    EXPECT_EQ(records.size(), 3);
    EXPECT_EQ(records[2], (QStringList{"x,y", "2", "3"}));
}

} // namespace
