#pragma once

#include "LocalAgentApi.h"
#include "connections/UdpServerAgent.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

class ConfigFile;

// The QML front end of this process's UDP agent server: opens and stops the one server, drops
// a remote controller's link, closes every agent link and lists the local IPv4 addresses the
// user can bind the server to. It keeps the operator's list of allowed client addresses in the
// configuration, shows the server's live links and what a client not on the list asks for, and
// carries the operator's answers to the server. The links and requests live in the device layer.
// GUI thread only.
class AgentServerOper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)
    // One map per link: linkId, client ("address:port"), device (what it drives).
    Q_PROPERTY(QVariantList links READ links NOTIFY linksChanged)
    Q_PROPERTY(QStringList allowedClients READ allowedClients NOTIFY allowedClientsChanged)
    // The oldest question for the operator: requestId, address, asks (one line per request);
    // empty when nothing waits.
    Q_PROPERTY(QVariantMap admissionRequest READ admissionRequest NOTIFY admissionRequestChanged)
public:
    // What the address listing needs to know of one network interface.
    struct InterfaceInfo {
        bool up = false;
        bool loopBack = false;
        QList<QHostAddress> addresses; // in the order the system reports them
    };
    using InterfaceSource = std::function<QList<InterfaceInfo>()>;

    // The source defaults to this machine's interfaces; tests hand in their own. The allowed
    // list is kept in `config` (the process-wide configuration when none is given).
    explicit AgentServerOper(QObject *parent = nullptr, InterfaceSource interfaces = {}, ConfigFile *config = nullptr);

    // What a link or a creation request drives, in the user's words.
    static QString describeTarget(const MasterConnPara &para);
    static QString describeRequest(const AgentAdmission::Request &request);

    bool listening() const;
    QVariantList links() const;
    QStringList allowedClients() const;
    QVariantMap admissionRequest() const;

    // Ends one live link: its devices are stopped and its client told.
    Q_INVOKABLE bool endLink(int linkId);
    // The operator's answer to the question shown (by its requestId).
    Q_INVOKABLE bool answerAdmission(int requestId, bool allow);
    // Takes an address off the allowed list; its live links stay until ended.
    Q_INVOKABLE bool removeAllowedClient(const QString &address);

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

signals:
    void listeningChanged();
    void linksChanged();
    void allowedClientsChanged();
    void admissionRequestChanged();

private:
    void attachServer();
    void saveAllowedClients(const QStringList &addresses);
    void emitAllChanged();
    ConfigFile *config() const;

    InterfaceSource m_interfaces;
    ConfigFile *m_config; // not owned, outlives this object; null: the process-wide one
};
