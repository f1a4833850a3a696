/*
 * Turns the SDO-shaped messages a controller sends into calls on the EtherCAT card master it
 * shares with other joints. A request's first four bytes become a 32-bit code, which selects a
 * handler and the reply code handed to it. Sending is only open to requests the drives' current
 * state allows, and several other operations depend on the slave having been registered by a
 * successful connect. Live links bypass that path: they read values on the card's own thread and
 * reach the card through a mutex-guarded gate, which is closed before the slave is deregistered.
 */
#include "MasterECanConn.h"
#include "ConnectionsLog.h"

#include "EcatCardHandlers.h"
#include "coders/EcatObjectTable.h"
#include "transport/ECMPCIEDevice.h"
#include "transport/EcatDeviceMap.h"
#include "transport/SeqTask.h"

#include <QDebug>
#include <atomic>
#include <optional>
#include <vector>

using namespace ecathandlers;
using ecatobj::Handler;

namespace {

MasterECanConn::Handler handlerOf(Handler h)
{
    // There is no default case, so a compiler with switch warnings can point out an enumerator
    // added later without a function here.
    switch (h) {
    case Handler::GoHome: return &sendGoHomeMsg;
    case Handler::AlarmClear: return &sendAlmClrMsg;
    case Handler::Disable: return &sendDisableMsg;
    case Handler::CtrlWord: return &sendUInt16PDOCtrlWord;
    case Handler::TarPos: return &sendInt32PDOTarPos;
    case Handler::TarVel: return &sendInt32PDOTarVel;
    case Handler::TarTor: return &sendInt16PDOTarTor;
    case Handler::RunMode: return &sendInt8RunModeMsg;
    case Handler::PdoCurrent: return &recvInt16PDOAcuCurr;
    case Handler::PdoTorque: return &recvInt16PDOAcuTor;
    case Handler::PdoSpeed: return &recvInt32PDOAcuSpd;
    case Handler::PdoPosition: return &recvInt32PDOAcuPos;
    case Handler::SdoRead16: return &recvInt16SDOMsg;
    case Handler::SdoRead32: return &recvInt32SDOMsg;
    case Handler::TextRead: return &recvVersionSDOMsg;
    case Handler::SdoWrite16: return &sendSDOMsgShort;
    case Handler::SdoWrite32: return &sendSDOMsgInt;
    case Handler::ProfileSpeed: return &sendSDOProfileSpeed;
    case Handler::SdoWrite8: return &sendSDOMsgByte;
    }
    return nullptr;
}

// One read of a live query: its reply code, the width of the value and how it is read.
struct LiveRead {
    uint32_t rspCode;
    int width;
    Handler how;
    uint16_t index;
    uint8_t sub;
};

// PdoCurrent is left out on purpose of this test: openLiveLink counts it among the SDO reads, so a
// live query fetches it by index and subindex rather than from the process image.
bool readsProcessImage(Handler h)
{
    return h == Handler::PdoTorque || h == Handler::PdoSpeed || h == Handler::PdoPosition;
}

// Answers a fixed set of reads each time ask is called, by two routes: a flag picked up by an
// exchange tap, or a queued task doing SDO reads. Tap and tasks capture the shared state and not
// the link, so they can still run while or after the link is destroyed.
class CardLiveLink : public LiveLink
{
public:
    CardLiveLink(std::shared_ptr<MasterECanConn::LiveGate> gate, int slvId, std::vector<LiveRead> reads, Answer answer)
        : m_gate(std::move(gate))
        , m_shared(std::make_shared<Shared>())
    {
        m_shared->slvId = slvId;
        m_shared->answer = std::move(answer);
        for (const LiveRead &r : reads)
            (readsProcessImage(r.how) ? m_shared->processReads : m_shared->sdoReads).push_back(r);
        // The gate stays locked from the device test until the key is stored, so closeLiveGate
        // sees either no tap or a tap it can remove.
        std::lock_guard lock(m_gate->mutex);
        if (m_gate->device && !m_shared->processReads.empty()) {
            m_tapKey = m_gate->device->addExchangeTap([shared = m_shared](ECMPCIEDevice &dev) {
                // The flag is taken and cleared before the values are read. An ask that arrives
                // during the reads sets it again and gets the following exchange, instead of being
                // lost.
                if (!shared->processWanted.exchange(false))
                    return;
                for (const LiveRead &r : shared->processReads)
                    shared->deliver(r, ecathandlers::readProcessValue(dev, shared->slvId, r.how));
            });
            m_gate->tapKeys.push_back(m_tapKey);
        }
    }
    ~CardLiveLink() override
    {
        {
            // The gate lock ends with this block, before answerMutex is taken, so the destructor
            // never holds both. If the connection closed the gate first, device is null and the
            // tap is already gone.
            std::lock_guard lock(m_gate->mutex);
            if (m_gate->device && m_tapKey) {
                m_gate->device->removeExchangeTap(m_tapKey);
                std::erase(m_gate->tapKeys, m_tapKey);
            }
        }
        // Waits for an answer in progress; once the callback is cleared, late tasks deliver
        // nothing. The callback must therefore not destroy its own link, as deliver holds this
        // non-recursive mutex while calling it.
        std::lock_guard lock(m_shared->answerMutex);
        m_shared->answer = nullptr;
    }

