#pragma once

#include "DeviceMenuBase.h"

#include <QString>
#include <QVariant>

// The joint menu's facade calls that need nothing but the controller (MotorMenu.qml builds on it).
// A call without a facade or without a controller changes nothing and gives -1.
class JointMenuBase : public DeviceMenuBase
{
    Q_OBJECT
public:
    explicit JointMenuBase(QQuickItem *parent = nullptr);

    // The controller's name in the facade.
    Q_INVOKABLE QString name() const;
    // A new controller under `name`, registered with the facade's joint list; its id or -1.
    Q_INVOKABLE int createMotor(const QString &name);
    // The values go to the facade as given: one that is not a number (a record without the
    // field) is skipped there.
    Q_INVOKABLE int setReduceRatio(const QVariant &ratio);
    Q_INVOKABLE int setEncoderNum(const QVariant &encoders);
    Q_INVOKABLE int setConnType(const QVariant &type);
    Q_INVOKABLE int clearAlarm();
    Q_INVOKABLE int stopJoint();
    // The facade's one count-to-degree conversion.
    Q_INVOKABLE double cntToAngle(int counts, int reduceRatio, int encoderNum) const;

private:
    int modMotionPara(const char *key, const QVariant &value);
};
