// Probe of the ThreadSanitizer suppression file, run by CTest in a ThreadSanitizer build only.
// A worker emits labels to a member-function slot that takes them by value. The label counts its
// copies in a plain counter, with no lock: Qt copies it on the worker to queue it, the slot's
// by-value argument copies it again on the main thread, and the two copies race on the counter.
// That copy is inlined into Qt's slot-object template, which is the race's top frame unless the
// build names inlined frames (-g); the run must report it, named after the copy constructor.
#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>

namespace {

long g_copies = 0;

struct CountedLabel
{
    QString text;
    CountedLabel() = default;
    explicit CountedLabel(QString t) : text(std::move(t)) {}
    CountedLabel(const CountedLabel &other) : text(other.text) { ++g_copies; }
    CountedLabel &operator=(const CountedLabel &) = default;
};

std::atomic<bool> g_done{false};

class LabelReceiver : public QObject
{
    Q_OBJECT
public:
    qsizetype chars = 0;
public slots:
    void takeLabel(CountedLabel label) { chars += label.text.size(); }
};

class LabelSender : public QThread
{
    Q_OBJECT
signals:
    void labelReady(CountedLabel label);

protected:
    void run() override
    {
        for (int i = 0; i < 20; ++i) {
            emit labelReady(CountedLabel(QStringLiteral("joint 1")));
            QThread::usleep(500);
        }
        g_done.store(true, std::memory_order_release);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    LabelReceiver receiver;
    LabelSender sender;
    QObject::connect(&sender, &LabelSender::labelReady, &receiver, &LabelReceiver::takeLabel,
                     Qt::QueuedConnection);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [] {
        if (g_done.load(std::memory_order_acquire))
            QCoreApplication::quit();
    });
    poll.start(2);
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    sender.start();
    QCoreApplication::exec();
    sender.wait();
    QCoreApplication::processEvents(); // the last labels
    std::printf("labels of %lld characters\n", static_cast<long long>(receiver.chars));
    std::fflush(stdout);
    return receiver.chars == 140 ? 0 : 1;
}

#include "queued_copy_probe.moc"
