/*
 * Feeds chart line series from QML, keeps one stored series, and moves curves to and from CSV
 * files. Stored points are collected in m_store, from where a range can be copied to a chart or
 * exported. Live points take another path: they gather in a ring per series, and a single-shot
 * timer hands the waiting rings to their charts together, at a limited rate. Code that changes or
 * reads a chart series directly must first settle its ring or hand it over, or waiting points
 * would be missed or overwrite the change.
 */
#include "ChartDataHelper.h"

#include "AtomicFile.h"
#include "CsvText.h"
#include "QualityTestLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointF>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTextStream>
#include <QQmlEngine>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

// Entries that are not points are skipped, so the result can be shorter than the list or empty;
// callers check for that before they touch a series.
QList<QPointF> toPoints(const QVariantList &list)
{
    QList<QPointF> points;
    points.reserve(list.size());
    for (const QVariant &v : list) {
        if (v.canConvert<QPointF>())
            points.append(v.toPointF());
    }
    return points;
}

// Redraws the chart once, after the current QML call has returned; dropped when the series goes.
void postPointsReplaced(QLineSeries *series)
{
    QMetaObject::invokeMethod(series, [series] { emit series->pointsReplaced(); },
                              Qt::QueuedConnection);
}

// An existing file is overwritten under its own name. Any other path is taken as a directory, and
// the file in it is named after the stem and the current time, as in
// EncoderData_yyyyMMdd_hhmmss.csv.
QString targetFile(const QString &dirPath, const QString &stem)
{
    const QFileInfo info(dirPath);
    if (info.exists() && info.isFile())
        return dirPath;
    return QDir(dirPath).filePath(QStringLiteral("%1_%2.csv").arg(
        stem, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"))));
}

} // namespace

ChartDataHelper::ChartDataHelper(QObject *parent) : QObject(parent)
{
    m_handOverTimer.setSingleShot(true);
    // A coarse timer may be off by some percent of its interval, which would make the hand-overs
    // uneven.
    m_handOverTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_handOverTimer, &QTimer::timeout, this, &ChartDataHelper::handOver);
}

void ChartDataHelper::setSeriesName(const QString &name)
{
    m_store.setName(name);
}

void ChartDataHelper::clearStoredSeries()
{
    m_store.clear();
}

bool ChartDataHelper::isCleared() const
{
    return m_store.count() == 0;
}

// Takes effect with the next stored batch; points already stored are not trimmed here. An import
// accepts up to twice this number.
void ChartDataHelper::setMaxPoints(int maxPoints)
{
    m_maxPoints = maxPoints;
}

QLineSeries *ChartDataHelper::getLine()
{
    // The store is a member of this object. Without this the QML engine could take ownership of
    // the returned object and delete it when collecting garbage.
    QQmlEngine::setObjectOwnership(&m_store, QQmlEngine::CppOwnership);
    return &m_store;
}

void ChartDataHelper::replaceSeriesData(QLineSeries *series, const QVariantList &points)
{
    if (!series)
        return;
    const QList<QPointF> pts = toPoints(points);
    if (!pts.isEmpty()) {
        // Waiting live points must be dealt with first, or the next hand-over would put the old
        // ring back over the new points.
        settle(series);
        series->replace(pts);
    }
}

void ChartDataHelper::appendSeriesData(QLineSeries *series, const QVariantList &points)
{
    if (!series || points.isEmpty())
        return;
    const QList<QPointF> pts = toPoints(points);
    if (pts.isEmpty())
        return;
    settle(series);
    {
        // The append's own signals are held back and one redraw is posted instead, so a large
        // batch does not make the chart update within the QML call.
        const QSignalBlocker blocker(series);
        series->append(pts);
    }
    postPointsReplaced(series);
}

void ChartDataHelper::storeSeriesData(const QVariantList &points)
{
    if (points.isEmpty())
        return;
    const QList<QPointF> batch = toPoints(points);
    if (batch.isEmpty())
        return;
    m_store.append(batch);
    // Drops as many old points as came in, so the count returns to what it was before the batch:
    // with a limit of 100, 95 points and a batch of 10 make 105, and the oldest 10 go.
    if (m_store.count() > m_maxPoints && batch.size() < m_maxPoints)
        m_store.removePoints(0, int(batch.size()));
}

