/*
 * Runs StLinkProgramme against a simulated command line tool and checks the arguments it passes,
 * the status it reports and the output it hands on. The simulator is steered by environment
 * variables, which a child process receives when it starts, so they must be set before burnBin. It
 * writes its arguments to a file that the tests read back. A run that ends sends a status and a
 * message; tests that wait for the message expect the status to be there already.
 */
#include "StLinkProgramme.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kTool = QStringLiteral(ZEM_SIM_TOOLS_DIR "/st_link_cli_sim");

// Each test gets its own directory, argument file and firmware image.
class StLinkRun : public testing::Test
{
protected:
    QTemporaryDir dir;
    QString argvFile;
    QString image;

    void SetUp() override
    {
        argvFile = dir.filePath(QStringLiteral("argv.txt"));
        qputenv("ZEM_STLINK_SIM_ARGV_FILE", argvFile.toLocal8Bit());
        image = writeImage(QStringLiteral("motor_17bit.bin"));
    }

    // The variables belong to the process, so a mode or delay left set would change the runs of
    // the next test.
    void TearDown() override
    {
        qunsetenv("ZEM_STLINK_SIM_ARGV_FILE");
        qunsetenv("ZEM_STLINK_SIM_MODE");
        qunsetenv("ZEM_STLINK_SIM_DELAY_MS");
    }

    // Returns the full path in the test's directory. The file is closed, and so written out, when
    // f goes out of scope.
    QString writeImage(const QString &name)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, '\x5a'));
        return f.fileName();
    }

    // The simulator ends each argument with a line break, so the split leaves an empty last piece,
    // which is removed: "a\nb\n" gives a, b and an empty text, and two remain. A missing file
    // gives an empty list.
    QStringList recordedArgv()
    {
        QFile f(argvFile);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'));
        lines.removeLast();
        return lines;
    }
};

// Success needs the exact phrase, upper and lower case included. The missing probe phrase wins
// even when both are printed, and empty output counts as a failure.
TEST(StLinkProgramme, StatusFromThePrintedPhrases)
{
    const struct {
        const char *output;
        int status;
    } cases[] = {
        {"...\nProgramming Complete.\n", 1},
        {"No ST-LINK detected!\n", -2},
        {"Programming Complete.\nNo ST-LINK detected\n", -2},
        {"programming complete.\n", -2},
        {"PROGRAMMING COMPLETE\n", -2},
        {"", -2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StLinkProgramme::parseBurnResult(QString::fromUtf8(c.output)), c.status)
            << c.output;
}

TEST_F(StLinkRun, PassesExactlyTheProgrammingArguments)
{
    StLinkProgramme programme;
    QSignalSpy status(&programme, &StLinkProgramme::sigBurnStatus);
    ASSERT_TRUE(programme.burnBin(kTool, image));
    ASSERT_TRUE(status.wait(5000));
    // Fifteen arguments in a fixed order, with the image at index 13 and the start address last.
    const QStringList expected = {"-c", "SWD", "-rOB", "-OB", "RDP=1", "-rOB", "-OB", "RDP=0",
                                  "-rOB", "-ME", "-V", "while_programming", "-P", image,
                                  "0X08000000"};
    EXPECT_EQ(recordedArgv(), expected);
    EXPECT_EQ(status.at(0).at(0).toInt(), 1);
}

TEST_F(StLinkRun, FileNamesStayOneArgumentAndNeverBecomeOptions)
{
    // A shell would split this name at the blanks and run the parts after the semicolon, which
    // would create the file pwned that is looked for at the end.
    const QString hostile = writeImage(QStringLiteral("a b;touch pwned $(id).bin"));
    const QString dashed = QStringLiteral("-ME.bin");
    writeImage(dashed);
    const QString previous = QDir::currentPath();
    // The bare name -ME.bin is relative, so the file is found only from inside the directory.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const QString &file : {hostile, dashed}) {
        SCOPED_TRACE(file.toStdString());
        StLinkProgramme programme;
        QSignalSpy status(&programme, &StLinkProgramme::sigBurnStatus);
        programme.burnBin(kTool, file);
        ASSERT_TRUE(status.wait(5000));
        const QStringList argv = recordedArgv();
        // Stops before argv[13] is read from a list that is too short. The count also shows that
        // the file holds the arguments of one run only.
        ASSERT_EQ(argv.size(), 15);
        // The name -ME.bin must arrive as ./-ME.bin, since it would otherwise begin like the
        // option -ME. The other name is a full path and passes unchanged.
        EXPECT_EQ(argv[13], file.startsWith('-') ? "./" + file : file);
        EXPECT_EQ(status.at(0).at(0).toInt(), 1);
    }
    QDir::setCurrent(previous);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}

