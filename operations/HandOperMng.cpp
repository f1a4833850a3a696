/*
 * Keeps a table of hand objects by controller id and routes settings, connections and text
 * commands to them. An id enters the table in createHand() once its controller exists and leaves
 * it in rmvHand() or the destructor; calls that take an id look it up first, and an unknown one
 * gives -1, false, an empty string or no action. A command line is parsed, its values are checked,
 * its object name is resolved to one hand or all of them, and it then runs on each. Angle and
 * connection signals of the hands are passed on as the manager's own.
 */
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
    // Emptied before the objects are deleted, so a call back into the manager during the deletion
    // finds no entry instead of a half-destroyed hand.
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
    // setName() does not check for duplicates; if two hands share a name, the first one met in the
    // hash's unspecified order wins.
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
    QString refusal;
    return executeCommand(line, refusal);
}

int HandOperMng::executeCommand(const QString &line, QString &refusal)
{
    MmlCmd cmd;
    const int parsed = HandCmdParser::parse(line, cmd, &refusal);
    if (parsed != 0)
        return parsed;
    // A finger position outside what the hand takes (0 open .. 90 closed) is refused, not clamped.
    for (const int32_t value : std::as_const(cmd.paraValues)) {
        if (value < kFingerMin || value > kFingerMax) {
            refusal = tr("手指位置 %1 超出范围 %2~%3").arg(value).arg(kFingerMin).arg(kFingerMax);
            return -1;
        }
    }
    QList<RobotHandOper *> targets;
    // "ALL" is tested before the names, so a hand of that name cannot be addressed alone. An
    // unknown name gives id -1, which is no key because createHand() inserts only ids from 0 up.
    // An empty name is refused even if some hand has an empty name.
    if (cmd.objName == QLatin1String("ALL")) {
        targets = hands.values();
    } else if (RobotHandOper *oper = hands.value(getCtrlIdByName(cmd.objName)); oper && !cmd.objName.isEmpty()) {
        targets << oper;
    } else {
        refusal = tr("没有名为“%1”的灵巧手").arg(cmd.objName);
        return -1;
    }
    QStringList refusals;
    for (RobotHandOper *oper : std::as_const(targets)) {
        // Not linked: the 3D view still shows the move, but the hand got nothing.
        const bool linked = oper->isLinked();
        oper->executeCommand(cmd);
        if (!linked)
            refusals << tr("灵巧手“%1”未连接或已失去连接，指令未送达").arg(oper->name());
    }
    // One unlinked hand does not hold up the others, but it makes the whole call return -1: for
    // "ALL" on three hands with one unlinked, all three run the command and refusal holds one
    // line.
    if (refusals.isEmpty())
        return 0;
    refusal = refusals.join(QLatin1Char('\n'));
    return -1;
}