// Copies the stored points with X from startX to endX, both included, taking every step-th one.
// The step counts points, not X units: with points at X 0 to 9, a range of 2 to 8 and a step of 3
// give X 2, 5 and 8.
void ChartDataHelper::extractSeriesData(QLineSeries *series, int startX, int endX, int step)
{
    if (!series || startX > endX)
        return;
    step = std::max(step, 1);
    const QList<QPointF> all = m_store.points();
    // The binary search needs the store in ascending X. When all points lie before startX, the
    // series keeps what it shows.
    const auto first = std::lower_bound(all.cbegin(), all.cend(), double(startX),
                                        [](const QPointF &p, double x) { return p.x() < x; });
    if (first == all.cend())
        return;
    QList<QPointF> taken;
    for (qsizetype i = first - all.cbegin(); i < all.size(); i += step) {
        if (all.at(i).x() > endX)
            break;
        taken.append(all.at(i));
    }
    settle(series);
    {
        const QSignalBlocker blocker(series);
        series->replace(taken);
    }
    postPointsReplaced(series);
}

bool ChartDataHelper::exportToCSV(const QString &dirPath)
{
    if (m_store.count() == 0)
        return false;
    AtomicFile file(targetFile(dirPath, m_store.name()));
    if (!file.open(QIODevice::Text)) {
        qCWarning(lcQualityTest).noquote() << "exportToCSV: cannot open" << file.fileName() << ":" << file.errorString();
        return false;
    }
    QTextStream out(file.device());
    out << "X,Y\n";
    const QList<QPointF> pts = m_store.points();
    for (const QPointF &p : pts)
        out << p.x() << ',' << p.y() << '\n';
    // The text still buffered in the stream has to reach the file before the commit, or the end of
    // the data would be missing.
    out.flush();
    if (!file.commit()) {
        qCWarning(lcQualityTest).noquote() << "exportToCSV: cannot write" << file.fileName() << ":" << file.errorString();
        return false;
    }
    return true;
}

void ChartDataHelper::exportLinesToCSV(const QVariantList &lineList, const QString &dirPath)
{
    if (lineList.isEmpty())
        return;
    // Points still waiting in the rings are not yet in the series; handing them over now puts them
    // in the export.
    handOver();
    QList<QLineSeries *> lines;
    for (const QVariant &v : lineList) {
        // A null entry gives up the whole export, while an object that is not a line series is
        // merely left out.
        QObject *obj = v.value<QObject *>();
        if (!obj)
            return;
        if (auto *line = qobject_cast<QLineSeries *>(obj))
            lines.append(line);
    }
    if (lines.isEmpty() || lines.first()->count() == 0)
        return;
    AtomicFile file(targetFile(dirPath, QStringLiteral("EncoderData")));
    if (!file.open(QIODevice::Text)) {
        qCWarning(lcQualityTest).noquote() << "exportLinesToCSV: cannot open" << file.fileName() << ":"
                                           << file.errorString();
        return;
    }

    // Rows are joined on X: one row per distinct X in ascending order, a series without a point
    // at that X leaves its cell empty. An X that a series holds several times gives as many rows.
    const int n = int(lines.size());
    std::map<double, QList<QList<double>>> byX; // X -> per series, its values at that X
    for (int s = 0; s < n; ++s) {
        const QList<QPointF> pts = lines.at(s)->points();
        for (const QPointF &p : pts) {
            // The first series with a point at this X creates the row's cells for all series, so
            // one without a point there still has its empty column.
            QList<QList<double>> &cells = byX[p.x()];
            if (cells.isEmpty())
                cells.resize(n);
            cells[s].append(p.y());
        }
    }

    QTextStream out(file.device());
    out << 'X';
    for (QLineSeries *line : lines)
        out << ',' << CsvText::field(line->name());
    out << '\n';
    for (const auto &[x, cells] : byX) {
        qsizetype rows = 0;
        for (const QList<double> &c : cells)
            rows = std::max(rows, c.size());
        // If the first series holds X 1 twice with 10 and 11 and the second once with 20, the rows
        // are 1,10,20 and then 1,11 with an empty last cell.
        for (qsizetype r = 0; r < rows; ++r) {
            out << x;
            for (const QList<double> &c : cells) {
                out << ',';
                if (r < c.size())
                    out << c.at(r);
            }
            out << '\n';
        }
    }
    out.flush();
    // Only a file that was written whole counts as written; the old one stays otherwise.
    if (!file.commit()) {
        qCWarning(lcQualityTest).noquote() << "exportLinesToCSV: cannot write" << file.fileName() << ":"
                                           << file.errorString();
        return;
    }
    emit sigDataWritten();
}

