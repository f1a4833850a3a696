#include "RecordedCsvParser.h"

#include <QDate>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Step between rows whose time stamps cannot place them (the recorder samples every 40 ms).
constexpr double kRowStep = 0.04;
constexpr int kProgressEvery = 1000;
// Small enough that the mapped windows of all threads stay a small share of the parsed data,
// large enough that a chunk costs far more than its hand-over.
constexpr qint64 kDefaultChunkBytes = 1 << 20;
constexpr qint64 kScanWindow = 1 << 16;
constexpr qint64 kNoStamp = std::numeric_limits<qint64>::min();

// The per-cell helpers are forced inline: the default build's light optimisation would call them.
Q_ALWAYS_INLINE bool isBlank(char c)
{
    return uchar(c) <= ' ' && (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f');
}

Q_ALWAYS_INLINE bool isDigit(char c)
{
    return unsigned(c - '0') < 10;
}

Q_ALWAYS_INLINE QByteArrayView trimmed(QByteArrayView v)
{
    const char *b = v.data();
    const char *e = b + v.size();
    while (b < e && isBlank(*b))
        ++b;
    while (e > b && isBlank(e[-1]))
        --e;
    return QByteArrayView(b, e - b);
}

const char *findByte(const char *from, const char *end, char c)
{
    return static_cast<const char *>(std::memchr(from, c, size_t(end - from)));
}

Q_ALWAYS_INLINE bool digits(const char *p, int n, int &out)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (!isDigit(p[i]))
            return false;
        v = v * 10 + (p[i] - '0');
    }
    out = v;
    return true;
}

// Splits a line at "," into at most `most` cells; the last cell runs to the line's end. Looks at
// eight bytes at a time: a row is mostly short cells, where a call per cell would cost more.
Q_ALWAYS_INLINE qsizetype splitCells(QByteArrayView line, QByteArrayView *cells, qsizetype most)
{
    static_assert(std::endian::native == std::endian::little);
    constexpr quint64 kCommas = 0x2C2C2C2C2C2C2C2CULL;
    constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const char *const begin = line.data();
    const char *const stop = begin + line.size();
    const char *cellStart = begin;
    qsizetype count = 0;
    const char *p = begin;
    for (; stop - p >= 8 && count < most; p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        const quint64 x = word ^ kCommas;
        // The top bit of each byte that was a comma, and of no other byte.
        quint64 hits = ~(((x & kLow7) + kLow7) | x | kLow7);
        while (hits && count < most) {
            const char *const comma = p + std::countr_zero(hits) / 8;
            cells[count++] = QByteArrayView(cellStart, comma - cellStart);
            cellStart = comma + 1;
            hits &= hits - 1;
        }
    }
    for (; p < stop && count < most; ++p) {
        if (*p == ',') {
            cells[count++] = QByteArrayView(cellStart, p - cellStart);
            cellStart = p + 1;
        }
    }
    if (count < most)
        cells[count++] = QByteArrayView(cellStart, stop - cellStart);
    return count;
}

// Every power of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A decimal whose digits fit 2^53 and whose exponent lies within +-22 converts with one correctly
// rounded multiplication or division, which gives the value every correct parser gives. The
// recorder's six-digit numbers all take this way; false sends anything else to std::from_chars.
Q_ALWAYS_INLINE bool parseShortDecimal(const char *p, const char *end, double &out)
{
    const bool negative = p < end && *p == '-';
    if (negative)
        ++p;
    quint64 mantissa = 0;
    const char *const intStart = p;
    while (p < end && isDigit(*p))
        mantissa = mantissa * 10 + quint64(*p++ - '0');
    qsizetype digitCount = p - intStart;
    qsizetype fractionDigits = 0;
    if (p < end && *p == '.') {
        const char *const fracStart = ++p;
        while (p < end && isDigit(*p))
            mantissa = mantissa * 10 + quint64(*p++ - '0');
        fractionDigits = p - fracStart;
        digitCount += fractionDigits;
    }
    if (digitCount == 0 || digitCount > 19)
        return false;
    int exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negativeExponent = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+'))
            ++p;
        const char *const expStart = p;
        while (p < end && isDigit(*p) && p - expStart < 4)
            exponent = exponent * 10 + (*p++ - '0');
        if (p == expStart)
            return false;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (p != end)
        return false;
    exponent -= int(fractionDigits);
    if (mantissa > (quint64(1) << 53) || exponent < -22 || exponent > 22)
        return false;
    double v = double(mantissa);
    v = exponent < 0 ? v / kExactPowersOfTen[-exponent] : v * kExactPowersOfTen[exponent];
    out = negative ? -v : v;
    return true;
}

