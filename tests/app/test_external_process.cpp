/*
 * Runs ExternalProcessMnger against a real child process and checks its return values, its
 * signals, its state and the record the child leaves. The fixture copies a simulator executable
 * into a temporary application folder, and environment variables tell that executable where to
 * write its arguments and how to behave. The runners are built on that folder, and each spy is
 * attached before the launch it observes. Process results arrive as events, so the tests wait in
 * the event loop before they compare.
 */
#include "ExternalProcessMnger.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using PS = ExternalProcessMnger::ProcessState;
const QString kSimulator = QStringLiteral(ZEM_SIM_TOOLS_DIR "/simulator_sim");
// Relative to the application folder. SetUp copies the simulator to this path, so the ending is
// just part of the name.
const QString kProgram = QStringLiteral("external_programs/MUJOCO/basic.exe");

class ExternalRunner : public testing::Test
{
protected:
    // appDir is the base given to the runner, while elsewhere holds the model, the argument record
    // and the working directory. A path resolved against the wrong one finds nothing.
    QTemporaryDir appDir;
    QTemporaryDir elsewhere;
    QString argvFile;
    QString model;
    QString previousDir;

    void SetUp() override
    {
        ASSERT_TRUE(QDir(appDir.path()).mkpath(QStringLiteral("external_programs/MUJOCO")));
        ASSERT_TRUE(QFile::copy(kSimulator, appDir.filePath(kProgram)));
        argvFile = elsewhere.filePath(QStringLiteral("argv.txt"));
        // The child inherits this environment, so the variable must be set before a runner starts
        // it.
        qputenv("ZEM_SIMULATOR_SIM_ARGV_FILE", argvFile.toLocal8Bit());
        // The spaces in the name show whether the path reaches the program as one argument or is
        // split.
        model = elsewhere.filePath(QStringLiteral("my robot model.xml"));
        QFile f(model);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<mujoco/>");
        previousDir = QDir::currentPath();
        QDir::setCurrent(elsewhere.path()); // relative programs must not resolve against this
    }

    // Undoes process-wide changes that would otherwise reach the next test. The mode variable is
    // set by single tests but removed here, so it also goes away when an assertion ends a test
    // early.
    void TearDown() override
    {
        QDir::setCurrent(previousDir);
        qunsetenv("ZEM_SIMULATOR_SIM_ARGV_FILE");
        qunsetenv("ZEM_SIMULATOR_SIM_MODE");
    }

    // Keeps the whole sequence in order, so a repeated or skipped state shows in the comparison
    // and not just a wrong final one.
    static QList<int> states(const QSignalSpy &spy)
    {
        QList<int> s;
        for (const auto &args : spy)
            s << args[0].toInt();
        return s;
    }

