#include "ConnTestSupport.h"
#include "TestWait.h"
#include "connections/MasterConnPara.h"
#include "connections/MasterTcpConn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

using zem::test::LogCapture;
using zem::test::RecordingReceiver;
using zem::test::waitUntil;

namespace {

TcpConnPara tcpPara(const char *ip, quint16 port)
{
    TcpConnPara p{};
    std::strncpy(p.ip, ip, sizeof p.ip);
    p.port = port;
    return p;
}

// A socket that hands at most maxChunk bytes to the kernel per write call, as a socket with a
// full send buffer would.
class ChunkedSocket : public QTcpSocket
{
public:
    explicit ChunkedSocket(qint64 maxChunk) : m_maxChunk(maxChunk) {}

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        return QTcpSocket::writeData(data, qMin(len, m_maxChunk));
    }

private:
    qint64 m_maxChunk;
};

class TcpConnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (auto *s = server.nextPendingConnection()) {
                peers.append(s);
                QObject::connect(s, &QTcpSocket::readyRead, [this, s] { received += s->readAll(); });
            }
        });
    }

    void initConn(MasterTcpConn &conn, RecordingReceiver *rx = nullptr)
    {
        const TcpConnPara p = tcpPara("127.0.0.1", server.serverPort());
        conn.init(&p, rx ? rx->asController() : nullptr, rx ? &RecordingReceiver::callback : nullptr);
    }

    bool connectAndWait(MasterTcpConn &conn)
    {
        const int before = peers.size();
        conn.connectToPeer();
        return waitUntil([&] { return conn.checkConnState() == SUCCESS && peers.size() > before; });
    }

    QTcpServer server;
    QList<QTcpSocket *> peers; // children of the server
    QByteArray received;
};

