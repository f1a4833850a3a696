/*
 * Tests a joint manager end to end: each fixture test creates joints through it, links them to
 * simulated modules on a simulated bus, and then checks three places against each other, namely
 * the manager's signals, its cache of answered values and the module's own parameter state.
 * Requests return at once with 0 or a refusal code, and their answers arrive later through the
 * event loop, so a test sets up a signal spy first, sends the request, and waits with a time
 * limit. Recordings and firmware files go to a temporary folder owned by the fixture. One plain
 * test checks the table that turns a run mode into recorded targets and needs no bus.
 */
#include "../controllers/JointBusFixture.h"
#include "GivenTargets.h"
#include "JointFileDownload.h"
#include "MotorGetParaMng.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "MotorTypeHelper.h"
#include "RecordingRows.h"
#include "ParaTypeTables.h"
#include "coders/JointParamTable.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

using P = MotorTypeHelper;

namespace {

// Two own-protocol joints (ids 5 and 6) on PCAN channel 0, driven through one manager.
class MotorOperMngTest : public JointBusTest
{
protected:
    // The base fixture must run first, because the second module is attached to the bus it sets
    // up. The timing is filled in before the manager is built, since it is handed over in the
    // constructor. The data root points at the temporary folder before any joint exists, so no
    // recording can land elsewhere.
    void SetUp() override
    {
        JointBusTest::SetUp();
        second = attachSecondModule();
        MotorOperMng::Timing timing;
        // Several tests depend on this poll: after a run mode is set, it is what brings the moving
        // position into the cache without the test asking for it.
        timing.pollMs = 200;
        // Room for the bus worker on a loaded machine before a CAN id change is announced.
        timing.busChangeNoticeMs = 1000;
        // A read the loaded bus worker answers late would otherwise count as unanswered.
        timing.queryIntervalMs = 200;
        mng = std::make_unique<MotorOperMng>(timing, nullptr);
        mng->setDataRoot(dataDir.path());
    }
    void TearDown() override
    {
        // The manager goes while the simulated bus still stands, so its joints can close their
        // controllers on a live bus. Left to the member's own destruction, it would outlive the
        // base class's TearDown.
        mng.reset();
        JointBusTest::TearDown();
    }

    // Creates, names and links one joint and returns its id once its cache is filled. The checks
    // are EXPECT rather than ASSERT because a gtest ASSERT can only be used in a function
    // returning void; a failed link is therefore reported, but the calling test still runs on with
    // the id.
    int connectJoint(int appId, const QString &name)
    {
        const int id = mng->createMotor();
        EXPECT_GE(id, 0);
        mng->setMotorName(id, name);
        // The arguments after the id are device index, adapter type, channel, bus rate and the
        // joint's own id on the bus. Adapter type 5 is the PCAN adapter, which takes no device
        // index, hence -1.
        EXPECT_EQ(mng->connectMotor(id, -1, 5, 0, 1000, appId), 0);
        EXPECT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(id); }, 3000)) << name.toStdString();
        // The cache fill after connecting has answered.
        EXPECT_TRUE(zem::test::waitUntil([&] { return mng->oper(id)->hasLocalPara(P::GET_PTINTENSITY_MAX); }, 3000));
        return id;
    }

    // Deletes the folder and its contents when the fixture object is destroyed. That comes after
    // TearDown has destroyed the manager, so no recording is still open by then.
    QTemporaryDir dataDir;
    std::shared_ptr<SimJointModule> second;
    std::unique_ptr<MotorOperMng> mng;
};

TEST_F(MotorOperMngTest, TwoJointsReadTheirTreesRunAndReportLiveData)
{
    const int a = connectJoint(5, "J1");
    const int b = connectJoint(6, "J2");
    EXPECT_EQ(mng->getNameList(), (QStringList{"J1", "J2"}));
    EXPECT_EQ(mng->getCtrlIdByName("J2"), b);
    EXPECT_EQ(mng->getCtrlIdByAppId(6), b);
    EXPECT_EQ(mng->getCtrlIdByAppId(9), -1);

    // The tree of joint a, read from the module.
    QSignalSpy trees(mng.get(), &MotorOperMng::sigGetParameterRsp);
    // A return of 0 only says the request was accepted; the tree arrives later as a signal
    // carrying the joint's id and a JSON object. The spy stands before the call because it counts
    // only what is emitted after it was made.
    ASSERT_EQ(mng->getTreeViewParameter(a, 0), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return trees.count() >= 1; }, 3000));
    const QJsonObject tree = trees.last().at(1).toJsonObject();
    EXPECT_EQ(trees.last().at(0).toInt(), a);
    EXPECT_EQ(tree.value("GET_REDUC_RATIO").toString(), "101");
    EXPECT_EQ(tree.value("MOTOR_ACTUATOR_TYPE").toString(), "7") << "model number 7 of the fixture";
    EXPECT_EQ(tree.value("GET_HARDWARE_VERSION").toString().size(), 8);
    // The model number is asked as GET_MOTOR_MODEL but reported under MOTOR_ACTUATOR_TYPE, so the
    // raw key must not appear beside it.
    EXPECT_FALSE(tree.contains("GET_MOTOR_MODEL"));
    // A parameter without an answer shows up in the tree as this placeholder text, not as a
    // missing key. Walking the whole tree finds such entries, which a check of a few chosen keys
    // would miss.
    for (auto it = tree.constBegin(); it != tree.constEnd(); ++it)
        EXPECT_NE(it.value().toString(), "无") << it.key().toStdString() << " did not answer";

    // The cache answers at once afterwards, and the unknown joint is refused.
    QSignalSpy local(mng.get(), &MotorOperMng::sigGetParameterRsp);
    EXPECT_EQ(mng->getTreeViewLocalParameter(a, 0), 0);
    // There is no wait here on purpose: the cached tree has to be emitted inside the call itself,
    // before the event loop turns again.
    ASSERT_EQ(local.count(), 1);
    EXPECT_EQ(local.last().at(1).toJsonObject(), tree);
    EXPECT_EQ(mng->getTreeViewLocalParameter(99, 0), -1);
    EXPECT_EQ(mng->getLocalPara(99, P::GET_REDUC_RATIO), -1);
    EXPECT_EQ(mng->getLocalPara(a, P::GET_REDUC_RATIO), 101);

    // A run mode: the 200 ms poll refreshes the cached position as the module moves.
    const int target = 300000;
    ASSERT_EQ(mng->setRunMode(a, P::MODE_POSITION, target), 0);
    // The remembered run mode is a list of mode number, value and second value. Position mode is 3
    // and was given no second value, so the list reads 3, 300000, 0.
    EXPECT_EQ(mng->getLocalRunModePara(a), (QVariantList{3, target, 0}));
    const int before = mng->getLocalPara(a, P::GET_CURRENT_POSITION);
    ASSERT_TRUE(zem::test::waitUntil([&] { return std::abs(mng->getLocalPara(a, P::GET_CURRENT_POSITION) - target) < 500; }, 5000));
    EXPECT_NE(before, mng->getLocalPara(a, P::GET_CURRENT_POSITION));
    EXPECT_EQ(mng->getLocalPara(b, P::GET_CURRENT_POSITION), 0) << "joint b was never moved";

    // Stop all: a position-mode joint holds its position, the others stop.
    mng->setStop();
    // Both joints get the same stop call but end differently: joint a was in position mode and
    // still remembers mode 3, while joint b, which was never given a mode, shows 0.
    EXPECT_EQ(mng->getLocalRunModePara(a).value(0).toInt(), 3);
    EXPECT_EQ(mng->getLocalRunModePara(b).value(0).toInt(), 0);

    mng->rmvMotor(a);
    EXPECT_FALSE(mng->isMotorExist(a));
    EXPECT_EQ(findController(a), nullptr) << "removing a joint destroys its controller";
}

