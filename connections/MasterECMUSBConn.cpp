/*
 * Translates CANopen-style request messages into work for a USB EtherCAT box and turns the box's
 * results back into reply frames for the controller. sendMsgToPeer finds a handler by request
 * code; the handler passes the work to the device, and a value read comes back later through a
 * process-data handler or onRcvSDOData, then deliver. Connections with the same devIndex share one
 * device, taken in connectToPeer and let go in the destructor. Live links go round that path: they
 * tap the box's responses on the exchange thread and share with their connection a LiveGate, whose
 * mutex guards the device pointer and the tap keys.
 */
#include "MasterECMUSBConn.h"
#include "ConnectionsLog.h"

#include "MasterECanConn.h"
#include "transport/ECMUSBDevice.h"
#include "transport/ECMUSBDeviceMap.h"

#include <QDebug>
#include <QPointer>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {
constexpr ErrCode kOk = SUCCESS;
constexpr ErrCode kNoReceiver = static_cast<ErrCode>(769);
constexpr ErrCode kRefused = static_cast<ErrCode>(1);

ECMUSBDevice *dev(void *device)
{
    return static_cast<ECMUSBDevice *>(device);
}

// A little-endian field of a reply; 0 when the reply is too short to hold it.
template <typename T>
T field(const QByteArray &m, int at)
{
    return m.size() >= at + qsizetype(sizeof(T)) ? qFromLittleEndian<T>(m.constData() + at) : T(0);
}

int32_t le32(const QByteArray &m, int at)
{
    return field<int32_t>(m, at);
}

int16_t le16(const QByteArray &m, int at)
{
    return field<int16_t>(m, at);
}

// The object index sits little-endian in bytes 1 and 2: 40 64 60 00 gives 0x6064.
int indexOf(const QByteArray &m)
{
    return m.size() >= 3 ? int(uint8_t(m[1]) | uint8_t(m[2]) << 8) : 0;
}

int subOf(const QByteArray &m)
{
    return m.size() >= 4 ? uint8_t(m[3]) : 0;
}

// Converts a controller value to the drive's scale, cutting the fraction off: 10 gives 6553.6 and
// so 6553. hostValue converts the other way.
int32_t scaleUp(int32_t v)
{
    return int32_t(double(v) * 655.36);
}

// The requests answered from the slaves' process values, and the requests read by SDO.
bool isProcessRead(uint32_t tag)
{
    return tag == 0x40606400 || tag == 0x40607700 || tag == 0x40607800;
}

// Position is given relative to the offset, so a raw 5000 with offset 1200 reads 3800. The other
// two process reads share the torque value, and the offset plays no part in them.
int32_t processValue(uint32_t tag, int slvId, const std::vector<ECMUSBDataStruct> &data, int32_t posOffset)
{
    return tag == 0x40606400 ? ECMUSBDevice::getDataAcuPos(slvId, data) - posOffset
                             : ECMUSBDevice::getDataAcuTor(slvId, data);
}

// Request codes pack the command byte, the index and the subindex: 0x40607D02 reads object 0x607D,
// subindex 2. A code added here also needs its object in one of the two reply lists below, or it
// gets no reply code.
const uint32_t kSdoReads[] = {0x40606C00u, 0x40100900u, 0x40100A00u, 0x40200E02u, 0x40200E03u, 0x40607D02u,
                              0x40607D01u, 0x4060B000u, 0x40606500u, 0x40608300u, 0x40608400u, 0x40608000u,
                              0x40608700u, 0x40608100u, 0x40603F00u, 0x40200A01u, 0x40200A06u, 0x40200A04u,
                              0x40200A05u, 0x40200A03u, 0x40607500u, 0x4060F601u, 0x4060F602u, 0x4060F603u,
                              0x4060FB01u, 0x4060FB02u, 0x40606600u, 0x4060F901u, 0x4060F902u, 0x4060E000u,
                              0x4060E100u, 0x40607300u};

bool isSdoRead(uint32_t tag)
{
    return std::find(std::begin(kSdoReads), std::end(kSdoReads), tag) != std::end(kSdoReads);
}

// One read of a live query: the request's tag and its reply code.
struct LiveRead {
    uint32_t tag;
    uint32_t rspCode;
    int index() const { return int(tag >> 8 & 0xFFFF); }
    int sub() const { return int(tag & 0xFF); }
};

