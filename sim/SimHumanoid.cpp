/*
 * Plays the robot's side of a JSON-over-WebSocket link and records what the host sends. A plain
 * TCP server accepts the sockets and passes them to a WebSocket server that doesn't listen itself,
 * which lets a test refuse a connection or delay its upgrade. onText() stores each text, checks it
 * strictly with isHostCommand() and then updates m_state or the list of unexpected texts. Joint
 * positions go to subscribed clients only, while model states and raw texts go to all connected
 * ones.
 */
#include "SimHumanoid.h"
#include "SimLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <cmath>

namespace {

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool isNumber(const QJsonValue &v)
{
    return v.isDouble() && std::isfinite(v.toDouble());
}

// The payload must be exactly one member holding the number 2; a string "2" or an extra member
// fails.
bool isDataTwo(const QJsonObject &msg)
{
    return msg.size() == 1 && msg.value("data").isDouble() && msg.value("data").toDouble() == 2;
}

// Exactly x, y and z, all finite numbers; the size check rejects extra members.
bool isVector(const QJsonValue &v)
{
    const QJsonObject o = v.toObject();
    return v.isObject() && o.size() == 3 && isNumber(o.value("x")) && isNumber(o.value("y")) && isNumber(o.value("z"));
}

} // namespace

SimHumanoid::SimHumanoid(const Config &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
}

SimHumanoid::~SimHumanoid()
{
    close();
}

// Accepts only the exact form of each command. The member counts matter: one additional key makes
// a text unexpected, so a change in what the host sends shows up in the record.
bool SimHumanoid::isHostCommand(const QJsonObject &o)
{
    const QString op = o.value("op").toString();
    const QString topic = o.value("topic").toString();
    if (op == QLatin1String("advertise"))
        return o.size() == 3 && topic == QLatin1String("/cmd_vel") && o.value("type").toString() == QLatin1String("geometry_msgs/Twist");
    if (op == QLatin1String("subscribe"))
        return o.size() == 2 && topic == QLatin1String("/data_analysis/real_joint_pos");
    if (op != QLatin1String("publish") || o.size() != 3 || !o.value("msg").isObject())
        return false;
    const QJsonObject msg = o.value("msg").toObject();
    if (topic == QLatin1String("/cmd_vel")) {
        if (msg.size() != 2 || !isVector(msg.value("linear")) || !isVector(msg.value("angular")))
            return false;
        const QJsonObject lin = msg.value("linear").toObject(), ang = msg.value("angular").toObject();
        // Only planar motion passes: linear x and y and angular z are free, the other three must
        // be 0. A linear z of 0.1 is refused.
        return lin.value("z").toDouble() == 0 && ang.value("x").toDouble() == 0 && ang.value("y").toDouble() == 0;
    }
    static const char *const kModeTopics[] = {"/start_control", "/walk_mode", "/switch_mode", "/emergency_stop"};
    for (const char *t : kModeTopics)
        if (topic == QLatin1String(t))
            return isDataTwo(msg);
    return false;
}

// Starts from a closed state, so calling it again drops the present clients. Only IPv4 loopback
// addresses are accepted; ::1 is refused as well.
bool SimHumanoid::listen()
{
    close();
    // Tests probe whole /24 networks: this peer must never be reachable from outside the host.
    if (!m_config.address.isLoopback() || m_config.address.protocol() != QAbstractSocket::IPv4Protocol) {
        qCWarning(lcSim) << "SimHumanoid: refusing to listen on" << m_config.address.toString();
        return false;
    }
    m_tcp = new QTcpServer(this);
    if (!m_tcp->listen(m_config.address, m_config.port)) {
        qCWarning(lcSim) << "SimHumanoid: cannot listen on" << m_config.address.toString() << m_config.port
                         << m_tcp->errorString();
        // Back to null, so that port() returns 0 after a failed listen.
        delete m_tcp;
        m_tcp = nullptr;
        return false;
    }
    m_ws = new QWebSocketServer(QStringLiteral("zem-sim-humanoid"), QWebSocketServer::NonSecureMode, this);
    connect(m_tcp, &QTcpServer::newConnection, this, &SimHumanoid::onTcpConnection);
    connect(m_ws, &QWebSocketServer::newConnection, this, &SimHumanoid::onWebSocket);
    return true;
}

