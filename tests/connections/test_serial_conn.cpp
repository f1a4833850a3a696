#include "ConnTestSupport.h"
#include "PtyPair.h"
#include "TestWait.h"
#include "connections/MasterSerialPortConn.h"
#include "connections/MasterThreadSerialPortConn.h"
#include "connections/SerialPortSettings.h"

#include <QCoreApplication>
#include <QSerialPort>
#include <QTest>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using zem::test::LogCapture;
using zem::test::PtyPair;
using zem::test::RecordingReceiver;
using zem::test::waitUntil;

namespace {

SerialPortConnPara serialPara(const QString &path, int dataBits = 3, int stopBits = 0, int parity = 0)
{
    SerialPortConnPara p{};
    const QByteArray name = path.toUtf8();
    std::memcpy(p.portName, name.constData(), qMin<qsizetype>(name.size(), sizeof p.portName - 1));
    p.baudrate = 115200;
    p.dataBits = dataBits;
    p.stopBits = stopBits;
    p.parity = parity;
    return p;
}

TEST(SerialSettings, CodesMapToPortSettings)
{
    struct Row {
        int dataBits, stopBits, parity;
        QSerialPort::DataBits wantData;
        QSerialPort::StopBits wantStop;
        QSerialPort::Parity wantParity;
    };
    // A fresh port runs 8N1; a code outside its table leaves that setting alone.
    const Row rows[] = {
        {0, 0, 0, QSerialPort::Data5, QSerialPort::OneStop, QSerialPort::NoParity},
        {1, 2, 0, QSerialPort::Data6, QSerialPort::TwoStop, QSerialPort::NoParity},
        {2, 1, 0, QSerialPort::Data7, QSerialPort::OneAndHalfStop, QSerialPort::NoParity},
        {3, 0, 0, QSerialPort::Data8, QSerialPort::OneStop, QSerialPort::NoParity},
        {8, 3, 2, QSerialPort::Data8, QSerialPort::OneStop, QSerialPort::EvenParity},
        {-1, -1, 1, QSerialPort::Data8, QSerialPort::OneStop, QSerialPort::NoParity},
    };
    for (const auto &r : rows) {
        QSerialPort port;
        applySerialPortSettings(port, serialPara(QStringLiteral("ttyX"), r.dataBits, r.stopBits, r.parity));
        EXPECT_EQ(port.dataBits(), r.wantData) << r.dataBits;
        EXPECT_EQ(port.stopBits(), r.wantStop) << r.stopBits;
        EXPECT_EQ(port.parity(), r.wantParity) << r.parity;
        EXPECT_EQ(port.baudRate(QSerialPort::Input), 115200);
        EXPECT_EQ(port.baudRate(QSerialPort::Output), 115200);
    }
    // A code outside the table keeps what an earlier block set.
    QSerialPort port;
    applySerialPortSettings(port, serialPara(QStringLiteral("ttyX"), 1, 2, 0));
    applySerialPortSettings(port, serialPara(QStringLiteral("ttyX"), 9, 9, 0));
    EXPECT_EQ(port.dataBits(), QSerialPort::Data6);
    EXPECT_EQ(port.stopBits(), QSerialPort::TwoStop);
}

TEST(SerialSettings, PortNameUpToNulNeverPastTheField)
{
    SerialPortConnPara p{};
    std::memset(p.portName, 'a', 99);
    EXPECT_EQ(serialPortName(p), QString(99, QChar('a')));
    std::memset(p.portName, 'b', sizeof p.portName); // no NUL at all
    EXPECT_EQ(serialPortName(p), QString(100, QChar('b')));
    std::strcpy(p.portName, "/dev/pts/3");
    EXPECT_EQ(serialPortName(p), QStringLiteral("/dev/pts/3"));
}

// Both serial kinds behind one face, so the pty cases run for each.
struct SerialKind {
    const char *name;
    std::function<std::unique_ptr<MasterConn>()> make;
    QString openFailWarning;
    ErrCode openFailResult;
};

class SerialConnTest : public ::testing::TestWithParam<int>
{
protected:
    static const SerialKind &kind()
    {
        static const SerialKind kinds[] = {
            {"plain", [] { return std::make_unique<MasterSerialPortConn>(); },
             QStringLiteral("Serial Port open failed."), ERR_SERIAL_PORT_MISSING},
            {"threaded", [] { return std::make_unique<MasterThreadSerialPortConn>(); },
             QStringLiteral("Serial Port open failed!"), ERR_SERIAL_NOT_OPEN},
        };
        return kinds[GetParam()];
    }
    void SetUp() override { ASSERT_TRUE(pty.isValid()); }