// Reads X and Y from the first two columns of a CSV file with a header row. The stored points are
// replaced only after the whole file has passed the checks; on failure they stay and m_importError
// holds the reason.
bool ChartDataHelper::importFromCSV(const QString &filePath)
{
    m_importError.clear();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_importError = QStringLiteral("无法打开文件");
        return false;
    }
    m_store.setName(QFileInfo(filePath).baseName());
    const auto refuse = [this, &filePath](const QString &why) {
        m_importError = why;
        qCWarning(lcQualityTest).noquote() << "importFromCSV:" << filePath << "refused:" << why;
        return false;
    };
    if (file.size() > kMaxImportBytes) {
        return refuse(QStringLiteral("文件过大（%1 MB），曲线数据文件最大 %2 MB")
                          .arg(QString::number(double(file.size()) / (1024 * 1024), 'f', 1))
                          .arg(kMaxImportBytes / (1024 * 1024)));
    }
    // A block at a time: only the points stay, never the file's text whole.
    const qsizetype maxPoints = 2 * qsizetype(std::max(m_maxPoints, 1));
    // Numbers are read with a decimal point whatever the system's language.
    const QLocale c = QLocale::c();
    QList<QPointF> taken;
    bool header = true;
    bool emptyHeader = false;
    // Called for each complete row; returning false stops the reading. The first row is only
    // checked for being non-empty, and later rows without two finite numbers are skipped without
    // failing the import.
    CsvText::Reader reader([&](QStringList &fields) {
        if (header) {
            header = false;
            emptyHeader = fields.join(QString()).isEmpty();
            return !emptyHeader;
        }
        if (fields.size() < 2)
            return true;
        bool okX = false;
        bool okY = false;
        const double x = c.toDouble(fields.at(0).trimmed(), &okX);
        const double y = c.toDouble(fields.at(1).trimmed(), &okY);
        if (okX && okY && std::isfinite(x) && std::isfinite(y)) {
            // The limit is checked before adding, so exactly maxPoints points are accepted and
            // only one more stops the import.
            if (taken.size() >= maxPoints)
                return false;
            taken.append(QPointF(x, y));
        }
        return true;
    });
    reader.setMaxFields(kMaxFields);
    // The decoder keeps its state between blocks, so a character whose bytes fall on both sides of
    // a block boundary is still decoded whole.
    QStringDecoder decoder(QStringConverter::Utf8);
    bool going = true;
    while (going && !file.atEnd()) {
        going = reader.feed(QString(decoder.decode(file.read(64 * 1024))));
        // Two numbers make a row: a field this long is no chart data (a quote never closed).
        if (reader.pendingFieldSize() > kMaxFieldChars)
            return refuse(QStringLiteral("字段超过 %1 个字符").arg(kMaxFieldChars));
    }
    if (going)
        reader.finish(); // a quote left open loses only the rows after it; the rows read up to there count
    // Several causes can stop the reader, so the specific ones are tested first; what is left when
    // going is false is the point limit.
    if (reader.tooManyFields())
        return refuse(QStringLiteral("一行超过 %1 列").arg(kMaxFields));
    if (header || emptyHeader)
        return refuse(QStringLiteral("没有表头"));
    if (!going)
        return refuse(QStringLiteral("点数超过 %1").arg(maxPoints));
    if (taken.isEmpty())
        return refuse(QStringLiteral("没有可用的数据行"));
    m_store.replace(taken);
    return true;
}

