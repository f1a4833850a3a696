/*
 * Checks that the hand and arm protocol pages have a table row for each message of the shared wire
 * tables. tableRows cuts a page into trimmed cells, fieldsText writes a message's fields the way
 * the page does, and each test looks for a row equal in every cell. The check runs one way: a row
 * on the page without a message in the table does not fail.
 */
#include "coders/ArmWireTable.h"
#include "coders/HandWireTable.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QList<QStringList> tableRows(const char *page)
{
    QFile f(QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../../docs/") + QLatin1String(page)));
    // A page that cannot be opened is recorded as a failure but does not stop the helper, which
    // then returns no rows.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << page;
    QList<QStringList> rows;
    for (const QString &line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (!line.startsWith('|'))
            continue;
        QStringList c = line.split('|');
        for (QString &s : c)
            s = s.trimmed();
        // Splitting "| a | b |" gives an empty string at each end, so the first and last parts are
        // dropped. A row therefore needs its closing pipe, or it loses a real cell.
        rows << c.mid(1, c.size() - 2);
    }
    return rows;
}

QString fieldsText(const WireMsgDef &d)
{
    if (d.fieldCount == 0)
        return QStringLiteral("—");
    QStringList parts;
    for (int i = 0; i < d.fieldCount; ++i) {
        const WireField &f = d.fields[i];
        // The width is in bytes: a signed field of width 2 reads i16.
        QString s = QStringLiteral("%1 %2%3").arg(QLatin1String(f.name)).arg(f.isSigned ? 'i' : 'u').arg(f.width * 8);
        if (f.scaling && *f.scaling)
            s += QStringLiteral(" (%1)").arg(QLatin1String(f.scaling));
        parts << s;
    }
    return parts.join(QStringLiteral(", "));
}

// The pages are written for people but must list exactly what the shared tables hold.
TEST(HandProtocolDoc, ListsEveryMessageOfTheWireTable)
{
    const auto rows = tableRows("hand-protocol.md");
    for (const WireMsgDef &d : handwire::definitions()) {
        const QStringList want = {
            QStringLiteral("%1").arg(d.code, 2, 16, QChar('0')).toUpper(),
            d.dir == WireDir::ToDevice ? QStringLiteral("host → hand") : QStringLiteral("hand → host"),
            (d.transports & handwire::kCan) ? QStringLiteral("yes") : QStringLiteral("—"),
            (d.transports & handwire::kRs485) ? QStringLiteral("yes") : QStringLiteral("—"),
            fieldsText(d),
            QLatin1String(d.meaning)};
        EXPECT_TRUE(rows.contains(want)) << want.join(" | ").toStdString();
    }
}

TEST(ArmProtocolDoc, ListsEveryMessageOfTheWireTable)
{
    const auto rows = tableRows("arm-protocol.md");
    for (const WireMsgDef &d : armwire::definitions()) {
        // The arm page gives codes in decimal, unlike the two hex digits of the hand page.
        const QStringList want = {QString::number(d.code),
                                  d.dir == WireDir::ToDevice ? QStringLiteral("host → arm") : QStringLiteral("arm → host"),
                                  fieldsText(d), QLatin1String(d.meaning)};
        EXPECT_TRUE(rows.contains(want)) << want.join(" | ").toStdString();
    }
}

} // namespace
