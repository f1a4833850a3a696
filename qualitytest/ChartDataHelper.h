#pragma once

#include <QElapsedTimer>
#include <QLineSeries>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <vector>

// Point store behind a live QML chart: keeps the full history outside the displayed series,
// copies a thinned visible range into it, appends or replaces whole batches with one redraw,
// and writes or reads the points as CSV. GUI thread only; QML creates one per chart.
class ChartDataHelper : public QObject
{
    Q_OBJECT
public:
    explicit ChartDataHelper(QObject *parent = nullptr);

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
    // The export writes X and a column per series; only the first two are read back.
    static constexpr qsizetype kMaxFields = 1024;

    int maxPoints() const { return m_maxPoints; }

    // Live feeding. Samples may arrive faster than frames: each is put in the series' ring (at
    // most `cap` points, the oldest dropped), and the rings are handed to their series after the
    // current call, at most once a frame interval, so a series is given its points once per
    // frame, not once per sample. Until the hand-over the series still shows its earlier points.
    Q_INVOKABLE void appendLivePoint(QLineSeries *series, double x, double y, int cap);
    Q_INVOKABLE void appendLivePoints(QLineSeries *series, const QVariantList &points, int cap);
    // Empties the series and its ring (points waiting for the hand-over are dropped).
    Q_INVOKABLE void clearSeries(QLineSeries *series);
    // Gives every series its waiting points now (before reading the series' points).
    Q_INVOKABLE void handOver();

    // Shortest time between two hand-overs: a frame at 60 Hz.
    static constexpr int kMinHandOverIntervalMs = 16;

signals:
    void sigDataWritten();
    // After a hand-over gave at least one series its waiting points.
    void sigHandedOver();

private:
    struct LiveRing {
        QPointer<QLineSeries> series;
        QList<QPointF> points; // what the series is to show; removing from the front is O(1)
        bool waiting = false;  // holds points the series has not been given
    };
    LiveRing *ring(QLineSeries *series);
    void trimRing(LiveRing &ring, int cap);
    // Hands the series its waiting points and forgets its ring, before a call that sets the
    // series' points itself.
    void settle(QLineSeries *series);
    void scheduleHandOver();

    QLineSeries m_store; // member, never shown in a chart
    std::vector<LiveRing> m_rings;
    QTimer m_handOverTimer;
    QElapsedTimer m_lastHandOver;
    int m_maxPoints = 1000000;
    QString m_importError;
};
