/*
 * Drives a simulated arm over a loopback TCP connection and checks both the frames it sends back
 * and the state it exposes directly. A client connects to the port the arm reports, so listen()
 * has to come first. Commands go out as a code byte plus fields, and answers are picked out of the
 * stream by their kind byte.
 */
#include "SimArm.h"
#include "TestWait.h"
#include "coders/WireMsgTable.h"

#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// A raw client speaking the arm's frames.
class ArmClient
{
public:
    // EXPECT, not ASSERT: the fatal form returns from the function, which a constructor does not
    // allow.
    explicit ArmClient(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(zem::test::waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    }
    void send(uint8_t code, const QByteArray &fields = {})
    {
        socket.write(armwire::frame(QByteArray(1, char(code)) + fields));
    }
    // Waits for the next frame of `kind`; its fields.
    QByteArray next(uint8_t kind, int timeoutMs = 3000)
    {
        // Stays empty on a timeout, but also for a frame without fields, so a caller can't tell
        // the two apart.
        QByteArray out;
        zem::test::waitUntil(
            [&] {
                scanner.append(socket.readAll());
                QByteArray f;
                // Frames of other kinds are dropped for good, so calls must follow the order of
                // the answers. Returning at the first match leaves later frames in the scanner for
                // the next call.
                while (scanner.next(f)) {
                    const QByteArray body = scanner.bodyOf(f);
                    if (uint8_t(body[0]) == kind) {
                        out = body.mid(1);
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
        return out;
    }
    QTcpSocket socket;
    // A member, so that half a frame read in one poll can be completed by the next.
    StreamFrameScanner scanner = armwire::makeScanner();
};

QByteArray track(uint8_t sub, int32_t id)
{
    QByteArray b(1, char(sub));
    b.append(reinterpret_cast<const char *>(&id), 4);
    return b;
}

SimArm::Config fast()
{
    SimArm::Config c;
    c.port = 0;
    c.reportPeriodMs = 0;
    c.tickMs = 2;
    c.recordEveryTicks = 1;
    return c;
}

TEST(SimArm, ListensOnLoopbackOnly)
{
    SimArm::Config c = fast();
    c.address = QHostAddress(QStringLiteral("10.0.0.1"));
    SimArm arm(c);
    EXPECT_FALSE(arm.listen());
}

TEST(SimArm, RecordsSavesImportsAndDeletesTracks)
{
    SimArm arm(fast());
    ASSERT_TRUE(arm.listen());
    ArmClient client(arm.port());
    // The arm may start with tracks of its own, so later counts are relative to this one.
    const size_t stored = arm.storedTracks().size();

    client.send(12, track(armwire::TrackDragOn, 2));
    for (int i = 0; i < 3; ++i) {
        client.send(2, QByteArray("\x01\xF4\x01", 3)); // joint 1 + 5 degrees
        // The condition is never true, which makes this a plain wait of 20 ms, about ten ticks of
        // fast()'s 2 ms, for points to be recorded.
        zem::test::waitUntil([] { return false; }, 20);
    }
    client.send(12, track(armwire::TrackDragOff, 2));
    client.send(12, track(armwire::TrackSave, 2));
    ASSERT_TRUE(zem::test::waitUntil([&] { return arm.storedTracks().size() == stored + 1; }));
    EXPECT_GE(arm.storedTracks().back().points.size(), 3u);

    // Playing the slot walks back through the recorded joints and reports its end.
    client.send(12, track(armwire::TrackStart, 2));
    EXPECT_EQ(client.next(22), QByteArray(1, char(armwire::kTrackPlaying)));
    EXPECT_EQ(client.next(22), QByteArray(1, char(armwire::kTrackEnded)));

    client.send(12, track(armwire::TrackImport, 0));
    for (size_t i = 0; i < stored + 1; ++i)
        EXPECT_EQ(client.next(6).size(), 6);
    client.send(12, track(armwire::TrackDelete, armwire::kTrackAll));
    ASSERT_TRUE(zem::test::waitUntil([&] { return arm.storedTracks().empty(); }));
    client.send(12, track(armwire::TrackImport, 0));
    // No track is left to announce, so this call is meant to time out; 200 ms keeps that short.
    EXPECT_TRUE(client.next(6, 200).isEmpty());
}

TEST(SimArm, RunsPlannedPointsInOrderWithGripperAndPause)
{
    SimArm arm(fast());
    ASSERT_TRUE(arm.listen());
    ArmClient client(arm.port());
    auto point = [](int16_t j1, uint8_t jaw, uint8_t pause) {
        QByteArray b(1, char(1));
        // Seven 16-bit values, low byte first. The cast to uint16_t keeps negative values intact:
        // -300 is 0xFED4 and goes out as D4 FE.
        for (int16_t v : {j1, int16_t(0), int16_t(0), int16_t(0), int16_t(0), int16_t(0), int16_t(2500)}) {
            b.append(char(uint16_t(v) & 0xFF));
            b.append(char(uint16_t(v) >> 8));
        }
        b.append(char(jaw));
        b.append(char(pause));
        return b;
    };
    client.send(16, point(300, 2, 2));
    client.send(16, point(-300, 1, 0));
    ASSERT_TRUE(zem::test::waitUntil([&] { return std::abs(arm.joints()[0] - 0.3) < 1e-9; }));
    EXPECT_TRUE(zem::test::waitUntil([&] { return arm.clawClosed(); }));
    EXPECT_TRUE(arm.isMoving()) << "pausing before the second point";
    // The position alone would not do: isMoving() also stays true through a pause, so both must
    // hold before the run counts as finished.
    ASSERT_TRUE(zem::test::waitUntil([&] { return std::abs(arm.joints()[0] + 0.3) < 1e-9 && !arm.isMoving(); }));
    EXPECT_FALSE(arm.clawClosed());

    client.send(5);
    const QByteArray joints = client.next(5);
    // Six joints of two bytes each; -300 on the wire is the -0.3 that joints() gave above.
    ASSERT_EQ(joints.size(), 12);
    EXPECT_EQ(wiretable::readI16(reinterpret_cast<const uint8_t *>(joints.constData())), -300);
}

} // namespace
