// Firmware download: throughput in image bytes per second, and the longest time the GUI event
// loop went without serving an event during the download (a 1 ms probe timer measures it).
// Read the throughput against the pacing bound, 128 bytes per block over 19 frame pauses plus
// the acknowledgement round trip (about 6.7 kB/s at the default 1 ms pause); read the stall
// against one block of blocking pauses (19 ms at 1 ms), which is what a sleeping sender costs.
#include "../tests/app/FirmwareBootloaderModel.h"
#include "CanDeviceMng.h"
#include "ControllerTable.h"
#include "JointFileDownload.h"
#include "MotorApi.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"
#include "SimJointModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// Fills the image from a fixed seed, so equal sizes give identical bytes in each run and in both
// benchmarks. The bound of 256 is exclusive, which gives byte values 0 to 255.
QByteArray randomImage(int bytes)
{
    QByteArray image(bytes, '\0');
    QRandomGenerator rng(5);
    for (auto &c : image)
        c = static_cast<char>(rng.bounded(256));
    return image;
}

// Measures the longest gap between passes of the event loop while `run` spins it.
class StallProbe
{
public:
    // The timeout can only run when this thread's event loop is served, so anything that blocks
    // the loop delays it, and restart() returns that delay in whole milliseconds while beginning
    // the next gap. A gap counts once the timeout that ends it arrives. An idle loop already reads
    // about 1 ms, the timer's own period.
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_gap.restart()); });
        m_gap.start();
        m_timer.start(1);
    }
    qint64 longestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_gap;
    qint64 m_longest = 0;
};

void BM_FirmwareDownload(benchmark::State &state)
{
    const int imageBytes = static_cast<int>(state.range(0));
    const int intervalMs = static_cast<int>(state.range(1));
    const int refusals = static_cast<int>(state.range(2));

    QTemporaryDir dir;
    const QByteArray image = randomImage(imageBytes);
    {
        // The inner scope closes the file, so its bytes are flushed before encryptFile reads it by
        // path.
        QFile f(dir.filePath(QStringLiteral("plain.bin")));
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the image");
            return;
        }
        f.write(image);
    }
    const QString enc = dir.filePath(QStringLiteral("image.bin"));
    // Encryption stays outside the measured part, and its password must match the one given to
    // startDownload.
    JointFileDownload::encryptFile(dir.filePath(QStringLiteral("plain.bin")), "bench", enc);

    qint64 longestStallMs = 0;
    double seconds = 0;
    for (auto _ : state) {
        JointFileDownload download;
        download.setDownloadInterval(intervalMs);
        FirmwareBootloaderModel module(download);
        // Spreads the refusals over consecutive blocks from number 2. With refusals = 4, blocks 2,
        // 3, 4 and 5 are refused 1, 2, 3 and 1 times, seven repeats in all.
        for (int i = 0; i < refusals; ++i)
            module.refuseBlock[2 + i] = 1 + i % 3;
        bool done = false;
        QObject::connect(&download, &JointFileDownload::sigFileDlEvent,
                         [&](int, int event, int, int) {
                             // Latches, so an event arriving after completion cannot set it back
                             // to false.
                             done = done || event == JointFileDownload::EVENT_DL_MISSION_COMPLETE;
                         });
        QElapsedTimer clock;
        clock.start();
        StallProbe probe;
        download.startDownload(enc, "bench");
        // WaitForMoreEvents sleeps instead of spinning, and the probe's 1 ms timer keeps waking
        // it. Only the completion event ends this loop.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        seconds += clock.nsecsElapsed() / 1e9;
        longestStallMs = std::max(longestStallMs, probe.longestMs());
        // Compared after the clock is read, so the check costs no measured time. A wrong image
        // voids the run instead of yielding a throughput figure.
        if (module.image() != image || module.finishResult != 1) {
            state.SkipWithError("the module did not get the image");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * imageBytes);
    // Divides by the time summed around the transfers alone, whereas the framework's own time also
    // covers building the objects in each iteration.
    state.counters["image_bytes_per_s"] = state.iterations() * imageBytes / seconds;
    state.counters["max_gui_stall_ms"] = static_cast<double>(longestStallMs);
}

// The motor callback is a plain function pointer with no context argument, so the running download
// is reached through this global. It is null between runs, and replies are then dropped.
JointFileDownload *g_canTarget = nullptr;

