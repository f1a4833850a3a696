/*
 * Drives the CompositeSys facade with single command lines, command lists, action graphs,
 * searches, exports and remote requests, and checks what comes back through its signals and its
 * locally held state. The fixture cases connect simulated joints first; the offline cases need no
 * bus and hand made-up replies straight to the facade's slot. Where a result arrives later, a spy
 * is set up before the call that causes it and waitUntil then polls with a time limit. Some cases
 * alter process-wide state, namely the base folder of the XmlHelper store and the device functions
 * of the local agent, and put it back at their end.
 */
#include "../controllers/JointBusFixture.h"
#include "CommandStateMachine.h"
#include "CompositeSys.h"
#include "FileOper.h"
#include "MotorOper.h"
#include "MotorTypeHelper.h"
#include "XmlHelper.h"

#include <algorithm>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

using P = MotorTypeHelper;

namespace {

// The facade over two simulated own-protocol joints (ids 5 and 6) on PCAN channel 0.
class CompositeSysTest : public JointBusTest
{
protected:
    // The base builds the bus first, then the second module joins it, and the facade comes last so
    // that both modules are already present when it starts.
    void SetUp() override
    {
        JointBusTest::SetUp();
        second = attachSecondModule();
        sys = std::make_unique<CompositeSys>();
    }
    // Reverse of the set-up: the facade goes while the bus it talks to still stands.
    void TearDown() override
    {
        sys.reset();
        JointBusTest::TearDown();
    }
    // Creates, names and registers a controller, then connects it to the module with bus id appId.
    // The returned id is the facade's own and not appId. The checks inside are EXPECTs, so a
    // failed connect marks the test as failed but still returns the id.
    int joint(int appId, const QString &name)
    {
        const int id = sys->createMotor();
        sys->setName(id, name);
        sys->appendCtrlId(id);
        EXPECT_EQ(sys->connectMotor(id, -1, 5, 0, 1000, appId), 0);
        EXPECT_TRUE(zem::test::waitUntil([&] { return sys->motorManager().isConnected(id); }, 3000));
        // Being connected does not mean the parameter cache is filled. Without this second wait a
        // test could begin while this entry of the joint is still absent.
        EXPECT_TRUE(zem::test::waitUntil(
            [&] { return sys->motorManager().oper(id)->hasLocalPara(P::GET_PTINTENSITY_MAX); }, 3000));
        return id;
    }

