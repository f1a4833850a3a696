// The joint page's rules against the real manager and simulated joints: which joints a run and a
// target reach, what a typed target becomes, the stop before a search, the reconnect of a joint
// whose link came back, the tiles' pace and the lost-frames count of the selected joint; and the
// parameter rows the page and the workspace's window share.
#include "../controllers/JointBusFixture.h"
#include "JointPageController.h"
#include "JointParameterRows.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "MotorTypeHelper.h"

#include <QSignalSpy>

using P = MotorTypeHelper;

class JointPageControllerTest : public JointBusTest
{
protected:
    void SetUp() override
    {
        JointBusTest::SetUp();
        second = attachSecondModule();
        SimCanOpenDrive::Config dc;
        dc.nodeId = 3;
        canOpenDrive = std::make_shared<SimCanOpenDrive>(dc);
        bus->attachNode(Kind::ControlCan, 0, 0, canOpenDrive);
        MotorOperMng::Timing timing;
        timing.pollMs = 200;
        timing.queryIntervalMs = 200;
        mng = std::make_unique<MotorOperMng>(timing, nullptr);
        page = std::make_unique<JointPageController>();
        page->setMotors(mng.get());
        refusals = std::make_unique<QSignalSpy>(page.get(), &JointPageController::sigRefused);
    }
    void TearDown() override
    {
        refusals.reset();
        page.reset();
        mng.reset();
        JointBusTest::TearDown();
    }

    // The own-protocol joints 5 and 6 listed after a search on PCAN, `selected` selected.
    void listOwnJoints(int selected)
    {
        page->setLink(-1, 5, 0, 1000);
        page->setListedIds({5, 6});
        for (int id : {5, 6}) {
            page->selectJoint(id);
            ASSERT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(mng->getCtrlIdByAppId(id)); }, 3000));
        }
        page->selectJoint(selected);
    }
    SimJointState::Mode modeOf(SimJointModule &m)
    {
        SimJointState::Mode mode{};
        m.withState([&](SimJointState &s) { mode = s.mode(); });
        return mode;
    }
    // Writes the host sent to the CANopen drive's SDO channel (its reads are the poll's).
    int driveWrites() const
    {
        int n = 0;
        for (const auto &f : bus->hostFrames(Kind::ControlCan, 0, 0))
            n += f.id == 0x603 && (f.data[0] == 0x2F || f.data[0] == 0x2B || f.data[0] == 0x23) ? 1 : 0;
        return n;
    }
    QString lastRefusal() const { return refusals->isEmpty() ? QString() : refusals->last().at(0).toString(); }

    std::shared_ptr<SimJointModule> second;
    std::shared_ptr<SimCanOpenDrive> canOpenDrive;
    std::unique_ptr<MotorOperMng> mng;
    std::unique_ptr<JointPageController> page;
    std::unique_ptr<QSignalSpy> refusals;
};