Q_ALWAYS_INLINE bool parseCell(QByteArrayView text, double &out)
{
    QByteArrayView t = trimmed(text);
    if (!t.isEmpty() && t.front() == '+') {
        t = t.sliced(1);
        if (t.isEmpty() || t.front() == '+' || t.front() == '-')
            return false;
    }
    if (t.isEmpty())
        return false;
    const char *const end = t.data() + t.size();
    if (parseShortDecimal(t.data(), end, out))
        return true;
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(t.data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// Reads time stamps; consecutive rows share their date, so the day number is kept for it.
class StampReader
{
public:
    bool read(QByteArrayView text, qint64 &msOut)
    {
        const QByteArrayView t = trimmed(text);
        if (t.size() != 23)
            return false;
        const char *p = t.data();
        if (p[4] != '.' || p[7] != '.' || p[10] != ' ' || p[13] != ':' || p[16] != ':' || p[19] != ':')
            return false;
        if (!m_haveDate || std::memcmp(p, m_date, 10) != 0) {
            int y, mo, d;
            m_haveDate = false;
            if (!digits(p, 4, y) || !digits(p + 5, 2, mo) || !digits(p + 8, 2, d))
                return false;
            if (!QDate::isValid(y, mo, d))
                return false;
            std::memcpy(m_date, p, 10);
            m_day = QDate(y, mo, d).toJulianDay();
            m_haveDate = true;
        }
        int h, mi, s, z;
        if (!digits(p + 11, 2, h) || !digits(p + 14, 2, mi) || !digits(p + 17, 2, s)
            || !digits(p + 20, 3, z))
            return false;
        if (h > 23 || mi > 59 || s > 59)
            return false;
        msOut = ((m_day * 24 + h) * 60 + mi) * 60000LL + s * 1000LL + z;
        return true;
    }

private:
    char m_date[10] = {};
    qint64 m_day = 0;
    bool m_haveDate = false;
};

// Room for the values of one list, written in place by the workers and handed to a QList
// without a copy or a zero fill.
class DoubleStore
{
public:
    void allocate(qsizetype capacity)
    {
        if (capacity > 0)
            m_data = QArrayDataPointer<double>(QTypedArrayData<double>::allocate(capacity));
    }
    double *data() { return m_data.data(); }
    QList<double> take(qsizetype size)
    {
        m_data.size = size;
        return QList<double>(std::exchange(m_data, QArrayDataPointer<double>()));
    }

private:
    QArrayDataPointer<double> m_data;
};

// Counts the data lines read over all chunks and reports each multiple of 1000 once, in order.
// add() runs on the workers; report() only on the calling thread.
class LineProgress
{
public:
    LineProgress(int total, const RecordedCsvParser::ProgressFn &fn, bool reportOnAdd)
        : m_total(total), m_fn(fn), m_reportOnAdd(reportOnAdd)
    {
    }
    void add(qint64 lines)
    {
        m_done.fetch_add(lines, std::memory_order_relaxed);
        if (m_reportOnAdd)
            report();
    }
    void report()
    {
        const qint64 done = std::min<qint64>(m_done.load(std::memory_order_relaxed), m_total);
        const qint64 step = done - done % kProgressEvery;
        if (step > m_reported) {
            m_reported = step;
            if (m_fn)
                m_fn(int(step), m_total);
        }
    }
    void finish()
    {
        if (m_fn)
            m_fn(m_total, m_total);
    }

private:
    std::atomic<qint64> m_done{0};
    qint64 m_reported = 0;
    const int m_total;
    const RecordedCsvParser::ProgressFn &m_fn;
    const bool m_reportOnAdd;
};

// Runs task(0) ... task(count - 1) on up to `threads` threads. The calling thread waits and
// calls tick() every few milliseconds; with one thread or one task it runs them itself.
void runTasks(int count, int threads, const std::function<void(int)> &task,
              const std::function<void()> &tick)
{
    threads = std::min(threads, count);
    if (threads <= 1) {
        for (int i = 0; i < count; ++i)
            task(i);
        tick();
        return;
    }
    std::atomic<int> next{0};
    std::mutex lock;
    std::condition_variable allDone;
    int running = threads;
    auto work = [&] {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            task(i);
    };
    std::vector<std::thread> pool;
    pool.reserve(size_t(threads));
    for (int t = 0; t < threads; ++t) {
        try {
            pool.emplace_back([&] {
                work();
                const std::lock_guard locker(lock);
                if (--running == 0)
                    allDone.notify_one();
            });
        } catch (const std::system_error &) {
            // Out of threads: the ones started, or this thread alone, do all the tasks.
            const std::lock_guard locker(lock);
            running -= threads - t;
            break;
        }
    }
    if (pool.empty())
        work();
    {
        std::unique_lock locker(lock);
        while (!allDone.wait_for(locker, std::chrono::milliseconds(10), [&] { return running <= 0; })) {
            locker.unlock();
            tick();
            locker.lock();
        }
    }
    for (std::thread &t : pool)
        t.join();
    tick();
}

// One series within one chunk: where the chunk writes its values and what it found.
struct SeriesPart {
    qsizetype offset = 0;
    qsizetype capacity = 0;
    qsizetype count = 0;
    bool dense = true; // one value in each of the chunk's rows so far
    bool hasRange = false;
    double min = 0.0;
    double max = 0.0;
    std::vector<qsizetype> rows; // the chunk row of each value, kept once not dense
};

struct Chunk {
    qint64 begin = 0;
    qint64 end = 0;
    qint64 lines = 0; // line ends in [begin, end); the unterminated last line counts 1
    qsizetype rowOffset = 0;
    qsizetype rowCapacity = 0;
    qsizetype rows = 0;
    std::vector<SeriesPart> series;
    QByteArray baseTime;   // trimmed time cell of the first row with a valid stamp
    int lastRowComma = -1; // of the last terminated non-empty line: -1 none, else 0 or 1
    bool overflow = false;
};

Chunk makeChunk(qint64 begin, qint64 end, qint64 lines)
{
    Chunk c;
    c.begin = begin;
    c.end = end;
    c.lines = lines;
    return c;
}

// What every chunk's parse reads; fixed before the workers start.
struct Layout {
    qsizetype columnCount = 0;
    qsizetype timeColumn = 0;
    QList<int> columnSeries; // series index of each column, -1 for the time column
    double *rowStamps = nullptr; // a stamp per used row (bit pattern of a qint64) until x is known
    std::vector<double *> values;
};

struct LineCounts {
    qint64 newlines = 0;
    qint64 first = -1;
    qint64 last = -1;
    bool mapFailed = false;
};

void parseChunk(QByteArrayView bytes, const Layout &layout, Chunk &chunk, bool rowsEndWithComma,
                LineProgress &progress, const std::atomic<bool> *abort)
{
    const char *pos = bytes.data();
    const char *const end = pos + bytes.size();
    const qsizetype columnCount = layout.columnCount;
    std::vector<QByteArrayView> cells(static_cast<size_t>(columnCount));
    StampReader stamps;
    double *const rowStamps = layout.rowStamps + chunk.rowOffset;
    std::vector<double *> values(layout.values.size());
    for (size_t s = 0; s < values.size(); ++s)
        values[s] = layout.values[s] + chunk.series[s].offset;
    bool baseTimePending = true;
    qsizetype row = 0;
    int pendingLines = 0;

    while (pos < end) {
        const char *lineEnd = findByte(pos, end, '\n');
        const bool terminated = lineEnd != nullptr;
        const char *next = terminated ? lineEnd + 1 : end;
        if (!terminated)
            lineEnd = end;
        QByteArrayView line(pos, lineEnd - pos);
        pos = next;
        if (line.endsWith('\r'))
            line.chop(1);
        // The recorder ends every row with a comma. A recording that is still being written can
        // end in a row caught mid-write; without its comma its last cell may be a cut number.
        const bool cutRow = !terminated && rowsEndWithComma && !line.endsWith(',');
        if (terminated && !line.isEmpty()) {
            rowsEndWithComma = line.endsWith(',');
            chunk.lastRowComma = rowsEndWithComma ? 1 : 0;
        }

        qsizetype cellCount = 0;
        if (!line.isEmpty() && !cutRow)
            cellCount = splitCells(line, cells.data(), columnCount);

        if (cellCount >= columnCount && row < chunk.rowCapacity) {
            qint64 stamp = 0;
            const QByteArrayView timeCell = cells[size_t(layout.timeColumn)];
            if (!stamps.read(timeCell, stamp))
                stamp = kNoStamp;
            else if (baseTimePending) {
                chunk.baseTime = trimmed(timeCell).toByteArray();
                baseTimePending = false;
            }
            rowStamps[row] = std::bit_cast<double>(stamp);

            for (qsizetype i = 0; i < columnCount; ++i) {
                const int s = layout.columnSeries.at(i);
                double v;
                if (s < 0 || !parseCell(cells[size_t(i)], v))
                    continue;
                SeriesPart &part = chunk.series[size_t(s)];
                if (part.count == part.capacity) {
                    chunk.overflow = true;
                    continue;
                }
                if (part.dense && part.count != row) {
                    // Missed a row or a repeated name: from now on keep the row of each value.
                    part.rows.reserve(size_t(part.capacity));
                    for (qsizetype r = 0; r < part.count; ++r)
                        part.rows.push_back(r);
                    part.dense = false;
                }
                if (!part.dense)
                    part.rows.push_back(row);
                values[size_t(s)][part.count++] = v;
                if (!part.hasRange) {
                    part.min = part.max = v;
                    part.hasRange = true;
                } else {
                    part.min = std::min(part.min, v);
                    part.max = std::max(part.max, v);
                }
            }
            ++row;
        } else if (cellCount >= columnCount) {
            chunk.overflow = true;
        }

        if (++pendingLines == kProgressEvery) {
            progress.add(pendingLines);
            pendingLines = 0;
            if (abort && abort->load(std::memory_order_relaxed))
                break;
        }
    }
    progress.add(pendingLines);
    chunk.rows = row;
}

LineCounts countLines(RecordedCsvSource &source, qint64 from, qint64 to)
{
    LineCounts c;
    if (from >= to)
        return c;
    const QByteArrayView w = source.map(from, to - from);
    if (w.isNull()) {
        c.mapFailed = true;
        return c;
    }
    const char *const begin = w.data();
    const char *const end = begin + w.size();
    for (const char *p = findByte(begin, end, '\n'); p; p = findByte(p + 1, end, '\n')) {
        if (c.first < 0)
            c.first = from + (p - begin);
        c.last = from + (p - begin);
        ++c.newlines;
    }
    source.unmap(w);
    return c;
}

// Position of the first "\n" in [from, to), -1 when there is none; -2 when a window cannot be
// mapped.
qint64 findNewline(RecordedCsvSource &source, qint64 from, qint64 to)
{
    const qint64 size = std::min(source.size(), to);
    while (from < size) {
        const qint64 length = std::min(kScanWindow, size - from);
        const QByteArrayView w = source.map(from, length);
        if (w.isNull())
            return -2;
        const char *p = findByte(w.data(), w.data() + w.size(), '\n');
        const qint64 found = p ? from + (p - w.data()) : -1;
        source.unmap(w);
        if (found >= 0)
            return found;
        from += length;
    }
    return -1;
}

// The names the header's split keeps: the non-empty runs between commas. Decoding cannot make
// or remove a comma, nor empty a run, so this is the count of the split, without the split.
qsizetype countNames(QByteArrayView line)
{
    qsizetype names = 0;
    const char *p = line.data();
    const char *const end = p + line.size();
    while (p < end) {
        const char *comma = findByte(p, end, ',');
        if (!comma)
            comma = end;
        if (comma > p)
            ++names;
        p = comma + 1;
    }
    return names;
}

class BufferSource : public RecordedCsvSource
{
public:
    explicit BufferSource(QByteArrayView bytes) : m_bytes(bytes) {}
    qint64 size() const override { return m_bytes.size(); }
    QByteArrayView map(qint64 offset, qint64 length) override
    {
        // A window of an empty buffer must not read as a mapping failure.
        return length == 0 ? QByteArrayView("", 0) : m_bytes.sliced(offset, length);
    }
    void unmap(QByteArrayView) override {}

private:
    QByteArrayView m_bytes;
};

class FileSource : public RecordedCsvSource
{
public:
    explicit FileSource(const QString &path) : m_file(path) {}
    bool open() { return m_file.open(QIODevice::ReadOnly); }
    qint64 size() const override { return m_file.size(); }
    QByteArrayView map(qint64 offset, qint64 length) override
    {
        if (length == 0)
            return QByteArrayView("", 0);
        const std::lock_guard locker(m_lock); // QFile keeps its mappings in an unguarded table
        uchar *p = m_file.map(offset, length);
        return p ? QByteArrayView(reinterpret_cast<const char *>(p), length) : QByteArrayView();
    }
    void unmap(QByteArrayView window) override
    {
        if (window.isEmpty())
            return;
        const std::lock_guard locker(m_lock);
        m_file.unmap(reinterpret_cast<uchar *>(const_cast<char *>(window.data())));
    }

private:
    std::mutex m_lock;
    QFile m_file;
};

// One parse of one source: the header, the counting pass that plans the chunks, the parallel
// parsing pass and the join.
class ChunkedParse
{
public:
    ChunkedParse(RecordedCsvSource &source, const RecordedCsvParser::ProgressFn &progress,
                 const std::atomic<bool> *abort, const RecordedCsvParseOptions &options)
        : m_source(source), m_size(source.size()), m_progress(progress), m_abort(abort),
          m_threads(options.threads > 0 ? options.threads : std::max(1, QThread::idealThreadCount())),
          m_chunkBytes(options.chunkBytes > 0 ? options.chunkBytes : kDefaultChunkBytes),
          m_chunkBytesGiven(options.chunkBytes > 0)
    {
    }

    QString run(ImportedData &out)
    {
        QString error = readHeader();
        if (error.isEmpty())
            error = planChunks();
        if (error.isEmpty()) {
            allocate();
            error = parseChunks();
        }
        if (error.isEmpty())
            join(out);
        return error;
    }

private:
    bool aborted() const { return m_abort && m_abort->load(std::memory_order_relaxed); }

    QString readHeader()
    {
        m_titleEnd = m_size > 0 ? findNewline(m_source, 0, m_size) : -1;
        if (m_titleEnd < 0)
            return RecordedCsvParser::errorEmpty();
        if (m_titleEnd + 1 >= m_size)
            return RecordedCsvParser::errorFormat();
        // A CR may end the longest header allowed.
        const qint64 headerLimit = m_titleEnd + 1 + RecordedCsvParser::kMaxHeaderBytes + 1;
        m_headerEnd = findNewline(m_source, m_titleEnd + 1, headerLimit);
        if (m_headerEnd == -2)
            return RecordedCsvParser::errorEmpty();
        if (m_headerEnd < 0 && m_size > headerLimit)
            return RecordedCsvParser::errorHeaderTooLong();
        m_dataStart = m_headerEnd < 0 ? m_size : m_headerEnd + 1;
        const qint64 headerLength = (m_headerEnd < 0 ? m_size : m_headerEnd) - (m_titleEnd + 1);
        const QByteArrayView w = m_source.map(m_titleEnd + 1, headerLength);
        if (w.isNull())
            return RecordedCsvParser::errorMap();
        QByteArrayView headerLine = w;
        if (headerLine.endsWith('\r'))
            headerLine.chop(1); // CR LF files: the last name must not keep the CR
        const bool tooLong = headerLine.size() > RecordedCsvParser::kMaxHeaderBytes;
        const bool tooWide = !tooLong && countNames(headerLine) > RecordedCsvParser::kMaxColumns;
        if (!tooLong && !tooWide)
            m_result.headers = QString::fromUtf8(headerLine).split(u',', Qt::SkipEmptyParts);
        m_source.unmap(w);
        if (tooLong)
            return RecordedCsvParser::errorHeaderTooLong();
        if (tooWide)
            return RecordedCsvParser::errorTooManyColumns();

        const QStringList &headers = m_result.headers;
        const QString timeName = QStringLiteral("时间");
        m_layout.columnCount = headers.size();
        m_layout.timeColumn = headers.indexOf(timeName);
        if (m_layout.timeColumn < 0)
            return RecordedCsvParser::errorNoTimeColumn();

        // One series per distinct trimmed name other than the time column.
        QHash<QString, int> seriesIndex;
        m_layout.columnSeries.fill(-1, m_layout.columnCount);
        for (qsizetype i = 0; i < m_layout.columnCount; ++i) {
            const QString name = headers.at(i).trimmed();
            if (name == timeName)
                continue;
            auto it = seriesIndex.constFind(name);
            if (it == seriesIndex.cend()) {
                it = seriesIndex.insert(name, int(m_seriesNames.size()));
                m_seriesNames.append(name);
                m_multiplicity.append(0);
            }
            ++m_multiplicity[it.value()];
            m_layout.columnSeries[i] = it.value();
        }
        // Each chunk keeps a record per series: a wide header gets wide chunks, so those records
        // stay a small share of the data.
        if (!m_chunkBytesGiven)
            m_chunkBytes = std::max<qint64>(m_chunkBytes, 64 * m_layout.columnCount);
        return {};
    }

    // Counts the line ends a window at a time, in parallel, and places the chunks after the
    // first line end of each window, so every line lies in one chunk. A last line without a
    // line end is a chunk of its own.
    QString planChunks()
    {
        const qint64 dataBytes = m_size - m_dataStart;
        const int windows = int(std::min<qint64>((dataBytes + m_chunkBytes - 1) / m_chunkBytes,
                                                 std::numeric_limits<int>::max()));
        const qint64 windowBytes = windows > 0 ? (dataBytes + windows - 1) / windows : 0;
        std::vector<LineCounts> counts(static_cast<size_t>(windows));
        runTasks(
            windows, m_threads,
            [&](int w) {
                if (aborted())
                    return;
                const qint64 from = m_dataStart + w * windowBytes;
                counts[size_t(w)] = countLines(m_source, from, std::min(m_size, from + windowBytes));
            },
            [] {});
        if (aborted())
            return QStringLiteral("aborted");
        qint64 newlines = m_headerEnd < 0 ? 1 : 2;
        qint64 lastNewline = m_headerEnd < 0 ? m_titleEnd : m_headerEnd;
        for (const LineCounts &c : counts) {
            if (c.mapFailed)
                return RecordedCsvParser::errorEmpty();
            newlines += c.newlines;
            if (c.last >= 0)
                lastNewline = c.last;
        }
        const qint64 lines = newlines + (lastNewline != m_size - 1 ? 1 : 0);
        m_total = int(std::clamp<qint64>(lines - 2, 0, std::numeric_limits<int>::max()));

        const qint64 terminatedEnd = std::max(m_dataStart, lastNewline + 1);
        qint64 begin = m_dataStart;
        qint64 before = 0; // line ends before `begin`
        qint64 seen = 0;   // line ends in the windows before w
        for (int w = 0; w < windows; ++w) {
            const LineCounts &c = counts[size_t(w)];
            if (w > 0 && c.first >= 0 && c.first + 1 > begin) {
                m_chunks.push_back(makeChunk(begin, c.first + 1, seen + 1 - before));
                begin = c.first + 1;
                before = seen + 1;
            }
            seen += c.newlines;
        }
        if (terminatedEnd > begin)
            m_chunks.push_back(makeChunk(begin, terminatedEnd, seen - before));
        m_terminatedChunks = int(m_chunks.size());
        if (terminatedEnd < m_size)
            m_chunks.push_back(makeChunk(terminatedEnd, m_size, 1));
        return {};
    }

    // The room each chunk writes into: a used row has a cell per column, so it takes at least a
    // byte per column, and a chunk can never hold more rows than that allows.
    void allocate()
    {
        const size_t seriesCount = size_t(m_seriesNames.size());
        qsizetype rowCapacity = 0;
        std::vector<qsizetype> valueCapacity(seriesCount, 0);
        for (Chunk &chunk : m_chunks) {
            chunk.rowCapacity = qsizetype(
                std::min<qint64>(chunk.lines, (chunk.end - chunk.begin) / m_layout.columnCount + 1));
            chunk.rowOffset = rowCapacity;
            rowCapacity += chunk.rowCapacity;
            chunk.series.resize(seriesCount);
            for (size_t s = 0; s < seriesCount; ++s) {
                SeriesPart &part = chunk.series[s];
                part.capacity = chunk.rowCapacity * m_multiplicity.at(qsizetype(s));
                part.offset = valueCapacity[s];
                valueCapacity[s] += part.capacity;
            }
        }
        m_rowStore.allocate(rowCapacity);
        m_layout.rowStamps = m_rowStore.data();
        m_valueStores.resize(seriesCount);
        for (size_t s = 0; s < seriesCount; ++s) {
            m_valueStores[s].allocate(valueCapacity[s]);
            m_layout.values.push_back(m_valueStores[s].data());
        }
    }

    // The terminated chunks in parallel, then the last line, whose handling depends on how the
    // lines before it ended.
    QString parseChunks()
    {
        // Reported as lines are added when this thread parses every chunk itself.
        LineProgress lineProgress(m_total, m_progress, m_threads <= 1 || m_terminatedChunks <= 1);
        std::atomic<bool> mapFailed{false};
        auto parseOne = [&](Chunk &chunk, bool rowsEndWithComma) {
            if (aborted())
                return;
            const QByteArrayView w = m_source.map(chunk.begin, chunk.end - chunk.begin);
            if (w.isNull()) {
                mapFailed = true;
                return;
            }
            parseChunk(w, m_layout, chunk, rowsEndWithComma, lineProgress, m_abort);
            m_source.unmap(w);
        };
        runTasks(
            m_terminatedChunks, m_threads, [&](int i) { parseOne(m_chunks[size_t(i)], false); },
            [&] { lineProgress.report(); });
        if (m_chunks.size() > size_t(m_terminatedChunks)) {
            bool rowsEndWithComma = false;
            for (int i = m_terminatedChunks - 1; i >= 0; --i) {
                if (m_chunks[size_t(i)].lastRowComma >= 0) {
                    rowsEndWithComma = m_chunks[size_t(i)].lastRowComma == 1;
                    break;
                }
            }
            parseOne(m_chunks.back(), rowsEndWithComma);
            lineProgress.report();
        }
        if (aborted())
            return QStringLiteral("aborted");
        if (mapFailed.load())
            return RecordedCsvParser::errorMap();
        for (const Chunk &chunk : m_chunks) {
            if (chunk.overflow) // cannot happen: the room is bounded by the chunk's bytes
                return RecordedCsvParser::errorFormat();
        }
        lineProgress.finish();
        return {};
    }

    // The x value of a row follows from the rows before it, in one short serial pass that also
    // closes the gaps the chunks left in the row list; the values close up their gaps the same way.
    void join(ImportedData &out)
    {
        double *const rowX = m_rowStore.data();
        qsizetype rows = 0;
        bool haveRef = false;
        qint64 refTime = 0;
        double refX = 0.0;
        double lastX = 0.0;
        std::vector<qsizetype> rowStart(m_chunks.size());
        for (size_t k = 0; k < m_chunks.size(); ++k) {
            const Chunk &chunk = m_chunks[k];
            rowStart[k] = rows;
            for (qsizetype i = 0; i < chunk.rows; ++i) {
                const qint64 stamp = std::bit_cast<qint64>(rowX[chunk.rowOffset + i]);
                double x = rows == 0 ? 0.0 : lastX + kRowStep;
                if (stamp != kNoStamp) {
                    const double fromStamp = refX + double(stamp - refTime) / 1000.0;
                    if (haveRef && fromStamp >= lastX) {
                        x = fromStamp;
                    } else {
                        // First stamp, or the clock went back: place the row by step and
                        // measure later rows from here.
                        refTime = stamp;
                        refX = x;
                        haveRef = true;
                    }
                }
                rowX[rows++] = x;
                lastX = x;
            }
            if (m_result.baseTime.isEmpty() && !chunk.baseTime.isEmpty())
                m_result.baseTime = QString::fromLatin1(chunk.baseTime);
        }
        const QList<double> allX = m_rowStore.take(rows);

        for (size_t s = 0; s < m_valueStores.size(); ++s) {
            double *const values = m_valueStores[s].data();
            qsizetype count = 0;
            bool dense = true;
            bool hasRange = false;
            double min = 0.0;
            double max = 0.0;
            for (const Chunk &chunk : m_chunks) {
                const SeriesPart &part = chunk.series[s];
                if (part.count > 0 && part.offset != count)
                    std::memmove(values + count, values + part.offset, size_t(part.count) * sizeof(double));
                count += part.count;
                dense = dense && part.dense && part.count == chunk.rows;
                if (part.hasRange) {
                    min = hasRange ? std::min(min, part.min) : part.min;
                    max = hasRange ? std::max(max, part.max) : part.max;
                    hasRange = true;
                }
            }
            Points pts;
            pts.y = m_valueStores[s].take(count);
            if (dense) {
                pts.x = allX; // shared: one value in every row
            } else {
                pts.x.reserve(count);
                for (size_t k = 0; k < m_chunks.size(); ++k) {
                    const SeriesPart &part = m_chunks[k].series[s];
                    const double *const chunkX = allX.constData() + rowStart[k];
                    for (qsizetype j = 0; j < part.count; ++j)
                        pts.x.append(chunkX[part.dense ? j : part.rows[size_t(j)]]);
                }
            }
            const QString &name = m_seriesNames.at(qsizetype(s));
            m_result.series.insert(name, std::move(pts));
            m_result.ranges.insert(name, hasRange ? qMakePair(min, max) : qMakePair(0.0, 0.0));
        }
        m_result.startTime = 0.0;
        m_result.endTime = rows == 0 ? 0.0 : lastX;
        out = std::move(m_result);
    }

    RecordedCsvSource &m_source;
    const qint64 m_size;
    const RecordedCsvParser::ProgressFn &m_progress;
    const std::atomic<bool> *const m_abort;
    const int m_threads;
    qint64 m_chunkBytes;
    const bool m_chunkBytesGiven;

    qint64 m_titleEnd = -1;
    qint64 m_headerEnd = -1;
    qint64 m_dataStart = 0;
    int m_total = 0;
    ImportedData m_result;
    Layout m_layout;
    QStringList m_seriesNames;
    QList<int> m_multiplicity; // columns feeding each series
    std::vector<Chunk> m_chunks;
    int m_terminatedChunks = 0;
    DoubleStore m_rowStore;
    std::vector<DoubleStore> m_valueStores;
};

} // namespace

QString RecordedCsvParser::errorEmpty() { return QStringLiteral("无法读取文件或文件为空"); }
QString RecordedCsvParser::errorFormat() { return QStringLiteral("文件格式错误"); }
QString RecordedCsvParser::errorNoTimeColumn() { return QStringLiteral("未找到时间列"); }
QString RecordedCsvParser::errorMap() { return QStringLiteral("无法映射文件到内存"); }
QString RecordedCsvParser::errorTooManyColumns()
{
    return QStringLiteral("表头超过 %1 列，不是记录数据文件").arg(kMaxColumns);
}
QString RecordedCsvParser::errorHeaderTooLong()
{
    return QStringLiteral("表头超过 %1 KB，不是记录数据文件").arg(kMaxHeaderBytes / 1024);
}

bool RecordedCsvParser::parseTimeStamp(QByteArrayView text, qint64 &msOut)
{
    return StampReader().read(text, msOut);
}

bool RecordedCsvParser::parseNumber(QByteArrayView text, double &out)
{
    return parseCell(text, out);
}

QString RecordedCsvParser::parse(QByteArrayView bytes, ImportedData &out, const ProgressFn &progress,
                                 const std::atomic<bool> *abort, const RecordedCsvParseOptions &options)
{
    BufferSource source(bytes);
    return parse(source, out, progress, abort, options);
}

QString RecordedCsvParser::parseFile(const QString &path, ImportedData &out, const ProgressFn &progress,
                                     const std::atomic<bool> *abort,
                                     const RecordedCsvParseOptions &options)
{
    FileSource source(path);
    if (!source.open())
        return errorEmpty();
    return parse(source, out, progress, abort, options);
}

QString RecordedCsvParser::parse(RecordedCsvSource &source, ImportedData &out, const ProgressFn &progress,
                                 const std::atomic<bool> *abort, const RecordedCsvParseOptions &options)
{
    return ChunkedParse(source, progress, abort, options).run(out);
}
