/*
 * Keeps one UDP client on a dedicated I/O thread and offers blocking calls to it. runOnIo passes a
 * function to the context object living on that thread, so the client is created, used and deleted
 * there; results return through locals captured by reference, which stay valid because the caller
 * waits. Incoming datagrams pass the taps on the I/O thread first, then cross to
 * onMessageReceived, which emits msgReceived on this object's thread.
 */
#include "UdpClientAgent.h"
#include "ConnectionsLog.h"

#include "UdpAgentIo.h"
#include "UdpClient.h"
#include "platform/ThreadHandover.h"

#include <QDebug>
#include <QThread>

UdpClientAgent::UdpClientAgent()
    : QObject(nullptr)
    , m_thread(std::make_unique<QThread>())
    , m_ioContext(new QObject)
    , m_io(std::make_shared<UdpAgentIo>())
{
    m_thread->setObjectName(QStringLiteral("zem-agent-io"));
    // The context has no parent because Qt refuses to move an object that has one. It gives posted
    // functions a target whose events run on the I/O thread.
    m_ioContext->moveToThread(m_thread.get());
    m_thread->start(QThread::TimeCriticalPriority);
    m_io->attach(m_ioContext);
}

UdpClientAgent::~UdpClientAgent()
{
    m_io->detach(); // the live links send and hear no more
    // The client goes while the thread's event loop still runs, since its socket belongs to that
    // thread; only then may quit end the loop.
    runOnIo([this] {
        m_io->setClient(nullptr);
        if (m_client) {
            m_client->close();
            delete m_client;
            m_client = nullptr;
        }
    });
    m_thread->quit();
    m_thread->wait();
    delete m_ioContext; // with any send still queued for it
}

void UdpClientAgent::runOnIo(const std::function<void()> &fn) const
{
    // A blocking queued call waits for the other thread's event loop, so calling this from the I/O
    // thread itself would deadlock.
    if (m_thread->isRunning())
        zem::postHandedOver(m_ioContext, fn, Qt::BlockingQueuedConnection);
    else
        fn();
}

bool UdpClientAgent::connectToServer(const QString &ip, uint16_t tarPort, uint16_t localPort,
                                     const QString &localIp)
{
    bool bound = false;
    runOnIo([&] {
        // The old client goes first so that its port is free for the new one.
        m_io->setClient(nullptr);
        delete m_client;
        m_client = new UdpClient;
        m_client->setLocalPort(localPort);
        m_io->setClient(m_client);
        // A client that could not be bound stays in place, so send gives -1 and boundPort 0 until
        // a later connectToServer replaces it.
        if (!m_client->bind(localIp))
            return;
        // The taps see each datagram where it is read; the agent's users get it on its thread.
        const std::shared_ptr<UdpAgentIo> io = m_io;
        // Connected before the handover below, because Qt calls slots in connection order: the
        // taps hear a datagram before it is queued for the agent. The lambda holds the shared io
        // rather than this agent.
        connect(m_client, &UdpClient::messageReceived, m_client,
                [io](const QByteArray &data, const QHostAddress &sender, quint16 senderPort) {
                    io->hear(data, sender, senderPort);
                }, Qt::DirectConnection);
        zem::connectHandedOver(m_client, &UdpClient::messageReceived, this, &UdpClientAgent::onMessageReceived);
        bound = true;
    });
    if (!bound)
        qCDebug(lcConnections) << "Connection failed to server:" << ip << ":" << tarPort;
    return bound;
}

int UdpClientAgent::send(const QByteArray &data, const QString &ip, int port)
{
    int sent = -1;
    QAbstractSocket::SocketState state = QAbstractSocket::UnconnectedState;
    runOnIo([&] {
        state = m_client ? m_client->state() : QAbstractSocket::UnconnectedState;
        // The state is tested in the same call that sends, so no other call can close the socket
        // in between. Only the low 16 bits of the port count: 70000 would become 4464.
        if (state == QAbstractSocket::BoundState)
            sent = m_client->sendTo(data, ip, uint16_t(port & 0xFFFF));
    });
    if (state != QAbstractSocket::BoundState)
        qCWarning(lcConnections) << "Invalid send state:" << state;
    return sent;
}

bool UdpClientAgent::close()
{
    bool closed = false;
    // The client object remains after closing, so a second close also returns true; only an agent
    // that never connected gives false.
    runOnIo([&] { closed = m_client ? m_client->close() : false; });
    return closed;
}

uint16_t UdpClientAgent::boundPort() const
{
    uint16_t port = 0;
    runOnIo([&] {
        if (m_client && m_client->state() == QAbstractSocket::BoundState)
            port = m_client->boundPort();
    });
    return port;
}

void UdpClientAgent::onMessageReceived(const QByteArray &data, const QHostAddress &sender, quint16 senderPort)
{
    emit msgReceived(data, sender, senderPort);
}

UdpClientAgentPtr makeUdpClientAgent()
{
    // The socket closes at once so its port is free; the object goes when control returns.
    return UdpClientAgentPtr(new UdpClientAgent, [](UdpClientAgent *agent) {
        agent->close();
        agent->deleteLater();
    });
}