namespace {

TEST_F(JointPageControllerTest, ARunNeedsASelectedJointAndLocksTheListOnlyForOneJoint)
{
    page->setLink(-1, 5, 0, 1000);
    page->setListedIds({5, 6});
    EXPECT_FALSE(page->toggleRun());
    EXPECT_EQ(lastRefusal(), "请选择机器！");
    EXPECT_FALSE(page->running());

    listOwnJoints(5);
    const int a = mng->getCtrlIdByAppId(5);
    EXPECT_TRUE(page->toggleRun());
    EXPECT_TRUE(page->running());
    EXPECT_TRUE(page->listLocked()) << "one joint runs: its row stays selected";
    EXPECT_EQ(mng->oper(a)->isCollecting(), true);
    EXPECT_TRUE(page->toggleRun());
    EXPECT_FALSE(page->running());
    EXPECT_FALSE(mng->oper(a)->isCollecting());

    page->setAllJoints(true);
    EXPECT_TRUE(page->toggleRun());
    EXPECT_FALSE(page->listLocked()) << "a run of every listed joint leaves the list usable";
    EXPECT_TRUE(mng->oper(mng->getCtrlIdByAppId(6))->isCollecting());
    page->stopRun();
    EXPECT_FALSE(mng->oper(mng->getCtrlIdByAppId(6))->isCollecting());
}

// A typed target is checked for every joint it goes to before anything is sent: a text the field
// cannot carry reaches no joint and is refused in words.
TEST_F(JointPageControllerTest, TypedTargetsReachEveryTargetOrNoneWithTheRefusalSaid)
{
    listOwnJoints(5);
    const QString typed[] = {"", "-", "abc", "2147483648", "-2147483648", "12.5"};
    EXPECT_FALSE(page->sendTarget(P::MODE_POSITION, "1000")) << "no run: nothing is sent";
    ASSERT_TRUE(page->toggleRun());
    for (const QString &text : typed) {
        refusals->clear();
        EXPECT_FALSE(page->sendTarget(P::MODE_POSITION, text)) << text.toStdString();
        ASSERT_EQ(refusals->count(), 1) << text.toStdString();
        EXPECT_FALSE(lastRefusal().isEmpty());
    }
    EXPECT_EQ(modeOf(*module), SimJointState::Mode::Stop) << "nothing reached the joint";

    EXPECT_TRUE(page->sendTarget(P::MODE_POSITION, "2147483647")) << lastRefusal().toStdString();
    ASSERT_TRUE(zem::test::waitUntil([&] { return modeOf(*module) == SimJointState::Mode::Position; }, 2000));
    EXPECT_EQ(mng->getLocalRunModePara(mng->getCtrlIdByAppId(5)).value(1).toInt(), 2147483647);
    page->stopRun();

    // Every listed joint, or none when the text is refused.
    page->setAllJoints(true);
    ASSERT_TRUE(page->toggleRun());
    refusals->clear();
    EXPECT_FALSE(page->sendTarget(P::MODE_SPEED, ""));
    EXPECT_EQ(refusals->count(), 1);
    EXPECT_NE(modeOf(*second), SimJointState::Mode::Speed);
    EXPECT_TRUE(page->sendTarget(P::MODE_SPEED, "-300"));
    ASSERT_TRUE(zem::test::waitUntil([&] {
        return modeOf(*module) == SimJointState::Mode::Speed && modeOf(*second) == SimJointState::Mode::Speed;
    }, 2000));
    EXPECT_EQ(mng->getLocalRunModePara(mng->getCtrlIdByAppId(6)).value(1).toInt(), -300);
}

// A joint whose link is down is refused by name; after its adapter came back, "start" connects
// it again instead of showing a run that reaches nothing.
TEST_F(JointPageControllerTest, ALostJointIsRefusedAndReconnectedWhenTheRunStarts)
{
    listOwnJoints(5);
    const int a = mng->getCtrlIdByAppId(5);
    bus->detachNode(module.get());
    ASSERT_TRUE(zem::test::waitUntil([&] { return !mng->isConnected(a); }, 12000));
    bus->attachNode(Kind::Pcan, 0, 0, module);
    EXPECT_TRUE(page->toggleRun());
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(mng->getCtrlIdByAppId(5)); }, 3000))
        << "the start connected the joint again";
    EXPECT_TRUE(page->sendTarget(P::MODE_SPEED, "200"));
    ASSERT_TRUE(zem::test::waitUntil([&] { return modeOf(*module) == SimJointState::Mode::Speed; }, 2000));
    page->stopRun();
}

// A search drops every joint's object: it is refused while a run goes, so that the running joint
// keeps its row and its stop; once stopped, the joint is at rest before the search goes on.
TEST_F(JointPageControllerTest, ASearchIsRefusedWhileAJointRuns)
{
    listOwnJoints(5);
    ASSERT_TRUE(page->toggleRun());
    ASSERT_TRUE(page->sendTarget(P::MODE_SPEED, "500")) << lastRefusal().toStdString();
    ASSERT_TRUE(zem::test::waitUntil([&] { return modeOf(*module) == SimJointState::Mode::Speed; }, 2000));
    refusals->clear();
    EXPECT_FALSE(page->prepareSearch());
    EXPECT_EQ(refusals->count(), 1);
    EXPECT_TRUE(page->running());
    EXPECT_TRUE(page->sendTarget(P::MODE_SPEED, "100")) << "the joint can still be commanded";
    EXPECT_TRUE(page->toggleRun());
    ASSERT_TRUE(zem::test::waitUntil([&] { return modeOf(*module) == SimJointState::Mode::Stop; }, 2000));
    EXPECT_TRUE(page->prepareSearch());
}

