/*
 * Checks the path of command lines from a text list down to the executor, which is replaced here
 * by a recorder that notes each line and its time. RepeatBatchCmd plays its list through a
 * BatchCmdRunner once per repetition, and that runner sorts the lines into one queue per object,
 * where a StayTime holds back only its own queue. Lines without waits run inside the starting
 * call, so their results can be read at once; lines with waits need the event loop, which
 * waitUntil and qWait keep turning. The remaining tests cover the helpers around this path:
 * reading the stay time, gathering refused lines, keeping lists by name and expanding "ALL".
 */
#include "AllObjectExpansion.h"
#include "BatchCmdRunner.h"
#include "ICommandExecutor.h"
#include "NotRunLines.h"
#include "ObjCmdRunner.h"
#include "RepeatBatchCmd.h"
#include "RepeatBatchMnger.h"
#include "TestWait.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records what the runners hand to the facade, with the time since construction.
class RecordingExecutor : public ICommandExecutor
{
public:
    // atMs counts milliseconds from the recorder's construction, so only differences between two
    // calls mean anything.
    struct Call { QString line; qint64 atMs; };
    QList<Call> executed;
    QStringList stopped;
    QElapsedTimer clock;

    RecordingExecutor() { clock.start(); }
    // Lines holding "REFUSE" fail with the reason "refused <object>".
    int executeCommand(const QString &line, QString &refusal) override
    {
        // The line is recorded before the refusal is decided, so `executed` counts refused lines
        // as well.
        executed.append({line, clock.elapsed()});
        if (!line.contains("REFUSE"))
            return 0;
        // Takes the text between "OBJECT=" and the next comma: "SET MOTIONPARA: OBJECT=A,
        // PARATYPE=ANGLE" gives "A", and so the reason "refused A".
        refusal = "refused " + line.section("OBJECT=", 1).section(',', 0, 0);
        return -1;
    }
    int stopTestTask(const QString &line) override
    {
        stopped << line;
        return 0;
    }
    QStringList lines() const
    {
        QStringList out;
        for (const auto &c : executed)
            out << c.line;
        return out;
    }
};

TEST(ObjCmdRunner, StayTimeParsing)
{
    struct Case { const char *line; bool ok; const char *obj; int stay; };
    // A line counts as a stay line only if it has both an object and a StayTime. A value that is
    // no int still counts but reads as 0: "1.5" has a fraction, and 99999999999 is beyond the int
    // limit of 2147483647. A negative number is passed on as it is.
    const Case cases[] = {
        {"SET SUSPENDTIME: OBJECT=J1, StayTime=200;", true, "J1", 200},
        {"SET SUSPENDTIME: OBJECT=J1, StayTime=1.5;", true, "J1", 0},
        {"SET SUSPENDTIME: OBJECT=J1, StayTime=-100;", true, "J1", -100},
        {"SET SUSPENDTIME: OBJECT=J1, StayTime=99999999999;", true, "J1", 0},
        {"SET SUSPENDTIME: StayTime=5;", false, "", 0},
        {"SET RUNMODE: OBJECT=J1, RUNMODE=STOP;", false, "", 0},
        {"no colon", false, "", 0},
    };
    for (const auto &c : cases) {
        // The preset values show that a line that does not match leaves both outputs untouched.
        QString obj = "keep";
        int stay = 77;
        EXPECT_EQ(ObjCmdRunner::getStayTime(c.line, obj, stay), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(obj, c.obj) << c.line;
            EXPECT_EQ(stay, c.stay) << c.line;
        } else {
            EXPECT_EQ(obj, "keep");
            EXPECT_EQ(stay, 77);
        }
    }
}

