// Qt Quick test runner for the control mode's shared dialogs and windows, against the real agent
// front end, facade and joint manager and an in-process bench of CAN adapters and EtherCAT
// masters (`SearchBench`).
#include "../QuickTestMain.h"
#include "../RunnerContext.h"
#include "AgentPeerProcess.h"
#include "AgentServerOper.h"
#include "CanDeviceMng.h"
#include "AppStartup.h"
#include "CompositeSys.h"
#include "ControllerTable.h"
#include "LocalAgentApi.h"
#include "MotorOperMng.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanOpenDrive.h"
#include "SimCanLink.h"
#include "SimEcatCard.h"
#include "SimEcatDrive.h"
#include "SimEcmUsbBox.h"
#include "SimJointModule.h"
#include "UdpServerAgent.h"
#include "platform/EcmXfuLib.h"
#include "platform/NextwUsbLib.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QProcess>
#include <QUdpSocket>
#include <QtQuickTest>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <unistd.h>

// Joint modules on ControlCAN adapter 0 (ids 3 and 4 on channel 0, id 3 on channel 1), ControlCAN
// adapter 1 (id 5 on channel 0), a CANopen drive with node id 9 on channel 1 of adapter 0, the PCAN
// adapter (ids 3 and 6 on channel 0); `usbSlaves` drives behind the USB EtherCAT master box and
// `cardSlaves` on the PCIe card. The modules have an output encoder, as the workspace takes them.
class SearchBench : public QObject
{
    Q_OBJECT
public:
    explicit SearchBench(QObject *parent = nullptr) : QObject(parent)
    {
        using Kind = SimCanBus::Kind;
        m_bus.addAdapter(Kind::ControlCan, 0, 2);
        m_bus.addAdapter(Kind::ControlCan, 1, 2);
        m_bus.addAdapter(Kind::Pcan, 0, 2);
        add(Kind::ControlCan, 0, 0, 3);
        add(Kind::ControlCan, 0, 0, 4);
        add(Kind::ControlCan, 0, 1, 3);
        add(Kind::ControlCan, 1, 0, 5);
        add(Kind::Pcan, 0, 0, 3);
        add(Kind::Pcan, 0, 0, 6);
        SimCanOpenDrive::Config dc;
        dc.nodeId = 9;
        dc.identity.encoders = 2;
        m_drive = std::make_shared<SimCanOpenDrive>(dc);
        m_bus.attachNode(Kind::ControlCan, 0, 1, m_drive);
        m_endpoint = "/tmp/zem-qml-controltools-" + std::to_string(::getpid());
        m_server = std::make_unique<SimCanBusServer>(m_bus);
        m_server->start(m_endpoint);
        SimCanLink::setEndpoint(m_endpoint);
        setMasters(2, 2);
    }
    ~SearchBench() override
    {
        CanDeviceMng::instance().releaseAllCanDevices();
        setNextwUsbBackend(nullptr);
        setEcmCardBackend(nullptr);
        m_server.reset();
    }

    // Fresh EtherCAT masters with that many drives (0: the master is absent).
    Q_INVOKABLE void setMasters(int usbSlaves, int cardSlaves)
    {
        setNextwUsbBackend(nullptr);
        setEcmCardBackend(nullptr);
        m_box.reset();
        m_card.reset();
        if (usbSlaves > 0) {
            m_box = SimEcmUsbBox::withDrives(usbSlaves);
            setNextwUsbBackend(m_box.get());
        }
        if (cardSlaves > 0) {
            m_card = std::make_unique<SimEcatCard>();
            m_card->setDevTypes({1}); // the PCIe card only: the card library's USB variant is absent
            for (int i = 0; i < cardSlaves; ++i)
                m_card->addSlave(std::make_shared<SimEcatDrive>());
            setEcmCardBackend(m_card.get());
        }
    }
    // ControlCAN adapter 0 refuses to open (as when another program holds it), or opens again.
    Q_INVOKABLE void setControlCanOpenFails(bool fails)
    {
        m_bus.setOpenFailure(SimCanBus::Kind::ControlCan, 0, fails ? std::optional<int32_t>(0) : std::nullopt);
    }
    // Whether any CAN adapter of the bench is open now (a finished search closes what it opened).
    Q_INVOKABLE bool anyAdapterOpen() const
    {
        using Kind = SimCanBus::Kind;
        return m_bus.isOpen(Kind::ControlCan, 0) || m_bus.isOpen(Kind::ControlCan, 1) || m_bus.isOpen(Kind::Pcan, 0);
    }

    // Where a joint stands, in the counts of its position loop: a module of the own protocol
    // (kind 0 ControlCAN, 1 PCAN), the CANopen drive, a drive of the USB master box (position
    // from 1) or of the card (from 0).
    Q_INVOKABLE int modulePosition(int kind, int adapter, int channel, int id)
    {
        const auto it = m_modules.find({kind, adapter, channel, id});
        if (it == m_modules.end())
            return INT32_MIN;
        int v = INT32_MIN;
        it->second->withState([&](SimJointState &s) { v = int(std::lround(s.loopPosition())); });
        return v;
    }
    Q_INVOKABLE int canOpenPosition()
    {
        int v = INT32_MIN;
        m_drive->withState([&](SimJointState &s) { v = int(std::lround(s.loopPosition())); });
        return v;
    }
    Q_INVOKABLE int usbDrivePosition(int position)
    {
        return m_box ? m_box->onDrive(position, [](SimEcatDrive &d) { return int(d.position()); }) : INT32_MIN;
    }
    Q_INVOKABLE int cardDrivePosition(int physical)
    {
        const std::shared_ptr<SimEcatDrive> d = m_card ? m_card->drive(physical) : nullptr;
        return d ? m_card->withLock([&] { return int(d->position()); }) : INT32_MIN;
    }

private:
    void add(SimCanBus::Kind kind, uint32_t adapter, uint32_t channel, uint32_t id)
    {
        SimJointModule::Config c;
        c.moduleId = id;
        c.identity.encoders = 2;
        auto module = std::make_shared<SimJointModule>(c);
        m_modules[{kind == SimCanBus::Kind::Pcan ? 1 : 0, int(adapter), int(channel), int(id)}] = module;
        m_bus.attachNode(kind, adapter, channel, module);
    }