    std::shared_ptr<SimJointModule> second;
    std::unique_ptr<CompositeSys> sys;
};

// A single line takes effect before executeCommand returns, so its result is read at once. A list
// reports through queued signals, so its end has to be waited for.
TEST_F(CompositeSysTest, LinesGoToTheNamedJointAndListsRunPerObject)
{
    const int a = joint(5, "J1");
    const int b = joint(6, "J2");
    EXPECT_EQ(sys->getCtrlId("J2"), b);
    // No controller has the id 99: the name comes back empty and the mode as the pair -1, -1.
    EXPECT_EQ(sys->getName(99), "");
    EXPECT_EQ(sys->getLocalRunModePara(99), (QVariantList{-1, -1}));
    EXPECT_EQ(sys->executeCommand("SET RUNMODE: OBJECT=\"J1\", RUNMODE=SPEED, SPEED=300;"), 0);
    // SPEED=300 reads back as 2, 300, 0: first the run mode, where 2 is speed, then the commanded
    // value.
    EXPECT_EQ(sys->getLocalRunModePara(a), (QVariantList{2, 300, 0}));
    EXPECT_EQ(sys->executeCommand("SET RUNMODE: OBJECT=\"nobody\", RUNMODE=STOP;"), -1);

    QSignalSpy finished(sys.get(), &CompositeSys::sigBatchCmdRunFinshed);
    QSignalSpy progress(sys.get(), &CompositeSys::sigBatchProgress);
    // Each pass sets both joints turning, pauses and stops them; the argument 2 asks for two
    // passes.
    EXPECT_EQ(sys->executeCommandList("SET RUNMODE: OBJECT=\"ALL\", RUNMODE=SPEED, SPEED=100;\n"
                                      "SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\", StayTime=50;\n"
                                      "SET RUNMODE: OBJECT=\"ALL\", RUNMODE=STOP;", 2, "list"),
              0);
    EXPECT_EQ(finished.count(), 0) << "relays are queued";
    ASSERT_TRUE(zem::test::waitUntil([&] { return finished.count() == 1; }, 3000));
    EXPECT_EQ(finished.last().at(0).toString(), "list");
    // Progress counts passes, not lines or joints: three lines for two joints over two passes
    // still give 2 reports.
    EXPECT_EQ(progress.count(), 2);
    // The last line of the last pass is a stop, so both joints must end in mode 0.
    EXPECT_EQ(sys->getLocalRunModePara(a).value(0).toInt(), 0);
    EXPECT_EQ(sys->getLocalRunModePara(b).value(0).toInt(), 0);
    // The runner is still being removed when its end is reported, so the event loop gets a moment
    // before the names are read.
    QTest::qWait(20);
    EXPECT_TRUE(sys->repeatBatchManager().getNames().isEmpty()) << "the runner goes with its end";
}

// The first list has one line and its end is reported through the queue, so that report is still
// pending when the second list starts under the same name. If the late end were matched by name
// alone, it would take down the new runner. The speed of 700 comes after a pause, so reaching it
// shows that the second list survived.
TEST_F(CompositeSysTest, ASecondListUnderTheSameNameIsNotCutOffByTheFirstsEnd)
{
    const int a = joint(5, "J1");
    QSignalSpy finished(sys.get(), &CompositeSys::sigBatchCmdRunFinshed);
    sys->executeCommandList("SET RUNMODE: OBJECT=\"J1\", RUNMODE=SPEED, SPEED=100;", 1, "same");
    sys->executeCommandList("SET SUSPENDTIME: OBJECT=\"J1\", PARATYPE=\"BY_TIME\", StayTime=150;\n"
                            "SET RUNMODE: OBJECT=\"J1\", RUNMODE=SPEED, SPEED=700;", 1, "same");
    ASSERT_TRUE(zem::test::waitUntil([&] { return sys->getLocalRunModePara(a).value(1).toInt() == 700; }, 3000))
        << "the second list ran to its end";
    ASSERT_TRUE(zem::test::waitUntil([&] { return finished.count() >= 1; }, 2000));

    // A list of no valid line reports its end instead of hanging. The ends of the two lists above
    // may still be on their way, so look for this list's own end among whatever arrives.
    sys->executeCommandList("no valid line", 2, "empty");
    const auto endedUnder = [&](const QString &name) {
        return std::any_of(finished.cbegin(), finished.cend(),
                           [&](const QList<QVariant> &args) { return args.value(0).toString() == name; });
    };
    ASSERT_TRUE(zem::test::waitUntil([&] { return endedUnder("empty"); }, 2000));
}

// The error slot is called directly, in place of a report from the bus. The list is long enough to
// be still in its pause when the error arrives, so there is both a running list and a turning
// joint to stop.
TEST_F(CompositeSysTest, AnyErrorStopsListsAndJointsEveryTime)
{
    const int a = joint(5, "J1");
    sys->executeCommandList("SET RUNMODE: OBJECT=\"J1\", RUNMODE=SPEED, SPEED=100;\n"
                            "SET SUSPENDTIME: OBJECT=\"J1\", PARATYPE=\"BY_TIME\", StayTime=5000;\n"
                            "SET RUNMODE: OBJECT=\"J1\", RUNMODE=SPEED, SPEED=900;",
                            1, "long");
    // The first line has already run when executeCommandList returns, and the list now sits in its
    // pause of 5000.
    EXPECT_EQ(sys->getLocalRunModePara(a).value(0).toInt(), 2);
    QSignalSpy finished(sys.get(), &CompositeSys::sigBatchCmdRunFinshed);
    sys->onSigMotorErrorUrgentStop(a, "", "", {QVariant(0)});
    EXPECT_EQ(finished.count(), 0) << "an error word of 0 changes nothing";

    sys->onSigMotorErrorUrgentStop(a, "", "", {QVariant(2u), QVariant(2)});
    // Checked without waiting: unlike a list that runs out by itself, one stopped by an error
    // reports its end before the slot returns. The joint's own stop may take longer and is waited
    // for.
    EXPECT_EQ(finished.count(), 1);
    ASSERT_TRUE(zem::test::waitUntil([&] { return sys->getLocalRunModePara(a).value(0).toInt() == 0; }, 1000));

    // A second error right after: acted on again (no window that swallows errors).
    sys->setRunMode(a, P::MODE_SPEED, 100);
    sys->onSigMotorErrorUrgentStop(a, "", "", {QVariant(2u), QVariant(2)});
    // The joint was put back into speed mode just before, so mode 0 here has to come from the
    // second error.
    ASSERT_TRUE(zem::test::waitUntil([&] { return sys->getLocalRunModePara(a).value(0).toInt() == 0; }, 1000));
}

// Values exactly on the limits pass and values beyond them are refused, not clamped. The spy is
// created after the accepted command, so its count belongs to the first refusal alone.
TEST_F(CompositeSysTest, PtChecksAndForeignJointsAreRefused)
{
    const int a = joint(5, "J1");
    // The joint's PT scaling (Kp up to 500, Kd up to 5) bounds what a frame carries unclamped.
    EXPECT_TRUE(sys->sendPTControlCommand(a, 500, 5, 0, 0, 0));
    QSignalSpy said(sys.get(), &CompositeSys::needUserAction);
    EXPECT_FALSE(sys->sendPTControlCommand(a, 1000, 1, 0, 0, 0));
    EXPECT_EQ(said.count(), 1) << "refused in words";
    EXPECT_FALSE(sys->sendPTControlCommand(a, 1000.5f, 1, 0, 0, 0));
    // Every comparison with NaN is false, so a test of the form "below the minimum or above the
    // maximum" would let it through; it has to be caught separately.
    EXPECT_FALSE(sys->sendPTControlCommand(a, 1, 1, 0, 0, std::nanf("")));
    EXPECT_FALSE(sys->sendPTControlCommand(-1, 1, 1, 0, 0, 0));
    EXPECT_FALSE(sys->activatePTMode(-1));
    EXPECT_FALSE(sys->sendPTEnableCommand(a)) << "the own protocol has no PT-enable record";

    // A controller of another manager: nothing is sent to it.
    MotorOperMng other;
    // This call and the next differ only in the id, so the result depends on which manager holds
    // the controller. That works only if two managers do not hand out the same id.
    const int foreign = other.createMotor();
    EXPECT_EQ(sys->setPTModePara(foreign, 0, 1, 1, 0, 0, 0, 1, 100, -50, 50, -10, 10, 500, 5), -1);
    EXPECT_EQ(sys->setPTModePara(a, 0, 1, 1, 0, 0, 0, 1, 100, -50, 50, -10, 10, 500, 5), 0);
}

TEST_F(CompositeSysTest, ModuleSerialNumberIsWrittenAndReadBackSlotBySlot)
{
    // Heard from before the connect: the read it starts may end before the joint's cache is full.
    QSignalSpy done(sys.get(), &CompositeSys::sigMotorModuleSnReadFinished);
    const int a = joint(5, "J1");
    // The read started by the connect must be over before the test starts its own, or its end
    // could be taken for the end of the later read.
    ASSERT_TRUE(zem::test::waitUntil([&] { return done.count() >= 1; }, 5000)) << "read on connect";
    EXPECT_EQ(sys->motorModuleSnReadSlot(a, 0, 11), -2);
    EXPECT_EQ(sys->motorModuleSnWriteString(a, 0, "ZM-00012"), 0);
    QTest::qWait(50);
    // Drops the report of the connect's read, so the count of 1 below can only be the read-back of
    // the new number.
    done.clear();
    EXPECT_EQ(sys->motorModuleSnReadAll(a, 0), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return done.count() == 1; }, 5000));
    EXPECT_EQ(done.last().at(1).toString(), "ZM-00012");
    EXPECT_EQ(sys->getMotorModuleSn(a), "ZM-00012");
}

