// Qt Quick Test runner for the hand page and its parts, against the application's own objects:
// RobotHand and HandSearch drive a simulated hand on a pseudo-terminal (published as a bench
// serial port) and one with id 7 on channel 0 of the in-process CAN bus's ControlCAN adapter.
#include "../RunnerContext.h"
#include "../QuickTestMain.h"
#include "CTranslator.h"
#include "CanDeviceMng.h"
#include "ConfigFile.h"
#include "ControllerTable.h"
#include "HandApi.h"
#include "HandSearch.h"
#include "LocalAgentApi.h"
#include "RobotHandOper.h"
#include "SerialPortList.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"
#include "SimHandCanNode.h"
#include "SimHandSerial.h"
#include "coders/WireMsgTable.h"
#include "connections/UdpServerAgent.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlContext>
#include <QSerialPort>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QVariantMap>
#include <QtQuickTest>
#include <cstring>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {
constexpr uint32_t kCanHandId = 7;
// One name per process: runs side by side (two build trees on one machine) would otherwise
// replace each other's link, and each page would open the other run's hand.
QString portLinkName() { return QStringLiteral("zem-handpage-hand-%1").arg(::getpid()); }
} // namespace

// The two simulated hands as a test sees them, and what RobotHand sent, with the time of each
// command: every command passes the recorder on its way to the real controller.
class SimHands : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString portName READ portName CONSTANT)
    Q_PROPERTY(int canHandId READ canHandId CONSTANT)
    Q_PROPERTY(QString ptyPath READ ptyPath)
    // Read on demand, so that tryCompare can wait for the hand to have run an action.
    Q_PROPERTY(int serialLastActionValue READ serialLastAction)