// Here the exit code counts too: the phrase alone gives 1 in parseBurnResult, but a run reports 1
// only if the tool also ended normally.
TEST_F(StLinkRun, StatusFollowsPhrasesAndExitCode)
{
    const struct {
        const char *mode;
        int status;
        const char *inMessage;
    } cases[] = {
        {"ok", 1, "Programming Complete."},
        {"no_probe", -2, "No ST-LINK detected!"},
        {"both", -2, "No ST-LINK detected!"},
        {"lower_case", -2, "programming complete."},
        {"exit_error", -2, "Programming Complete."}, // phrase printed, but the tool failed
        {"crash", -2, "Programming 40%"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        qputenv("ZEM_STLINK_SIM_MODE", c.mode);
        StLinkProgramme programme;
        QSignalSpy status(&programme, &StLinkProgramme::sigBurnStatus);
        QSignalSpy msg(&programme, &StLinkProgramme::sigBurnProcessMsg);
        ASSERT_TRUE(programme.burnBin(kTool, image));
        // Waiting for the message covers both signals, as the status must have been sent by then.
        ASSERT_TRUE(zem::test::waitUntil([&] { return msg.count() == 1; }, 5000));
        ASSERT_EQ(status.count(), 1);
        EXPECT_EQ(status.at(0).at(0).toInt(), c.status);
        EXPECT_TRUE(msg.at(0).at(0).toString().contains(QString::fromUtf8(c.inMessage)));
    }
}

TEST_F(StLinkRun, MessageIsExactlyThisRunsOutput)
{
    StLinkProgramme programme;
    QSignalSpy msg(&programme, &StLinkProgramme::sigBurnProcessMsg);
    qputenv("ZEM_STLINK_SIM_MODE", "no_probe");
    programme.burnBin(kTool, image);
    ASSERT_TRUE(msg.wait(5000));
    EXPECT_EQ(msg.at(0).at(0).toString(),
              "ST-LINK command line programmer (stand-in)\n\nNo ST-LINK detected!\n");

    qputenv("ZEM_STLINK_SIM_MODE", "silent");
    // Created after the first run, so its entry 0 belongs to the second run, while the message spy
    // already holds one entry and finds the second at index 1.
    QSignalSpy status(&programme, &StLinkProgramme::sigBurnStatus);
    programme.burnBin(kTool, image);
    ASSERT_TRUE(msg.wait(5000));
    EXPECT_EQ(status.at(0).at(0).toInt(), -2);
    EXPECT_EQ(msg.at(1).at(0).toString(), QString());

    // What the tool writes to standard error is not part of the message.
    qputenv("ZEM_STLINK_SIM_MODE", "exit_error");
    programme.burnBin(kTool, image);
    ASSERT_TRUE(msg.wait(5000));
    EXPECT_TRUE(msg.at(2).at(0).toString().contains("Programming Complete.")) << msg.at(2).at(0).toString().toStdString();
    EXPECT_FALSE(msg.at(2).at(0).toString().contains("ERROR at"));
}

TEST_F(StLinkRun, AToolThatCannotStartReportsAFailure)
{
    // This file exists but is an ordinary data file without permission to run; the other path does
    // not exist at all. Both must end in the same way.
    const QString notExecutable = writeImage(QStringLiteral("ST-LINK_CLI.exe"));
    for (const QString &tool : {dir.filePath(QStringLiteral("missing/ST-LINK_CLI.exe")),
                                notExecutable}) {
        SCOPED_TRACE(tool.toStdString());
        StLinkProgramme programme;
        QSignalSpy status(&programme, &StLinkProgramme::sigBurnStatus);
        QSignalSpy msg(&programme, &StLinkProgramme::sigBurnProcessMsg);
        programme.burnBin(tool, image);
        ASSERT_TRUE(zem::test::waitUntil([&] { return msg.count() == 1; }, 5000));
        EXPECT_EQ(status.count(), 1);
        // The status -1 means the tool never ran, as opposed to -2 for a run that failed.
        EXPECT_EQ(status.at(0).at(0).toInt(), -1);
        EXPECT_EQ(programme.lastExitCode(), -1);
        EXPECT_EQ(msg.at(0).at(0).toString(), QString()) << "the message is the tool's output: none";
        // Gives a second report of the same failure time to appear; exactly one status is allowed
        // for each run.
        QTest::qWait(20);
        EXPECT_EQ(status.count(), 1);
    }
}

TEST_F(StLinkRun, ASecondBurnDuringARunIsRefusedAndTheFirstRunStillReports)
{
    qputenv("ZEM_STLINK_SIM_DELAY_MS", "300");
    StLinkProgramme programme;
    QSignalSpy status(&programme, &StLinkProgramme::sigBurnStatus);
    QSignalSpy msg(&programme, &StLinkProgramme::sigBurnProcessMsg);
    ASSERT_TRUE(programme.burnBin(kTool, image));
    // The argument file appears only once the tool is really running, so the second call meets a
    // live process and not one still starting.
    ASSERT_TRUE(zem::test::waitUntil([&] { return QFile::exists(argvFile); }, 3000));
    QTest::qWait(50);
    EXPECT_TRUE(programme.isRunning());
    EXPECT_FALSE(programme.burnBin(kTool, image));
    ASSERT_TRUE(zem::test::waitUntil([&] { return msg.count() == 1; }, 5000));
    EXPECT_EQ(status.at(0).at(0).toInt(), 1);
    EXPECT_TRUE(msg.at(0).at(0).toString().startsWith("ST-LINK command line programmer"));
    // The refused call must not send a status of its own, neither at once nor later.
    QTest::qWait(50);
    EXPECT_EQ(status.count(), 1);
}

// A programmer that hangs is ended when the user gives up on it: the run reports a failure and
// the next run can start.
TEST_F(StLinkRun, AHungProgrammerEndsWhenCancelled)
{
    StLinkProgramme programme;
    QSignalSpy status(&programme, &StLinkProgramme::sigBurnStatus);
    programme.cancel(); // nothing running: nothing happens
    EXPECT_EQ(status.count(), 0);
    qputenv("ZEM_STLINK_SIM_MODE", "ok");
    // A minute is far beyond the five seconds waited below, so only cancel() can end this run in
    // time.
    qputenv("ZEM_STLINK_SIM_DELAY_MS", "60000");
    ASSERT_TRUE(programme.burnBin(kTool, image));
    QTest::qWait(100);
    ASSERT_TRUE(programme.isRunning());
    programme.cancel();
    ASSERT_TRUE(zem::test::waitUntil([&] { return status.count() == 1; }, 5000));
    // The tool had started, so the status is -2 as for other failed runs, although the exit code
    // is -1 as for a tool that never started.
    EXPECT_EQ(status.at(0).at(0).toInt(), -2);
    EXPECT_EQ(programme.lastExitCode(), -1);
    EXPECT_FALSE(programme.isRunning());
    // The next child must start without the delay, or its status would not arrive within the wait.
    // The mode stays at ok.
    qunsetenv("ZEM_STLINK_SIM_DELAY_MS");
    EXPECT_TRUE(programme.burnBin(kTool, image)) << "a new run starts";
    ASSERT_TRUE(zem::test::waitUntil([&] { return status.count() == 2; }, 5000));
    EXPECT_EQ(status.at(1).at(0).toInt(), 1);
}

} // namespace
