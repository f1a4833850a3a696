#pragma once

#include "ControllerSearch.h"
#include "RobotHandRecords.h"

// Finds dexterous hands on CAN: one hand operation object per probed id asks for the finger
// positions; a hand that answers is reported as {"ID": id}. Hands behind a remote agent are
// listed by their serial ports instead (RobotHandOper::searchTargetHand), so the target search
// is refused. GUI thread only.
class HandSearch : public ControllerSearch
{
    Q_OBJECT
public:
    // A scan that could not create a hand controller (the adapter's own results are -4..0).
    static constexpr int kNoController = -6;

    explicit HandSearch(QObject *parent = nullptr);

protected:
    int searchController(int deviceIndex, int canType, int canIndex, int kbps, int timeOut, int id) override;
    int searchTargetController(const QString &localaddress, const QString &targetadress, int targetPort,
                               int localPort, int deviceIndex, int canType, int canIndex, int kbps, int timeOut,
                               int id) override;

private:
    void onHandQueryRsp(int ctrlId, RobotHandQueryResult queryRslt);
    void onHandQueryTimeout(int ctrlId, RobotHandCtrlCmd ctrlCmd);
    // The bus id the hand object of ctrlId was connected to, or -1.
    static int appIdOf(int ctrlId);
};
