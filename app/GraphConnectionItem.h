#pragma once

#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

// The base of the graph editor's connection: the two ports and the curve's ends in window
// coordinates. `startPoint` is `fromPort`'s `globalCenter` and `endPoint` `toPort`'s, read when
// asked; without the port, the point last set (the preview sets its end to the pointer), else
// (0, 0). The ends follow the ports' movements only while something listens to their change
// signals, so a pan costs nothing per connection whose drawing takes its ends elsewhere.
// GUI thread only.
class GraphConnectionItem : public QQuickItem
{
    Q_OBJECT
    // Any port object, or null.
    Q_PROPERTY(QVariant fromPort READ fromPort WRITE setFromPort NOTIFY fromPortChanged)
    Q_PROPERTY(QVariant toPort READ toPort WRITE setToPort NOTIFY toPortChanged)
    Q_PROPERTY(QPointF startPoint READ startPoint WRITE setStartPoint NOTIFY startPointChanged)
    Q_PROPERTY(QPointF endPoint READ endPoint WRITE setEndPoint NOTIFY endPointChanged)
public:
    explicit GraphConnectionItem(QQuickItem *parent = nullptr);

    QVariant fromPort() const { return QVariant::fromValue(m_from.data()); }
    QVariant toPort() const { return QVariant::fromValue(m_to.data()); }
    void setFromPort(const QVariant &port);
    void setToPort(const QVariant &port);
    QPointF startPoint() const;
    QPointF endPoint() const;
    void setStartPoint(const QPointF &point);
    void setEndPoint(const QPointF &point);

signals:
    void fromPortChanged();
    void toPortChanged();
    void startPointChanged();
    void endPointChanged();

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    // One end: its port, the point set by hand, and the watch on the port's centre.
    struct End
    {
        QPointer<QObject> *port;
        QPointF *point;
        QMetaObject::Connection watch;
        QMetaObject::Connection gone;
    };
    void setPort(End &end, QObject *port, void (GraphConnectionItem::*portChanged)(),
                 void (GraphConnectionItem::*pointChanged)());
    void watch(End &end, void (GraphConnectionItem::*pointChanged)());

    QPointer<QObject> m_from;
    QPointer<QObject> m_to;
    QPointF m_start;
    QPointF m_end;
    End m_startEnd{&m_from, &m_start, {}, {}};
    End m_endEnd{&m_to, &m_end, {}, {}};
};
