/*
 * Drives the hand controller through the Hand_* calls over two transports, a serial line on a
 * pseudo-terminal and a simulated CAN bus, and compares its reports with the state of the
 * simulated hand. Helpers build a connection record and connect a hand whose reports go to the
 * shared results() list, which each fixture empties before a test. The fixtures clear the
 * controller table before the simulated line or bus goes away, since open controllers still use
 * it.
 */
#include "../transport/SimBusFixture.h"
#include "ControllerTable.h"
#include "HandApi.h"
#include "HandTestSupport.h"
#include "SimHandCanNode.h"
#include "SimHandSerial.h"
#include "connections/SerialPortSettings.h"
#include "transport/CanDeviceQueued.h"
#include "transport/ErrCode.h"
#include "transport/UnionQueue.h"

#include <QSerialPort>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

using namespace handtest;

namespace {

// The defaults are settings that connect; tests override single values to probe the checks. The
// zero fill also supplies the terminator of the port name, because the copy brings only its
// characters, at most 99.
MasterConnPara serialRecord(const QString &port, int baud = 115200, int dataBits = 8, int stopBits = 1, int check = 0)
{
    MasterConnPara p;
    std::memset(&p, 0, sizeof p);
    p.connType = 2;
    const QByteArray name = port.toLatin1().left(99);
    std::memcpy(p.para.serial.portName, name.constData(), size_t(name.size()));
    p.para.serial.baudrate = baud;
    p.para.serial.dataBits = dataBits;
    p.para.serial.stopBits = stopBits;
    p.para.serial.parity = check;
    p.protType = 6;
    return p;
}

// Device 0 and channel 0 are where HandCanTest attaches its node, and appId is the bus id that
// node listens on, 8 in these tests. Another appId addresses a different hand.
MasterConnPara canRecord(int appId)
{
    MasterConnPara p;
    std::memset(&p, 0, sizeof p);
    p.connType = 1;
    p.para.can.deviceType = 4;
    p.para.can.deviceIndex = 0;
    p.para.can.canIndex = 0;
    p.para.can.baudRate = 1000;
    p.para.can.appId = appId;
    p.protType = 5;
    return p;
}

// The callback is set before connecting, so that reports sent right after the link opens are not
// missed. A failed step is recorded but the id is still returned, as ASSERT cannot be used in a
// function with a result.
int connectedHand(const MasterConnPara &p)
{
    const int id = Hand_Create();
    EXPECT_GE(id, 0);
    EXPECT_EQ(Hand_SetQueryCallback(id, &collect), 0);
    EXPECT_EQ(Hand_Connect(id, &p), 0);
    return id;
}

// Compares from finger 1 upward and only as many fingers as the list names; the match is exact,
// without tolerance.
bool fingersAt(const RobotHandQueryResult &r, std::initializer_list<int> expected)
{
    int f = 1;
    for (int v : expected)
        if (position(r, f++) != v)
            return false;
    return true;
}

class HandSerialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        results().clear();
        sim = std::make_unique<SimHandSerial>();
        ASSERT_TRUE(sim->isOpen());
    }
    void TearDown() override
    {
        controllertable::clear();
        sim.reset();
    }
    std::unique_ptr<SimHandSerial> sim;
};

