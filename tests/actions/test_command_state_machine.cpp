/*
 * Plays small action graphs written as XML through CommandStateMachine and checks which command
 * lines it releases, in what order and with what progress. Host stands in for the application:
 * stepForward() starts the run, each released command queues the next stepForward(), and each data
 * request is answered with a scripted position. Both answers go through the event loop, so a run
 * advances only while run() keeps that loop turning until runFinished arrives. The timings are cut
 * to a few milliseconds so that waits and time-outs finish quickly.
 */
#include "CommandStateMachine.h"
#include "TestWait.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Plays the host: executes nothing, but asks for the next step after each release and answers
// data requests with positions from a script of values.
struct Host {
    // Declared before `machine` and therefore destroyed after it, as the machine is built on nodes
    // of this tree.
    QDomDocument doc;
    std::unique_ptr<CommandStateMachine> machine;
    QStringList released;
    QStringList logs;
    QStringList requests;
    QList<QPair<uint, uint>> progress;
    int finished = 0;
    // Left empty, it means that requests are recorded but never answered.
    std::function<double(const QString &)> position;

    Host(const QString &xml, const QString &action)
    {
        // EXPECT and not ASSERT, because ASSERT returns from the function with a value-less
        // return, which a constructor does not allow in GoogleTest.
        EXPECT_TRUE(doc.setContent(xml));
        CommandStateMachine::Timing timing;
        timing.stepIntervalMs = 5;
        timing.reachedIntervalMs = 1;
        timing.dataWaitMs = 100;
        timing.scriptTimeoutMs = 100;
        machine = std::make_unique<CommandStateMachine>(
            doc.documentElement().elementsByTagName("action"), action, timing);
        auto *m = machine.get();
        // The next step is queued so that it runs after the machine has returned from its emit; a
        // direct call would re-enter it in the middle of a step. With the machine as context
        // object the connection ends together with it.
        QObject::connect(m, &CommandStateMachine::newCmdReleased, m, [this, m](const QString &t) {
            released << t;
            QMetaObject::invokeMethod(m, &CommandStateMachine::stepForward, Qt::QueuedConnection);
        });
        QObject::connect(m, &CommandStateMachine::runningLogUpdated, m, [this](const QString &l) { logs << l; });
        QObject::connect(m, &CommandStateMachine::runFinished, m, [this] { ++finished; });
        QObject::connect(m, &CommandStateMachine::sigRepeatProgress, m,
                         [this](uint c, uint t) { progress << qMakePair(c, t); });
        // The value is also sent through the queue, so it arrives once the machine is already
        // waiting for it. It is set under the name "position", whichever object was asked for.
        QObject::connect(m, &CommandStateMachine::requestData, m, [this, m](const QString &obj) {
            requests << obj;
            if (position) {
                const double p = position(obj);
                QMetaObject::invokeMethod(m, "setVariant", Qt::QueuedConnection,
                                          Q_ARG(QString, "position"), Q_ARG(QJSValue, QJSValue(p)));
            }
        });
    }
    // Returns false if the run has not finished in time, so an endless run fails the test instead
    // of hanging it.
    bool run(int timeoutMs = 3000)
    {
        machine->stepForward();
        return zem::test::waitUntil([this] { return finished > 0; }, timeoutMs);
    }
};

TEST(CommandStateMachine, PlainCommandsRunInOrderWithRepeats)
{
    Host host(R"(<root><action name="A"><command>L1;</command><command>L2;</command>
                 <command>L3;</command><repeat>3</repeat></action></root>)", "A");
    ASSERT_TRUE(host.run());
    // Three commands played three times. Without a start node and links they run in document
    // order.
    EXPECT_EQ(host.released.size(), 9);
    EXPECT_EQ(host.released.mid(0, 3), (QStringList{"L1;", "L2;", "L3;"}));
    // The first pass is not reported; progress begins with pass 2 of 3.
    EXPECT_EQ(host.progress, (QList<QPair<uint, uint>>{{2, 3}, {3, 3}}));

    Host missing(R"(<root><action name="A"><command>L1;</command></action></root>)", "nobody");
    // An unknown action name still ends with runFinished, so the host is not left waiting.
    ASSERT_TRUE(missing.run());
    EXPECT_TRUE(missing.released.isEmpty());
}

