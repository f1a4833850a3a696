/*
 * Checks the start-up steps of AppStartup one by one in the test process, then runs the built
 * program as a child process. The in-process tests follow the order start-up needs: the QML types
 * are registered and the context properties published before the main window loads, since its QML
 * uses both. Each test builds its own engine, but the singletons, the registered types and the
 * environment are shared by the whole process. Tests that publish the bridge first move to a
 * temporary working directory, because config.ini is created there.
 */
#include "AppStartup.h"
#include "AppTestSupport.h"
#include "CTranslator.h"
#include "ConfigFile.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSettings>
#include <QTimer>
#include <QSignalSpy>
#include <gtest/gtest.h>

using zem::test::ScopedWorkingDir;

namespace {

// The whole bridge in its fixed order; what start-up publishes must follow it.
const QStringList bridgeOrder = {
    "appDir",       "CTranslator",  "ConfigFile",      "MotorSearch",
    "MotorOperMng", "AgentServerOper", "GamepadListener", "RobotArm",
    "HumanHelp",    "FileOper",     "HandSearch",      "RobotHand",
    "CompositeSys", "TestController", "DataViewMng",   "ExternalProcessMnger",
};

// Accepts a list whose names appear in bridgeOrder in the same order, gaps allowed. For appDir,
// ConfigFile the search finds index 0, goes on from 1 and finds index 2. For ConfigFile, appDir it
// goes on from 3 and finds nothing, so the result is false. An empty list passes.
bool followsBridgeOrder(const QStringList &published)
{
    qsizetype at = 0;
    for (const QString &name : published) {
        at = bridgeOrder.indexOf(name, at);
        if (at < 0)
            return false;
        // Moves past the match, so a name published twice is not found again and fails the check.
        ++at;
    }
    return true;
}

QUrl fixtureUrl(const char *name)
{
    return QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/") + QString::fromLatin1(name));
}

// Runs the event loop as main does, with a time limit so a missing exit cannot hang the test.
int runEventLoop(int quitAfterMs)
{
    // A result of 0 means that the time ran out before anything else ended the loop; any other
    // value comes from an exit call made while the loop was running.
    QTimer quit;
    quit.setSingleShot(true);
    QObject::connect(&quit, &QTimer::timeout, qApp, [] { QCoreApplication::exit(0); });
    quit.start(quitAfterMs);
    return QCoreApplication::exec();
}

} // namespace

