// Import of a 1,000,000-row recording written by the recorder's own code (13 columns, about
// 100 MB): wall time and peak memory of ImportDataHelper, the parse on 1, 2, 4 and 8 threads,
// read against Python's csv module (the 12 numeric columns kept as floats) and pandas.read_csv
// on the same file in the same run, and against reading the file's bytes once.
#include "ImportDataHelper.h"
#include "MotorFile.h"
#include "RecordedCsvParser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Row count of the generated file and also the count both benchmarks check the result against, so
// a read that drops rows is reported as an error and not as a fast time.
constexpr int kRows = 1000000;

// Writes the recording on the first call and hands every later caller the same path, so the
// import, the parses and the Python readers all work on one file. A failed write is remembered as
// an empty path and not tried again.
QString recordingPath()
{
    // Declared before the path because the path's initialiser already writes into this directory.
    static QTemporaryDir dir; // removed at exit
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("recording.csv"));
        const QDateTime t0 = QDateTime::fromString(QStringLiteral("2024.05.17 09:30:12:000"),
                                                   QStringLiteral("yyyy.MM.dd hh:mm:ss:zzz"));
        if (!MotorFile::createRecording(p, QStringLiteral("KPL-WJ60-70-PRO-101"), t0))
            return QString();
        // Rows are handed over in blocks of 10000, so 1,000,000 rows take 100 appends and the
        // whole recording is never held as a list.
        QList<MotorData> block;
        for (int r = 0; r < kRows; ++r) {
            MotorData s;
            // Rows are 40 ms apart: the last one, r = 999999, lies 39,999,960 ms (about 11 h 7
            // min) after the start, still on the same day.
            s.time = t0.addMSecs(qint64(r) * 40);
            const double wave = std::sin(r / 50.0);
            s.current = 1500 * wave;
            s.currentKalman = 1350 * wave;
            s.speed = 300 + 10 * wave;
            s.position = 1000.0 + r;
            s.positionOut = (1000.0 + r) / 101;
            s.torque = 0.18 * wave;
            s.busVoltage = 48.01;
            s.driveTemp = 35.5;
            s.motorTemp = 40.25;
            s.runModePara = {3, 2000, 0};
            block.append(s);
            // The second condition writes out the last, shorter block when the row count is not a
            // multiple of 10000.
            if (block.size() == 10000 || r == kRows - 1) {
                if (!MotorFile::appendRows(p, block, 0))
                    return QString();
                block.clear();
            }
        }
        return p;
    }();
    return path;
}

// Reads one field of the process status in kB. The key includes its colon: for "VmRSS:    51200
// kB" the rest is trimmed and its first word gives 51200. Returns -1 if the file cannot be opened
// or has no such field.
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

// Writing 5 here makes the kernel lower the peak resident size (VmHWM) to the current one. Without
// it the peak would still include earlier iterations and the writing of the recording.
void resetPeakRss()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Bytes of the imported lists; series that share one x list count it once.
double heldMegabytes(const ImportDataHelper &helper)
{
    const ImportedData data = helper.data();
    // Implicitly shared Qt lists return the same data address, so the address tells whether an x
    // list was already counted. Twelve series of 1,000,000 points over one x list come to 13 x
    // 8,000,000 bytes, about 99 MB.
    std::set<const double *> xLists;
    qint64 bytes = 0;
    for (const Points &p : data.series) {
        bytes += p.y.size() * qint64(sizeof(double));
        if (xLists.insert(p.x.constData()).second)
            bytes += p.x.size() * qint64(sizeof(double));
    }
    return double(bytes) / 1048576.0;
}

// Results the benchmarks leave behind for the comparison printed after them. An import time of 0
// means that the import benchmark did not finish.
struct Figures {
    double importSeconds = 0;
    double peakMb = 0;
    double heldMb = 0;
    double rssMb = 0;
    // Mean parse time in seconds, keyed by thread count.
    std::map<int, double> threadSeconds;
};
Figures figures;

