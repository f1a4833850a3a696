#pragma once

#include "ControllerSearch.h"
#include "MotorCtrlCmd.h"
#include "MotorQueryResult.h"

// Finds joint modules: one joint operation object per probed id asks the module for its device
// information; an answer is reported as {"ID", "Name", "Type", "TypeName"} (and "BaudRate"
// during a detection). GUI thread only.
class MotorSearch : public ControllerSearch
{
    Q_OBJECT
public:
    explicit MotorSearch(QObject *parent = nullptr);

    static QString getModelName(int modelNumber, bool variantFlag);

protected:
    int searchController(int deviceIndex, int canType, int canIndex, int kbps, int timeOut, int id) override;
    int searchTargetController(const QString &localaddress, const QString &targetadress, int targetPort,
                               int localPort, int deviceIndex, int canType, int canIndex, int kbps, int timeOut,
                               int id) override;

private:
    int probe(const void *record, int canType, int timeOut, int maxCount, int id);
    void onQueryRsp(int appid, MotorQueryResult queryRslt);
    void onQueryTimeout(int appid, MotorCtrlCmd ctrlCmd);
};