public:
    explicit SimHands(QObject *parent = nullptr)
        : QObject(parent)
    {
        m_bus.addAdapter(SimCanBus::Kind::ControlCan, 0, 2);
        m_endpoint = "/tmp/zem-qml-handpage-" + std::to_string(::getpid());
        m_server = std::make_unique<SimCanBusServer>(m_bus);
        m_server->start(m_endpoint);
        SimCanLink::setEndpoint(m_endpoint);
        reset();
    }
    ~SimHands() override
    {
        m_holder.reset();
        stopAgentServer();
        if (!m_portLink.isEmpty())
            withdrawBenchSerialPort(portLinkName());
        CanDeviceMng::instance().releaseAllCanDevices();
        m_server.reset();
    }

    QString portName() const { return m_portLink; }
    int canHandId() const { return int(kCanHandId); }

    // Fresh hands for a test file.
    Q_INVOKABLE void reset()
    {
        if (m_canNode)
            m_bus.detachNode(m_canNode.get());
        m_canNode = std::make_shared<SimHandCanNode>(kCanHandId, nullptr);
        m_bus.attachNode(SimCanBus::Kind::ControlCan, 0, 0, m_canNode);
        if (!m_portLink.isEmpty())
            withdrawBenchSerialPort(portLinkName());
        m_serial = std::make_unique<SimHandSerial>();
        m_portLink = m_serial->isOpen() ? publishBenchSerialPort(portLinkName(), m_serial->portPath()) : QString();
    }
    Q_INVOKABLE void setAnswering(bool answering)
    {
        m_serial->hand().setAnswering(answering);
        m_canNode->hand().setAnswering(answering);
    }
    // The UDP agent server of this process on 127.0.0.1, which lists and opens this PC's ports
    // for a client, the simulated hand's pty by its own path among them (a name travels in 31
    // bytes, too few for the bench's link); its port, or 0 when it does not listen.
    Q_INVOKABLE int startAgentServer()
    {
        AgentDeviceApi api = localAgentDefaultDeviceApi();
        const QString pty = ptyPath();
        api.serialPortNames = [pty] { return QStringList{pty} + availableSerialPortNames(); };
        setLocalAgentDeviceApi(api);
        LocalAgentServerAddr addr{};
        std::strcpy(addr.ip, "127.0.0.1");
        if (!LocalAgent_OpenServer(&addr) || !LocalAgent_Server())
            return 0;
        LocalAgent_Server()->setAllowedClients({QHostAddress(QHostAddress::LocalHost)});
        return LocalAgent_Server()->boundPort();
    }
    Q_INVOKABLE void stopAgentServer()
    {
        if (!LocalAgent_Server())
            return;
        LocalAgent_Close();
        LocalAgent_ServerDis();
        setLocalAgentDeviceApi(localAgentDefaultDeviceApi());
    }
    QString ptyPath() const { return m_serial ? m_serial->portPath() : QString(); }
    // The device links the agent server holds for its clients.
    Q_INVOKABLE int agentLinks() const { return LocalAgent_Server() ? LocalAgent_Server()->linkCount() : -1; }
    // A UDP port on 127.0.0.1 that was free a moment ago.
    Q_INVOKABLE int freeUdpPort() const
    {
        QUdpSocket probe;
        probe.bind(QHostAddress::LocalHost, 0);
        return probe.localPort();
    }
    // The library open result of ControlCAN adapter 0; 1 (or more) lets it open again.
    Q_INVOKABLE void setCanOpenFailure(int result)
    {
        m_bus.setOpenFailure(SimCanBus::Kind::ControlCan, 0,
                             result > 0 ? std::optional<int32_t>() : std::optional<int32_t>(result));
    }
    Q_INVOKABLE double serialPosition(int finger) { return m_serial->hand().position(finger); }
    Q_INVOKABLE double canPosition(int finger) { return m_canNode->hand().position(finger); }
    // A finger of the serial hand put somewhere by hand, as a hand found at another pose.
    Q_INVOKABLE void bendSerialFinger(int finger, double position) { m_serial->hand().moveByHand(finger, position); }
    // Another program holding the serial hand's port (true), or letting it go (false).
    Q_INVOKABLE bool holdSerialPort(bool hold)
    {
        if (!hold) {
            m_holder.reset();
            return true;
        }
        m_holder = std::make_unique<QSerialPort>(m_portLink);
        return m_holder->open(QIODevice::ReadWrite);
    }
    Q_INVOKABLE int serialLastAction() { return m_serial->hand().lastAction(); }
    Q_INVOKABLE bool serialPowered() { return m_serial->hand().powered(); }
    Q_INVOKABLE int serialMessages() { return m_serial->hand().messagesHandled(); }
    Q_INVOKABLE QVariantMap serialSettings(int finger)
    {
        const SimHand::FingerSettings s = m_serial->hand().settings(finger);
        return {{"minPos", s.minPos}, {"maxPos", s.maxPos}, {"correctedPos", s.correctedPos},
                {"uninstall", s.uninstall}, {"protTorque", s.protTorque}, {"protTime", s.protTime},
                {"overloadTorque", s.overloadTorque}, {"protCurrent", s.protCurrent},
                {"protCurrentTime", s.protCurrentTime}, {"maxTorque", s.maxTorque},
                {"minStartForce", s.minStartForce}, {"maxTemp", s.maxTemp}, {"maxVoltage", s.maxVoltage},
                {"minVoltage", s.minVoltage}};
    }

    // The recorder: installs itself in front of the controller of `hand`.
    Q_INVOKABLE void record(QObject *hand)
    {
        auto *oper = qobject_cast<RobotHandOper *>(hand);
        if (!oper)
            return;
        m_clock.start();
        m_calls.clear();
        oper->setCommandSink([this](int ctrlId, const RobotHandCtrlCmd &cmd) {
            m_calls.append(describe(cmd));
            return Hand_ExecuteCmd(ctrlId, &cmd);
        });
    }
    // A reply of the hand, as its controller would hand it over: type 101 (debug) or 102
    // (positions), sub-type, payload bytes.
    Q_INVOKABLE void reply(QObject *hand, int type, int sub, const QVariantList &bytes)
    {
        auto *oper = qobject_cast<RobotHandOper *>(hand);
        if (!oper)
            return;
        RobotHandQueryResult rsp;
        std::memset(&rsp, 0, sizeof rsp);
        rsp.ctrlId = oper->ctrlId();
        rsp.type = uint8_t(type);
        rsp.sub = uint8_t(sub);
        for (int i = 0; i < bytes.size() && i < int(sizeof rsp.payload); ++i)
            rsp.payload[i] = uint8_t(bytes.at(i).toInt());
        oper->handleRsp(rsp);
    }
    // A clock of the window's animations (its "ms"), which also stamps each command as "anim",
    // from clearCalls() on: the page's timers run on that clock, which the threaded loop steps by
    // frames, not by wall time.
    Q_INVOKABLE void setAnimationClock(QObject *clock) { m_animationClock = clock; }
    Q_INVOKABLE void clearCalls()
    {
        m_clock.restart();
        if (m_animationClock)
            QMetaObject::invokeMethod(m_animationClock, "start");
        m_calls.clear();
    }
    // Every recorded command named `name` ("" for all), oldest first.
    Q_INVOKABLE QVariantList calls(const QString &name = QString()) const
    {
        QVariantList out;
        for (const QVariant &c : m_calls) {
            if (name.isEmpty() || c.toMap().value("name").toString() == name)
                out.append(c);
        }
        return out;
    }

