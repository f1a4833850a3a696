#include "ConnTestSupport.h"
#include "PtyPair.h"
#include "TestWait.h"
#include "connections/MasterThreadSerialPortConn.h"
#include "connections/MicroTimer.h"
#include "connections/PolledFrameScan.h"
#include "platform/ThreadHandover.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTest>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace std::chrono;
using zem::test::LogCapture;
using zem::test::PtyPair;
using zem::test::waitUntil;

namespace {

QByteArray withCrc(QByteArray payload)
{
    payload.append(static_cast<char>(polledFrameCrc8(payload.constData(), payload.size())));
    return payload;
}

TEST(PolledFrameCrc, KnownValues)
{
    const struct {
        QByteArray data;
        uint8_t crc;
    } rows[] = {
        {"abc", 0x60},
        {"", 0x00},
        {QByteArray("\x01", 1), 0x97},
        {QByteArray("\x80", 1), 0xA2},
        {"123456789", 0x94},
        {QByteArray("\x01\x02\x03\x04\x05", 5), 0x89},
    };
    for (const auto &r : rows)
        EXPECT_EQ(polledFrameCrc8(r.data.constData(), r.data.size()), r.crc) << r.data.toHex().constData();
    EXPECT_TRUE(isGoodPolledFrame(QByteArray("abc\x60", 4)));
    EXPECT_FALSE(isGoodPolledFrame(QByteArray("abc\x61", 4)));
    EXPECT_FALSE(isGoodPolledFrame(QByteArray("\x00", 1))); // too short even though CRC("") == 0
}

TEST(PolledFrameScan, ResynchronisesByteByByte)
{
    const QByteArray f1 = withCrc("\x11\x22\x33\x44\x55");
    const QByteArray f2 = withCrc("\x66\x77\x88\x99\xAA");
    struct Row {
        const char *what;
        QByteArray input;
        int frameLen;
        QList<QByteArray> good;
        int rejected;
        QByteArray left;
    } rows[] = {
        {"two whole frames", f1 + f2, 6, {f1, f2}, 0, {}},
        {"garbage byte first", "\xEE" + f1, 6, {f1}, 1, {}},
        {"garbage between", f1 + "\x01\x02" + f2, 6, {f1, f2}, 2, {}},
        {"partial tail stays", f1 + f2.left(3), 6, {f1}, 0, f2.left(3)},
        {"frame length 1 never passes", "AB", 1, {}, 2, {}},
        {"frame length 0 counts as 1", "A", 0, {}, 1, {}},
        {"all garbage keeps the last frameLen-1 bytes", QByteArray(10, '\xEE'), 6, {}, 5, QByteArray(5, '\xEE')},
    };
    for (auto &r : rows) {
        QList<QByteArray> good;
        int rejected = 0;
        QByteArray buf = r.input;
        const int n = scanPolledFrames(
            buf, r.frameLen, [&](const QByteArray &f) { good.append(f); },
            [&](const QByteArray &) { ++rejected; });
        EXPECT_EQ(n, good.size()) << r.what;
        EXPECT_EQ(good, r.good) << r.what;
        EXPECT_EQ(rejected, r.rejected) << r.what;
        EXPECT_EQ(buf, r.left) << r.what;
    }
}

// The threaded connection polling a device simulated on the master side of a pty.
class SerialPollingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.isValid());
        notifier = std::make_unique<QSocketNotifier>(pty.masterFd(), QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] {
            const QByteArray bytes = pty.readAvailable();
            if (bytes.isEmpty())
                return;
            requests.append({QDateTime::currentMSecsSinceEpoch(), bytes});
            if (reply)
                pty.write(reply(int(requests.size())));
        });
    }

    void open(SerialPollTiming timing = SerialPollTiming())
    {
        conn = std::make_unique<MasterThreadSerialPortConn>(100, timing);
        SerialPortConnPara para{};
        const QByteArray name = pty.slavePath().toUtf8();
        std::memcpy(para.portName, name.constData(), name.size());
        para.baudrate = 115200;
        para.dataBits = 3;
        current = this;
        conn->init(&para, reinterpret_cast<MasterController *>(this), &SerialPollingTest::onRcv);
        ASSERT_EQ(conn->connectToPeer(), SUCCESS);
    }

    void TearDown() override
    {
        conn.reset();
        current = nullptr;
    }

    struct Batch {
        qint64 atMs;
        QByteArray data;
        QList<microseconds> stamps;
    };
    static ErrCode onRcv(MasterController *, const ConnRcvMsg *msg)
    {
        current->batches.append(
            {QDateTime::currentMSecsSinceEpoch(), msg->data, current->conn->takeTimeStamps()});
        return SUCCESS;
    }

    static inline SerialPollingTest *current = nullptr;
    PtyPair pty;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<MasterThreadSerialPortConn> conn;
    using Worker = SerialPortThreadWrapper;
    std::function<QByteArray(int)> reply; // answer to the n-th request; none: silent device
    QList<std::pair<qint64, QByteArray>> requests;
    QList<Batch> batches;
    const QByteArray request = QByteArray("\xA5\x01", 2);
};