TEST_F(MotorOperMngTest, ParameterWriteIsSavedAndAuditedAndEmptyValuesAreRefused)
{
    const int a = connectJoint(5, "J1");
    QSignalSpy audits(mng.get(), &MotorOperMng::sigSetParaAuditRslt);
    EXPECT_EQ(mng->setParameter(a, P::SET_MAX_APP_SPEED, QVariant(4321)), 0);
    // The audit comes once the written value has been read back. Its arguments after the joint id
    // are the SET type that was written, 1 for a confirmed write, and the value that the module
    // returned.
    ASSERT_TRUE(zem::test::waitUntil([&] { return audits.count() == 1; }, 3000));
    EXPECT_EQ(audits.last().at(1).toUInt(), uint(P::SET_MAX_APP_SPEED));
    EXPECT_EQ(audits.last().at(2).toInt(), 1);
    EXPECT_EQ(audits.last().at(3).toInt(), 4321);
    EXPECT_EQ(mng->getLocalPara(a, P::GET_MAX_APP_SPEED), 4321);

    // An emptied field would write 0 and save it to flash: refused, nothing sent.
    EXPECT_EQ(mng->setParameter(a, P::SET_MAX_APP_SPEED, QVariant(QString())), -1);
    EXPECT_EQ(mng->setParameter(a, P::SET_MAX_APP_SPEED, QVariant(QString("abc"))), -1);
    // This type is refused here and again by the piecewise call further down, so neither way of
    // writing accepts it.
    EXPECT_EQ(mng->setParameter(a, P::SET_SPEED_KP_ZERO, QVariant(3)), -1);
    EXPECT_EQ(mng->setParameter(77, P::SET_MAX_APP_SPEED, QVariant(3)), -1);
    // Turns the event loop for a while so that a frame sent in spite of the refusal could still
    // change the cached 4321. Checking at once would pass even if a wrong write were on its way.
    QTest::qWait(100);
    EXPECT_EQ(mng->getLocalPara(a, P::GET_MAX_APP_SPEED), 4321);

    // The piecewise gains come split into value and speed halves.
    {
        // The first reply is waited for, and its spy dropped, before the gains are written. An
        // answer still under way from this request could otherwise be taken for the answer to the
        // second one and show the old gains.
        QSignalSpy first(mng.get(), &MotorOperMng::sigGetPiecewisePIDRsp);
        ASSERT_EQ(mng->getPiecewisePIDParameter(a), 0);
        ASSERT_TRUE(zem::test::waitUntil([&] { return first.count() == 1; }, 3000));
    }
    ASSERT_EQ(mng->setPiecewisePIDParameter(a, P::SET_SPEED_KP, 50, 100), 0);
    EXPECT_EQ(mng->setPiecewisePIDParameter(a, P::SET_SPEED_KP_ZERO, 1, 1), -1);
    QSignalSpy piecewise(mng.get(), &MotorOperMng::sigGetPiecewisePIDRsp);
    ASSERT_EQ(mng->getPiecewisePIDParameter(a), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return piecewise.count() == 1; }, 3000));
    // One write carried both halves, 50 and 100; the reply has to give them back under separate
    // keys and in the right order.
    EXPECT_EQ(piecewise.last().at(1).toJsonObject().value("GET_SPEED_KP_VALUE").toInt(), 50);
    EXPECT_EQ(piecewise.last().at(1).toJsonObject().value("GET_SPEED_KP_SPEED").toInt(), 100);
}

// The read-back of a write resends at the manager's interval (200 ms here), as its other reads
// do: a module that answers only after 300 ms still confirms the write. At a fixed 20 ms the five
// resends were spent after about 100 ms, and a slow answer reported a good write as failed.
TEST_F(MotorOperMngTest, AWriteAnsweredLateIsConfirmedWithinTheManagersResends)
{
    const int a = connectJoint(5, "J1");
    QSignalSpy audits(mng.get(), &MotorOperMng::sigSetParaAuditRslt);
    module->setAnswering(false); // hears the write, answers nothing
    QTimer wake; // ends with the test, also when a check fails early
    wake.setSingleShot(true);
    QObject::connect(&wake, &QTimer::timeout, [this] { module->setAnswering(true); });
    // With reads going out every 200 ms, the ones at about 0 and 200 ms meet a silent module and
    // the one at about 400 ms is answered, well inside the five resends. The timer fires only
    // while waitUntil turns the event loop, so it has to be started before the wait.
    wake.start(300);
    EXPECT_EQ(mng->setParameter(a, P::SET_MAX_APP_SPEED, QVariant(4321)), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return audits.count() == 1; }, 5000));
    EXPECT_EQ(audits.last().at(2).toInt(), 1) << "value " << audits.last().at(3).toInt();
    EXPECT_EQ(audits.last().at(3).toInt(), 4321);
    EXPECT_EQ(mng->getLocalPara(a, P::GET_MAX_APP_SPEED), 4321);
}

// The joint menus check a recorded angle against MAX_ANGLE/MIN_ANGLE of this report: limits that
// are read but never reported would leave them at 0 and flag every pose as out of range.
TEST_F(MotorOperMngTest, ReadLimitsReachTheMotionReport)
{
    const int a = connectJoint(5, "J1");
    // The encoder count decides how many counts make a turn, so it is set before any limit is
    // converted. The spy is made after these two writes and starts empty.
    ASSERT_EQ(mng->setParameter(a, P::SET_MOTION_REDUCE_RATIO, QVariant(101)), 0);
    ASSERT_EQ(mng->setParameter(a, P::SET_MOTION_ENCODER_NUM, QVariant(2)), 0);
    QSignalSpy motion(mng.get(), &MotorOperMng::sigMotionParaChg);
    // Searches every report since the spy was made, not just the newest, because other reports may
    // follow the one that is waited for. Angles are doubles, so they are compared within a small
    // tolerance, and a report that lacks the key is passed over instead of being read as 0.
    const auto reported = [&](const char *key, double degrees) {
        for (const QList<QVariant> &args : motion) {
            const QJsonObject obj = args.at(1).toJsonObject();
            if (args.at(0).toInt() == a && obj.contains(key) && std::abs(obj.value(key).toDouble() - degrees) < 1e-6)
                return true;
        }
        return false;
    };
    // A changed limit is read back and reported in degrees (two encoders: 262144 counts a turn).
    ASSERT_EQ(mng->setParameter(a, P::SET_MAX_APP_POSITION, QVariant(131072)), 0);
    EXPECT_TRUE(zem::test::waitUntil([&] { return reported("MAX_ANGLE", 180.0); }, 3000));
    ASSERT_EQ(mng->setParameter(a, P::SET_MIN_APP_POSITION, QVariant(-65536)), 0);
    EXPECT_TRUE(zem::test::waitUntil([&] { return reported("MIN_ANGLE", -90.0); }, 3000));
    EXPECT_TRUE(reported("MAX_ANGLE", 180.0)) << "every report holds the whole set";
}

// The control view answers a changed CAN id by replacing the controller from within the signal:
// the write and its save still reach the module, and nothing touches the removed controller.
TEST_F(MotorOperMngTest, ACanIdChangeIsSavedBeforeListenersReplaceTheController)
{
    const int a = connectJoint(5, "J1");
    int replacement = -1;
    QList<QList<int>> events;
    // The handler removes the very joint whose change is being announced, so the manager must have
    // finished with that joint before it emits. Each call is recorded first, which lets the test
    // see that there was exactly one.
    QObject::connect(mng.get(), &MotorOperMng::sigCanCommuParaChg, [&](int ctrlId, int event, int value) {
        events.append({ctrlId, event, value});
        mng->rmvMotor(ctrlId);
        replacement = mng->createMotor();
        mng->setMotorName(replacement, "J1");
    });
    EXPECT_EQ(mng->setParameter(a, P::SET_CAN_ID, QVariant(9)), 0);
    // The write has returned but the notice is held back by busChangeNoticeMs, 1000 ms in this
    // fixture. If it came at once, the handler would remove the controller before the write and
    // its save had left.
    EXPECT_TRUE(events.isEmpty()) << "announced once the frames are out";
    ASSERT_TRUE(zem::test::waitUntil([&] { return !events.isEmpty(); }, 3000));
    // The whole list is compared, so a second announcement fails the test as surely as a wrong
    // one. The entry holds the id of the old joint, event 0 and the new CAN id 9.
    EXPECT_EQ(events, (QList<QList<int>>{{a, 0, 9}}));
    EXPECT_GE(replacement, 0);
    int group = 0, index = 0;
    // The module stores parameters by group and index, so the SET type is first translated into
    // that slot.
    ASSERT_TRUE(paratables::writeSlot(P::SET_CAN_ID, group, index));
    ASSERT_TRUE(zem::test::waitUntil([&] {
        int saved = -1;
        module->withState([&](SimJointState &st) {
            // The power cycle is done on a copy: it leaves only what was saved, while the running
            // module is not disturbed. Reading the live state would also accept an id that was
            // written but not saved.
            SimJointState copy = st;
            copy.powerCycle();
            saved = copy.readParam(uint8_t(group), uint8_t(index));
        });
        return saved == 9;
    }, 3000)) << "the new id reached the module's saved copy";
}

