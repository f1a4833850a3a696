// Soak and load runs (CTest label "soak"): each bounded in time and traffic, on loopback and the
// simulated devices only, printing what it held. Durations can be shortened with the variables
// named in each test.
#include "../connections/UdpAgentTestSupport.h"
#include "../controllers/JointBusFixture.h"
#include "../transport/EcatTestSupport.h"
#include "../transport/EcmUsbTestSupport.h"
#include "ECMPCIEDevice.h"
#include "ECMUSBDevice.h"
#include "JointFileDownload.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "MotorTypeHelper.h"
#include "SimEcmUsbBox.h"
#include "connections/UdpServerAgent.h"
#include "platform/NextwUsbLib.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <functional>
#include <map>

using namespace zem::test;

namespace {

// Returns the variable as a positive whole number; unset, not a number, zero or negative gives the
// fallback. A value of 0 thus runs the default length instead of skipping the run. The firmware
// test reads its size in KB through it as well.
int secondsFrom(const char *variable, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(variable, &ok);
    return ok && v > 0 ? v : fallback;
}

// Waits while events keep running on this thread. A plain sleep would hold back the queued signals
// and calls that the tests count.
void spin(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Polls joints as the joint page's manager does, every 200 ms, and counts per joint what was
// asked and what came back.
struct JointPoll {
    std::unique_ptr<MotorOperMng> mng;
    std::vector<int> ids;
    // Filled by the signal handler set up in connect(), keyed by controller id; a joint that has
    // not answered yet has no entry.
    std::map<int, long> replies;
    // Counts requests to single joints, not rounds: one round over 40 joints adds 40.
    long polls = 0;
    // Must be set before connect(), which calls it; calling an empty std::function throws.
    std::function<uint64_t()> frames; // host frames on the channel so far

    // Creates the joints on consecutive module ids, sets them to different speeds and returns once
    // the bus has gone quiet. Joint i gets module firstModuleId + i and speed 100 * (i + 1).
    void connect(int firstModuleId, int count)
    {
        MotorOperMng::Timing timing;
        // About 27.8 hours, far longer than a default run, so the manager's own timer adds no
        // polls to those counted here.
        timing.pollMs = 100000000; // polled by hand below, at the manager's pace
        mng = std::make_unique<MotorOperMng>(timing, nullptr);
        for (int i = 0; i < count; ++i) {
            const int id = mng->createMotor();
            mng->oper(id)->setLinkSupervision(false);
            mng->connectMotor(id, -1, 5, 0, 1000, firstModuleId + i);
            mng->setRunMode(id, MotorTypeHelper::MODE_SPEED, 100 * (i + 1));
            ids.push_back(id);
        }
        // The parameter cache fill after connecting takes a few seconds per ten joints: the poll
        // starts once the bus has been quiet for a second.
        uint64_t seen = frames();
        // Two samples in a row without a new frame, 500 ms apart, make the quiet second. From 10
        // frames, samples of 14, 14, 14 give quiet 0, 1, 2 and end the wait. After 120 samples,
        // about a minute, it goes on regardless.
        for (int quiet = 0, waited = 0; quiet < 2 && waited < 120; ++waited) {
            spin(500);
            const uint64_t now = frames();
            quiet = now == seen ? quiet + 1 : 0;
            seen = now;
        }
        // Connected only now, so that updates caused by the setup above are not counted as replies
        // to polls.
        QObject::connect(mng.get(), &MotorOperMng::sigMotionParaChg, [this](int ctrlId, QJsonObject) { ++replies[ctrlId]; });
    }
    // Asks every joint once without waiting for answers; they are counted while the caller spins
    // afterwards.
    void pollOnce()
    {
        for (int id : ids)
            mng->oper(id)->pollLiveData();
        polls += long(ids.size());
    }
    long replyCount() const
    {
        long n = 0;
        for (const auto &[id, r] : replies)
            n += r;
        return n;
    }
};

// Datagrams the kernel dropped at a full receive buffer of the UDP socket bound to 127.0.0.1:port
// (Linux's per-socket "drops" column); -1 when it cannot be read.
long kernelDropsAt(uint16_t port)
{
    QFile f(QStringLiteral("/proc/net/udp"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray local = QByteArray("0100007F:") + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray &line : f.readAll().split('\n')) {
        // simplified() turns the runs of padding spaces into single ones, so the split gives real
        // columns: the local address is the second, the drops the last.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 13 && fields[1] == local)
            return fields.last().toLong();
    }
    return -1;
}

class JointSoak : public JointBusTest
{
};

class PollSoak : public SimBusTest
{
protected:
    void TearDown() override
    {
        controllertable::clear();
        SimBusTest::TearDown();
    }
};

// Compares three counts at the end: polls asked, host frames on the bus and replies received. With
// the default 600 s and a 200 ms pause there are at most about 3000 rounds, or 120000 polls.
TEST_F(PollSoak, FortyJointsPolledOnOneChannelLoseNoReply)
{
    const int seconds = secondsFrom("ZEM_SOAK_POLL_SECONDS", 600);
    for (int i = 1; i <= 40; ++i) {
        SimJointModule::Config c;
        c.moduleId = uint32_t(i);
        bus->attachNode(Kind::Pcan, 0, 0, std::make_shared<SimJointModule>(c));
    }
    JointPoll poll;
    poll.frames = [this] { return bus->hostFrameCount(Kind::Pcan, 0, 0); };
    poll.connect(1, 40);
    // Taken after connect(), so that the setup frames stay out of the comparison.
    const uint64_t framesBefore = bus->hostFrameCount(Kind::Pcan, 0, 0);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000LL) {
        poll.pollOnce();
        spin(200);
    }
    spin(1000); // the last cycle's replies
    const uint64_t frames = bus->hostFrameCount(Kind::Pcan, 0, 0) - framesBefore;
    // Starts at the total, which no joint should exceed; the lookup yields 0 for a joint that
    // never replied, so a silent joint shows up as the fewest.
    long fewest = poll.polls;
    for (int id : poll.ids)
        fewest = std::min(fewest, poll.replies[id]);
    std::printf("joint poll: %d s, 40 joints on one channel: %ld polls, %llu frames on the bus, %ld replies, "
                "lost %ld; fewest replies of a joint %ld of %ld\n",
                seconds, poll.polls, static_cast<unsigned long long>(frames), poll.replyCount(),
                poll.polls - poll.replyCount(), fewest, poll.polls / 40);
    EXPECT_EQ(frames, uint64_t(poll.polls));
    EXPECT_EQ(poll.replyCount(), poll.polls);
    // The sum alone could hide a loss: one joint with 2999 replies and another with 3001 still add
    // up. The fewest replies of a joint uncover that.
    EXPECT_EQ(fewest, poll.polls / 40);
}

TEST_F(JointSoak, FirmwareDownloadWhileTheJointPagePolls)
{
    const int kilobytes = secondsFrom("ZEM_SOAK_FIRMWARE_KB", 64);
    for (int i = 1; i <= 8; ++i) {
        SimJointModule::Config c;
        // Modules 10 to 17 are polled, which keeps module 5 for the download.
        c.moduleId = uint32_t(9 + i);
        bus->attachNode(Kind::Pcan, 0, 0, std::make_shared<SimJointModule>(c));
    }
    JointPoll poll;
    poll.frames = [this] { return bus->hostFrameCount(Kind::Pcan, 0, 0); };
    poll.connect(10, 8);

    QByteArray image(kilobytes * 1024, Qt::Uninitialized);
    // The fixed seed gives the same image on every run, so a failure can be repeated.
    QRandomGenerator rng(25);
    for (char &c : image)
        c = char(rng.bounded(256));
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.bin"));
    const QString enc = dir.filePath(QStringLiteral("image.bin"));
    {
        // The inner scope closes the file, and so writes it out, before encryptFile() reads it.
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(image);
    }
    ASSERT_FALSE(JointFileDownload::encryptFile(plain, QStringLiteral("soak"), enc));

    // The download goes to module 5 through its own controller, as the download window does.
    static JointFileDownload *target = nullptr;
    // The callback below captures nothing and reaches this object through the static pointer,
    // which therefore must not outlive it.
    JointFileDownload download;
    target = &download;
    const int ctrl = Motor_Create();
    // The record is copied because the queued call runs later, when the pointer passed in may no
    // longer be valid. Queuing also brings the answer to the thread that download lives in, where
    // it is handled while the test spins.
    Motor_SetQueryCallback(ctrl, [](MotorQueryResult *r) {
        if (target && r->cmdType == 10) {
            const MotorQueryResult copy = *r;
            QMetaObject::invokeMethod(target, [copy] { target->onDownloadRsp(copy); }, Qt::QueuedConnection);
        }
        return 0;
    });
    const MasterConnPara p = canRecord(5);
    ASSERT_EQ(Motor_Connect(ctrl, &p), 0);
    download.setCtrlId(ctrl);
    download.setDownloadInterval(3);
    download.setCommandSink([](int ctrlId, const MotorCtrlCmd &cmd) { return Motor_ExecuteCmd(ctrlId, &cmd); });
    QSignalSpy events(&download, &JointFileDownload::sigFileDlEvent);
    ASSERT_EQ(download.sendDownloadPrepare(), 0);
    // The prepare step has to produce an event before the data may be sent.
    ASSERT_TRUE(waitUntil([&] { return events.count() >= 1; }, 3000));
    ASSERT_EQ(download.startDownload(enc, QStringLiteral("soak")), 0);

    QElapsedTimer clock;
    clock.start();
    bool complete = false;
    // Polling and download share the channel here: each turn sends one round of polls and then
    // spins 200 ms, in which the download goes on too. The limit is ten minutes.
    while (!complete && clock.elapsed() < 600000) {
        poll.pollOnce();
        spin(200);
        // Goes through all events so far on each turn, as several may arrive in one spin and
        // completion need not be the last of them.
        for (const auto &args : events)
            complete = complete || args[1].toInt() == JointFileDownload::EVENT_DL_MISSION_COMPLETE;
    }
    spin(1000);
    // From here on a late callback finds no target, so it cannot queue a call to an object that is
    // about to be destroyed.
    target = nullptr;
    const bool whole = module->firmwareImage() == image;
    std::printf("firmware while polling: %d KB in %.1f s, image %s; 8 joints polled: %ld polls, %ld replies, lost %ld\n",
                kilobytes, clock.elapsed() / 1000.0, whole ? "rebuilt byte for byte" : "DIFFERS", poll.polls,
                poll.replyCount(), poll.polls - poll.replyCount());
    ASSERT_TRUE(complete);
    EXPECT_EQ(events.last().at(2).toInt(), 1);
    EXPECT_TRUE(whole);
    EXPECT_EQ(poll.replyCount(), poll.polls);
    EXPECT_EQ(Motor_Destroy(ctrl), 0);
}

// Repeats one cycle until the time is up: 50 clients connect, exchange five rounds of commands and
// results, and disconnect, while a second process sends its own datagrams to the same port. The
// totals must then agree without a single loss.
TEST(AgentSoak, FiftyClientsComeAndGoBesideAHostilePeer)
{
    const int seconds = secondsFrom("ZEM_SOAK_AGENT_SECONDS", 120);
    FakeDevices devices;
    UdpServerAgent server(devices.api());
    server.setAllowedClients({QHostAddress(QHostAddress::LocalHost)});
    // Port 0 lets the system choose a free port, which boundPort() then tells.
    ASSERT_TRUE(server.start(QStringLiteral("127.0.0.1"), 0));
    const uint16_t port = server.boundPort();

    constexpr int kClients = 50;
    std::vector<std::unique_ptr<LoopbackPeer>> clients;
    for (int i = 0; i < kClients; ++i)
        clients.push_back(std::make_unique<LoopbackPeer>());

    QProcess hostile;
    hostile.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    long hostileSent = 0;
    auto startHostile = [&] {
        // Aimed at a link id that some client holds most of the time.
        hostile.start(QStringLiteral(ZEM_HOSTILE_PEER_EXE), {QString::number(port), QStringLiteral("1"),
                                                             QStringLiteral("1"), QStringLiteral("10"),
                                                             QStringLiteral("200")});
    };
    startHostile();

    long links = 0, commands = 0, results = 0, lostResults = 0, failedLinks = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000LL) {
        // The link id of each client in this cycle; 0 means it got none, and the later steps pass
        // over it.
        std::vector<int> ids(kClients, 0);
        for (int i = 0; i < kClients; ++i) {
            // Each client its own device (appId) and client id.
            CtrlMsg req = agentMsg(AGENT_CREATE_REQ, {{5, uint8_t(i + 1)}});
            MasterConnPara target = agentCanRecord(0, 0, i + 1);
            std::memcpy(UdpAgentCoder::bytesAt(req, 6), &target.agent.targetConnType, kAgentTargetBlockSize);
            clients[size_t(i)]->send(req, port);
        }
        // Answers are collected only after all 50 requests have gone out, so the server has them
        // to handle together.
        for (int i = 0; i < kClients; ++i) {
            CtrlMsg rsp;
            if (clients[size_t(i)]->receive(rsp, 2000) && rsp.msgType == AGENT_CREATE_RSP) {
                ids[size_t(i)] = UdpAgentCoder::byteAt(rsp, 5);
                ++links;
            } else {
                ++failedLinks;
            }
        }
        for (int round = 0; round < 5; ++round) {
            for (int i = 0; i < kClients; ++i) {
                if (!ids[size_t(i)])
                    continue;
                // Bytes 5 and 6 carry the client id and the link id the server gave out; byte 8
                // carries the round.
                clients[size_t(i)]->send(agentMsg(AGENT_DATA_REQ, {{5, uint8_t(i + 1)}, {6, uint8_t(ids[size_t(i)])},
                                                                   {7, 62}, {8, uint8_t(round)}}),
                                         port);
                ++commands;
            }
            spin(5);
            for (int i = 0; i < kClients; ++i) {
                DeviceConnInfo info;
                if (!ids[size_t(i)] || !server.findLink(ids[size_t(i)], info))
                    continue;
                // Imitates a device result: the controller id in the first four bytes leads the
                // relay to the right link, and the last byte holds the round. The client finds the
                // record from byte 8 of the message on, so the round is at byte 84, and a result
                // left over from an earlier round does not count as delivered.
                uint8_t record[77] = {};
                std::memcpy(record, &info.controllerId, 4);
                record[76] = uint8_t(round);
                UdpServerAgent::relayMotorRecord(record, sizeof record);
                CtrlMsg ind;
                if (clients[size_t(i)]->receive(ind, 1000) && ind.msgType == RCV_AGENT_MSG_IND
                    && UdpAgentCoder::byteAt(ind, 8 + 76) == round)
                    ++results;
                else
                    ++lostResults;
            }
        }
        for (int i = 0; i < kClients; ++i)
            if (ids[size_t(i)])
                clients[size_t(i)]->send(agentMsg(AGENT_DISCONNECT_REQ, {{5, uint8_t(i + 1)}, {6, uint8_t(ids[size_t(i)])}}),
                                         port);
        // The next cycle uses the same client ids and devices again, so the old links should be
        // gone first.
        waitUntil([&] { return server.linkCount() == 0; }, 2000);
        // The other process ends by itself after a while; its count, printed behind five leading
        // characters, is added up before it is started again.
        if (hostile.state() == QProcess::NotRunning) {
            hostileSent += hostile.readAllStandardOutput().mid(5).trimmed().toLong();
            startHostile();
        }
    }
    waitUntil([&] { return hostile.state() == QProcess::NotRunning; }, 60000);
    hostileSent += hostile.readAllStandardOutput().mid(5).trimmed().toLong();
    // The last commands may still be under way, so the executed count gets up to 2 s to catch up.
    waitUntil([&] { return server.linkCount() == 0 && long(devices.executed.size()) == commands; }, 2000);
    // Read while the server still holds its socket, since the row disappears with it. The number
    // is printed but not checked; it helps to tell a loss in the kernel from one in the server.
    const long dropped = kernelDropsAt(port);
    std::printf("agent server: %d s, 50 clients: %ld links made (%ld refused), %ld commands, %ld of them executed, "
                "%ld results delivered, %ld lost; hostile datagrams sent %ld; links left %d; datagrams dropped by "
                "the kernel at the server's socket %ld\n",
                seconds, links, failedLinks, commands, long(devices.executed.size()), results, lostResults, hostileSent,
                server.linkCount(), dropped);
    EXPECT_EQ(failedLinks, 0);
    EXPECT_EQ(long(devices.executed.size()), commands);
    EXPECT_EQ(lostResults, 0);
    EXPECT_EQ(server.linkCount(), 0);
    EXPECT_TRUE(devices.alive.empty());
    EXPECT_TRUE(server.isListening());
}

class EcatSoak : public EcatCardTest
{
};

// Opens and closes the PCIe card and the USB box in turn, as often as the time allows. A failed
// start, or a thread that overran its stop limit, fails the test at the end.
TEST_F(EcatSoak, EtherCatDevicesConnectAndDisconnectOverAndOver)
{
    const int seconds = secondsFrom("ZEM_SOAK_ECAT_SECONDS", 120);
    // Created before the first cycle so that the messages of all cycles can be counted at the end.
    EcatLog log;
    auto box = SimEcmUsbBox::withDrives(2);
    setNextwUsbBackend(box.get());
    long cardCycles = 0, cardFailures = 0, boxCycles = 0, boxFailures = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000LL) {
        {
            // The handle lives only in this block, so the card is let go before the USB box is
            // opened, and the same the other way round.
            ECMPCIEDevice::Handle card = ECMPCIEDevice::create();
            if (card->connectEcatSlave(1, 0, 0, 1000000) == 0 && card->checkDeviceState() == 0)
                ++cardCycles;
            else
                ++cardFailures;
        }
        {
            ECMUSBDevice::Handle usb = ECMUSBDevice::create(fastUsbTiming());
            if (usb->openDevice(1000) == 0 && waitUntil([&] { return usb->initDone(); }, 5000))
                ++boxCycles;
            else
                ++boxFailures;
        }
        // This loop never returns to an outer event loop, so objects waiting in deleteLater() are
        // deleted here, cycle by cycle, instead of piling up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The backend was set from a raw pointer into box, so it is taken out while box still exists.
    setNextwUsbBackend(nullptr);
    // The text searched for means "thread timeout" and has to match the wording of the log
    // message; if that wording changes, this count stays 0 and the check below proves nothing.
    const int overruns = log.count(QStringLiteral("线程超时"));
    std::printf("EtherCAT connect/disconnect: %d s: card %ld cycles (%ld failed), USB box %ld cycles (%ld failed), "
                "threads past their stop limit %d\n",
                seconds, cardCycles, cardFailures, boxCycles, boxFailures, overruns);
    EXPECT_EQ(cardFailures, 0);
    EXPECT_EQ(boxFailures, 0);
    EXPECT_EQ(overruns, 0);
}

} // namespace
