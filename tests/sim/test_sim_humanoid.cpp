/*
 * Runs a simulated humanoid robot as a WebSocket server on loopback addresses and talks to it with
 * real QWebSocket clients. Each test listens on an address of its own and builds the client's URL
 * from the port the robot reports. Network work is asynchronous, so a test waits for a visible
 * effect, such as a text count or a connection state, before it checks or takes the next step. The
 * checks cover what the robot records, what it publishes and the faults it can be told to show.
 */
#include "SimHumanoid.h"
#include "TestWait.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QWebSocket>
#include <gtest/gtest.h>

namespace {

// Port 0 leaves the choice of a free port to the system, so tests running side by side do not
// compete for one.
SimHumanoid::Config at(const char *address, quint16 port = 0)
{
    return {QHostAddress(QString::fromLatin1(address)), port};
}

QUrl urlOf(const SimHumanoid &robot)
{
    // Call this after listen(): with port 0 in the configuration, the real port is not known
    // before.
    return QUrl(QStringLiteral("ws://%1:%2/").arg(robot.address().toString()).arg(robot.port()));
}

bool openClient(QWebSocket &client, const SimHumanoid &robot, int timeoutMs = 2000)
{
    client.open(urlOf(robot));
    // False means that the connection was not up within the time. A test that expects a refusal
    // therefore spends the whole timeout here.
    return zem::test::waitUntil([&] { return client.state() == QAbstractSocket::ConnectedState; }, timeoutMs);
}

TEST(SimHumanoid, ListensOnLoopbackAddressesOnly)
{
    // The IPv6 loopback address is refused as well, so a robot needs an address in 127.x.x.x.
    for (const char *refused : {"192.0.2.1", "0.0.0.0", "::1", "10.1.2.3"}) {
        SimHumanoid robot(at(refused));
        EXPECT_FALSE(robot.listen()) << refused;
    }
    SimHumanoid robot(at("127.0.0.42"));
    ASSERT_TRUE(robot.listen());
    EXPECT_GT(robot.port(), 0);
    // A socket is bound to the pair of address and port, which lets several robots share one port
    // number.
    SimHumanoid twin(at("127.0.0.43", robot.port())); // another address, the same port
    EXPECT_TRUE(twin.listen());
}

TEST(SimHumanoid, RecordsTheHostsTextsAndLatchesTheirState)
{
    SimHumanoid robot(at("127.0.0.44"));
    ASSERT_TRUE(robot.listen());
    QWebSocket client;
    ASSERT_TRUE(openClient(client, robot));
    // The host's texts (keys in any order), then texts that are none of them.
    const QStringList sent = {
        R"({"op":"advertise","topic":"/cmd_vel","type":"geometry_msgs/Twist"})",
        R"({"topic":"/data_analysis/real_joint_pos","op":"subscribe"})",
        R"({"msg":{"data":2},"op":"publish","topic":"/start_control"})",
        R"({"msg":{"data":2},"op":"publish","topic":"/walk_mode"})",
        R"({"msg":{"data":2},"op":"publish","topic":"/switch_mode"})",
        R"({"msg":{"data":2},"op":"publish","topic":"/emergency_stop"})",
        R"({"msg":{"angular":{"x":0,"y":0,"z":0},"linear":{"x":0.8,"y":-0.45,"z":0}},"op":"publish","topic":"/cmd_vel"})",
        R"({"msg":{"angular":{"x":0,"y":0,"z":-1.5},"linear":{"x":0,"y":0,"z":0}},"op":"publish","topic":"/cmd_vel"})",
        "junk",
        R"({"op":"publish","topic":"/cmd_vel","msg":{"linear":{"x":1},"angular":{"x":0,"y":0,"z":0}}})",
        R"({"op":"publish","topic":"/walk_mode","msg":{"data":3}})",
        R"({"msg":"hello","op":"publish","topic":"/cmd_vel"})",
    };
    for (const QString &t : sent)
        client.sendTextMessage(t);
    // Wait for the full count before looking at the state, since the last texts also decide what
    // it holds.
    ASSERT_TRUE(zem::test::waitUntil([&] { return robot.texts().size() == sent.size(); }));
    EXPECT_EQ(robot.texts(), sent);
    // The first eight texts are the host's own. The other four are no JSON, a velocity with axes
    // left out, a mode value of 3 and a message that is not an object.
    EXPECT_EQ(robot.unexpectedTexts(), sent.mid(8));
    const SimHumanoid::State s = robot.state();
    EXPECT_TRUE(s.advertised);
    EXPECT_TRUE(s.subscribed);
    EXPECT_EQ(s.startControl, 1);
    // Still 1 after the later text with data 3, so an unexpected text does not touch the state.
    EXPECT_EQ(s.walkMode, 1);
    EXPECT_EQ(s.switchMode, 1);
    EXPECT_EQ(s.emergencyStop, 1);
    EXPECT_EQ(s.velocityTexts, 2);
    // Linear x, linear y and angular z. The second velocity replaces the first as a whole, so 0.8
    // and -0.45 are gone.
    EXPECT_EQ(s.lastVelocity, (std::array<double, 3>{0, 0, -1.5}));
}

TEST(SimHumanoid, PublishesJointsToSubscribersAndScriptsFaults)
{
    SimHumanoid robot(at("127.0.0.45"));
    ASSERT_TRUE(robot.listen());
    QWebSocket subscriber, other;
    ASSERT_TRUE(openClient(subscriber, robot));
    ASSERT_TRUE(openClient(other, robot));
    QSignalSpy got(&subscriber, &QWebSocket::textMessageReceived);
    QSignalSpy otherGot(&other, &QWebSocket::textMessageReceived);
    subscriber.sendTextMessage(R"({"op":"subscribe","topic":"/data_analysis/real_joint_pos"})");
    // Publishing before the robot has seen the subscription would reach nobody, and the wait for
    // the first text would fail.
    ASSERT_TRUE(zem::test::waitUntil([&] { return robot.state().subscribed; }));

    robot.setJoints({0.5, -0.25});
    robot.publishJoints();
    ASSERT_TRUE(zem::test::waitUntil([&] { return got.count() == 1; }));
    const QJsonObject o = QJsonDocument::fromJson(got.at(0).at(0).toString().toUtf8()).object();
    EXPECT_EQ(o.value("topic").toString(), "/data_analysis/real_joint_pos");
    EXPECT_EQ(o.value("msg").toObject().value("data").toArray(), (QJsonArray{0.5, -0.25}));

    robot.setPublishRateHz(100);
    // One text came from the single publish, so this needs at least five more from the 100 Hz
    // timer.
    ASSERT_TRUE(zem::test::waitUntil([&] { return got.count() >= 6; }, 3000));
    robot.setPublishRateHz(0);
    EXPECT_EQ(otherGot.count(), 0); // not subscribed

    // Raw texts go to clients without a subscription too, unlike the joints.
    robot.sendRawToAll("junk");
    ASSERT_TRUE(zem::test::waitUntil([&] { return otherGot.count() == 1; }));
    EXPECT_EQ(otherGot.at(0).at(0).toString(), "junk");

    QSignalSpy dropped(&subscriber, &QWebSocket::disconnected);
    robot.dropClients();
    // The two ends notice the break at different moments, so both are awaited.
    ASSERT_TRUE(zem::test::waitUntil([&] { return dropped.count() == 1 && robot.clientCount() == 0; }));

    robot.setRefusing(true);
    QWebSocket refused;
    EXPECT_FALSE(openClient(refused, robot, 500));
    robot.setRefusing(false);

    robot.setHandshakeDelayMs(300);
    QWebSocket slow;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(openClient(slow, robot, 3000));
    // The bound lies 10 ms below the delay, which leaves room for a timer that fires slightly
    // early.
    EXPECT_GE(clock.elapsed(), 290);
}

TEST(SimHumanoid, ToleratesProbesThatOpenAndCloseAtOnce)
{
    SimHumanoid robot(at("127.0.0.46"));
    ASSERT_TRUE(robot.listen());
    for (int i = 0; i < 20; ++i) {
        QWebSocket probe;
        probe.open(urlOf(robot));
        // Odd rounds let the handshake finish before the abort, even rounds cut it off at whatever
        // point it has reached.
        if (i % 2)
            zem::test::waitUntil([&] { return probe.state() == QAbstractSocket::ConnectedState; });
        probe.abort();
    }
    ASSERT_TRUE(zem::test::waitUntil([&] { return robot.clientCount() == 0; }));
    QWebSocket client;
    EXPECT_TRUE(openClient(client, robot));
    // Ten probes waited for their connection and the last client makes eleven; the probes aborted
    // at once may or may not be counted.
    EXPECT_GE(robot.connectionsAccepted(), 11);
}

} // namespace
