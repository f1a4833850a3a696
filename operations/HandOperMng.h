#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class RobotHandOper;

// The dexterous hands of the custom workspace: one RobotHandOper per hand by ctrlId, each with
// a display name that MML uses as its object name. Owned by the system facade. GUI thread only.
class HandOperMng : public QObject
{
    Q_OBJECT
public:
    explicit HandOperMng(QObject *parent = nullptr);
    ~HandOperMng() override;

    Q_INVOKABLE int createHand();
    Q_INVOKABLE void setName(int ctrlId, QString name);
    Q_INVOKABLE QString getName(int ctrlId) const;
    Q_INVOKABLE void rmvHand(int ctrlId);

    int getCtrlIdByName(const QString &name) const;
    bool isHandExist(int ctrlId) const;
    QStringList getNameList() const;
    RobotHandOper *hand(int ctrlId) const { return hands.value(ctrlId); }
    // The finger values "a,b,c,d,e,f" the hand reported on its current link; "" when it has not
    // (or there is no such hand).
    QString reportedPoseText(int ctrlId) const;
    int connectHand(int ctrlId, int deviceIndex, int canIndex, int baudRate, int appId);
    int connectHand(int ctrlId, const QString &portName, int baudRate, int dataBit, int stopBit, bool checkBit);
    int connectTargetHand(const QString &localaddress, const QString &targetadress, int targetPort, int localPort,
                          int ctrlId, const QString &portName, int baudRate, int dataBit, int stopBit, bool checkBit);
    // One MML hand line on the hand its OBJECT names, or on every hand for "ALL".
    int executeCommand(const QString &line);
    // The same, saying why the line did not reach its hand (a refused value, no such hand, a
    // hand that is not linked).
    int executeCommand(const QString &line, QString &refusal);

    static constexpr int kFingerMin = 0;
    static constexpr int kFingerMax = 90;

signals:
    void sigHandAngleChg(int ctrlId, int fingerId, double angle, double duration);
    void sigConnectStateChg(int ctrlId, bool state);

private:
    QHash<int, RobotHandOper *> hands; // children of this manager
};