TEST(CommandStateMachine, ConditionsBranchOnTrueOnly)
{
    const char *xml = R"(<root><action name="A">
        <start id="s" nextId="c"/>
        <condition id="c" trueBranch="t" falseBranch="f"><![CDATA[%1]]></condition>
        <command id="t" nextId="">TRUE;</command>
        <command id="f" nextId="">FALSE;</command>
        </action></root>)";
    struct Case { const char *script; const char *expected; };
    // Only the boolean true takes the true branch: "1" is truthy in JavaScript and still goes to
    // FALSE, as does a script that does not parse. The last case shows that rand and repeatCnt
    // exist and are 0 before any node has set them.
    for (const Case c : {Case{"1 < 2", "TRUE;"}, Case{"1", "FALSE;"}, Case{"syntax error (", "FALSE;"},
                         Case{"rand === 0 && repeatCnt === 0", "TRUE;"}}) {
        Host host(QString::fromUtf8(xml).arg(c.script), "A");
        ASSERT_TRUE(host.run()) << c.script;
        EXPECT_EQ(host.released, QStringList{c.expected}) << c.script;
    }

    // No false branch: a false condition ends the frame.
    Host noFalse(R"(<root><action name="A"><start nextId="c"/>
        <condition id="c" trueBranch="t"><![CDATA[false]]></condition>
        <command id="t">T;</command></action></root>)", "A");
    ASSERT_TRUE(noFalse.run());
    EXPECT_TRUE(noFalse.released.isEmpty());

    // Without a CDATA script the whole run stops.
    Host plain(R"(<root><action name="A"><start nextId="c"/><condition id="c" trueBranch="t">true</condition>
        <command id="t">T;</command></action></root>)", "A");
    ASSERT_TRUE(plain.run());
    EXPECT_TRUE(plain.released.isEmpty());
}

TEST(CommandStateMachine, WaitFollowsTheReleasedMotionTargets)
{
    Host host(R"(<root><action name="A"><start nextId="m"/>
        <command id="m" nextId="w">SET MOTIONPARA: OBJECT="J1", PARATYPE="ANGLE", Angle=30;
SET MOTIONPARA: OBJECT="J2", PARATYPE="ANGLE", Angle=-5;</command>
        <wait id="w" tol="0.1" delay="500" nextId="e"/>
        <command id="e">END;</command></action></root>)", "A");
    // J1 comes closer with each answer and is accepted at 29.95, which is 0.05 from its target of
    // 30 and within the tolerance of 0.1. J2 is there at once, with -5.05 against -5.
    QMap<QString, QList<double>> answers = {{"J1", {10, 20, 29.95}}, {"J2", {-5.05}}};
    host.position = [&](const QString &obj) {
        QList<double> &list = answers[obj];
        // The last value stays in the list, so further requests would get the same answer instead
        // of finding the list empty.
        return list.size() > 1 ? list.takeFirst() : list.first();
    };
    ASSERT_TRUE(host.run());
    // The objects are checked one after another: J2 is asked only after J1 has arrived on its
    // third answer.
    EXPECT_EQ(host.requests, (QStringList{"J1", "J1", "J1", "J2"}));
    // The two motion lines are released together as one command, followed by the delay and END.
    // The delay is itself a released line, sent only after the targets are reached.
    ASSERT_EQ(host.released.size(), 3);
    EXPECT_EQ(host.released[1], "SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\", StayTime=500;");
    EXPECT_EQ(host.released[2], "END;");
}

TEST(CommandStateMachine, WaitTimesOutAndNegativeToleranceSkipsTheCheck)
{
    Host host(R"(<root><action name="A"><start nextId="m"/>
        <command id="m" nextId="w">SET MOTIONPARA: OBJECT="J1", PARATYPE="ANGLE", Angle=30;</command>
        <wait id="w" timeOut="60" delay="500" nextId="e"/>
        <command id="e">END;</command></action></root>)", "A");
    // Never comes near 30, so only the timeOut of 60 ms can end the wait.
    host.position = [](const QString &) { return 0.0; };
    ASSERT_TRUE(host.run());
    EXPECT_TRUE(host.logs.contains("Node \"w\" time out!"));
    EXPECT_EQ(host.released.last(), "END;");
    EXPECT_EQ(host.released.size(), 2) << "no delay line after a time-out";

    Host noCheck(R"(<root><action name="A"><start nextId="m"/>
        <command id="m" nextId="w">SET MOTIONPARA: OBJECT="J1", PARATYPE="ANGLE", Angle=30;</command>
        <wait id="w" tol="-1" delay="20" nextId=""/></action></root>)", "A");
    // With a negative tolerance no position is requested, and the wait node goes straight to its
    // delay line.
    ASSERT_TRUE(noCheck.run());
    EXPECT_TRUE(noCheck.requests.isEmpty());
    EXPECT_EQ(noCheck.released.last(), "SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\", StayTime=20;");
}