// One live query set on one slave. The link and its tap share a Shared block by shared_ptr, so a
// tap call still running on the exchange thread keeps valid data when the link is destroyed.
class BoxLiveLink : public LiveLink
{
public:
    BoxLiveLink(std::shared_ptr<MasterECMUSBConn::LiveGate> gate, int slvId, std::vector<LiveRead> reads,
                Answer answer)
        : m_gate(std::move(gate))
        , m_shared(std::make_shared<Shared>())
    {
        // Shared is filled completely before the tap is added, because the exchange thread may
        // call the tap at once and reads these lists without a lock.
        m_shared->slvId = slvId;
        m_shared->answer = std::move(answer);
        for (const LiveRead &r : reads)
            (isProcessRead(r.tag) ? m_shared->processReads : m_shared->sdoReads).push_back(r);
        std::lock_guard lock(m_gate->mutex);
        // With the gate closed the key stays 0, which tapped() takes as no tap, so ask() returns
        // false.
        if (!m_gate->device)
            return;
        m_tapKey = m_gate->device->addResponseTap(
            [shared = m_shared, gate = m_gate](const std::vector<ECMUSBDataStruct> *values,
                                                    const UsbTransData *sdoReply, int sdoLogId) {
                shared->hear(values, sdoReply, sdoLogId, gate->posOffset.load());
            });
        m_gate->tapKeys.push_back(m_tapKey);
    }
    ~BoxLiveLink() override
    {
        // The lock keeps the connection from closing the gate between the test and the removal. If
        // it closed earlier, the tap is already gone and the erase finds nothing.
        std::lock_guard lock(m_gate->mutex);
        if (m_gate->device && tapped())
            m_gate->device->removeResponseTap(m_tapKey);
        std::erase(m_gate->tapKeys, m_tapKey);
    }

    // Requests one round of answers without waiting for them. False means the connection has
    // closed its gate or the tap is gone; true does not promise that new SDO reads were queued,
    // since an earlier round may still be pending.
    bool ask() override
    {
        std::lock_guard lock(m_gate->mutex);
        ECMUSBDevice *dev = m_gate->device;
        if (!dev || !tapped())
            return false;
        // This is a flag, not a count: several asks before the next process values arrive yield
        // one set of answers.
        if (!m_shared->processReads.empty())
            m_shared->processWanted = true;
        // The box spaces its SDO steps: reads queued faster than it sends them would pile up.
        if (!m_shared->sdoReads.empty() && !m_shared->sdoQueued.exchange(true)) {
            for (size_t i = 0; i < m_shared->sdoReads.size(); ++i) {
                const LiveRead &r = m_shared->sdoReads[i];
                // Only the last read of the round carries the callback that clears sdoQueued. With
                // three reads, the third reopens the queue for the next ask.
                std::function<void()> started;
                if (i + 1 == m_shared->sdoReads.size())
                    started = [shared = m_shared] { shared->sdoQueued = false; };
                dev->addSDORecvTask(m_shared->slvId, r.index(), r.sub(), std::move(started));
            }
        }
        return true;
    }

private:
    // Whether the tap is still on the box: a connection that lets its slave go removes its links'
    // taps, and a box connected again has keys of its own. Under the gate's lock.
    bool tapped() const
    {
        return m_tapKey && std::find(m_gate->tapKeys.begin(), m_gate->tapKeys.end(), m_tapKey) != m_gate->tapKeys.end();
    }

    // What the tap shares with the link, on the exchange thread.
    struct Shared {
        int slvId = -1;
        std::vector<LiveRead> processReads;
        std::vector<LiveRead> sdoReads;
        std::atomic<bool> processWanted{false};
        std::atomic<bool> sdoQueued{false};
        Answer answer;
        // Runs on the exchange thread for each response of the box and takes no lock: the lists no
        // longer change, and the flags and the offset are atomic.
        void hear(const std::vector<ECMUSBDataStruct> *values, const UsbTransData *sdoReply, int sdoLogId,
                  int32_t posOffset)
        {
            // The exchange clears the wish as it tests it, so values are answered once per request
            // and not in every cycle.
            if (values && processWanted.exchange(false)) {
                for (const LiveRead &r : processReads)
                    answer(MasterECanConn::replyFrame(r.rspCode, processValue(r.tag, slvId, *values, posOffset),
                                                      r.tag == 0x40606400 ? 4 : 2));
            }
            // The tap also hears SDO replies for other slaves on the same box; those are dropped
            // here.
            if (!sdoReply || sdoLogId != slvId)
                return;
            for (const LiveRead &r : sdoReads) {
                // Replies are matched by object, not by who asked, so a read of the same object
                // queued by the connection is answered here as well.
                if ((sdoReply->index & 0xFFFF) == r.index() && (sdoReply->subIdx & 0xFF) == r.sub())
                    answer(MasterECanConn::replyFrame(r.rspCode, MasterECMUSBConn::hostValue(r.index(), sdoReply->val), 4));
            }
        }
    };