TEST_F(MotorOperMngTest, ProfilePosition8ByteNeedsTheCommandMode)
{
    const int a = connectJoint(5, "J1");
    // The mode check works on the cached command mode, so the test waits until it has been read.
    // Without the wait, the first command could be refused merely because nothing is known yet.
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->oper(a)->hasLocalPara(P::GET_ENCODER_COMMAND_MODE); }, 3000));
    QSignalSpy asks(mng.get(), &MotorOperMng::needUserAction);
    EXPECT_EQ(mng->setRunMode(a, P::MODE_PROFILE_POSITION_8BIT, 1000, 100, 0), 0) << "mode 1 lets it through";

    // Changes the slot inside the module behind the manager's back. The cache still holds the old
    // mode until the explicit read below is answered, which is why the test waits for a cached 0
    // before it tries the command again.
    module->withState([](SimJointState &s) { s.writeParam(107, 3, 0); });
    mng->oper(a)->getParameter(P::GET_ENCODER_COMMAND_MODE);
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->getLocalPara(a, P::GET_ENCODER_COMMAND_MODE) == 0; }, 3000));
    EXPECT_EQ(mng->setRunMode(a, P::MODE_PROFILE_POSITION_8BIT, 1000, 100, 0), -1);
    ASSERT_EQ(asks.count(), 1);
    // The two refusals must explain themselves differently: here the mode is known and wrong, and
    // for the fresh joint below no valid mode has been read at all.
    EXPECT_TRUE(asks.last().at(0).toString().startsWith("当前「8字节指令控制模式」为 0（PT模式）"));

    const int fresh = mng->createMotor(); // never connected: nothing cached
    EXPECT_EQ(mng->setRunMode(fresh, P::MODE_PROFILE_POSITION_8BIT, 1000, 100, 0), -1);
    ASSERT_EQ(asks.count(), 2);
    EXPECT_TRUE(asks.last().at(0).toString().startsWith("未读取到有效的「8字节指令控制模式」"));
}

// A CANopen joint takes the cyclic torque in per mille of its maximum current; while that is
// unknown (0) the command is refused with an explanation and nothing reaches the drive.
TEST_F(MotorOperMngTest, CyclicTorqueNeedsTheMaximumCurrent)
{
    SimCanOpenDrive::Config dc;
    dc.nodeId = 9;
    auto canOpen = std::make_shared<SimCanOpenDrive>(dc);
    // The maximum current is cleared before the drive joins the bus, so the very first cache fill
    // already reads 0.
    canOpen->withState([](SimJointState &s) { s.writeParam(102, 0, 0); });
    bus->attachNode(Kind::ControlCan, 0, 0, canOpen);
    const int id = mng->createMotor();
    // Adapter type 2 selects CANopen on a ControlCAN adapter, and the last argument has to match
    // the node id 9 given to the simulated drive.
    ASSERT_EQ(mng->connectMotor(id, 0, 2, 0, 1000, 9), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(id); }, 3000));
    // Waiting for the entry and then checking its value keeps two cases apart: a maximum that was
    // answered as 0, which is meant here, and one that was not answered yet.
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->oper(id)->hasLocalPara(P::GET_MAX_CURR_VALUE); }, 3000));
    ASSERT_EQ(mng->getLocalPara(id, P::GET_MAX_CURR_VALUE), 0);

    QSignalSpy asks(mng.get(), &MotorOperMng::needUserAction);
    EXPECT_EQ(mng->setRunMode(id, P::MODE_CYCLIC_SYNCHRONOUS_TORQUE, 500), -1);
    ASSERT_EQ(asks.count(), 1);
    EXPECT_TRUE(asks.last().at(0).toString().contains("最大正电流"));
    EXPECT_EQ(mng->getLocalRunModePara(id).value(0).toInt(), 0) << "nothing remembered, nothing sent";

    canOpen->withState([](SimJointState &s) { s.writeParam(102, 0, 5000); });
    // The cache does not learn of the change inside the drive by itself here, so the value is
    // asked for again. Afterwards 500 * 1000 / 5000 = 100, and it is this converted figure that is
    // remembered, not the 500 that was passed in.
    mng->oper(id)->getParameter(P::GET_MAX_CURR_VALUE);
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->getLocalPara(id, P::GET_MAX_CURR_VALUE) == 5000; }, 3000));
    EXPECT_EQ(mng->setRunMode(id, P::MODE_CYCLIC_SYNCHRONOUS_TORQUE, 500), 0);
    EXPECT_EQ(mng->getLocalRunModePara(id), (QVariantList{15, 100, 0})) << "500 mA of 5000 mA is 100 per mille";
    EXPECT_EQ(asks.count(), 1);
}

// A PT window's small request is answered even right after a parameter window's tree request:
// each reply is measured against its own request.
TEST_F(MotorOperMngTest, SmallRepliesFollowALargerTreeRequest)
{
    const int a = connectJoint(5, "J1");
    mng->appendCtrlIdToCompositeSysList(a);
    QSignalSpy replies(mng.get(), &MotorOperMng::sigGetParameterRspToDialog);
    // The cached tree comes first and is the larger reply. If its size were still the measure for
    // the next request, the eleven values asked for below would not count as complete and no
    // second reply would come.
    ASSERT_EQ(mng->getTreeViewLocalParameter(a, 0), 0);
    ASSERT_EQ(replies.count(), 1);
    const int treeSize = replies.last().at(1).toJsonObject().size();
    const QVariantList pt = {P::GET_PTTORQUE_MIN, P::GET_PTTORQUE_MAX, P::GET_PTINTENSITY_MIN, P::GET_PTINTENSITY_MAX,
                             P::GET_FORCE_KP_MAX, P::GET_FORCE_KD_MAX, P::GET_FORCE_KT, P::GET_FORCE_KI,
                             P::GET_FORCE_KILIMIT, P::GET_REDUC_RATIO, P::GET_MOTOR_MODEL};
    ASSERT_EQ(mng->getParameter(a, pt), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return replies.count() == 2; }, 3000));
    const QJsonObject small = replies.last().at(1).toJsonObject();
    EXPECT_LT(small.size(), treeSize);
    EXPECT_TRUE(small.contains("GET_FORCE_KT"));
    // GET_MOTOR_MODEL is renamed in this small reply just as in the full tree, so a window can
    // look for the same key in both.
    EXPECT_TRUE(small.contains("MOTOR_ACTUATOR_TYPE"));
    // The piecewise and version replies come as well.
    QSignalSpy piecewise(mng.get(), &MotorOperMng::sigGetPiecewisePIDRspToDialog);
    QSignalSpy version(mng.get(), &MotorOperMng::sigGetVersionToDialog);
    ASSERT_EQ(mng->getPiecewisePIDParameter(a), 0);
    ASSERT_EQ(mng->getVersionParameter(a, 0), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return piecewise.count() == 1; }, 3000));
    EXPECT_EQ(version.count(), 1);
}

