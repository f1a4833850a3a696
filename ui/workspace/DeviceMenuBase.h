#pragma once

#include <QPointer>
#include <QQuickItem>

// What a placed joint's and a placed hand's object menu share, carried in C++ so that no menu
// instance holds them as script functions of its own: the controller id, the connect and link
// state and the facade they are read from (the context's `CompositeSys`). The menus' QML adds what
// reaches the record and the views. GUI thread only.
class DeviceMenuBase : public QQuickItem
{
    Q_OBJECT
    // Id of the object's controller in the facade; -1 while none exists.
    Q_PROPERTY(int ctrlId READ ctrlId WRITE setCtrlId NOTIFY ctrlIdChanged)
    // The last connect call succeeded and no disconnect followed.
    Q_PROPERTY(bool isConnected READ isConnected WRITE setIsConnected NOTIFY isConnectedChanged)
    // The link state last reported for the controller.
    Q_PROPERTY(bool linkState READ linkState WRITE setLinkState NOTIFY linkStateChanged)
    // The road the other windows take to a row's menu (`repeater_menu.itemAt(i).item`): the
    // control view makes the menu as its row's delegate.
    Q_PROPERTY(QQuickItem *item READ item CONSTANT)
public:
    explicit DeviceMenuBase(QQuickItem *parent = nullptr);

    int ctrlId() const { return m_ctrlId; }
    bool isConnected() const { return m_isConnected; }
    bool linkState() const { return m_linkState; }
    QQuickItem *item() { return this; }
    void setCtrlId(int id);
    void setIsConnected(bool connected);

    Q_INVOKABLE bool getConnectState() const { return m_isConnected; }
    // The link under the object is gone (its adapter closed, the facade's sigConnLost): the
    // object counts as not connected, so its menu offers "连接" rather than a "断开" of nothing.
    // The controller stays; a connect opens the link again. The menu hears the facade itself;
    // a view that answers the same signal calls it first so that it sees the state after.
    Q_INVOKABLE void connLost(int ctrlId);
    Q_INVOKABLE void setLinkState(bool state);
    Q_INVOKABLE bool getLinkState() const { return m_linkState; }

signals:
    void ctrlIdChanged();
    void isConnectedChanged();
    void linkStateChanged();

protected:
    void componentComplete() override;
    // The facade of the menu's QML context (`CompositeSys`), called by name as QML calls it; null
    // outside one.
    QObject *facade() const;
    // The facade's `method` with `args` (Q_ARG); `fallback` without a facade or when the call
    // fails.
    template <typename Result, typename... Args>
    Result callFacade(const char *method, Result fallback, Args... args) const
    {
        QObject *sys = facade();
        Result result = fallback;
        if (!sys || !QMetaObject::invokeMethod(sys, method, Qt::DirectConnection,
                                               QReturnArgument<Result>(QMetaType::fromType<Result>().name(), result),
                                               args...))
            return fallback;
        return result;
    }
    // The same for a method that returns nothing; false when it could not be called.
    template <typename... Args>
    bool tellFacade(const char *method, Args... args) const
    {
        QObject *sys = facade();
        return sys && QMetaObject::invokeMethod(sys, method, Qt::DirectConnection, args...);
    }

private slots:
    void onFacadeConnLost(int ctrlId, const QString &reason);

private:
    int m_ctrlId = -1;
    bool m_isConnected = false;
    bool m_linkState = false;
    mutable QPointer<QObject> m_facade;
};