TEST_F(SerialPollingTest, SilentDeviceGetsTheRequestAgainEveryTenMs)
{
    LogCapture log;
    open();
    conn->startPeriodicSend(request, 1000, 6, true);
    QTest::qWait(200);
    conn->stopPeriodicSend();
    QTest::qWait(20);
    // One request at start, then one per 10 ms reply time-out: about 20 in 200 ms. Reads on
    // the device side may merge requests when the test thread lags, so count bytes.
    QByteArray all;
    for (const auto &r : requests)
        all += r.second;
    const qsizetype sent = all.size() / request.size();
    EXPECT_EQ(all, request.repeated(sent));
    EXPECT_GE(sent, 12);
    EXPECT_LE(sent, 22);
    EXPECT_EQ(log.count(QStringLiteral("[查询数据超时(10ms)] A5 01")), int(sent) - 1);
    EXPECT_TRUE(batches.isEmpty());
}

TEST_F(SerialPollingTest, GoodRepliesArriveInFiftyMsBatchesWithStamps)
{
    reply = [](int n) { return withCrc(QByteArray("\x10\x20\x30\x40", 4) + char(n)); };
    open();
    const qint64 startUs = currentTimeUs();
    conn->startPeriodicSend(request, 2000, 6, true);
    ASSERT_TRUE(waitUntil([&] { return batches.size() >= 4; }, 2000));
    conn->stopPeriodicSend();

    int frames = 0;
    for (qsizetype b = 0; b < batches.size(); ++b) {
        const auto &batch = batches[b];
        ASSERT_EQ(batch.data.size() % 6, 0);
        ASSERT_EQ(batch.stamps.size() * 6, batch.data.size()) << "one stamp per frame";
        for (qsizetype i = 0; i < batch.stamps.size(); ++i) {
            EXPECT_TRUE(isGoodPolledFrame(batch.data.mid(i * 6, 6)));
            EXPECT_GE(batch.stamps[i].count(), startUs);
            if (i > 0) {
                EXPECT_GE(batch.stamps[i], batch.stamps[i - 1]);
            }
        }
        frames += int(batch.stamps.size());
    }
    // Batches come every 50 ms; judged on the mean gap, since a loaded host may deliver one late
    // and the next one early.
    const qint64 span = batches.last().atMs - batches.first().atMs;
    EXPECT_GE(span / (batches.size() - 1), 35) << "batches come every 50 ms";
    // A reply is awaited before the next request: the rate follows the device and the period.
    EXPECT_GE(frames, 20);
}

TEST_F(SerialPollingTest, GarbageBeforeAReplyIsSkipped)
{
    LogCapture log;
    const QByteArray frame = withCrc(QByteArray("\x01\x02\x03\x04\x05", 5));
    reply = [&](int n) { return n == 1 ? QByteArray("\xEE", 1) + frame : QByteArray(); };
    open();
    conn->startPeriodicSend(request, 1000, 6, true);
    ASSERT_TRUE(waitUntil([&] { return !batches.isEmpty(); }, 1000));
    conn->stopPeriodicSend();
    EXPECT_EQ(batches.first().data, frame);
    EXPECT_EQ(log.count(QStringLiteral("[原始接收数据] 校验未通过")), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("[原始接收数据] 校验未通过 EE0102030405")));
}

