#include "GamepadListener.h"
#include "HumanJoystick.h"
#include "HumanoidDiscovery.h"
#include "LabelSpread.h"
#include "SimHumanoid.h"

#include <QRectF>
#include "TestWait.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <QWebSocket>
#include <QWebSocketServer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <thread>

using zem::test::waitUntil;

namespace {

QJsonObject velocityOf(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object().value("msg").toObject();
}
double linearX(const QString &t) { return velocityOf(t).value("linear").toObject().value("x").toDouble(); }
double linearY(const QString &t) { return velocityOf(t).value("linear").toObject().value("y").toDouble(); }
double angularZ(const QString &t) { return velocityOf(t).value("angular").toObject().value("z").toDouble(); }

std::unique_ptr<HumanJoystick> stick(bool turn, double size = 200)
{
    auto s = std::make_unique<HumanJoystick>();
    s->setTurn(turn);
    s->setSize(size);
    s->setKnobWidth(70);
    s->setKnobHeight(70);
    return s;
}

// Every way a drag ends gives the zero text once and puts the knob back at rest; a move without
// a drag, or after its end, sends nothing.
TEST(HumanJoystick, EveryEndCentresTheKnobAndSendsZeroOnce)
{
    for (bool turn : {false, true}) {
        auto s = stick(turn);
        const double restX = (200 - 70) / 2.0;
        EXPECT_EQ(s->move(100, 10), QString()) << "no press, no drag";
        EXPECT_EQ(s->end(), QString());
        s->press();
        EXPECT_TRUE(s->active());
        EXPECT_FALSE(s->held()) << "a press alone holds nothing";
        const QString moving = s->move(turn ? 150 : 100, turn ? 105 : 45);
        EXPECT_TRUE(s->held());
        EXPECT_TRUE(s->knobX() != restX || s->knobY() != 0) << "the knob follows the pointer";
        if (turn)
            EXPECT_DOUBLE_EQ(angularZ(moving), -1.0);
        else
            EXPECT_DOUBLE_EQ(linearX(moving), 1.2);
        const double heldX = s->knobX(), heldY = s->knobY();
        const QString zero = s->end();
        EXPECT_EQ(linearX(zero), 0);
        EXPECT_EQ(linearY(zero), 0);
        EXPECT_EQ(angularZ(zero), 0);
        // Until the zero has reached the robot the knob shows the velocity it still has.
        EXPECT_TRUE(s->zeroOwed());
        EXPECT_EQ(s->knobX(), heldX);
        EXPECT_EQ(s->knobY(), heldY);
        s->zeroDelivered();
        EXPECT_FALSE(s->zeroOwed());
        EXPECT_EQ(s->knobX(), restX);
        EXPECT_EQ(s->knobY(), 0);
        EXPECT_FALSE(s->held());
        EXPECT_EQ(s->end(), QString()) << "a second ending sends nothing";
        EXPECT_EQ(s->move(150, 45), QString()) << "moves after the end send nothing";
        EXPECT_EQ(s->knobX(), restX);

        // Leaving the window ends the drag with the zero text.
        s->press();
        s->move(turn ? 150 : 100, 45);
        const QString left = s->move(120, 50, false);
        EXPECT_EQ(angularZ(left) + linearX(left) + linearY(left), 0);
        EXPECT_FALSE(s->active());
        s->zeroDelivered();
        EXPECT_EQ(s->knobX(), restX);
        EXPECT_EQ(s->move(120, 50), QString());
    }
}

// Dead zone, limits and the circle, for both sticks (size 200, knob 70: centre line at y 105).
TEST(HumanJoystick, VelocitiesFollowTheKnobWithinTheLimits)
{
    struct Case {
        bool turn;
        double px, py;
        double x, y, z;
    };
    const Case cases[] = {
        {false, 100, 105, 0, 0, 0},          // centre
        {false, 109, 112, 0, 0, 0},          // inside the dead zone
        {false, 90, 105, 0, 0.15, 0},        // its edge, 10 px left
        {false, 100, 55, 1, 0, 0},           // half up
        {false, 140, 125, -0.4, -0.6, 0},    // right and down
        {false, 100, -395, 2, 0, 0},         // far up, beyond the circle
        {false, -300, 105, 0, 1.5, 0},       // far left
        {false, -200, -195, 1.414, 1.061, 0}, // a diagonal keeps its direction
        {true, 101, 105, 0, 0, -0.02},       // no dead zone
        {true, 99, 105, 0, 0, 0.02},
        {true, 400, 105, 0, 0, -2},
        {true, 100, -195, 0, 0, 0},          // straight up: no turn
    };
    for (const Case &c : cases) {
        auto s = stick(c.turn);
        s->press();
        const QString t = s->move(c.px, c.py);
        EXPECT_NEAR(linearX(t), c.x, 1e-9) << c.px << "," << c.py;
        EXPECT_NEAR(linearY(t), c.y, 1e-9) << c.px << "," << c.py;
        EXPECT_NEAR(angularZ(t), c.z, 1e-9) << c.px << "," << c.py;
        const double dx = s->knobX() - (200 - 70) / 2.0, dy = s->knobY();
        EXPECT_LE(std::hypot(dx, dy), 100 + 1e-9) << "the knob stays on its circle";
    }
}

TEST(HumanoidDiscovery, CandidatesCoverEachLocalNetworkOnce)
{
    const QStringList c = HumanoidDiscovery::candidatesFor({"127.0.0.5", "127.0.0.9", "bad", "127.0.1.2"}, 9091);
    ASSERT_EQ(c.size(), 510);
    EXPECT_EQ(c.first(), "ws://127.0.0.1:9091/");
    EXPECT_EQ(c.at(254), "ws://127.0.0.255:9091/");
    EXPECT_EQ(c.at(255), "ws://127.0.1.1:9091/");
    EXPECT_TRUE(HumanoidDiscovery::candidatesFor({}, 9090).isEmpty());
}

class DiscoveryOnLoopback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        listener = std::make_unique<GamepadListener>(nullptr, 1000, [this] { return addresses; });
        discovery.setGamepad(listener.get());
    }
    QStringList addresses;
    std::unique_ptr<GamepadListener> listener;
    HumanoidDiscovery discovery{nullptr, 10};
};

