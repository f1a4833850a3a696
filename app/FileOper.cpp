/*
 * Gives QML its file work: text and workspace files, folders and names for dialogs, and two kinds
 * of CSV. Response-time rows gather in m_csvRows per table through addDataToCSV(), stay there
 * after exportCSV(), and go when clearCSVData() is called. Text, workspace and CSV writes share
 * writeAtomically(), which logs a failure. A parameter CSV from a file or from bytes goes through
 * parseCSV(), which picks the encoding from the first line, decodes block by block and keeps the
 * known columns.
 */
#include "FileOper.h"
#include "AppLog.h"
#include "AtomicFile.h"
#include "CsvText.h"
#include "FileNames.h"
#include "QmlPath.h"
#include "WorkspaceFileReader.h"
#include "WorkspaceFileWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextCodec>
#include <QUrl>

#include <memory>

namespace {

// Headers and rows are present but empty, so a caller can read both keys without testing "success"
// first. The two counts come with a successful result only.
QVariantMap csvFailure(const QString &error)
{
    return {{QStringLiteral("success"), false},
            {QStringLiteral("error"), error},
            {QStringLiteral("headers"), QStringList()},
            {QStringLiteral("rows"), QVariantList()}};
}

// Bytes that are not valid UTF-8 decode to the replacement character, so one of them in the title
// line is enough to decide. Later lines are not looked at.
bool looksLikeGbk(const QString &utf8Text)
{
    const QString firstLine = utf8Text.section(QLatin1Char('\n'), 0, 0);
    if (firstLine.contains(QChar::ReplacementCharacter))
        return true;
    // A short header with "?" in place of its Chinese titles next to CANID counts as GBK too.
    return firstLine.contains(QLatin1Char('?')) && firstLine.contains(QStringLiteral("CANID"))
           && firstLine.size() < 100;
}

// Text decoded a block at a time, in the encoding the file's first line shows: UTF-8 (a
// byte-order mark is dropped), or GBK (else GB2312) when the first line does not read as UTF-8.
class CsvDecoder
{
public:
    // `head` holds at least the whole first line (or the whole file).
    explicit CsvDecoder(QByteArray &head)
    {
        // The mark settles the encoding, so the GBK test is skipped. It is cut from the caller's
        // own array, which the caller decodes next; left in, it would stick to the first title and
        // that title would not match.
        static const QByteArray utf8Bom("\xEF\xBB\xBF");
        if (head.startsWith(utf8Bom)) {
            head.remove(0, utf8Bom.size());
            return;
        }
        // The test takes the line up to its end. A line cut inside a multi-byte character would
        // show a replacement character and pass for GBK, which is why the constructor needs the
        // whole first line.
        const qsizetype end = head.indexOf('\n');
        if (!looksLikeGbk(QString::fromUtf8(end < 0 ? head : head.left(end))))
            return;
        QTextCodec *codec = QTextCodec::codecForName("GBK");
        if (!codec)
            codec = QTextCodec::codecForName("GB2312");
        // With neither codec available m_gbk stays null and decode() goes on as UTF-8.
        if (codec)
            m_gbk.reset(codec->makeDecoder());
    }
    // Both decoders keep state between calls: a character split across two blocks is completed by
    // the next call. Blocks must therefore come in file order, and one decoder serves one file.
    QString decode(const QByteArray &bytes) { return m_gbk ? m_gbk->toUnicode(bytes) : QString(m_utf8.decode(bytes)); }

private:
    QStringDecoder m_utf8{QStringConverter::Utf8};
    std::unique_ptr<QTextDecoder> m_gbk;
};

QStringList trimmed(QStringList cells)
{
    for (QString &cell : cells)
        cell = cell.trimmed();
    return cells;
}

bool writeAtomically(const QString &fileName, const QByteArray &bytes, const char *caller)
{
    QString error;
    if (!writeFileAtomically(fileName, bytes, &error, QIODevice::Text)) {
        qCWarning(lcApp).noquote() << caller << "cannot write" << fileName << ":" << error;
        return false;
    }
    return true;
}

} // namespace

FileOper::FileOper(QObject *parent)
    : QObject(parent)
{
}

