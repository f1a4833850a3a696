// Recorded-data CSV files come from disk and may be anything: the parser must return a result or
// an error text for every input, and what it returns must hold together.
#include "RecordedCsvParser.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ImportedData out;
    int lastProgress = -1;
    const QString error = RecordedCsvParser::parse(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), out,
        [&](int current, int total) {
            if (current < 0 || current > total || current < lastProgress)
                std::abort();
            lastProgress = current;
        });
    if (!error.isEmpty())
        return 0;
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