// A request that names its window is answered to that window alone; one without a name goes to
// every window of the joint, as before. Two windows asking the same keys at once both get theirs.
TEST_F(MotorOperMngTest, AReplyGoesToTheWindowThatAskedForIt)
{
    const int a = connectJoint(5, "J1");
    mng->appendCtrlIdToCompositeSysList(a);
    QSignalSpy broadcast(mng.get(), &MotorOperMng::sigGetParameterRspToDialog);
    QSignalSpy routed(mng.get(), &MotorOperMng::sigParameterRspToRequester);
    // Collects the window names from the routed replies. They are sorted because two requests made
    // together may be answered in either order.
    const auto requesters = [&] {
        QStringList out;
        for (const QList<QVariant> &reply : routed)
            out << reply.at(1).toString();
        out.sort();
        return out;
    };

    ASSERT_EQ(mng->getTreeViewLocalParameter(a, 0, "WinParameter"), 0);
    ASSERT_EQ(routed.count(), 1) << "a cached tree is answered at once";
    EXPECT_EQ(routed.last().at(0).toInt(), a);
    EXPECT_TRUE(routed.last().at(2).toJsonObject().contains("GET_POSITION_KP"));
    EXPECT_EQ(broadcast.count(), 0);

    ASSERT_EQ(mng->getTreeViewLocalParameter(a, 0), 0);
    EXPECT_EQ(broadcast.count(), 1) << "without a requester every window hears it";
    EXPECT_EQ(routed.count(), 1);

    ASSERT_EQ(mng->getParameter(a, {P::GET_POSITION_OFFSET}, "DialogAutoSetPara"), 0);
    ASSERT_EQ(mng->getParameter(a, {P::GET_POSITION_OFFSET}, "WinResponseTimeAnalysis"), 0);
    // The count of 3 is the cached tree from above plus one reply for each of the two windows. Had
    // the two equal requests been merged into one answer, it would stop at 2.
    ASSERT_TRUE(zem::test::waitUntil([&] { return routed.count() == 3; }, 3000));
    EXPECT_EQ(requesters(), (QStringList{"DialogAutoSetPara", "WinParameter", "WinResponseTimeAnalysis"}));
    EXPECT_EQ(broadcast.count(), 1) << "a routed sample reaches no other window";
    // The reply holds just the key that was asked for, so a window that samples one value is not
    // handed the rest of the cache.
    EXPECT_EQ(routed.last().at(2).toJsonObject().keys(), QStringList{"GET_POSITION_OFFSET"});

    ASSERT_EQ(mng->getParameter(a, {P::GET_POSITION_OFFSET}), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return broadcast.count() == 2; }, 3000));
    EXPECT_EQ(routed.count(), 3);
    EXPECT_EQ(mng->getTreeViewLocalParameter(a + 100, 0, "WinParameter"), -1);
}

// Each answer to a cached value is counted, also one that repeats the value: a window that marks
// the count when it sends a command tells the joint after the command from the joint before it.
TEST_F(MotorOperMngTest, EachAnswerToACachedValueIsCountedEvenWhenItRepeatsTheValue)
{
    const int a = connectJoint(5, "J1");
    // The count starts at 0 or above for an existing joint, and -1 is kept for an unknown one. The
    // cache fill may already have counted some answers, so the test compares with this starting
    // count and not with a fixed number.
    const int before = mng->getLocalParaAnswers(a, P::GET_SPEED);
    ASSERT_GE(before, 0);
    ASSERT_EQ(mng->getParameter(a, {P::GET_SPEED}), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->getLocalParaAnswers(a, P::GET_SPEED) > before; }, 3000));
    const int first = mng->getLocalParaAnswers(a, P::GET_SPEED);
    const int atRest = mng->getLocalPara(a, P::GET_SPEED);
    ASSERT_EQ(mng->getParameter(a, {P::GET_SPEED}), 0);
    // The wait is on the count, because the value of a resting joint does not change: waiting for
    // a different speed would run into the time limit although the answer had come.
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->getLocalParaAnswers(a, P::GET_SPEED) > first; }, 3000));
    EXPECT_EQ(mng->getLocalPara(a, P::GET_SPEED), atRest) << "the joint at rest answered the same speed";
    EXPECT_EQ(mng->getLocalParaAnswers(a + 100, P::GET_SPEED), -1) << "no such joint";
}

// Setting the zero: the joint stops, the present position becomes its offset's share, and the
// module saves it (it survives a power cycle); without the offset and position read, nothing.
TEST_F(MotorOperMngTest, ZeroingMakesThePresentPositionTheZeroAndSavesIt)
{
    // Reads a parameter from the simulated module itself and not from the manager's cache, with or
    // without a power cycle on a copy of its state. The two readings tell a value that was written
    // from one that was also saved. INT32_MIN is the starting value, so a read that did not happen
    // cannot pass for an offset.
    const auto moduleParam = [&](uint16_t getType, bool afterPowerCycle) {
        ParaTypeInfo slot;
        EXPECT_TRUE(paratables::info(getType, slot));
        int value = INT32_MIN;
        module->withState([&](SimJointState &s) {
            SimJointState copy = s;
            if (afterPowerCycle)
                copy.powerCycle();
            value = copy.readParam(static_cast<uint8_t>(slot.group), static_cast<uint8_t>(slot.index));
        });
        return value;
    };
    const int a = connectJoint(5, "J1");
    // An offset other than 0 makes the sum visible. With an offset of 1234 and a position of
    // 250000 the new offset has to be 251234; starting from 0, code that simply replaced the
    // offset by the position would pass as well.
    ASSERT_EQ(mng->setParameter(a, P::SET_POSITION_OFFSET, QVariant(1234)), 0); // an offset set before
    ASSERT_TRUE(zem::test::waitUntil([&] { return moduleParam(P::GET_POSITION_OFFSET, false) == 1234; }, 3000));
    ASSERT_EQ(mng->setRunMode(a, P::MODE_POSITION, 250000), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return std::abs(mng->getLocalPara(a, P::GET_CURRENT_POSITION) - 250000) < 500; }, 5000));
    mng->oper(a)->getParameter(P::GET_POSITION_OFFSET);
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->oper(a)->hasLocalPara(P::GET_POSITION_OFFSET); }, 3000));
    // Both figures are taken before zeroing, since the call changes the offset and with it what
    // the position means.
    const int offset = mng->getLocalPara(a, P::GET_POSITION_OFFSET);
    const int position = mng->getLocalPara(a, P::GET_CURRENT_POSITION);

    EXPECT_EQ(mng->modMotionPara(a, {{"ANGLE_ZERO", 0}}), 0);
    // The module is asked with a power cycle, so this waits for the save and not only for the
    // write. The cache is checked separately below, because it follows only when the new offset
    // has been read back.
    ASSERT_TRUE(zem::test::waitUntil([&] { return moduleParam(P::GET_POSITION_OFFSET, true) == offset + position; }, 3000))
        << "saved offset " << moduleParam(P::GET_POSITION_OFFSET, true) << ", wanted " << offset << " + " << position;
    EXPECT_EQ(mng->getLocalRunModePara(a).value(0).toInt(), 0) << "stopped first";
    EXPECT_TRUE(zem::test::waitUntil([&] { return mng->getLocalPara(a, P::GET_POSITION_OFFSET) == offset + position; }, 3000))
        << "the new offset is read back";
    EXPECT_EQ(mng->modMotionPara(99, {{"ANGLE_ZERO", 0}}), -1);
}

// A joint's name becomes part of its recording's file name: it never leads out of the data folder.
TEST_F(MotorOperMngTest, TheRecordingStaysInTheDataFolderWhateverTheJointsName)
{
    const int a = connectJoint(5, "../../J1");
    ASSERT_EQ(mng->startCollectData(a), 1);
    const QString recording = mng->oper(a)->collectFilePath();
    // The leading ../../ of the name must come out as four underscores within the file name. The
    // comparison of the absolute folder below also rules out a subfolder, which a check of the
    // path's beginning alone would let through.
    EXPECT_TRUE(recording.startsWith(dataDir.path() + "/data/____J1_")) << recording.toStdString();
    EXPECT_TRUE(QFileInfo::exists(recording));
    EXPECT_EQ(QFileInfo(recording).absolutePath(), dataDir.path() + "/data");
    ASSERT_EQ(mng->stopCollectData(a), 1);
}