// The graph is a chain: the start node s leads to c, c to d, and the empty nextId of d ends the
// run. Since it runs on another thread, the test follows it only through signals and the joint's
// state.
TEST_F(CompositeSysTest, ActionGraphRunsOnItsThreadAndEnds)
{
    const int a = joint(5, "J1");
    QTemporaryDir dir;
    // The facade uses the application's store, pointed at a temporary folder for the test.
    XmlHelper *store = XmlHelper::instance();
    // The store is a single object shared by the whole process, so its folder is remembered here
    // and restored at the end.
    const QString appFolder = store->folderPath();
    store->setBaseDir(dir.path());
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/xml"));
    const QString file = "composite_test.xml";
    ASSERT_TRUE(store->createFile(file));
    EXPECT_TRUE(QFile::exists(dir.path() + "/xml/" + file));
    ASSERT_TRUE(store->updateAction("G", R"(<action><start id="s" nextId="c"/>
        <command id="c" nextId="d">SET RUNMODE: OBJECT="J1", RUNMODE=SPEED, SPEED=200;</command>
        <command id="d" nextId="">SET RUNMODE: OBJECT="J1", RUNMODE=STOP;</command></action>)", file));
    QSignalSpy ended(sys.get(), &CompositeSys::sigNodeRunningFinished);
    QSignalSpy nodes(sys.get(), &CompositeSys::sigRunningNodeChanged);
    sys->readActionToExecute2("G", file);
    ASSERT_TRUE(zem::test::waitUntil([&] { return ended.count() >= 1; }, 5000));
    EXPECT_EQ(ended.first().at(0).toString(), "G");
    EXPECT_EQ(sys->getLocalRunModePara(a).value(0).toInt(), 0) << "both lines ran, the stop last";
    // The last change of running nodes carries an empty list, so a view that marks them has none
    // left marked after the run.
    EXPECT_TRUE(nodes.last().at(0).toStringList().isEmpty());
    // folderPath names the xml folder, while setBaseDir wants the folder above it. For a
    // remembered /app/xml this passes /app; passing the remembered path unchanged would lead to
    // /app/xml/xml.
    store->setBaseDir(QFileInfo(appFolder).path());
    EXPECT_FALSE(QFile::exists(appFolder + "/" + file));
}

// A stop after finished runs reaches none of them: their interpreters are gone.
TEST_F(CompositeSysTest, StopAfterFinishedRunsReachesNoOldRun)
{
    joint(5, "J1");
    QTemporaryDir dir;
    XmlHelper *store = XmlHelper::instance();
    const QString appFolder = store->folderPath();
    store->setBaseDir(dir.path());
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/xml"));
    const QString file = "composite_stop.xml";
    ASSERT_TRUE(store->createFile(file));
    ASSERT_TRUE(store->updateAction("S", R"(<action><start id="s" nextId="c"/>
        <command id="c" nextId="">SET RUNMODE: OBJECT="J1", RUNMODE=STOP;</command></action>)", file));
    QSignalSpy ended(sys.get(), &CompositeSys::sigNodeRunningFinished);
    // Two complete runs under one name, one after the other, so that two finished interpreters
    // could wrongly answer the stop below.
    for (int run = 1; run <= 2; ++run) {
        sys->readActionToExecute2("S", file);
        ASSERT_TRUE(zem::test::waitUntil([&] { return ended.count() >= run; }, 5000));
    }
    QTest::qWait(100); // the interpreters' threads end and delete them
    sys->stopAction("S");
    // Leaves time for an unwanted third end to arrive; without the pause the count of 2 would
    // prove little.
    QTest::qWait(50);
    EXPECT_EQ(ended.count(), 2);
    store->setBaseDir(QFileInfo(appFolder).path());
}

TEST(CompositeSysOffline, ModelNamesAndFiles)
{
    CompositeSys sys;
    EXPECT_EQ(sys.getMotorModelDescription("65"), "KPL-WJ100-120");
    EXPECT_EQ(sys.getMotorModelDescription("4"), "未知电机型号");
    EXPECT_EQ(sys.getMotorModelDescription("05"), "未知电机型号");
    // The same code has a different description in each table: 65 is KPL-WJ100-180 in ptTest but
    // KPL-WJ100-120 in joint, the table that getMotorModelDescription agrees with.
    EXPECT_EQ(sys.actuatorModelTable("ptTest").value("65").toMap().value("description"), "KPL-WJ100-180");
    EXPECT_EQ(sys.actuatorModelTable("joint").value("65").toMap().value("description"),
              sys.getMotorModelDescription("65"));
    EXPECT_TRUE(sys.actuatorModelTable("none").isEmpty());
    EXPECT_EQ(sys.getMotorActuatorTypeDescription(7), "未知电机型号");
    EXPECT_FALSE(sys.outPutAllparameter("/tmp/none.csv")) << "empty cache";
    EXPECT_EQ(sys.getEcmXfuPcieSlvNum(), 0) << "no EtherCAT card in this process";
    EXPECT_EQ(sys.getEcmUsbSlvNum(), 0) << "no USB EtherCAT master box either";

    QTemporaryDir dir;
    const QString path = dir.path() + "/sub/dir/out.csv";
    const int joint = sys.createMotor();
    sys.setName(joint, "J1");
    sys.modMotionPara(joint, QVariantMap{{"ENCODER_NUM", 2}});
    // Each value tests one rule of the export. GET_SPEED_KP is present but must be hidden because
    // of the hardware version, the maximum position is converted to degrees using the encoder
    // number set above, and the minimum position holds a comma and quotes that need escaping.
    sys.onSigGetParameterRspToDialog(joint, QJsonObject{{"GET_POSITION_KP", "12"}, {"GET_HARDWARE_VERSION", "00000a05"},
                                                   {"GET_SPEED_KP", "5"}, {"GET_MAX_APP_POSITION", "262144"},
                                                   {"MOTOR_ACTUATOR_TYPE", "11"}, {"GET_MIN_APP_POSITION", "a,\"b\""}});
    ASSERT_TRUE(sys.ensureDirExists(dir.path() + "/sub/dir"));
    ASSERT_TRUE(sys.outPutAllparameter(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Skips the three bytes of the UTF-8 byte order mark, which would otherwise stick to the first
    // header. Empty parts are dropped so that a final line break does not count as a line; the
    // header and one joint make 2.
    const QStringList lines = QString::fromUtf8(f.readAll().mid(3)).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // Splitting at commas is good enough for the header, whose names contain none. The data row
    // has a quoted comma, so it is searched for pieces of text instead.
    EXPECT_EQ(lines[0].split(',').size(), 31);
    EXPECT_TRUE(lines[1].contains(",12,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(",无,无,")) << "hardware 0A05 has no speed gains";
    EXPECT_TRUE(lines[1].contains("KPL-WJ40-52"));
    EXPECT_TRUE(lines[1].contains("360.00")) << "262144 counts on encoder type 2";
    // A cell with a comma or quotes is wrapped in quotes and its inner quotes are doubled: a,"b"
    // is written as "a,""b""".
    EXPECT_TRUE(lines[1].contains("\"a,\"\"b\"\"\"")) << lines[1].toStdString();

    EXPECT_TRUE(sys.saveTextToFile("file://" + dir.path() + "/t.txt", "内容"));
    QFile t(dir.path() + "/t.txt");
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), QByteArray("\xEF\xBB\xBF") + QString("内容").toUtf8());
    // Every form of file URL QML hands over names the same absolute file, never a relative one.
    for (const QString &url : {"file:" + dir.path() + "/u.txt", "file://" + dir.path() + "/u.txt",
                               QUrl::fromLocalFile(dir.path() + "/u.txt").toString(), dir.path() + "/u.txt"}) {
        // The file of the previous pass is removed first, so its existence below proves that this
        // form of the path wrote it.
        QFile::remove(dir.path() + "/u.txt");
        EXPECT_TRUE(sys.saveTextToFile(url, "x")) << url.toStdString();
        EXPECT_TRUE(QFile::exists(dir.path() + "/u.txt")) << url.toStdString();
    }
    EXPECT_TRUE(sys.ensureDirExists("file:" + dir.path() + "/made"));
    EXPECT_TRUE(QFileInfo(dir.path() + "/made").isDir());
    EXPECT_TRUE(sys.isFileExist(QUrl::fromLocalFile(dir.path() + "/u.txt").toString()));
}

// Writes with the facade and reads back with FileOper, so the escaping of one must match the
// unescaping of the other. The names contain a comma, the start of a formula and quotes, and the
// gains 10, 11 and 12 differ per joint so that a mixed-up row shows.
TEST(CompositeSysOffline, AllParameterCsvSurvivesItsOwnReader)
{
    CompositeSys sys;
    const QStringList names = {"arm,left", "=HYPERLINK(\"x\")", "say \"hi\""};
    for (int i = 0; i < names.size(); ++i) {
        const int id = sys.createMotor();
        sys.setName(id, names[i]);
        sys.onSigGetParameterRspToDialog(id, QJsonObject{{"GET_POSITION_KP", QString::number(10 + i)},
                                                        {"GET_MIN_APP_POSITION", "-5000"},
                                                        {"GET_MAX_CURR_VALUE", "1,5"}});
    }
    QTemporaryDir dir;
    const QString path = dir.path() + "/all.csv";
    ASSERT_TRUE(sys.outPutAllparameter(path));
    FileOper reader;
    const QVariantMap parsed = reader.parseCSVFile(path);
    ASSERT_TRUE(parsed.value("success").toBool()) << parsed.value("error").toString().toStdString();
    const QStringList headers = parsed.value("headers").toStringList();
    const QVariantList rows = parsed.value("rows").toList();
    ASSERT_EQ(rows.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QStringList row = rows[i].toStringList();
        // An unquoted comma, as in the name "arm,left" or the current "1,5", would split one cell
        // into two and make the row longer than the header.
        ASSERT_EQ(row.size(), headers.size());
        EXPECT_EQ(row[headers.indexOf("关节名")], names[i]);
        EXPECT_EQ(row[headers.indexOf("位置环比例")], QString::number(10 + i)) << "no column shifted";
        EXPECT_EQ(row[headers.indexOf("最小位置")], "-5000") << "a negative number is not guarded";
        EXPECT_EQ(row[headers.indexOf("最大电流")], "1,5");
    }
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // In the file the name starts with an apostrophe, yet the parsed row above equals the original
    // name: the writer adds the guard and the reader takes it off again.
    EXPECT_TRUE(raw.readAll().contains("\"'=HYPERLINK(\"\"x\"\")\"")) << "a spreadsheet sees text, not a formula";
}

// An export writes the joints the facade still holds: a removed joint's last reply, or a
// reply of an id that names no joint, is no row; with none left nothing is written at all.
TEST(CompositeSysOffline, AnExportWritesOnlyTheJointsStillHeld)
{
    CompositeSys sys;
    QTemporaryDir dir;
    const int kept = sys.createMotor();
    const int removed = sys.createMotor();
    sys.setName(kept, "Kept");
    sys.setName(removed, "Removed");
    const QJsonObject reply{{"GET_POSITION_KP", "12"}};
    // Three replies arrive, but 40 is the id of no controller, so only two may count.
    for (int id : {kept, removed, 40})
        sys.onSigGetParameterRspToDialog(id, reply);
    EXPECT_EQ(sys.parameterExportCount(), 2) << "an id without a joint is not exported";
    // Removing a controller also takes its stored reply out of the export, although the reply came
    // in earlier.
    sys.remove(removed);
    EXPECT_EQ(sys.parameterExportCount(), 1);

    const QString path = dir.path() + "/all.csv";
    ASSERT_TRUE(sys.outPutAllparameter(path));
    FileOper reader;
    const QVariantList rows = reader.parseCSVFile(path).value("rows").toList();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toStringList().value(0), "Kept");

    sys.remove(kept);
    EXPECT_EQ(sys.parameterExportCount(), 0);
    const QString none = dir.path() + "/none.csv";
    EXPECT_FALSE(sys.outPutAllparameter(none));
    EXPECT_FALSE(QFile::exists(none)) << "nothing to export creates no file";
}

} // namespace

#include "../connections/UdpAgentTestSupport.h"
#include "LocalAgentApi.h"
#include "connections/UdpServerAgent.h"

namespace {

// Server and client run in the same process over the loopback address. The device counts are
// replaced by the fixed values 1, 2, 3, 4, so the signal can be checked for both the numbers and
// their order.
TEST(CompositeSysRemoteCounts, OneReportPerRequest)
{
    AgentDeviceApi api = localAgentDefaultDeviceApi();
    api.deviceCounts = [] { return SearchNum{1, 2, 3, 4}; };
    setLocalAgentDeviceApi(api);
    LocalAgentServerAddr addr{};
    std::strcpy(addr.ip, "127.0.0.1");
    ASSERT_NE(LocalAgent_OpenServer(&addr), 0);
    LocalAgent_Server()->setAllowedClients({QHostAddress(QHostAddress::LocalHost)});
    // The server is asked which port it got instead of the test assuming one.
    const int serverPort = LocalAgent_Server()->boundPort();

    CompositeSys sys;
    QSignalSpy counts(&sys, &CompositeSys::sigTargetSearchNum);
    // This text has 18 characters, while a dotted IPv4 address has at most 15. The request is
    // refused with -1 and must add no report to the count below.
    EXPECT_EQ(sys.getTargetCanDeviceNum("127.0.0.1", "1234567890.1234567", serverPort, 0), -1);
    ASSERT_EQ(sys.getTargetCanDeviceNum("127.0.0.1", "127.0.0.1", serverPort, zem::test::freeUdpPort()), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return counts.count() >= 1; }, 3000));
    // Leaves time for a second report of the same request to turn up before the count is checked.
    QTest::qWait(300);
    ASSERT_EQ(counts.count(), 1) << "callback, poll and time-out report once between them";
    EXPECT_EQ(counts.last(), (QList<QVariant>{1, 2, 3, 4}));

    LocalAgent_Close();
    LocalAgent_ServerDis();
    // The server goes away with a delay. The default device functions are put back only after this
    // wait, so that the replaced ones do not carry over into later tests.
    zem::test::waitUntil([] { return LocalAgent_Server() == nullptr; }, 1000);
    setLocalAgentDeviceApi(localAgentDefaultDeviceApi());
}

} // namespace

