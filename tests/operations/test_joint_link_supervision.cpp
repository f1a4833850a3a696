// Link supervision of the joint operation objects: one joint of each kind, connected and polled,
// stays linked as long as its device answers, and the polling writes nothing to the log.
#include "AgentPeerProcess.h"
#include "EcatJointsFixture.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "MotorTypeHelper.h"
#include "ProgramThread.h"
#include "SimEcmUsbBox.h"
#include "platform/NextwUsbLib.h"
#include "transport/ECMUSBDeviceMap.h"
#include "transport/EcatDeviceMap.h"

#include <QElapsedTimer>
#include <functional>

using P = MotorTypeHelper;

namespace {

// An own-protocol joint (id 5) on PCAN, a CANopen drive (node 3) on ControlCAN, a drive behind
// the EtherCAT card, one behind the USB EtherCAT box and a module behind another PC's agent
// server (the agent peer process), all in one manager.
class JointLinkSupervision : public EcatJointsTest
{
protected:
    void SetUp() override
    {
        EcatJointsTest::SetUp();
        addCanOpenDrive(3);
    }
    MotorOperMng::Timing timing() const override
    {
        MotorOperMng::Timing t;
        t.pollMs = 200;
        return t;
    }
};

// A joint whose keep-alive probe has no message on its protocol never answers it: an EtherCAT
// joint turned red a few seconds after connecting, and the failed encode was logged on every tick.
TEST_F(JointLinkSupervision, OneJointOfEachKindStaysLinkedThroughPollingAndLogsNothingPerTick)
{
    zem::test::ProgramThread peer(QStringLiteral(ZEM_AGENT_PEER_EXE), QProcessEnvironment::systemEnvironment(),
                                  "\n", 10000, {QStringLiteral("--joints"), QStringLiteral("1")});
    ASSERT_TRUE(peer.waitUntilReady());
    const int peerPort = zem::test::agentPeerPort(peer.readyOutput());
    ASSERT_GT(peerPort, 0) << "the other PC serves";
    const int agentPort = zem::test::freeLoopbackUdpPort();
    const QString loopback = QStringLiteral("127.0.0.1");
    struct Joint {
        const char *kind;
        std::function<int(int id)> connect;
        int id = -1;
    } joints[] = {
        {"own CAN protocol", [&](int id) { return mng->connectMotor(id, -1, 5, 0, 1000, 5); }},
        {"CANopen", [&](int id) { return mng->connectMotor(id, 0, 2, 0, 1000, 3); }},
        {"EtherCAT card", [&](int id) { return mng->connectMotor(id, ushort(0), 1, 1000000, 0u); }},
        {"USB EtherCAT box", [&](int id) { return mng->connectMotor(id, ushort(0), 0, 1000000, 0u); }},
        {"behind the agent",
         [&](int id) { return mng->connectTargetMotor(loopback, loopback, peerPort, agentPort, id, 0, 4, 0, 1000, 1); }},
    };
    for (Joint &j : joints) {
        j.id = mng->createMotor();
        ASSERT_GE(j.id, 0);
        ASSERT_EQ(j.connect(j.id), 0) << j.kind;
    }
    for (const Joint &j : joints)
        EXPECT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(j.id); }, 5000)) << j.kind;
    // What connecting asked for has been answered or has timed out.
    zem::test::waitUntil([] { return false; }, 1500);

    // Long enough for three missed keep-alive periods (2 s each) to drop a link.
    const int seconds = qEnvironmentVariableIntValue("ZEM_LINK_POLL_SECONDS");
    const int phaseMs = (seconds > 0 ? seconds : 8) * 1000;
    const auto quietAndLinked = [&](const char *phase) {
        EcatLog log;
        QElapsedTimer clock;
        clock.start();
        QString dropped;
        while (clock.elapsed() < phaseMs && dropped.isEmpty()) {
            for (const Joint &j : joints) {
                if (!mng->isConnected(j.id))
                    dropped = QString::fromLatin1(j.kind);
            }
            zem::test::waitUntil([] { return false; }, 100);
        }
        EXPECT_TRUE(dropped.isEmpty()) << phase << ": the " << dropped.toStdString() << " joint's link dropped after "
                                       << clock.elapsed() << " ms";
        const QStringList lines = log.all();
        EXPECT_TRUE(lines.isEmpty()) << phase << ": " << lines.size() << " lines in " << clock.elapsed()
                                     << " ms:\n" << lines.join(u'\n').toStdString();
    };
    // The keep-alive alone, as for a joint that was connected and left alone...
    quietAndLinked("keep-alive");
    // ...and with the live poll of a run mode (a zero speed keeps the joints where they are).
    for (const Joint &j : joints)
        EXPECT_EQ(mng->setRunMode(j.id, P::MODE_SPEED, 0, 0, 1), 0) << j.kind;
    zem::test::waitUntil([] { return false; }, 500);
    quietAndLinked("polling");
    for (const Joint &j : joints)
        EXPECT_TRUE(mng->oper(j.id)->hasLocalPara(P::GET_CURRENT_POSITION)) << j.kind;
}

// What a link's wire table lacks is never asked for, whatever road asks: a motion-parameter change
// reads the error word, which the EtherCAT drives do not serve, and each asking was an encode
// failure in the log; the own protocol's joint still reads it.
TEST_F(JointLinkSupervision, AJointIsAskedOnlyForWhatItsLinksTableHolds)
{
    const int can = mng->createMotor();
    const int ecat = mng->createMotor();
    ASSERT_EQ(mng->connectMotor(can, -1, 5, 0, 1000, 5), 0);
    ASSERT_EQ(mng->connectMotor(ecat, ushort(0), 1, 1000000, 0u), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(ecat) && mng->isConnected(can); }, 5000));
    zem::test::waitUntil([] { return false; }, 1500); // what connecting asked for is done

    EcatLog log;
    for (int i = 0; i < 40; ++i)
        mng->modMotionPara(ecat, {{"CONNECT_TYPE", 1}});
    EXPECT_EQ(mng->oper(ecat)->getParameter(P::GET_ERROR_STATUS), -1) << "not in the EtherCAT table";
    EXPECT_EQ(mng->oper(ecat)->getParameter(P::GET_CURRENT_POSITION), 0) << "in the EtherCAT table";
    EXPECT_EQ(mng->oper(can)->getParameter(P::GET_ERROR_STATUS), 0) << "in the own protocol's table";
    zem::test::waitUntil([] { return false; }, 500);
    EXPECT_EQ(log.count(QStringLiteral("no encode entry")), 0) << log.all().join(u'\n').toStdString();
    EXPECT_TRUE(mng->isConnected(ecat));
}

} // namespace
