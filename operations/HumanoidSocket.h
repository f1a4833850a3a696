#pragma once

#include "GamepadListener.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

// The humanoid page's link to the robot's JSON bridge server, with the properties, statuses and
// signal of Qt Quick's WebSocket type that the page uses, and the bounds that type lacks: a text
// longer than any report the page reads is refused from its header on (the link is closed with
// the reason in errorString) instead of being buffered whole, and reports that come faster than
// they can be shown are coalesced: at most one text per topic, the last, is handed on per frame,
// so a flood never holds the GUI thread. GUI thread only.
class HumanoidSocket : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)

public:
    // The values of Qt Quick's WebSocket.Status, which the pages compare against.
    enum Status { Connecting = 0, Open = 1, Closing = 2, Closed = 3, Error = 4 };
    Q_ENUM(Status)

    // Longer texts are no report of the robot.
    static constexpr qint64 kMaxMessageBytes = GamepadListener::kMaxMessageBytes;
    // What one pass of the socket reads from the system, so one pass stays short.
    static constexpr qint64 kReadBufferBytes = 64 * 1024;
    // Texts are handed on once a frame.
    static constexpr int kDeliverIntervalMs = 16;
    // Distinct topics kept between two hand-overs; texts of further topics are dropped.
    static constexpr int kMaxTopicsPerFrame = 8;

    explicit HumanoidSocket(QObject *parent = nullptr, int deliverIntervalMs = kDeliverIntervalMs);
    ~HumanoidSocket() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    bool active() const { return m_active; }
    void setActive(bool active);
    int status() const { return m_status; }
    QString errorString() const { return m_errorString; }

    // Bytes taken for sending; 0, with the status Error, when the link is not open.
    Q_INVOKABLE qint64 sendTextMessage(const QString &message);

    // The topic of a report text, found without parsing it whole; empty when it names none.
    static QString topicOf(const QString &message);
    // Texts received, and texts dropped as older than the next one of their topic.
    quint64 receivedCount() const { return m_received; }
    quint64 coalescedCount() const { return m_coalesced; }

signals:
    void urlChanged();
    void activeChanged();
    void statusChanged(int status);
    void errorStringChanged();
    void textMessageReceived(QString message);

private:
    void open();
    void setStatus(Status status);
    void setErrorString(const QString &text);
    void onStateChanged(QAbstractSocket::SocketState state);
    void onText(const QString &message);
    void deliver();

    QWebSocket m_socket;
    QTimer m_deliver;
    QUrl m_url;
    bool m_active = false;
    Status m_status = Closed;
    QString m_errorString;
    QList<QPair<QString, QString>> m_pending; // topic, last text; in order of first arrival
    quint64 m_received = 0;
    quint64 m_coalesced = 0;
};