// CANopen: each target is preceded by servo-on to the same drive; a refused text sends neither.
// The force-position frame acts only while no run goes, and always takes (position, speed).
TEST_F(JointPageControllerTest, CanOpenTargetsPowerTheDriveFirstAndRefusalsSendNothing)
{
    page->setLink(0, 2, 0, 1000);
    page->setListedIds({3});
    page->selectJoint(3);
    const int id = mng->getCtrlIdByAppId(3);
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(id); }, 3000));
    zem::test::waitUntil([] { return false; }, 500); // the connect's reads
    ASSERT_TRUE(page->toggleRun());
    const int before = driveWrites();
    EXPECT_FALSE(page->sendTarget(P::MODE_PROFILE_SPEED, "-"));
    zem::test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(driveWrites(), before) << "no servo-on for a refused target";
    // A torque in mA that the drive's unknown rating cannot convert is refused before the servo-on.
    canOpenDrive->withState([](SimJointState &s) { s.writeParam(jointparam::kGroupCurrent, 5, 0); });
    mng->oper(id)->getParameter(P::GET_RATED_CURRENT);
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->getLocalPara(id, P::GET_RATED_CURRENT) == 0; }, 3000));
    const int beforeTorque = driveWrites();
    EXPECT_FALSE(page->sendTarget(P::MODE_PROFILE_TORQUE, "1000"));
    zem::test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(driveWrites(), beforeTorque) << "no servo-on for a torque the drive's rating cannot convert";
    EXPECT_TRUE(page->sendTarget(P::MODE_PROFILE_SPEED, "700"));
    SimJointState::Mode mode{};
    ASSERT_TRUE(zem::test::waitUntil([&] {
        canOpenDrive->withState([&](SimJointState &s) { mode = s.mode(); });
        return mode == SimJointState::Mode::ProfileSpeed;
    }, 3000));
    EXPECT_FALSE(page->sendTarget2(P::MODE_CYCLIC_SYNCHRONOUS_POSITION, "2000", "0", 0)) << "only while no run goes";
    page->stopRun();
    EXPECT_TRUE(page->sendTarget2(P::MODE_CYCLIC_SYNCHRONOUS_POSITION, "2000", "0", 0));
    EXPECT_EQ(mng->getLocalRunModePara(id).value(1).toInt(), 2000) << "the position is the target";
}

// The tiles change on every sixth sample of the selected joint only; the lost-frames count is
// the selected joint's, not the previous one's.
TEST_F(JointPageControllerTest, TilesAndLostFramesFollowTheSelectedJoint)
{
    listOwnJoints(5);
    const int a = mng->getCtrlIdByAppId(5);
    const int b = mng->getCtrlIdByAppId(6);
    QSignalSpy tiles(page.get(), &JointPageController::tilesChanged);
    MotorData d;
    for (int i = 1; i <= 12; ++i) {
        d.speed = i;
        emit mng->sigMotorDataRsp(b, d);
        emit mng->sigMotorDataRsp(a, d);
    }
    EXPECT_EQ(tiles.count(), 2);
    EXPECT_EQ(page->tiles().value("speed").toString(), "12");

    for (int i = 0; i < 10000; ++i) {
        const uint8_t frame[3] = {0x30, uint8_t(i), uint8_t(i >> 8)};
        ASSERT_EQ(Motor_Raw_CanWrite(a, 0, frame, 3, 0), 0);
    }
    ASSERT_TRUE(zem::test::waitUntil([&] { return page->lostFrames() > 0; }, 3000));
    const qint64 lostOfA = page->lostFrames();
    page->selectJoint(6);
    EXPECT_EQ(page->lostFrames(), qint64(mng->oper(b)->lostFrames())) << "the new joint's own count";
    EXPECT_TRUE(page->tiles().isEmpty()) << "no tile of the previous joint";
    page->selectJoint(5);
    EXPECT_GE(page->lostFrames(), lostOfA);
}