TEST(Startup, PublishesTheBridgeInOrderAfterTheConfigurationIsComplete)
{
    // Declared before the engine, so the engine and the objects it owns are gone before the
    // directory is.
    ScopedWorkingDir dir;
    QQmlApplicationEngine engine;
    const QStringList published = AppStartup::publishContextProperties(engine);

    EXPECT_TRUE(followsBridgeOrder(published)) << published.join(' ').toStdString();
    EXPECT_EQ(published, bridgeOrder) << "the whole bridge, each name once";
    // removeDuplicates returns the number of entries it removed and changes the list, hence the
    // copy.
    EXPECT_EQ(QStringList(published).removeDuplicates(), 0);
    for (const QString &name : published)
        EXPECT_TRUE(engine.rootContext()->contextProperty(name).isValid()) << name.toStdString();

    QQmlContext *context = engine.rootContext();
    EXPECT_EQ(context->contextProperty("appDir").toString(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(context->contextProperty("ConfigFile").value<QObject *>(), ConfigFile::instance());
    EXPECT_EQ(context->contextProperty("CTranslator").value<QObject *>(), CTranslator::instance(&engine));
    // The parent decides the lifetime: objects with the engine as parent are deleted with it,
    // while those with a null parent are not. Moving an object from one group to the other changes
    // when it is destroyed.
    EXPECT_EQ(context->contextProperty("FileOper").value<QObject *>()->parent(), nullptr);
    EXPECT_EQ(context->contextProperty("DataViewMng").value<QObject *>()->parent(), nullptr);
    EXPECT_EQ(context->contextProperty("TestController").value<QObject *>()->parent(), nullptr);
    EXPECT_EQ(context->contextProperty("ExternalProcessMnger").value<QObject *>()->parent(), &engine);
    EXPECT_EQ(context->contextProperty("MotorSearch").value<QObject *>()->parent(), &engine);
    EXPECT_EQ(context->contextProperty("MotorOperMng").value<QObject *>()->parent(), &engine);
    EXPECT_EQ(context->contextProperty("CompositeSys").value<QObject *>()->parent(), &engine);
    // The published manager's requests for the user reach QML through the facade too.
    QSignalSpy asks(context->contextProperty("CompositeSys").value<QObject *>(), SIGNAL(needUserAction(QString)));
    // Only QObject pointers are at hand, so the signal is emitted by its name, and the spy above
    // uses the string form for the same reason. A count of 1 shows that the request is passed on,
    // and only once.
    QMetaObject::invokeMethod(context->contextProperty("MotorOperMng").value<QObject *>(), "needUserAction",
                              Q_ARG(QString, QStringLiteral("x")));
    EXPECT_EQ(asks.count(), 1);
    EXPECT_EQ(context->contextProperty("GamepadListener").value<QObject *>()->parent(), nullptr);
    EXPECT_EQ(context->contextProperty("RobotArm").value<QObject *>()->parent(), nullptr);
    EXPECT_EQ(context->contextProperty("HumanHelp").value<QObject *>()->parent(), nullptr);
    EXPECT_EQ(context->contextProperty("RobotHand").value<QObject *>()->parent(), &engine);
    EXPECT_EQ(context->contextProperty("AgentServerOper").value<QObject *>()->parent(), &engine);
    EXPECT_EQ(context->contextProperty("HandSearch").value<QObject *>()->parent(), &engine);

    // The configuration lives in the working directory and is complete before QML runs.
    EXPECT_EQ(ConfigFile::instance()->filePath(), dir.filePath("config.ini"));
    // The program test at the end of this group waits for the same number of keys, so a key added
    // to the configuration changes the number there too.
    EXPECT_EQ(QSettings(dir.filePath("config.ini"), QSettings::IniFormat).allKeys().size(), 40);
}

TEST(Startup, RegisteredTypesGiveTheirConstantsToQml)
{
    AppStartup::registerQmlTypes();
    AppStartup::registerQmlTypes(); // a second call must not register twice
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Each import must resolve and each type must be creatable, otherwise create() returns null
    // and the error string names the cause. An unknown constant would be undefined in the list and
    // fail the comparison.
    component.setData(R"(
        import QtQml
        import DesignCode 1.0
        import MotorTypeHelper 1.0
        import ArmHelp 1.0
        import TreeModel 1.0
        import ChartDataHelper 1.0
        QtObject {
            property var values: [MotorTypeHelper.MODE_PROFILE_POSITION_8BIT,
                                  MotorTypeHelper.SAVE_PARAMETER, MotorTypeHelper.GET_FORCE_KP,
                                  MotorTypeHelper.FollowingError, MotorTypeHelper.GET_SPEED,
                                  ArmHelp.Roll_binus, ArmHelp.Pitch, ArmHelp.JointBinus_6,
                                  DesignCode.Title, DesignCode.About]
            property int treeRows: model.rowCount()
            property TreeModel model: TreeModel {}
            property ChartDataHelper chart: ChartDataHelper {}
        })", QUrl());
    // The caller owns what create() returns. Declared last, the object is destroyed before its
    // component and engine.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    // The numbers stand in the order of the names in the QML list: 1519 is
    // MODE_PROFILE_POSITION_8BIT, 1002 is SAVE_PARAMETER, and so on to DesignCode.About with 3.
    // Roll_binus and JointBinus_6 both have the value 12.
    EXPECT_EQ(object->property("values").toList(),
              (QVariantList{1519, 1002, 411, 15, 16, 12, 6, 12, 0, 3}));
    EXPECT_EQ(object->property("treeRows").toInt(), 2);
    EXPECT_TRUE(object->property("chart").value<QObject *>());
}

TEST(Startup, CreatesTheDataFoldersAndKeepsTheirContents)
{
    ScopedWorkingDir appDir;
    const QStringList expected = {appDir.filePath("data/motorParameters"),
                                  appDir.filePath("external_programs"),
                                  appDir.filePath("frictionTest")};
    // This call only lists the paths; the next one creates them, including the parent folder data.
    EXPECT_EQ(AppStartup::appDirectories(appDir.path()), expected);

    AppStartup::ensureAppDirectories(appDir.path());
    for (const QString &path : expected)
        EXPECT_TRUE(QFileInfo(path).isDir()) << path.toStdString();

    QFile kept(appDir.filePath("frictionTest/result.csv"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("1,2\n");
    kept.close();
    AppStartup::ensureAppDirectories(appDir.path());
    // The four bytes are 1, the comma, 2 and the line break. Another size would mean that the
    // second call had replaced or emptied the file.
    EXPECT_EQ(QFileInfo(kept.fileName()).size(), 4);
}

TEST(Startup, MainWindowSeesTheWholeBridgeAndTheLoopEndsCleanly)
{
    ScopedWorkingDir dir;
    AppStartup::registerQmlTypes();
    QQmlApplicationEngine engine;
    AppStartup::publishContextProperties(engine);
    AppStartup::loadMainWindow(engine, fixtureUrl("startup_probe.qml"));
    // The list of root objects stays empty when the document fails to load, and first() below
    // needs an entry.
    ASSERT_EQ(engine.rootObjects().size(), 1);
    QObject *root = engine.rootObjects().first();
    // The fixture copies what it sees into properties of its root object, so the bridge is checked
    // from the QML side.
    EXPECT_EQ(root->property("seenAppDir").toString(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(root->property("language").toInt(), 0);
    EXPECT_TRUE(root->property("translatorCallable").toBool());
    EXPECT_TRUE(root->property("dataViewCallable").toBool());
    EXPECT_EQ(root->property("localPath").toString(), "/tmp/a.json");
    EXPECT_EQ(root->property("profilePosition8Bit").toInt(), 1519);
    EXPECT_EQ(root->property("rollBinus").toInt(), 12);
    EXPECT_EQ(root->property("aboutFont").toInt(), 3);
    EXPECT_EQ(root->property("treeRows").toInt(), 2);

    // Nothing but the timer should end the loop, and the timer gives 0.
    EXPECT_EQ(runEventLoop(50), 0);
}

TEST(Startup, BrokenOrMissingMainWindowEndsWithMinusOne)
{
    const QUrl cases[] = {fixtureUrl("broken_main.qml"), QUrl("qrc:/qml/no_such_main.qml")};
    for (const QUrl &url : cases) {
        QQmlApplicationEngine engine;
        AppStartup::loadMainWindow(engine, url);
        // The three seconds are only an upper limit. If the failed load did not end the loop, the
        // timer would, and the result would be 0 instead of -1.
        EXPECT_EQ(runEventLoop(3000), -1) << url.toString().toStdString();
    }
}

TEST(Startup, AFailureOfAnotherDocumentDoesNotEndTheProgram)
{
    ScopedWorkingDir dir;
    AppStartup::registerQmlTypes();
    QQmlApplicationEngine engine;
    AppStartup::publishContextProperties(engine);
    AppStartup::loadMainWindow(engine, fixtureUrl("startup_probe.qml"));
    // The main window is already open, so this failure must not trigger the exit that a failed
    // main window causes. The 200 ms below give a queued exit time to arrive.
    engine.load(fixtureUrl("broken_main.qml"));
    EXPECT_EQ(runEventLoop(200), 0);
}

// The real program: it starts, completes config.ini in its working directory, makes its folders
// and keeps running with its window open.
TEST(Startup, ProgramStartsAndKeepsRunning)
{
    ScopedWorkingDir dir;
    QProcess app;
    app.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program open its window without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(ZEM_APP_EXE), {});
    ASSERT_TRUE(app.waitForStarted(5000));
    // Generous limit for loaded or sanitizer builds; a healthy start takes well under a second.
    EXPECT_TRUE(zem::test::waitUntil([&] {
        // A program that has already ended stops the wait at once instead of costing the full 20
        // seconds. The settings object is created anew on each poll because another process writes
        // the file.
        return app.state() != QProcess::Running
               || QSettings(dir.filePath("config.ini"), QSettings::IniFormat).allKeys().size() == 40;
    }, 20000));
    // False is the wanted result here: the program is still running after two more seconds.
    // waitForFinished also returns false for a process that had ended before the call, so the
    // state is checked as well.
    EXPECT_FALSE(app.waitForFinished(2000)) << app.readAllStandardError().toStdString();
    EXPECT_EQ(app.state(), QProcess::Running);
    EXPECT_EQ(QSettings(dir.filePath("config.ini"), QSettings::IniFormat).allKeys().size(), 40);
    // The folders are made beside the executable, not in the working directory that holds
    // config.ini.
    const QString appDir = QFileInfo(QStringLiteral(ZEM_APP_EXE)).absolutePath();
    for (const QString &path : AppStartup::appDirectories(appDir))
        EXPECT_TRUE(QFileInfo(path).isDir()) << path.toStdString();
    // Asks the program to close first and kills it only if it does not, so that no child outlives
    // the test.
    app.terminate();
    if (!app.waitForFinished(5000)) {
        app.kill();
        app.waitForFinished(2000);
    }
}

TEST(Startup, CapsTheTextureAtlasUnlessTheEnvironmentSizesIt)
{
    // The environment belongs to the whole process, so the values are kept here and put back at
    // the end.
    const QByteArray width = qgetenv("QSG_ATLAS_WIDTH");
    const QByteArray height = qgetenv("QSG_ATLAS_HEIGHT");
    qunsetenv("QSG_ATLAS_WIDTH");
    qunsetenv("QSG_ATLAS_HEIGHT");
    AppStartup::limitTextureAtlas();
    EXPECT_EQ(qgetenv("QSG_ATLAS_WIDTH"), "512");
    EXPECT_EQ(qgetenv("QSG_ATLAS_HEIGHT"), "512");

    // A size the user gives is kept, and only the missing one is capped.
    qputenv("QSG_ATLAS_WIDTH", "2048");
    qunsetenv("QSG_ATLAS_HEIGHT");
    AppStartup::limitTextureAtlas();
    EXPECT_EQ(qgetenv("QSG_ATLAS_WIDTH"), "2048");
    EXPECT_EQ(qgetenv("QSG_ATLAS_HEIGHT"), "512");

    // A null value means the variable was not set before, so it is removed again rather than set
    // to an empty text. The checks above do not abort the test, so this also runs after a failed
    // one.
    for (const auto &[name, value] : {std::pair{"QSG_ATLAS_WIDTH", width}, std::pair{"QSG_ATLAS_HEIGHT", height}}) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}
