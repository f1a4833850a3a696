/*
 * Checks the two-way traffic between a gamepad user and a robot that speaks rosbridge JSON.
 * HumanHelp builds the outgoing texts; GamepadListener polls the pad, emits velocity texts on
 * sendJMSG and button texts on sendRJMSG, and turns received joint and pose messages into flat
 * objects on sendRecMsg. The tests call the slots directly and watch the signals with QSignalSpy,
 * so no robot connection is involved. Pad input comes from files of joystick events, reached by
 * redirecting the device pattern, a process-wide setting that has to be put back afterwards. The
 * gamepad tests build their expected texts with HumanHelp, so they lean on the literal strings
 * checked in the first test.
 */
#include "GamepadListener.h"
#include "HumanHelp.h"
#include "TestWait.h"
#include "platform/XInput.h"

#include <QGuiApplication>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/joystick.h>
#include <unistd.h>

namespace {

TEST(HumanHelp, BuildsTheExactRosbridgeTexts)
{
    HumanHelp h;
    // The comparison is on the exact text, so key order and spacing count: the keys stand in
    // alphabetical order, which is how QJsonObject stores them. openingTexts has to give a zero
    // velocity first and the advertise second. The emergency stop is asked for twice to show that
    // a repeated call gives the same text and does not toggle its data value.
    const std::pair<QString, const char *> cases[] = {
        {h.sendAdv(), R"({"op":"advertise","topic":"/cmd_vel","type":"geometry_msgs/Twist"})"},
        {h.openingTexts().value(0),
         R"({"msg":{"angular":{"x":0,"y":0,"z":0},"linear":{"x":0,"y":0,"z":0}},"op":"publish","topic":"/cmd_vel"})"},
        {h.openingTexts().value(1), R"({"op":"advertise","topic":"/cmd_vel","type":"geometry_msgs/Twist"})"},
        {h.sendMsg(), R"({"msg":"hello","op":"publish","topic":"/cmd_vel"})"},
        {h.sendControlMessage(0.5, -0.25, 0),
         R"({"msg":{"angular":{"x":0,"y":0,"z":0},"linear":{"x":0.5,"y":-0.25,"z":0}},"op":"publish","topic":"/cmd_vel"})"},
        {h.sendControlMessage(0, 0, -0.02),
         R"({"msg":{"angular":{"x":0,"y":0,"z":-0.02},"linear":{"x":0,"y":0,"z":0}},"op":"publish","topic":"/cmd_vel"})"},
        {h.sendStartControl(), R"({"msg":{"data":2},"op":"publish","topic":"/start_control"})"},
        {h.sendSwitch_mode(), R"({"msg":{"data":2},"op":"publish","topic":"/switch_mode"})"},
        {h.sendWalk_mode(), R"({"msg":{"data":2},"op":"publish","topic":"/walk_mode"})"},
        {h.sendEmergency_stop(), R"({"msg":{"data":2},"op":"publish","topic":"/emergency_stop"})"},
        {h.sendEmergency_stop(), R"({"msg":{"data":2},"op":"publish","topic":"/emergency_stop"})"},
        {h.sendSub(),
         R"({"id":"pose_sub_id","op":"subscribe","queue_length":5,"topic":"/turtle1/pose","type":"turtlesim/Pose"})"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(text.toStdString(), expected);

    // The distance is expected as a whole number: 3 and 4 give 5, while 1 and 1 give 1 although
    // the root of 2 is about 1.41. A NaN coordinate or a distance as large as 1e300 has to come
    // back as 0.
    EXPECT_EQ(h.disPoint(0, 0, 3, 4), 5);
    EXPECT_EQ(h.disPoint(0, 0, 1, 1), 1);
    EXPECT_EQ(h.disPoint(2, 2, 2, 2), 0);
    EXPECT_EQ(h.disPoint(0, 0, std::nan(""), 1), 0);
    EXPECT_EQ(h.disPoint(0, 0, 1e300, 0), 0);
    const QString url = "ws://192.168.1.20:9090/";
    EXPECT_EQ(h.urlToqstr(h.qstrTourl(url)), url);
}

TEST(HumanHelp, AcceptsOnlyWsAddressesWithAHostAndAPortInRange)
{
    HumanHelp h;
    // The port limits are probed from both sides: 1 and 65535 pass, 0 and 65536 fail. Leaving the
    // port out is accepted, but a colon with nothing after it is not. Spaces around the address
    // are tolerated, a space inside the host is not.
    const std::pair<const char *, bool> cases[] = {
        {"ws://127.0.0.1:9090/", true},
        {"ws://127.0.0.77:1/", true},
        {"ws://robot.local:65535", true},
        {"ws://127.0.0.1/", true}, // no port: the scheme's own
        {" ws://127.0.0.1:9090/ ", true},
        {"", false},
        {"127.0.0.1:9090", false},
        {"wss://127.0.0.1:9090/", false},
        {"http://127.0.0.1:9090/", false},
        {"ws://:9090/", false},
        {"ws://127.0.0.1:0/", false},
        {"ws://127.0.0.1:65536/", false},
        {"ws://127.0.0.1:-1/", false},
        {"ws://127.0.0.1:90x/", false},
        {"ws://127.0.0.1:/", false},
        {"ws://exa mple:9090/", false},
    };
    for (const auto &[text, ok] : cases)
        EXPECT_EQ(h.isRobotUrl(QString::fromLatin1(text)), ok) << text;
}

TEST(GamepadListener, ReadsTheRobotsJointAndPoseTexts)
{
    GamepadListener listener;
    QSignalSpy rec(&listener, &GamepadListener::sendRecMsg);
    QSignalSpy j(&listener, &GamepadListener::sendJMSG);
    // Connecting is what triggers the subscription, and it leaves through sendJMSG, the same
    // signal that carries velocities.
    listener.onConnected();
    ASSERT_EQ(j.count(), 1);
    EXPECT_EQ(j.at(0).at(0).toString(), R"({"op":"subscribe","topic":"/data_analysis/real_joint_pos"})");

    // Joint values are matched by position. Index 12 holds 13.5 and becomes l_arm_joint1, index 13
    // is a string and becomes 0, and the two missing entries for the right arm become 0 as well.
    // The expected text starts with the arms because its keys are sorted, not because they come
    // first in the data.
    listener.onMessageReceived(R"({"topic":"/data_analysis/real_joint_pos","msg":{"data":[1,2,3,4,5,6,7,8,9,10,11,12,13.5,"x"]}})");
    ASSERT_EQ(rec.count(), 1);
    EXPECT_EQ(rec.at(0).at(0).toString(),
              R"({"l_arm_joint1":13.5,"l_arm_joint2":0,"leg_l1_joint":1,"leg_l2_joint":2,"leg_l3_joint":3,)"
              R"("leg_l4_joint":4,"leg_l5_joint":5,"leg_l6_joint":6,"leg_r1_joint":7,"leg_r2_joint":8,)"
              R"("leg_r3_joint":9,"leg_r4_joint":10,"leg_r5_joint":11,"leg_r6_joint":12,"r_arm_joint1":0,"r_arm_joint2":0})");

    // The name and pose arrays run in parallel: zem_robot sits at index 1, so the pose at index 1
    // is taken and the empty one belonging to ground is passed over. Position turns into bx, by,
    // bz and orientation into ox, oy, oz, ow.
    listener.onMessageReceived(R"({"topic":"/gazebo/model_states","msg":{"name":["ground","zem_robot"],"pose":[{},)"
                               R"({"position":{"x":1,"y":2,"z":0.5},"orientation":{"x":0,"y":0,"z":0.1,"w":0.9}}]}})");
    ASSERT_EQ(rec.count(), 2);
    EXPECT_EQ(rec.at(1).at(0).toString(), R"({"bx":1,"by":2,"bz":0.5,"ow":0.9,"ox":0,"oy":0,"oz":0.1})");

    for (const char *ignored : {"", "[1,2]", "not json", R"({"topic":"/data_analysis/real_joint_pos"})",
                                R"({"topic":"/other","msg":{}})", R"({"topic":"/gazebo/model_states","msg":{"name":["zem"]}})"})
        listener.onMessageReceived(ignored);
    // The count stays at the 2 reached above, so none of the ignored texts caused an emission, not
    // even one with an empty object.
    EXPECT_EQ(rec.count(), 2);
}

// Lets texts be compared as objects, independent of key order. Text that does not parse becomes an
// empty object, which still counts as an entry in the list and so cannot pass for no emission.
QJsonObject parsed(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

TEST(GamepadListener, TakesOnlyWellShapedJointAndPoseTexts)
{
    const QString joints16 = R"({"topic":"/data_analysis/real_joint_pos","msg":{"data":)"
                             R"([0.1,0.2,0.3,0.4,0.5,0.6,-0.1,-0.2,-0.3,-0.4,-0.5,-0.6,1,2,3,4]}})";
    struct Case {
        const char *what;
        QString text;
        QList<QJsonObject> emitted; // the objects sendRecMsg carries, in order
    };
    // Builds the expected object from values in message order: left leg, right leg, left arm,
    // right arm. Joints past the end of the list get 0, so {1, 2, 3} sets leg_l1_joint to
    // leg_l3_joint and leaves thirteen zeros.
    const auto jointObject = [](std::initializer_list<double> v) {
        static const char *names[16] = {"leg_l1_joint", "leg_l2_joint", "leg_l3_joint", "leg_l4_joint",
                                        "leg_l5_joint", "leg_l6_joint", "leg_r1_joint", "leg_r2_joint",
                                        "leg_r3_joint", "leg_r4_joint", "leg_r5_joint", "leg_r6_joint",
                                        "l_arm_joint1", "l_arm_joint2", "r_arm_joint1", "r_arm_joint2"};
        QJsonObject o;
        auto it = v.begin();
        for (int i = 0; i < 16; ++i)
            o.insert(names[i], it != v.end() ? *it++ : 0.0);
        return o;
    };
    const QJsonObject pose{{"bx", 1}, {"by", 2}, {"bz", 0.5}, {"ox", 0}, {"oy", 0}, {"oz", 0.1}, {"ow", 0.9}};
    const QString poseText = R"({"position":{"x":1,"y":2,"z":0.5},"orientation":{"x":0,"y":0,"z":0.1,"w":0.9}})";
    // A wrong element inside the array costs just that joint, which reads 0, whereas 1e999 makes
    // the whole message invalid and nothing is emitted. The too long case cuts the last two
    // braces, pads with kMaxMessageBytes spaces and puts the braces back: the JSON stays valid, so
    // its length is the sole reason to refuse it.
    const std::vector<Case> cases = {
        {"sixteen numbers", joints16,
         {jointObject({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, -0.1, -0.2, -0.3, -0.4, -0.5, -0.6, 1, 2, 3, 4})}},
        {"fewer than sixteen: the rest 0",
         R"({"topic":"/data_analysis/real_joint_pos","msg":{"data":[1,2,3]}})", {jointObject({1, 2, 3})}},
        {"not numbers: 0", R"({"topic":"/data_analysis/real_joint_pos","msg":{"data":["1",null,{},[],true,6]}})",
         {jointObject({0, 0, 0, 0, 0, 6})}},
        {"a number beyond double: not JSON", R"({"topic":"/data_analysis/real_joint_pos","msg":{"data":[1e999,2]}})", {}},
        {"data not an array", R"({"topic":"/data_analysis/real_joint_pos","msg":{"data":5}})", {}},
        {"msg not an object", R"({"topic":"/data_analysis/real_joint_pos","msg":[1,2]})", {}},
        {"no msg", R"({"topic":"/data_analysis/real_joint_pos"})", {}},
        {"model states with the robot second",
         R"({"topic":"/gazebo/model_states","msg":{"name":["ground","zem_robot"],"pose":[{},)" + poseText + "]}}", {pose}},
        {"model states without the robot",
         R"({"topic":"/gazebo/model_states","msg":{"name":["ground","other"],"pose":[{},)" + poseText + "]}}", {}},
        {"the robot's name without a pose",
         R"({"topic":"/gazebo/model_states","msg":{"name":["zem_robot"],"pose":[]}})", {}},
        {"not JSON", "not json {", {}},
        {"not an object", "[1,2,3]", {}},
        {"empty", "", {}},
        {"another topic", R"({"topic":"/other","msg":{"data":[1]}})", {}},
        {"too long", joints16.left(joints16.size() - 2) + QString(GamepadListener::kMaxMessageBytes, ' ') + "}}", {}},
    };
    for (const Case &c : cases) {
        // A new listener for every case keeps one message from influencing the next.
        GamepadListener listener;
        QSignalSpy rec(&listener, &GamepadListener::sendRecMsg);
        listener.onMessageReceived(c.text);
        QList<QJsonObject> got;
        for (const auto &args : rec)
            got << parsed(args.at(0).toString());
        EXPECT_EQ(got, c.emitted) << c.what;
    }
}

TEST(GamepadListener, ListsTheIPv4AddressesOfUpWiFiInterfaces)
{
    using Info = GamepadListener::InterfaceInfo;
    const auto ip = [](const char *a) { return QHostAddress(QString::fromLatin1(a)); };
    const QList<Info> interfaces = {
        {"lo", "lo", true, true, false, {ip("127.0.0.1")}},
        {"eth0", "eth0", true, false, false, {ip("192.0.2.10")}},
        {"wlan0", "wlan0", true, false, false, {ip("192.0.2.20"), ip("2001:db8::1"), ip("127.0.0.1"), ip("192.0.2.21")}},
        {"wlp2s0", "wlp2s0", false, false, true, {ip("192.0.2.30")}}, // down
        {"{GUID}", "WLAN 2", true, false, false, {ip("192.0.2.40")}},
        {"ap0", "ap0", true, false, true, {ip("192.0.2.50")}},
        {"wlx0", "wlx0", true, true, true, {ip("192.0.2.60")}}, // loopback by flag
    };
    EXPECT_EQ(GamepadListener::wifiAddresses(interfaces),
              (QStringList{"192.0.2.20", "192.0.2.21", "192.0.2.40", "192.0.2.50"}));
    EXPECT_TRUE(GamepadListener::wifiAddresses({}).isEmpty());

    QStringList source{"127.0.0.1"};
    // The injected function replaces the system's interface list, and its result is returned
    // unfiltered, as the loopback address shows. It captures source by reference, so source is
    // declared before the listener and outlives it.
    GamepadListener listener(nullptr, 1000, [&] { return source; });
    EXPECT_EQ(listener.filterWiFiIPAddresses(), QStringList{"127.0.0.1"});
    source = {};
    EXPECT_TRUE(listener.filterWiFiIPAddresses().isEmpty()); // read afresh at every call
}

// A scripted pad: joystick events appended to a file that the platform reads as pad 0.
class ScriptedPad : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The pattern's %1 stands for the pad index, so js0 in the temporary directory becomes pad
        // 0.
        xinputlinux::setDevicePattern(dir.path() + "/js%1");
        fd = ::open(QFile::encodeName(dir.path() + "/js0").constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ASSERT_GE(fd, 0);
        // Mimics the kernel, which reports the starting state of a joystick as events carrying the
        // INIT flag. Axes 2 and 5 rest at the low end of their range, the others at 0.
        for (uint8_t a = 0; a < 8; ++a)
            event(JS_EVENT_AXIS | JS_EVENT_INIT, a, a == 2 || a == 5 ? -32767 : 0);
    }
    void TearDown() override
    {
        ::close(fd);
        // The pattern would otherwise still point into this test's temporary directory when later
        // tests run.
        xinputlinux::setDevicePattern("/dev/input/js%1");
    }
    void event(uint8_t type, uint8_t number, int16_t value)
    {
        // The file holds raw js_event records in the kernel's layout: time, value, type, number. A
        // short write would leave a broken record, so the full size is checked.
        js_event e{0, value, type, number};
        ASSERT_EQ(::write(fd, &e, sizeof e), ssize_t(sizeof e));
    }
    void axis(uint8_t n, int16_t v) { event(JS_EVENT_AXIS, n, v); }
    void button(uint8_t n, bool down) { event(JS_EVENT_BUTTON, n, down ? 1 : 0); }

    QTemporaryDir dir;
    // GoogleTest runs TearDown even when SetUp fails early; closing -1 then merely returns an
    // error.
    int fd = -1;
};

QString velocity(double x, double y, double z)
{
    return HumanHelp().sendControlMessage(x, y, z);
}

TEST_F(ScriptedPad, SticksAndButtonsBecomeHumanoidTexts)
{
    GamepadListener listener;
    QSignalSpy vel(&listener, &GamepadListener::sendJMSG);
    QSignalSpy mode(&listener, &GamepadListener::sendRJMSG);
    const auto texts = [](const QSignalSpy &spy) {
        QStringList out;
        for (const auto &args : spy)
            out << args.at(0).toString();
        return out;
    };

    listener.pollGamepad(); // a pad at rest sends nothing
    EXPECT_EQ(vel.count() + mode.count(), 0);

    struct Step {
        const char *what;
        std::function<void(ScriptedPad &)> script;
        QStringList velocities;
        QStringList modes;
    };
    // The steps share one listener and one pad, so their order matters. A deflected stick is sent
    // again at every poll, a return to centre sends one zero velocity, and a button sends its text
    // on the press, not while held or on release. Axis 1 at -32767 gives x = 2, axis 0 at -32768
    // gives y = 1.5, and axis 3 at 16384 gives z = -1, half the full 2. After the dead zone step
    // axis 0 stays at 7000, yet y remains 0 while the right stick turns.
    HumanHelp h;
    const std::vector<Step> steps = {
        {"left stick fully forward", [](ScriptedPad &p) { p.axis(1, -32767); }, {velocity(2, 0, 0)}, {}},
        {"held there", [](ScriptedPad &) {}, {velocity(2, 0, 0)}, {}},
        {"full left and back", [](ScriptedPad &p) { p.axis(0, -32768); p.axis(1, 32767); }, {velocity(-2, 1.5, 0)}, {}},
        {"centred: one stop", [](ScriptedPad &p) { p.axis(0, 0); p.axis(1, 0); }, {velocity(0, 0, 0)}, {}},
        {"at rest again", [](ScriptedPad &) {}, {}, {}},
        {"inside the dead zone", [](ScriptedPad &p) { p.axis(0, 7000); p.axis(3, -8000); }, {}, {}},
        {"right stick half right", [](ScriptedPad &p) { p.axis(3, 16384); }, {velocity(0, 0, -1)}, {}},
        {"right stick full left, start pressed", [](ScriptedPad &p) { p.axis(3, -32767); p.button(7, true); },
         {velocity(0, 0, 2)}, {h.sendStartControl()}},
        {"start held, right stick released", [](ScriptedPad &p) { p.axis(3, 0); }, {velocity(0, 0, 0)}, {}},
        {"B, X and Y together", [](ScriptedPad &p) { p.button(7, false); p.button(1, true); p.button(2, true); p.button(3, true); },
         {}, {h.sendEmergency_stop(), h.sendWalk_mode(), h.sendSwitch_mode()}},
        {"all released", [](ScriptedPad &p) { p.button(1, false); p.button(2, false); p.button(3, false); }, {}, {}},
        {"B again", [](ScriptedPad &p) { p.button(1, true); }, {}, {h.sendEmergency_stop()}},
    };
    for (const Step &s : steps) {
        vel.clear();
        mode.clear();
        s.script(*this);
        // One poll has to take in every event the script wrote, such as the four button changes of
        // the B, X and Y step.
        listener.pollGamepad();
        EXPECT_EQ(texts(vel), s.velocities) << s.what;
        EXPECT_EQ(texts(mode), s.modes) << s.what;
    }
}

TEST_F(ScriptedPad, TheDPadTypesArrowKeysIntoThisApplicationsFocusedWindowOnly)
{
    // Records key events as pairs of key and pressed state. Returning false lets the window still
    // receive them.
    struct KeyLog : QObject {
        QList<std::pair<int, bool>> keys;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
                keys.append({static_cast<QKeyEvent *>(e)->key(), e->type() == QEvent::KeyPress});
            return false;
        }
    } log;
    GamepadListener listener;

    // No window of ours has the focus: the key goes nowhere.
    if (!QGuiApplication::focusWindow()) {
        axis(7, -32767);
        listener.pollGamepad();
        // Centring the d-pad and polling again makes the listener see the release; otherwise the
        // upward push further down would count as held and type nothing.
        axis(7, 0);
        listener.pollGamepad();
    }

    QWindow window;
    window.installEventFilter(&log);
    window.resize(50, 50);
    window.show();
    window.requestActivate();
    // Some platforms, such as headless ones, may never activate a window, so the test is skipped
    // there instead of failing.
    if (!zem::test::waitUntil([&] { return QGuiApplication::focusWindow() == &window; }, 2000))
        GTEST_SKIP() << "this platform gives no window the focus";
    axis(7, -32767); // d-pad up
    listener.pollGamepad();
    listener.pollGamepad(); // held: no repeat
    button(0, true);        // A
    listener.pollGamepad();
    // Runs the event loop, so key events that are queued rather than delivered at once reach the
    // filter before the check.
    QTest::qWait(20);
    // Each push types a complete press and release. The d-pad is still up when A goes down, and no
    // second Key_Up may appear.
    EXPECT_EQ(log.keys, (QList<std::pair<int, bool>>{
                            {Qt::Key_Up, true}, {Qt::Key_Up, false}, {Qt::Key_Return, true}, {Qt::Key_Return, false}}));
}

TEST(GamepadListenerPoll, WithNoPadNothingIsSentAndTimeReadRestartsOneTimer)
{
    QTemporaryDir dir;
    xinputlinux::setDevicePattern(dir.path() + "/js%1");
    { // only pad 0 is read: a pad at index 1 is ignored
        // Leaving this block closes the file and flushes the event to disk before the listener
        // polls. On pad 0 the same event would mean full forward and produce a velocity, so
        // silence proves that js1 is not read.
        QFile second(dir.path() + "/js1");
        ASSERT_TRUE(second.open(QIODevice::WriteOnly));
        js_event e{0, -32767, JS_EVENT_AXIS, 1};
        second.write(reinterpret_cast<const char *>(&e), sizeof e);
    }
    auto *listener = new GamepadListener(nullptr, 10);
    QSignalSpy vel(listener, &GamepadListener::sendJMSG);
    QSignalSpy mode(listener, &GamepadListener::sendRJMSG);
    EXPECT_FALSE(listener->isPolling());
    listener->timeStop(); // harmless before the first start
    listener->timeRead();
    listener->timeRead();
    EXPECT_TRUE(listener->isPolling());
    // The second timeRead must reuse the running timer; another one would double the polling rate.
    EXPECT_EQ(listener->findChildren<QTimer *>().size(), 1);
    // Long enough for several ticks of the timer built with the value 10.
    QTest::qWait(80);
    EXPECT_EQ(vel.count() + mode.count(), 0);
    listener->timeStop();
    EXPECT_FALSE(listener->isPolling());
    // Starts polling again after a stop, so the deletion below meets a running timer.
    listener->timeRead();
    delete listener; // while polling
    xinputlinux::setDevicePattern("/dev/input/js%1");
}

} // namespace
