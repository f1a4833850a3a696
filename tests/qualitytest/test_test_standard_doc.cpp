/*
 * Holds a documentation page and the test-standard code to each other, so that a change to one
 * without the other fails. The page's Markdown is read with regular expressions into sets and
 * maps, which are compared with what TestStandardFile parses from golden files and from its own
 * default texts. Protocol texts and file names quoted on the page are checked against the
 * functions that produce or interpret them. The patterns depend on the page's exact table layout
 * and wording, so rephrasing it can fail these tests too.
 */
#include "DocPage.h"
#include "TestStandardFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QString standardPage()
{
    return zem::test::docPage(QStringLiteral("test-standard-file.md"));
}

// Gives an empty array when the file cannot be opened; callers must check for that, or a missing
// file would be parsed as an empty one.
QByteArray golden(const char *name)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first column of the page's table rows that match `row`.
QSet<QString> firstColumn(const QString &page, const QString &row)
{
    QSet<QString> names;
    // Multiline lets ^ and $ match at each table row instead of just at the ends of the page.
    const QRegularExpression re(row, QRegularExpression::MultilineOption);
    for (auto m = re.globalMatch(page); m.hasNext();)
        names.insert(m.next().captured(1));
    return names;
}

} // namespace

TEST(TestStandardDoc, TheGlobalParametersAndItemsAreThoseOfTheDefaultAndGoldenFiles)
{
    const QString page = standardPage();
    ASSERT_FALSE(page.isEmpty());
    // The closing `\\|$` admits two-column rows alone; a row with a third cell does not match.
    const QSet<QString> parameters = firstColumn(page, QStringLiteral("^\\| `(\\w+)` \\| [^|]+ \\|$"));
    QMap<int, QString> items;
    const QRegularExpression itemRow(QStringLiteral("^\\| (\\d+) \\| ([^|]+) \\|$"), QRegularExpression::MultilineOption);
    for (auto m = itemRow.globalMatch(page); m.hasNext();) {
        const auto match = m.next();
        items.insert(match.captured(1).toInt(), match.captured(2).trimmed());
    }
    // The two removals below restate this sentence, so the test stops if the page's wording no
    // longer backs them.
    ASSERT_TRUE(page.contains(QStringLiteral("The EtherCAT standards (`EC`) leave out items 5 and 10.")));
    QMap<int, QString> ecItems = items;
    ecItems.remove(5);
    ecItems.remove(10);
    struct Case {
        QByteArray file;
        QMap<int, QString> items;
    };
    for (const Case &c : {Case{golden("CAN_60_70_101.xml"), items}, Case{golden("EC_80_110_51.xml"), ecItems},
                          Case{TestStandardFile::defaultConfigText(QStringLiteral("CAN"), 300, 700, 5000), items},
                          Case{TestStandardFile::defaultConfigText(QStringLiteral("EC"), 500, 1400, 3000), ecItems}}) {
        const QByteArray &file = c.file;
        ASSERT_FALSE(file.isEmpty());
        QString error;
        EXPECT_TRUE(TestStandardFile::checkWellFormed(file, &error)) << error.toStdString();
        const QStringList written = TestStandardFile::parseGlobalParameters(file).values.keys();
        // Compared as sets: order is ignored, but a name missing on either side fails.
        EXPECT_EQ(QSet<QString>(written.cbegin(), written.cend()), parameters);
        QMap<int, QString> read;
        for (const SubTest &t : TestStandardFile::parseTestItems(file))
            read.insert(t.id, t.item);
        EXPECT_EQ(read, c.items);
        // Checked one way: each name in the file must be on the page, while extra names on the
        // page go unnoticed.
        const ProtocolConfig protocol = TestStandardFile::parseProtocolConfig(file);
        for (const QString &name : protocol.parameters.keys())
            EXPECT_TRUE(page.contains(QStringLiteral("`%1`").arg(name))) << name.toStdString();
    }
}

TEST(TestStandardDoc, TheProtocolTextsAndTheFileNameAreAsThePageSays)
{
    const QString page = standardPage();
    // Two phrasings are accepted, "`X` is 1" in groups 1 and 2 and the shorter "`Y` 2" in groups 3
    // and 4. The unused pair is empty, which is how the loop tells them apart.
    const QRegularExpression rule(QStringLiteral("`(\\w+)` is (\\d)|`(\\w+)` (\\d)"));
    int checked = 0;
    // Searches just the rest of the line after the marker. Without the marker the section is empty
    // and nothing matches.
    for (auto m = rule.globalMatch(page.section(QStringLiteral("compared in upper case:"), 1).section('\n', 0, 0));
         m.hasNext();) {
        const auto match = m.next();
        const QString text = match.captured(1).isEmpty() ? match.captured(3) : match.captured(1);
        const int type = (match.captured(2).isEmpty() ? match.captured(4) : match.captured(2)).toInt();
        EXPECT_EQ(TestStandardFile::protocolTypeFromText(text), type) << text.toStdString();
        EXPECT_EQ(TestStandardFile::protocolTypeFromText(text.toLower()), type);
        ++checked;
    }
    // Keeps the loop from passing without having compared anything.
    EXPECT_EQ(checked, 3);
    EXPECT_EQ(TestStandardFile::protocolTypeFromText(QStringLiteral("USB")), 0);
    EXPECT_TRUE(page.contains(TestStandardFile::configFileName(QStringLiteral("CAN"), QStringLiteral("60_70"), 101)));
    EXPECT_TRUE(page.contains(TestStandardFile::configFileName(QStringLiteral("EC"), QStringLiteral("80_110"), 51)));
}
