#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class QObject;
class UdpClient;

// The side of an agent's socket that other threads reach without the agent's owner: datagrams
// sent from the agent's I/O thread, and taps that see each datagram arriving there before it goes
// on to the owner. Held by shared pointer, so a user that outlives its agent sends nowhere and
// hears nothing. Every public member function may be called from any thread.
class UdpAgentIo
{
public:
    // A datagram as the I/O thread reads it: must be quick and must not call into the agent.
    using Tap = std::function<void(const QByteArray &data, const QHostAddress &sender, quint16 senderPort)>;

    // The tap's key, or 0 when the agent is gone.
    int addTap(Tap tap);
    // Once it returns, the tap runs no more.
    void removeTap(int key);
    // Sends the datagrams to ip:port from the I/O thread. While an earlier call with the same
    // `pending` flag has not gone out, nothing more is queued: the datagrams waiting are as new.
    // False when the agent is gone; a socket that is not bound drops them there.
    bool post(const QList<QByteArray> &datagrams, const QString &ip, quint16 port,
              const std::shared_ptr<std::atomic<bool>> &pending);

    // The agent's side.
    void attach(QObject *ioContext);
    void detach();
    // I/O thread only: the client now sending and reading, and each datagram it read.
    void setClient(UdpClient *client) { m_client = client; }
    void hear(const QByteArray &data, const QHostAddress &sender, quint16 senderPort);

private:
    std::mutex m_mutex; // guards the context and the taps
    QObject *m_context = nullptr; // lives on the I/O thread; null once the agent goes
    std::map<int, Tap> m_taps;
    int m_nextKey = 1;
    UdpClient *m_client = nullptr; // I/O thread only
};
