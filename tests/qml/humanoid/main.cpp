// Qt Quick Test runner for the humanoid page, against the application's own HumanHelp and a
// GamepadListener whose local addresses the test sets: every address it hands out must lie in
// 127.0.0.0/8, or the run aborts, so a scan never leaves this host. The simulated robots listen
// on loopback addresses at a free port; the game pad is a scripted joystick file.
#include "../QuickTestMain.h"
#include "../../support/ThreadCpuTime.h"
#include "GamepadListener.h"
#include "HumanHelp.h"
#include "SimHumanoid.h"
#include "platform/ThreadHandover.h"
#include "platform/XInput.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>
#include <atomic>
#include <fcntl.h>
#include <linux/joystick.h>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

bool inLoopbackNet(const QString &address)
{
    const QHostAddress a(address);
    return a.protocol() == QAbstractSocket::IPv4Protocol && a.isInSubnet(QHostAddress(QStringLiteral("127.0.0.0")), 8);
}

} // namespace

// A robot that floods, on a thread of its own so it sends as a real one would while the page's
// thread is busy. It speaks the server side of the WebSocket protocol itself (the handshake and
// unmasked frames written by hand), so one text may be announced far larger than anything it
// holds and streamed from a small buffer. Lives on its thread; the counters are read from others.
class FloodRobot : public QObject
{
    Q_OBJECT
public:
    std::atomic<quint64> sent{0};
    std::atomic<qint64> largeWritten{0};
    std::atomic<bool> floodDone{false};

    Q_INVOKABLE bool listenOn(const QString &address, int port)
    {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server->nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadable(s); });
                connect(s, &QTcpSocket::disconnected, this, [this, s] {
                    if (m_client == s)
                        m_client = nullptr;
                    s->deleteLater();
                });
            }
        });
        return m_server->listen(QHostAddress(address), quint16(port));
    }
    // Joint reports as fast as the link takes them for `ms`, then one whose 16 values are `last`.
    Q_INVOKABLE void flood(int ms, double last)
    {
        floodDone = false;
        QElapsedTimer clock;
        clock.start();
        quint64 n = 0;
        while (m_client && clock.elapsed() < ms) {
            if (m_client->bytesToWrite() > 4 * 1024 * 1024) {
                m_client->waitForBytesWritten(5);
                continue;
            }
            QByteArray batch;
            for (int i = 0; i < 200; ++i, ++n)
                batch += frame(report(double(n % 1000) / 1000.0));
            m_client->write(batch);
            m_client->flush();
            sent += 200;
        }
        if (m_client) {
            m_client->write(frame(report(last)));
            ++sent;
            while (m_client && m_client->bytesToWrite() > 0 && m_client->waitForBytesWritten(1000)) {
            }
        }
        floodDone = true;
    }
    // One text announced `bytes` long, streamed until it is all written or the link goes.
    Q_INVOKABLE void sendLarge(qint64 bytes)
    {
        largeWritten = 0;
        if (!m_client)
            return;
        QByteArray head;
        head.append(char(0x81));
        head.append(char(127));
        for (int shift = 56; shift >= 0; shift -= 8)
            head.append(char((quint64(bytes) >> shift) & 0xFF));
        m_client->write(head);
        const QByteArray chunk(64 * 1024, 'x');
        while (m_client && m_client->state() == QAbstractSocket::ConnectedState && largeWritten < bytes) {
            if (m_client->bytesToWrite() > 1024 * 1024) {
                m_client->waitForBytesWritten(20);
                continue;
            }
            const qint64 n = std::min<qint64>(chunk.size(), bytes - largeWritten);
            m_client->write(chunk.constData(), n);
            largeWritten += n;
        }
    }