TEST_F(SerialPollingTest, StopDiscardsFramesWaitingForDelivery)
{
    reply = [](int) { return withCrc(QByteArray("\x01\x02\x03\x04\x05", 5)); };
    SerialPollTiming timing;
    // No batch falls due while the test runs, however slow the machine: whatever arrives came
    // from the stop or from the line after it.
    timing.alignPeriodMs = 10'000;
    // This device answers every request, only late when the machine is busy: without a resend
    // the next request waits for the reply, so one request at most is in flight at the stop.
    timing.replyTimeoutUs = 60'000'000;
    open(timing);
    conn->startPeriodicSend(request, 1000, 6, true);
    ASSERT_TRUE(waitUntil([&] { return requests.size() >= 3; }, 1000));
    conn->stopPeriodicSend();
    const auto sent = requests.size();
    QTest::qWait(400);
    // The collected frames are gone; at most the reply to the last request may still come
    // in afterwards, as plain data without stamps.
    qsizetype lateBytes = 0;
    for (const auto &b : batches) {
        EXPECT_TRUE(b.stamps.isEmpty());
        lateBytes += b.data.size();
    }
    EXPECT_LE(lateBytes, 6);
    EXPECT_LE(requests.size(), sent + 1); // at most one still in flight at the stop
}

TEST_F(SerialPollingTest, WithoutAlignmentOneRequestAndPlainData)
{
    reply = [](int) { return QByteArray("raw-bytes"); };
    open();
    conn->startPeriodicSend(request, 1000, 6, false);
    ASSERT_TRUE(waitUntil([&] { return !batches.isEmpty(); }, 1000));
    QTest::qWait(100);
    conn->stopPeriodicSend();
    EXPECT_EQ(requests.size(), 1);
    EXPECT_EQ(batches.first().data, QByteArray("raw-bytes"));
    EXPECT_TRUE(batches.first().stamps.isEmpty());
}

TEST_F(SerialPollingTest, PeriodZeroIsRefused)
{
    LogCapture log;
    open();
    conn->startPeriodicSend(request, 0, 6, true);
    QTest::qWait(50);
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("period_us must be at least 1")));
    // The port still works as a plain line.
    EXPECT_EQ(conn->sendMsgToPeer("ok"), SUCCESS);
    ASSERT_TRUE(waitUntil([&] { return !requests.isEmpty(); }));
    EXPECT_EQ(requests.first().second, QByteArray("ok"));
}

TEST_F(SerialPollingTest, BusyWorkerDoesNotPileUpTicks)
{
    // The worker on its own thread, as the connection runs it, so the test can keep it busy.
    QThread thread;
    auto *worker = new SerialPollingTest::Worker();
    worker->moveToThread(&thread);
    thread.start();
    SerialPortConnPara para{};
    const QByteArray name = pty.slavePath().toUtf8();
    std::memcpy(para.portName, name.constData(), name.size());
    para.baudrate = 115200;
    para.dataBits = 3;
    const auto blocking = Qt::BlockingQueuedConnection;
    zem::postHandedOver(worker, [&] { worker->handleConnect(para); }, blocking);
    zem::postHandedOver(worker, [&] { worker->handleStartPeriodicSend(request, 1, 6, true); }, blocking);

    // Busy for a second while the pacing timer ticks every microsecond.
    zem::postHandedOver(worker, [] { QThread::msleep(1000); }, Qt::QueuedConnection);
    QThread::msleep(1050);
    QElapsedTimer clock;
    clock.start();
    zem::postHandedOver(worker, [&] { worker->handleStopPeriodicSend(); }, blocking);
    // Only the one tick that waited runs before the stop, not one per microsecond of the wait.
    EXPECT_LT(clock.elapsed(), 150);

    zem::postHandedOver(worker, [worker] { delete worker; }, blocking);
    thread.quit();
    thread.wait();
}

} // namespace
