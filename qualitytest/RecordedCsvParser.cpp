#include "RecordedCsvParser.h"

#include <QDate>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Step between rows whose time stamps cannot place them (the recorder samples every 40 ms).
constexpr double kRowStep = 0.04;
constexpr int kProgressEvery = 1000;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

QByteArrayView trimmed(QByteArrayView v)
{
    qsizetype b = 0;
    qsizetype e = v.size();
    while (b < e && isBlank(v[b]))
        ++b;
    while (e > b && isBlank(v[e - 1]))
        --e;
    return v.sliced(b, e - b);
}

const char *findByte(const char *from, const char *end, char c)
{
    return static_cast<const char *>(std::memchr(from, c, size_t(end - from)));
}

bool digits(const char *p, int n, int &out)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        v = v * 10 + (p[i] - '0');
    }
    out = v;
    return true;
}

struct SeriesBuild {
    QString name;
    QList<double> x; // filled only once the series stops having one point in every row
    QList<double> y;
    bool dense = true;
    bool hasRange = false;
    double min = 0.0;
    double max = 0.0;
};

} // namespace

QString RecordedCsvParser::errorEmpty() { return QStringLiteral("无法读取文件或文件为空"); }
QString RecordedCsvParser::errorFormat() { return QStringLiteral("文件格式错误"); }
QString RecordedCsvParser::errorNoTimeColumn() { return QStringLiteral("未找到时间列"); }

bool RecordedCsvParser::parseTimeStamp(QByteArrayView text, qint64 &msOut)
{
    const QByteArrayView t = trimmed(text);
    if (t.size() != 23)
        return false;
    const char *p = t.data();
    if (p[4] != '.' || p[7] != '.' || p[10] != ' ' || p[13] != ':' || p[16] != ':' || p[19] != ':')
        return false;
    int y, mo, d, h, mi, s, z;
    if (!digits(p, 4, y) || !digits(p + 5, 2, mo) || !digits(p + 8, 2, d) || !digits(p + 11, 2, h)
        || !digits(p + 14, 2, mi) || !digits(p + 17, 2, s) || !digits(p + 20, 3, z))
        return false;
    if (h > 23 || mi > 59 || s > 59 || !QDate::isValid(y, mo, d))
        return false;
    const qint64 day = QDate(y, mo, d).toJulianDay();
    msOut = ((day * 24 + h) * 60 + mi) * 60000LL + s * 1000LL + z;
    return true;
}

