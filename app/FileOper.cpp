#include "FileOper.h"
#include "AppLog.h"
#include "CsvText.h"
#include "FileNames.h"
#include "QmlPath.h"
#include "WorkspaceFileReader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QTextCodec>
#include <QUrl>

namespace {

QVariantMap csvFailure(const QString &error)
{
    return {{QStringLiteral("success"), false},
            {QStringLiteral("error"), error},
            {QStringLiteral("headers"), QStringList()},
            {QStringLiteral("rows"), QVariantList()}};
}

bool looksLikeGbk(const QString &utf8Text)
{
    const QString firstLine = utf8Text.section(QLatin1Char('\n'), 0, 0);
    if (firstLine.contains(QChar::ReplacementCharacter))
        return true;
    // A short header with "?" in place of its Chinese titles next to CANID counts as GBK too.
    return firstLine.contains(QLatin1Char('?')) && firstLine.contains(QStringLiteral("CANID"))
           && firstLine.size() < 100;
}

QString decodeCsv(const QByteArray &bytes)
{
    static const QByteArray utf8Bom("\xEF\xBB\xBF");
    if (bytes.startsWith(utf8Bom))
        return QString::fromUtf8(bytes.mid(utf8Bom.size()));
    const QString utf8Text = QString::fromUtf8(bytes);
    if (!looksLikeGbk(utf8Text))
        return utf8Text;
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    if (!codec)
        codec = QTextCodec::codecForName("GB2312");
    return codec ? codec->toUnicode(bytes) : utf8Text;
}

QStringList trimmed(QStringList cells)
{
    for (QString &cell : cells)
        cell = cell.trimmed();
    return cells;
}

bool writeAtomically(const QString &fileName, const QByteArray &bytes, const char *caller)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCWarning(lcApp).noquote() << caller << "cannot open" << fileName << ":" << file.errorString();
        return false;
    }
    file.write(bytes);
    if (!file.commit()) {
        qCWarning(lcApp).noquote() << caller << "cannot write" << fileName << ":" << file.errorString();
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
    QFile file(fileName);
    // Binary read: dropping CR bytes before decoding would break UTF-16 text.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // UTF-8 unless a byte-order mark names another Unicode encoding; the mark is not kept.
    const auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    QString text = decoder.decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QVariantMap FileOper::readWorkspaceFile(QString fileName)
{
    return WorkspaceFileReader::toVariantMap(WorkspaceFileReader::readFile(fileName));
}

QString FileOper::getAppDirPath()
{
    return QDir::fromNativeSeparators(QFileInfo(QCoreApplication::applicationDirPath()).absoluteFilePath());
}

QString FileOper::getParentDir(QString path)
{
    return QFileInfo(path).absolutePath();
}

void FileOper::addDataToCSV(int value1, int value2, int value3, int value4, QString table)
{
    m_csvRows[table].append({QString::number(value1), QString::number(value2), QString::number(value3),
                      QString::number(value4)});
}

bool FileOper::exportCSV(QString fileName, QString table)
{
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

QVariantList FileOper::getFileList()
{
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
    const QByteArray bytes = file.readAll();
    file.close();
    return parseCSVData(bytes);
}

QVariantMap FileOper::parseCSVData(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return csvFailure(QStringLiteral("文件为空"));

    // Quoted cells keep their commas and line breaks: a joint named "arm,left" is one cell.
    QList<QStringList> records;
    QString error;
    if (!CsvText::parse(decodeCsv(bytes), records, &error))
        return csvFailure(QStringLiteral("CSV格式错误: ") + error);
    const QStringList titles = records.isEmpty() ? QStringList() : trimmed(records.first());

    QList<QStringList> dataLines;
    for (qsizetype i = 1; i < records.size(); ++i) {
        QStringList values = trimmed(records.at(i));
        if (values.size() == 1 && values.first().isEmpty())
            continue; // a line of blanks

        while (values.size() < titles.size())
            values.append(QString());
        values = values.mid(0, titles.size());
        dataLines.append(values);
    }

    QStringList headers;
    QList<qsizetype> positions;
    for (const QString &title : expectedColumns()) {
        const qsizetype pos = titles.indexOf(title);
        if (pos >= 0) {
            headers.append(title);
            positions.append(pos);
        }
    }

    QVariantList rows;
    for (const QStringList &values : std::as_const(dataLines)) {
        QStringList row;
        for (qsizetype pos : std::as_const(positions))
            row.append(pos < values.size() ? values.at(pos) : QString());
        rows.append(QVariant(row));
    }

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
    for (int n = 2; QFileInfo::exists(path) || taken.contains(path); ++n)
        path = dir.filePath(name + QLatin1Char('_') + QString::number(n) + suffix);
    return folder.isEmpty() ? QDir::cleanPath(path) : path;
}

QString FileOper::csvRow(QStringList cells) const
{
    return CsvText::row(cells);
}