TEST_F(DiscoveryOnLoopback, ASearchFindsTheServerAndClosesTheOtherProbes)
{
    QWebSocketServer server("robot", QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(server.listen(QHostAddress("127.0.0.77"), 0));
    // The accepted sockets go with the server, also when an assertion ends the test early.
    QObject::connect(&server, &QWebSocketServer::newConnection,
                     [&] { server.nextPendingConnection()->setParent(&server); });
    addresses = {"127.0.0.5"};
    discovery.setPort(server.serverPort());
    // The robot's handshake in time for its probe on a loaded machine, where this process also
    // serves the other probes' sockets and the server's side of its own.
    discovery.setProbeTimeoutMs(3000);
    QSignalSpy found(&discovery, &HumanoidDiscovery::sigFound);
    QSignalSpy complete(&discovery, &HumanoidDiscovery::sigScanComplete);

    discovery.start();
    EXPECT_EQ(discovery.candidates().size(), 255);
    ASSERT_TRUE(waitUntil([&] { return found.count() == 1; }, 5000));
    EXPECT_EQ(found.at(0).at(0).toUrl(), QUrl(QStringLiteral("ws://127.0.0.77:%1/").arg(server.serverPort())));
    EXPECT_FALSE(discovery.running());
    EXPECT_TRUE(discovery.probes().isEmpty());
    QTest::qWait(100);
    EXPECT_EQ(found.count(), 1);
    EXPECT_EQ(complete.count(), 0);
}

TEST_F(DiscoveryOnLoopback, ANetworkWithoutServerEndsTheScan)
{
    QSignalSpy complete(&discovery, &HumanoidDiscovery::sigScanComplete);
    QList<qsizetype> inFlightAtEnd;
    QObject::connect(&discovery, &HumanoidDiscovery::sigScanComplete,
                     [&] { inFlightAtEnd.append(discovery.probes().size()); });
    addresses = {};
    discovery.start();
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1; }, 1000)) << "no address: over at the first tick";

    QWebSocketServer holder("none", QWebSocketServer::NonSecureMode);
    ASSERT_TRUE(holder.listen(QHostAddress("127.0.0.1"), 0));
    discovery.setPort(holder.serverPort());
    holder.close(); // a port on which nobody answers
    addresses = {"127.0.0.5"};
    discovery.setProbeTimeoutMs(100);
    QSignalSpy found(&discovery, &HumanoidDiscovery::sigFound);
    discovery.start();
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 2; }, 5000));
    EXPECT_EQ(found.count(), 0);
    EXPECT_FALSE(discovery.running());
    EXPECT_EQ(inFlightAtEnd, (QList<qsizetype>{0, 0})) << "the scan is over once its last probe timed out";
}

