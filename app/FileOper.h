#pragma once

#include <QHash>
#include <QIODevice>
#include <QObject>
#include <QUrl>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// Local-file helpers for QML: whole text files, the application folder, file URLs from file
// dialogs, the saved workspace models, the response-time CSV and the parameter table CSV.
// GUI thread only; every call runs to completion.
class FileOper : public QObject
{
    Q_OBJECT
public:
    explicit FileOper(QObject *parent = nullptr);

    // A parameter CSV is one row per joint, a few hundred bytes each; files far beyond any the
    // export writes are refused with the reason, before they are read.
    static constexpr qint64 kMaxParameterCsvBytes = 4 * 1024 * 1024;
    static constexpr qsizetype kMaxParameterCsvRows = 10000;
    // The export writes one column per parameter, 14 of them.
    static constexpr qsizetype kMaxParameterCsvColumns = 1024;

    // The parameter CSV from bytes, as parseCSVFile gives it for a file that could be read.
    static QVariantMap parseCSVData(const QByteArray &bytes);
    // The same from a device open for reading, read a block at a time.
    static QVariantMap parseCSV(QIODevice &in);
    // The column titles taken from a parameter CSV, in output order.
    static const QStringList &expectedColumns();

    // Writes are atomic (temporary file, then rename): a failed write leaves the old file.
    // Both give false, with a warning in the log, when the file cannot be written.
    Q_INVOKABLE bool saveToFile(QString fileName, QString data);
    Q_INVOKABLE QString loadFromFile(QString fileName);
    // A workspace file's records, read within bounds (WorkspaceFileReader): "ok", "error",
    // "records", "refused" and "total".
    Q_INVOKABLE QVariantMap readWorkspaceFile(QString fileName);
    // The records as a workspace file (WorkspaceFileWriter), written atomically; false, with a
    // warning in the log, when it cannot be written.
    Q_INVOKABLE bool writeWorkspaceFile(QString fileName, QVariantList records);
    Q_INVOKABLE QString getAppDirPath();
    Q_INVOKABLE QString getParentDir(QString path);
    // The response-time rows are kept per `table` (a window's own name; empty: the common one),
    // so that one window's export or clear never takes another window's rows.
    Q_INVOKABLE void addDataToCSV(int value1, int value2, int value3, int value4, QString table = QString());
    // False when no rows are collected (no file is created) or the file cannot be written.
    Q_INVOKABLE bool exportCSV(QString fileName, QString table = QString());
    Q_INVOKABLE void clearCSVData(QString table = QString());
    Q_INVOKABLE int csvRowCount(QString table = QString()) const { return m_csvRows.value(table).size(); }
    // The length of the file-URL prefix to cut off for a local path ("file:///" on Windows,
    // "file://" elsewhere, where the path itself begins with "/"). Prefer toLocalFilePath.
    Q_INVOKABLE int getPrefixLen();
    Q_INVOKABLE QString toLocalFilePath(QString pathOrUrl);
    // The file URL of a local path, for the folder and file of a file dialog: "file:///C:/x" for a
    // drive letter, "file:///opt/x" for "/opt/x", every character that needs it encoded.
    Q_INVOKABLE QUrl toLocalFileUrl(QString path);
    // The names of the files in `destFolder` that an encryption of `srcFolder` into it deletes
    // or overwrites (every file there, hidden ones too, except a source file seen through it).
    Q_INVOKABLE QStringList filesToReplace(QString srcFolder, QString destFolder);
    // True for an existing plain file (not a folder or a device), path or file URL.
    Q_INVOKABLE bool isRegularFile(QString pathOrUrl);
    // A path in `folder` for a file named after user text (a joint name): "/", "\\" and ".."
    // become "_" so the name cannot leave the folder, and "_2", "_3" ... go before the suffix
    // while a file of that name exists or is in `taken`, so no export overwrites another.
    Q_INVOKABLE QString uniqueFilePath(QString folder, QString baseName, QString suffix,
                                       QStringList taken = {});
    Q_INVOKABLE QVariantList getFileList();
    // The folder of the workspace files (the one getFileList lists), made when it is missing, so a
    // save dialog opens in it rather than falling back to the working folder; empty when it cannot
    // be made.
    Q_INVOKABLE QString modelFolder();
    // Where a file dialog opens and the name it proposes, one rule for every dialog: a dialog on a
    // folder that does not exist opens in the working folder (the program's) with no name.
    // The folder, path or URL, made when it is missing; the home folder when it cannot be made.
    Q_INVOKABLE QUrl dialogFolder(QString folder);
    // A file in dialogFolder(folder): the non-empty `nameParts` joined by "_", each made fit for
    // one file name, the local date and time (fileStamp) when none is left, so no dialog proposes
    // an empty name or a bare suffix; `suffix` is added with its dot.
    Q_INVOKABLE QUrl proposedFile(QString folder, QStringList nameParts, QString suffix);
    // The local date and time as a file name takes it: 2025_03_07_09_05_01.
    Q_INVOKABLE QString fileStamp() const;
    // The exported data's folder, "data" beside the program (not made here).
    Q_INVOKABLE QString dataFolder();
    // The user's desktop folder, or the home folder where there is no desktop folder.
    Q_INVOKABLE QString desktopFolder() const;
    Q_INVOKABLE QVariantMap parseCSVFile(QString filePath);
    // One CSV line of the cells (quoted and guarded as the parameter and report files are), for
    // the exports QML composes, so every CSV the application writes has one writer.
    Q_INVOKABLE QString csvRow(QStringList cells) const;

    // The folder getFileList lists; the application folder's "model" unless set for tests.
    void setModelDir(const QString &dir) { m_modelDir = dir; }
    // The folder dataFolder gives; the application folder's "data" unless set for tests, which
    // keep the exported data in a folder of their own.
    void setDataDir(const QString &dir) { m_dataDir = dir; }

private:
    QHash<QString, QList<QStringList>> m_csvRows;
    QString m_modelDir;
    QString m_dataDir;
};
