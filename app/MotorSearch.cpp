/*
 * Looks for motor modules on a CAN bus by sending a device information query to one id per call,
 * through a local adapter or a remote agent. Both search methods fill a connection record and pass
 * it to probe, which creates and connects a MotorOper for a new id, or reuses the present one, and
 * sends the query. The outcome arrives in onQueryRsp or onQueryTimeout, which settle the id with
 * the base class. Both read the CAN type of the latest probe from m_canType, so probes of
 * different types must not overlap.
 */
#include "MotorSearch.h"

#include "AgentAddress.h"
#include "AppLog.h"

#include "MotorOper.h"
#include "connections/MasterConnPara.h"

#include <QDebug>
#include <QHash>
#include <QHostAddress>
#include <cstring>

namespace {

constexpr int kDeviceInfoGroup = 100;

int deviceInfoSubType(int canType)
{
    return canType == 2 ? 2 : 0;
}

void fillSearchCan(CanConnPara &can, int deviceIndex, int canIndex, int kbps, int id)
{
    can.deviceType = 4; // the ControlCAN-compatible USB-CAN adapter
    can.deviceIndex = deviceIndex;
    can.canIndex = canIndex;
    can.baudRate = kbps;
    can.appId = id;
}

bool isIpv4(const QString &text)
{
    QHostAddress address;
    // setAddress accepts IPv6 text as well, hence the check of the protocol.
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol;
}

// Counts the nesting of a probe's signal, so that a handler that stops the search does not
// delete the object that is still emitting.
struct SignalScope {
    explicit SignalScope(int &depth) : m_depth(depth) { ++m_depth; }
    ~SignalScope() { --m_depth; }
    int &m_depth;
};

} // namespace

MotorSearch::MotorSearch(QObject *parent)
    : ControllerSearch(parent)
{
}

// Kept apart from MotorModelCatalog on purpose: the search list names every module it finds, an
// unknown type as "KPL-WJ60-70" and the variant with "-B", while the catalogue answers "Unknown"
// for a type it has no acceptance standard for. A new model goes into both.
QString MotorSearch::getModelName(int modelNumber, bool variantFlag)
{
    static const QHash<int, QString> models = {
        {5, "KPL-WJ60-70-PRO"},   {6, "KPL-WJ70-90-PRO"},   {7, "KPL-WJ80-110-PRO"},  {8, "KPL-WJ100-142-PRO"},
        {9, "KPL-WJ50-60-PRO"},   {11, "KPL-WJ40-52-PRO"},  {13, "KPL-WJ30-40-PRO"},  {14, "KPL-WJ32-170-PRO"},
        {15, "KPL-WJ10-414-PRO"}, {17, "KPL-WJ80-110-PRO"}, {18, "KPL-WJ80-97-PRO"},  {19, "KPL-WJ50-70-PRO"},
        {20, "KPL-WJ70-80-PRO"},  {21, "KPL-WJ70-90-PRO"},  {25, "KPL-WJ60-80-PRO"},  {26, "KPL-WJ60-70-PRO"},
        {27, "KPL-WJ60-80-PRO"},  {30, "KPL-WJ100-170-PRO"}, {31, "KPL-WJ80-110-PRO"}, {65, "KPL-WJ100-120-PRO"},
    };
    // The number is narrowed to a signed byte before the lookup: 261 finds entry 5, while 200
    // becomes -56 and gets the default name.
    QString name = models.value(static_cast<int8_t>(modelNumber), QStringLiteral("KPL-WJ60-70"));
    if (variantFlag)
        name += QStringLiteral("-B");
    return name;
}

int MotorSearch::probe(const void *record, int canType, int timeOut, int maxCount, int id)
{
    // `record` must point to a MasterConnPara and is read only when the id has no object yet. A
    // later probe of the same id just sends the query again.
    auto *oper = qobject_cast<MotorOper *>(getSearchObject(id));
    if (!oper) {
        const auto &para = *static_cast<const MasterConnPara *>(record);
        oper = new MotorOper(); // owned by the search's object table
        // Stored before anything can fail, so the early returns below leave the object with its
        // owner.
        setSearchObject(id, oper);
        if (oper->initController() < 0) {
            qCWarning(lcApp) << "MotorSearch: no free controller id for id" << id;
            // No query was sent, so no signal would settle this id; it is marked here, and 1 is
            // returned as for a started probe.
            markUnreachable(id);
            return 1;
        }
        const int result = oper->connectMotor(para);
        if (result != 0) {
            const int code = openResultCode(result);
            if (code == 1) {
                qCWarning(lcApp) << "MotorSearch: connecting id" << id << "failed with" << result;
                markUnreachable(id);
            }
            return code;
        }
        oper->stopKeepAlive();
        // Connected once, when the object is created, so repeated probes do not deliver an answer
        // twice.
        connect(oper, &MotorOper::sigMotorQueryCmdRsp, this, &MotorSearch::onQueryRsp);
        connect(oper, &MotorOper::sigMotorQueryCmdTimeout, this, &MotorSearch::onQueryTimeout);
        oper->queryInterval = timeOut;
        oper->queryMaxCount = maxCount;
    }
    // Set before the query goes out, because the handlers judge the answer by it.
    m_canType = canType;
    oper->querySystemPara(deviceInfoSubType(canType));
    return 1;
}

