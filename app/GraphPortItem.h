#pragma once

#include <QMetaObject>
#include <QPointF>
#include <QQuickItem>
#include <QVector>

// The base of the graph editor's port: `globalCenter`, the port's centre as the sum of the
// positions of the port and its ancestors. It is computed when read; the port follows the
// positions above it only while something listens to `globalCenterChanged`, so a pan of the node
// layer costs nothing per port that no binding watches. GUI thread only.
class GraphPortItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QPointF globalCenter READ globalCenter NOTIFY globalCenterChanged)
public:
    explicit GraphPortItem(QQuickItem *parent = nullptr);
    ~GraphPortItem() override;

    QPointF globalCenter() const;
    // Whether the port follows its ancestors now (a listener is connected): for tests.
    bool isFollowing() const { return m_following; }

signals:
    void globalCenterChanged();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    void follow();
    void unfollow();
    void refollow();

    bool m_following = false;
    QVector<QMetaObject::Connection> m_watches;
};

// `globalCenter` of any port object: the C++ port's directly, another object's through its property.
QPointF graphPortCenter(const QObject *port);
