/*
 * Checks that the joint module page has a row for each frame of the wire table and each parameter
 * of the parameter table. tableRows collects the lines of all tables on the page, cells splits one
 * into its columns, and the column count tells the tables apart: six for frames, seven for
 * parameters. Rows on the page that match no entry go unnoticed.
 */
#include "DocPage.h"
#include "coders/JointFrameTable.h"
#include "coders/JointParamTable.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QStringList tableRows()
{
    const QString page = zem::test::docPage(QStringLiteral("joint-module-protocol.md"));
    EXPECT_FALSE(page.isEmpty());
    QStringList rows;
    for (const QString &line : page.split('\n')) {
        if (line.startsWith('|'))
            rows << line;
    }
    return rows;
}

QStringList cells(const QString &row)
{
    // Splits only at pipes without a backslash before them, so a cell containing \| stays whole
    // and keeps its backslash.
    QStringList c = row.split(QRegularExpression(QStringLiteral(R"((?<!\\)\|)")));
    for (QString &s : c)
        s = s.trimmed();
    return c.mid(1, c.size() - 2);
}

// The page is written for people but must list exactly what the shared tables hold.
TEST(JointProtocolDoc, ListsEveryFrameOfTheWireTable)
{
    const QStringList rows = tableRows();
    for (const JointFrameDef &d : jointframe::definitions()) {
        QStringList header;
        // Header bytes are written as two upper-case hex digits joined by spaces; a frame without
        // a header shows a dash.
        for (int i = 0; i < d.headerLen; ++i)
            header << QStringLiteral("%1").arg(d.header[i], 2, 16, QChar('0')).toUpper();
        const QString dir = d.dir == JointDir::ToModule ? QStringLiteral("host → module") : QStringLiteral("module → host");
        const QString channel = d.channel == JointChannel::Pt ? QStringLiteral("PT") : QStringLiteral("normal");
        bool found = false;
        for (const QString &r : rows) {
            const QStringList c = cells(r);
            // The size is tested first because it guards the indexes after it. Columns 0 and 4 are
            // not compared, so the page may word them freely.
            if (c.size() == 6 && c[1] == dir && c[2] == channel &&
                c[3] == (header.isEmpty() ? QStringLiteral("—") : header.join(' ')) && c[5] == QLatin1String(d.meaning))
                found = true;
        }
        EXPECT_TRUE(found) << d.meaning;
    }
}

TEST(JointProtocolDoc, ListsEveryParameterWithItsAccess)
{
    const QStringList rows = tableRows();
    for (const auto &e : jointparam::entries()) {
        const QString access = e.access == jointparam::ReadOnly ? "R" : e.access == jointparam::WriteOnly ? "W" : "RW";
        bool found = false;
        for (const QString &r : rows) {
            const QStringList c = cells(r);
            // The name must stand in backticks on the page. The last three columns are left
            // unchecked.
            if (c.size() == 7 && c[0] == QString::number(e.group) && c[1] == QString::number(e.index) &&
                c[2] == QStringLiteral("`%1`").arg(QLatin1String(e.name)) && c[3] == access)
                found = true;
        }
        EXPECT_TRUE(found) << e.name;
    }
}

} // namespace