TEST_F(HandSerialTest, MovesAFingerPlaysAGestureAndReadsDebugValuesOverAPseudoTerminal)
{
    const int id = connectedHand(serialRecord(sim->portPath()));

    // Starting with all fingers at 0 gives the climb below a known beginning.
    auto seen = followPositions(id, [](const RobotHandQueryResult &r) { return fingersAt(r, {0, 0, 0, 0, 0, 0}); });
    ASSERT_FALSE(seen.empty());

    // Finger 3 to 60 at 200 positions per second: reports climb and settle on the target.
    const RobotHandCtrlCmd move = fingerMove(3, 150, 60, 5000, 2000, 1000);
    ASSERT_EQ(Hand_ExecuteCmd(id, &move), 0);
    seen = followPositions(id, [](const RobotHandQueryResult &r) { return position(r, 3) == 60; });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(position(seen.back(), 3), 60);
    // Each report is compared with the one before it: on the way from 0 to 60 a position may
    // repeat but must not drop.
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(position(seen[i], 3), position(seen[i - 1], 3));
    EXPECT_EQ(sim->hand().target(3), 60);

    // The gesture sets all six fingers, so finger 3 returns from 60 to 0 while fingers 4 to 6 move
    // to 45, 90 and 45.
    const RobotHandCtrlCmd ok = command(1, 7);
    ASSERT_EQ(Hand_ExecuteCmd(id, &ok), 0);
    seen = followPositions(id, [](const RobotHandQueryResult &r) { return fingersAt(r, {0, 0, 0, 45, 90, 45}); });
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(fingersAt(seen.back(), {0, 0, 0, 45, 90, 45}));
    EXPECT_EQ(sim->hand().lastAction(), 7);

    // Position limits written and read back; the reply carries minimum, maximum, correction.
    const RobotHandCtrlCmd limits = values16(4, 2, {100, 3900, -20}, 1);
    // values16 was told to start at payload byte 1, which leaves byte 0 free for the finger
    // number, here 2. The reply has the same layout: finger, then 16-bit values at offsets 1, 3
    // and 5.
    RobotHandCtrlCmd limitsFor2 = limits;
    limitsFor2.payload[0] = 2;
    ASSERT_EQ(Hand_ExecuteCmd(id, &limitsFor2), 0);
    const RobotHandCtrlCmd getLimits = command(101, 2, {2});
    // The read follows the write without a pause, so it returns the new limits only if the two
    // commands keep their order on the line.
    ASSERT_EQ(Hand_ExecuteCmd(id, &getLimits), 0);
    RobotHandQueryResult r;
    ASSERT_TRUE(waitResult(id, 101, 2, r));
    EXPECT_EQ(r.payload[0], 2);
    EXPECT_EQ(wiretable::readI16(r.payload + 1), 100);
    EXPECT_EQ(wiretable::readI16(r.payload + 3), 3900);
    EXPECT_EQ(wiretable::readI16(r.payload + 5), -20);

    // The RS-485-only groups: torque protection round trip, then the state of finger 5.
    const RobotHandCtrlCmd torque = command(4, 4, {1, uint8_t(-5), 12, 90});
    ASSERT_EQ(Hand_ExecuteCmd(id, &torque), 0);
    const RobotHandCtrlCmd getTorque = command(101, 4, {1});
    ASSERT_EQ(Hand_ExecuteCmd(id, &getTorque), 0);
    ASSERT_TRUE(waitResult(id, 101, 4, r));
    // The bytes must return unchanged: 1, -5 as 0xFB, 12 as 0x0C and 90 as 0x5A. The explicit
    // length makes the comparison cover exactly these four.
    EXPECT_EQ(QByteArray(reinterpret_cast<char *>(r.payload), 4), QByteArray("\x01\xFB\x0C\x5A", 4));
    const RobotHandCtrlCmd state = command(101, 0, {5});
    ASSERT_EQ(Hand_ExecuteCmd(id, &state), 0);
    ASSERT_TRUE(waitResult(id, 101, 0, r));
    EXPECT_EQ(r.payload[0], 5);
    EXPECT_EQ(int8_t(r.payload[1]), 120);
    EXPECT_EQ(wiretable::readI16(r.payload + 5), 90); // location: finger 5 is at 90

    // Power goes by the RS-485 power message; a powered-off hand does not move.
    const RobotHandCtrlCmd off = command(1, 0);
    ASSERT_EQ(Hand_ExecuteCmd(id, &off), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return !sim->hand().powered(); }));
    const RobotHandCtrlCmd close = command(1, 2);
    ASSERT_EQ(Hand_ExecuteCmd(id, &close), 0);
    // Waits until the hand has received the gesture before looking at the target. Otherwise a
    // target still at 0 could simply mean that the message was on its way.
    ASSERT_TRUE(zem::test::waitUntil([&] { return sim->hand().lastAction() == 2; }));
    EXPECT_EQ(sim->hand().target(1), 0);
    const RobotHandCtrlCmd on = command(1, 17);
    ASSERT_EQ(Hand_ExecuteCmd(id, &on), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return sim->hand().powered(); }));

    EXPECT_EQ(Hand_Disconnect(id), 0);
    // The same command tells two states apart: a disconnected hand still exists and reports a
    // connection error, while a destroyed one has no controller under its id.
    EXPECT_EQ(Hand_ExecuteCmd(id, &getLimits), ERR_CONN_STATE);
    EXPECT_EQ(Hand_Destroy(id), 0);
    EXPECT_EQ(Hand_ExecuteCmd(id, &getLimits), ERR_NO_CONTROLLER);
}

