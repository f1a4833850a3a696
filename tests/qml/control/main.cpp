// Qt Quick Test runner for the control mode's object and scene menus, against the application's
// facade, file utilities and agent front end: simulated joint modules on channel 0 of the
// in-process bus's ControlCAN adapter 0, an EtherCAT drive behind the simulated PCIe card, and a
// simulated hand on a pseudo-terminal published as a bench serial port.
#include "../BlackAreas.h"
#include "../QuickTestMain.h"
#include "../RunnerContext.h"
#include "../SimJoints.h"
#include "AgentServerOper.h"
#include "AppStartup.h"
#include "ConfigFile.h"
#include "CompositeSys.h"
#include "ControllerTable.h"
#include "DataView.h"
#include "DataViewMng.h"
#include "ExternalProcessMnger.h"
#include "ExternalUrlProbe.h"
#include "MotorOperMng.h"
#include "FileOper.h"
#include "GamepadListener.h"
#include "HandSearch.h"
#include "HumanHelp.h"
#include "MotorSearch.h"
#include "RobotArmOper.h"
#include "RobotHandOper.h"
#include "MotorAutoTest.h"
#include "SerialPortList.h"
#include "SimEcatCard.h"
#include "SimEcatDrive.h"
#include "SimHandSerial.h"
#include "LocalAgentApi.h"
#include "MotorCmdType.h"
#include "coders/JointParamTable.h"
#include "coders/UdpAgentCoder.h"
#include "connections/MasterConnPara.h"
#include "platform/EcmXfuLib.h"
#include "transport/EcatDeviceMap.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QWindow>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <QTest>
#include <QtQuickTest>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {
// One link per process: the files of this runner run side by side, and each withdraws its own.
QString handPortName() { return QStringLiteral("zem-control-hand-%1").arg(::getpid()); }
} // namespace

// Another PC's agent client on 127.0.0.1, speaking the agent protocol itself: it asks for joint
// module `appId` on channel 0 of ControlCAN adapter 0, commands a speed, and while `talking` asks
// for the position every 500 ms as a client's joint object does.
class AgentStranger : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int linkId READ linkId NOTIFY changed)
    Q_PROPERTY(int disconnectReason READ disconnectReason NOTIFY changed)
public:
    explicit AgentStranger(QObject *parent = nullptr) : QObject(parent)
    {
        m_socket.bind(QHostAddress::LocalHost, 0);
        connect(&m_socket, &QUdpSocket::readyRead, this, &AgentStranger::read);
        m_keepAlive.setInterval(500);
        connect(&m_keepAlive, &QTimer::timeout, this,
                [this] { sendCommand(makeMotorQuery(jointparam::kGroupRunMode, 0)); });
    }
    int linkId() const { return m_linkId; }
    int disconnectReason() const { return m_reason; }

    Q_INVOKABLE void askForJoint(const QString &serverIp, int serverPort, int appId)
    {
        m_server = QHostAddress(serverIp);
        m_port = quint16(serverPort);
        m_linkId = 0;
        m_reason = -1;
        MasterConnPara target{};
        target.connType = 1;
        target.para.can.deviceType = 4;
        target.para.can.deviceIndex = 0;
        target.para.can.canIndex = 0;
        target.para.can.baudRate = 1000;
        target.para.can.appId = appId;
        CtrlMsg msg;
        resetCtrlMsg(msg);
        msg.msgType = AGENT_CREATE_REQ;
        UdpAgentCoder::setByteAt(msg, agentmsg::kSenderId, kClientId);
        std::memcpy(UdpAgentCoder::bytesAt(msg, agentmsg::kTargetBlock), &target, kAgentTargetBlockSize);
        send(msg);
        emit changed();
    }
    // Sends the speed command on the link it was given (on a guessed id 1 without one).
    Q_INVOKABLE void commandSpeed(int speed) { sendCommand(makeMotorRunMode(motormode::Speed, speed)); }
    Q_INVOKABLE void setTalking(bool talking) { talking ? m_keepAlive.start() : m_keepAlive.stop(); }
    // A UDP port free on `ip` at this moment.
    Q_INVOKABLE int freePort(const QString &ip) const
    {
        QUdpSocket socket;
        return socket.bind(QHostAddress(ip), 0) ? socket.localPort() : 0;
    }