TEST(BatchCmdRunner, QueuesRunPerObjectAndWaitOnlyForThemselves)
{
    RecordingExecutor facade;
    BatchCmdRunner batch;
    batch.setCompositeSys(&facade);
    QSignalSpy finished(&batch, &BatchCmdRunner::sigBatchFinished);
    // B is listed first to show that the order between objects comes from the map and not from the
    // list. The last two entries are dropped, one for its missing semicolon and one for its
    // missing object, which leaves three lines to run.
    batch.setCmdList({"SET RUNMODE: OBJECT=B, RUNMODE=STOP;",
                      "SET SUSPENDTIME: OBJECT=A, PARATYPE=BY_TIME, StayTime=150;",
                      "SET RUNMODE: OBJECT=A, RUNMODE=STOP;",
                      "no semicolon OBJECT=A",
                      "SET RUNMODE: RUNMODE=STOP;"});
    batch.start();
    // Map order: A's first line, then B's line at once; A's second line after the wait.
    ASSERT_EQ(facade.executed.size(), 2);
    EXPECT_TRUE(facade.executed[0].line.contains("OBJECT=A"));
    EXPECT_TRUE(facade.executed[1].line.contains("OBJECT=B"));
    // A's second line is still waiting, and the batch ends only when every queue is empty.
    EXPECT_EQ(finished.count(), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return finished.count() == 1; }, 2000));
    ASSERT_EQ(facade.executed.size(), 3);
    // Ten milliseconds less than the StayTime of 150, as a timer may fire slightly early.
    EXPECT_GE(facade.executed[2].atMs - facade.executed[0].atMs, 140);
    EXPECT_TRUE(batch.isFinished());
}

TEST(BatchCmdRunner, StopCancelsTheWaitAndTheTestTask)
{
    RecordingExecutor facade;
    BatchCmdRunner batch;
    batch.setCompositeSys(&facade);
    QSignalSpy finished(&batch, &BatchCmdRunner::sigBatchFinished);
    // The StayTime of 5000 ms keeps the batch waiting for certain when stop() is called right
    // after start().
    const QString task = "STR RUNMODETASK: OBJECT=J, RUNMODE=SPEED, StayTime=5000;";
    batch.setCmdList({task, "SET RUNMODE: OBJECT=J, RUNMODE=STOP;"});
    batch.start();
    batch.stop();
    // stop() hands the executor the very line whose wait it cancels, so that the task can be ended
    // by its own text.
    EXPECT_EQ(facade.stopped, QStringList{task});
    EXPECT_TRUE(batch.isFinished());
    batch.stop();
    EXPECT_EQ(facade.stopped.size(), 2) << "the wait line is remembered";
    // Delivers anything still queued, so a finish signal posted late would be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 0) << "a stop emits nothing";
    // Only the task itself ran; the STOP line queued behind it was thrown away.
    EXPECT_EQ(facade.executed.size(), 1);

    // A list without one valid line adds nothing and emits nothing.
    BatchCmdRunner empty;
    QSignalSpy none(&empty, &BatchCmdRunner::sigBatchFinished);
    empty.setCmdList({"no semicolon", "SET RUNMODE: RUNMODE=STOP;"});
    empty.start();
    EXPECT_EQ(none.count(), 0);
}

// A line the facade cannot run is noted with its reason and still keeps its wait; a line that
// fails in every repetition is listed once with its count, and the one message names the lines.
TEST(RepeatBatchCmd, GathersTheLinesThatCouldNotRunAndKeepsTheirWaits)
{
    RecordingExecutor facade;
    RepeatBatchCmd list;
    list.runner().setCompositeSys(&facade);
    QSignalSpy finished(&list, &RepeatBatchCmd::sigBatchCmdRunFinshed);
    // In each repetition A, B and C send their first lines at once, as calls 0 to 2, and A's
    // second line follows after 120 ms as call 3. Two repetitions of four lines make the eight
    // calls expected below.
    list.executeCommandList("SET MOTIONPARA: OBJECT=A, PARATYPE=ANGLE, Angle=REFUSE, StayTime=120;\n"
                            "SET RUNMODE: OBJECT=A, RUNMODE=STOP;\n"
                            "SET RUNMODE: OBJECT=B, RUNMODE=STOP;\n"
                            "SET RUNMODE: OBJECT=C, RUNMODE=REFUSE;\n",
                            2);
    ASSERT_TRUE(zem::test::waitUntil([&] { return finished.count() == 1; }, 3000));
    ASSERT_EQ(facade.executed.size(), 8);
    // A's second line of each repetition waited for the refused line's StayTime.
    EXPECT_EQ(facade.executed[3].line, "SET RUNMODE: OBJECT=A, RUNMODE=STOP;");
    EXPECT_GE(facade.executed[3].atMs - facade.executed[0].atMs, 110);

    const NotRunLines lines = list.runner().takeNotRunLines();
    // Four refusals make two entries, since a line refused again for the same reason only raises
    // the count.
    ASSERT_EQ(lines.entries().size(), 2);
    EXPECT_EQ(lines.entries()[0].line, "SET MOTIONPARA: OBJECT=A, PARATYPE=ANGLE, Angle=REFUSE, StayTime=120;");
    EXPECT_EQ(lines.entries()[0].reason, "refused A");
    EXPECT_EQ(lines.entries()[0].count, 2);
    EXPECT_EQ(lines.entries()[1].reason, "refused C");
    const QString message = lines.message();
    // The message counts distinct lines, 2 here, and not the four refusals.
    EXPECT_TRUE(message.contains("以下 2 行")) << message.toStdString();
    EXPECT_TRUE(message.contains("Angle=REFUSE") && message.contains("RUNMODE=REFUSE")) << message.toStdString();
    EXPECT_FALSE(message.contains("OBJECT=B")) << "a line that ran is not listed";
    EXPECT_TRUE(list.runner().takeNotRunLines().isEmpty()) << "taken once";
}

