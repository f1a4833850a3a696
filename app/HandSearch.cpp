#include "HandSearch.h"
#include "AppLog.h"

#include "CtrlIdOperMap.h"
#include "RobotHandOper.h"

#include <QDebug>
#include <QScopeGuard>

namespace {
constexpr int kHandPositionType = 102;
} // namespace

HandSearch::HandSearch(QObject *parent)
    : ControllerSearch(parent)
{
}

int HandSearch::searchController(int deviceIndex, int canType, int canIndex, int kbps, int timeOut, int id)
{
    Q_UNUSED(canType);
    auto *oper = qobject_cast<RobotHandOper *>(getSearchObject(id));
    if (!oper) {
        auto hand = std::make_unique<RobotHandOper>();
        if (hand->createController() < 0) {
            qCWarning(lcApp) << "HandSearch: no free hand controller id for id" << id;
            return kNoController;
        }
        oper = hand.release(); // owned by the search's object table from here on
        setSearchObject(id, oper);
        const int result = oper->connectHandCan(deviceIndex, canIndex, kbps, id);
        if (result != 0) {
            const int code = openResultCode(result);
            if (code == 1) {
                // Not an adapter failure: nothing was sent, so the id would only wait for the
                // overall time-out.
                qCWarning(lcApp) << "HandSearch: connecting id" << id << "failed with" << result;
                markUnreachable(id);
            }
            return code;
        }
        oper->queryInterval = timeOut;
        connect(oper, &RobotHandOper::sigHandQueryCmdRsp, this, &HandSearch::onHandQueryRsp);
        connect(oper, &RobotHandOper::sigHandQueryCmdTimeout, this, &HandSearch::onHandQueryTimeout);
    }
    oper->getHandPos();
    return 1;
}

int HandSearch::searchTargetController(const QString &localaddress, const QString &targetadress, int targetPort,
                                       int localPort, int deviceIndex, int canType, int canIndex, int kbps,
                                       int timeOut, int id)
{
    Q_UNUSED(localaddress);
    Q_UNUSED(targetadress);
    Q_UNUSED(targetPort);
    Q_UNUSED(localPort);
    Q_UNUSED(deviceIndex);
    Q_UNUSED(canType);
    Q_UNUSED(canIndex);
    Q_UNUSED(kbps);
    Q_UNUSED(timeOut);
    Q_UNUSED(id);
    qCInfo(lcApp) << "HandSearch::searchTargetController";
    return -1;
}

int HandSearch::appIdOf(int ctrlId)
{
    const auto *oper = qobject_cast<const RobotHandOper *>(ctrlIdOperMap().value(ctrlId));
    return oper ? int(oper->connPara().para.can.appId) : -1;
}

void HandSearch::onHandQueryRsp(int ctrlId, RobotHandQueryResult queryRslt)
{
    // A handler of sigAddDevice may stop the search while this object is still emitting.
    ++m_inProbeSignal;
    const auto leave = qScopeGuard([this] { --m_inProbeSignal; });
    if (queryRslt.type != kHandPositionType)
        return;
    const int appId = appIdOf(ctrlId);
    if (appId < 0 || !getSearchObject(appId))
        return;
    // The connect and the probe each ask for the positions, and the link supervision asks again:
    // the hand is reported once per scan or detection pass.
    if (claimFirstReport(appId))
        emit sigAddDevice(QJsonObject{{"ID", appId}});
    markDone(appId);
}

void HandSearch::onHandQueryTimeout(int ctrlId, RobotHandCtrlCmd ctrlCmd)
{
    ++m_inProbeSignal;
    const auto leave = qScopeGuard([this] { --m_inProbeSignal; });
    if (ctrlCmd.type != kHandPositionType)
        return;
    const int appId = appIdOf(ctrlId);
    if (appId >= 0)
        markTimedOut(appId);
}