private:
    QVariantMap describe(const RobotHandCtrlCmd &cmd) const
    {
        QVariantMap m{{"t", m_clock.elapsed()}, {"type", cmd.type}, {"sub", cmd.sub}};
        if (m_animationClock)
            m["anim"] = m_animationClock->property("ms").toDouble();
        const uint8_t *p = cmd.payload;
        QVariantList values;
        switch (cmd.type) {
        case 1:
            m["name"] = "execAction";
            values << cmd.sub;
            break;
        case 2:
            m["name"] = "movFinger";
            values << cmd.sub;
            for (int i = 0; i < 5; ++i)
                values << wiretable::readI16(p + 2 * i);
            break;
        case 3: {
            static const char *const names[] = {"mulSetAccelerate", "mulMoveFinger", "mulSetTime", "mulSetSpeed",
                                                "mulSetTorque"};
            m["name"] = cmd.sub < 5 ? names[cmd.sub] : "mulUnknown";
            for (int i = 0; i < 6; ++i)
                values << wiretable::readI16(p + 2 + 2 * i);
            break;
        }
        case 4:
            m["name"] = "debugSet";
            for (int i = 0; i < 8; ++i)
                values << p[i];
            break;
        case 101:
            m["name"] = "debugGet";
            values << p[0];
            break;
        case 102:
            m["name"] = "getHandPos";
            break;
        default:
            m["name"] = "other";
        }
        m["values"] = values;
        return m;
    }

    SimCanBus m_bus;
    std::unique_ptr<SimCanBusServer> m_server;
    std::string m_endpoint;
    std::shared_ptr<SimHandCanNode> m_canNode;
    std::unique_ptr<SimHandSerial> m_serial;
    std::unique_ptr<QSerialPort> m_holder; // the other program of holdSerialPort
    QString m_portLink;
    QElapsedTimer m_clock;
    QPointer<QObject> m_animationClock;
    QVariantList m_calls;
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_sim)
            m_sim = new SimHands(this);
        m_sim->reset();
        publishRunnerConfig(engine);
        // Short link supervision, so that a hand that falls silent is noticed within a test.
        auto *hand = new RobotHandOper(engine, 400, 200);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("HandSearch"), new HandSearch(engine));
        context->setContextProperty(QStringLiteral("RobotHand"), hand);
        context->setContextProperty(QStringLiteral("SimHands"), m_sim);
        m_sim->record(hand);
    }
    void cleanupTestCase() { controllertable::clear(); }

private:
    SimHands *m_sim = nullptr; // child of this object
};

ZEM_QUICK_TEST_MAIN("zem_qml_handpage", Setup)

#include "main.moc"