TEST(NotRunLines, ListsABoundedNumberOfLines)
{
    NotRunLines lines;
    EXPECT_TRUE(lines.message().isEmpty());
    // Adds L0 to L24, five more than the message shows.
    for (int i = 0; i < NotRunLines::kShownLines + 5; ++i)
        lines.add(QString("L%1;").arg(i), "why");
    NotRunLines other;
    other.add("L0;", "why");
    // The same line with another reason gets its own entry. The first L0 merges with the one
    // already listed, so append() turns 25 entries into 26.
    other.add("L0;", "another reason");
    lines.append(other);
    EXPECT_EQ(lines.entries().size(), NotRunLines::kShownLines + 6);
    EXPECT_EQ(lines.entries()[0].count, 2);
    const QString message = lines.message();
    EXPECT_TRUE(message.contains("L19;"));
    EXPECT_FALSE(message.contains("L20;"));
    // Of the 26 entries L0 to L19 are shown, and the remaining 6 appear only as a number.
    EXPECT_TRUE(message.contains("另有 6 行")) << message.toStdString();
}

TEST(RepeatBatchCmd, ReportsProgressPerRepetitionWithoutNesting)
{
    RecordingExecutor facade;
    RepeatBatchCmd list;
    list.runner().setCompositeSys(&facade);
    QSignalSpy progress(&list, &RepeatBatchCmd::sigBatchProgress);
    QSignalSpy finished(&list, &RepeatBatchCmd::sigBatchCmdRunFinshed);

    EXPECT_EQ(list.executeCommandList("SET RUNMODE: OBJECT=J, RUNMODE=STOP;", 3), 0);
    ASSERT_EQ(progress.count(), 3);
    for (int i = 0; i < 3; ++i) {
        // Argument 1 is the running repetition, counted from 1, and argument 2 is the total.
        EXPECT_EQ(progress[i][1].toUInt(), uint(i + 1));
        EXPECT_EQ(progress[i][2].toUInt(), 3u);
    }
    // The finish is reported once for the whole list, not once per repetition.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(facade.executed.size(), 3);

    // 100000 repetitions without waits: the stack does not grow with the count.
    facade.executed.clear();
    progress.clear();
    finished.clear();
    // With a nested call per repetition this count would exhaust the stack, so the repetitions
    // have to run in a loop.
    list.executeCommandList("SET RUNMODE: OBJECT=J, RUNMODE=STOP;", 100000);
    EXPECT_EQ(facade.executed.size(), 100000);
    EXPECT_EQ(progress.count(), 100000);
    EXPECT_EQ(finished.count(), 1);

    // Count 0 runs once.
    finished.clear();
    progress.clear();
    list.executeCommandList("SET RUNMODE: OBJECT=J, RUNMODE=STOP;", 0);
    EXPECT_EQ(progress.count(), 1);
    EXPECT_EQ(finished.count(), 1);
}

