#pragma once

#include "ImportedData.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QVariantMap>
#include <atomic>
#include <memory>
#include <mutex>

// Loads one recorded-data CSV file on a worker thread of its own (at most one at a time) and
// keeps the result until the next import or clear(). The result is built privately and swapped
// in at the end; queries may run at any time on the owner's thread and see either the previous
// (cleared) data or the whole new import. Signals are emitted on the worker thread.
class ImportDataHelper : public QObject
{
    Q_OBJECT
public:
    explicit ImportDataHelper(QObject *parent = nullptr);
    ~ImportDataHelper() override; // stops a running import and waits for its worker

    Q_INVOKABLE QString selectFile();
    Q_INVOKABLE bool importFromCSV();
    Q_INVOKABLE bool importFromCSV(const QString &filePath);
    Q_INVOKABLE void clear();
    Q_INVOKABLE QStringList availableSeriesNames() const;
    // A copy that shares the stored lists; it stays valid whatever is imported next. An unknown
    // name gives empty lists.
    Q_INVOKABLE Points getSeriesData(const QString &name) const;
    Q_INVOKABLE QVariantMap getAttributeRange(const QString &attribute) const;
    Q_INVOKABLE QVariantMap getAllAttributesRange() const;
    Q_INVOKABLE qint64 getStartTime() const;
    Q_INVOKABLE qint64 getEndTime() const;
    Q_INVOKABLE QString getBaseTime() const;
    Q_INVOKABLE int getPointCount(const QString &name) const;
    Q_INVOKABLE int getMaxPointCount() const;
    Q_INVOKABLE QString getImportStartTime() const;
    Q_INVOKABLE QString getImportEndTime() const;
    Q_INVOKABLE qint64 getImportDuration() const; // 0 before the first import

    QMap<QString, QPair<double, double>> ranges() const;
    ImportedData data() const;
    QString filePath() const { return m_filePath; }
    bool isBusy() const { return m_busy.load(); }

    // What selectFile does with the dialog's answer: empty keeps the previous choice, a path
    // that is not a regular file empties it. Returns the kept path or an empty text.
    QString acceptSelectedFile(const QString &answer);

signals:
    void importProgress(int current, int total);
    void importFinished();
    void importError(const QString &error);

private:
    void runImport(const QString &path); // worker thread

    mutable std::mutex m_dataLock; // guards m_data and m_importEndTime against the worker
    ImportedData m_data;
    QDateTime m_importEndTime;

    QString m_filePath;
    QDateTime m_importStartTime;
    QElapsedTimer m_importTimer;
    std::unique_ptr<QThread> m_worker;
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_abort{false};
};
