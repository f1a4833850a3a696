// The recording's real road: 1, 4 or 8 simulated joints of one kind, each with its wave chart
// window (`WinChartViews`, four charts, the application's chart view) open and started, collecting
// for 20 s through the facade as a user's start button does. The kinds: joint modules of the own
// CAN protocol and CANopen drives on a CAN bus, drives behind the EtherCAT card or behind the USB
// EtherCAT box, joint modules behind another PC's agent server (the agent peer process, with the
// modules on its CAN bus, reached over loopback UDP). Per joint it
// prints the rows the recording file got and the rows an export of the run holds, read against the
// rows the 40 ms period asks for in the time the run took (25 a second), the rows that carry the
// joint's answer (the others keep their row with empty values), and the longest gap between two
// rows' times, read against two periods. Each case runs in a process of its own, on the render
// loop it names. Run it under Xvfb with Mesa (llvmpipe renders in software):
//   tests/qml/xvfb-run.sh -a -s "-screen 0 1600x1200x24" env QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
//       taskset -c 2-7 build/bench/bench_collect_charts [--seconds S] [--kind own|canopen|ecat|usb|agent]...
// (one command line).
#include "AgentPeerProcess.h"
#include "AppHostSupport.h"
#include "BenchSupport.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "ServedCanBus.h"
#include "SimCanOpenDrive.h"
#include "SimEcatCard.h"
#include "SimEcatDrive.h"
#include "SimEcmUsbBox.h"
#include "SimJointModule.h"
#include "platform/EcmXfuLib.h"
#include "platform/NextwUsbLib.h"
#include "transport/EcatDeviceMap.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#ifndef ZEM_AGENT_PEER_EXE
#define ZEM_AGENT_PEER_EXE "" // built without the tests: no peer, no agent kind
#endif

namespace {

const char *kHost = R"(
import QtQuick
import QtQuick.Window
import "qrc:/qml/components"
import "qrc:/qml/UserDef/Dialog"
Item {
    id: mainWindow
    width: 1280; height: 720
    GlobalConfig { id: gConfig }
    property var ids: []
    property var windows: []
    Instantiator {
        model: mainWindow.ids.length
        delegate: WinChartViews {
            dialogCtrlId: mainWindow.ids[index]
            dialogCtrlName: "J" + (index + 1)
            x: 40 * index; y: 30 * index
            visible: true
        }
        onObjectAdded: function (index, object) {
            object.opened()
            mainWindow.windows.push(object)
        }
    }
    function startAll() { for (var i = 0; i < windows.length; ++i) windows[i].startCollect() }
    function stopAll() { for (var i = 0; i < windows.length; ++i) windows[i].stopCollect() }
}
)";

constexpr int kPeriodMs = 40;

struct Rows {
    int rows = 0;
    int withValues = 0;
    QSet<QByteArray> unanswered; // the times of the rows without the joint's values
    qint64 longestGapMs = 0;
    int gapsOfTwoPeriods = 0; // intervals of two periods or more
};

// The data rows of a recording or an export, title and header left out.
Rows readRows(const QString &path)
{
    Rows r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return r;
    const QList<QByteArray> lines = file.readAll().split('\n');
    QDateTime last;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QList<QByteArray> cells = line.split(',');
        ++r.rows;
        if (cells.size() > 1 && !cells[1].isEmpty())
            ++r.withValues;
        else
            r.unanswered.insert(cells[0]);
        const QDateTime t = QDateTime::fromString(QString::fromUtf8(cells[0]), QStringLiteral("yyyy.MM.dd hh:mm:ss:zzz"));
        if (last.isValid() && t.isValid()) {
            const qint64 gap = last.msecsTo(t);
            r.longestGapMs = std::max(r.longestGapMs, gap);
            r.gapsOfTwoPeriods += gap >= 2 * kPeriodMs;
        }
        last = t;
    }
    return r;
}

const char *const kKinds[] = {"own", "canopen", "ecat", "usb", "agent"};

const char *kindText(const QByteArray &kind)
{
    if (kind == "canopen")
        return "CANopen drive(s) on CAN";
    if (kind == "ecat")
        return "drive(s) behind the EtherCAT card";
    if (kind == "usb")
        return "drive(s) behind the USB EtherCAT box";
    if (kind == "agent")
        return "joint module(s) behind another PC's agent server";
    return "joint module(s) of the own CAN protocol";
}