TEST(CommandStateMachine, ReferencesRepeatAndCommandListsRunTheirChildren)
{
    Host host(R"(<root>
        <action name="Main"><start nextId="r"/><reference id="r" refAction="Sub" nextId="c"/>
            <command id="c">AFTER;</command></action>
        <action name="Sub"><command>S;</command><repeat>2</repeat></action>
        <action name="List"><start nextId="l"/><cmdlist id="l" nextId="z">
            <mml tag="SET MOTIONPARA" obj="J1" posUnit="ANGLE" pos="1" speed="2"/>
            <mml tag="SET MOTIONPARA" obj="J1" posUnit="ANGLE" pos="1"/>
            <mml tag="SET MOTIONPARA" obj="J2" posUnit="ANGLE" pos="3" speed="4"/></cmdlist>
            <command id="z">Z;</command></action>
        </root>)", "Main");
    QList<QStringList> nodeLists;
    QObject::connect(host.machine.get(), &CommandStateMachine::runningNodeChanged, host.machine.get(),
                     [&](const QStringList &ids) { nodeLists << ids; });
    ASSERT_TRUE(host.run());
    EXPECT_EQ(host.released, (QStringList{"S;", "S;", "AFTER;"}));
    // While Sub plays inside Main the list has two entries; the empty list at the end tells the
    // host that nothing is running any more.
    EXPECT_TRUE(std::any_of(nodeLists.begin(), nodeLists.end(), [](const QStringList &l) { return l.size() == 2; }));
    EXPECT_TRUE(nodeLists.last().isEmpty());
    // A referenced action's repetition reports the played action's progress.
    EXPECT_EQ(host.progress, (QList<QPair<uint, uint>>{{1, 1}}));

    // The same document is played again from another action, written out and parsed anew because
    // each Host owns its tree.
    Host list(host.doc.toString(), "List");
    // These are the very targets in the list, so a check against them is met by the first answer.
    list.position = [](const QString &obj) { return obj == "J1" ? 1.0 : 3.0; };
    ASSERT_TRUE(list.run());
    // Each mml with a speed becomes a line of its own; the second one, which has none, releases
    // nothing.
    EXPECT_EQ(list.released, (QStringList{"SET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=1, Speed=2;",
                                          "SET MOTIONPARA: OBJECT=\"J2\", PARATYPE=\"ANGLE\", Angle=3, Speed=4;",
                                          "Z;"}));
}

TEST(CommandStateMachine, HostileFilesCannotHangOrInjectScript)
{
    // rmax is spliced into the script only as a number.
    Host rand(R"(<root><action name="A"><start nextId="r"/>
        <rand id="r" rmax="0); globalThis.hacked = 1; (0" nextId="c"/>
        <condition id="c" trueBranch="t"><![CDATA[typeof hacked === "undefined" && rand === 0]]></condition>
        <command id="t">SAFE;</command></action></root>)", "A");
    // The text in rmax is no number, so rand stays 0 and no global `hacked` appears; the condition
    // tests both.
    ASSERT_TRUE(rand.run());
    EXPECT_EQ(rand.released, QStringList{"SAFE;"});

    // A runaway script is interrupted and the run goes on.
    Host loop(R"(<root><action name="A"><start nextId="j"/>
        <jsnode id="j" nextId="c"><![CDATA[while (true) {}]]></jsnode>
        <command id="c">AFTER;</command></action></root>)", "A");
    QElapsedTimer t;
    t.start();
    // Far more than the 100 ms a script may take, so reaching this limit would mean that the
    // interruption did not work.
    ASSERT_TRUE(loop.run(3000));
    EXPECT_EQ(loop.released, QStringList{"AFTER;"});
    EXPECT_TRUE(loop.logs.join("|").contains("interrupted"));

    // A self-reference is cut at the depth limit.
    Host cycle(R"(<root><action name="A"><start nextId="r"/><reference id="r" refAction="A" nextId=""/>
        </action></root>)", "A");
    // The action refers to itself, so without a limit each level would open another and the run
    // would never finish.
    ASSERT_TRUE(cycle.run());
    EXPECT_TRUE(cycle.logs.join("|").contains("nested deeper"));

    // A huge repeat count without an entry node ends at once.
    Host empty(R"(<root><action name="A"><repeat>2000000000</repeat></action></root>)", "A");
    t.restart();
    ASSERT_TRUE(empty.run());
    // Counting through two billion empty passes would take far longer, so the repetition has to be
    // given up as soon as there is nothing to enter.
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_TRUE(empty.progress.isEmpty());
}

TEST(CommandStateMachine, StopWhileWaitingForDataEndsCleanly)
{
    Host host(R"(<root><action name="A"><start nextId="c"/>
        <condition id="c" targetObject="J1" trueBranch="t"><![CDATA[true]]></condition>
        <command id="t">T;</command></action></root>)", "A");
    // The stop is queued from within the request, so it arrives while the machine waits for a
    // position. No position function is set, so nothing else answers.
    QObject::connect(host.machine.get(), &CommandStateMachine::requestData, host.machine.get(),
                     [&] { QMetaObject::invokeMethod(host.machine.get(), &CommandStateMachine::stop, Qt::QueuedConnection); });
    ASSERT_TRUE(host.run());
    // The script would be true, but the stop comes before the branch is taken and T is not
    // released.
    EXPECT_TRUE(host.released.isEmpty());
    // Gives late timers and queued calls time to arrive; none of them may bring the stopped
    // machine back to life.
    QTest::qWait(50);
    EXPECT_FALSE(host.machine->hasNextStep());
}

} // namespace