    std::shared_ptr<MasterECMUSBConn::LiveGate> m_gate;
    std::shared_ptr<Shared> m_shared;
    int m_tapKey = 0;
};

// Objects as index and subindex, 0x606400 being 0x6064 subindex 0, split by the command byte of
// their reply. In CANopen 0x43 announces four data bytes and 0x4B two. An object belongs in one
// list only, since the second loop of each map would overwrite the first.
const uint32_t k43Objects[] = {0x100900, 0x100A00, 0x200E02, 0x200E03, 0x606400, 0x606500, 0x606C00, 0x607500,
                               0x607D01, 0x607D02, 0x608000, 0x608100, 0x608300, 0x608400, 0x608700, 0x60B000};
const uint32_t k4BObjects[] = {0x200A01, 0x200A03, 0x200A04, 0x200A05, 0x200A06, 0x603F00,
                               0x606600, 0x607300, 0x607700, 0x607800, 0x60E000, 0x60E100, 0x60F601,
                               0x60F602, 0x60F603, 0x60F901, 0x60F902, 0x60FB01, 0x60FB02};
} // namespace

// Finds the reply code from the object an SDO answer names: 0x607D01 is stored under index 0x607D,
// subindex 1, as 0x43607D01. Built once on first use and constant from then on.
const std::map<int, std::map<int, uint32_t>> &MasterECMUSBConn::sdoRspCodeMap()
{
    static const std::map<int, std::map<int, uint32_t>> map = [] {
        std::map<int, std::map<int, uint32_t>> m;
        for (uint32_t o : k43Objects)
            m[int(o >> 8)][int(o & 0xFF)] = 0x43000000u | o;
        for (uint32_t o : k4BObjects)
            m[int(o >> 8)][int(o & 0xFF)] = 0x4B000000u | o;
        return m;
    }();
    return map;
}

// The same objects keyed by request code: 0x40606C00 leads to 0x43606C00. Write requests have no
// entry.
const QHash<uint32_t, uint32_t> &MasterECMUSBConn::reqRspCodeMap()
{
    static const QHash<uint32_t, uint32_t> map = [] {
        QHash<uint32_t, uint32_t> m;
        for (uint32_t o : k43Objects)
            m.insert(0x40000000u | o, 0x43000000u | o);
        for (uint32_t o : k4BObjects)
            m.insert(0x40000000u | o, 0x4B000000u | o);
        return m;
    }();
    return map;
}

// Queues a one-request handler that picks this slave's value out of the box's process data. Kind 0
// replies with the position in 4 bytes; kinds 1 and 2 reply with the torque value in 2 bytes and
// differ only in the reply code.
ErrCode MasterECMUSBConn::pdoReader(void *device, const ExtraInfo &info, int kind)
{
    if (!info.conn->hasReceiver())
        return kNoReceiver;
    // The handler runs later, when the connection may have been deleted, so it holds a QPointer.
    // rspCode is copied because info is a local of sendMsgToPeer and is gone by then.
    QPointer<MasterECMUSBConn> conn(info.conn);
    const uint32_t rspCode = info.rspCode;
    dev(device)->pushPDORecvHandler([conn, rspCode, kind](std::vector<ECMUSBDataStruct> data) {
        if (!conn)
            return;
        const int id = conn->slvID();
        if (kind == 0)
            conn->deliver(rspCode, processValue(0x40606400, id, data, conn->posOffset(id)), 4);
        else
            conn->deliver(rspCode, processValue(0x40607700, id, data, 0), 2);
    });
    return kOk;
}