// The card's stand-in is left before the devices it serves are gone.
struct CardBackend {
    SimEcatCard card;
    CardBackend() { setEcmCardBackend(&card); }
    ~CardBackend()
    {
        EcatDeviceMap::instance().releaseAll();
        setEcmCardBackend(nullptr);
    }
};

// The box's stand-in, likewise.
struct BoxBackend {
    std::unique_ptr<SimEcmUsbBox> box;
    explicit BoxBackend(int drives)
        : box(SimEcmUsbBox::withDrives(drives))
    {
        setNextwUsbBackend(box.get());
    }
    ~BoxBackend()
    {
        EcatDeviceMap::instance().releaseAll();
        setNextwUsbBackend(nullptr);
    }
};

int runCase(const QByteArray &kind, int joints, int seconds, const char *loop)
{
    // The other PC: a process of its own, out of reach of this one's GUI thread.
    QProcess peer;
    int peerPort = 0;
    uint16_t agentPort = 0;
    if (kind == "agent") {
        peerPort = zem::test::startAgentPeer(peer, QStringLiteral(ZEM_AGENT_PEER_EXE),
                                             {QStringLiteral("--joints"), QString::number(joints)});
        QUdpSocket probe;
        agentPort = probe.bind(QHostAddress::LocalHost, 0) ? probe.localPort() : 0;
        if (peerPort == 0 || agentPort == 0) {
            std::printf("the agent peer did not come up\n");
            return 1;
        }
    }
    ServedCanBus can{"collect"};
    std::unique_ptr<CardBackend> ecat;
    std::unique_ptr<BoxBackend> usb;
    if (kind == "ecat")
        ecat = std::make_unique<CardBackend>();
    if (kind == "usb")
        usb = std::make_unique<BoxBackend>(joints); // with its drives
    for (int i = 1; i <= joints; ++i) {
        if (kind == "canopen") {
            SimCanOpenDrive::Config c;
            c.nodeId = uint8_t(i);
            can.attach(std::make_shared<SimCanOpenDrive>(c));
        } else if (kind == "ecat") {
            ecat->card.addSlave(std::make_shared<SimEcatDrive>());
        } else if (kind == "own") {
            SimJointModule::Config c;
            c.moduleId = uint32_t(i);
            can.attach(std::make_shared<SimJointModule>(c));
        }
    }
    QTemporaryDir folder;
    std::unique_ptr<QQmlEngine> engine;
    CompositeSys *facade = nullptr;
    QString error;
    std::unique_ptr<QObject> host = createAppHost(engine, facade, folder.path(), kHost,
                                                  QUrl(QStringLiteral("qrc:/bench/CollectCharts.qml")), error);
    if (!host) {
        std::printf("the host did not load: %s\n", qPrintable(error));
        return 1;
    }
    QVariantList ids;
    for (int i = 1; i <= joints; ++i) {
        const int id = facade->createMotor();
        facade->setName(id, QStringLiteral("J%1").arg(i));
        facade->appendCtrlId(id);
        const QString loopback = QStringLiteral("127.0.0.1");
        const int connected = kind == "agent"     ? facade->connectTargetMotor(loopback, loopback, peerPort, agentPort,
                                                                               id, 0, 4, 0, 1000, i)
                              : kind == "ecat"    ? facade->connectMotor(id, ushort(0), 1, 1000000, uint(i - 1))
                              : kind == "usb"     ? facade->connectMotor(id, ushort(0), 0, 1000000, uint(i - 1))
                              : kind == "canopen" ? facade->connectMotor(id, 0, 2, 0, 1000, i)
                                                  : facade->connectMotor(id, 0, 4, 0, 1000, i);
        if (connected != 0) {
            std::printf("joint %d did not connect\n", i);
            return 1;
        }
        facade->setRunMode(id, 1501, 500 + 100 * i); // speed mode: the values move
        ids << id;
    }
    MotorOperMng &mng = facade->motorManager();
    if (!spinUntil([&] {
            return std::all_of(ids.begin(), ids.end(), [&](const QVariant &id) { return mng.isConnected(id.toInt()); });
        }, 10000)) {
        std::printf("the joints did not answer\n");
        return 1;
    }
    host->setProperty("ids", ids);
    spin(1000); // the windows are up and drawn once

    QElapsedTimer run;
    QMetaObject::invokeMethod(host.get(), "startAll");
    run.start();
    spin(seconds * 1000);
    QMetaObject::invokeMethod(host.get(), "stopAll");
    const qint64 ranMs = run.elapsed();
    const int asked = int(ranMs / kPeriodMs);

    std::printf("%d %s, one chart window each, %s render loop: collected %.1f s, asked %d rows a joint "
                "(one each %d ms)\n",
                joints, kindText(kind), loop, ranMs / 1000.0, asked, kPeriodMs);
    double worstShare = 1e9;
    double worstAnswered = 1e9;
    qint64 worstGap = 0;
    int badGaps = 0;
    QSet<QByteArray> unansweredByAll;
    for (int i = 0; i < joints; ++i) {
        const int id = ids[i].toInt();
        const Rows recorded = readRows(mng.oper(id)->collectFilePath());
        const QString exportPath = folder.filePath(QStringLiteral("export_J%1.csv").arg(i + 1));
        facade->exportFile(id, exportPath, QStringLiteral("J%1").arg(i + 1));
        const Rows exported = readRows(exportPath);
        const double share = 100.0 * recorded.rows / std::max(1, asked);
        const double answered = 100.0 * recorded.withValues / std::max(1, asked);
        std::printf("  J%d: recorded %d rows (%.1f %% of %d asked), exported %d, with the joint's values %d "
                    "(%.1f %% of %d), longest gap %lld ms (two periods: %d ms), gaps of two periods or more %d\n",
                    i + 1, recorded.rows, share, asked, exported.rows, recorded.withValues, answered, asked,
                    static_cast<long long>(recorded.longestGapMs), 2 * kPeriodMs, recorded.gapsOfTwoPeriods);
        worstShare = std::min(worstShare, share);
        worstAnswered = std::min(worstAnswered, answered);
        worstGap = std::max(worstGap, recorded.longestGapMs);
        badGaps += recorded.gapsOfTwoPeriods;
        if (i == 0)
            unansweredByAll = recorded.unanswered;
        else
            unansweredByAll.intersect(recorded.unanswered);
    }
    std::printf("  all joints: fewest rows %.1f %% of those asked (goal: at least 99 %%), fewest with values "
                "%.1f %%, longest gap %lld ms (goal: under %d ms), gaps of two periods or more %d (goal: 0)\n",
                worstShare, worstAnswered, static_cast<long long>(worstGap), 2 * kPeriodMs, badGaps);
    // A period no joint answered is a stall of the whole process (or the first period, asked before
    // any answer could come), not a loss of one joint's road.
    if (joints > 1)
        std::printf("  periods without values for every joint at once: %lld\n",
                    static_cast<long long>(unansweredByAll.size()));
    std::fflush(stdout);
    // Left to the process exit, which follows the figures.
    host.release();
    engine.release();
    zem::test::stopAgentPeer(peer);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    int seconds = 20;
    int joints = 0;
    QByteArray loop;
    QList<QByteArray> kinds;
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--seconds")
            seconds = std::max(1, atoi(argv[i + 1]));
        else if (a == "--joints")
            joints = atoi(argv[i + 1]);
        else if (a == "--loop")
            loop = argv[i + 1];
        else if (a == "--kind")
            kinds << argv[i + 1];
    }
    for (const QByteArray &kind : kinds) {
        if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds)) {
            std::printf("unknown joint kind %s (own, canopen, ecat, usb or agent)\n", kind.constData());
            return 2;
        }
    }
    if (kinds.isEmpty())
        kinds << "own";
    if (joints > 0) {
        qputenv("QSG_RENDER_LOOP", loop);
        QApplication app(argc, argv);
        return runCase(kinds.first(), joints, seconds, loop.constData());
    }
    // Each case in a process of its own, on the render loop it names.
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (const QByteArray &kind : kinds) {
        for (const char *renderLoop : {"basic", "threaded"}) {
            for (int n : {1, 4, 8}) {
                QProcess child;
                child.setProcessChannelMode(QProcess::ForwardedChannels);
                child.start(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("--kind"), QString::fromLatin1(kind), QStringLiteral("--joints"),
                             QString::number(n), QStringLiteral("--loop"), QString::fromLatin1(renderLoop),
                             QStringLiteral("--seconds"), QString::number(seconds)});
                child.waitForFinished(-1);
                failed += child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0;
            }
        }
    }
    return failed == 0 ? 0 : 1;
}
