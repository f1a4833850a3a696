#pragma once

#include <QLineSeries>
#include <QObject>
#include <QVariantList>

// Point store behind a live QML chart: keeps the full history outside the displayed series,
// copies a thinned visible range into it, appends or replaces whole batches with one redraw,
// and writes or reads the points as CSV. GUI thread only; QML creates one per chart.
class ChartDataHelper : public QObject
{
    Q_OBJECT
public:
    explicit ChartDataHelper(QObject *parent = nullptr);

    // Registers the creatable QML type "ChartDataHelper" 1.0; call before loading QML.
    static void registerQmlType();

    Q_INVOKABLE void setSeriesName(const QString &name);
    Q_INVOKABLE void clearStoredSeries();
    Q_INVOKABLE bool isCleared() const;
    Q_INVOKABLE void setMaxPoints(int maxPoints);
    Q_INVOKABLE QLineSeries *getLine();
    Q_INVOKABLE void replaceSeriesData(QLineSeries *series, const QVariantList &points);
    Q_INVOKABLE void appendSeriesData(QLineSeries *series, const QVariantList &points);
    Q_INVOKABLE void storeSeriesData(const QVariantList &points);
    Q_INVOKABLE void extractSeriesData(QLineSeries *series, int startX, int endX, int step);
    // False (the old file kept) when the file could not be written whole.
    Q_INVOKABLE bool exportToCSV(const QString &dirPath = QStringLiteral("."));
    Q_INVOKABLE void exportLinesToCSV(const QVariantList &lineList, const QString &dirPath);
    // Reads the file a block at a time; a file far beyond any the exports write (by size, or by
    // points beyond twice maxPoints) is refused, and importError() says why.
    Q_INVOKABLE bool importFromCSV(const QString &filePath);
    // Why the last import gave false; empty after one that succeeded.
    Q_INVOKABLE QString importError() const { return m_importError; }

    // The exports write at most about maxPoints rows of two numbers (some 26 MB at the default).
    static constexpr qint64 kMaxImportBytes = 64 * 1024 * 1024;
    static constexpr qsizetype kMaxFieldChars = 1024 * 1024;

    int maxPoints() const { return m_maxPoints; }

signals:
    void sigDataWritten();

private:
    QLineSeries m_store; // member, never shown in a chart
    int m_maxPoints = 1000000;
    QString m_importError;
};
