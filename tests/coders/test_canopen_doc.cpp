/*
 * Checks that the CANopen page has a table row with the index, subindex and access of every object
 * in the dictionary.
 */
#include "DocPage.h"
#include "coders/CanOpenObjectTable.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(CanOpenDoc, ListsEveryObjectOfTheDictionary)
{
    const QString text = zem::test::docPage(QStringLiteral("canopen.md"));
    ASSERT_FALSE(text.isEmpty());
    for (const canopenobj::Object &o : canopenobj::objects()) {
        const QString access = o.access == canopenobj::ReadOnly ? "R" : o.access == canopenobj::WriteOnly ? "W" : "RW";
        const QString row = QStringLiteral("| 0x%1 | %2 | ")
                                .arg(QString::number(o.index, 16).toUpper().rightJustified(4, '0'))
                                .arg(o.subIndex);
        // The fixed part is escaped because a bare pipe would mean "or" in the pattern. The third
        // column may hold any text; only the access after it is compared.
        const QRegularExpression re(QRegularExpression::escape(row) + QStringLiteral("[^|]+\\| ") + access + " \\|");
        EXPECT_TRUE(re.match(text).hasMatch()) << o.name << " " << row.toStdString();
    }
}

} // namespace