TEST_F(MotorOperMngTest, CollectedDataIsWrittenToCsvAndExported)
{
    const int a = connectJoint(5, "J1");
    // The speed command goes out before the recording starts, so every row can already carry 2000
    // as its target speed.
    ASSERT_EQ(mng->setRunMode(a, P::MODE_SPEED, 2000), 0);
    QSignalSpy samples(mng.get(), &MotorOperMng::sigMotorDataRsp);
    ASSERT_EQ(mng->startCollectData(a), 1);
    ASSERT_TRUE(zem::test::waitUntil([&] { return samples.count() >= 10; }, 3000));
    ASSERT_EQ(mng->stopCollectData(a), 1);
    const int count = mng->getCollectDataCount(a);
    EXPECT_GE(count, 10);
    const MotorData last = samples.last().at(1).value<MotorData>();
    EXPECT_EQ(last.runModePara.value(0).toInt(), 2);
    EXPECT_GT(last.busVoltage, 0) << "the slow values are read when the collection starts";

    const QString recording = mng->oper(a)->collectFilePath();
    EXPECT_TRUE(recording.startsWith(dataDir.path() + "/data/J1_"));
    QFile file(recording);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with the three-byte UTF-8 byte order mark. It is cut off with mid(3) before
    // the text is split, or the first line would not begin with the joint's name.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    // Two lines come before the samples, one with the joint's name and one with the column titles,
    // so 10 samples give 12 lines.
    ASSERT_EQ(lines.size(), count + 2);
    EXPECT_TRUE(lines[0].startsWith("J1,"));
    EXPECT_TRUE(lines[1].startsWith("时间,电流,目标电流"));
    const QStringList row = lines.last().split(",");
    ASSERT_EQ(row.size(), 14) << "time, twelve values and the trailing comma";
    EXPECT_EQ(row[5], "2000") << "target speed";
    EXPECT_TRUE(row.last().isEmpty());

    QSignalSpy exported(mng.get(), &MotorOperMng::sigExportFinished);
    const QString out = dataDir.path() + "/export.csv";
    // The target is passed as a file URL in text form, and the given title takes the place of the
    // joint's name in the first line. The export reports its end within the call, so the signal is
    // counted without a wait.
    EXPECT_EQ(mng->exportFile(a, QUrl::fromLocalFile(out).toString(), "Motor A"), 1);
    EXPECT_EQ(exported.count(), 1);
    QFile exportFile(out);
    ASSERT_TRUE(exportFile.open(QIODevice::ReadOnly));
    const QStringList exportLines = QString::fromUtf8(exportFile.readAll().mid(3)).split("\n", Qt::SkipEmptyParts);
    EXPECT_EQ(exportLines.size(), count + 2);
    EXPECT_TRUE(exportLines[0].startsWith("Motor A,"));
    EXPECT_EQ(mng->clearData(a), 1);
    EXPECT_EQ(mng->getCollectDataCount(a), 0);
}

// The sample clock runs on a thread of its own and asks a joint on its own CAN protocol itself:
// a GUI thread blocked for a second neither stops the samples nor stretches their intervals nor
// empties them, the rows reach the file meanwhile, and the windows get what was gathered in one
// hand-over.
TEST_F(MotorOperMngTest, ABlockedGuiThreadNeitherDelaysNorDropsASample)
{
    const int a = connectJoint(5, "J1");
    ASSERT_EQ(mng->setRunMode(a, P::MODE_SPEED, 2000), 0);
    QSignalSpy single(mng.get(), &MotorOperMng::sigMotorDataRsp);
    QSignalSpy batches(mng.get(), &MotorOperMng::sigMotorDataRspMul);
    QElapsedTimer run;
    // The stopwatch starts just before the recording and is read just after it stops, so its time
    // covers slightly more than the recording does.
    run.start();
    ASSERT_EQ(mng->startCollectData(a), 1);
    const QString recording = mng->oper(a)->collectFilePath();
    ASSERT_TRUE(zem::test::waitUntil([&] { return single.count() >= 10; }, 3000));

    const qsizetype rowsBefore = recordedRows(recording).size();
    const int shownBefore = single.count();
    const QDateTime blockStart = QDateTime::currentDateTime();
    // A real sleep, unlike waitUntil, does not turn the event loop: no queued signal is delivered
    // to this thread meanwhile. At 40 ms a sample, about 25 samples fall into this second.
    QThread::msleep(1000); // the GUI thread does nothing, as under a long paint
    const QDateTime blockEnd = QDateTime::currentDateTime();
    // The file is read before the event loop turns again, so these rows can only have been written
    // by another thread. The limit of 10 is well below the 25 that were due and leaves room for
    // rows not yet written out.
    EXPECT_GE(recordedRows(recording).size() - rowsBefore, 10) << "rows reached the file while the GUI thread slept";
    // New samples alone could not meet this: 200 ms bring about 5 at 40 ms each, so at least 15 of
    // the 20 have to come from the time of the sleep.
    ASSERT_TRUE(zem::test::waitUntil([&] { return single.count() >= shownBefore + 20; }, 200));
    int largest = 0;
    for (const QList<QVariant> &b : batches)
        largest = std::max(largest, int(b.at(1).value<QList<MotorData>>().size()));
    EXPECT_GE(largest, 20) << "what was taken meanwhile is handed over at once";

    // The condition is never true, so this is simply a pause of 500 ms during which the event loop
    // keeps running.
    zem::test::waitUntil([] { return false; }, 500);
    ASSERT_EQ(mng->stopCollectData(a), 1);
    const qint64 ran = run.elapsed();

    const int count = mng->getCollectDataCount(a);
    // A run of 2000 ms, for example, calls for 50 samples, and 47 to 53 are accepted. The margin
    // covers the start, the stop and a part period at the end.
    EXPECT_NEAR(count, ran / 40.0, 3) << "a sample every 40 ms in " << ran << " ms";
    EXPECT_EQ(single.count(), count) << "every sample reached the windows";
    const QList<QStringList> rows = recordedRows(recording);
    ASSERT_EQ(rows.size(), count);
    int blockedAnswered = 0, blocked = 0, answered = 0;
    QList<double> blockedPositions;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 14) << "row " << i;
        if (i > 0) {
            // The times must lie exactly 40 ms apart, also across the sleep. A row stamped with
            // the moment it was handled would show some jitter and fail here.
            ASSERT_EQ(rowTime(rows[i - 1]).msecsTo(rowTime(rows[i])), 40) << "row " << i;
        }
        // Columns 1, 4 and 6 hold measured values and stay empty when the joint did not answer in
        // that period; column 5, the target speed, is known without an answer and is checked for
        // every row.
        const bool hasValues = !rows[i][1].isEmpty() && !rows[i][4].isEmpty() && !rows[i][6].isEmpty();
        answered += hasValues;
        EXPECT_EQ(rows[i][5], "2000") << "the target is known whether the joint answered or not";
        // Periods wholly inside the sleep could not be asked for.
        const QDateTime t = rowTime(rows[i]);
        // The margins of 40 ms after the start and 80 ms before the end drop about three of the 25
        // periods, which leaves some 22 and explains the limit of 20 below.
        if (t > blockStart.addMSecs(40) && t.addMSecs(80) < blockEnd) {
            ++blocked;
            blockedAnswered += hasValues;
            blockedPositions << rows[i][6].toDouble();
        }
    }
    EXPECT_GE(blocked, 20);
    EXPECT_GE(blockedAnswered, blocked - 1) << "the joint was asked and heard while the GUI thread slept";
    EXPECT_GE(answered, count - 3);
    // After sorting, the smallest and largest position differ as soon as any two rows do. If the
    // last known position had merely been repeated during the sleep, both would be equal.
    std::sort(blockedPositions.begin(), blockedPositions.end());
    ASSERT_FALSE(blockedPositions.isEmpty());
    EXPECT_LT(blockedPositions.first(), blockedPositions.last()) << "fresh values, not the last one repeated";
}