void BM_ImportRecording(benchmark::State &state)
{
    const QString path = recordingPath();
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the recording");
        return;
    }
    double seconds = 0;
    long peakKb = 0;
    long rssKb = 0;
    double heldMb = 0;
    for (auto _ : state) {
        // A new helper for each iteration: the previous one and its lists are destroyed before the
        // starting memory is read.
        auto helper = std::make_unique<ImportDataHelper>();
        const long before = statusKb("VmRSS:");
        // The baseline is read and the peak reset just before the import, so the difference taken
        // below belongs to this import alone.
        resetPeakRss();
        QElapsedTimer clock;
        clock.start();
        helper->importFromCSV(path);
        // The import can still be running when the call returns, so its end is polled; the 200 µs
        // sleep bounds the polling cost and adds little to the measured time.
        while (helper->isBusy())
            QThread::usleep(200);
        seconds += double(clock.nsecsElapsed()) / 1e9;
        // The peak is the highest of all iterations, while the resident and held figures are those
        // of the last one. All are read while the helper still owns its lists.
        peakKb = std::max(peakKb, statusKb("VmHWM:") - before);
        rssKb = statusKb("VmRSS:") - before;
        heldMb = heldMegabytes(*helper);
        if (helper->getMaxPointCount() != kRows) {
            state.SkipWithError("the import lost rows");
            return;
        }
    }
    figures.importSeconds = seconds / double(state.iterations());
    figures.peakMb = peakKb / 1024.0;
    figures.heldMb = heldMb;
    figures.rssMb = rssKb / 1024.0;
    state.counters["rows_per_s"] = kRows / figures.importSeconds;
    state.counters["peak_MB"] = figures.peakMb;
    state.counters["held_MB"] = figures.heldMb;
}

// Times the parser directly, without the import helper, at a given thread count.
void BM_ParseThreads(benchmark::State &state)
{
    const QString path = recordingPath();
    RecordedCsvParseOptions options;
    options.threads = int(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        ImportedData out;
        QElapsedTimer clock;
        clock.start();
        const QString error = RecordedCsvParser::parseFile(path, out, {}, nullptr, options);
        seconds += double(clock.nsecsElapsed()) / 1e9;
        // A missing column yields an empty default series, so its size check fails just as it does
        // for lost rows.
        if (!error.isEmpty() || out.series.value(QStringLiteral("速度")).y.size() != kRows) {
            state.SkipWithError("the parse failed or lost rows");
            return;
        }
    }
    figures.threadSeconds[options.threads] = seconds / double(state.iterations());
    state.counters["rows_per_s"] = kRows / figures.threadSeconds[options.threads];
}

// Lower bound for any import: reads the file in 1 MiB pieces and discards them. Returns -1 if it
// cannot be opened.
double readBytesSeconds(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    QElapsedTimer clock;
    clock.start();
    while (f.read(buffer.data(), buffer.size()) > 0) {
    }
    return double(clock.nsecsElapsed()) / 1e9;
}