TEST_F(HandSerialTest, SkipsGarbageAndABrokenReplyOnTheLine)
{
    const int id = connectedHand(serialRecord(sim->portPath()));
    const RobotHandCtrlCmd q = command(102, 0);
    // These stray bytes arrive ahead of real traffic; the receiver has to find its way back to the
    // next proper reply by itself.
    sim->writeRaw(QByteArray("\xEB\x90\x00\x13\xEB", 5));
    // An adapter that echoes the host's own frames: they do not decode as replies.
    sim->writeRaw(handwire::frameRs485(QByteArray("\x8F", 1)));
    // Armed before the query goes out, because it applies to the next reply only. The second query
    // then shows that one broken reply does not stop the ones after it.
    sim->corruptNextReply();
    ASSERT_EQ(Hand_ExecuteCmd(id, &q), 0);
    RobotHandQueryResult r;
    EXPECT_FALSE(waitResult(id, 102, 0, r, 300)) << "a reply with a bad CRC is dropped";
    ASSERT_EQ(Hand_ExecuteCmd(id, &q), 0);
    EXPECT_TRUE(waitResult(id, 102, 0, r));
    // The good reply has been taken by the wait above, so anything left here would be a report
    // made from garbage, the echo or the broken frame.
    EXPECT_TRUE(results().empty());
}

