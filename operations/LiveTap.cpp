#include "LiveTap.h"

#include "ControllerTable.h"
#include "MasterController.h"
#include "MotorOper.h"
#include "ParaTypeTables.h"
#include "ParamValue.h"
#include "connections/MasterCanConn.h"
#include "coders/JointFrameTable.h"
#include "transport/CanDeviceBase.h"

std::unique_ptr<LiveTap> LiveTap::attach(const MotorOper &oper)
{
    const MasterConnPara &para = oper.connPara();
    if (para.connType != 1 || para.isAgent || !oper.isOwnProtocol())
        return nullptr;
    MasterController *controller = findController(oper.ctrlId());
    auto *conn = controller ? qobject_cast<MasterCanConn *>(controller->conn()) : nullptr;
    if (!conn || !conn->device())
        return nullptr;
    std::unique_ptr<LiveTap> tap(new LiveTap(conn->device(), conn->channel(), conn->sendId(), oper.liveValues()));
    if (tap->m_query.isEmpty())
        return nullptr;
    std::shared_ptr<LiveValues> live = tap->m_live;
    tap->m_tapKey = tap->m_device->addFrameTap(conn->replyId(), [live](const CanDataStruct &frame) {
        takeAnswer(*live, QByteArray(reinterpret_cast<const char *>(frame.data), int(std::min<uint32_t>(frame.len, 8))));
    });
    live->setTapped(true);
    return tap;
}

LiveTap::LiveTap(std::shared_ptr<CanDeviceBase> device, uint32_t channel, uint32_t sendId,
                 std::shared_ptr<LiveValues> live)
    : m_device(std::move(device))
    , m_channel(channel)
    , m_sendId(sendId)
    , m_query(jointframe::encode(JointMsg::LiveQuery, nullptr, 0))
    , m_live(std::move(live))
{
}

LiveTap::~LiveTap()
{
    if (m_tapKey)
        m_device->removeFrameTap(m_tapKey);
    m_live->setTapped(false);
}

bool LiveTap::ask() const
{
    return m_device->sendNewest(m_channel, m_sendId, reinterpret_cast<const uint8_t *>(m_query.constData()),
                             int(m_query.size()))
           == 0;
}

bool LiveTap::takeAnswer(LiveValues &live, const QByteArray &frame)
{
    uint8_t payload[16];
    int len = 0;
    const JointFrameDef *def = jointframe::decode(JointDir::ToHost, JointChannel::Normal, frame, payload,
                                                  int(sizeof payload), &len);
    if (!def || def->msg != JointMsg::ParamAnswer || len < 6)
        return false;
    const int type = paratables::typeOfReply(payload[0], payload[1]);
    if (type < 0)
        return false;
    live.setTappedValue(type, paramvalue::fromAnswer(payload[0], payload[1], jointframe::readI32(payload + 2)));
    return true;
}