// A joint that stops answering keeps its rows: the measured cells empty, the time going on.
TEST_F(MotorOperMngTest, ASilentJointsSamplesAreMarkedNotAnswered)
{
    const int a = connectJoint(5, "J1");
    QSignalSpy single(mng.get(), &MotorOperMng::sigMotorDataRsp);
    ASSERT_EQ(mng->startCollectData(a), 1);
    ASSERT_TRUE(zem::test::waitUntil([&] { return single.count() >= 5; }, 3000));
    module->setAnswering(false);
    const int silentFrom = single.count();
    // Keeps the event loop running through 400 ms of silence, about ten sample periods, so that
    // samples go on arriving while the module says nothing.
    zem::test::waitUntil([] { return false; }, 400);
    module->setAnswering(true);
    const int silentTo = single.count();
    zem::test::waitUntil([] { return false; }, 300);
    ASSERT_EQ(mng->stopCollectData(a), 1);

    int unanswered = 0;
    // The first two samples are skipped because they may belong to reads answered before the
    // module fell silent. With ten samples in the silent stretch, eight are looked at and six must
    // be unanswered, which allows for two more at the edges.
    for (int i = silentFrom + 2; i < silentTo; ++i) {
        const MotorData s = single.at(i).at(1).value<MotorData>();
        unanswered += !s.answered;
    }
    EXPECT_GE(unanswered, silentTo - silentFrom - 4);
    EXPECT_TRUE(single.last().at(1).value<MotorData>().answered) << "answers come back with the joint";
    const QList<QStringList> rows = recordedRows(mng->oper(a)->collectFilePath());
    ASSERT_EQ(rows.size(), mng->getCollectDataCount(a));
    // Samples and rows share one numbering, since the row count equals the sample count, so the
    // index from the spy can be used on the file. Four past the start lies clearly inside the
    // silence.
    const QStringList silentRow = rows.at(silentFrom + 4);
    EXPECT_TRUE(silentRow[1].isEmpty() && silentRow[4].isEmpty() && silentRow[6].isEmpty()) << silentRow.join(',').toStdString();
    EXPECT_FALSE(silentRow[11].isEmpty()) << "the slow values keep what was last read";
}

// Each run mode's target, by the recording's three target columns.
TEST(GivenTargetsTable, EachModeGivesItsColumns)
{
    // The expected targets are in the order current, speed, position. The second value is often 9
    // although the mode does not use it, so a 9 in the result would reveal a mode that wrongly
    // takes it over. A mode with no target in these columns gives three zeros, while PT gives no
    // result at all, and the optional keeps the two apart.
    struct Case { int mode; int value; int value1; std::optional<GivenTargets> expected; };
    const Case cases[] = {
        {P::MODE_CURRENT, 300, 9, GivenTargets{300, 0, 0}},
        {P::MODE_SPEED, 2000, 9, GivenTargets{0, 2000, 0}},
        {P::MODE_POSITION, 65536, 9, GivenTargets{0, 0, 65536}},
        {P::MODE_POSITION_OUT, 65536, 9, GivenTargets{0, 0, 65536}},
        {P::MODE_TORQUE, 50, 9, GivenTargets{}},
        {P::MODE_STOP, 0, 0, GivenTargets{}},
        {P::MODE_PROFILE_POSITION, 1000, 400, GivenTargets{0, 400, 1000}},
        {P::MODE_PROFILE_SPEED, 700, 9, GivenTargets{0, 700, 0}},
        {P::MODE_PROFILE_TORQUE, 70, 9, GivenTargets{}},
        {P::MODE_CYCLIC_SYNCHRONOUS_POSITION, 5000, 300, GivenTargets{0, 0, 5000}},
        {P::MODE_CYCLIC_SYNCHRONOUS_SPEED, 800, 9, GivenTargets{0, 800, 0}},
        {P::MODE_CYCLIC_SYNCHRONOUS_TORQUE, 120, 9, GivenTargets{120, 0, 0}},
        {P::MODE_PROFILE_POSITION_8BIT, 9000, 250, GivenTargets{0, 250, 9000}},
        {P::MODE_PT, 1, 2, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GivenTargets::of(c.mode, c.value, c.value1), c.expected) << "mode " << c.mode;
}

// The output side's position mode reaches its target, and the recording says what it was given.
TEST_F(MotorOperMngTest, TheRecordingHoldsTheTargetTheJointWasGiven)
{
    const int a = connectJoint(5, "J1");
    // The speed command comes first so that there is a remembered mode to compare with: after the
    // output side's position command it is still 2, and yet the recording has to show the position
    // target.
    ASSERT_EQ(mng->setRunMode(a, P::MODE_SPEED, 1500), 0);
    ASSERT_EQ(mng->setRunMode(a, P::MODE_POSITION_OUT, 65536), 0);
    EXPECT_EQ(mng->getLocalRunModePara(a).value(0).toInt(), 2) << "the output side's mode is not remembered for the poll";
    QSignalSpy single(mng.get(), &MotorOperMng::sigMotorDataRsp);
    ASSERT_EQ(mng->startCollectData(a), 1);
    ASSERT_TRUE(zem::test::waitUntil([&] { return single.count() >= 3; }, 3000));
    ASSERT_EQ(mng->setRunMode(a, P::MODE_CURRENT, -250), 0);
    const int before = single.count();
    // Three more samples after the change make sure that the last row was taken under the current
    // command and not just before it.
    ASSERT_TRUE(zem::test::waitUntil([&] { return single.count() >= before + 3; }, 3000));
    ASSERT_EQ(mng->stopCollectData(a), 1);
    const QList<QStringList> rows = recordedRows(mng->oper(a)->collectFilePath());
    ASSERT_GE(rows.size(), 6);
    // Picks the columns 2, 5 and 7, the targets for current, speed and position. The first row
    // must show only 65536 as position, with no trace of the earlier speed of 1500.
    EXPECT_EQ(rows.first().mid(2, 1) + rows.first().mid(5, 1) + rows.first().mid(7, 1),
              (QStringList{"0", "0", "65536"}));
    EXPECT_EQ(rows.last().mid(2, 1) + rows.last().mid(5, 1) + rows.last().mid(7, 1),
              (QStringList{"-250", "0", "0"}));
}

// A window that reads the speed at every pass of the event loop (a sample period of 0 ms): the
// loop keeps turning, the cache follows the joint into its band soon after the model settles,
// and a report comes per answer, not per read asked.
TEST_F(MotorOperMngTest, AReadAskedAtEveryLoopPassFollowsTheJoint)
{
    const int a = connectJoint(5, "J1");
    QSignalSpy reports(mng.get(), &MotorOperMng::sigGetParameterRsp);
    const QVariantList speed = {P::GET_SPEED};
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 inBandAfter = -1;
    int passes = 0;
    QTimer poll;
    // An interval of 0 makes the timer fire each time the event loop has dealt with its pending
    // events, so reads are asked far faster than the bus can answer them.
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ++passes;
        mng->getParameter(a, speed);
        // The band is 195 to 205 around the commanded 200. The time is taken only on the first
        // pass inside it, and the loop ends there.
        if (inBandAfter < 0 && std::abs(mng->getLocalPara(a, P::GET_SPEED) - 200) <= 5) {
            inBandAfter = clock.elapsed();
            loop.quit();
        }
    });
    // Ends the loop after 3 s if the band is not reached. inBandAfter then still holds -1, and the
    // check below fails with the counts instead of the test hanging.
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    ASSERT_EQ(mng->setRunMode(a, P::MODE_SPEED, 200), 0);
    clock.start();
    poll.start();
    loop.exec();
    poll.stop();
    const qint64 ran = clock.elapsed();
    mng->setRunMode(a, P::MODE_STOP, 0);
    std::printf("0 ms poll: %d passes and %lld reports in %lld ms, band after %lld ms\n", passes,
                static_cast<long long>(reports.count()), static_cast<long long>(ran),
                static_cast<long long>(inBandAfter));
    ASSERT_GE(inBandAfter, 0) << passes << " passes, " << reports.count() << " reports in " << ran << " ms";
    EXPECT_LT(inBandAfter, 1500);
    // Requires more than five passes for each report, so 20 reports need over 100 passes. One
    // report for every read asked would bring the ratio near one.
    EXPECT_GT(passes, 5 * reports.count()) << "reports come at the bus's pace, not the loop's";
}

