/*
 * Wraps a web socket so that its state, errors and incoming texts reach the page in a bounded
 * form. The socket's state changes are mapped to the page's status values, and a connection is
 * opened whenever the url or the active flag changes while the link is active and the url valid.
 * Incoming texts wait in m_pending, one per topic, until a single-shot timer hands them on
 * together. Sending works only in the Open status.
 */
#include "HumanoidSocket.h"
#include "OperationsLog.h"

#include <QDebug>
#include <QWebSocketProtocol>

HumanoidSocket::HumanoidSocket(QObject *parent, int deliverIntervalMs) : QObject(parent)
{
    m_socket.setMaxAllowedIncomingMessageSize(quint64(kMaxMessageBytes));
    m_socket.setMaxAllowedIncomingFrameSize(quint64(kMaxMessageBytes));
    m_socket.setReadBufferSize(kReadBufferBytes);
    m_deliver.setSingleShot(true);
    m_deliver.setInterval(deliverIntervalMs);
    connect(&m_deliver, &QTimer::timeout, this, &HumanoidSocket::deliver);
    connect(&m_socket, &QWebSocket::stateChanged, this, &HumanoidSocket::onStateChanged);
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &HumanoidSocket::onText);
    connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this](QAbstractSocket::SocketError) {
        // The text is set before the status, so a listener to statusChanged already reads the
        // reason. setStatus() keeps the text only for Error and clears it on a change to another
        // status.
        setErrorString(m_socket.errorString());
        setStatus(Error);
    });
}

HumanoidSocket::~HumanoidSocket()
{
    // Disconnected first, because abort() can change the socket's state and would otherwise call
    // onStateChanged() on an object being destroyed.
    m_socket.disconnect(this);
    m_socket.abort();
}

void HumanoidSocket::setUrl(const QUrl &url)
{
    if (url == m_url)
        return;
    if (m_status == Open)
        m_socket.close();
    m_url = url;
    emit urlChanged();
    open();
}

void HumanoidSocket::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    if (m_active)
        open();
    else
        m_socket.close();
}

void HumanoidSocket::open()
{
    if (m_active && m_url.isValid())
        m_socket.open(m_url);
}

qint64 HumanoidSocket::sendTextMessage(const QString &message)
{
    if (m_status != Open) {
        setErrorString(tr("Messages can only be sent when the socket is open."));
        setStatus(Error);
        return 0;
    }
    return m_socket.sendTextMessage(message);
}

void HumanoidSocket::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    if (status != Error)
        setErrorString(QString());
    emit statusChanged(m_status);
}

void HumanoidSocket::setErrorString(const QString &text)
{
    if (text == m_errorString)
        return;
    m_errorString = text;
    emit errorStringChanged();
}

void HumanoidSocket::onStateChanged(QAbstractSocket::SocketState state)
{
    switch (state) {
    case QAbstractSocket::ConnectingState:
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::BoundState:
        setStatus(Connecting);
        break;
    case QAbstractSocket::ConnectedState:
        setStatus(Open);
        break;
    case QAbstractSocket::UnconnectedState:
        // Texts of the ended link that were not yet handed on are dropped, so none shows up after
        // the closed status.
        m_pending.clear();
        setStatus(Closed);
        if (m_socket.closeCode() == QWebSocketProtocol::CloseCodeTooMuchData) {
            // Closed, then the error that says why: the page shows the last it is told.
            qCWarning(lcOperations) << "humanoid link closed: a text longer than" << kMaxMessageBytes << "bytes";
            setErrorString(tr("机器人发来的消息超过 %1 字节，连接已断开").arg(kMaxMessageBytes));
            setStatus(Error);
        }
        break;
    default:
        setStatus(Closing);
        // A peer that sent an overlong text is not waited on for its part of the close.
        if (m_socket.closeCode() == QWebSocketProtocol::CloseCodeTooMuchData)
            QMetaObject::invokeMethod(&m_socket, &QWebSocket::abort, Qt::QueuedConnection);
        break;
    }
}

QString HumanoidSocket::topicOf(const QString &message)
{
    static const QString key = QStringLiteral("\"topic\"");
    // Takes the first "topic" key in the text, at whatever depth it stands:
    // {"op":"publish","topic":"/a"} gives /a. A value that is not a string gives an empty result,
    // and escapes inside the string are not decoded.
    const qsizetype at = message.indexOf(key);
    if (at < 0)
        return {};
    qsizetype i = at + key.size();
    while (i < message.size() && (message.at(i) == u' ' || message.at(i) == u':'))
        ++i;
    if (i >= message.size() || message.at(i) != u'"')
        return {};
    const qsizetype end = message.indexOf(u'"', i + 1);
    return end < 0 ? QString() : message.mid(i + 1, end - i - 1);
}

void HumanoidSocket::onText(const QString &message)
{
    ++m_received;
    const QString topic = topicOf(message);
    // A newer text takes over the place of the older one, so the order of first arrival stays.
    // Texts without a topic share the empty topic and replace each other too.
    for (auto &entry : m_pending) {
        if (entry.first == topic) {
            entry.second = message; // only the latest of a topic is shown
            ++m_coalesced;
            return;
        }
    }
    if (m_pending.size() >= kMaxTopicsPerFrame) {
        ++m_coalesced;
        return;
    }
    m_pending.append({topic, message});
    // The timer is not restarted by later texts; otherwise a steady stream would put off the
    // hand-over for ever.
    if (!m_deliver.isActive())
        m_deliver.start();
}

void HumanoidSocket::deliver()
{
    QList<QPair<QString, QString>> texts;
    // Swapped out first, because a receiver may close the link or let new texts in, which changes
    // m_pending during the loop.
    texts.swap(m_pending);
    for (const auto &entry : std::as_const(texts))
        emit textMessageReceived(entry.second);
}