signals:
    void changed();

private:
    static constexpr uint8_t kClientId = 7;

    void sendCommand(const MotorCtrlCmd &cmd)
    {
        CtrlMsg msg;
        resetCtrlMsg(msg);
        msg.msgType = AGENT_DATA_REQ;
        UdpAgentCoder::setByteAt(msg, agentmsg::kSenderId, kClientId);
        UdpAgentCoder::setByteAt(msg, agentmsg::kReceiverId, uint8_t(m_linkId > 0 ? m_linkId : 1));
        UdpAgentCoder::setByteAt(msg, agentmsg::kDataLen, uint8_t(sizeof cmd));
        std::memcpy(UdpAgentCoder::bytesAt(msg, agentmsg::kData), &cmd, sizeof cmd);
        send(msg);
    }
    void send(const CtrlMsg &msg)
    {
        UdpAgentCoder coder;
        m_socket.writeDatagram(coder.encodeMsg(msg), m_server, m_port);
    }
    void read()
    {
        while (m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram d = m_socket.receiveDatagram();
            UdpAgentCoder coder;
            CtrlMsg msg;
            resetCtrlMsg(msg);
            if (coder.decodeMsg(d.data(), msg) != 0)
                continue;
            if (msg.msgType == AGENT_CREATE_RSP)
                m_linkId = UdpAgentCoder::byteAt(msg, agentmsg::kSenderId);
            else if (msg.msgType == AGENT_DISCONNECT_IND)
                m_reason = UdpAgentCoder::byteAt(msg, agentmsg::kDataLen);
            else
                continue;
            emit changed();
        }
    }

    QUdpSocket m_socket;
    QTimer m_keepAlive;
    QHostAddress m_server;
    quint16 m_port = 0;
    int m_linkId = 0;
    int m_reason = -1;
};