private:
    static QByteArray report(double value)
    {
        QJsonArray data;
        for (int i = 0; i < 16; ++i)
            data.append(value);
        return QJsonDocument(QJsonObject{{"op", "publish"},
                                         {"topic", "/data_analysis/real_joint_pos"},
                                         {"msg", QJsonObject{{"data", data}}}})
            .toJson(QJsonDocument::Compact);
    }
    static QByteArray frame(const QByteArray &text)
    {
        QByteArray f;
        f.append(char(0x81));
        if (text.size() < 126) {
            f.append(char(text.size()));
        } else {
            f.append(char(126));
            f.append(char((text.size() >> 8) & 0xFF));
            f.append(char(text.size() & 0xFF));
        }
        return f + text;
    }
    void onReadable(QTcpSocket *s)
    {
        if (m_client == s) {
            s->readAll(); // the page's own texts: not looked at
            return;
        }
        m_request += s->readAll();
        if (!m_request.contains("\r\n\r\n"))
            return;
        QByteArray key;
        for (const QByteArray &line : m_request.split('\n'))
            if (line.toLower().startsWith("sec-websocket-key:"))
                key = line.mid(int(qstrlen("sec-websocket-key:"))).trimmed();
        m_request.clear();
        const QByteArray accept =
            QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
        s->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Accept: " + accept + "\r\n\r\n");
        m_client = s;
    }

    QTcpServer *m_server = nullptr; // child
    QTcpSocket *m_client = nullptr; // child
    QByteArray m_request;
};

class HumanoidBench : public QObject
{
    Q_OBJECT
public:
    explicit HumanoidBench(QObject *parent = nullptr)
        : QObject(parent)
    {
        xinputlinux::setDevicePattern(m_padDir.path() + QStringLiteral("/js%1"));
    }
    ~HumanoidBench() override
    {
        if (m_floodThread) {
            QMetaObject::invokeMethod(m_flood, &QObject::deleteLater);
            m_floodThread->quit();
            m_floodThread->wait();
        }
        m_robots.clear();
        closePad();
        xinputlinux::setDevicePattern(QStringLiteral("/dev/input/js%1"));
    }

    // The listener's address source. A text of four dotted parts gives candidates: it must be an
    // address in 127.0.0.0/8. Any other text gives none.
    QStringList localAddresses() const
    {
        for (const QString &a : m_addresses)
            if (a.split(QLatin1Char('.')).size() == 4 && !inLoopbackNet(a))
                qFatal("humanoid test: local address %s is outside 127.0.0.0/8", qPrintable(a));
        return m_addresses;
    }
    Q_INVOKABLE void setLocalAddresses(const QStringList &addresses) { m_addresses = addresses; }

    // The flooding robot on its thread, listening on `address`:`port`.
    Q_INVOKABLE bool startFloodRobot(const QString &address, int port)
    {
        if (!inLoopbackNet(address) || m_floodThread)
            return false;
        m_floodThread = std::make_unique<QThread>();
        m_flood = new FloodRobot; // deleted on its thread, by the destructor
        m_flood->moveToThread(m_floodThread.get());
        m_floodThread->start();
        // Its answer is handed back by name: TSan does not see the wait of a blocking call.
        bool ok = false;
        FloodRobot *robot = m_flood;
        zem::postHandedOver(robot, [robot, &ok, address, port] { ok = robot->listenOn(address, port); },
                            Qt::BlockingQueuedConnection);
        return ok;
    }
    Q_INVOKABLE void flood(int ms, double last)
    {
        m_flood->floodDone = false;
        QMetaObject::invokeMethod(m_flood, "flood", Qt::QueuedConnection, Q_ARG(int, ms), Q_ARG(double, last));
    }
    Q_INVOKABLE bool floodDone() const { return m_flood && m_flood->floodDone; }
    Q_INVOKABLE double floodSent() const { return m_flood ? double(m_flood->sent.load()) : 0; }
    Q_INVOKABLE void sendLarge(double bytes)
    {
        QMetaObject::invokeMethod(m_flood, "sendLarge", Qt::QueuedConnection, Q_ARG(qint64, qint64(bytes)));
    }
    Q_INVOKABLE double largeWritten() const { return m_flood ? double(m_flood->largeWritten.load()) : 0; }

