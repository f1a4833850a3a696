#include "SerialPortSettings.h"

#include <cstring>

QString serialPortName(const SerialPortConnPara &para)
{
    return QString::fromUtf8(para.portName,
                             static_cast<qsizetype>(strnlen(para.portName, sizeof para.portName)));
}

void applySerialPortSettings(QSerialPort &port, const SerialPortConnPara &para)
{
    port.setPortName(serialPortName(para));
    port.setBaudRate(para.baudrate, QSerialPort::AllDirections);

    static constexpr QSerialPort::DataBits dataBits[] = {QSerialPort::Data5, QSerialPort::Data6,
                                                        QSerialPort::Data7, QSerialPort::Data8};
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
