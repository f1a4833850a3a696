// Import of a 1,000,000-row recording in the recorder's layout (13 columns, about 100 MB):
// wall time and peak memory of ImportDataHelper, read against Python's csv module reading the
// same file on the same machine in the same run (rows only, and rows with every number
// converted to float).
#include "ImportDataHelper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kRows = 1000000;

QString recordingPath()
{
    static QTemporaryDir dir; // removed at exit
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("recording.csv"));
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write("\xEF\xBB\xBFKPL-WJ60-70-PRO-101,2024.05.17 09:30:12\r\n");
        f.write(QStringLiteral("时间,电流,目标电流,滤波电流,速度,目标速度,位置,目标位置,外圈位置,扭矩,"
                               "总线电压,驱动温度,电机温度\r\n")
                    .toUtf8());
        const QDateTime t0 = QDateTime::fromString(QStringLiteral("2024.05.17 09:30:12:000"),
                                                   QStringLiteral("yyyy.MM.dd HH:mm:ss:zzz"));
        QByteArray block;
        for (int r = 0; r < kRows; ++r) {
            block += t0.addMSecs(qint64(r) * 40).toString(QStringLiteral("yyyy.MM.dd HH:mm:ss:zzz")).toLatin1();
            const double s = std::sin(r / 50.0);
            const double values[12] = {1.5 * s, 1500, 1.35 * s, 300 + 10 * s, 300, 1000.0 + r,
                                       2000, (1000.0 + r) / 101, 0.18 * s, 48.01, 35.5, 40.25};
            for (double v : values)
                block += ',' + QByteArray::number(v, 'g', 6);
            block += ",\r\n";
            if (block.size() > (1 << 20)) {
                f.write(block);
                block.clear();
            }
        }
        f.write(block);
        return p;
    }();
    return path;
}

long statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void resetPeakRss()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

double pythonSeconds(const QString &path, bool convert)
{
    const QString body = convert
        ? QStringLiteral("import csv,sys\nf=open(sys.argv[1],newline='',encoding='utf-8-sig')\n"
                         "r=csv.reader(f);next(r);next(r)\nn=0\nfor row in r:\n"
                         "    vals=[float(c) for c in row[1:13] if c]\n    n+=1\n")
        : QStringLiteral("import csv,sys\nf=open(sys.argv[1],newline='',encoding='utf-8-sig')\n"
                         "n=sum(1 for _ in csv.reader(f))\n");
    QProcess py;
    QElapsedTimer clock;
    clock.start();
    py.start(QStringLiteral("python3"), {QStringLiteral("-c"), body, path});
    if (!py.waitForFinished(300000) || py.exitCode() != 0)
        return -1;
    return double(clock.nsecsElapsed()) / 1e9;
}

void BM_ImportRecording(benchmark::State &state)
{
    const QString path = recordingPath();
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the recording");
        return;
    }
    double seconds = 0;
    long peakKb = 0;
    long heldKb = 0;
    for (auto _ : state) {
        auto helper = std::make_unique<ImportDataHelper>();
        const long before = statusKb("VmRSS:");
        resetPeakRss();
        QElapsedTimer clock;
        clock.start();
        helper->importFromCSV(path);
        while (helper->isBusy())
            QThread::usleep(200);
        seconds += double(clock.nsecsElapsed()) / 1e9;
        peakKb = std::max(peakKb, statusKb("VmHWM:") - before);
        heldKb = statusKb("VmRSS:") - before;
        if (helper->getMaxPointCount() != kRows) {
            state.SkipWithError("the import lost rows");
            return;
        }
    }
    const double ours = seconds / double(state.iterations());
    state.counters["rows_per_s"] = kRows / ours;
    state.counters["peak_MB"] = peakKb / 1024.0;
    state.counters["held_MB"] = heldKb / 1024.0;
    const double file = QFileInfo(path).size() / 1048576.0;
    const double pyRows = pythonSeconds(path, false);
    const double pyFloats = pythonSeconds(path, true);
    state.counters["python_rows_s"] = pyRows;
    state.counters["python_floats_s"] = pyFloats;
    std::printf("import of %d rows (%.1f MB): %.3f s, peak %.0f MB over the start (file pages "
                "included), %.0f MB held after; python3 csv reading the same file: %.3f s rows "
                "only, %.3f s with float conversion\n",
                kRows, file, ours, peakKb / 1024.0, heldKb / 1024.0, pyRows, pyFloats);
}

} // namespace

BENCHMARK(BM_ImportRecording)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
