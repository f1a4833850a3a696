#pragma once

#include <QString>
#include <QStringList>

// The serial ports a user can pick: what QSerialPortInfo lists, plus the ports a device bench
// publishes. The bench's ports are pseudo-terminals, which the system listing leaves out; it
// publishes each as a named link in a per-user directory, and the link path is the port name.

// Per-user directory of the bench's port links.
QString benchSerialPortDir();

// System port names first, then the bench's links whose pseudo-terminal still exists.
QStringList availableSerialPortNames(const QString &benchDir = benchSerialPortDir());

// Bench side: publish the pseudo-terminal at ptyPath under name; the link path, or empty on
// failure. A name with a path separator or starting with a dot is refused.
QString publishBenchSerialPort(const QString &name, const QString &ptyPath,
                               const QString &benchDir = benchSerialPortDir());
void withdrawBenchSerialPort(const QString &name, const QString &benchDir = benchSerialPortDir());