bool RecordedCsvParser::parseNumber(QByteArrayView text, double &out)
{
    QByteArrayView t = trimmed(text);
    if (!t.isEmpty() && t.front() == '+') {
        t = t.sliced(1);
        if (t.isEmpty() || t.front() == '+' || t.front() == '-')
            return false;
    }
    if (t.isEmpty())
        return false;
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

QString RecordedCsvParser::parse(QByteArrayView bytes, ImportedData &out, const ProgressFn &progress,
                                 const std::atomic<bool> *abort)
{
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    const qsizetype newlines = std::count(begin, end, '\n');
    if (newlines < 1)
        return errorEmpty();
    // A last line without a line end still holds a sample.
    const qsizetype lines = newlines + (end[-1] != '\n' ? 1 : 0);
    const int total = int(std::clamp<qsizetype>(lines - 2, 0, std::numeric_limits<int>::max()));

    const char *headerBegin = findByte(begin, end, '\n') + 1;
    if (headerBegin >= end)
        return errorFormat();
    const char *nl = findByte(headerBegin, end, '\n');
    const char *headerEnd = nl ? nl : end;
    QByteArrayView headerLine(headerBegin, headerEnd - headerBegin);
    if (headerLine.endsWith('\r'))
        headerLine.chop(1); // CR LF files: the last name must not keep the CR
    ImportedData result;
    result.headers = QString::fromUtf8(headerLine).split(u',', Qt::SkipEmptyParts);
    const QStringList &headers = result.headers;
    const qsizetype columnCount = headers.size();

    const QString timeName = QStringLiteral("时间");
    const qsizetype timeColumn = headers.indexOf(timeName);
    if (timeColumn < 0)
        return errorNoTimeColumn();

    // Reserve for every row, but never more than the file could hold: a used row has at least
    // one byte per column, so a crafted header cannot make the reservation outgrow the file.
    const qsizetype rowBound =
        std::min<qsizetype>(total, bytes.size() / std::max<qsizetype>(1, columnCount) + 1);
    QList<SeriesBuild> series;
    QHash<QString, int> seriesIndex;
    QList<int> columnSeries(columnCount, -1);
    for (qsizetype i = 0; i < columnCount; ++i) {
        const QString name = headers.at(i).trimmed();
        if (name == timeName)
            continue;
        auto it = seriesIndex.constFind(name);
        if (it == seriesIndex.cend()) {
            it = seriesIndex.insert(name, int(series.size()));
            SeriesBuild sb;
            sb.name = name;
            sb.y.reserve(rowBound);
            series.append(std::move(sb));
        }
        columnSeries[i] = it.value();
    }

    QList<double> rowX; // x of every used row
    rowX.reserve(rowBound);
    QVarLengthArray<QByteArrayView, 32> cells;
    bool baseTimePending = true;
    bool haveRef = false;
    qint64 refTime = 0;
    double refX = 0.0;
    double lastX = 0.0;
    int lineIndex = 0;
    bool rowsEndWithComma = false; // as the last complete line did

    const char *pos = nl ? nl + 1 : end;
    while (pos < end) {
        const char *lineEnd = findByte(pos, end, '\n');
        const char *next = lineEnd ? lineEnd + 1 : end;
        const bool terminated = lineEnd != nullptr;
        if (!lineEnd)
            lineEnd = end;
        QByteArrayView line(pos, lineEnd - pos);
        pos = next;
        if (line.endsWith('\r'))
            line.chop(1);
        // The recorder ends every row with a comma. A recording that is still being written can
        // end in a row caught mid-write; without its comma its last cell may be a cut number.
        const bool cutRow = !terminated && rowsEndWithComma && !line.endsWith(',');
        if (terminated && !line.isEmpty())
            rowsEndWithComma = line.endsWith(',');

        cells.clear();
        if (!line.isEmpty() && !cutRow) {
            const char *cur = line.data();
            const char *const stop = line.data() + line.size();
            while (cells.size() < columnCount) {
                const char *comma = findByte(cur, stop, ',');
                if (!comma) {
                    cells.append(QByteArrayView(cur, stop - cur));
                    break;
                }
                cells.append(QByteArrayView(cur, comma - cur));
                cur = comma + 1;
            }
        }

        if (cells.size() >= columnCount && columnCount > 0) {
            qint64 stamp = 0;
            const bool stampValid = parseTimeStamp(cells[timeColumn], stamp);
            if (baseTimePending && stampValid) {
                result.baseTime = QString::fromLatin1(trimmed(cells[timeColumn]));
                baseTimePending = false;
            }
            const bool firstRow = rowX.isEmpty();
            double x = firstRow ? 0.0 : lastX + kRowStep;
            if (stampValid) {
                const double fromStamp = refX + double(stamp - refTime) / 1000.0;
                if (haveRef && fromStamp >= lastX) {
                    x = fromStamp;
                } else {
                    // First stamp, or the clock went back: place the row by step and measure
                    // later rows from here.
                    refTime = stamp;
                    refX = x;
                    haveRef = true;
                }
            }
            const int row = int(rowX.size());
            rowX.append(x);

            for (qsizetype i = 0; i < columnCount; ++i) {
                const int s = columnSeries.at(i);
                double v;
                if (s < 0 || !parseNumber(cells[i], v))
                    continue;
                SeriesBuild &sb = series[s];
                if (sb.dense && sb.y.size() != row) {
                    // Missed a row or a repeated name: from now on keep x of its own.
                    sb.x.reserve(std::max(sb.y.capacity(), sb.y.size() + 1));
                    sb.x.append(rowX.first(sb.y.size()));
                    sb.dense = false;
                }
                if (!sb.dense)
                    sb.x.append(x);
                sb.y.append(v);
                if (!sb.hasRange) {
                    sb.min = sb.max = v;
                    sb.hasRange = true;
                } else {
                    sb.min = std::min(sb.min, v);
                    sb.max = std::max(sb.max, v);
                }
            }
            lastX = x;
        }

        ++lineIndex;
        if (lineIndex % kProgressEvery == 0) {
            if (abort && abort->load())
                return QStringLiteral("aborted");
            if (progress)
                progress(lineIndex, total);
        }
    }
    if (progress)
        progress(total, total);

    for (SeriesBuild &sb : series) {
        Points pts;
        if (sb.dense)
            pts.x = sb.y.size() == rowX.size() ? rowX : rowX.first(sb.y.size());
        else
            pts.x = std::move(sb.x);
        pts.y = std::move(sb.y);
        result.series.insert(sb.name, std::move(pts));
        result.ranges.insert(sb.name, sb.hasRange ? qMakePair(sb.min, sb.max) : qMakePair(0.0, 0.0));
    }
    result.startTime = 0.0;
    result.endTime = rowX.isEmpty() ? 0.0 : lastX;
    out = std::move(result);
    return {};
}
