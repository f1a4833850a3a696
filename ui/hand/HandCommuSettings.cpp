/*
 * Holds one set of serial and remote connection values and converts them from loosely typed QML
 * input. field() reads a named value from whichever form the input has, and text() and number()
 * turn a missing or null one into an empty string or 0. A list row, a record and another instance
 * all change the remote half through setRemote(), which replaces its five fields together before
 * it emits changed().
 */
#include "HandCommuSettings.h"

#include <QJSValue>
#include <QVariantMap>

namespace {

// Map or object alike: a JS object arrives as a map or a QJSValue, a list row as a QObject.
QVariant field(const QVariant &from, const char *name)
{
    // The wrapped value may itself be a map or an object, so it is unpacked and looked up again.
    if (from.metaType() == QMetaType::fromType<QJSValue>())
        return field(from.value<QJSValue>().toVariant(), name);
    // A property the object lacks gives an invalid variant, which text() and number() read as
    // empty or 0.
    if (QObject *object = from.value<QObject *>())
        return object->property(name);
    return from.toMap().value(QString::fromLatin1(name));
}

QString text(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

int number(const QVariant &v)
{
    // Text is converted too: "9600" gives 9600, while text that is no whole number gives 0.
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

} // namespace

HandCommuSettings::HandCommuSettings(QObject *parent) : QObject(parent) {}

void HandCommuSettings::setCommuPara(const QVariant &portName, const QVariant &baudRate, const QVariant &dataBit,
                                     const QVariant &stopBit, const QVariant &checkBit)
{
    m_portName = text(portName);
    m_baudRate = number(baudRate);
    m_dataBit = number(dataBit);
    m_stopBit = number(stopBit);
    // For text, toBool() gives false on an empty string, "0" and "false", and true on other text.
    m_checkBit = checkBit.toBool();
    emit changed();
}

QVariantList HandCommuSettings::getCommuPara() const
{
    // The order is that of setCommuPara()'s parameters, so the items can be handed back one by
    // one.
    return {m_portName, m_baudRate, m_dataBit, m_stopBit, m_checkBit};
}

void HandCommuSettings::setRemoteRow(const QVariant &row)
{
    Remote remote;
    remote.target = text(field(row, "value"));
    // A row without a name leaves the defaults in place, even if it carries other values: with an
    // empty name and targetPort 9000, the port stored is 0.
    if (!remote.target.isEmpty()) {
        remote.targetIp = text(field(row, "ip"));
        remote.localIp = text(field(row, "localip"));
        remote.targetPort = number(field(row, "targetPort"));
        remote.localPort = number(field(row, "localPort"));
    }
    setRemote(remote);
}

void HandCommuSettings::readRemoteFields(const QVariant &record)
{
    // Unlike in setRemoteRow(), an empty target does not clear the rest: addresses and ports are
    // kept as read, while udpMode() is false.
    setRemote({text(field(record, "remote_target")), text(field(record, "remote_target_ip")),
               text(field(record, "remote_local_ip")), number(field(record, "remote_target_port")),
               number(field(record, "remote_local_port"))});
}

QVariantMap HandCommuSettings::recordFields() const
{
    // The remote keys are the ones readRemoteFields() looks up, so a record written from this map
    // reads back the same.
    return {{QStringLiteral("rs485PortName"), m_portName},
            {QStringLiteral("rs485BaudRate"), m_baudRate},
            {QStringLiteral("rs485DataBit"), m_dataBit},
            {QStringLiteral("rs485StopBit"), m_stopBit},
            {QStringLiteral("rs485CheckBit"), m_checkBit},
            {QStringLiteral("remote_target"), m_remoteTarget},
            {QStringLiteral("remote_target_ip"), m_remoteTargetIp},
            {QStringLiteral("remote_local_ip"), m_remoteLocalIp},
            {QStringLiteral("remote_target_port"), m_remoteTargetPort},
            {QStringLiteral("remote_local_port"), m_remoteLocalPort}};
}

void HandCommuSettings::assign(HandCommuSettings *other)
{
    if (!other || other == this)
        return;
    // The serial fields are copied without a signal; setRemote() emits changed() once both halves
    // are in place, so no listener sees a mixture.
    m_portName = other->m_portName;
    m_baudRate = other->m_baudRate;
    m_dataBit = other->m_dataBit;
    m_stopBit = other->m_stopBit;
    m_checkBit = other->m_checkBit;
    setRemote({other->m_remoteTarget, other->m_remoteTargetIp, other->m_remoteLocalIp, other->m_remoteTargetPort,
               other->m_remoteLocalPort});
}

void HandCommuSettings::setRemote(const Remote &remote)
{
    m_remoteTarget = remote.target;
    m_remoteTargetIp = remote.targetIp;
    m_remoteLocalIp = remote.localIp;
    m_remoteTargetPort = remote.targetPort;
    m_remoteLocalPort = remote.localPort;
    emit changed();
}
