// Start-up: the time from process start to the main window's first frame, and the resident
// memory once the window has been idle, for the application beside a minimal Qt Quick window of
// the same Qt, in alternating runs of this same program.
//
//   bench_startup_window            7 alternating runs of each, medians and ratios
//   bench_startup_window --runs N   N runs of each
//   bench_startup_window app        one run: the application's start-up, as main does it
//   bench_startup_window bare       one run: a QGuiApplication with one empty Qt Quick window
//
// A single run prints "first_frame_ms=<ms> first_frame_cpu_ms=<ms> idle_rss_mb=<MB>" (the CPU
// time of the process until its first frame) and leaves at once, without the teardown. The
// render loop is the one Qt picks, as for the application's users; the program is built beside
// the application, so both read the same "config.ini" and language files.
#include "AppStartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kIdleMs = 2000; // after the first frame, before the resident memory is read
constexpr int kFrameTimeoutMs = 60000;

// Seconds since this process started, from the kernel's start time (boot clock, in ticks).
double secondsSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name in brackets may hold spaces; the fields after it are plain.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const double started = fields.at(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9 - started;
}

// CPU seconds this process has used so far, all its threads together: on a busy machine the
// wall-clock figure waits for cores, this one does not.
double cpuSecondsSoFar()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return -1;
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// Waits for the first frame of the engine's first window, idles, prints, and leaves.
int measure(QGuiApplication &app, QQmlApplicationEngine &engine)
{
    auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                  : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    double firstFrame = -1;
    double firstFrameCpu = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&firstFrame, &firstFrameCpu, &app] {
        if (firstFrame >= 0)
            return;
        firstFrame = secondsSinceProcessStart();
        firstFrameCpu = cpuSecondsSoFar();
        QTimer::singleShot(kIdleMs, &app, [&app] { app.exit(0); });
    }, Qt::QueuedConnection);
    QTimer::singleShot(kFrameTimeoutMs, &app, [&app] { app.exit(2); });
    if (app.exec() != 0) {
        std::fprintf(stderr, "no frame within %d ms\n", kFrameTimeoutMs);
        return 1;
    }
    std::printf("first_frame_ms=%.0f first_frame_cpu_ms=%.0f idle_rss_mb=%.1f\n", firstFrame * 1000,
                firstFrameCpu * 1000, residentMegabytes());
    std::fflush(stdout);
    std::_Exit(0); // the teardown is not part of the start
}

int runApp(int argc, char **argv)
{
    AppStartup::limitTextureAtlas();
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("2.1.8"));
    AppStartup::registerQmlTypes();
    QIcon::setThemeName(QStringLiteral("zemSystem"));
    AppStartup::ensureAppDirectories(QCoreApplication::applicationDirPath());
    auto *engine = new QQmlApplicationEngine; // never deleted: the run leaves without teardown
    AppStartup::publishContextProperties(*engine);
    AppStartup::loadMainWindow(*engine, QUrl(QStringLiteral("qrc:/qml/main.qml")));
    return measure(app, *engine);
}

int runBare(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    auto *engine = new QQmlApplicationEngine; // never deleted, as above
    engine->loadData("import QtQuick\nWindow { visible: true; width: 1280; height: 720 }\n");
    return measure(app, *engine);
}

struct Figures
{
    double firstFrameMs = -1;
    double firstFrameCpuMs = -1;
    double idleRssMb = -1;
};

Figures runChild(const QString &program, const QString &mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {mode});
    Figures figures;
    if (!child.waitForFinished(kFrameTimeoutMs + kIdleMs + 30000)) {
        child.kill();
        child.waitForFinished();
        return figures;
    }
    for (const QByteArray &word : child.readAllStandardOutput().trimmed().split(' ')) {
        if (word.startsWith("first_frame_ms="))
            figures.firstFrameMs = word.mid(15).toDouble();
        else if (word.startsWith("first_frame_cpu_ms="))
            figures.firstFrameCpuMs = word.mid(19).toDouble();
        else if (word.startsWith("idle_rss_mb="))
            figures.idleRssMb = word.mid(12).toDouble();
    }
    return figures;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? -1 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printRow(const char *name, const std::vector<double> &app, const std::vector<double> &bare,
              const std::vector<double> &ratio)
{
    std::printf("%-16s app %8.1f  bare %8.1f  ratio %.2f  (ratio min %.2f max %.2f)\n", name, median(app),
                median(bare), median(ratio), *std::min_element(ratio.begin(), ratio.end()),
                *std::max_element(ratio.begin(), ratio.end()));
}

int runPairs(int argc, char **argv)
{
    int runs = 7;
    if (argc >= 3 && QByteArray(argv[1]) == "--runs")
        runs = std::max(1, std::atoi(argv[2]));
    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    std::vector<double> appFrame, bareFrame, frameRatio, appCpu, bareCpu, cpuRatio, appRss, bareRss, rssRatio;
    runChild(program, QStringLiteral("app")); // warm-up: caches and the QML disk cache
    runChild(program, QStringLiteral("bare"));
    for (int i = 0; i < runs; ++i) {
        const Figures a = runChild(program, QStringLiteral("app"));
        const Figures b = runChild(program, QStringLiteral("bare"));
        if (a.firstFrameMs < 0 || b.firstFrameMs < 0) {
            std::fprintf(stderr, "run %d gave no figures\n", i + 1);
            return 1;
        }
        std::printf("run %d: app %.0f ms (cpu %.0f ms) %.1f MB, bare %.0f ms (cpu %.0f ms) %.1f MB\n", i + 1,
                    a.firstFrameMs, a.firstFrameCpuMs, a.idleRssMb, b.firstFrameMs, b.firstFrameCpuMs, b.idleRssMb);
        appFrame.push_back(a.firstFrameMs);
        bareFrame.push_back(b.firstFrameMs);
        frameRatio.push_back(a.firstFrameMs / b.firstFrameMs);
        appCpu.push_back(a.firstFrameCpuMs);
        bareCpu.push_back(b.firstFrameCpuMs);
        cpuRatio.push_back(a.firstFrameCpuMs / b.firstFrameCpuMs);
        appRss.push_back(a.idleRssMb);
        bareRss.push_back(b.idleRssMb);
        rssRatio.push_back(a.idleRssMb / b.idleRssMb);
    }
    std::printf("medians of %d alternating runs, reference: a minimal Qt Quick window of the same Qt\n", runs);
    printRow("first frame ms", appFrame, bareFrame, frameRatio);
    printRow("first frame cpu", appCpu, bareCpu, cpuRatio);
    printRow("idle RSS MB", appRss, bareRss, rssRatio);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc >= 2 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "app")
        return runApp(argc, argv);
    if (mode == "bare")
        return runBare(argc, argv);
    return runPairs(argc, argv);
}
