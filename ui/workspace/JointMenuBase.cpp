/*
 * Turns the joint menu's actions into calls on the facade by method name. Creating a motor does
 * not change ctrlId(): the caller has to store the returned id before the calls that use it reach
 * the new controller. The three parameter setters share modMotionPara().
 */
#include "JointMenuBase.h"

#include "MotorTypeHelper.h"

#include <QVariantMap>

JointMenuBase::JointMenuBase(QQuickItem *parent) : DeviceMenuBase(parent) {}

QString JointMenuBase::name() const { return callFacade("getName", QString(), Q_ARG(int, ctrlId())); }

int JointMenuBase::createMotor(const QString &name)
{
    const int id = callFacade("createMotor", -1);
    // Zero is a valid id; only negative ones mean failure.
    if (id < 0)
        return -1;
    tellFacade("setName", Q_ARG(int, id), Q_ARG(QString, name));
    tellFacade("appendCtrlId", Q_ARG(int, id));
    return id;
}

int JointMenuBase::modMotionPara(const char *key, const QVariant &value)
{
    // Holds just the one changed parameter, so the call names no others.
    const QVariantMap change{{QString::fromLatin1(key), value}};
    return callFacade("modMotionPara", -1, Q_ARG(int, ctrlId()), Q_ARG(QVariantMap, change));
}

int JointMenuBase::setReduceRatio(const QVariant &ratio) { return modMotionPara("REDUCE_RATIO", ratio); }
int JointMenuBase::setEncoderNum(const QVariant &encoders) { return modMotionPara("ENCODER_NUM", encoders); }
int JointMenuBase::setConnType(const QVariant &type) { return modMotionPara("CONNECT_TYPE", type); }
int JointMenuBase::clearAlarm() { return callFacade("clearAlarm", -1, Q_ARG(int, ctrlId())); }

int JointMenuBase::stopJoint()
{
    return callFacade("setRunMode", -1, Q_ARG(int, ctrlId()), Q_ARG(int, MotorTypeHelper::MODE_STOP),
                      Q_ARG(QVariant, QVariant(0)));
}

double JointMenuBase::cntToAngle(int counts, int reduceRatio, int encoderNum) const
{
    // A failed call gives 0.0, which looks the same as a real angle of zero.
    return callFacade("countsToAngle", 0.0, Q_ARG(int, counts), Q_ARG(int, reduceRatio), Q_ARG(int, encoderNum));
}