TEST_F(MotorOperMngTest, MmlLinesRunByNameAndForAll)
{
    const int a = connectJoint(5, "J1");
    const int b = connectJoint(6, "J2");
    // Only the joint named in the line may change: J2 remembers mode 2 with 500, and the next
    // check makes sure that J1 is left alone. The line with ALL then reaches J2 without naming it.
    EXPECT_EQ(mng->executeCommand("SET RUNMODE: OBJECT=\"J2\", RUNMODE=SPEED, SPEED=500;"), 0);
    EXPECT_EQ(mng->getLocalRunModePara(b), (QVariantList{2, 500, 0}));
    EXPECT_EQ(mng->getLocalRunModePara(a).value(0).toInt(), 0);
    EXPECT_EQ(mng->executeCommand("SET RUNMODE: OBJECT=\"ALL\", RUNMODE=STOP;"), 0);
    EXPECT_EQ(mng->getLocalRunModePara(b).value(0).toInt(), 0);
    EXPECT_EQ(mng->executeCommand("SET RUNMODE: OBJECT=\"nobody\", RUNMODE=STOP;"), -1);
    EXPECT_EQ(mng->executeCommand("SET SUSPENDTIME: OBJECT=\"J1\", PARATYPE=\"BY_TIME\", StayTime=5;"), -1);
}

TEST_F(MotorOperMngTest, ErrorsAreReportedWithTheirKinds)
{
    const int a = connectJoint(5, "J1");
    QSignalSpy errors(mng.get(), &MotorOperMng::sigErrorInfos);
    // Sets bits 1 and 17 together, a status word of 2 + 131072 = 131074. The report has to hold
    // that word first and then one kind for each set bit, from the lower bit up, which makes three
    // entries.
    module->raiseError((1u << 1) | (1u << 17));
    mng->oper(a)->getParameter(P::GET_ERROR_STATUS);
    ASSERT_TRUE(zem::test::waitUntil([&] { return errors.count() >= 1; }, 3000));
    const QVariantList list = errors.last().at(3).toList();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].toUInt(), (1u << 1) | (1u << 17));
    EXPECT_EQ(list[1].toInt(), P::Overvoltage);
    EXPECT_EQ(list[2].toInt(), P::MotorTemperatureTooHigh);
}

TEST_F(MotorOperMngTest, AnErrorDuringARunIsReportedOnceWithoutBeingAsked)
{
    const int a = connectJoint(5, "J1");
    ASSERT_EQ(mng->setRunMode(a, P::MODE_SPEED, 500), 0);
    QSignalSpy errors(mng.get(), &MotorOperMng::sigErrorInfos);
    module->raiseError(1u << 6);
    ASSERT_TRUE(zem::test::waitUntil([&] { return errors.count() == 1; }, 3500)) << "the heartbeat reads the error";
    EXPECT_EQ(errors.last().at(3).toList().value(1).toInt(), P::Overcurrent);
    // The wait lets the supervision run on while the same error stands; a report for each read
    // instead of each change would raise the count above 1 in this time.
    QTest::qWait(2300);
    EXPECT_EQ(errors.count(), 1) << "a standing error is not reported every period";
    // The error has not changed, but a read that somebody asked for must be answered all the same.
    // The rule against repeats applies only to the reads the manager makes on its own.
    mng->oper(a)->getParameter(P::GET_ERROR_STATUS);
    ASSERT_TRUE(zem::test::waitUntil([&] { return errors.count() == 2; }, 1000)) << "an explicit read reports it";
}

TEST_F(MotorOperMngTest, TeardownWithPollingAndPendingQueriesIsQuiet)
{
    const int a = connectJoint(5, "J1");
    ASSERT_EQ(mng->setRunMode(a, P::MODE_SPEED, 100), 0);
    module->setAnswering(false); // queries stay pending
    mng->getTreeViewParameter(a, 0);
    // A short turn of the event loop gets the poll and the queries going before the manager is
    // destroyed under them.
    QTest::qWait(30);
    mng.reset(); // destroys the joint with queries and the poll running
    // Gives timers and late answers time to arrive after the manager is gone; one that still
    // pointed to the destroyed joint would show up here. The reset in TearDown then finds an empty
    // pointer and does nothing.
    QTest::qWait(300);
    EXPECT_EQ(findController(a), nullptr);

    MotorOper neverRegistered; // ctrlId -1: its destruction must not touch the table
    EXPECT_EQ(neverRegistered.ctrlId(), -1);
}

TEST_F(MotorOperMngTest, TestTaskLinesDriveTheJointAndStop)
{
    const int a = connectJoint(5, "J1");
    // The ramp rises by 100 every 20 ms, so 300 is passed within about 100 ms. Reaching 100000
    // would take 999 steps or some 20 s, which means the task is certainly still running when it
    // is stopped.
    ASSERT_EQ(mng->executeCommand("STR RUNMODETASK: OBJECT=J1, RUNMODE=SPEED, BEGIN_SPEED=100, END_SPEED=100000, "
                                  "STEP=100, Interval=20, StayTime=5000, RANDOM_SPEED=0;"),
              0);
    MotorOper *oper = mng->oper(a);
    EXPECT_TRUE(oper->isTestTaskRunning());
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->getLocalRunModePara(a).value(1).toInt() > 300; }, 3000));
    EXPECT_EQ(mng->getLocalRunModePara(a).value(0).toInt(), 2) << "the ramp goes out as speed commands";
    EXPECT_EQ(mng->stopTestTask(QStringLiteral("STR RUNMODETASK: OBJECT=J1, RUNMODE=SPEED;")), 0);
    EXPECT_FALSE(oper->isTestTaskRunning());
    const int held = mng->getLocalRunModePara(a).value(1).toInt();
    // 100 ms are five ramp intervals, so a timer left running would raise the remembered speed by
    // about 500.
    QTest::qWait(100);
    EXPECT_EQ(mng->getLocalRunModePara(a).value(1).toInt(), held) << "no command follows the stop";
    EXPECT_EQ(mng->stopTestTask(QStringLiteral("STR RUNMODETASK: OBJECT=nobody, RUNMODE=SPEED;")), -1);
}

// Every placed joint has an operation object, most never connected: the link supervision, the
// download engine and the test task are made when first needed, and the joint then gets what it
// got before.
TEST_F(MotorOperMngTest, AJointsHelpersAreMadeWhenFirstNeeded)
{
    const int a = mng->createMotor();
    ASSERT_GE(a, 0);
    mng->setMotorName(a, "J1");
    MotorOper *oper = mng->oper(a);
    EXPECT_FALSE(oper->hasKeepAlive());
    EXPECT_FALSE(oper->hasFileDownload());
    EXPECT_FALSE(oper->hasTestTask());
    // What reads or stops them before they exist answers as for an idle helper.
    EXPECT_FALSE(mng->isConnected(a));
    EXPECT_FALSE(mng->isFileDownloadActive(a));
    // Asking and stopping must not create the helpers either, which the checks after these calls
    // confirm. Stopping a task that was never made counts as done and returns 0.
    oper->stopKeepAlive();
    EXPECT_EQ(mng->stopTestTask(QStringLiteral("STR RUNMODETASK: OBJECT=J1, RUNMODE=SPEED;")), 0);
    EXPECT_FALSE(oper->isTestTaskRunning());
    EXPECT_FALSE(oper->hasKeepAlive());
    EXPECT_FALSE(oper->hasTestTask());

    QSignalSpy linked(mng.get(), &MotorOperMng::sigConnectStateChg);
    ASSERT_EQ(mng->connectMotor(a, -1, 5, 0, 1000, 5), 0);
    // Connecting makes the link supervision and nothing else; the download engine and the test
    // task are still absent after the link is up.
    EXPECT_TRUE(oper->hasKeepAlive());
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(a); }, 3000));
    ASSERT_FALSE(linked.isEmpty());
    EXPECT_EQ(linked.last().at(1).toBool(), true) << "the link state still reaches the manager";
    EXPECT_FALSE(oper->hasFileDownload());
    EXPECT_FALSE(oper->hasTestTask());

    QSignalSpy events(mng.get(), &MotorOperMng::sigFileDlEvent);
    ASSERT_EQ(mng->updateFirwarePrepare(a), 0);
    EXPECT_TRUE(oper->hasFileDownload());
    ASSERT_TRUE(zem::test::waitUntil([&] { return !events.isEmpty(); }, 5000));
    // An engine made this late must still be tied to the joint and the manager's signal; the first
    // event shows both, with the joint's id and result 0 for the prepare step.
    EXPECT_EQ(events.first().at(0).toInt(), a) << "the engine made late carries the joint's id";
    EXPECT_EQ(events.first().at(1).toInt(), 0) << "the module acknowledged the prepare";

    ASSERT_EQ(mng->executeCommand("STR RUNMODETASK: OBJECT=J1, RUNMODE=SPEED, BEGIN_SPEED=100, END_SPEED=100000, "
                                  "STEP=100, Interval=20, StayTime=5000, RANDOM_SPEED=0;"),
              0);
    EXPECT_TRUE(oper->hasTestTask());
    EXPECT_TRUE(oper->isTestTaskRunning());
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->getLocalRunModePara(a).value(1).toInt() > 300; }, 3000));
    EXPECT_EQ(mng->stopTestTask(QStringLiteral("STR RUNMODETASK: OBJECT=J1, RUNMODE=SPEED;")), 0);
    EXPECT_FALSE(oper->isTestTaskRunning());
}