// The table of requests this kind accepts, built once and shared by all connections. The handlers
// therefore keep no state of their own and find the connection, its slave id and its reply code in
// ExtraInfo.
const QHash<uint32_t, MasterECMUSBConn::Handler> &MasterECMUSBConn::msgHandlerMap()
{
    static const QHash<uint32_t, Handler> map = [] {
        QHash<uint32_t, Handler> m;
        m.insert(0x40606400, [](void *d, const QByteArray &, const ExtraInfo &i) { return pdoReader(d, i, 0); });
        m.insert(0x40607700, [](void *d, const QByteArray &, const ExtraInfo &i) { return pdoReader(d, i, 1); });
        m.insert(0x40607800, [](void *d, const QByteArray &, const ExtraInfo &i) { return pdoReader(d, i, 2); });
        // The answer does not come back here: it arrives by onRcvSDOData, which finds the reply
        // code again from the object.
        auto sdoRead = [](void *d, const QByteArray &msg, const ExtraInfo &i) {
            if (indexOf(msg) == 0x6065)
                qCDebug(lcConnectionsTrace) << "in recvInt32SdoMsg find 6065";
            if (!i.conn->hasReceiver())
                return kNoReceiver;
            dev(d)->addSDORecvTask(i.conn->slvID(), indexOf(msg), subOf(msg));
            return kOk;
        };
        for (uint32_t t : kSdoReads)
            m.insert(t, sdoRead);
        // The mode is the single byte at offset 4; a message without it asks for mode 0.
        m.insert(0x2F606000, [](void *d, const QByteArray &msg, const ExtraInfo &i) {
            const int8_t mode = msg.size() > 4 ? int8_t(msg[4]) : 0;
            dev(d)->checkPowerAndSetRunModeInQue(i.conn->slvID(), mode);
            return kOk;
        });
        m.insert(0x23607A00, [](void *d, const QByteArray &msg, const ExtraInfo &i) {
            const int32_t v = le32(msg, 4);
            qCDebug(lcConnectionsTrace) << "in sendInt32PDOTarPos tarPos = " << v;
            dev(d)->slvSetRunTarValInQue(i.conn->slvID(), 21, v);
            return kOk;
        });
        // The speed target is scaled to the drive's units before it is queued, while the position
        // and torque targets go out as they came.
        m.insert(0x2360FF00, [](void *d, const QByteArray &msg, const ExtraInfo &i) {
            dev(d)->slvSetRunTarValInQue(i.conn->slvID(), 22, scaleUp(le32(msg, 4)));
            return kOk;
        });
        m.insert(0x2B607100, [](void *d, const QByteArray &msg, const ExtraInfo &i) {
            dev(d)->slvSetRunTarValInQue(i.conn->slvID(), 23, le16(msg, 4));
            return kOk;
        });
        m.insert(0x2B604001, [](void *d, const QByteArray &, const ExtraInfo &i) {
            dev(d)->clearSlvAlarm(i.conn->slvID());
            return kOk;
        });
        // The controller's controlword writes: the box runs each drive's state machine itself, so
        // the words that enable, disable, halt or reset a fault become those box requests; other
        // controlwords need nothing of the box.
        m.insert(0x2B604000, [](void *d, const QByteArray &msg, const ExtraInfo &i) {
            // The mask undoes the sign extension of le16, so 0x800F stays 0x800F. The order of the
            // tests decides mixed words: 0x010F has both the halt and the enable bits and halts,
            // and bit 0x80 wins over everything else.
            const int word = le16(msg, 4) & 0xFFFF;
            if (word & 0x80)
                dev(d)->clearSlvAlarm(i.conn->slvID());
            else if (word & 0x100) // halt: speed and torque targets to 0, a position target holds
                dev(d)->slvStopDriveInQue(i.conn->slvID());
            else if ((word & 0x0F) == 0x0F)
                dev(d)->addSlvSetStateTask(i.conn->slvID(), 17);
            else if ((word & 0x0F) == 0x06 || (word & 0x0F) == 0x07)
                dev(d)->addSlvSetStateTask(i.conn->slvID(), 18);
            return kOk;
        });
        // "Disable" takes the drive out of operation enabled; a fault reset would leave it running.
        m.insert(0x2B604002, [](void *d, const QByteArray &, const ExtraInfo &i) {
            dev(d)->addSlvSetStateTask(i.conn->slvID(), 18);
            return kOk;
        });
        // Writes four bytes to the object named in the message. Just the three objects tested here
        // are scaled; 0x607D, for example, is written unchanged.
        auto sdoWrite32 = [](void *d, const QByteArray &msg, const ExtraInfo &i) {
            const int index = indexOf(msg);
            int32_t v = le32(msg, 4);
            if (index == 0x6083 || index == 0x6084 || index == 0x607F)
                v = scaleUp(v);
            dev(d)->addSDOSendTask(i.conn->slvID(), index, subOf(msg), v, 4);
            return kOk;
        };
        for (uint32_t t : {0x23607D02u, 0x23607D01u, 0x23606500u, 0x23608000u, 0x23608300u, 0x23608400u, 0x23608100u})
            m.insert(t, sdoWrite32);
        // Writes two bytes; the value is read as signed, so FF FF is passed on as -1.
        auto sdoWrite16 = [](void *d, const QByteArray &msg, const ExtraInfo &i) {
            dev(d)->addSDOSendTask(i.conn->slvID(), indexOf(msg), subOf(msg), le16(msg, 4), 2);
            return kOk;
        };
        for (uint32_t t : {0x2B200A06u, 0x2B200A04u, 0x2B200B01u, 0x2B200B02u, 0x2B60F601u, 0x2B60F602u,
                           0x2B60F603u, 0x2B607500u, 0x2B60FB01u, 0x2B60FB02u, 0x2B606600u, 0x2B60F901u,
                           0x2B60F902u, 0x2B60F903u, 0x2B60E000u, 0x2B60E100u, 0x2B608700u, 0x2B200000u,
                           0x2B607300u})
            m.insert(t, sdoWrite16);
        // The holding brake (0x2003, one byte): released so that a joint can be moved by hand.
        m.insert(0x2F200300, [](void *d, const QByteArray &msg, const ExtraInfo &i) {
            dev(d)->addSDOSendTask(i.conn->slvID(), indexOf(msg), subOf(msg), int8_t(msg.size() > 4 ? msg[4] : 0), 1);
            return kOk;
        });
        // Homing is asked per joint: a negative value homes only this joint as well, so one
        // controller never moves the joints of the others.
        m.insert(0x2360B000, [](void *d, const QByteArray &, const ExtraInfo &i) {
            dev(d)->startGoHome(i.conn->slvID());
            return kOk;
        });
        return m;
    }();
    return map;
}

