/*
 * Converts between the fixed-size serial parameter block and Qt's port types. portNameFit measures
 * a name before storeSerialPortName writes it, and serialPortName reads it back when
 * applySerialPortSettings configures a port. Room for the NUL is part of the measure, so a name
 * that would lose its end is refused and the block keeps the old one.
 */
#include "SerialPortSettings.h"

#include <cstring>

QString serialPortName(const SerialPortConnPara &para)
{
    // strnlen stops at the end of the field, so a block whose 100 bytes hold no NUL gives 100
    // characters instead of reading on into baudrate.
    return QString::fromLatin1(para.portName,
                               static_cast<qsizetype>(strnlen(para.portName, sizeof para.portName)));
}

PortNameFit portNameFit(const QString &name, qsizetype fieldBytes, bool utf8)
{
    if (name.isEmpty())
        return PortNameFit::Empty;
    for (const QChar c : name) {
        if (c.unicode() > 0xFF || c.unicode() == 0)
            return PortNameFit::NotLatin1;
    }
    // The strict comparison keeps one byte for the NUL: in a 100-byte field 99 bytes fit and 100
    // are TooLong. In UTF-8 a character from 0x80 to 0xFF counts as two bytes, so the same name
    // can fit one kind of field and not the other.
    const qsizetype bytes = utf8 ? name.toUtf8().size() : name.size();
    return bytes < fieldBytes ? PortNameFit::Fits : PortNameFit::TooLong;
}

QString portNameRefusal(const QString &name, PortNameFit fit, qsizetype fieldBytes)
{
    switch (fit) {
    case PortNameFit::Fits:
        return QString();
    case PortNameFit::Empty:
        return QStringLiteral("no port name given");
    case PortNameFit::TooLong:
        return QStringLiteral("port name \"%1\" is longer than the %2 bytes its field holds").arg(name).arg(fieldBytes - 1);
    case PortNameFit::NotLatin1:
        return QStringLiteral("port name \"%1\" holds characters outside Latin-1").arg(name);
    }
    return QString();
}

PortNameFit storeSerialPortName(SerialPortConnPara &para, const QString &name)
{
    const PortNameFit fit = portNameFit(name, sizeof para.portName);
    if (fit != PortNameFit::Fits)
        return fit;
    const QByteArray bytes = name.toLatin1();
    // Clearing the whole field supplies the NUL and removes the tail of a longer earlier name; at
    // most 99 bytes are copied over it.
    std::memset(para.portName, 0, sizeof para.portName);
    std::memcpy(para.portName, bytes.constData(), size_t(bytes.size()));
    return fit;
}

void applySerialPortSettings(QSerialPort &port, const SerialPortConnPara &para)
{
    port.setPortName(serialPortName(para));
    port.setBaudRate(para.baudrate, QSerialPort::AllDirections);

    static constexpr QSerialPort::DataBits dataBits[] = {QSerialPort::Data5, QSerialPort::Data6,
                                                        QSerialPort::Data7, QSerialPort::Data8};
    // The code is an index into the table, so the range check also keeps the read inside it: code
    // 3 selects Data8, code 4 is skipped.
    if (para.dataBits >= 0 && para.dataBits <= 3)
        port.setDataBits(dataBits[para.dataBits]);

    static constexpr QSerialPort::StopBits stopBits[] = {
        QSerialPort::OneStop, QSerialPort::OneAndHalfStop, QSerialPort::TwoStop};
    if (para.stopBits >= 0 && para.stopBits <= 2)
        port.setStopBits(stopBits[para.stopBits]);

    // Parity codes are QSerialPort's: 0 none, 2 even, 3 odd, 4 space, 5 mark.
    if (para.parity == 0 || (para.parity >= 2 && para.parity <= 5))
        port.setParity(static_cast<QSerialPort::Parity>(para.parity));
}

QString serialHex(const QByteArray &bytes, char separator)
{
    return QString::fromLatin1(bytes.toHex(separator).toUpper());
}