    // The longest time the GUI thread went without running a 5 ms timer, from now on, counted as
    // the thread's own work in that time: the page's code, not how busy the machine is.
    Q_INVOKABLE void startGapWatch()
    {
        m_maxGapMs = 0;
        m_maxWallGapMs = 0;
        if (!m_gapTimer) {
            m_gapTimer = new QTimer(this);
            m_gapTimer->setTimerType(Qt::PreciseTimer);
            m_gapTimer->setInterval(5);
            connect(m_gapTimer, &QTimer::timeout, this, [this] {
                const qint64 cpuNs = zem::test::threadCpuTimeNs();
                m_maxGapMs = std::max(m_maxGapMs, (cpuNs - m_lastCpuNs) / 1'000'000);
                m_lastCpuNs = cpuNs;
                m_maxWallGapMs = std::max(m_maxWallGapMs, m_gapClock.restart());
            });
        }
        m_gapClock.start();
        m_lastCpuNs = zem::test::threadCpuTimeNs();
        m_gapTimer->start();
    }
    Q_INVOKABLE double maxGapMs() const { return double(m_maxGapMs); }
    // The same on the wall clock: what a user of this machine saw, the waits for a CPU and for
    // the render thread's frame included.
    Q_INVOKABLE double maxWallGapMs() const { return double(m_maxWallGapMs); }
    // The render loop of this run: on "basic" the GUI thread draws the 3D view itself.
    Q_INVOKABLE QString renderLoop() const { return qEnvironmentVariable("QSG_RENDER_LOOP"); }
    // This process's resident memory.
    Q_INVOKABLE double rssKb() const
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble();
        return -1;
    }
    Q_INVOKABLE void print(const QString &line) const { fprintf(stdout, "%s\n", qPrintable(line)); fflush(stdout); }

    // True when every candidate is a ws address in 127.0.0.0/8.
    Q_INVOKABLE bool allLoopback(const QVariantList &candidates) const
    {
        for (const QVariant &c : candidates) {
            const QUrl url(c.toString());
            if (url.scheme() != QLatin1String("ws") || !inLoopbackNet(url.host()))
                return false;
        }
        return true;
    }

    // A port that no robot of this run listens on yet: taken from the first robot started.
    Q_INVOKABLE int freePort()
    {
        SimHumanoid probe(SimHumanoid::Config{QHostAddress(QStringLiteral("127.0.0.1")), 0});
        return probe.listen() ? probe.port() : 0;
    }

    // Starts a robot on address:port; false when it cannot listen.
    Q_INVOKABLE bool listen(const QString &address, int port)
    {
        auto robot = std::make_unique<SimHumanoid>(SimHumanoid::Config{QHostAddress(address), quint16(port)});
        if (!robot->listen())
            return false;
        m_robots[address] = std::move(robot);
        return true;
    }
    Q_INVOKABLE void close(const QString &address) { m_robots.erase(address); }
    Q_INVOKABLE void closeAll() { m_robots.clear(); }

    Q_INVOKABLE QStringList texts(const QString &address) const { return r(address) ? r(address)->texts() : QStringList(); }
    Q_INVOKABLE QStringList unexpected(const QString &address) const
    {
        return r(address) ? r(address)->unexpectedTexts() : QStringList();
    }
    Q_INVOKABLE int clientCount(const QString &address) const { return r(address) ? r(address)->clientCount() : -1; }
    Q_INVOKABLE int handshakes(const QString &address) const { return r(address) ? r(address)->handshakes() : -1; }
    Q_INVOKABLE QVariantMap state(const QString &address) const
    {
        if (!r(address))
            return {};
        const SimHumanoid::State s = r(address)->state();
        return {{"advertised", s.advertised}, {"subscribed", s.subscribed}, {"startControl", s.startControl},
                {"walkMode", s.walkMode}, {"switchMode", s.switchMode}, {"emergencyStop", s.emergencyStop},
                {"velocityTexts", s.velocityTexts},
                {"velocity", QVariantList{s.lastVelocity[0], s.lastVelocity[1], s.lastVelocity[2]}}};
    }
    Q_INVOKABLE void clearRecord(const QString &address) { if (r(address)) r(address)->clearRecord(); }
    Q_INVOKABLE void setHandshakeDelay(const QString &address, int ms) { if (r(address)) r(address)->setHandshakeDelayMs(ms); }
    Q_INVOKABLE void setRefusing(const QString &address, bool refuse) { if (r(address)) r(address)->setRefusing(refuse); }
    Q_INVOKABLE void dropClients(const QString &address) { if (r(address)) r(address)->dropClients(); }
    Q_INVOKABLE void sendRaw(const QString &address, const QString &text) { if (r(address)) r(address)->sendRawToAll(text); }
    Q_INVOKABLE void publishJoints(const QString &address, const QVariantList &radians)
    {
        if (!r(address))
            return;
        QList<double> v;
        for (const QVariant &x : radians)
            v.append(x.toDouble());
        r(address)->setJoints(v);
        r(address)->publishJoints();
    }
    Q_INVOKABLE void publishModelStates(const QString &address, const QString &name)
    {
        if (r(address))
            r(address)->publishModelStates(name, {1, 2, 0.5}, {0, 0, 0.1, 0.9});
    }

    // The scripted pad 0: a joystick event file the platform reads.
    Q_INVOKABLE void plugPad()
    {
        closePad();
        m_padFd = ::open(QFile::encodeName(m_padDir.path() + QStringLiteral("/js0")).constData(),
                         O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
        for (uint8_t a = 0; a < 8; ++a)
            padEvent(JS_EVENT_AXIS | JS_EVENT_INIT, a, a == 2 || a == 5 ? -32767 : 0);
    }
    Q_INVOKABLE void padAxis(int n, int value) { padEvent(JS_EVENT_AXIS, uint8_t(n), int16_t(value)); }
    Q_INVOKABLE void padButton(int n, bool down) { padEvent(JS_EVENT_BUTTON, uint8_t(n), down ? 1 : 0); }
    Q_INVOKABLE bool padPolling() const { return m_listener && m_listener->isPolling(); }

    // Objects of a class below `root`, `root` included.
    Q_INVOKABLE int countObjects(QObject *root, const QString &className) const
    {
        if (!root)
            return 0;
        int n = 0;
        const QList<QObject *> all = root->findChildren<QObject *>();
        for (QObject *o : all)
            n += QLatin1String(o->metaObject()->className()) == className;
        return n + (QLatin1String(root->metaObject()->className()) == className);
    }

    void setListener(GamepadListener *listener) { m_listener = listener; }

private:
    SimHumanoid *r(const QString &address) const
    {
        const auto it = m_robots.find(address);
        return it == m_robots.end() ? nullptr : it->second.get();
    }
    void padEvent(uint8_t type, uint8_t number, int16_t value)
    {
        if (m_padFd < 0)
            return;
        js_event e{0, value, type, number};
        [[maybe_unused]] auto n = ::write(m_padFd, &e, sizeof e);
    }
    void closePad()
    {
        if (m_padFd >= 0)
            ::close(m_padFd);
        m_padFd = -1;
    }

    QStringList m_addresses;
    std::map<QString, std::unique_ptr<SimHumanoid>> m_robots;
    std::unique_ptr<QThread> m_floodThread;
    FloodRobot *m_flood = nullptr; // lives on m_floodThread
    QTimer *m_gapTimer = nullptr;  // child
    QElapsedTimer m_gapClock;
    qint64 m_maxGapMs = 0;
    qint64 m_maxWallGapMs = 0;
    qint64 m_lastCpuNs = 0;
    QTemporaryDir m_padDir;
    int m_padFd = -1;
    GamepadListener *m_listener = nullptr;
};

