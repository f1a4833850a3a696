#include "DocPage.h"
#include "WorkspaceFileReader.h"
#include "WorkspaceFileWriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString workspacePage()
{
    return zem::test::docPage(QStringLiteral("workspace-file.md"));
}

} // namespace

TEST(WorkspaceFileDoc, ListsEachWrittenTypesKeysInTheOrderTheWriterWritesThem)
{
    const QString page = workspacePage();
    ASSERT_FALSE(page.isEmpty());
    for (const QString &type : WorkspaceFileReader::recordTypes()) {
        const QStringList keys = WorkspaceFileWriter::keysOf(type);
        if (keys.isEmpty()) {
            EXPECT_TRUE(page.contains(QStringLiteral("records of type `%1`, which nothing writes").arg(type)))
                << type.toStdString();
            continue;
        }
        QStringList quoted;
        for (const QString &key : keys)
            quoted << QStringLiteral("`%1`").arg(key);
        const QString row = QStringLiteral("| `%1` | %2 |").arg(type, quoted.join(", "));
        EXPECT_TRUE(page.contains(row)) << row.toStdString();
    }
}

TEST(WorkspaceFileDoc, TheBoundsAreTheReadersAndTheGoldenFileReadsAsThePageSays)
{
    const QString page = workspacePage();
    for (const auto &[bound, value] : {std::pair{"file size", qint64(WorkspaceFileReader::maxFileBytes)},
                                       std::pair{"records", qint64(WorkspaceFileReader::maxRecords)},
                                       std::pair{"nesting (the array and its records)", qint64(WorkspaceFileReader::maxDepth)},
                                       std::pair{"a text or a key", qint64(WorkspaceFileReader::maxTextLength)}}) {
        const QRegularExpression row(QStringLiteral("\\| %1 \\| %2( bytes| characters)? \\|")
                                         .arg(QRegularExpression::escape(QLatin1String(bound)))
                                         .arg(value));
        EXPECT_TRUE(row.match(page).hasMatch()) << bound;
    }
    // The golden file: every record kept, and written back byte for byte.
    QFile golden(QStringLiteral(TEST_DATA_DIR "/workspace_written.json"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray bytes = golden.readAll();
    const WorkspaceFileReader::Result read = WorkspaceFileReader::parse(bytes);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_TRUE(read.refused.isEmpty());
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    EXPECT_EQ(WorkspaceFileWriter::text(read.records), bytes);
}
