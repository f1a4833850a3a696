#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QVariantList>

// One live sample of a joint, readable from QML by property name.
class MotorData
{
    Q_GADGET
    Q_PROPERTY(double current MEMBER current)
    Q_PROPERTY(double currentKalman MEMBER currentKalman)
    Q_PROPERTY(double speed MEMBER speed)
    Q_PROPERTY(double position MEMBER position)
    Q_PROPERTY(double positionOut MEMBER positionOut)
    Q_PROPERTY(double busVoltage MEMBER busVoltage)
    Q_PROPERTY(double driveTemp MEMBER driveTemp)
    Q_PROPERTY(double motorTemp MEMBER motorTemp)
    Q_PROPERTY(double displayCurrent MEMBER displayCurrent)
    Q_PROPERTY(double displaySpeed MEMBER displaySpeed)
    Q_PROPERTY(double torque MEMBER torque)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(double forceKp MEMBER forceKp)
    Q_PROPERTY(double forceKd MEMBER forceKd)
    Q_PROPERTY(double forceKt MEMBER forceKt)
    Q_PROPERTY(QVariantList runModePara MEMBER runModePara)
    Q_PROPERTY(int targetCurrent MEMBER targetCurrent)
    Q_PROPERTY(int targetSpeed MEMBER targetSpeed)
    Q_PROPERTY(int targetPosition MEMBER targetPosition)
    Q_PROPERTY(bool answered MEMBER answered)
    Q_PROPERTY(QDateTime time MEMBER time)
public:
    double current = 0;       // mA, GET_I_Q
    double currentKalman = 0; // mA, GET_I_Q_KALMAN
    double speed = 0;         // 0.01 Hz
    double position = 0;      // counts
    double positionOut = 0;
    double busVoltage = 0;
    double driveTemp = 0;
    double motorTemp = 0;
    double displayCurrent = 0;
    double displaySpeed = 0;
    double torque = 0;
    int id = 0;
    double forceKp = 0;
    double forceKd = 0;
    double forceKt = 0;
    QVariantList runModePara{0, 0, 0}; // remembered run-mode code, target, second value
    // The targets the joint was last given, by the recording's columns (see GivenTargets).
    int targetCurrent = 0;
    int targetSpeed = 0;
    int targetPosition = 0;
    // False when the joint sent no live value since the sample before: the measured fields
    // then repeat the last values and the recording leaves their cells empty.
    bool answered = true;
    QDateTime time; // the period the sample stands for
};

Q_DECLARE_METATYPE(MotorData)
