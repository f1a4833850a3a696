// Firmware encryption of a folder: seconds per MB of plain image, the whole folder encrypted in
// one call as the encryption dialog runs it (on the GUI thread, so this is also how long the
// window stops responding). Read it against the download's own pace, about 6.7 kB/s: a folder
// of images encrypts orders of magnitude faster than one image is sent.
#include "JointFileDownload.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_EncryptFolder(benchmark::State &state)
{
    const int files = static_cast<int>(state.range(0));
    const int bytesPerFile = static_cast<int>(state.range(1));
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("plain"));
    const QString dest = dir.filePath(QStringLiteral("ota"));
    QDir().mkpath(src);
    QRandomGenerator rng(7);
    for (int i = 0; i < files; ++i) {
        QByteArray image(bytesPerFile, '\0');
        for (auto &c : image)
            c = static_cast<char>(rng.bounded(256));
        QFile f(src + QStringLiteral("/image_%1.bin").arg(i));
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the images");
            return;
        }
        f.write(image);
    }
    JointFileDownload service;
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (service.encryptDirFiles(src, QStringLiteral("bench_password"), dest) != 0) {
            state.SkipWithError("encryption refused");
            return;
        }
        seconds += clock.nsecsElapsed() / 1e9;
    }
    const double megabytes = double(files) * bytesPerFile / (1024.0 * 1024.0);
    state.counters["s_per_MB"] = seconds / (state.iterations() * megabytes);
    state.counters["MB_per_s"] = state.iterations() * megabytes / seconds;
}

} // namespace

BENCHMARK(BM_EncryptFolder)->Args({1, 256 * 1024})->Args({8, 256 * 1024})->Args({1, 4 * 1024 * 1024})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
