// Firmware download: throughput in image bytes per second, and the longest time the GUI event
// loop went without serving an event during the download (a 1 ms probe timer measures it).
// Read the throughput against the pacing bound, 128 bytes per block over 19 frame pauses plus
// the acknowledgement round trip (about 6.7 kB/s at the default 1 ms pause); read the stall
// against one block of blocking pauses (19 ms at 1 ms), which is what a sleeping sender costs.
#include "../tests/app/FirmwareBootloaderModel.h"
#include "JointFileDownload.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

void BM_FirmwareDownload(benchmark::State &state)
{
    const int imageBytes = static_cast<int>(state.range(0));
    const int intervalMs = static_cast<int>(state.range(1));
    const int refusals = static_cast<int>(state.range(2));

    QTemporaryDir dir;
    QByteArray image(imageBytes, '\0');
    QRandomGenerator rng(5);
    for (auto &c : image)
        c = static_cast<char>(rng.bounded(256));
    {
        QFile f(dir.filePath(QStringLiteral("plain.bin")));
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the image");
            return;
        }
        f.write(image);
    }
    const QString enc = dir.filePath(QStringLiteral("image.bin"));
    JointFileDownload::encryptFile(dir.filePath(QStringLiteral("plain.bin")), "bench", enc);

    qint64 longestStallMs = 0;
    double seconds = 0;
    for (auto _ : state) {
        JointFileDownload download;
        download.setDownloadInterval(intervalMs);
        FirmwareBootloaderModel module(download);
        for (int i = 0; i < refusals; ++i)
            module.refuseBlock[2 + i] = 1 + i % 3;
        bool done = false;
        QObject::connect(&download, &JointFileDownload::sigFileDlEvent,
                         [&](int, int event, int, int) {
                             done = done || event == JointFileDownload::EVENT_DL_MISSION_COMPLETE;
                         });
        QElapsedTimer gap;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        QObject::connect(&probe, &QTimer::timeout,
                         [&] { longestStallMs = std::max(longestStallMs, gap.restart()); });
        QElapsedTimer clock;
        clock.start();
        gap.start();
        probe.start(1);
        download.startDownload(enc, "bench");
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        seconds += clock.nsecsElapsed() / 1e9;
        probe.stop();
        if (module.image() != image || module.finishResult != 1) {
            state.SkipWithError("the module did not get the image");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * imageBytes);
    state.counters["image_bytes_per_s"] = state.iterations() * imageBytes / seconds;
    state.counters["max_gui_stall_ms"] = static_cast<double>(longestStallMs);
}

} // namespace

// image bytes, frame pause (ms), blocks refused (1 to 3 times each)
BENCHMARK(BM_FirmwareDownload)
    ->Args({16384, 1, 0})
    ->Args({16384, 3, 0})
    ->Args({16384, 0, 0})
    ->Args({16384, 1, 4})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
