#pragma once

// A simulated dexterous hand on a pseudo-terminal, published as a bench serial port the facade can
// open; reachable from the tests as `SimHand`. One port per process, so runner files running side
// by side each withdraw their own.
#include "SerialPortList.h"
#include "SimHandSerial.h"

#include <QObject>
#include <QString>
#include <unistd.h>

class SimHandPort : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString portName READ portName CONSTANT)
public:
    explicit SimHandPort(const QString &runner, QObject *parent = nullptr)
        : QObject(parent), m_name(QStringLiteral("zem-%1-hand-%2").arg(runner).arg(::getpid()))
    {
        if (m_serial.isOpen())
            m_portName = publishBenchSerialPort(m_name, m_serial.portPath());
    }
    ~SimHandPort() override
    {
        if (!m_portName.isEmpty())
            withdrawBenchSerialPort(m_name);
    }
    QString portName() const { return m_portName; }
    // Finger 1..6 (little, ring, middle, index, thumb up, thumb down), where it has moved to by now.
    Q_INVOKABLE double position(int finger) { return m_serial.hand().position(finger); }
    // Messages the hand has taken from the line so far.
    Q_INVOKABLE int messagesHandled() { return m_serial.hand().messagesHandled(); }
    // A user bending a finger of the resting hand to `position`.
    Q_INVOKABLE void bendFinger(int finger, double position) { m_serial.hand().moveByHand(finger, position); }

private:
    SimHandSerial m_serial;
    QString m_name;
    QString m_portName;
};