TEST(RepeatBatchCmd, WaitingRepetitionsAndStop)
{
    RecordingExecutor facade;
    RepeatBatchCmd list;
    list.runner().setCompositeSys(&facade);
    QSignalSpy progress(&list, &RepeatBatchCmd::sigBatchProgress);
    QSignalSpy finished(&list, &RepeatBatchCmd::sigBatchCmdRunFinshed);
    list.executeCommandList("SET SUSPENDTIME: OBJECT=J, StayTime=30;\nSET RUNMODE: OBJECT=K, RUNMODE=STOP;", 2);
    // Progress is reported when a repetition starts: the first is counted although J is still
    // waiting.
    EXPECT_EQ(progress.count(), 1);
    ASSERT_TRUE(zem::test::waitUntil([&] { return finished.count() == 1; }, 2000));
    EXPECT_EQ(progress.count(), 2);
    // K has nothing to wait for, yet its line of the second repetition runs only after J's wait
    // has ended the first.
    EXPECT_EQ(facade.executed.size(), 4);

    finished.clear();
    progress.clear();
    list.executeCommandList("SET SUSPENDTIME: OBJECT=J, StayTime=30;", 5);
    list.stopCommandList();
    // Longer than two of the 30 ms waits, so a timer that survived the stop would start another
    // repetition and raise the progress count.
    QTest::qWait(80);
    EXPECT_EQ(finished.count(), 0) << "nothing follows a stop";
    EXPECT_EQ(progress.count(), 1);

    // A list without valid lines runs its repetitions empty and reports its end (it used to
    // hang the caller, waiting for an end that never came).
    progress.clear();
    finished.clear();
    list.executeCommandList("nothing valid", 4);
    EXPECT_EQ(progress.count(), 4);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(list.isIdle());
}

TEST(RepeatBatchMnger, KeepsListsByName)
{
    RepeatBatchMnger mng;
    RepeatBatchCmd *a = mng.createRepeatBatchCmd("a");
    // Creating a name that exists returns the list already there, so pointers held by callers stay
    // valid.
    EXPECT_EQ(mng.createRepeatBatchCmd("a"), a);
    EXPECT_EQ(mng.getRepeatBatchCmd("a"), a);
    EXPECT_EQ(mng.getRepeatBatchCmd("b"), nullptr);
    mng.createRepeatBatchCmd("");
    // An empty name is an ordinary key, and names come out sorted: "" stands before "a" although
    // it was created later.
    EXPECT_EQ(mng.getNames(), (QStringList{"", "a"}));
    // Removing an unknown name changes nothing.
    mng.rmvRepeatBatchCmd("zzz");
    EXPECT_EQ(mng.getNames().size(), 2);
    mng.rmvRepeatBatchCmd("a");
    EXPECT_EQ(mng.getNames(), QStringList{""});
    mng.rmvAll();
    EXPECT_TRUE(mng.getNames().isEmpty());
}

TEST(AllObjectExpansion, ExpandsPerJointAndHand)
{
    const QStringList joints = {"J1", "J2", "J3"};
    const QStringList hands = {"H1"};
    // The kind of command decides what "ALL" covers: RUNMODE goes to the joints, HANDACTION to the
    // hands and SUSPENDTIME to both, joints first.
    EXPECT_EQ(expandAllObjectCmds("SET RUNMODE: OBJECT=\"ALL\", RUNMODE=STOP;", joints, hands),
              "SET RUNMODE: OBJECT=\"J1\", RUNMODE=STOP;\nSET RUNMODE: OBJECT=\"J2\", RUNMODE=STOP;\n"
              "SET RUNMODE: OBJECT=\"J3\", RUNMODE=STOP;\n");
    // Without joints nothing is left of the line; the hands do not step in for them.
    EXPECT_EQ(expandAllObjectCmds("SET RUNMODE: OBJECT=\"ALL\", RUNMODE=STOP;", {}, hands), "");
    EXPECT_EQ(expandAllObjectCmds("SET SUSPENDTIME: OBJECT=\"ALL\", StayTime=5;", {"J1"}, hands),
              "SET SUSPENDTIME: OBJECT=\"J1\", StayTime=5;\nSET SUSPENDTIME: OBJECT=\"H1\", StayTime=5;\n");
    EXPECT_EQ(expandAllObjectCmds("SET HANDACTION: OBJECT=\"ALL\", ACTION=OPEN;", joints, hands),
              "SET HANDACTION: OBJECT=\"H1\", ACTION=OPEN;\n");
    // Without the quotes the object reads as ALL but nothing is replaced.
    EXPECT_EQ(expandAllObjectCmds("SET RUNMODE: OBJECT = ALL, RUNMODE=STOP;", {"J1"}, {}),
              "SET RUNMODE: OBJECT = ALL, RUNMODE=STOP;\n");
    // An "ALL" line of an unknown kind and a line that cannot be read are dropped. A line naming
    // one object passes unchanged, even though J9 is not among the joints given.
    EXPECT_EQ(expandAllObjectCmds("UNKNOWN: OBJECT=\"ALL\";\nbroken\nSET X: OBJECT=J9;", joints, hands),
              "SET X: OBJECT=J9;\n");
}

} // namespace