TEST_F(DiscoveryOnLoopback, ARobotOnTheLastHostIsFoundAndTheScanNotReportedOver)
{
    // The last candidate answers slowly: its probe is still in flight when the list runs out.
    SimHumanoid robot(SimHumanoid::Config{QHostAddress("127.0.0.255"), 0});
    ASSERT_TRUE(robot.listen());
    robot.setHandshakeDelayMs(150);
    addresses = {"127.0.0.5"};
    discovery.setPort(robot.port());
    discovery.setProbeTimeoutMs(3000);
    QSignalSpy found(&discovery, &HumanoidDiscovery::sigFound);
    QSignalSpy complete(&discovery, &HumanoidDiscovery::sigScanComplete);
    discovery.start();
    ASSERT_TRUE(waitUntil([&] { return found.count() == 1; }, 5000));
    EXPECT_EQ(found.at(0).at(0).toUrl(), QUrl(QStringLiteral("ws://127.0.0.255:%1/").arg(robot.port())));
    EXPECT_EQ(complete.count(), 0) << "nothing was reported over before the robot answered";
    EXPECT_FALSE(discovery.running());
    EXPECT_TRUE(discovery.probes().isEmpty());
}

} // namespace

namespace {

// Labels of joints that stand close together are moved apart, a column at a time; labels far
// apart, or of hidden joints, stay where they are.
TEST(LabelSpread, CrowdedLabelsMoveApartAndOthersStay)
{
    using A = LabelSpread::Anchor;
    // Three hip joints within a few pixels, an ankle far below, an arm far to the side, and a
    // hidden joint on top of the hips.
    const std::vector<A> anchors{{{300, 200}}, {{302, 204}}, {{298, 201}}, {{300, 400}}, {{600, 202}},
                                 {{300, 200}, false}};
    const std::vector<qreal> off = LabelSpread::offsets(anchors, 90, 16);
    ASSERT_EQ(off.size(), anchors.size());
    std::vector<qreal> hips;
    for (int i = 0; i < 3; ++i)
        hips.push_back(anchors[size_t(i)].point.y() + off[size_t(i)]);
    std::sort(hips.begin(), hips.end());
    EXPECT_GE(hips[1] - hips[0], 16 - 1e-9);
    EXPECT_GE(hips[2] - hips[1], 16 - 1e-9);
    EXPECT_EQ(off[0], 0) << "the topmost stays";
    EXPECT_EQ(off[3], 0);
    EXPECT_EQ(off[4], 0);
    EXPECT_EQ(off[5], 0);
}

// Labels of their own widths: one running into its neighbour moves below it, one that only touches
// its neighbour's edge or stands clear stays, and an empty box (a label not shown) takes no place.
TEST(LabelSpread, BoxesOfTheirOwnSizesMoveBelowTheOnesTheyRunInto)
{
    const std::vector<QRectF> boxes{{0, 100, 130, 30},  {100, 102, 130, 30}, {230, 100, 60, 30},
                                    {40, 104, 20, 30},  {100, 100, 0, 0},    {500, 400, 80, 30}};
    const std::vector<qreal> off = LabelSpread::offsets(boxes);
    ASSERT_EQ(off.size(), boxes.size());
    EXPECT_EQ(off[0], 0) << "the topmost stays";
    EXPECT_DOUBLE_EQ(boxes[1].top() + off[1], 130) << "below the first";
    EXPECT_EQ(off[2], 0) << "it only touches the second's right edge";
    EXPECT_DOUBLE_EQ(boxes[3].top() + off[3], 130) << "under the first, beside the moved second";
    EXPECT_EQ(off[4], 0);
    EXPECT_EQ(off[5], 0);
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            if (boxes[i].isEmpty() || boxes[j].isEmpty())
                continue;
            EXPECT_FALSE(boxes[i].translated(0, off[i]).intersects(boxes[j].translated(0, off[j]))) << i << " and " << j;
        }
    }
}