// The simulated hand on its pty, and what the tests read of files and windows.
class ControlProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString handPort READ handPort CONSTANT)
public:
    explicit ControlProbe(QObject *parent = nullptr) : QObject(parent)
    {
        m_hand = std::make_unique<SimHandSerial>();
        if (m_hand->isOpen())
            m_port = publishBenchSerialPort(handPortName(), m_hand->portPath());
    }
    ~ControlProbe() override
    {
        if (!m_port.isEmpty())
            withdrawBenchSerialPort(handPortName());
    }
    QString handPort() const { return m_port; }
    Q_INVOKABLE void setHandAnswering(bool answering) { m_hand->hand().setAnswering(answering); }
    Q_INVOKABLE double handPosition(int finger) { return m_hand->hand().position(finger); }
    // The hand's finger pushed to `position` (0 open .. 90 closed), as a person moves it.
    Q_INVOKABLE void moveHandFinger(int finger, double position) { m_hand->hand().moveByHand(finger, position); }
    void setDataViews(DataViewMng *views) { m_dataViews = views; }
    void setFacade(CompositeSys *facade) { m_facade = facade; }
    // The facade reads the workspace records (CAN ids, ratios) from the scene below `root`, as it
    // does below the application's main window.
    Q_INVOKABLE void useSceneOf(QObject *root)
    {
        if (m_facade)
            m_facade->setModelViewRoot(root);
    }
    Q_INVOKABLE bool dataViewShown() const
    {
        return m_dataViews && m_dataViews->view() && m_dataViews->view()->isVisible();
    }

    Q_INVOKABLE QString readFile(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    Q_INVOKABLE bool writeFile(const QString &path, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }
    // A stand-in for a program the workspace starts: it writes its argument count and arguments,
    // one a line, to "<its folder>/args.txt".
    Q_INVOKABLE bool writeStandIn(const QString &path) const
    {
        const QByteArray script = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args.txt\"\n";
        if (!writeFile(path, script))
            return false;
        return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Q_INVOKABLE QStringList files(const QString &folder) const { return QDir(folder).entryList(QDir::Files); }
    Q_INVOKABLE bool removeFile(const QString &path) const { return QFile::remove(path); }
    Q_INVOKABLE bool grab(QObject *item, const QString &fileName) const
    {
        auto *quick = qobject_cast<QQuickItem *>(item);
        if (!quick || !quick->window())
            return false;
        return quick->window()->grabWindow().save(QDir::current().filePath(fileName));
    }
    // The colour the window of `item` shows at the point (x, y) of the item, as "#rrggbb".
    Q_INVOKABLE QString colourAt(QObject *item, qreal x, qreal y) const
    {
        auto *quick = qobject_cast<QQuickItem *>(item);
        if (!quick || !quick->window())
            return QString();
        const QImage shot = quick->window()->grabWindow();
        const QPointF p = quick->mapToScene(QPointF(x, y)) * quick->window()->devicePixelRatio();
        if (!shot.rect().contains(p.toPoint()))
            return QString();
        return shot.pixelColor(p.toPoint()).name();
    }
    // The solid black area `item` shows in its window, squares of `side` pixels and more (an
    // empty map when it shows none).
    Q_INVOKABLE QVariantMap blackArea(QObject *item, int side) const
    {
        return zem::test::blackAreaOf(qobject_cast<QQuickItem *>(item), side);
    }
    // The visible top-level windows: their QML type, the controller they show (-1 for none) and
    // the window itself.
    Q_INVOKABLE QVariantList openWindows() const
    {
        QVariantList out;
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (!w->isVisible())
                continue;
            QString type = QString::fromLatin1(w->metaObject()->className());
            type = type.left(type.indexOf(QLatin1String("_QMLTYPE")));
            const QVariant id = w->property("dialogCtrlId");
            out.append(QVariantMap{{"type", type}, {"ctrlId", id.isValid() ? id.toInt() : -1},
                                   {"window", QVariant::fromValue<QObject *>(w)}});
        }
        return out;
    }
    Q_INVOKABLE void print(const QString &line) const { fprintf(stdout, "%s\n", qPrintable(line)); fflush(stdout); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(qPrintable(name)); }
    // A key pressed and released in `window` (a tool window of its own) as the keyboard sends it;
    // the window is made the active one first, as a user's click into it does.
    Q_INVOKABLE bool keyClickIn(QObject *window, int key, int modifiers = 0) const
    {
        QWindow *w = activated(window);
        if (w)
            QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        return w != nullptr;
    }
    // `window` made the active one, as a user's click into it does before a click on a field
    // gives that field the keyboard.
    Q_INVOKABLE bool activate(QObject *window) const { return activated(window) != nullptr; }
    // The text typed into `window`'s focused field, key by key, as keyClickIn presses one key.
    Q_INVOKABLE bool keyClicksIn(QObject *window, const QString &text) const
    {
        QWindow *w = activated(window);
        if (w) {
            for (const QChar c : text) // QTest types into a QWindow one character at a time
                QTest::keyClick(w, c.toLatin1());
        }
        return w != nullptr;
    }

private:
    static QWindow *activated(QObject *window)
    {
        auto *w = qobject_cast<QWindow *>(window);
        if (!w)
            return nullptr;
        w->requestActivate();
        if (!QTest::qWaitForWindowActive(w, 2000))
            return nullptr;
        QTest::qWait(50); // the focus moves into the window after it became active
        return w;
    }

    std::unique_ptr<SimHandSerial> m_hand;
    QString m_port;
    DataViewMng *m_dataViews = nullptr; // the engine's
    CompositeSys *m_facade = nullptr;     // the engine's
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_joints)
            m_joints = new SimJoints(false, this);
        m_joints->reset();
        if (!m_probe)
            m_probe = new ControlProbe(this);
        // One EtherCAT drive behind the PCIe card library (device type 1, slave 0).
        if (!m_card) {
            m_card = std::make_unique<SimEcatCard>();
            m_card->setDevTypes({1});
            m_card->addSlave(std::make_shared<SimEcatDrive>());
            setEcmCardBackend(m_card.get());
        }
        const QString folder = publishRunnerContext(engine, m_joints);
        // The workspace page lists its saved models there.
        if (auto *files = engine->rootContext()->contextProperty(QStringLiteral("FileOper")).value<FileOper *>()) {
            files->setModelDir(folder + QStringLiteral("/model"));
            files->setDataDir(folder + QStringLiteral("/data")); // where the facade exports
        }
        auto *facade = new CompositeSys(engine);
        facade->motorManager().setDataRoot(folder);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("CompositeSys"), facade);
        m_probe->setFacade(facade);
        // The joint page's own manager, which the one-click search empties.
        auto *jointPageMotors = new MotorOperMng(engine);
        jointPageMotors->setDataRoot(folder);
        context->setContextProperty(QStringLiteral("MotorOperMng"), jointPageMotors);
        AppStartup::relayUserActions(*jointPageMotors, *facade);
        // One interface that is up, on a loopback address: no test binds the machine's own. The
        // allowed list lives in the runner's configuration.
        auto interfaces = [] {
            return QList<AgentServerOper::InterfaceInfo>{{true, false, {QHostAddress("127.0.0.2")}}};
        };
        auto *config = context->contextProperty(QStringLiteral("ConfigFile")).value<ConfigFile *>();
        context->setContextProperty(QStringLiteral("AgentServerOper"), new AgentServerOper(engine, interfaces, config));
        context->setContextProperty(QStringLiteral("AgentStranger"), new AgentStranger(engine));
        // A silent link is ended within a test's patience.
        setLocalAgentLinkIdleMs(1500);
        auto *dataViews = new DataViewMng(engine);
        m_probe->setDataViews(dataViews);
        context->setContextProperty(QStringLiteral("DataViewMng"), dataViews);
        context->setContextProperty(QStringLiteral("ControlProbe"), m_probe);
        context->setContextProperty(QStringLiteral("ExternalProcessMnger"), new ExternalProcessMnger(engine, folder));
        context->setContextProperty(QStringLiteral("TestController"),
                                    new MotorAutoTest(MotorAutoTest::Timing(), folder, engine));
        // The rest of what the main window's pages use, for the walk through every window: the
        // joint page's search, the hand and arm pages' objects, and the humanoid page's, whose
        // search of the local networks is given no network at all.
        context->setContextProperty(QStringLiteral("MotorSearch"), new MotorSearch(engine));
        context->setContextProperty(QStringLiteral("HandSearch"), new HandSearch(engine));
        context->setContextProperty(QStringLiteral("RobotHand"), new RobotHandOper(engine));
        context->setContextProperty(QStringLiteral("RobotArm"), new RobotArmOper(engine));
        context->setContextProperty(QStringLiteral("HumanHelp"), new HumanHelp(engine));
        context->setContextProperty(QStringLiteral("GamepadListener"),
                                    new GamepadListener(engine, 1000, [] { return QStringList(); }));
        publishHelpManuals(engine, folder);
    }
    void cleanupTestCase()
    {
        if (LocalAgent_Server())
            LocalAgent_ServerDis();
        controllertable::clear();
        EcatDeviceMap::instance().releaseAll();
        setEcmCardBackend(nullptr);
        m_card.reset();
    }

private:
    // The help manuals beside the program, as the build places them under the application
    // folder, and the stand-in for the viewer that would show them.
    void publishHelpManuals(QQmlEngine *engine, const QString &appFolder)
    {
        const QDir built(QStringLiteral(ZEM_HELP_DIR));
        QDir(appFolder).mkpath(QStringLiteral("help"));
        for (const QString &name : built.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::copy(built.filePath(name), appFolder + QStringLiteral("/help/") + name);
        if (!m_urls)
            m_urls = new ExternalUrlProbe(this);
        engine->rootContext()->setContextProperty(QStringLiteral("ExternalUrls"), m_urls);
    }

    SimJoints *m_joints = nullptr; // children of this object
    ExternalUrlProbe *m_urls = nullptr;
    ControlProbe *m_probe = nullptr;
    std::unique_ptr<SimEcatCard> m_card;
};

ZEM_QUICK_TEST_MAIN("zem_qml_control", Setup)

#include "main.moc"
