#include "AgentPeerProcess.h"
#include "EcatJointsFixture.h"
#include "ProgramThread.h"
#include "MotorOper.h"
#include "MotorTypeHelper.h"
#include "RecordingRows.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using P = MotorTypeHelper;

namespace {

// A joint of each kind that has a live link of its connection: the own CAN protocol (module 5 on
// PCAN), a CANopen drive (node 3 on ControlCAN), two drives behind the EtherCAT card, the drive
// behind the USB EtherCAT box, and two modules behind another PC's agent server (the agent peer
// process, which this GUI thread's block cannot hold up).
class LiveSampling : public EcatJointsTest
{
protected:
    void SetUp() override
    {
        EcatJointsTest::SetUp();
        card->addSlave(std::make_shared<SimEcatDrive>());
        addCanOpenDrive(3);
        mng->setDataRoot(dataDir.path());
    }
    MotorOperMng::Timing timing() const override
    {
        MotorOperMng::Timing t;
        t.pollMs = 200;
        t.queryIntervalMs = 200; // a loaded machine's bus worker answers reads late
        t.busChangeNoticeMs = 1000;
        return t;
    }
    QTemporaryDir dataDir;
};

// Each joint is asked and heard by the sample clock's thread through its connection's live link:
// a GUI thread blocked for a second neither stops a joint's samples nor stretches their intervals,
// and the samples taken meanwhile carry the joint's answers, fresh ones.
TEST_F(LiveSampling, EachKindOfJointIsAskedAndHeardWhileTheGuiThreadIsBlocked)
{
    // Started from a thread of its own, which keeps ThreadSanitizer's view of this one whole.
    zem::test::ProgramThread peer(QStringLiteral(ZEM_AGENT_PEER_EXE), QProcessEnvironment::systemEnvironment(),
                                  "\n", 10000, {QStringLiteral("--joints"), QStringLiteral("2")});
    ASSERT_TRUE(peer.waitUntilReady());
    const int peerPort = zem::test::agentPeerPort(peer.readyOutput());
    ASSERT_GT(peerPort, 0) << "the other PC serves";
    const int agentPort = zem::test::freeLoopbackUdpPort();
    const QString loopback = QStringLiteral("127.0.0.1");
    auto agentJoint = [&](int module) {
        return [&, module](int id) {
            return mng->connectTargetMotor(loopback, loopback, peerPort, agentPort, id, 0, 4, 0, 1000, module);
        };
    };
    struct Joint {
        const char *kind;
        std::function<int(int id)> connect;
        int speedMode; // the positions move
        int id = -1;
        QString recording = {};
    } joints[] = {
        {"own CAN protocol", [&](int id) { return mng->connectMotor(id, -1, 5, 0, 1000, 5); }, P::MODE_SPEED},
        {"CANopen", [&](int id) { return mng->connectMotor(id, 0, 2, 0, 1000, 3); }, P::MODE_SPEED},
        {"EtherCAT card", [&](int id) { return mng->connectMotor(id, ushort(0), 1, 1000000, 0u); },
         P::MODE_CYCLIC_SYNCHRONOUS_SPEED},
        // Connected to the card the first one runs already.
        {"EtherCAT card, second drive", [&](int id) { return mng->connectMotor(id, ushort(0), 1, 1000000, 1u); },
         P::MODE_CYCLIC_SYNCHRONOUS_SPEED},
        {"USB EtherCAT box", [&](int id) { return mng->connectMotor(id, ushort(0), 0, 1000000, 0u); },
         P::MODE_CYCLIC_SYNCHRONOUS_SPEED},
        // Both through one agent (one socket), each on a link of its own.
        {"behind the agent, module 1", agentJoint(1), P::MODE_SPEED},
        {"behind the agent, module 2", agentJoint(2), P::MODE_SPEED},
    };
    for (Joint &j : joints) {
        j.id = mng->createMotor();
        mng->setMotorName(j.id, QString::fromLatin1(j.kind));
        ASSERT_EQ(j.connect(j.id), 0) << j.kind;
    }
    for (Joint &j : joints) {
        ASSERT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(j.id); }, 5000)) << j.kind;
        ASSERT_EQ(mng->setRunMode(j.id, j.speedMode, 1500), 0) << j.kind;
    }
    zem::test::waitUntil([] { return false; }, 500); // what connecting asked for is answered
    QElapsedTimer run;
    run.start();
    for (Joint &j : joints) {
        ASSERT_EQ(mng->startCollectData(j.id), 1) << j.kind;
        j.recording = mng->oper(j.id)->collectFilePath();
    }
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->getCollectDataCount(joints[2].id) >= 10; }, 3000));

    const QDateTime blockStart = QDateTime::currentDateTime();
    QThread::msleep(1000); // the GUI thread does nothing, as under a long paint
    const QDateTime blockEnd = QDateTime::currentDateTime();
    zem::test::waitUntil([] { return false; }, 300);
    for (Joint &j : joints)
        ASSERT_EQ(mng->stopCollectData(j.id), 1) << j.kind;
    const qint64 ran = run.elapsed();

    for (const Joint &j : joints) {
        SCOPED_TRACE(j.kind);
        const QList<QStringList> rows = recordedRows(j.recording);
        ASSERT_EQ(rows.size(), mng->getCollectDataCount(j.id));
        EXPECT_NEAR(rows.size(), ran / 40.0, 4) << "a sample every 40 ms in " << ran << " ms";
        int blocked = 0, blockedAnswered = 0;
        QList<double> blockedPositions;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            ASSERT_EQ(rows[i].size(), 14) << "row " << i;
            if (i > 0) {
                ASSERT_EQ(rowTime(rows[i - 1]).msecsTo(rowTime(rows[i])), 40) << "row " << i;
            }
            const QDateTime t = rowTime(rows[i]);
            if (t > blockStart.addMSecs(40) && t.addMSecs(80) < blockEnd) {
                ++blocked;
                const bool answered = !rows[i][4].isEmpty() && !rows[i][6].isEmpty();
                blockedAnswered += answered;
                if (answered)
                    blockedPositions << rows[i][6].toDouble();
            }
        }
        EXPECT_GE(blocked, 20);
        EXPECT_GE(blockedAnswered, blocked - 1) << "the joint was asked and heard while the GUI thread slept";
        std::sort(blockedPositions.begin(), blockedPositions.end());
        ASSERT_FALSE(blockedPositions.isEmpty());
        EXPECT_LT(blockedPositions.first(), blockedPositions.last()) << "fresh values, not the last one repeated";
    }
}

} // namespace