TEST(TcpConnInit, TakesAddressUpToNulAndPortFromBlock)
{
    MasterTcpConn conn;
    TcpConnPara p{};
    std::memcpy(p.ip, "127.0.0.1\0garbage", sizeof p.ip); // bytes after the NUL are ignored
    p.port = 8080;
    conn.init(&p, nullptr, nullptr);
    EXPECT_EQ(conn.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(conn.port(), 8080);

    // A full 16-byte field without NUL is read to its end, never beyond.
    std::memset(p.ip, '1', sizeof p.ip);
    conn.init(&p, nullptr, nullptr);
    EXPECT_EQ(conn.host(), QString(16, QChar('1')));
}

TEST_F(TcpConnTest, ConnectReportsStateTwiceAndReceivesBytesUnframed)
{
    RecordingReceiver rx;
    MasterTcpConn conn;
    initConn(conn, &rx);
    QSignalSpy states(&conn, &MasterConn::sigConnStateChg);

    EXPECT_EQ(conn.checkConnState(), ERR_TCP_NOT_CONNECTED);
    EXPECT_EQ(conn.connectToPeer(), SUCCESS);
    EXPECT_EQ(conn.checkConnState(), ERR_TCP_NOT_CONNECTED); // still connecting
    ASSERT_TRUE(waitUntil([&] { return conn.checkConnState() == SUCCESS && !peers.isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return states.size() >= 2; }));
    QTest::qWait(20);
    ASSERT_EQ(states.size(), 2);
    for (const auto &s : states) {
        EXPECT_EQ(s.at(0).toInt(), 0);
        EXPECT_TRUE(s.at(1).toString().isEmpty());
    }

    peers.last()->write("abc");
    peers.last()->flush();
    ASSERT_TRUE(waitUntil([&] { return rx.joined() == "abc"; }));
    peers.last()->write("defgh");
    ASSERT_TRUE(waitUntil([&] { return rx.joined() == "abcdefgh"; }));
    for (const auto &m : rx.messages)
        EXPECT_EQ(m.id, 0u);

    // The peer going away: an error with the socket's text, then the disconnected state.
    states.clear();
    peers.last()->close();
    ASSERT_TRUE(waitUntil([&] {
        for (const auto &s : states) {
            if (s.at(0).toInt() == 1)
                return true;
        }
        return false;
    }));
    bool sawError = false;
    for (const auto &s : states) {
        if (s.at(0).toInt() == 2) {
            sawError = true;
            EXPECT_FALSE(s.at(1).toString().isEmpty());
        }
    }
    EXPECT_TRUE(sawError);
    EXPECT_EQ(conn.checkConnState(), ERR_TCP_NOT_CONNECTED);
}

TEST_F(TcpConnTest, RefusedConnectGivesErrorWithTextAndWarning)
{
    LogCapture log;
    const quint16 closedPort = server.serverPort();
    server.close();
    MasterTcpConn conn;
    const TcpConnPara p = tcpPara("127.0.0.1", closedPort);
    conn.init(&p, nullptr, nullptr);
    QSignalSpy states(&conn, &MasterConn::sigConnStateChg);
    conn.connectToPeer();
    ASSERT_TRUE(waitUntil([&] {
        for (const auto &s : states) {
            if (s.at(0).toInt() == 2)
                return true;
        }
        return false;
    }));
    EXPECT_TRUE(log.contains(QStringLiteral("TCP connectToPeer:")));
    EXPECT_TRUE(log.contains(QStringLiteral("tcp socket err:")));
    for (const auto &s : states) {
        if (s.at(0).toInt() == 2) {
            EXPECT_FALSE(s.at(1).toString().isEmpty());
        }
    }
}

TEST_F(TcpConnTest, SecondConnectDoesNotDuplicateEventsOrData)
{
    RecordingReceiver rx;
    MasterTcpConn conn;
    initConn(conn, &rx);
    ASSERT_TRUE(connectAndWait(conn));
    ASSERT_TRUE(connectAndWait(conn)); // the controller reconnects on the same object
    conn.disconnectFromPeer();
    QSignalSpy again(&conn, &MasterConn::sigConnStateChg);
    ASSERT_TRUE(connectAndWait(conn));
    ASSERT_TRUE(waitUntil([&] { return again.size() >= 2; }));
    QTest::qWait(20);
    EXPECT_EQ(again.size(), 2); // once from the state change, once from connected

    peers.last()->write("xyz");
    ASSERT_TRUE(waitUntil([&] { return !rx.messages.isEmpty(); }));
    QTest::qWait(20);
    EXPECT_EQ(rx.joined(), "xyz");
}

TEST_F(TcpConnTest, SendQueueHoldsExactlyOneMebibyte)
{
    LogCapture log;
    MasterTcpConn conn;
    initConn(conn);
    // Nothing is flushed until the event loop runs, so the queue fills deterministically.
    EXPECT_EQ(conn.sendMsgToPeer(QByteArray(0x100000 - 1, 'a')), SUCCESS);
    EXPECT_EQ(conn.sendMsgToPeer(QByteArray(1, 'b')), SUCCESS); // exactly at the limit
    EXPECT_EQ(conn.pendingBytes(), 0x100000);
    EXPECT_EQ(conn.sendMsgToPeer(QByteArray(1, 'c')), ERR_TCP_SEND_QUEUE_FULL);
    EXPECT_EQ(log.count(QStringLiteral("Send buffer overflow, discarding packet")), 1);
    EXPECT_EQ(conn.pendingBytes(), 0x100000);
}

TEST_F(TcpConnTest, QueuedMessagesGoOutInOrder)
{
    MasterTcpConn conn;
    initConn(conn);
    ASSERT_TRUE(connectAndWait(conn));
    EXPECT_EQ(conn.sendMsgToPeer("first,"), SUCCESS);
    EXPECT_EQ(conn.sendMsgToPeer("second,"), SUCCESS);
    EXPECT_EQ(conn.sendMsgToPeer(QByteArray(200000, 'x')), SUCCESS);
    EXPECT_EQ(conn.sendMsgToPeer("last"), SUCCESS);
    const QByteArray expected = "first,second," + QByteArray(200000, 'x') + "last";
    ASSERT_TRUE(waitUntil([&] { return received.size() >= expected.size(); }));
    EXPECT_EQ(received, expected);
    EXPECT_EQ(conn.pendingBytes(), 0);
}

TEST_F(TcpConnTest, PartialWriteKeepsTheRestInFront)
{
    auto socket = std::make_unique<ChunkedSocket>(3);
    MasterTcpConn conn(std::move(socket));
    initConn(conn);
    ASSERT_TRUE(connectAndWait(conn));
    conn.sendMsgToPeer("0123456789");
    conn.sendMsgToPeer("abcdef");
    ASSERT_TRUE(waitUntil([&] { return received.size() >= 16; }));
    EXPECT_EQ(received, QByteArray("0123456789abcdef"));
    // A message sent while the rest waits for bytesWritten still queues behind it.
    conn.sendMsgToPeer("XYZW");
    ASSERT_TRUE(waitUntil([&] { return received.size() >= 20; }));
    EXPECT_EQ(received.right(4), QByteArray("XYZW"));
    EXPECT_EQ(conn.pendingBytes(), 0);
}

TEST_F(TcpConnTest, RecoversAfterFailedWrite)
{
    LogCapture log;
    MasterTcpConn conn;
    initConn(conn);
    // Not connected: the first message fails and is dropped, the second stays queued.
    conn.sendMsgToPeer("lost");
    conn.sendMsgToPeer("kept");
    ASSERT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("Write error:")); }));
    EXPECT_EQ(conn.pendingBytes(), 4);

    // The next connect writes what was left behind.
    ASSERT_TRUE(connectAndWait(conn));
    ASSERT_TRUE(waitUntil([&] { return received == "kept"; }));

    // And later sends flow again.
    conn.sendMsgToPeer("more");
    ASSERT_TRUE(waitUntil([&] { return received == "keptmore"; }));
}

