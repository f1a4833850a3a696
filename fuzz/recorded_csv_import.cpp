// Recorded-data CSV files come from disk and may be anything: the parser must return a result or
// an error text for every input, what it returns must hold together, and splitting the rows into
// chunks for several threads must not change it. The first two bytes choose the chunk size and
// the thread count; the rest is the file.
#include "RecordedCsvParser.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool sameList(const QList<double> &a, const QList<double> &b)
{
    return a.size() == b.size()
           && std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(double)) == 0;
}

bool sameImport(const ImportedData &a, const ImportedData &b)
{
    if (a.baseTime != b.baseTime || a.headers != b.headers || a.ranges != b.ranges
        || std::bit_cast<quint64>(a.endTime) != std::bit_cast<quint64>(b.endTime)
        || a.series.size() != b.series.size())
        return false;
    for (auto it = a.series.cbegin(); it != a.series.cend(); ++it) {
        const auto other = b.series.constFind(it.key());
        if (other == b.series.cend() || !sameList(it->x, other->x) || !sameList(it->y, other->y))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    RecordedCsvParseOptions chunked;
    chunked.chunkBytes = 1 + data[0] % 64;
    chunked.threads = 1 + data[1] % 4;
    const QByteArrayView file(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    ImportedData out;
    int lastProgress = -1;
    const QString error = RecordedCsvParser::parse(file, out, [&](int current, int total) {
        if (current < 0 || current > total || current < lastProgress)
            std::abort();
        lastProgress = current;
    });
    ImportedData split;
    if (RecordedCsvParser::parse(file, split, {}, nullptr, chunked) != error)
        std::abort();
    if (!error.isEmpty())
        return 0;
    if (!sameImport(out, split))
        std::abort();
    for (auto it = out.series.cbegin(); it != out.series.cend(); ++it) {
        const Points &p = it.value();
        if (p.x.size() != p.y.size() || !out.ranges.contains(it.key()))
            std::abort();
        for (qsizetype i = 1; i < p.x.size(); ++i) {
            if (p.x[i] < p.x[i - 1]) // the viewer bisects on x
                std::abort();
        }
        const auto range = out.ranges.value(it.key());
        for (double v : p.y) {
            if (v < range.first || v > range.second)
                std::abort();
        }
    }
    return 0;
}