TEST_F(MotorOperMngTest, FirmwareGoesThroughTheJointsOperationObject)
{
    const int a = connectJoint(5, "J1");
    QByteArray image(3000, Qt::Uninitialized);
    // The pattern runs 3, 10, 17 and so on and goes through all 256 byte values before it repeats,
    // so swapped or shifted pieces of the image would not compare equal.
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    const QString plain = dataDir.filePath("fw.bin");
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(image);
    }
    const QString enc = dataDir.filePath("fw.enc");
    ASSERT_EQ(JointFileDownload::encryptFile(plain, "secret-pass", enc), 0);

    QSignalSpy events(mng.get(), &MotorOperMng::sigFileDlEvent);
    EXPECT_EQ(mng->updateFirwarePrepare(99), -1);
    ASSERT_EQ(mng->updateFirwarePrepare(a), 0);
    // The update may start only after the module has acknowledged the prepare step, reported as
    // event 0. Event 14 later marks the end, with 1 for an accepted image.
    ASSERT_TRUE(zem::test::waitUntil([&] { return !events.isEmpty() && events.last().at(1).toInt() == 0; }, 5000));
    ASSERT_EQ(mng->updateFirware(a, enc, "secret-pass"), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return !events.isEmpty() && events.last().at(1).toInt() == 14; }, 20000));
    EXPECT_EQ(events.last().at(2).toInt(), 1) << "the module accepted the image";
    // The module must hold the plain image although the encrypted file was handed in, so
    // decryption with the password happens on this side, before the data is sent.
    EXPECT_EQ(module->firmwareImage(), image);
}

TEST_F(MotorOperMngTest, TheAgentsEtherCatRecordCarriesWhatTheLocalConnectionWouldOpen)
{
    struct Case {
        ushort devIndex;
        int deviceType;
        int cycleTime;
        uint slvId;
    };
    // The USB master box (cycle in us, address + 1) and the card library's PCIe card and USB variant.
    for (const Case &c : {Case{0, 0, 1000000, 3}, Case{1, 1, 2000000, 0}, Case{0, 2, 1000000, 7}}) {
        SCOPED_TRACE(c.deviceType);
        const int local = mng->createMotor();
        const int remote = mng->createMotor();
        // The return value is ignored because opening fails without a master; what counts is the
        // connection record the call leaves behind, which serves as the model for the agent's
        // record.
        mng->connectMotor(local, c.devIndex, c.deviceType, c.cycleTime, c.slvId); // no master here: kept anyway
        ASSERT_NE(mng->connectTargetMotor("127.0.0.1", "127.0.0.3", 2222, 0, remote, c.devIndex, c.deviceType,
                                          c.cycleTime, c.slvId),
                  -1);
        const MasterConnPara &l = mng->oper(local)->connPara();
        const MasterConnPara &r = mng->oper(remote)->connPara();
        // The unary plus turns each field into a temporary int. gtest then prints it as a number
        // even if the field is a character type, and need not bind a reference to the field
        // itself.
        EXPECT_EQ(+r.connType, 6);
        EXPECT_EQ(+r.isAgent, 1);
        EXPECT_STREQ(r.agent.targetIp, "127.0.0.3");
        EXPECT_EQ(+r.agent.tarPort, 2222);
        EXPECT_EQ(+r.agent.targetConnType, +l.connType);
        EXPECT_EQ(+r.protType, +l.protType);
        // The nested record is compared byte for byte with the local one, so a field filled on one
        // side only is noticed as well. The hex text makes a difference readable in the failure
        // message.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&r.agent.targetPara), sizeof r.agent.targetPara).toHex(),
                  QByteArray(reinterpret_cast<const char *>(&l.para), sizeof l.para).toHex());
        mng->rmvMotor(local);
        mng->rmvMotor(remote);
    }
    EXPECT_EQ(mng->connectTargetMotor("127.0.0.1", "127.0.0.3", 2222, 0, 99, ushort(0), 1, 1000000, 0u), -1);
}

TEST_F(MotorOperMngTest, AnAgentAddressOrPortTheRecordCannotHoldIsRefusedNotCut)
{
    const int remote = mng->createMotor();
    // A copy of the record's bytes from before the calls. A refused call must leave the whole
    // record as it was, not half filled with the fields that did pass.
    const QByteArray untouched(reinterpret_cast<const char *>(&mng->oper(remote)->connPara()), sizeof(MasterConnPara));
    // A port of 65536 + 2222 once reached the agent as 2222, a sixteen-character address as its first fifteen.
    EXPECT_EQ(mng->connectTargetMotor("127.0.0.1", "127.0.0.3", 2222 + 65536, 0, remote, 0, 0, 1, 500, 9), -1);
    EXPECT_EQ(mng->connectTargetMotor("127.0.0.1", "127.0.0.3", 2222, -1, remote, ushort(0), 1, 1000000, 0u), -1);
    EXPECT_EQ(mng->connectTargetMotor("127.0.0.1", "127.0.0.30.30.30", 2222, 0, remote, 0, 0, 1, 500, 9), -1);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&mng->oper(remote)->connPara()), sizeof(MasterConnPara)),
              untouched);
}

TEST_F(MotorOperMngTest, TheAgentsCanRecordCarriesTheRealAdapterType)
{
    struct Case {
        int canType;
        int deviceIndex;
        int wireType;
        int wireIndex;
        int protType;
    };
    // Own protocol on ControlCAN (0 and 4), CANopen on ControlCAN, and the PCAN adapter (no index).
    for (const Case &c : {Case{0, 1, 0, 1, 0}, Case{4, 2, 4, 2, 0}, Case{2, 0, 4, 0, 1}, Case{5, 3, 5, -1, 0}}) {
        SCOPED_TRACE(c.canType);
        const int local = mng->createMotor();
        const int remote = mng->createMotor();
        mng->connectMotor(local, c.deviceIndex, c.canType, 1, 500, 9); // no such adapter here: kept anyway
        ASSERT_NE(mng->connectTargetMotor("127.0.0.1", "127.0.0.3", 2222, 0, remote, c.deviceIndex, c.canType, 1,
                                          500, 9),
                  -1);
        const MasterConnPara &l = mng->oper(local)->connPara();
        const MasterConnPara &r = mng->oper(remote)->connPara();
        EXPECT_EQ(+r.agent.targetConnType, 1);
        // The adapter fields are checked against fixed numbers before the byte comparison. That
        // comparison alone would also pass if the local and the agent's record were wrong in the
        // same way.
        EXPECT_EQ(+r.agent.targetPara.can.deviceType, c.wireType);
        EXPECT_EQ(+r.agent.targetPara.can.deviceIndex, c.wireIndex);
        EXPECT_EQ(+r.protType, c.protType);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&r.agent.targetPara.can), sizeof r.agent.targetPara.can)
                      .toHex(),
                  QByteArray(reinterpret_cast<const char *>(&l.para.can), sizeof l.para.can).toHex())
            << "the agent opens what the local connection would";
        mng->rmvMotor(local);
        mng->rmvMotor(remote);
    }
}

} // namespace