// Also stops the joint timer, so a publish rate has to be set again after the next listen().
void SimHumanoid::close()
{
    setPublishRateHz(0);
    for (QWebSocket *c : std::as_const(m_clients)) {
        // abort() can emit disconnected at once, and that handler removes the client from
        // m_clients, the list being walked here. Cutting the connection first prevents this; it
        // also means clientDisconnected is not emitted on close.
        c->disconnect(this);
        c->abort();
        c->deleteLater();
    }
    m_clients.clear();
    m_subscribers.clear();
    delete m_ws;
    m_ws = nullptr;
    delete m_tcp;
    m_tcp = nullptr;
}

quint16 SimHumanoid::port() const
{
    return m_tcp ? m_tcp->serverPort() : 0;
}

// Clears the record only. Clients stay connected and subscribed, so joint texts keep flowing
// although m_state.subscribed is false again.
void SimHumanoid::clearRecord()
{
    m_texts.clear();
    m_unexpected.clear();
    m_state = State{};
    m_handshakes = 0;
    m_accepted = 0;
}

void SimHumanoid::onTcpConnection()
{
    while (QTcpSocket *socket = m_tcp->nextPendingConnection()) {
        // Counted before the refusal, so m_accepted includes refused sockets, while m_handshakes
        // counts only finished upgrades.
        ++m_accepted;
        if (m_refusing) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (m_handshakeDelayMs <= 0) {
            m_ws->handleConnection(socket);
            continue;
        }
        // The upgrade waits; a client that gives up meanwhile is simply gone.
        QPointer<QTcpSocket> guard(socket);
        // Everything is checked again when the timer fires: the socket may have been deleted or
        // disconnected, and close() may have removed m_ws. Using this as context cancels the call
        // if the object is destroyed first.
        QTimer::singleShot(m_handshakeDelayMs, this, [this, guard] {
            if (guard && m_ws && guard->state() == QAbstractSocket::ConnectedState)
                m_ws->handleConnection(guard);
            else if (guard)
                guard->deleteLater();
        });
    }
}

void SimHumanoid::onWebSocket()
{
    while (QWebSocket *client = m_ws->nextPendingConnection()) {
        ++m_handshakes;
        m_clients.append(client);
        connect(client, &QWebSocket::textMessageReceived, this, &SimHumanoid::onText);
        connect(client, &QWebSocket::disconnected, this, [this, client] {
            m_clients.removeAll(client);
            // Both lists hold plain pointers, so the client must leave them before it is deleted.
            m_subscribers.removeAll(client);
            client->deleteLater();
            emit clientDisconnected();
        });
        emit clientConnected();
    }
}