int MotorSearch::searchController(int deviceIndex, int canType, int canIndex, int kbps, int timeOut, int id)
{
    MasterConnPara para;
    std::memset(&para, 0, sizeof para);
    para.connType = 1;
    fillSearchCan(para.para.can, deviceIndex, canIndex, kbps, id);
    para.isAgent = 0;
    para.protType = canType == 2 ? 1 : 0;
    return probe(&para, canType, timeOut, 3, id);
}

int MotorSearch::searchTargetController(const QString &localaddress, const QString &targetadress, int targetPort,
                                        int localPort, int deviceIndex, int canType, int canIndex, int kbps,
                                        int timeOut, int id)
{
    MasterConnPara para;
    std::memset(&para, 0, sizeof para);
    // With an object already present probe ignores the record, so the addresses need neither
    // checking nor filling in.
    if (!getSearchObject(id)) {
        if (!isIpv4(targetadress) || !isIpv4(localaddress)) {
            qCWarning(lcApp) << "MotorSearch: not an IPv4 address:" << targetadress << localaddress;
            return -1;
        }
        const QString refusal = fillAgentAddress(para.agent, localaddress, targetadress, targetPort, localPort);
        if (!refusal.isEmpty()) {
            qCWarning(lcApp) << "MotorSearch refused:" << refusal;
            return -1;
        }
    }
    para.connType = 6;
    para.isAgent = 1;
    para.agent.targetConnType = 1;
    fillSearchCan(para.agent.targetPara.can, deviceIndex, canIndex, kbps, id);
    para.protType = canType == 2 ? 1 : 0;
    return probe(&para, canType, timeOut, 2, id);
}

void MotorSearch::onQueryRsp(int appid, MotorQueryResult queryRslt)
{
    SignalScope scope(m_inProbeSignal);
    const auto *oper = qobject_cast<const MotorOper *>(getSearchObject(appid));
    if (queryRslt.cmdType != kDeviceInfoGroup || !oper)
        return;
    QJsonObject record;
    const uint32_t value = static_cast<uint32_t>(queryRslt.value);
    if (m_canType == 0) {
        if (queryRslt.subType != 0)
            return;
        // Bits 8 to 15 hold the model number and bits 24 to 31 the variant: 0x01000500 gives model
        // 5 with the "-B" suffix.
        record = {{"Name", getModelName(static_cast<int8_t>((value >> 8) & 0xFF), ((value >> 24) & 0xFF) != 0)},
                  {"ID", appid}, {"Type", 0}, {"TypeName", "Can"}};
    } else if (m_canType == 2) {
        if (queryRslt.subType != 2)
            return;
        record = {{"Name", "TMV-17-80"}, {"ID", appid}, {"Type", 2}, {"TypeName", "CanOpen4"}};
    } else {
        return;
    }
    // Baud rate detection reports every accepted answer with the rate its object was connected at;
    // a plain scan reports an id only on its first claim.
    if (isDetecting()) {
        const MasterConnPara &para = oper->connPara();
        record.insert("BaudRate", para.isAgent ? para.agent.targetPara.can.baudRate : para.para.can.baudRate);
        emit sigBaudRateDetectionAddDevice(record);
    } else if (claimFirstReport(appid)) {
        emit sigAddDevice(record);
    }
    markDone(appid);
}

void MotorSearch::onQueryTimeout(int appid, MotorCtrlCmd ctrlCmd)
{
    SignalScope scope(m_inProbeSignal);
    // Time-outs of other queries on the same object must not settle the id.
    if (ctrlCmd.cmdType == kDeviceInfoGroup && ctrlCmd.subType == deviceInfoSubType(m_canType))
        markTimedOut(appid);
}