// Labels beside their rings: one clear on the left stays there; one that would cover another
// joint's ring on the left stands on the right; one hemmed in on both sides moves down on the left
// below what it would cover; a ring not shown places nothing; no label covers a ring or a label.
TEST(LabelSpread, LabelsStandBesideTheirRingsClearOfOtherRingsAndLabels)
{
    const QSizeF label(80, 16);
    // 0: alone. 1 and 2: two joints side by side, 2's label would cover 1's ring. 3, 4, 5: a ring
    // with rings close on both sides. 6: not shown.
    const std::vector<QRectF> rings{{500, 10, 20, 20},  {100, 100, 20, 20}, {160, 100, 20, 20},
                                    {300, 300, 20, 20}, {240, 300, 20, 20}, {340, 302, 20, 20},
                                    {0, 0, 0, 0}};
    const std::vector<QSizeF> sizes(rings.size(), label);
    const auto placed = LabelSpread::placeBeside(sizes, rings);
    ASSERT_EQ(placed.size(), rings.size());
    EXPECT_FALSE(placed[0].right);
    EXPECT_EQ(placed[0].offset, 0);
    EXPECT_FALSE(placed[1].right);
    EXPECT_TRUE(placed[2].right) << "its left would cover the first ring";
    EXPECT_EQ(placed[2].offset, 0);
    EXPECT_GT(placed[3].offset, 0) << "both sides are taken";
    std::vector<QRectF> boxes;
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const QRectF &r = rings[i];
        const qreal x = placed[i].right ? r.right() : r.left() - label.width();
        boxes.emplace_back(x, r.center().y() - label.height() / 2 + placed[i].offset, label.width(), label.height());
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = 0; j < boxes.size(); ++j) {
            EXPECT_FALSE(boxes[i].intersects(rings[j])) << i << " over ring " << j;
            if (i != j) {
                EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " over label " << j;
            }
        }
    }
}

// Points projected from just beside the camera come with enormous or non-finite coordinates, where
// adding a label's height changes nothing: the spread still ends, at once, for every such input.
TEST(LabelSpread, EndsForCoordinatesWhereAHeightAddsNothing)
{
    using A = LabelSpread::Anchor;
    const qreal inf = std::numeric_limits<qreal>::infinity();
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    struct Case {
        const char *name;
        std::vector<A> anchors;
        qreal width, height;
    };
    const std::vector<Case> cases{
        {"a column at 1e18", {{{300, 1e18}}, {{301, 1e18}}, {{302, 1e18}}}, 90, 16},
        {"a column at -1e18", {{{300, -1e18}}, {{301, -1e18}}}, 90, 16},
        {"infinite rows", {{{300, inf}}, {{301, inf}}, {{302, -inf}}}, 90, 16},
        {"not-a-number rows", {{{300, nan}}, {{301, nan}}, {{nan, 200}}}, 90, 16},
        {"a huge label height", {{{300, 200}}, {{301, 201}}, {{302, 202}}}, 90, 1e300},
        {"no label height", {{{300, 200}}, {{301, 200}}}, 90, nan},
    };
    for (const Case &c : cases) {
        // On a thread of its own, so that a spread that never ends fails the test, not the run.
        auto finished = std::make_shared<std::atomic<bool>>(false);
        std::thread([finished, c] {
            LabelSpread::offsets(c.anchors, c.width, c.height);
            finished->store(true);
        }).detach();
        EXPECT_TRUE(waitUntil([&] { return finished->load(); }, 2000)) << c.name;
    }
}

} // namespace
