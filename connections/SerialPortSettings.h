#pragma once

#include "SerialPortConnPara.h"

#include <QByteArray>
#include <QSerialPort>
#include <QString>

// Applies a serial parameter block to a (closed) port: name up to the NUL, bit rate for both
// directions, and the data-bits, stop-bits and parity codes. A code outside its table leaves
// the port's setting as it was.
void applySerialPortSettings(QSerialPort &port, const SerialPortConnPara &para);

// The port name of a parameter block: Latin-1 up to the first NUL, never past the field.
QString serialPortName(const SerialPortConnPara &para);

// Whether a port name can be carried whole in a field of fieldBytes bytes with its NUL: names
// are refused, never cut. Latin-1 is the character set of every field that carries one; utf8
// says the field holds the name's UTF-8 bytes (the agent's port list) rather than Latin-1.
enum class PortNameFit { Fits, Empty, TooLong, NotLatin1 };
PortNameFit portNameFit(const QString &name, qsizetype fieldBytes, bool utf8 = false);
// The refusal as a log text, empty when the name fits.
QString portNameRefusal(const QString &name, PortNameFit fit, qsizetype fieldBytes);
// Stores a name that fits (Latin-1, NUL-terminated) and returns Fits; otherwise leaves the field.
PortNameFit storeSerialPortName(SerialPortConnPara &para, const QString &name);

// Upper-case hexadecimal, with the separator between bytes (none when it is 0).
QString serialHex(const QByteArray &bytes, char separator = 0);