// The socket takes every write into a buffer of its own: against a peer that stops reading,
// what it holds counts against the bound, so the sender is refused instead of swelling memory,
// and the room comes back once the peer reads again.
TEST_F(TcpConnTest, APeerThatStopsReadingFillsTheBoundAndTheRestIsRefused)
{
    QTcpServer stalled;
    ASSERT_TRUE(stalled.listen(QHostAddress::LocalHost, 0));
    QTcpSocket *peer = nullptr;
    QObject::connect(&stalled, &QTcpServer::newConnection, [&] { peer = stalled.nextPendingConnection(); });
    MasterTcpConn conn;
    const TcpConnPara p = tcpPara("127.0.0.1", stalled.serverPort());
    conn.init(&p, nullptr, nullptr);
    conn.connectToPeer();
    ASSERT_TRUE(waitUntil([&] { return conn.checkConnState() == SUCCESS && peer; }));
    peer->setReadBufferSize(1); // Qt reads nothing more from the system: the peer has stopped

    const QByteArray message(16 * 1024, 'm');
    qint64 accepted = 0;
    int refused = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000 && refused < 50) {
        if (conn.sendMsgToPeer(message) == SUCCESS)
            accepted += message.size();
        else
            ++refused;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    std::printf("peer that stops reading: %lld bytes of 16 KB messages accepted, %d refused, in %lld ms "
                "(the bound is %lld bytes beside what the system buffers)\n",
                static_cast<long long>(accepted), refused, static_cast<long long>(clock.elapsed()),
                static_cast<long long>(MasterTcpConn::defaultSendLimit));
    EXPECT_GE(refused, 50) << "nothing was refused";
    EXPECT_LT(accepted, 64LL * 1024 * 1024) << "the socket buffered without bound";
    EXPECT_LT(conn.sendRoom(), message.size());
    EXPECT_LE(conn.pendingBytes(), MasterTcpConn::defaultSendLimit);

    // Reading again frees the room.
    peer->setReadBufferSize(0);
    QObject::connect(peer, &QTcpSocket::readyRead, [peer] { peer->readAll(); });
    peer->readAll();
    EXPECT_TRUE(waitUntil([&] { return conn.sendRoom() == MasterTcpConn::defaultSendLimit; }, 10000));
    EXPECT_EQ(conn.sendMsgToPeer(message), SUCCESS);
}

TEST_F(TcpConnTest, DataWithoutReceiverIsDropped)
{
    MasterTcpConn conn;
    initConn(conn, nullptr);
    ASSERT_TRUE(connectAndWait(conn));
    peers.last()->write("ignored");
    QTest::qWait(50);
    EXPECT_EQ(conn.checkConnState(), SUCCESS);
}

} // namespace