    bool ask() override
    {
        // Held until the work is queued, so the connection cannot close the gate between the null
        // test and the last use of the device.
        std::lock_guard lock(m_gate->mutex);
        ECMPCIEDevice *dev = m_gate->device;
        if (!dev)
            return false;
        const int64_t now = SeqTask::steadyNowNs();
        if (!m_shared->processReads.empty()) {
            if (dev->busInOp()) {
                // Several asks before the next exchange collapse into one read, since they only
                // set the same flag.
                m_shared->processWanted = true;
            } else if (queueAgain(m_shared->processQueuedAt, now)) {
                // No exchange runs outside OP: the process image's objects are read by SDO.
                dev->addNonRealtimeTask([dev, shared = m_shared] {
                    // Reset before reading, so that an ask made while these reads run queues a
                    // fresh task.
                    shared->processQueuedAt = 0;
                    for (const LiveRead &r : shared->processReads)
                        shared->deliver(r, ecathandlers::readSdoValue(*dev, shared->slvId, r.index, r.sub, r.width));
                });
            }
        }
        if (!m_shared->sdoReads.empty() && queueAgain(m_shared->sdoQueuedAt, now)) {
            dev->addNonRealtimeTask([dev, shared = m_shared] {
                shared->sdoQueuedAt = 0;
                for (const LiveRead &r : shared->sdoReads)
                    shared->deliver(r, ecathandlers::readSdoValue(*dev, shared->slvId, r.index, r.sub, r.width));
            });
        }
        // True means that a read is armed or already waiting, not that a value will come: a failed
        // read is dropped in deliver.
        return true;
    }

private:
    // A read queued this long ago that has not run yet (a reset of the master may have dropped
    // it) is queued again.
    static constexpr int64_t kRequeueNs = 500'000'000;
    // Claims the right to queue a task. Stamped at 2.0 s, an ask at 2.3 s is turned away (300 ms),
    // while one at 2.6 s (600 ms) stamps the new time and queues again. If the waiting task clears
    // the stamp between the load and the exchange, the exchange fails and this ask queues nothing.
    static bool queueAgain(std::atomic<int64_t> &queuedAt, int64_t now)
    {
        int64_t at = queuedAt.load();
        return (at == 0 || now - at > kRequeueNs) && queuedAt.compare_exchange_strong(at, now);
    }

    // What the tap and the queued tasks share with the link; the tasks may run after it is gone.
    struct Shared {
        int slvId = -1;
        std::vector<LiveRead> processReads;
        std::vector<LiveRead> sdoReads;
        std::atomic<bool> processWanted{false};  // read at the next exchange
        std::atomic<int64_t> processQueuedAt{0}; // steady ns, 0 while none is queued
        std::atomic<int64_t> sdoQueuedAt{0};
        std::mutex answerMutex;
        Answer answer; // null once the link is gone
        // Runs on the thread that did the read and calls the answer with the mutex held, so a slow
        // callback delays both that thread and the link's destructor.
        void deliver(const LiveRead &r, std::optional<int32_t> value)
        {
            if (!value)
                return; // not read: the sample says unanswered
            std::lock_guard lock(answerMutex);
            if (answer)
                answer(MasterECanConn::replyFrame(r.rspCode, *value, r.width));
        }
    };

    std::shared_ptr<MasterECanConn::LiveGate> m_gate;
    std::shared_ptr<Shared> m_shared;
    // Stays 0 when no tap was added, which the destructor takes as nothing to remove.
    int m_tapKey = 0;
};

} // namespace

MasterECanConn::~MasterECanConn()
{
    // Links share ownership of the gate and may outlive the connection; from here on their ask
    // returns false.
    closeLiveGate();
}

// Can be called repeatedly: a gate already closed has no device and no keys left. The taps have to
// be removed while the device pointer is still set, because the links skip their own removal once
// it is null.
void MasterECanConn::closeLiveGate()
{
    if (!m_liveGate)
        return;
    std::lock_guard lock(m_liveGate->mutex);
    if (m_liveGate->device) {
        for (int key : m_liveGate->tapKeys)
            m_liveGate->device->removeExchangeTap(key);
    }
    m_liveGate->tapKeys.clear();
    m_liveGate->device = nullptr;
}

