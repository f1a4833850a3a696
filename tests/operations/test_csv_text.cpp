#include "CsvText.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvText, EveryCellSurvivesARoundTrip)
{
    const QStringList cells = {
        "arm,left", "say \"hi\"", "two\nlines", "cr\rend", "=SUM(A1:A9)", "+1+2", "-2+3", "@cmd",
        "'=already guarded", "'plain", "-5000", "+12.5", "-", "", "  padded  ", "中文,名字",
    };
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
    ASSERT_TRUE(CsvText::parse("a,\"b,c\"\r\n\r\n1,\"x\r\ny\"\r\n,,\n\"\"", records));
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0], (QStringList{"a", "b,c"}));
    EXPECT_EQ(records[1], (QStringList{"1", "x\r\ny"}));
    EXPECT_EQ(records[2], (QStringList{"", "", ""})) << "empty cells are kept, blank lines are not";
    EXPECT_EQ(records[3], (QStringList{""}));

    // A stray quote inside a cell is text; a quote never closed is an error that keeps the rows before it.
    ASSERT_TRUE(CsvText::parse("ab\"c,d\n", records));
    EXPECT_EQ(records[0], (QStringList{"ab\"c", "d"}));
    QString error;
    EXPECT_FALSE(CsvText::parse("h1,h2\nok,1\n\"open,2\n3,4\n", records, &error));
    EXPECT_EQ(records.size(), 2);
    EXPECT_TRUE(error.contains("line 3")) << error.toStdString();
}

} // namespace