    SimCanBus m_bus;
    std::string m_endpoint;
    std::unique_ptr<SimCanBusServer> m_server;
    std::unique_ptr<SimEcmUsbBox> m_box;
    std::unique_ptr<SimEcatCard> m_card;
    std::map<std::tuple<int, int, int, int>, std::shared_ptr<SimJointModule>> m_modules;
    std::shared_ptr<SimCanOpenDrive> m_drive;
};

class ControlToolsProbe : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE double nowMs() const { return m_clock.nsecsElapsed() / 1e6; }
    Q_INVOKABLE void print(const QString &line) const { fprintf(stdout, "%s\n", qPrintable(line)); fflush(stdout); }
    Q_INVOKABLE bool grab(QObject *window, const QString &fileName) const
    {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick) {
            auto *item = qobject_cast<QQuickItem *>(window);
            quick = item ? item->window() : nullptr;
        }
        return quick && quick->grabWindow().save(QDir::current().filePath(fileName));
    }
    // Whether this process's agent server listens now.
    Q_INVOKABLE bool serverListening() const
    {
        return LocalAgent_Server() && LocalAgent_Server()->isListening();
    }
    // A UDP port on `ip` that this probe keeps bound (a bind there then fails); 0 on failure.
    Q_INVOKABLE int holdUdpPort(const QString &ip)
    {
        auto *socket = new QUdpSocket(this);
        if (!socket->bind(QHostAddress(ip), 0)) {
            delete socket;
            return 0;
        }
        return socket->localPort();
    }
    // A port free on `ip` at this moment.
    Q_INVOKABLE int freeUdpPort(const QString &ip) const
    {
        QUdpSocket socket;
        return socket.bind(QHostAddress(ip), 0) ? socket.localPort() : 0;
    }

    // The other PC: an agent server process on 127.0.0.1 with joint 5 behind it; its port, or 0.
    Q_INVOKABLE int startPeer()
    {
        stopPeer();
        m_peer = new QProcess(this);
        return zem::test::startAgentPeer(*m_peer, QStringLiteral(ZEM_AGENT_PEER_EXE));
    }
    Q_INVOKABLE void stopPeer()
    {
        if (!m_peer)
            return;
        zem::test::stopAgentPeer(*m_peer);
        delete m_peer;
        m_peer = nullptr;
    }
    // The other PC vanishes without a word (power cut, cable pulled): its server says no goodbye.
    Q_INVOKABLE void killPeer()
    {
        if (!m_peer)
            return;
        m_peer->kill();
        m_peer->waitForFinished(2000);
        delete m_peer;
        m_peer = nullptr;
    }
    Q_INVOKABLE bool peerRunning() const { return m_peer && m_peer->state() == QProcess::Running; }

private:
    QProcess *m_peer = nullptr;
    QElapsedTimer m_clock = [] { QElapsedTimer t; t.start(); return t; }();
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        const QString folder = publishRunnerConfig(engine);
        QQmlContext *context = engine->rootContext();
        auto *motors = new MotorOperMng(engine);
        motors->setDataRoot(folder);
        auto *facade = new CompositeSys(engine);
        facade->motorManager().setDataRoot(folder);
        // Two interfaces that are up, on loopback addresses other than 127.0.0.1, and the
        // loopback interface itself, which the list leaves out.
        auto interfaces = [] {
            AgentServerOper::InterfaceInfo eth{true, false, {QHostAddress("127.0.0.2")}};
            AgentServerOper::InterfaceInfo wifi{true, false, {QHostAddress("127.0.0.3")}};
            AgentServerOper::InterfaceInfo lo{true, true, {QHostAddress("127.0.0.1")}};
            return QList<AgentServerOper::InterfaceInfo>{eth, lo, wifi};
        };
        context->setContextProperty(QStringLiteral("MotorOperMng"), motors);
        context->setContextProperty(QStringLiteral("CompositeSys"), facade);
        AppStartup::relayUserActions(*motors, *facade);
        context->setContextProperty(QStringLiteral("AgentServerOper"), new AgentServerOper(engine, interfaces));
        context->setContextProperty(QStringLiteral("SearchBench"), new SearchBench(engine));
        context->setContextProperty(QStringLiteral("ControlToolsProbe"), new ControlToolsProbe(engine));
    }
    void cleanupTestCase()
    {
        if (LocalAgent_Server())
            LocalAgent_ServerDis();
        controllertable::clear();
    }
};

ZEM_QUICK_TEST_MAIN("zem_qml_controltools", Setup)

#include "main.moc"