MasterECMUSBConn::MasterECMUSBConn() = default;

// The gate closes first: a live link may outlive the connection and must find a null device before
// the device is released.
MasterECMUSBConn::~MasterECMUSBConn()
{
    qCDebug(lcConnections) << "in ~MasterECMUSBConn() try des connection";
    closeLiveGate();
    // A connection deleted without disconnectFromPeer must not stay registered as a dangling receiver.
    if (m_device && m_para && m_registered)
        m_device->dergistConnInfo(m_para->slvID);
    if (m_device && m_para)
        releaseECMUSBDevice(m_para->devIndex);
}

void MasterECMUSBConn::init(const void *para, MasterController *controller, ConnRcvCallback callback)
{
    // The block is not copied, so the connection record must stay in place for as long as this
    // connection uses it.
    m_para = static_cast<const EcatConnPara *>(para);
    m_user = controller;
    setReceiver(controller, callback);
}

// Takes the device on the first call and registers this connection for its slave. m_device
// survives a disconnect or a refused registration, so a later call only registers again and the
// destructor releases the device once.
ErrCode MasterECMUSBConn::connectToPeer()
{
    if (!m_para)
        return kRefused;
    if (m_para->slvID < 1 || m_para->slvID > 40) {
        qCWarning(lcConnections) << "in connectToPeer slvID out of range:" << m_para->slvID;
        return kRefused;
    }
    if (!m_device) {
        auto [device, created] = allocECATDevice(m_para->devIndex);
        // Only the connection that created the device opens it, so its cycTime is the one passed
        // to openDevice; later connections join as it is.
        if (created && device->openDevice(m_para->cycTime) != 0) {
            // An unopened device would answer every later connection as connected.
            discardECMUSBDevice(m_para->devIndex);
            return kRefused;
        }
        m_device = device;
    }
    qCDebug(lcConnections) << "in connectToPeer the slvID = " << m_para->slvID;
    m_registered = m_device->registConnInfo({m_para->slvID, this}) == 0;
    // Live links work only from here on, once the slave is registered to this connection.
    if (m_registered) {
        std::lock_guard lock(m_liveGate->mutex);
        m_liveGate->device = m_device;
    }
    return m_registered ? kOk : kRefused;
}

// Removes the taps of all links still open, then hides the device from them. Calling it again is
// harmless: after disconnectFromPeer the destructor finds no device and no keys.
void MasterECMUSBConn::closeLiveGate()
{
    std::lock_guard lock(m_liveGate->mutex);
    if (m_liveGate->device) {
        for (int key : m_liveGate->tapKeys)
            m_liveGate->device->removeResponseTap(key);
    }
    m_liveGate->tapKeys.clear();
    m_liveGate->device = nullptr;
}