// The real X pointer, through XTest (xdotool): what a user's mouse does to the window, with the
// server's own grabs and crossing events rather than events sent to one item. Screen coordinates.
class XPointer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE bool available() const
    {
        return !qEnvironmentVariableIsEmpty("DISPLAY") && !QStandardPaths::findExecutable("xdotool").isEmpty();
    }
    // Without --sync, which waits for a movement and so never returns for the place the pointer
    // is at; the server has the new place once the command returns.
    Q_INVOKABLE bool move(int x, int y) { return run({"mousemove", QString::number(x), QString::number(y)}); }
    Q_INVOKABLE bool press() { return run({"mousedown", "1"}); }
    Q_INVOKABLE bool release() { return run({"mouseup", "1"}); }

private:
    static bool run(const QStringList &args) { return QProcess::execute(QStringLiteral("xdotool"), args) == 0; }
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        auto *bench = new HumanoidBench(engine);
        // A short poll keeps the pad tests quick; the application polls once a second.
        auto *listener = new GamepadListener(engine, 50, [bench] { return bench->localAddresses(); });
        bench->setListener(listener);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("HumanHelp"), new HumanHelp(engine));
        context->setContextProperty(QStringLiteral("GamepadListener"), listener);
        context->setContextProperty(QStringLiteral("HumanoidBench"), bench);
        context->setContextProperty(QStringLiteral("XPointer"), new XPointer(engine));
    }
};

ZEM_QUICK_TEST_MAIN("zem_qml_humanoid", Setup)

#include "main.moc"