// The user's numbers (data bits 5..8, stop bits 1 or 2, check bit 0/1) become the serial layer's
// codes; the line then runs them (a pseudo-terminal keeps only the bit rate and the stop bits, so
// the port object shows the rest).
TEST_F(HandSerialTest, SerialSettingsAsTheUserPicksThemBecomeTheLineSettings)
{
    // status is what Hand_Connect must return. Refused rows leave the Qt values empty, because the
    // loop moves on before reading them.
    struct Case {
        int dataBits, stopBits, check;
        int status;
        QSerialPort::DataBits data;
        QSerialPort::StopBits stop;
        QSerialPort::Parity parity;
    } cases[] = {
        {8, 1, 0, 0, QSerialPort::Data8, QSerialPort::OneStop, QSerialPort::NoParity},
        {7, 2, 1, 0, QSerialPort::Data7, QSerialPort::TwoStop, QSerialPort::EvenParity},
        {5, 1, 0, 0, QSerialPort::Data5, QSerialPort::OneStop, QSerialPort::NoParity},
        {9, 1, 0, ERR_INVALID_ARGUMENT, {}, {}, {}},
        {3, 1, 0, ERR_INVALID_ARGUMENT, {}, {}, {}}, // a serial-layer code is not a bit count
        {8, 0, 0, ERR_INVALID_ARGUMENT, {}, {}, {}},
        {8, 3, 0, ERR_INVALID_ARGUMENT, {}, {}, {}},
        {8, 1, 2, ERR_INVALID_ARGUMENT, {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dataBits << "/" << c.stopBits << "/" << c.check);
        const int id = Hand_Create();
        // 57600 differs from the helper's default of 115200, so the speed check below cannot pass
        // on the default.
        const MasterConnPara p = serialRecord(sim->portPath(), 57600, c.dataBits, c.stopBits, c.check);
        ASSERT_EQ(Hand_Connect(id, &p), c.status);
        // The controller is looked up for refused rows too: a bad setting fails the connect but
        // leaves the hand in the table without a connection, and it still has to be destroyed.
        const auto *hand = dynamic_cast<HandController *>(findController(id));
        ASSERT_NE(hand, nullptr);
        if (c.status != 0) {
            EXPECT_EQ(hand->conn(), nullptr) << "nothing opened";
            Hand_Destroy(id);
            continue;
        }
        // This port is not opened; it only takes the settings from the controller's stored record
        // so that the translated values can be read.
        QSerialPort port;
        applySerialPortSettings(port, hand->connPara().para.serial);
        EXPECT_EQ(port.dataBits(), c.data);
        EXPECT_EQ(port.stopBits(), c.stop);
        EXPECT_EQ(port.parity(), c.parity);
        // Opens the terminal a second time while the hand is still connected, to read the settings
        // in force. O_NOCTTY keeps it from becoming the process's controlling terminal, and
        // O_NONBLOCK keeps the open from waiting for a carrier.
        const int fd = ::open(sim->portPath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(fd, 0);
        termios t{};
        ::tcgetattr(fd, &t);
        ::close(fd);
        // CSTOPB set means two stop bits, clear means one.
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.stop == QSerialPort::TwoStop);
        EXPECT_EQ(cfgetospeed(&t), B57600);
        Hand_Destroy(id);
    }
}

// The queued CAN device sends its queues independently; a hand's commands all take the general
// queue, so a setting is never overtaken by the request that reads it back.
TEST(HandCanRoutes, EveryHostMessageTakesTheGeneralSendQueue)
{
    for (const WireMsgDef &d : handwire::definitions()) {
        if (d.dir != WireDir::ToDevice || !(d.transports & handwire::kCan))
            continue;
        // Builds each message as its code followed by zeroed fields, at its full length, because
        // the routing key is computed from the frame's bytes and size.
        QByteArray frame(1 + wiretable::fieldBytes(d), '\0');
        frame[0] = char(d.code);
        const uint32_t key =
            CanDeviceQueued::commandKey(reinterpret_cast<const uint8_t *>(frame.constData()), int(frame.size()));
        EXPECT_EQ(CanDeviceQueued::resolveRouteFromCmdCode(key), UnionQueue::kRouteGeneral) << d.meaning;
    }
}

// The base class has to set up the bus before the node can be attached to it; on the way out the
// controllers are cleared before the base class takes the bus down.
class HandCanTest : public SimBusTest
{
protected:
    void SetUp() override
    {
        SimBusTest::SetUp();
        results().clear();
        node = std::make_shared<SimHandCanNode>(8, nullptr);
        bus->attachNode(Kind::ControlCan, 0, 0, node);
    }
    void TearDown() override
    {
        controllertable::clear();
        SimBusTest::TearDown();
    }
    std::shared_ptr<SimHandCanNode> node;
};

TEST_F(HandCanTest, MovesAFingerPlaysAGestureAndReadsDebugValuesOnTheBus)
{
    const int id = connectedHand(canRecord(8));

    // One finger move is two frames: its settings, then the move.
    const RobotHandCtrlCmd move = fingerMove(2, 100, 30, 4000, 1000, 800);
    ASSERT_EQ(Hand_ExecuteCmd(id, &move), 0);
    auto seen = followPositions(id, [](const RobotHandQueryResult &r) { return position(r, 2) == 30; });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(position(seen.back(), 2), 30);
    std::vector<QByteArray> sent;
    // Other frames may go to this hand as well, so only the two message codes of a move are kept.
    // The length is tested before the first data byte is read.
    for (const simcan::Frame &f : bus->hostFrames(Kind::ControlCan, 0, 0))
        if (f.id == 8 && f.len > 0 && (f.data[0] == 0x72 || f.data[0] == 0x73))
            sent.emplace_back(reinterpret_cast<const char *>(f.data), f.len);
    ASSERT_EQ(sent.size(), 2u);
    // The settings frame holds finger 2, acceleration 0x64 = 100, then 1000 and 800 as low byte
    // first (e8 03, 20 03). The move frame holds finger 2, target 0x1e = 30 and 4000 as a0 0f.
    EXPECT_EQ(sent[0].toHex(' '), "72 02 64 e8 03 20 03");
    EXPECT_EQ(sent[1].toHex(' '), "73 02 1e 00 a0 0f");

    const RobotHandCtrlCmd index = command(1, 3);
    ASSERT_EQ(Hand_ExecuteCmd(id, &index), 0);
    seen = followPositions(id, [](const RobotHandQueryResult &r) { return fingersAt(r, {90, 90, 90, 0, 90, 90}); });
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(fingersAt(seen.back(), {90, 90, 90, 0, 90, 90}));

    // Six different targets, so that swapped or shifted fingers would show up in the comparison.
    const RobotHandCtrlCmd all = allFingers(1, {10, 20, 30, 40, 50, 60});
    ASSERT_EQ(Hand_ExecuteCmd(id, &all), 0);
    seen = followPositions(id, [](const RobotHandQueryResult &r) { return fingersAt(r, {10, 20, 30, 40, 50, 60}); });
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(fingersAt(seen.back(), {10, 20, 30, 40, 50, 60}));

    RobotHandCtrlCmd limits = values16(4, 2, {0, 2000, 15}, 1);
    limits.payload[0] = 4;
    ASSERT_EQ(Hand_ExecuteCmd(id, &limits), 0);
    const RobotHandCtrlCmd getLimits = command(101, 2, {4});
    ASSERT_EQ(Hand_ExecuteCmd(id, &getLimits), 0);
    RobotHandQueryResult r;
    ASSERT_TRUE(waitResult(id, 101, 2, r));
    EXPECT_EQ(wiretable::readI16(r.payload + 3), 2000);
    EXPECT_EQ(wiretable::readI16(r.payload + 5), 15);
    const RobotHandCtrlCmd state = command(101, 0, {6});
    ASSERT_EQ(Hand_ExecuteCmd(id, &state), 0);
    ASSERT_TRUE(waitResult(id, 101, 0, r));
    EXPECT_EQ(r.payload[0], 6);
    // Finger 6 got 60 from the six-finger command above.
    EXPECT_EQ(wiretable::readI16(r.payload + 5), 60);

    // Power on CAN is the action command.
    const RobotHandCtrlCmd off = command(1, 0);
    ASSERT_EQ(Hand_ExecuteCmd(id, &off), 0);
    EXPECT_TRUE(zem::test::waitUntil([&] { return !node->hand().powered(); }));

    // Disconnected, nothing goes out until the hand is connected again.
    EXPECT_EQ(Hand_Disconnect(id), 0);
    const RobotHandCtrlCmd q = command(102, 0);
    EXPECT_EQ(Hand_ExecuteCmd(id, &q), ERR_CONN_STATE);
    const MasterConnPara again = canRecord(8);
    ASSERT_EQ(Hand_Connect(id, &again), 0);
    ASSERT_EQ(Hand_ExecuteCmd(id, &q), 0);
    // No callback is set again after the reconnect, so the one given at creation must survive both
    // the disconnect and the new connection.
    EXPECT_TRUE(waitResult(id, 102, 0, r));
}

// One hand object connects over RS-485, then over CAN without closing: the controller moves.
TEST_F(HandCanTest, ASecondConnectWithAnotherRecordMovesTheHand)
{
    SimHandSerial serial;
    const int id = connectedHand(serialRecord(serial.portPath()));
    const RobotHandCtrlCmd q = command(102, 0);
    ASSERT_EQ(Hand_ExecuteCmd(id, &q), 0);
    RobotHandQueryResult r;
    ASSERT_TRUE(waitResult(id, 102, 0, r));
    // Taken after the reply has arrived, so the query is already counted and any later increase
    // means that traffic still reaches the serial hand.
    const int before = serial.hand().messagesHandled();

    const MasterConnPara can = canRecord(8);
    ASSERT_EQ(Hand_Connect(id, &can), 0);
    const RobotHandCtrlCmd index = command(1, 3);
    ASSERT_EQ(Hand_ExecuteCmd(id, &index), 0);
    // Finger 4 at 0 would also fit a hand that has not moved; finger 1 at 90 proves that the
    // gesture was carried out.
    const auto seen = followPositions(id, [](const RobotHandQueryResult &p) { return position(p, 4) == 0 && position(p, 1) == 90; });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(position(seen.back(), 1), 90) << "the CAN hand answers, through the same callback";
    EXPECT_EQ(serial.hand().messagesHandled(), before) << "nothing more went to the serial hand";
    const auto *hand = dynamic_cast<HandController *>(findController(id));
    // From here on the pointer serves as an identity: the same address after a connect means that
    // the controller was kept.
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(int(hand->connPara().protType), 5);

    // The same record again keeps the controller and its link, whatever stale bytes lie where
    // the record holds nothing: behind the CAN block in its union and in the unused agent block.
    ASSERT_EQ(Hand_Connect(id, &can), 0);
    EXPECT_EQ(findController(id), hand);
    MasterConnPara stale = can;
    // Fills the union from the first byte after the CAN block to its end. Comparing whole records
    // byte by byte would see a change here and reconnect, so only the fields in use may count.
    std::memset(stale.para.raw + sizeof(CanConnPara), 0x5A, sizeof stale.para.raw - sizeof(CanConnPara));
    std::memset(&stale.agent, 0x33, sizeof stale.agent);
    ASSERT_EQ(Hand_Connect(id, &stale), 0);
    EXPECT_EQ(findController(id), hand) << "no needless reconnect";
    MasterConnPara otherId = can;
    otherId.para.can.appId += 1;
    // The connect succeeds for id 9 although the fixture's hand listens on 8, so status 0 does not
    // show that a hand answered.
    ASSERT_EQ(Hand_Connect(id, &otherId), 0);
    EXPECT_NE(findController(id), hand) << "another bus id is another hand";
}

// What each command gives on each transport; CAN lacks most debug messages and the six-finger sets
// other than positions, which it refuses with 512 and sends nothing for.
TEST_F(HandCanTest, CommandStatusesOnBothTransports)
{
    SimHandSerial serial;
    const int can = connectedHand(canRecord(8));
    const int rs485 = connectedHand(serialRecord(serial.portPath()));
    // Expected statuses are 1 for an unknown type, quantity or sub-command, 5 for a value out of
    // range, 512 for a command the transport lacks and 0 for one accepted. Acceleration shows the
    // edge: 255 still fits a byte and passes, while 300 and -1 give 5 on both transports.
    struct Case {
        RobotHandCtrlCmd cmd;
        int onCan, onRs485;
        const char *what;
    } cases[] = {
        {command(9, 0), 1, 1, "unknown type"},
        {command(3, 5), 1, 1, "unknown quantity"},
        {command(4, 0), 1, 1, "debug set sub 0"},
        {command(4, 7), 1, 1, "debug set sub 7"},
        {command(101, 1, {1}), 1, 1, "debug get sub 1"},
        {command(101, 7, {1}), 1, 1, "debug get sub 7"},
        {fingerMove(7, 10, 10, 0, 0, 0), 5, 5, "finger 7"},
        {fingerMove(0, 10, 10, 0, 0, 0), 5, 5, "finger 0"},
        {fingerMove(1, 300, 10, 0, 0, 0), 5, 5, "acceleration above a byte"},
        {fingerMove(1, -1, 10, 0, 0, 0), 5, 5, "negative acceleration"},
        {fingerMove(1, 255, 10, 0, 0, 0), 0, 0, "largest acceleration"},
        {command(101, 0, {0}), 5, 5, "state of finger 0"},
        {command(4, 2, {9}), 5, 5, "limits of finger 9"},
        {allFingers(3, {1, 2, 3, 4, 5, 6}), 512, 0, "six speeds"},
        {allFingers(0, {1, 2, 3, 4, 5, 6}), 512, 0, "six accelerations"},
        {allFingers(4, {1, 2, 3, 4, 5, 6}), 512, 0, "six torques"},
        {command(4, 1, {1, 2}), 512, 0, "EEPROM on"},
        {command(4, 4, {1, 1, 2, 3}), 512, 0, "torque protection"},
        {command(101, 3, {1}), 512, 0, "uninstall read"},
        {command(101, 6, {1}), 512, 0, "work limits read"},
        {command(101, 2, {1}), 0, 0, "limits read"},
        {command(1, 17), 0, 0, "power on"},
        {command(102, 0), 0, 0, "positions"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Hand_ExecuteCmd(can, &c.cmd), c.onCan) << c.what;
        EXPECT_EQ(Hand_ExecuteCmd(rs485, &c.cmd), c.onRs485) << c.what;
    }
    const RobotHandCtrlCmd q = command(102, 0);
    const int fresh = Hand_Create();
    EXPECT_EQ(Hand_ExecuteCmd(fresh, &q), ERR_CONN_STATE) << "not connected yet";
    // This hand is not connected either, yet the missing command is what gets reported, so the
    // null check comes before the connection check.
    EXPECT_EQ(Hand_ExecuteCmd(fresh, nullptr), ERR_DATA_MISSING);
    EXPECT_EQ(Hand_Connect(fresh, nullptr), ERR_DATA_MISSING);
    EXPECT_EQ(Hand_ExecuteCmd(200, &q), ERR_NO_CONTROLLER);
    const MasterConnPara p = canRecord(8);
    // No hand was created under id 200. The record and the callback are valid, so the missing
    // controller is the only reason left for the four calls to fail.
    for (int r : {Hand_Connect(200, &p), Hand_Disconnect(200), Hand_SetQueryCallback(200, &collect), Hand_Destroy(200)})
        EXPECT_EQ(r, ERR_NO_CONTROLLER);
}

} // namespace
