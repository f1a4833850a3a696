#pragma once

#include "SerialPortConnPara.h"

#include <QByteArray>
#include <QSerialPort>
#include <QString>

// Applies a serial parameter block to a (closed) port: name up to the NUL, bit rate for both
// directions, and the data-bits, stop-bits and parity codes. A code outside its table leaves
// the port's setting as it was.
void applySerialPortSettings(QSerialPort &port, const SerialPortConnPara &para);

// The port name of a parameter block: UTF-8 up to the first NUL, never past the field.
QString serialPortName(const SerialPortConnPara &para);

// Upper-case hexadecimal, with the separator between bytes (none when it is 0).
QString serialHex(const QByteArray &bytes, char separator = 0);
