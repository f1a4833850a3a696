/*
 * Keeps the controller id and the two connection flags of an object menu, and signals a property
 * only when its value really changes. When the item is complete, it finds the facade through the
 * QML context and subscribes to lost connections. Each loss arrives at connLost(), which clears
 * both flags if the id is this menu's own.
 */
#include "DeviceMenuBase.h"

#include <QQmlContext>

DeviceMenuBase::DeviceMenuBase(QQuickItem *parent) : QQuickItem(parent) {}

void DeviceMenuBase::setCtrlId(int id)
{
    if (m_ctrlId == id)
        return;
    m_ctrlId = id;
    emit ctrlIdChanged();
}

void DeviceMenuBase::setIsConnected(bool connected)
{
    if (m_isConnected == connected)
        return;
    m_isConnected = connected;
    emit isConnectedChanged();
}

void DeviceMenuBase::setLinkState(bool state)
{
    if (m_linkState == state)
        return;
    m_linkState = state;
    emit linkStateChanged();
}

void DeviceMenuBase::connLost(int ctrlId)
{
    // Without the first test, a loss reported for -1 would match a menu that has no controller.
    if (ctrlId < 0 || ctrlId != m_ctrlId)
        return;
    setLinkState(false);
    setIsConnected(false);
}

void DeviceMenuBase::componentComplete()
{
    QQuickItem::componentComplete();
    // By name, as the menu reaches the facade for everything: a stand-in facade without the
    // signal simply has no losses to tell.
    QObject *sys = facade();
    if (sys && sys->metaObject()->indexOfSignal("sigConnLost(int,QString)") >= 0)
        connect(sys, SIGNAL(sigConnLost(int,QString)), this, SLOT(onFacadeConnLost(int,QString)));
}

void DeviceMenuBase::onFacadeConnLost(int ctrlId, const QString &)
{
    connLost(ctrlId);
}

QObject *DeviceMenuBase::facade() const
{
    // A failed lookup is not remembered, so the next call tries again; the QPointer also empties
    // itself when the facade is destroyed.
    if (!m_facade) {
        if (QQmlContext *context = qmlContext(this))
            m_facade = context->contextProperty(QStringLiteral("CompositeSys")).value<QObject *>();
    }
    return m_facade;
}