// Builds a link for a set of reads on this slave. A single query that is not such a read refuses
// the whole link: 0x2F606000, a write, has no reply code and gives null.
std::unique_ptr<LiveLink> MasterECMUSBConn::openLiveLink(const QList<QByteArray> &queries, LiveLink::Answer answer)
{
    if (!m_registered || !m_para || queries.isEmpty())
        return nullptr;
    std::vector<LiveRead> reads;
    for (const QByteArray &q : queries) {
        const uint32_t tag = MasterECanConn::requestCode(q);
        const auto rsp = reqRspCodeMap().constFind(tag);
        if (rsp == reqRspCodeMap().constEnd() || !(isProcessRead(tag) || isSdoRead(tag)))
            return nullptr; // not a read this link can make
        reads.push_back({tag, rsp.value()});
    }
    return std::make_unique<BoxLiveLink>(m_liveGate, m_para->slvID, std::move(reads), std::move(answer));
}

// Ends the registration but keeps the device, which only the destructor gives back, so
// connectToPeer can follow.
void MasterECMUSBConn::disconnectFromPeer()
{
    qCDebug(lcConnections) << "in disconnectFromPeer deregistConn";
    closeLiveGate();
    if (m_device && m_para && m_registered)
        m_device->dergistConnInfo(m_para->slvID);
    m_registered = false;
}

// Looks up the handler for the request code and runs it at once. Success means that a handler was
// found and called, not that the drive has carried out the request.
ErrCode MasterECMUSBConn::sendMsgToPeer(const QByteArray &msg)
{
    qCDebug(lcConnectionsTrace) << "MasterECMUSBConn::sendMsgToPeer" << msg.toHex();
    if (!m_device)
        return kRefused;
    const uint32_t tag = MasterECanConn::requestCode(msg);
    if (tag == 0x40606500)
        qCDebug(lcConnectionsTrace) << "in sendMsgToPeer find MOTOR_ECAT_MSG_TAG_GET_POS_PARA_FOLLOW_ERROR_REQ";
    auto handler = msgHandlerMap().constFind(tag);
    if (handler == msgHandlerMap().constEnd()) {
        qCDebug(lcConnections).noquote() << "in sendMsgToPeer csIndexSubindex find no match callback" << QString::number(tag, 16);
        return kRefused;
    }
    ExtraInfo info{this, m_user, 0};
    // A missing reply code is normal for writes such as 0x2F606000: the handler still runs, with
    // rspCode left at 0.
    auto rsp = reqRspCodeMap().constFind(tag);
    if (rsp == reqRspCodeMap().constEnd())
        qCDebug(lcConnections).noquote() << " in sendMsgToPeer find no match RSP for REQ rsp = " << QString::number(tag, 16);
    else
        info.rspCode = rsp.value();
    handler.value()(m_device, msg, info);
    return kOk;
}

// Takes an SDO answer of the box, converts it to the controller's units and passes it on under its
// reply code. Objects or subindexes without a reply code are dropped after the offset has been
// noted.
void MasterECMUSBConn::onRcvSDOData(int slvId, int index, int subIdx, int val)
{
    (void)slvId;
    const int id = slvID();
    index &= 0xFFFF;
    subIdx &= 0xFF;
    if (index == 0x603F && val != 0)
        qCDebug(lcConnections) << "电机错误代码 0x603f =" << QString::number(uint32_t(val), 16) << " slvID = " << id;
    val = hostValue(index, val);
    // The offset is kept in two places so that ordinary position reads and live links subtract the
    // same value. The range test also keeps the array index valid.
    if (index == 0x60B0 && id >= 1 && id <= 40) {
        m_posOffset[size_t(id)] = val;
        m_liveGate->posOffset = val;
    }
    const auto &map = sdoRspCodeMap();
    auto byIndex = map.find(index);
    if (byIndex == map.end())
        return;
    auto code = byIndex->second.find(subIdx);
    if (code == byIndex->second.end())
        return;
    deliver(code->second, val, 4);
}

// Both reply paths use this, so a live link and an ordinary read report the same number. The
// fraction is cut off: a raw 7000 for 0x606C becomes 10.
int32_t MasterECMUSBConn::hostValue(int index, int32_t value)
{
    if (index == 0x606C || index == 0x607F || index == 0x6083 || index == 0x6084)
        return int32_t(double(value) / 655.36);
    return value;
}

void MasterECMUSBConn::deliver(uint32_t rspCode, int32_t value, int width)
{
    // Replies of this kind carry the id 0; the controller tells them apart by the reply code
    // within the frame.
    deliverToController(0, MasterECanConn::replyFrame(rspCode, value, width));
}