// One table for the page and the window: the same parameter rows in the same order, and only the
// rows of the host's own (bit rate and CAN id on the page; CAN id, serial number and model in the
// window).
TEST(JointParameterRows, PageAndWindowShareTheRowsAndDifferOnlyInTheirOwn)
{
    const QVariantMap object{{"GET_POSITION_KP", "30"},       {"GET_SPEED_KP", "5"},
                             {"GET_CURRENT_KP", "无"},        {"GET_MAX_APP_SPEED", "7000"},
                             {"GET_REDUC_RATIO", "101"},      {"GET_HARDWARE_VERSION", "01020003"},
                             {"GET_SOFTWARE_VERSION", "x"},   {"MOTOR_ACTUATOR_TYPE", "5"}};
    const QVariantMap record{{"description", "KPL-WJ60-70"}, {"typeMax", "number0-7000"}, {"rangeMax", "0~7000"},
                             {"typeMin", "number-7000"},    {"rangeMin", "-7000~0"}};
    const QVariantList page = JointParameterRows::rows(object, true, record, JointParameterRows::PageHost, 5, 500, "");
    const QVariantList win = JointParameterRows::rows(object, true, record, JointParameterRows::WindowHost, 5, 0, "SN1");
    // The titles of the rows outside the basic group, or of the basic group's rows sorted.
    const auto titles = [](const QVariantList &rows, const QStringList &skip, bool basic = false) {
        QStringList out;
        for (const QVariant &r : rows) {
            const QVariantMap m = r.toMap();
            if (!skip.contains(m.value("title").toString()) && (m.value("group") == "基本") == basic)
                out << m.value("title").toString();
        }
        if (basic)
            out.sort();
        return out;
    };
    EXPECT_EQ(titles(page, {"波特率"}), titles(win, {}));
    EXPECT_EQ(titles(page, {}, true), titles(win, {"SN码", "电机型号"}, true)) << "the basic group in each host's order";
    const auto row = [](const QVariantList &rows, const QString &title) {
        for (const QVariant &r : rows)
            if (r.toMap().value("title") == title)
                return r.toMap();
        return QVariantMap();
    };
    EXPECT_EQ(row(page, "波特率").value("value").toString(), "500");
    EXPECT_EQ(row(page, "CAN ID").value("value").toString(), "5");
    EXPECT_EQ(row(win, "SN码").value("prompt").toString(), "SN1");
    EXPECT_EQ(row(win, "电机型号").value("prompt").toString(), "KPL-WJ60-70");
    EXPECT_TRUE(row(page, "电流环比例").isEmpty()) << "a value never read hides its rows";
    EXPECT_EQ(row(page, "最大正向允许速度(0.01Hz)").value("prompt").toString(), "0~7000");
    EXPECT_EQ(row(page, "减速比").value("setType").toInt(), int(P::SET_REDUC_RATIO));

    // The piecewise gains replace the speed-loop rows; an unknown model gets the widest range.
    QVariantMap piecewise = object;
    piecewise["GET_HARDWARE_VERSION"] = "01020A05";
    const QVariantList pw = JointParameterRows::rows(piecewise, true, {}, JointParameterRows::PageHost, 5, 500, "");
    EXPECT_TRUE(row(pw, "速度环比例").isEmpty());
    EXPECT_EQ(row(pw, "最大正向允许速度(0.01Hz)").value("prompt").toString(), "未知型号 0~9999");

    // CANopen: the window has no CAN id row, the page its bit rate and CAN id.
    const QVariantList openPage = JointParameterRows::rows({}, false, {}, JointParameterRows::PageHost, 3, 1000, "");
    const QVariantList openWin = JointParameterRows::rows({}, false, {}, JointParameterRows::WindowHost, 3, 0, "");
    EXPECT_EQ(titles(openPage, {"波特率"}), titles(openWin, {}));
    EXPECT_TRUE(titles(openWin, {}, true).isEmpty());
    EXPECT_FALSE(row(openPage, "CAN ID").isEmpty());
}

} // namespace