// All or nothing: one query that is unknown, has no reply code or is not a plain numeric read
// makes the whole call return null, as do an empty list and an unregistered slave.
std::unique_ptr<LiveLink> MasterECanConn::openLiveLink(const QList<QByteArray> &queries, LiveLink::Answer answer)
{
    if (!m_registered || !m_para)
        return nullptr;
    std::vector<LiveRead> reads;
    for (const QByteArray &q : queries) {
        const uint32_t code = requestCode(q);
        const ecatobj::Request *request = ecatobj::findCardRequest(code);
        const uint32_t rsp = ecatobj::replyCode(code);
        if (!request || !rsp)
            return nullptr; // not a read this link can make
        // The casts cut the fields out of the code: 0x40606400 gives index 0x6064 and subindex
        // 0x00.
        const uint16_t index = uint16_t(code >> 8);
        const uint8_t sub = uint8_t(code);
        const int width = ecatobj::readWidth(index, sub);
        const bool sdo = request->handler == ecatobj::Handler::PdoCurrent || request->handler == ecatobj::Handler::SdoRead16
                         || request->handler == ecatobj::Handler::SdoRead32;
        if (!width || !(sdo || readsProcessImage(request->handler)))
            return nullptr;
        reads.push_back({rsp, width, request->handler, index, sub});
    }
    if (reads.empty())
        return nullptr;
    // The first link creates the gate and later ones share it until disconnect. The lookup uses
    // find, so opening a link never creates a card master.
    if (!m_liveGate) {
        m_liveGate = std::make_shared<LiveGate>();
        m_liveGate->device = EcatDeviceMap::instance().find(unsigned(m_devIndex));
    }
    // The slave id is a field of a packed record: handed on as a copy, not bound by reference.
    return std::make_unique<CardLiveLink>(m_liveGate, int(m_para->slvID), std::move(reads), std::move(answer));
}

const QHash<uint32_t, MasterECanConn::Handler> &MasterECanConn::msgHandlerMap()
{
    static const QHash<uint32_t, Handler> map = [] {
        QHash<uint32_t, Handler> m;
        for (const ecatobj::Request &r : ecatobj::cardRequests())
            m.insert(r.code, handlerOf(r.handler));
        return m;
    }();
    return map;
}

// Requests without a reply code are left out, so a lookup with default 0 tells the handler that
// none is defined.
const QHash<uint32_t, uint32_t> &MasterECanConn::reqRspCodeMap()
{
    static const QHash<uint32_t, uint32_t> map = [] {
        QHash<uint32_t, uint32_t> m;
        for (const ecatobj::Request &r : ecatobj::cardRequests()) {
            if (const uint32_t rsp = ecatobj::replyCode(r.code))
                m.insert(r.code, rsp);
        }
        return m;
    }();
    return map;
}

// The requests still accepted while the device is not idle; sendMsgToPeer refuses the others.
// Entries must have the byte order requestCode produces, or they never match.
const QSet<uint32_t> &MasterECanConn::runningKeySet()
{
    static const QSet<uint32_t> set{0x2360B000, 0x2B604001, 0x2B604002, 0x2B604000, 0x23607A00, 0x2360FF00,
                                    0x2B607100, 0x2F606000, 0x40607800, 0x40607700, 0x40606C00, 0x40606400,
                                    0x40603F00, 0x40200A01, 0x40200A03, 0x40200A05, 0x23608000, 0x23608100};
    return set;
}

// Bytes 40 64 60 00 load as 0x00606440; swapping the outer two bytes gives 0x40606400, so command,
// index and subindex read from high to low. Bytes absent from a short message count as zero.
uint32_t MasterECanConn::requestCode(const QByteArray &msg)
{
    uint32_t w = 0;
    for (int i = 0; i < 4 && i < msg.size(); ++i)
        w |= uint32_t(uint8_t(msg[i])) << (8 * i);
    return (w >> 24) | (w << 24) | (w & 0x00FFFF00);
}

// The inverse layout of requestCode, followed by the value in little-endian order. Code 0x43606400
// with value 1000 and width 4 gives 43 64 60 00 E8 03 00 00. A width of 2 keeps just the low two
// bytes, so -2 becomes FE FF.
QByteArray MasterECanConn::replyFrame(uint32_t rspCode, int32_t value, int width)
{
    QByteArray f;
    f.append(char(rspCode >> 24));
    f.append(char(rspCode >> 8));
    f.append(char(rspCode >> 16));
    f.append(char(rspCode));
    for (int i = 0; i < width; ++i)
        f.append(char(uint32_t(value) >> (8 * i)));
    return f;
}

void MasterECanConn::init(const void *para, MasterController *controller, ConnRcvCallback callback)
{
    // Only the pointer is kept, so the record must outlive its use here, and later changes to the
    // slave id are seen. The device index is copied and stays as it was at init.
    m_para = static_cast<const EcatConnPara *>(para);
    m_devIndex = m_para ? m_para->devIndex : -1;
    m_controller = controller;
    setReceiver(controller, callback);
}