// Hands a download reply to the current download through its event loop. The result is copied
// because the queued call runs after this function has returned. Calls still pending when the
// download is destroyed are discarded by Qt.
int forwardReply(MotorQueryResult *r)
{
    if (g_canTarget && r->cmdType == 10) {
        const MotorQueryResult copy = *r;
        QMetaObject::invokeMethod(
            g_canTarget, [copy] { g_canTarget->onDownloadRsp(copy); }, Qt::QueuedConnection);
    }
    return 0;
}

// The same through the controller, coder, CAN connection and queued device to the simulated
// joint's bootloader on an in-process simulated bus.
void BM_FirmwareDownloadOverCan(benchmark::State &state)
{
    const int imageBytes = static_cast<int>(state.range(0));
    const int intervalMs = static_cast<int>(state.range(1));
    SimCanBus bus;
    bus.addAdapter(SimCanBus::Kind::Pcan, 0, 1);
    SimJointModule::Config config;
    config.moduleId = 5;
    auto module = std::make_shared<SimJointModule>(config);
    bus.attachNode(SimCanBus::Kind::Pcan, 0, 0, module);
    SimCanBusServer server(bus);
    // The process id keeps two benchmark processes running at once from sharing an endpoint.
    const std::string endpoint = "/tmp/zem-bench-fw-" + std::to_string(::getpid());
    if (!server.start(endpoint)) {
        state.SkipWithError("cannot serve the simulated bus");
        return;
    }
    SimCanLink::setEndpoint(endpoint);

    QTemporaryDir dir;
    const QByteArray image = randomImage(imageBytes);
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

    const int id = Motor_Create();
    Motor_SetQueryCallback(id, &forwardReply);
    MasterConnPara p;
    std::memset(&p, 0, sizeof p);
    p.connType = 1;
    p.para.can.deviceType = 5;
    p.para.can.deviceIndex = -1;
    p.para.can.baudRate = 1000;
    p.para.can.appId = 5;
    // The outcome is kept rather than returned on, so that a failed connection still passes
    // through the teardown after the loop.
    const bool connected = Motor_Connect(id, &p) == 0;

    qint64 longestStallMs = 0;
    double seconds = 0;
    bool delivered = connected;
    for (auto _ : state) {
        if (!delivered)
            break;
        JointFileDownload download;
        // Set before the first command goes out, so that the earliest reply already finds its
        // target.
        g_canTarget = &download;
        download.setCtrlId(id);
        download.setDownloadInterval(intervalMs);
        download.setCommandSink(
            [](int ctrlId, const MotorCtrlCmd &cmd) { return Motor_ExecuteCmd(ctrlId, &cmd); });
        // -1 means still running; completion stores its para1 here, and only 1 counts as success.
        int ended = -1;
        QObject::connect(&download, &JointFileDownload::sigFileDlEvent,
                         [&](int, int event, int para1, int) {
                             if (event == JointFileDownload::EVENT_DL_MISSION_COMPLETE)
                                 ended = para1;
                         });
        // Sent before the clock starts, so the preparation is not part of the throughput.
        download.sendDownloadPrepare();
        QElapsedTimer clock;
        clock.start();
        StallProbe probe;
        download.startDownload(enc, "bench");
        // The 60 s limit ends a transfer that never completes, leaving ended at -1 and the run
        // reported as failed. It leaves ample room: 16384 bytes are 128 blocks, and 19 pauses of 3
        // ms each make about 7.3 s.
        while (ended < 0 && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        seconds += clock.nsecsElapsed() / 1e9;
        longestStallMs = std::max(longestStallMs, probe.longestMs());
        g_canTarget = nullptr;
        delivered = ended == 1 && module->firmwareImage() == image;
    }
    // Teardown runs from user to provider: controllers, then CAN devices, then the server they
    // talk through. Both error returns come after it.
    controllertable::clear();
    CanDeviceMng::instance().releaseAllCanDevices();
    server.stop();
    // Tested first because a failed connection also leaves delivered false and would otherwise get
    // the wrong message.
    if (!connected) {
        state.SkipWithError("cannot connect to the simulated joint");
        return;
    }
    if (!delivered) {
        state.SkipWithError("the module did not accept the image");
        return;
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

// image bytes, frame pause (ms)
BENCHMARK(BM_FirmwareDownloadOverCan)
    ->Args({16384, 3})
    ->Args({16384, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The application object must exist before the benchmarks run, since their timers, queued calls
// and processEvents depend on it.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