    std::unique_ptr<MasterConn> openConn(const SerialPortConnPara &para)
    {
        auto conn = kind().make();
        conn->init(&para, rx.asController(), &RecordingReceiver::callback);
        EXPECT_EQ(conn->checkConnState(), ERR_SERIAL_NOT_OPEN);
        EXPECT_EQ(conn->connectToPeer(), SUCCESS);
        return conn;
    }

    PtyPair pty;
    RecordingReceiver rx;
};

TEST_P(SerialConnTest, AppliesSettingsToTheLine)
{
    auto conn = openConn(serialPara(pty.slavePath(), 1, 2, 0));
    // A Linux pty forces 8 data bits and no parity whatever is asked, so only the stop bits
    // and the bit rate show on the line; the data-bits codes are covered by the table above.
    const termios t = pty.slaveSettings();
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    EXPECT_EQ(cfgetospeed(&t), speed_t(B115200));
    EXPECT_EQ(cfgetispeed(&t), speed_t(B115200));
}

TEST_P(SerialConnTest, CarriesBytesBothWays)
{
    auto conn = openConn(serialPara(pty.slavePath()));
    EXPECT_EQ(conn->sendMsgToPeer("hello"), SUCCESS);
    EXPECT_EQ(conn->sendMesgToPeer(0x601, "-can-id-ignored"), SUCCESS);
    QByteArray atDevice;
    ASSERT_TRUE(waitUntil([&] {
        atDevice += pty.readAvailable();
        return atDevice.size() >= 20;
    }));
    EXPECT_EQ(atDevice, QByteArray("hello-can-id-ignored"));

    pty.write("\x01\x02\xff");
    ASSERT_TRUE(waitUntil([&] { return rx.joined().size() >= 3; }));
    EXPECT_EQ(rx.joined(), QByteArray("\x01\x02\xff"));
    EXPECT_EQ(rx.messages.first().id, 0u);
}

TEST_P(SerialConnTest, OpenFailureIsReported)
{
    LogCapture log;
    auto conn = kind().make();
    // A name of this process's own: the serial lock of a name another test opens at the same
    // moment reads as a port in use.
    const auto para = serialPara(QStringLiteral("/dev/zem-no-such-port-%1").arg(QCoreApplication::applicationPid()));
    conn->init(&para, rx.asController(), &RecordingReceiver::callback);
    EXPECT_EQ(conn->connectToPeer(), kind().openFailResult);
    EXPECT_TRUE(log.contains(kind().openFailWarning));
    EXPECT_EQ(conn->checkConnState(), ERR_SERIAL_NOT_OPEN);
}

// A port another program holds is told apart from a missing one.
TEST(SerialConn, APortInUseIsToldAsInUse)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isValid());
    RecordingReceiver rx;
    const auto para = serialPara(pty.slavePath());
    MasterSerialPortConn first;
    first.init(&para, rx.asController(), &RecordingReceiver::callback);
    ASSERT_EQ(first.connectToPeer(), SUCCESS);
    MasterSerialPortConn second;
    second.init(&para, rx.asController(), &RecordingReceiver::callback);
    EXPECT_EQ(second.connectToPeer(), ERR_SERIAL_PORT_BUSY);
    first.disconnectFromPeer();
    EXPECT_EQ(second.connectToPeer(), SUCCESS) << "free again once the other lets go";
}

TEST_P(SerialConnTest, SendOnClosedPortFails)
{
    LogCapture log;
    auto conn = kind().make();
    const auto para = serialPara(pty.slavePath());
    conn->init(&para, rx.asController(), &RecordingReceiver::callback);
    EXPECT_EQ(conn->sendMsgToPeer("x"), ERR_CAN_NOT_OPEN);
    ASSERT_EQ(conn->connectToPeer(), SUCCESS);
    conn->disconnectFromPeer();
    EXPECT_EQ(conn->checkConnState(), ERR_SERIAL_NOT_OPEN);
    EXPECT_EQ(conn->sendMsgToPeer("y"), ERR_CAN_NOT_OPEN);
    QTest::qWait(20);
    EXPECT_TRUE(pty.readAvailable().isEmpty());
}

// Bytes the line held before the open, such as a late answer to the previous user's last query,
// are not delivered as the peer's reply to this connection.
TEST_P(SerialConnTest, BytesTheLineHeldBeforeTheOpenAreNotDelivered)
{
    auto conn = openConn(serialPara(pty.slavePath()));
    conn->disconnectFromPeer();
    pty.write("stale");
    ASSERT_EQ(conn->connectToPeer(), SUCCESS);
    pty.write("fresh");
    ASSERT_TRUE(waitUntil([&] { return rx.joined().endsWith("fresh"); }));
    EXPECT_EQ(rx.joined(), QByteArray("fresh"));
}