const QStringList &FileOper::expectedColumns()
{
    // parseCSV() compares these titles whole and case-sensitively after trimming, so changing a
    // spelling here drops that column from files that carry the old one.
    static const QStringList columns = {
        QStringLiteral("关节名"),     QStringLiteral("CANID"),      QStringLiteral("位置环比例"),
        QStringLiteral("位置环微分"), QStringLiteral("速度环比例"), QStringLiteral("速度环积分"),
        QStringLiteral("电流环比例"), QStringLiteral("电流环积分"), QStringLiteral("最大速度"),
        QStringLiteral("最小速度"),   QStringLiteral("最大位置"),   QStringLiteral("最小位置"),
        QStringLiteral("最大电流"),   QStringLiteral("最小电流"),
    };
    return columns;
}

bool FileOper::saveToFile(QString fileName, QString data)
{
    return writeAtomically(fileName, data.toUtf8(), "FileOper::saveToFile:");
}

QString FileOper::loadFromFile(QString fileName)
{
    // A file that cannot be opened and an empty file both give an empty string; the caller cannot
    // tell them apart from the result.
    QFile file(fileName);
    // Binary read: dropping CR bytes before decoding would break UTF-16 text.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // UTF-8 unless a byte-order mark names another Unicode encoding; the mark is not kept.
    const auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    QString text = decoder.decode(bytes);
    // Undoes the line ends that text mode writes on Windows, so text saved there comes back with
    // plain "\n". A lone "\r" is kept.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QVariantMap FileOper::readWorkspaceFile(QString fileName)
{
    return WorkspaceFileReader::toVariantMap(WorkspaceFileReader::readFile(fileName));
}

bool FileOper::writeWorkspaceFile(QString fileName, QVariantList records)
{
    return writeAtomically(fileName, WorkspaceFileWriter::text(records), "FileOper::writeWorkspaceFile:");
}

QString FileOper::getAppDirPath()
{
    return QDir::fromNativeSeparators(QFileInfo(QCoreApplication::applicationDirPath()).absoluteFilePath());
}

QString FileOper::getParentDir(QString path)
{
    // The path is cut at its last slash: "/a/b.txt" gives "/a", but "/a/b/" gives "/a/b". A
    // relative path is resolved against the working folder.
    return QFileInfo(path).absolutePath();
}

void FileOper::addDataToCSV(int value1, int value2, int value3, int value4, QString table)
{
    // The order of the four values must match the titles in exportCSV(): start, target and actual
    // value, then response time. The first row of a table creates its entry.
    m_csvRows[table].append({QString::number(value1), QString::number(value2), QString::number(value3),
                      QString::number(value4)});
}

bool FileOper::exportCSV(QString fileName, QString table)
{
    // value() gives an empty list for an unknown table without adding an entry for it.
    const QList<QStringList> rows = m_csvRows.value(table);
    if (rows.isEmpty()) {
        qCWarning(lcApp) << "FileOper::exportCSV: no rows to export";
        return false;
    }
    QStringList lines{CsvText::row({QStringLiteral("起始值"), QStringLiteral("目标值"), QStringLiteral("实际值"),
                                    QStringLiteral("响应时间")})};
    for (const QStringList &row : rows)
        lines.append(CsvText::row(row));
    // Text mode turns each "\n" into the platform's line end.
    return writeAtomically(fileName, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                           "FileOper::exportCSV:");
}

void FileOper::clearCSVData(QString table)
{
    m_csvRows.remove(table);
}

int FileOper::getPrefixLen()
{
#ifdef Q_OS_WIN
    return 8;
#else
    return 7;
#endif
}

QStringList FileOper::filesToReplace(QString srcFolder, QString destFolder)
{
    const QDir src(localFilePath(srcFolder));
    const QDir dest(localFilePath(destFolder));
    if (!dest.exists())
        return {};
    // Canonical paths have links resolved, so a source file is recognised even when the
    // destination is a link to the source folder or holds a link to that file.
    QSet<QString> sources;
    for (const QFileInfo &f : src.entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        sources.insert(f.canonicalFilePath());
    QStringList names;
    for (const QFileInfo &f : dest.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                 QDir::Name)) {
        if (!sources.contains(f.canonicalFilePath()))
            names << f.fileName();
    }
    return names;
}

bool FileOper::isRegularFile(QString pathOrUrl)
{
    const QFileInfo info(localFilePath(pathOrUrl));
    return info.exists() && info.isFile();
}

QString FileOper::toLocalFilePath(QString pathOrUrl)
{
    return localFilePath(pathOrUrl);
}

QUrl FileOper::toLocalFileUrl(QString path)
{
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(localFilePath(path));
}

QString FileOper::modelFolder()
{
    const QString folder = m_modelDir.isEmpty()
                               ? QCoreApplication::applicationDirPath() + QStringLiteral("/model")
                               : m_modelDir;
    return QDir().mkpath(folder) ? folder : QString();
}

QUrl FileOper::dialogFolder(QString folder)
{
    const QString path = localFilePath(folder);
    // mkpath() also succeeds for a folder that is already there, so the home folder is used just
    // for an empty path or one that cannot be made.
    if (!path.isEmpty() && QDir().mkpath(path))
        return QUrl::fromLocalFile(QDir::cleanPath(QDir(path).absolutePath()));
    return QUrl::fromLocalFile(QDir::homePath());
}

QUrl FileOper::proposedFile(QString folder, QStringList nameParts, QString suffix)
{
    QStringList parts;
    // Blank parts are skipped, so they leave no doubled "_": "arm", " " and "pid" with suffix
    // "csv" propose "arm_pid.csv".
    for (const QString &part : std::as_const(nameParts)) {
        if (!part.trimmed().isEmpty())
            parts << safeFileName(part.trimmed());
    }
    if (parts.isEmpty())
        parts << fileStamp();
    QString name = parts.join(QLatin1Char('_'));
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    // Goes through dialogFolder(), so proposing a name also creates the folder when it is missing.
    return QUrl::fromLocalFile(QDir(dialogFolder(folder).toLocalFile()).filePath(name));
}

QString FileOper::fileStamp() const
{
    // Fixed-width fields from year to second make names sort by time. Two calls within one second
    // give the same stamp.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss"));
}

QString FileOper::dataFolder()
{
    return m_dataDir.isEmpty() ? getAppDirPath() + QStringLiteral("/data") : m_dataDir;
}

QString FileOper::desktopFolder() const
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // writableLocation() can name a folder that does not exist, hence the check on disk.
    return !desktop.isEmpty() && QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

QVariantList FileOper::getFileList()
{
    // The same folder as in modelFolder(), but it is not created here; a missing one gives an
    // empty list.
    const QString folder = m_modelDir.isEmpty()
                               ? QCoreApplication::applicationDirPath() + QStringLiteral("/model")
                               : m_modelDir;
    QDir dir(folder);
    if (!dir.exists())
        return {};
    const QStringList names = dir.entryList({QStringLiteral("*.json")},
                                            QDir::Files | QDir::NoDotAndDotDot,
                                            QDir::Name | QDir::IgnoreCase);
    QVariantList result;
    for (QString name : names) {
        // The name filter ignores case, so the ending is matched the same way: "Arm.JSON" is
        // listed as "Arm". Five is the length of ".json".
        if (name.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
            name.chop(5);
        result.append(name);
    }
    return result;
}

QVariantMap FileOper::parseCSVFile(QString filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return csvFailure(QStringLiteral("无法打开文件"));
    return parseCSV(file);
}

QVariantMap FileOper::parseCSVData(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return parseCSV(buffer);
}

// Works in three stages: read until the first line is complete, choose the decoder from it, then
// feed decoded blocks to a reader that hands each record to the callback. The device must already
// be open, and reading starts at its current position.
QVariantMap FileOper::parseCSV(QIODevice &in)
{
    // A block at a time: only the kept cells stay, never the file or its text whole.
    if (in.size() > kMaxParameterCsvBytes) {
        // For example, 5242880 bytes are reported as 5.0 MB against a maximum of 4 MB.
        return csvFailure(QStringLiteral("文件过大（%1 MB），参数表最大 %2 MB").arg(
            QString::number(double(in.size()) / (1024 * 1024), 'f', 1), QString::number(kMaxParameterCsvBytes / (1024 * 1024))));
    }
    constexpr qint64 kBlock = 64 * 1024;
    QByteArray head;
    // Stops at the first block holding a line end. The size test also bounds a device whose size()
    // does not tell the full length: head can reach at most 4194304 + 65536 = 4259840 bytes.
    while (!in.atEnd() && !head.contains('\n') && head.size() <= kMaxParameterCsvBytes)
        head += in.read(kBlock);
    if (head.isEmpty())
        return csvFailure(QStringLiteral("文件为空"));
    CsvDecoder decoder(head);

    QStringList headers;
    // positions[i] is the column in the file that feeds headers[i]; the two lists grow together.
    QList<qsizetype> positions;
    // Negative until the title line has been seen, which is how the callback tells that line from
    // the data.
    qsizetype titleCount = -1;
    QVariantList rows;
    QString refusal;
    const QString notAParameterFile = QStringLiteral("不是参数文件：第一行没有已知的列名（如 关节名、CANID）");
    // Returning false stops the reading. The reason must be in refusal by then, because that is
    // what the checks after the loop report.
    CsvText::Reader reader([&](QStringList &record) {
        QStringList values = trimmed(std::move(record));
        if (titleCount < 0) {
            // Quoted cells keep their commas and line breaks: a joint named "arm,left" is one cell.
            titleCount = values.size();
            // Walks the expected titles, not the file's, so the output order is fixed and unknown
            // columns drop out. If a file's titles are "CANID", "x", "关节名", positions becomes 2, 0
            // and the row "7,9,arm" turns into "arm", "7". Of a repeated title the first column
            // counts.
            for (const QString &title : expectedColumns()) {
                const qsizetype pos = values.indexOf(title);
                if (pos >= 0) {
                    headers.append(title);
                    positions.append(pos);
                }
            }
            // A first line without one known title is no parameter table (random bytes made
            // hundreds of empty rows of one).
            if (positions.isEmpty()) {
                refusal = notAParameterFile;
                return false;
            }
            return true;
        }
        if (values.size() == 1 && values.first().isEmpty())
            return true; // a line of blanks
        // Tested before appending: 10000 rows are accepted and one more refuses the whole file.
        // The title line and blank lines do not count.
        if (rows.size() >= kMaxParameterCsvRows) {
            refusal = QStringLiteral("参数表超过 %1 行").arg(kMaxParameterCsvRows);
            return false;
        }
        QStringList row;
        row.reserve(positions.size());
        // A row shorter than the title line is filled up with empty cells, so its length matches
        // headers.
        for (qsizetype pos : std::as_const(positions))
            row.append(pos < values.size() && pos < titleCount ? values.at(pos) : QString());
        rows.append(QVariant(row));
        return true;
    });
    // Set before the first feed so that the title line is bounded too.
    reader.setMaxFields(kMaxParameterCsvColumns);
    bool going = reader.feed(decoder.decode(head));
    head.clear();
    while (going && !in.atEnd())
        going = reader.feed(decoder.decode(in.read(kBlock)));
    // Looked at before the reader's own errors, since a stop made by the callback has its precise
    // reason here.
    if (!refusal.isEmpty())
        return csvFailure(refusal);
    QString error;
    const bool finished = reader.finish(&error);
    // Asked ahead of the general format error so that too many columns get their own message.
    if (reader.tooManyFields())
        return csvFailure(QStringLiteral("参数表一行超过 %1 列").arg(kMaxParameterCsvColumns));
    if (!finished)
        return csvFailure(QStringLiteral("CSV格式错误: ") + error);
    if (headers.isEmpty())
        return csvFailure(notAParameterFile); // a byte-order mark and nothing else

    // columnCount is the number of known titles found, not the number of columns in the file.
    return {{QStringLiteral("success"), true},
            {QStringLiteral("headers"), headers},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("rowCount"), int(rows.size())},
            {QStringLiteral("columnCount"), int(headers.size())}};
}

QString FileOper::uniqueFilePath(QString folder, QString baseName, QString suffix, QStringList taken)
{
    const QString name = safeFileName(baseName);
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QString path = dir.filePath(name + suffix);
    // Numbering starts at 2. With folder "/d", name "arm" and suffix ".csv", "/d/arm.csv" on disk
    // and "/d/arm_2.csv" in taken give "/d/arm_3.csv". Nothing is created or reserved, so a caller
    // planning several files must pass the earlier results in taken, as whole paths.
    for (int n = 2; QFileInfo::exists(path) || taken.contains(path); ++n)
        path = dir.filePath(name + QLatin1Char('_') + QString::number(n) + suffix);
    return folder.isEmpty() ? QDir::cleanPath(path) : path;
}

QString FileOper::csvRow(QStringList cells) const
{
    return CsvText::row(cells);
}