// Finds the ring of a series or creates one that starts with the points the series already shows,
// so the first hand-over does not lose them. The pointer leads into m_rings, so use it before the
// container changes again.
ChartDataHelper::LiveRing *ChartDataHelper::ring(QLineSeries *series)
{
    for (LiveRing &r : m_rings)
        if (r.series == series)
            return &r;
    // Gone series leave their rings behind until a new one needs the room.
    std::erase_if(m_rings, [](const LiveRing &r) { return r.series.isNull(); });
    m_rings.push_back({series, series->points(), false});
    return &m_rings.back();
}

void ChartDataHelper::trimRing(LiveRing &r, int cap)
{
    // Drops the oldest points: 103 points with a cap of 100 lose the first 3.
    if (r.points.size() > cap)
        r.points.remove(0, r.points.size() - cap);
}

void ChartDataHelper::appendLivePoint(QLineSeries *series, double x, double y, int cap)
{
    if (!series || cap < 1)
        return;
    LiveRing *r = ring(series);
    r->points.append(QPointF(x, y));
    trimRing(*r, cap);
    // Only marks the ring; the series itself changes in handOver, so many samples between two
    // frames cost one replacement.
    r->waiting = true;
    scheduleHandOver();
}

void ChartDataHelper::appendLivePoints(QLineSeries *series, const QVariantList &points, int cap)
{
    if (!series || cap < 1 || points.isEmpty())
        return;
    const QList<QPointF> pts = toPoints(points);
    if (pts.isEmpty())
        return;
    LiveRing *r = ring(series);
    // Only the newest `cap` of a long batch can be shown.
    r->points.append(pts.size() > cap ? pts.sliced(pts.size() - cap) : pts);
    trimRing(*r, cap);
    r->waiting = true;
    scheduleHandOver();
}

void ChartDataHelper::clearSeries(QLineSeries *series)
{
    if (!series)
        return;
    // The ring goes first, or a pending hand-over would bring the cleared points back.
    std::erase_if(m_rings, [series](const LiveRing &r) { return r.series == series; });
    series->clear();
}

void ChartDataHelper::handOver()
{
    // Also called directly by the export, so a pending timer is stopped to avoid a second run with
    // nothing to do.
    m_handOverTimer.stop();
    bool handed = false;
    for (LiveRing &r : m_rings) {
        // The pointer to a destroyed series has become null; such a ring is passed over.
        if (!r.waiting || !r.series)
            continue;
        r.waiting = false;
        handed = true;
        // The series shares the ring's points until the next sample detaches them: one copy a frame.
        r.series->replace(r.points);
    }
    if (!handed)
        return;
    // Restarted only when points were handed over, so a run without any does not delay the next
    // one.
    m_lastHandOver.start();
    emit sigHandedOver();
}

// Brings a series up to date and ends its live ring before a direct change. Appended points thus
// follow the waiting ones, and the next live point starts a new ring from the changed series.
void ChartDataHelper::settle(QLineSeries *series)
{
    const auto it = std::find_if(m_rings.begin(), m_rings.end(), [series](const LiveRing &r) { return r.series == series; });
    if (it == m_rings.end())
        return;
    if (it->waiting)
        series->replace(it->points);
    m_rings.erase(it);
}

void ChartDataHelper::scheduleHandOver()
{
    // A hand-over already on its way takes the new points along; restarting the timer with each
    // sample could push it back again and again.
    if (m_handOverTimer.isActive())
        return;
    // A chart draws a change of its series a pass of the event loop after it: points handed over
    // inside a frame showed only in the next one, and every sample cost two frames. So they are
    // handed over after the current call, and no sooner than a frame after the last hand-over.
    const qint64 since = m_lastHandOver.isValid() ? m_lastHandOver.elapsed() : kMinHandOverIntervalMs;
    // If the interval were 16 ms and the last hand-over 5 ms ago, this waits 11 ms; after a longer
    // pause, or the first time, it waits 0 and runs from the event loop.
    m_handOverTimer.start(int(std::max<qint64>(0, kMinHandOverIntervalMs - since)));
}
