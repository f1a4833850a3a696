#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// The RS-485 line and the remote agent target a placed hand connects through. The hand's menu
// keeps the settings in force; its settings dialog keeps the choice the user is making in
// another instance, which becomes the menu's on "设置". What a record, a dialog row or a copy
// gives is decided here only. GUI thread only.
class HandCommuSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString rs485PortName READ rs485PortName NOTIFY changed)
    Q_PROPERTY(int rs485BaudRate READ rs485BaudRate NOTIFY changed)
    Q_PROPERTY(int rs485DataBit READ rs485DataBit NOTIFY changed)
    Q_PROPERTY(int rs485StopBit READ rs485StopBit NOTIFY changed)
    Q_PROPERTY(bool rs485CheckBit READ rs485CheckBit NOTIFY changed)
    // A remote target is chosen: the hand's port is opened on the agent's computer.
    Q_PROPERTY(bool udp_mode READ udpMode NOTIFY changed)
    Q_PROPERTY(QString remote_target READ remoteTarget NOTIFY changed)
    Q_PROPERTY(QString remote_target_ip READ remoteTargetIp NOTIFY changed)
    Q_PROPERTY(QString remote_local_ip READ remoteLocalIp NOTIFY changed)
    Q_PROPERTY(int remote_target_port READ remoteTargetPort NOTIFY changed)
    Q_PROPERTY(int remote_local_port READ remoteLocalPort NOTIFY changed)
public:
    explicit HandCommuSettings(QObject *parent = nullptr);

    QString rs485PortName() const { return m_portName; }
    int rs485BaudRate() const { return m_baudRate; }
    int rs485DataBit() const { return m_dataBit; }
    int rs485StopBit() const { return m_stopBit; }
    bool rs485CheckBit() const { return m_checkBit; }
    bool udpMode() const { return !m_remoteTarget.isEmpty(); }
    QString remoteTarget() const { return m_remoteTarget; }
    QString remoteTargetIp() const { return m_remoteTargetIp; }
    QString remoteLocalIp() const { return m_remoteLocalIp; }
    int remoteTargetPort() const { return m_remoteTargetPort; }
    int remoteLocalPort() const { return m_remoteLocalPort; }

    Q_INVOKABLE void setCommuPara(const QVariant &portName, const QVariant &baudRate, const QVariant &dataBit,
                                  const QVariant &stopBit, const QVariant &checkBit);
    // [rs485PortName, rs485BaudRate, rs485DataBit, rs485StopBit, rs485CheckBit]
    Q_INVOKABLE QVariantList getCommuPara() const;
    // A row of the remote-target list ({value, ip, localip, targetPort, localPort}); none, or the
    // first row, whose name is empty, means no remote target: every remote field is cleared.
    Q_INVOKABLE void setRemoteRow(const QVariant &row);
    // The remote fields of a placed-object record (a delegate's model object or a map); a field
    // the record lacks reads as empty or 0.
    Q_INVOKABLE void readRemoteFields(const QVariant &record);
    // The ten record fields these settings write back, by field name.
    Q_INVOKABLE QVariantMap recordFields() const;
    Q_INVOKABLE void assign(HandCommuSettings *other);

signals:
    void changed();

private:
    struct Remote {
        QString target;
        QString targetIp;
        QString localIp;
        int targetPort = 0;
        int localPort = 0;
    };
    void setRemote(const Remote &remote);

    QString m_portName;
    int m_baudRate = 0;
    int m_dataBit = 0;
    int m_stopBit = 0;
    bool m_checkBit = false;
    QString m_remoteTarget;
    QString m_remoteTargetIp;
    QString m_remoteLocalIp;
    int m_remoteTargetPort = 0;
    int m_remoteLocalPort = 0;
};