TEST_P(SerialConnTest, ReopenAndRepeatedSetUpDeliverOnce)
{
    auto conn = openConn(serialPara(pty.slavePath()));
    // The controller sets up again on the same object: init again, connect on an open port.
    const auto para = serialPara(pty.slavePath());
    conn->init(&para, rx.asController(), &RecordingReceiver::callback);
    EXPECT_EQ(conn->connectToPeer(), SUCCESS);
    conn->disconnectFromPeer();
    ASSERT_EQ(conn->connectToPeer(), SUCCESS);
    pty.write("once");
    ASSERT_TRUE(waitUntil([&] { return rx.joined().size() >= 4; }));
    QTest::qWait(30);
    EXPECT_EQ(rx.joined(), QByteArray("once"));
}

TEST_P(SerialConnTest, PortIsFreeAtOnceAfterDestruction)
{
    auto conn = openConn(serialPara(pty.slavePath()));
    conn.reset();
    auto next = openConn(serialPara(pty.slavePath()));
    EXPECT_EQ(next->checkConnState(), SUCCESS);
}

TEST_P(SerialConnTest, NoReceiverDropsData)
{
    auto conn = kind().make();
    const auto para = serialPara(pty.slavePath());
    conn->init(&para, nullptr, nullptr);
    ASSERT_EQ(conn->connectToPeer(), SUCCESS);
    pty.write("dropped");
    QTest::qWait(30);
    EXPECT_EQ(conn->checkConnState(), SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, SerialConnTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param == 0 ? "Plain" : "Threaded"; });

TEST(PlainSerialConn, EmptyWriteFailsAndPortStaysOpen)
{
    PtyPair pty;
    LogCapture log;
    MasterSerialPortConn conn;
    const auto para = serialPara(pty.slavePath());
    conn.init(&para, nullptr, nullptr);
    ASSERT_EQ(conn.connectToPeer(), SUCCESS);
    EXPECT_EQ(conn.sendMsgToPeer(QByteArray()), ERR_SERIAL_WRITE_FAIL);
    EXPECT_TRUE(log.contains(QStringLiteral("Serial Port write data fail.")));
    EXPECT_EQ(conn.checkConnState(), SUCCESS);
}

TEST(ThreadSerialConn, FailedWriteIsLoggedByTheWorker)
{
    PtyPair pty;
    LogCapture log;
    MasterThreadSerialPortConn conn;
    const auto para = serialPara(pty.slavePath());
    conn.init(&para, nullptr, nullptr);
    ASSERT_EQ(conn.connectToPeer(), SUCCESS);
    // The worker writes later in its thread, so the send itself succeeds.
    EXPECT_EQ(conn.sendMsgToPeer(QByteArray()), SUCCESS);
    EXPECT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("[串口发送报错]")); }));
    EXPECT_EQ(conn.checkConnState(), SUCCESS);
}

TEST(ThreadSerialConn, ConnectBeforeInit)
{
    LogCapture log;
    MasterThreadSerialPortConn conn;
    EXPECT_EQ(conn.connectToPeer(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("MasterThreadSerialPortConn need to init!")));
    conn.disconnectFromPeer(); // nothing to do, and no hang
}

// A handler that runs during the state wait and asks for the state again must not deadlock.
MasterThreadSerialPortConn *g_reentrantConn = nullptr;
int g_nestedResult = -1;
ErrCode reentrantCallback(MasterController *, const ConnRcvMsg *)
{
    g_nestedResult = g_reentrantConn->checkConnState();
    return SUCCESS;
}

TEST(ThreadSerialConn, StateCheckFromAHandlerDuringTheWait)
{
    PtyPair pty;
    MasterThreadSerialPortConn conn(500);
    g_reentrantConn = &conn;
    g_nestedResult = -1;
    const auto para = serialPara(pty.slavePath());
    conn.init(&para, reinterpret_cast<MasterController *>(&conn), &reentrantCallback);
    ASSERT_EQ(conn.connectToPeer(), SUCCESS);
    pty.write("data");
    QThread::msleep(30); // the worker has queued the data for us by now
    EXPECT_EQ(conn.checkConnState(), SUCCESS);
    ASSERT_TRUE(waitUntil([&] { return g_nestedResult != -1; }));
    EXPECT_EQ(g_nestedResult, SUCCESS);
    g_reentrantConn = nullptr;
}

} // namespace
