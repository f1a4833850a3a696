#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QThread;
class UdpAgentIo;
class UdpClient;

// The client end of the agent link: one UdpClient, bound on connectToServer, through which the
// connection objects that share this local endpoint send and receive whole datagrams. Held by
// shared pointer (no Qt parent); lives on the GUI thread. Its socket lives on an I/O thread of the
// agent's own, so that work which must keep time (a live link) sends and hears there while the GUI
// thread is busy; what arrives reaches msgReceived on the agent's thread in the order it came, and
// the calls below wait for the I/O thread, which never waits for the agent's.
class UdpClientAgent : public QObject
{
    Q_OBJECT

public:
    UdpClientAgent();
    ~UdpClientAgent() override;

    // Replaces the client by a fresh one bound to localIp:localPort; ip and tarPort name the
    // peer for the failure log only.
    bool connectToServer(const QString &ip, uint16_t tarPort, uint16_t localPort, const QString &localIp);
    // The byte count sent, or -1 (not bound, or the socket refused).
    int send(const QByteArray &data, const QString &ip, int port);
    // The client's close, or false without a client.
    bool close();
    // The local port really bound (the system's choice when 0 was asked); 0 when unbound.
    uint16_t boundPort() const;
    // What other threads use of this agent (the live links): sends and taps on its I/O thread.
    std::shared_ptr<UdpAgentIo> io() const { return m_io; }

signals:
    void msgReceived(QByteArray data, QHostAddress sender, quint16 senderPort);

public slots:
    void onMessageReceived(const QByteArray &data, const QHostAddress &sender, quint16 senderPort);

private:
    // Runs fn on the I/O thread and waits for it; in place once the thread has ended.
    void runOnIo(const std::function<void()> &fn) const;

    std::unique_ptr<QThread> m_thread;
    QObject *m_ioContext = nullptr; // lives on m_thread; deleted by the destructor once it ended
    std::shared_ptr<UdpAgentIo> m_io;
    UdpClient *m_client = nullptr; // lives on m_thread, used there only; deleted there by this agent
};

using UdpClientAgentPtr = std::shared_ptr<UdpClientAgent>;

// A new agent whose last holder lets it go by deleteLater: holders may drop it from inside one
// of its own signals.
UdpClientAgentPtr makeUdpClientAgent();