ECMPCIEDevice *MasterECanConn::device()
{
    if (m_devIndex < 0)
        return nullptr;
    // May create the card master, unlike the find used for state checks and disconnecting, which
    // must not bring one into being.
    return EcatDeviceMap::instance().findOrCreate(unsigned(m_devIndex));
}

ErrCode MasterECanConn::connectToPeer()
{
    ECMPCIEDevice *dev = device();
    if (!dev || !m_para)
        return ERR_UNSUPPORTED_CMD;
    qCDebug(lcConnections) << "ecatDevice create connect slvId = " << m_para->slvID;
    if (dev->connectEcatSlave(m_para->devType, m_para->devIndex, m_para->slvID, m_para->cycTime) == 1) {
        qCDebug(lcConnections) << "in connectToPeer connectEcatSlave faild";
        return ERR_UNSUPPORTED_CMD;
    }
    // This flag decides whether disconnecting deregisters the slave, whether the state check may
    // succeed and whether live links can be opened.
    m_registered = dev->registConnInfo({m_para->slvID, this, m_devIndex});
    return m_registered ? SUCCESS : ERR_UNSUPPORTED_CMD;
}

void MasterECanConn::disconnectFromPeer()
{
    // Only a registered slave deregisters: a refused second connection of the same slave id must
    // not remove the registration (and stop the drive) of the first one.
    if (!m_registered || !m_para)
        return;
    m_registered = false;
    // Must come before the deregistration, after which the card master may be deleted while a link
    // on another thread still wants it. Dropping the gate afterwards gives the next registration a
    // new one, while old links stay on the closed one.
    closeLiveGate();
    m_liveGate.reset();
    if (ECMPCIEDevice *dev = EcatDeviceMap::instance().find(unsigned(m_devIndex)))
        dev->deregistConnInfo(m_para->slvID);
}

ErrCode MasterECanConn::checkConnState()
{
    // A running card is not this joint's link until its slave is registered: a second joint took
    // the first one's running card for its own and never registered, so the first one's leaving
    // deleted the card under it.
    if (m_devIndex < 0 || !m_registered)
        return ERR_CAN_NOT_OPEN;
    ECMPCIEDevice *dev = EcatDeviceMap::instance().find(unsigned(m_devIndex));
    if (!dev)
        return ERR_CAN_NOT_OPEN;
    return static_cast<ErrCode>(dev->checkDeviceState());
}

ErrCode MasterECanConn::sendMsgToPeer(const QByteArray &msg)
{
    qCDebug(lcConnectionsTrace) << "MasterECanConn sendMsgToPeer msg = " << msg.toHex();
    ECMPCIEDevice *dev = device();
    if (!dev)
        return ERR_UNSUPPORTED_CMD;
    // A fault costs the caller this request: the connections are reset and the message is refused,
    // not kept for later.
    if (dev->isFaulted()) {
        dev->resetConnections();
        return ERR_UNSUPPORTED_CMD;
    }
    const uint32_t c = requestCode(msg);
    if (!dev->isIdle() && !runningKeySet().contains(c)) {
        // Refused, not silently dropped: the caller learns that no answer will come.
        qCDebug(lcConnections) << "in sendMsgToPeer drives are running, request refused, the key = " << c;
        return ERR_UNSUPPORTED_CMD;
    }
    const auto it = msgHandlerMap().constFind(c);
    if (it == msgHandlerMap().constEnd()) {
        qCDebug(lcConnections) << "in sendMsgToPeer csIndexSubindex find no match callback the key = " << c;
        return ERR_UNSUPPORTED_CMD;
    }
    const uint32_t rsp = reqRspCodeMap().value(c, 0);
    qCDebug(lcConnectionsTrace) << "out sendMsgToPeer msg = " << msg.toHex();
    (*it)(dev, msg, ExtraInfo{this, m_controller, rsp});
    return SUCCESS;
}

SdoTarget MasterECanConn::parseSDOMsg(void *device, const QByteArray &msg, const ExtraInfo &info)
{
    // Four bytes are enough, as only the address part is read here. On failure the returned target
    // keeps valid false, which handlers have to test before using its device.
    if (!device || msg.size() < 4 || !info.conn) {
        qCDebug(lcConnections) << "无效的设备指针或消息长度不足";
        return {};
    }
    SdoTarget t;
    t.device = static_cast<ECMPCIEDevice *>(device);
    t.slvId = uint32_t(info.conn->slvId());
    // The index is sent low byte first: 64 60 becomes 0x6064.
    t.index = uint16_t(uint8_t(msg[1]) | uint8_t(msg[2]) << 8);
    t.subIndex = uint8_t(msg[3]);
    t.valid = true;
    return t;
}
