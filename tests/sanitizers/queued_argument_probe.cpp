// Probe of the ThreadSanitizer suppression file, run by CTest in a ThreadSanitizer build only.
// A worker emits a queued signal whose const-reference argument is a sample the main thread writes
// at the same time, with no lock. The copy Qt makes of the argument (QMetaType's copy constructor,
// instantiated in this program) races with that write, and the run must report it: a suppression
// that hides it hides the same fault in our own code.
// The worker is a QThread subclass: code that runs inside std::call_once (as QThread::create's
// function does) is not checked at all while the uninstrumented libraries are ignored.
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>

namespace {

struct ProbeSample
{
    int joint = 0;
    double position[4] = {};
};

ProbeSample g_source;
std::atomic<bool> g_sourceMoved{false};

// Out of line, so the write is an access of its own and not folded into the thread start.
__attribute__((noinline)) void moveSource(double position)
{
    g_source.position[0] = position;
}

class ProbeSender : public QThread
{
    Q_OBJECT
signals:
    void sampleReady(const ProbeSample &sample);

protected:
    void run() override
    {
        // A relaxed flag orders nothing: the copy of the argument and the main thread's write
        // stay unordered.
        while (!g_sourceMoved.load(std::memory_order_relaxed)) {
        }
        emit sampleReady(g_source);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ProbeSender sender;
    double received = 0;
    QObject::connect(&sender, &ProbeSender::sampleReady, &app, [&received](const ProbeSample &sample) {
        received = sample.position[0];
        QCoreApplication::quit();
    }, Qt::QueuedConnection);
    sender.start();
    moveSource(1.5);
    g_sourceMoved.store(true, std::memory_order_relaxed);
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    QCoreApplication::exec();
    sender.wait();
    std::printf("received %g\n", received);
    std::fflush(stdout);
    return received == 1.5 ? 0 : 1;
}

#include "queued_argument_probe.moc"
