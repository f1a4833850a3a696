#pragma once

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>
#include <array>

class QTcpServer;
class QTcpSocket;
class QTimer;
class QWebSocket;
class QWebSocketServer;

// The humanoid robot's JSON bridge server: a WebSocket server without TLS on one loopback address
// (127.0.0.0/8 only; anything else is refused). It records every text frame, checks each against
// the command texts the host may send, keeps the state those texts latch, and publishes joint
// positions to subscribed clients at a set rate or on demand. Faults are scripted: a slow
// handshake, refused connections, a dropped link, junk and short arrays.
//
// Lives on the thread that creates it, which must run an event loop.
class SimHumanoid : public QObject
{
    Q_OBJECT

public:
    struct Config {
        QHostAddress address = QHostAddress(QHostAddress::LocalHost);
        quint16 port = 0; // 0: a free port
    };

    // What the host's texts have latched.
    struct State {
        bool advertised = false; // "/cmd_vel" advertised
        bool subscribed = false; // joint positions subscribed
        int startControl = 0;
        int walkMode = 0;
        int switchMode = 0;
        int emergencyStop = 0;
        int velocityTexts = 0;
        std::array<double, 3> lastVelocity{}; // linear x, linear y, angular z
    };

    explicit SimHumanoid(const Config &config, QObject *parent = nullptr);
    ~SimHumanoid() override;

    // False when the address is not a loopback address or cannot be bound.
    bool listen();
    void close();
    quint16 port() const;
    QHostAddress address() const { return m_config.address; }

    int clientCount() const { return int(m_clients.size()); }
    // Connections that completed the handshake, and TCP connections accepted at all.
    int handshakes() const { return m_handshakes; }
    int connectionsAccepted() const { return m_accepted; }
    // Every text frame in order of arrival, and those that are no command text of the host.
    QStringList texts() const { return m_texts; }
    QStringList unexpectedTexts() const { return m_unexpected; }
    State state() const { return m_state; }
    void clearRecord();

    // Faults.
    void setHandshakeDelayMs(int ms) { m_handshakeDelayMs = ms; }
    void setRefusing(bool refuse) { m_refusing = refuse; } // closes connections before the handshake
    void dropClients();                                    // as a pulled cable: no close frame
    void sendRawToAll(const QString &text);                // junk, or any text at all

    // Joint positions: 16 numbers (or fewer, to script a short array) to subscribed clients.
    void setJoints(const QList<double> &radians) { m_joints = radians; }
    QList<double> joints() const { return m_joints; }
    void publishJoints();
    void setPublishRateHz(double hz); // 0 stops the periodic report
    // Model states naming the robot `name` at a position and orientation, to every client.
    void publishModelStates(const QString &name, const std::array<double, 3> &position,
                            const std::array<double, 4> &orientationXyzw);

    // The host's command texts, parsed: true when `object` is one of them.
    static bool isHostCommand(const QJsonObject &object);

signals:
    void textReceived(const QString &text);
    void clientConnected();
    void clientDisconnected();

private:
    void onTcpConnection();
    void onWebSocket();
    void onText(const QString &text);

    Config m_config;
    QTcpServer *m_tcp = nullptr;          // child
    QWebSocketServer *m_ws = nullptr;     // child; upgrades the accepted sockets
    QTimer *m_publishTimer = nullptr;     // child
    QList<QWebSocket *> m_clients;        // children of m_ws
    QList<QWebSocket *> m_subscribers;
    QStringList m_texts;
    QStringList m_unexpected;
    State m_state;
    QList<double> m_joints = QList<double>(16, 0.0);
    int m_handshakeDelayMs = 0;
    bool m_refusing = false;
    int m_handshakes = 0;
    int m_accepted = 0;
};