// Runs a Python reader that prints the seconds its read took (the interpreter's start and its
// imports are left out); -1 when it fails.
double pythonSeconds(const QString &python, const QString &script, const QString &path)
{
    QProcess py;
    py.start(python, {QStringLiteral("-c"), script, path});
    if (!py.waitForFinished(600000) || py.exitStatus() != QProcess::NormalExit || py.exitCode() != 0)
        return -1;
    bool ok = false;
    const double seconds = py.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

// Tries the import in a real interpreter; a missing interpreter, a failed import and a run over 60
// s all count as no.
bool pythonHas(const QString &python, const QString &module)
{
    QProcess py;
    py.start(python, {QStringLiteral("-c"), QStringLiteral("import ") + module});
    return py.waitForFinished(60000) && py.exitStatus() == QProcess::NormalExit && py.exitCode() == 0;
}

void compareWithPython(const QString &path)
{
    const double ours = figures.importSeconds;
    const double file = QFileInfo(path).size() / 1048576.0;
    const double floor = readBytesSeconds(path);
    std::printf("\nimport of %d rows (%.1f MB) written by the recorder: %.3f s on %d cores; "
                "reading the bytes once %.3f s (the import is %.0fx that floor)\n",
                kRows, file, ours, QThread::idealThreadCount(), floor, ours / floor);
    std::printf("peak memory %.0f MB over the start (mapped file pages included) for %.0f MB of "
                "imported lists (%.2fx; goal: at most 1.3x); %.0f MB more resident after the import\n",
                figures.peakMb, figures.heldMb, figures.peakMb / figures.heldMb, figures.rssMb);
    // Speed-up is the one-thread time over this time: 2.0 s against 0.5 s prints 4.00x. If the
    // one-thread run was filtered out, 0.00x is printed.
    const auto one = figures.threadSeconds.find(1);
    for (const auto &[threads, seconds] : figures.threadSeconds)
        std::printf("parse on %d thread%s: %.3f s (%.2fx the one-thread speed)\n", threads,
                    threads == 1 ? "" : "s", seconds,
                    one == figures.threadSeconds.end() ? 0.0 : one->second / seconds);

    // Debian's python3-pandas lives beside /usr/bin/python3, which may not be the first on PATH.
    QString python;
    for (const QString &candidate : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3")}) {
        if (pythonHas(candidate, QStringLiteral("pandas"))) {
            python = candidate;
            break;
        }
    }
    const bool havePandas = !python.isEmpty();
    // The csv module belongs to Python's standard library, so that comparison can still run
    // without pandas.
    if (!havePandas)
        python = QStringLiteral("python3");
    // Skips the two heading lines and, through row[i+1], the first column. Empty cells are left
    // out, so the columns may end up with different lengths.
    const double csv = pythonSeconds(python,
        QStringLiteral("import csv,sys,time\n"
                       "t=time.perf_counter()\n"
                       "cols=[[] for _ in range(12)]\n"
                       "with open(sys.argv[1],newline='',encoding='utf-8-sig') as f:\n"
                       "    r=csv.reader(f);next(r);next(r)\n"
                       "    for row in r:\n"
                       "        for i in range(12):\n"
                       "            c=row[i+1]\n"
                       "            if c: cols[i].append(float(c))\n"
                       "print(time.perf_counter()-t)\n"),
        path);
    if (csv < 0)
        std::printf("python's csv module: skipped (%s did not run)\n", qPrintable(python));
    else
        std::printf("python's csv module, floats kept (%s): %.3f s, %.1fx our import (goal: 12x)\n",
                    qPrintable(python), csv, csv / ours);
    if (!havePandas) {
        std::printf("pandas.read_csv: skipped (no python3 with pandas; bash scripts/bench.sh installs "
                    "python3-pandas)\n");
        return;
    }
    // Only the first line is skipped here, since pandas takes the second as its column names.
    const double pandas = pythonSeconds(python,
        QStringLiteral("import sys,time\nimport pandas\n"
                       "t=time.perf_counter()\n"
                       "df=pandas.read_csv(sys.argv[1],skiprows=1,encoding='utf-8')\n"
                       "print(time.perf_counter()-t)\n"),
        path);
    if (pandas < 0)
        std::printf("pandas.read_csv: skipped (it failed)\n");
    else
        std::printf("pandas.read_csv (%s): %.3f s, %.1fx our import (goal: 4x)\n", qPrintable(python),
                    pandas, pandas / ours);
}

} // namespace

// Three fixed iterations keep the run short. Real time is reported because the calling thread
// mostly sleeps while the import works.
BENCHMARK(BM_ImportRecording)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParseThreads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
#if defined(__GLIBC__)
    // A fixed threshold keeps large lists in mappings of their own, so a freed import leaves the
    // process and the next iteration's peak is measured from a clean start.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs last so that the Python processes do not compete with the benchmarks for cores, and
    // only with an import time to divide by; a filter that leaves the import out skips it.
    if (figures.importSeconds > 0)
        compareWithPython(recordingPath());
    return 0;
}
