#pragma once

#include "LocalAgentApi.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// The QML front end of this process's UDP agent server: opens and stops the one server, drops
// a remote controller's link, closes every agent link and lists the local IPv4 addresses the
// user can bind the server to. All state lives in the device layer. GUI thread only.
class AgentServerOper : public QObject
{
    Q_OBJECT
public:
    // What the address listing needs to know of one network interface.
    struct InterfaceInfo {
        bool up = false;
        bool loopBack = false;
        QList<QHostAddress> addresses; // in the order the system reports them
    };
    using InterfaceSource = std::function<QList<InterfaceInfo>()>;

    // The source defaults to this machine's interfaces; tests hand in their own.
    explicit AgentServerOper(QObject *parent = nullptr, InterfaceSource interfaces = {});

    static QList<InterfaceInfo> systemInterfaces();
    // The record the device layer listens on: the UTF-8 text cut to 15 bytes and zero-filled,
    // the port modulo 65536.
    static LocalAgentServerAddr serverAddress(const QString &ip, int port);

    Q_INVOKABLE bool openServer(const QString &ip, int port);
    Q_INVOKABLE bool serverDis();
    Q_INVOKABLE bool sendClientDis(int controlid);
    Q_INVOKABLE void localAgent_Close();
    Q_INVOKABLE QStringList getLocalIPv4Addresses() const;
    // The checks of the agent dialogs' fields: a dotted IPv4 address; a UDP port 1-65535 as
    // whole-number text (-1 for anything else).
    Q_INVOKABLE static bool isIPv4Address(const QString &text);
    Q_INVOKABLE static int portNumber(const QString &text);

private:
    InterfaceSource m_interfaces;
};
