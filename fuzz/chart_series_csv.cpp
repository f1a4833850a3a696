// "X,Y" chart files are read back from wherever the user points: any bytes must give true with
// finite points, or false with the store unchanged.
#include "ChartDataHelper.h"

#include <QFile>
#include <QTemporaryFile>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryFile *file = [] {
        auto *f = new QTemporaryFile; // lives for the whole run
        f->open();
        return f;
    }();
    file->resize(0);
    file->seek(0);
    file->write(reinterpret_cast<const char *>(data), qint64(size));
    file->flush();

    ChartDataHelper helper;
    helper.storeSeriesData({QPointF(1, 2)});
    if (helper.importFromCSV(file->fileName())) {
        for (const QPointF &p : helper.getLine()->points()) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                std::abort();
        }
    } else if (helper.getLine()->count() != 1 || helper.importError().isEmpty()) {
        std::abort(); // a refused file leaves the store, and says why
    }
    return 0;
}
