// Six-finger moves sent at a fixed period to a hand on an RS-485 line: time from the command to
// the moment its last byte has crossed the line, and the bytes waiting on the line. The line is a
// pseudo-terminal read at the bit rate the host set (10 bits a byte), as a UART would carry it.
// Read against the line time of one 19-byte move frame: 19.8 ms at 9600 bit/s, 1.65 ms at
// 115200 bit/s; a period shorter than that piles the frames up.
#include "ControllerTable.h"
#include "RobotHandOper.h"
#include "coders/HandWireTable.h"
#include "coders/WireMsgTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <numeric>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// The far end of the line: bytes become available one byte time after the one before.
class PacedLine : public QObject
{
public:
    explicit PacedLine(QElapsedTimer &clock)
        : m_clock(clock)
    {
        char name[128] = {};
        ::openpty(&m_master, &m_slave, name, nullptr, nullptr);
        m_path = QString::fromLocal8Bit(name);
        termios t{};
        ::tcgetattr(m_slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(m_slave, TCSANOW, &t);
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &PacedLine::onReadable);
        m_deliver.setSingleShot(true);
        connect(&m_deliver, &QTimer::timeout, this, &PacedLine::deliver);
    }
    ~PacedLine() override
    {
        delete m_notifier;
        ::close(m_master);
        ::close(m_slave);
    }
    QString path() const { return m_path; }
    int queuedBytes() const { return int(m_pending.size()); }
    std::vector<qint64> moveArrivals; // ns on the shared clock, one per six-finger move frame

private:
    double byteNs() const
    {
        termios t{};
        ::tcgetattr(m_slave, &t);
        static const std::pair<speed_t, int> rates[] = {{B9600, 9600}, {B115200, 115200}, {B230400, 230400},
                                                        {B500000, 500000}, {B1000000, 1000000}};
        int baud = 9600;
        for (const auto &[code, value] : rates)
            if (cfgetospeed(&t) == code)
                baud = value;
        return 10.0 * 1e9 / baud;
    }
    void onReadable()
    {
        char buf[512];
        const double perByte = byteNs();
        for (;;) {
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n <= 0)
                break;
            const qint64 now = m_clock.nsecsElapsed();
            for (ssize_t i = 0; i < n; ++i) {
                m_lineFree = std::max<double>(m_lineFree, double(now)) + perByte;
                m_pending.push_back({qint64(m_lineFree), buf[i]});
            }
        }
        schedule();
    }
    void schedule()
    {
        if (m_pending.empty())
            return;
        const qint64 waitNs = m_pending.front().first - m_clock.nsecsElapsed();
        m_deliver.start(int(std::max<qint64>(0, waitNs / 1000000)));
    }
    void deliver()
    {
        const qint64 now = m_clock.nsecsElapsed();
        while (!m_pending.empty() && m_pending.front().first <= now) {
            m_scanner.append(QByteArray(1, m_pending.front().second));
            const qint64 at = m_pending.front().first;
            m_pending.pop_front();
            QByteArray frame;
            while (m_scanner.next(frame)) {
                const QByteArray body = m_scanner.bodyOf(frame);
                if (!body.isEmpty() && uint8_t(body.at(0)) == 0x74)
                    moveArrivals.push_back(at);
            }
        }
        schedule();
    }

    QElapsedTimer &m_clock;
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    QSocketNotifier *m_notifier = nullptr; // child
    QTimer m_deliver;
    std::deque<std::pair<qint64, char>> m_pending;
    double m_lineFree = 0;
    StreamFrameScanner m_scanner = handwire::makeRs485Scanner();
};

void run(int baud, int periodMs, int count)
{
    QElapsedTimer clock;
    clock.start();
    PacedLine line(clock);
    RobotHandOper hand(nullptr, 60000, 60000); // no keep-alive traffic during the run
    hand.createController();
    if (hand.connectHandRS485(line.path(), baud, 8, 1, false) != 0) {
        std::printf("%7d bit/s: the line did not open\n", baud);
        return;
    }
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    line.moveArrivals.clear();

    std::vector<qint64> sent;
    int maxQueued = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (int(sent.size()) == count) {
            tick.stop();
            return;
        }
        maxQueued = std::max(maxQueued, line.queuedBytes());
        sent.push_back(clock.nsecsElapsed());
        hand.mulMoveFinger(10, 20, 30, 40, 50, 60);
    });
    tick.start(periodMs);
    QElapsedTimer wall;
    wall.start();
    while ((int(line.moveArrivals.size()) < count) && wall.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const size_t n = std::min(sent.size(), line.moveArrivals.size());
    std::vector<double> latency;
    for (size_t i = 0; i < n; ++i)
        latency.push_back((line.moveArrivals[i] - sent[i]) / 1e6);
    std::sort(latency.begin(), latency.end());
    const double mean = latency.empty() ? 0 : std::accumulate(latency.begin(), latency.end(), 0.0) / latency.size();
    std::printf("%7d bit/s, period %2d ms: %3zu moves, latency mean %7.1f ms, median %7.1f ms, max %7.1f ms; "
                "at most %4d bytes waiting on the line\n",
                baud, periodMs, n, mean, latency.empty() ? 0 : latency[latency.size() / 2],
                latency.empty() ? 0 : latency.back(), maxQueued);
    hand.closeHand();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("Reference: one six-finger move frame (19 bytes, 10 bits a byte) takes 19.8 ms at 9600 bit/s and "
                "1.65 ms at 115200 bit/s on the line.\n");
    for (int baud : {9600, 115200})
        for (int period : {10, 20, 50})
            run(baud, period, 100);
    controllertable::clear();
    return 0;
}