namespace {

// Module 2 sits on the control CAN, apart from the joints 5 and 6 of the fixture, and lies within
// the 1 to 3 given to startSearch. Exactly one device must be reported, as a JSON object with its
// ID.
TEST_F(CompositeSysTest, SearchOfTheFacadeReportsThroughItsOwnSignals)
{
    SimJointModule::Config mc;
    mc.moduleId = 2;
    auto onControlCan = std::make_shared<SimJointModule>(mc);
    bus->attachNode(Kind::ControlCan, 0, 0, onControlCan);
    QSignalSpy found(sys.get(), &CompositeSys::sigAddDevice);
    QSignalSpy done(sys.get(), &CompositeSys::sigSearchFinished);
    ASSERT_EQ(sys->startSearch(0, 0, 0, 1000, 50, 1, 3), 1);
    ASSERT_TRUE(zem::test::waitUntil([&] { return done.count() == 1; }, 5000));
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(found.first().at(0).toJsonObject().value("ID").toInt(), 2);
}

} // namespace

#include "RobotHandOper.h"

namespace {

TEST_F(CompositeSysTest, NamesIdsAndLinesAreRoutedBetweenJointsAndHands)
{
    const int j = joint(5, "J");
    const int h = sys->createHand();
    ASSERT_GE(h, 0);
    // Joints and hands share one range of ids, which lets calls such as setName and remove find
    // the right device from the id alone.
    ASSERT_NE(h, j);
    sys->setName(h, "H");
    EXPECT_EQ(sys->getName(h), "H");
    EXPECT_EQ(sys->getName(j), "J");
    EXPECT_EQ(sys->getCtrlId("H"), h);
    EXPECT_EQ(sys->getCtrlId("J"), j);
    EXPECT_EQ(sys->getCtrlId("nobody"), -1);

    QSignalSpy angles(sys.get(), &CompositeSys::sigHandAngleChg);
    QSignalSpy link(sys.get(), &CompositeSys::sigConnectStateChg);
    QString refusal;
    // This overload also hands back the reason for a refusal as text. Although the command fails
    // with -1, the six angle signals are there as soon as it returns.
    EXPECT_EQ(sys->executeCommand("SET HANDACTION: OBJECT=H, ACTION=CLOSE;", refusal), -1)
        << "the hand is not linked: nothing reached it";
    EXPECT_TRUE(refusal.contains("未连接")) << refusal.toStdString();
    ASSERT_EQ(angles.count(), 6) << "the unlinked hand animates its view";
    EXPECT_EQ(angles.at(0), (QVariantList{h, 1, 90.0, 1000.0}));
    EXPECT_EQ(sys->executeCommand("SET HANDACTION: OBJECT=nobody, ACTION=CLOSE;", refusal), -1);
    EXPECT_TRUE(refusal.contains("nobody")) << refusal.toStdString();
    EXPECT_EQ(sys->executeCommand("SET SUSPENDTIME: OBJECT=nobody, PARATYPE=BY_TIME, StayTime=5;"), 0)
        << "a pause is no device's line";

    // "ALL" reaches the hands too.
    const QString expanded = sys->expandAllObjectCmds("SET HANDACTION: OBJECT=\"ALL\", ACTION=OPEN;");
    // "ALL" turns into one line for each device the command suits: the hand H gets one and the
    // joint J none.
    EXPECT_EQ(expanded, "SET HANDACTION: OBJECT=\"H\", ACTION=OPEN;\n");
    angles.clear();
    QSignalSpy notRun(sys.get(), &CompositeSys::sigCmdLinesNotRun);
    QSignalSpy ended(sys.get(), &CompositeSys::sigBatchCmdRunFinshed);
    // The two lines fail for different reasons, an unlinked hand and an unknown name. Neither
    // stops the list, and the call itself returns 0 because failures are gathered and reported at
    // the end.
    ASSERT_EQ(sys->executeCommandList("SET HANDACTION: OBJECT=\"ALL\", ACTION=OPEN;\n"
                                      "SET MOTIONPARA: OBJECT=\"ghost\", PARATYPE=\"ANGLE\", Angle=5;\n", 1, "hands"), 0);
    EXPECT_TRUE(zem::test::waitUntil([&] { return angles.count() == 6; }, 2000));
    // One message when the list ends, naming both lines, before the end itself.
    ASSERT_TRUE(zem::test::waitUntil([&] { return ended.count() == 1; }, 2000));
    ASSERT_EQ(notRun.count(), 1);
    EXPECT_EQ(notRun.at(0).at(0).toString(), "hands");
    const QString message = notRun.at(0).at(1).toString();
    EXPECT_TRUE(message.contains("OBJECT=\"H\", ACTION=OPEN") && message.contains("未连接")) << message.toStdString();
    EXPECT_TRUE(message.contains("ghost")) << message.toStdString();

    // A hand's link state reaches QML through the same signal as a joint's.
    RobotHandOper *hand = sys->handManager().hand(h);
    ASSERT_TRUE(hand);
    RobotHandQueryResult r{};
    r.ctrlId = h;
    r.type = 102;
    // A reply built by hand is given to the hand in place of one from a device; handling it is
    // what makes the hand count as connected.
    hand->handleRsp(r);
    EXPECT_TRUE(zem::test::waitUntil([&] {
        // The spy may hold link changes of other devices too, so the test looks for an entry with
        // this hand's id and the state true.
        for (const auto &args : link)
            if (args.at(0).toInt() == h && args.at(1).toBool())
                return true;
        return false;
    }, 1000));

    // A name that a joint and a hand both bear goes to the joint.
    sys->setName(h, "J");
    EXPECT_EQ(sys->getCtrlId("J"), j);
    // Both devices are called "J" now, but removal goes by id, so the joint and its name must
    // remain.
    sys->remove(h);
    EXPECT_EQ(sys->getName(h), QString());
    EXPECT_EQ(sys->getName(j), "J");
    EXPECT_FALSE(sys->handManager().isHandExist(h));
}

TEST_F(CompositeSysTest, QmlStopsATestTaskAndLearnsWhetherItRan)
{
    const int j = joint(5, "J");
    // From 100 to 100000 in steps of 100 is 999 steps with a stay of 5000 each, so the task cannot
    // end by itself during the test.
    ASSERT_EQ(sys->executeCommand("STR RUNMODETASK: OBJECT=J, RUNMODE=SPEED, BEGIN_SPEED=100, END_SPEED=100000, "
                                  "STEP=100, Interval=20, StayTime=5000, RANDOM_SPEED=0;"),
              0);
    ASSERT_TRUE(sys->motorManager().oper(j)->isTestTaskRunning());
    const auto stopFromQml = [&](const QString &line) {
        int result = 99;
        // Calls the method by name through the meta-object, as QML does. This fails if the method
        // is not invokable or its signature differs, which a direct C++ call would not show. The
        // start value 99 is neither expected result, so 0 or -1 must come from the call.
        EXPECT_TRUE(QMetaObject::invokeMethod(sys.get(), "stopTestTask", Q_RETURN_ARG(int, result), Q_ARG(QString, line)));
        return result;
    };
    EXPECT_EQ(stopFromQml("STR RUNMODETASK: OBJECT=J, RUNMODE=SPEED;"), 0);
    EXPECT_FALSE(sys->motorManager().oper(j)->isTestTaskRunning());
    EXPECT_EQ(stopFromQml("STR RUNMODETASK: OBJECT=nobody, RUNMODE=SPEED;"), -1);
}

} // namespace
