// The humanoid page's socket against the simulated robot: statuses as Qt Quick's WebSocket gives
// them, reports coalesced to the last of each topic per hand-over, and the topic found without a
// parse.
#include "HumanoidSocket.h"
#include "SimHumanoid.h"
#include "TestWait.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks the topic lookup on sample texts, then takes one socket through a whole session with a
// simulated robot on loopback: connect, subscribe, burst, close and a send after closing. The
// session's stages build on each other, so waits on the socket's and robot's state separate them.
TEST(HumanoidSocketTopic, IsFoundWithoutParsingTheText)
{
    // Spaces around the colon must not hide the topic, while a value that is a number or lacks its
    // closing quote counts as no topic.
    const std::pair<const char *, const char *> cases[] = {
        {R"({"op":"publish","topic":"/data_analysis/real_joint_pos","msg":{}})", "/data_analysis/real_joint_pos"},
        {R"({"topic" : "/gazebo/model_states"})", "/gazebo/model_states"},
        {R"({"op":"publish","msg":{}})", ""},
        {R"({"topic":42})", ""},
        {R"({"topic":"unterminated)", ""},
        {"", ""},
    };
    for (const auto &[text, topic] : cases)
        EXPECT_EQ(HumanoidSocket::topicOf(QString::fromUtf8(text)), QString::fromUtf8(topic)) << text;
}

TEST(HumanoidSocket, ABurstReachesThePageAsTheLastTextOfEachTopic)
{
    SimHumanoid robot(SimHumanoid::Config{});
    ASSERT_TRUE(robot.listen());
    HumanoidSocket socket(nullptr, 50);
    QSignalSpy texts(&socket, &HumanoidSocket::textMessageReceived);
    // Both spies are attached before activation, so the first recorded status is the passing
    // Connecting state.
    QSignalSpy statuses(&socket, &HumanoidSocket::statusChanged);
    socket.setUrl(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(robot.port())));
    EXPECT_EQ(socket.status(), HumanoidSocket::Closed) << "nothing opens before it is made active";
    socket.setActive(true);
    ASSERT_TRUE(zem::test::waitUntil([&] { return socket.status() == HumanoidSocket::Open; }));
    EXPECT_EQ(statuses.first().first().toInt(), HumanoidSocket::Connecting);
    ASSERT_GT(socket.sendTextMessage(R"({"op":"subscribe","topic":"/data_analysis/real_joint_pos"})"), 0);
    // A successful send does not show that the robot has handled the subscription, so the burst
    // waits for the robot's own state.
    ASSERT_TRUE(zem::test::waitUntil([&] { return robot.state().subscribed; }));

    for (int i = 0; i < 300; ++i) {
        robot.setJoints(QList<double>(16, i / 1000.0));
        robot.publishJoints();
    }
    robot.publishModelStates("zem_robot", {1, 2, 3}, {0, 0, 0, 1});
    // Received reports are counted before coalescing: 300 joint reports plus one model state make
    // 301.
    ASSERT_TRUE(zem::test::waitUntil([&] { return socket.receivedCount() == 301; }));
    ASSERT_TRUE(zem::test::waitUntil([&] { return texts.size() >= 2; }));
    // Keeps the event loop running so that a surplus text would arrive before the exact count is
    // checked.
    QTest::qWait(120);
    ASSERT_EQ(texts.size(), 2) << "one text per topic, not one per report";
    const QJsonObject joints = QJsonDocument::fromJson(texts.at(0).at(0).toString().toUtf8()).object();
    EXPECT_EQ(joints.value("msg").toObject().value("data").toArray().at(0).toDouble(), 0.299) << "the last report";
    EXPECT_TRUE(texts.at(1).at(0).toString().contains("/gazebo/model_states"));
    // Of the 300 joint reports only the last, 299 / 1000.0 = 0.299, is handed over, so 299 were
    // replaced; the single model state replaced nothing.
    EXPECT_EQ(socket.coalescedCount(), 299u);

    socket.setActive(false);
    ASSERT_TRUE(zem::test::waitUntil([&] { return socket.status() == HumanoidSocket::Closed; }));
    // Sending on a closed socket returns 0 and moves the status from Closed to Error, so Closed
    // has to be awaited first.
    EXPECT_EQ(socket.sendTextMessage("late"), 0);
    EXPECT_EQ(socket.status(), HumanoidSocket::Error);
    EXPECT_FALSE(socket.errorString().isEmpty());
}

} // namespace
