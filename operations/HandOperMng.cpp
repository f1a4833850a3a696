#include "HandOperMng.h"

#include "HandCmdParser.h"
#include "MmlCmd.h"
#include "RobotHandOper.h"

#include <cstring>

HandOperMng::HandOperMng(QObject *parent)
    : QObject(parent)
{
}

HandOperMng::~HandOperMng()
{
    const QList<RobotHandOper *> all = hands.values();
    hands.clear();
    qDeleteAll(all);
}

int HandOperMng::createHand()
{
    auto *oper = new RobotHandOper(this);
    const int id = oper->createController();
    if (id < 0) {
        delete oper;
        return -1;
    }
    hands.insert(id, oper);
    connect(oper, &RobotHandOper::sigHandAngleChg, this, &HandOperMng::sigHandAngleChg);
    connect(oper, &RobotHandOper::sigConnectStateChg, this, &HandOperMng::sigConnectStateChg);
    return id;
}

void HandOperMng::setName(int ctrlId, QString name)
{
    if (RobotHandOper *oper = hands.value(ctrlId))
        oper->setName(name);
}

QString HandOperMng::getName(int ctrlId) const
{
    RobotHandOper *oper = hands.value(ctrlId);
    return oper ? oper->name() : QString();
}

void HandOperMng::rmvHand(int ctrlId)
{
    RobotHandOper *oper = hands.take(ctrlId);
    delete oper; // closes its link and unregisters its controller
}

int HandOperMng::getCtrlIdByName(const QString &name) const
{
    for (auto it = hands.cbegin(); it != hands.cend(); ++it) {
        if (it.value() && it.value()->name() == name)
            return it.key();
    }
    return -1;
}

QString HandOperMng::reportedPoseText(int ctrlId) const
{
    const RobotHandOper *oper = hands.value(ctrlId);
    if (!oper)
        return QString();
    QStringList values;
    for (int angle : oper->reportedFingerAngles())
        values.append(QString::number(angle));
    return values.join(QLatin1Char(','));
}

bool HandOperMng::isHandExist(int ctrlId) const
{
    return hands.value(ctrlId) != nullptr;
}

QStringList HandOperMng::getNameList() const
{
    QStringList names;
    for (RobotHandOper *oper : hands)
        names << oper->name();
    return names;
}

int HandOperMng::connectHand(int ctrlId, int deviceIndex, int canIndex, int baudRate, int appId)
{
    RobotHandOper *oper = hands.value(ctrlId);
    return oper ? oper->connectHandCan(deviceIndex, canIndex, baudRate, appId) : -1;
}

int HandOperMng::connectHand(int ctrlId, const QString &portName, int baudRate, int dataBit, int stopBit, bool checkBit)
{
    RobotHandOper *oper = hands.value(ctrlId);
    if (!oper)
        return -1;
    return oper->connectHandRS485(portName, baudRate, dataBit, stopBit, checkBit);
}

int HandOperMng::connectTargetHand(const QString &localaddress, const QString &targetadress, int targetPort,
                                   int localPort, int ctrlId, const QString &portName, int baudRate, int dataBit,
                                   int stopBit, bool checkBit)
{
    RobotHandOper *oper = hands.value(ctrlId);
    if (!oper)
        return -1;
    return oper->connectTargetHand(localaddress, targetadress, targetPort, localPort, ctrlId, portName, baudRate,
                                   dataBit, stopBit, checkBit);
}

int HandOperMng::executeCommand(const QString &line)
{
    MmlCmd cmd;
    const int parsed = HandCmdParser::parse(line, cmd);
    if (parsed != 0)
        return parsed;
    if (cmd.objName == QLatin1String("ALL")) {
        for (RobotHandOper *oper : hands)
            oper->executeCommand(cmd);
        return 0;
    }
    if (cmd.objName.isEmpty())
        return -1; // a line that names no hand runs on none
    RobotHandOper *oper = hands.value(getCtrlIdByName(cmd.objName));
    return oper ? oper->executeCommand(cmd) : -1;
}