// Signals are emitted after the record is updated, so a listener that looks at the state sees the
// effect of this text.
void SimHumanoid::onText(const QString &text)
{
    // Identifies which client to subscribe; sender() is only valid while the slot runs from a
    // signal.
    auto *client = qobject_cast<QWebSocket *>(sender());
    m_texts.append(text);
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    const QJsonObject o = doc.object();
    // Text that isn't valid JSON gives a document that is no object, so it ends up here too.
    if (!doc.isObject() || !isHostCommand(o)) {
        m_unexpected.append(text);
        emit textReceived(text);
        return;
    }
    const QString op = o.value("op").toString();
    const QString topic = o.value("topic").toString();
    if (op == QLatin1String("advertise")) {
        m_state.advertised = true;
    } else if (op == QLatin1String("subscribe")) {
        m_state.subscribed = true;
        // A repeated subscribe must not add the client twice, or it would get each joint text
        // twice.
        if (client && !m_subscribers.contains(client))
            m_subscribers.append(client);
    } else if (topic == QLatin1String("/cmd_vel")) {
        const QJsonObject msg = o.value("msg").toObject();
        m_state.lastVelocity = {msg.value("linear").toObject().value("x").toDouble(),
                                msg.value("linear").toObject().value("y").toDouble(),
                                msg.value("angular").toObject().value("z").toDouble()};
        ++m_state.velocityTexts;
    } else if (topic == QLatin1String("/start_control")) {
        ++m_state.startControl;
    } else if (topic == QLatin1String("/walk_mode")) {
        ++m_state.walkMode;
    } else if (topic == QLatin1String("/switch_mode")) {
        ++m_state.switchMode;
    } else if (topic == QLatin1String("/emergency_stop")) {
        ++m_state.emergencyStop;
    }
    emit textReceived(text);
}

void SimHumanoid::dropClients()
{
    // Works on a copy, because each abort can remove the client from m_clients through the
    // disconnected handler. Unlike close(), this keeps listening and lets clientDisconnected be
    // emitted.
    const QList<QWebSocket *> clients = m_clients;
    for (QWebSocket *c : clients)
        c->abort();
}

void SimHumanoid::sendRawToAll(const QString &text)
{
    for (QWebSocket *c : std::as_const(m_clients))
        c->sendTextMessage(text);
}

// Sends the values m_joints holds at the moment of the call, whether from the timer or called
// directly.
void SimHumanoid::publishJoints()
{
    QJsonArray data;
    for (double v : std::as_const(m_joints))
        data.append(v);
    const QString text = compact({{"op", "publish"},
                                  {"topic", "/data_analysis/real_joint_pos"},
                                  {"msg", QJsonObject{{"data", data}}}});
    for (QWebSocket *c : std::as_const(m_subscribers))
        c->sendTextMessage(text);
}

// Zero or a negative rate stops publishing. The timer is made once and reused, so a new rate
// replaces the old one.
void SimHumanoid::setPublishRateHz(double hz)
{
    if (hz <= 0) {
        if (m_publishTimer)
            m_publishTimer->stop();
        return;
    }
    if (!m_publishTimer) {
        m_publishTimer = new QTimer(this);
        m_publishTimer->setTimerType(Qt::PreciseTimer);
        connect(m_publishTimer, &QTimer::timeout, this, &SimHumanoid::publishJoints);
    }
    // The interval is in whole milliseconds: 60 Hz gives 16.67, rounded to 17. The minimum of 1
    // matters above 2000 Hz, where rounding would give 0 and the timer would fire without pause.
    m_publishTimer->start(std::max(1, int(std::lround(1000.0 / hz))));
}

// The name and pose arrays run in parallel: index 0 is the ground plane with an empty pose, index
// 1 the named model, so a reader must find the index by name. The quaternion is given as x, y, z,
// w, with w last.
void SimHumanoid::publishModelStates(const QString &name, const std::array<double, 3> &position,
                                     const std::array<double, 4> &q)
{
    const QJsonObject pose{{"position", QJsonObject{{"x", position[0]}, {"y", position[1]}, {"z", position[2]}}},
                           {"orientation", QJsonObject{{"x", q[0]}, {"y", q[1]}, {"z", q[2]}, {"w", q[3]}}}};
    const QString text = compact({{"op", "publish"},
                                  {"topic", "/gazebo/model_states"},
                                  {"msg", QJsonObject{{"name", QJsonArray{"ground_plane", name}},
                                                      {"pose", QJsonArray{QJsonObject{}, pose}}}}});
    // Goes to all clients, since isHostCommand() knows no subscription to this topic.
    for (QWebSocket *c : std::as_const(m_clients))
        c->sendTextMessage(text);
}