    // Expects one argument per line with a closing newline, so the split leaves an empty last
    // piece to drop: "a\nb\n" gives a, b and "", then a and b. An unreadable or empty file gives
    // an empty list.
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

TEST_F(ExternalRunner, RunsAProgramOfTheFolderWithTheWholeArgumentString)
{
    ExternalProcessMnger runner(nullptr, appDir.path());
    QSignalSpy stateSpy(&runner, &ExternalProcessMnger::stateChanged);
    QSignalSpy out(&runner, &ExternalProcessMnger::standardOutput);
    QSignalSpy finished(&runner, &ExternalProcessMnger::finished);

    ASSERT_TRUE(runner.start(kProgram, model));
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(runner.program(), QDir(appDir.path()).absoluteFilePath(kProgram));
    EXPECT_EQ(recordedArgv(), QStringList{model});
    EXPECT_EQ(states(stateSpy), (QList<int>{PS::Starting, PS::Running, PS::Finished}));
    EXPECT_EQ(finished.at(0).at(0).toInt(), 0);
    // Output can arrive in several pieces, so they are joined before the search; the text may be
    // split between two signals.
    QByteArray printed;
    for (const auto &args : out)
        printed += args[0].toByteArray();
    EXPECT_TRUE(printed.contains("Loading model: " + model.toLocal8Bit()));
}

TEST_F(ExternalRunner, RefusesProgramsThatAreMissingOrOutsideTheFolder)
{
    // This copy exists and can be executed, so its refusal comes from its place and not from a
    // failed launch.
    const QString outside = appDir.filePath(QStringLiteral("basic.exe"));
    ASSERT_TRUE(QFile::copy(kSimulator, outside));
    // The path with ".." begins inside the folder but names the outside copy, so comparing the
    // start of the text would not be enough to refuse it.
    const QString cases[] = {
        QStringLiteral("external_programs/MUJOCO/missing.exe"),
        outside,
        QStringLiteral("external_programs/../basic.exe"),
        kSimulator,
        QStringLiteral("external_programs"),
        QStringLiteral("/bin/sh"),
    };
    for (const QString &program : cases) {
        SCOPED_TRACE(program.toStdString());
        ExternalProcessMnger runner(nullptr, appDir.path());
        QSignalSpy stateSpy(&runner, &ExternalProcessMnger::stateChanged);
        EXPECT_FALSE(runner.start(program, model));
        // A path refusal stores nothing, unlike a start refused because a program is already
        // running.
        EXPECT_EQ(runner.state(), PS::NotStarted);
        EXPECT_TRUE(stateSpy.isEmpty());
        EXPECT_TRUE(runner.program().isEmpty());
    }
    // The simulator writes this file when it runs, so its absence shows that no refused copy was
    // launched.
    EXPECT_FALSE(QFile::exists(argvFile));
}

TEST_F(ExternalRunner, EndStatesFollowHowTheProgramEnded)
{
    const struct {
        const char *mode;
        PS end;
        bool stderrText;
    } cases[] = {{"exit", PS::Finished, false}, {"fail", PS::Finished, true},
                 {"crash", PS::Crashed, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        qputenv("ZEM_SIMULATOR_SIM_MODE", c.mode);
        ExternalProcessMnger runner(nullptr, appDir.path());
        QSignalSpy stateSpy(&runner, &ExternalProcessMnger::stateChanged);
        QSignalSpy err(&runner, &ExternalProcessMnger::standardError);
        QSignalSpy finished(&runner, &ExternalProcessMnger::finished);
        ASSERT_TRUE(runner.start(kProgram, model));
        ASSERT_TRUE(finished.wait(5000));
        EXPECT_EQ(runner.state(), c.end);
        EXPECT_EQ(states(stateSpy), (QList<int>{PS::Starting, PS::Running, c.end}));
        // Gives the event loop time to deliver error text that arrives after finished, and
        // unwanted text time to show up.
        QTest::qWait(10);
        EXPECT_EQ(!err.isEmpty(), c.stderrText);
    }
}

TEST_F(ExternalRunner, StartWhileRunningIsRefusedAndStoresTheProgramForTheNextLaunch)
{
    qputenv("ZEM_SIMULATOR_SIM_MODE", "run");
    QDir(appDir.path()).mkpath(QStringLiteral("external_programs/OTHER"));
    ASSERT_TRUE(QFile::copy(kSimulator, appDir.filePath("external_programs/OTHER/other.exe")));
    ExternalProcessMnger runner(nullptr, appDir.path());
    QSignalSpy started(&runner, &ExternalProcessMnger::started);
    ASSERT_TRUE(runner.start(kProgram, model));
    ASSERT_TRUE(zem::test::waitUntil([&] { return runner.state() == PS::Running; }));
    EXPECT_FALSE(runner.start(QStringLiteral("external_programs/OTHER/other.exe"), "x"));
    EXPECT_EQ(runner.state(), PS::Running) << "the running program is untouched";
    // From here program and arguments describe the next launch, not the process that is still
    // running.
    EXPECT_EQ(runner.program(), QDir(appDir.path()).absoluteFilePath("external_programs/OTHER/other.exe"));
    EXPECT_EQ(runner.arguments(), QStringList{"x"});

    // restart stops the running program (terminate) and runs the stored one.
    QSignalSpy finished(&runner, &ExternalProcessMnger::finished);
    runner.restart();
    // The count is 1 as soon as restart returns, so the old program has ended within the call and
    // not in a later event.
    EXPECT_EQ(finished.count(), 1);
    ASSERT_TRUE(zem::test::waitUntil([&] { return runner.state() == PS::Running; }));
    EXPECT_EQ(started.count(), 2);
    // Running can be reported before the child has written its record, so the file is polled until
    // the first launch's argument is replaced.
    EXPECT_TRUE(zem::test::waitUntil([&] { return recordedArgv() == QStringList{"x"}; }));
}

TEST_F(ExternalRunner, ProgramsThatCannotStartEndInFailedToStart)
{
    // restart before any start runs the empty program.
    {
        ExternalProcessMnger runner(nullptr, appDir.path());
        QSignalSpy errors(&runner, &ExternalProcessMnger::errorOccurred);
        runner.restart();
        EXPECT_EQ(runner.state(), PS::FailedToStart);
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.at(0).at(0).value<QProcess::ProcessError>(), QProcess::FailedToStart);
    }
    // A file of the folder that is not executable.
    const QString text = QStringLiteral("external_programs/MUJOCO/readme.txt");
    // The new file has no execute permission, so it passes the folder check and fails only at
    // launch. That is why Starting is reported here, while a refused path reports no state.
    QFile f(appDir.filePath(text));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ExternalProcessMnger runner(nullptr, appDir.path());
    QSignalSpy stateSpy(&runner, &ExternalProcessMnger::stateChanged);
    EXPECT_FALSE(runner.start(text, model));
    EXPECT_EQ(runner.state(), PS::FailedToStart);
    EXPECT_EQ(states(stateSpy), (QList<int>{PS::Starting, PS::FailedToStart}));
}

TEST_F(ExternalRunner, DestructorKillsARunningProgram)
{
    qputenv("ZEM_SIMULATOR_SIM_MODE", "run");
    qint64 pid = 0;
    {
        ExternalProcessMnger runner(nullptr, appDir.path());
        ASSERT_TRUE(runner.start(kProgram, model));
        ASSERT_TRUE(zem::test::waitUntil([&] { return runner.state() == PS::Running; }));
        // The id must be read while the runner lives, because the process object is its child and
        // goes with it.
        pid = runner.findChild<QProcess *>()->processId();
        ASSERT_GT(pid, 0);
    }
    // Linux keeps a /proc entry for a killed child until its parent has collected it, so a missing
    // entry shows that the destructor also waited for the end.
    EXPECT_FALSE(QDir(QStringLiteral("/proc/%1").arg(pid)).exists());
}

} // namespace
