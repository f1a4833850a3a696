/*
 * Sends through per-channel worker queues instead of on the caller's thread. sendMsg picks a queue
 * from the command bytes, sendQueued takes the queue from the caller, and both go through
 * pushQueuedSend; sendNewest puts a whole query into a single slot. The channel's worker later
 * calls sendFromWorker and readFrames, which share m_adapterLock, while opening and closing take
 * it exclusively. SUCCESS from a send therefore means queued; refusals and drops are reported
 * later by signals. Workers are stopped before the adapter is closed or replaced, and repeated
 * read errors lead to onAdapterLost on the device's thread.
 */
#include "CanDeviceQueued.h"
#include "TransportLog.h"

#include "CanDeviceEventLoop.h"
#include "ChannelThreadPool.h"
#include "PCANWinInterface.h"
#include "TimerResolution.h"
#include "UnionQueue.h"
#include "ZhcxCANInterface.h"
#include "platform/ThreadHandover.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <mutex>

namespace {

// One queue number with the command keys that go to it; the keys are the values commandKey
// produces.
struct RouteKeys {
    int route;
    std::initializer_list<uint32_t> keys;
};

// Built once, on first use, and read-only afterwards, so sending threads can look up keys without
// a lock.
const QHash<uint32_t, int> &routeTable()
{
    static const QHash<uint32_t, int> table = [] {
        const RouteKeys lists[] = {
            {0, {0x02, 0x11, 0x1C, 0x1D, 0x1E, 0x1F, 0x57, 0x58, 0x7A}},
            {1, {0x0B, 0x0D, 0x0E, 0x0F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x29, 0x2A,
                 0x2B, 0x2C, 0x2D, 0x2E, 0x3F, 0x42, 0x43, 0x44, 0x46, 0x47, 0x48, 0x49, 0x53, 0x59,
                 0x63, 0x7D, 0x7E, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x87, 0x88, 0x89, 0x8D, 0x91,
                 0x9E, 0x9F, 0xA0, 0xA1, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xDC, 0xE4, 0xE5, 0xE6,
                 0xE7, 0xFF, 0x209B, 0x209C}},
            {2, {0x03, 0x05, 0x0A, 0x14, 0x31, 0x32, 0x35, 0x36, 0x37, 0x3B, 0x3C, 0x64, 0x65, 0x66,
                 0x6E, 0x6F, 0x78, 0x86, 0x8A, 0x8B, 0x8C, 0x8F, 0x93, 0x96, 0x98, 0xFE, 0x409B, 0x409C}},
            {3, {0x08}},
            {4, {0x04}},
            {5, {0x06}},
            {6, {0x41}},
        };
        QHash<uint32_t, int> t;
        for (const RouteKeys &l : lists) {
            for (uint32_t k : l.keys) {
                if (!t.contains(k)) // the first entry for a key wins
                    t.insert(k, l.route);
            }
        }
        return t;
    }();
    return table;
}

// Shared by all devices of the process: the first one raises the timer resolution and the last one
// restores it.
std::atomic<int> timerUsers{0};
std::mutex timerMutex;
bool timerRaised = false;
unsigned timerPeriod = 0;

constexpr int kMaxFrameBytes = 8;

} // namespace

CanDeviceQueued::CanDeviceQueued(QObject *parent)
    : CanDeviceBase(parent)
    , m_dropLog(
          [this](const QString &channel, quint64 count) {
              qCWarning(lcTransport).nospace().noquote()
                  << "send queue of channel " << channel << " full: " << count << " oldest frames dropped ("
                  << droppedFrames(channel.toUInt()) << " since the device was created)";
          },
          CountedLog::kDefaultIntervalMs, this)
{
    // Touch the pool first so that it outlives every device, also at process exit.
    ChannelThreadPool::instance();
    // One connection for the life of the device, so a reopen never delivers a frame twice.
    connect(this, &CanDeviceBase::signalRcvData, this, &CanDeviceQueued::onSignalRcvData,
            Qt::QueuedConnection);
    // Paired with restoreTimerResolution in the destructor; the user count relies on one call of
    // each per device.
    raiseTimerResolution();
}

CanDeviceQueued::~CanDeviceQueued()
{
    qCDebug(lcTransport) << "析构CanDeviceQueued";
    // Queued tasks and the installed event loops hold a plain pointer to this device, so the
    // workers are stopped before anything else is taken down.
    stopWorkers();
    closeCan();
    restoreTimerResolution();
    std::unique_lock lock(m_adapterLock);
    m_adapter.reset();
}

void CanDeviceQueued::raiseTimerResolution()
{
    std::lock_guard lock(timerMutex);
    // The user is counted even if raising fails below, because the destructor subtracts one in any
    // case. timerRaised records whether there is something to undo.
    if (timerUsers.fetch_add(1) != 0 || timerRaised)
        return;
    TIMECAPS caps{};
    if (timeGetDevCaps(&caps, sizeof(caps)) != TIMERR_NOERROR)
        return;
    // A reported minimum of 0 is replaced by 1 ms.
    const unsigned period = caps.wPeriodMin ? caps.wPeriodMin : 1;
    if (timeBeginPeriod(period) != TIMERR_NOERROR)
        return;
    timerRaised = true;
    timerPeriod = period;
    qCDebug(lcTransport) << "Windows timer resolution set to" << period << "ms";
}

void CanDeviceQueued::restoreTimerResolution()
{
    std::lock_guard lock(timerMutex);
    if (timerUsers.fetch_sub(1) != 1 || !timerRaised)
        return;
    TIMECAPS caps{};
    if (timeGetDevCaps(&caps, sizeof(caps)) != TIMERR_NOERROR)
        return;
    // Windows expects the same period that was passed to timeBeginPeriod, hence the stored value.
    timeEndPeriod(timerPeriod);
    timerRaised = false;
    qCDebug(lcTransport) << "Windows timer resolution restored";
}

// Callers do not hold m_adapterLock here, because a worker needs that lock to finish a send or
// read in progress.
void CanDeviceQueued::stopWorkers()
{
    for (int index : std::as_const(m_workerIndices))
        ChannelThreadPool::instance().stopChannel(index);
    m_workerIndices.clear();
}

int CanDeviceQueued::openCan(uint32_t deviceType, uint32_t deviceIndex, uint32_t channel, uint32_t baudRate)
{
    if (channel >= kCanChannelCount) {
        qCWarning(lcTransport) << "in openCan invalid canIndex:" << channel;
        return ERR_CAN_INIT;
    }

    if (deviceState() != DeviceOpen) {
        // Built apart from m_adapter, so an unsupported device type returns with the present
        // adapter, workers and state unchanged.
        std::unique_ptr<CANInterface> fresh;
        uint32_t type = deviceType;
        if (deviceType == 0 || deviceType == kCanDeviceTypeControlCan) {
            type = kCanDeviceTypeControlCan;
            fresh = std::make_unique<ZhcxCANInterface>();
        } else if (deviceType == kCanDeviceTypePcan) {
            fresh = std::make_unique<PCANWinInterface>();
        } else {
            qCInfo(lcTransport) << "in openCan unsupported deviceType:" << deviceType;
            return ERR_CAN_OPEN_OTHER;
        }
        // The workers of the previous open must not touch an adapter that goes away.
        stopWorkers();
        std::unique_lock lock(m_adapterLock);
        m_adapter = std::move(fresh);
        // Kept because the pool finds a channel's worker by device type, device index and channel;
        // the send methods look it up with these values.
        m_deviceType = type;
        m_deviceIndex = deviceIndex;
        m_baudRate = baudRate;
        const int r = m_adapter->openDevice(m_deviceType, m_deviceIndex, int32_t(m_baudRate));
        if (r != 1) {
            qCInfo(lcTransport) << "in openCan can open device failed. ret:" << r << "deviceType:" << m_deviceType
                    << "deviceIndex:" << m_deviceIndex;
            setDeviceState(DeviceNotOpen);
            // Without an adapter object, sendFromWorker and readFrames return early instead of
            // using a device that did not open.
            m_adapter.reset();
            return toErrCode(r);
        }
        setAllChannelStates(ChannelNotStarted);
        setDeviceState(DeviceOpen);
    }

    // Opening a started channel again changes nothing: no second worker and no second
    // signalChannelOpened.
    if (channelState(channel) == ChannelStarted)
        return SUCCESS;

    {
        // A shared lock is enough here, and it lets the workers of channels already running go on
        // sending and reading.
        std::shared_lock lock(m_adapterLock);
        if (m_adapter->initCAN(channel) != 1) {
            qCInfo(lcTransport) << "in openCan can INIT failed. canIndex:" << channel;
            setChannelState(channel, ChannelNotStarted);
            return ERR_CAN_INIT;
        }
        if (m_adapter->startCAN(channel) != 1) {
            qCInfo(lcTransport) << "in openCan can START failed. canIndex:" << channel;
            setChannelState(channel, ChannelNotStarted);
            return ERR_CAN_START;
        }
    }

    ChannelThreadPool &pool = ChannelThreadPool::instance();
    const int workerIndex = pool.getThreadPoolIndex(m_deviceType, m_deviceIndex, channel);
    if (workerIndex < 0 || !pool.installEventLoop(workerIndex, std::make_unique<CanDeviceEventLoop>(this, channel))) {
        qCWarning(lcTransport) << "openCan: failed to start channel thread for uniqueId" << workerIndex;
        // A worker that was found but did not get its event loop is stopped again, so a failed
        // open leaves none behind for this channel.
        if (workerIndex >= 0)
            pool.stopChannel(workerIndex);
        setChannelState(channel, ChannelNotStarted);
        return ERR_CAN_START;
    }
    m_workerIndices.insert(workerIndex);
    // Failures counted during an earlier open must not bring this one closer to being declared
    // lost.
    m_consecutiveFailures[channel].store(0);
    m_readFailures[channel].store(0);
    // Set after the worker and the counters are ready, since iterate starts reading as soon as it
    // sees this state.
    setChannelState(channel, ChannelStarted);
    emit signalChannelOpened(channel);
    return SUCCESS;
}

int CanDeviceQueued::closeCan()
{
    // Comes before the exclusive lock, as a worker in the middle of a pass needs the shared one.
    stopWorkers();
    {
        std::unique_lock lock(m_adapterLock);
        if (m_adapter && deviceState() == DeviceOpen)
            m_adapter->closeDevice();
    }
    setDeviceState(DeviceClosed);
    setAllChannelStates(ChannelClosed);
    return SUCCESS;
}

// Workers and adapter object stay in place. With the state no longer DeviceOpen, iterate stops
// reading, and the next openCan stops the workers and creates a fresh adapter.
int CanDeviceQueued::reset()
{
    if (deviceState() != DeviceOpen)
        return SUCCESS;
    qCDebug(lcTransport) << "CanDeviceQueued::reset";
    {
        std::shared_lock lock(m_adapterLock);
        if (m_adapter)
            m_adapter->resetDevice();
    }
    setDeviceState(DeviceReset);
    setAllChannelStates(ChannelNotStarted);
    return SUCCESS;
}

// Reads data[0] unconditionally, so data must be non-null and len at least 1; sendMsg sees to
// both. The order of the tests matters: the special commands are recognised before the 8-byte
// rule, so an 8-byte frame starting with 0x9B keeps its own key.
uint32_t CanDeviceQueued::commandKey(const uint8_t *data, int len)
{
    const uint8_t c = data[0];
    // The second byte becomes the high byte: 9B 20 gives 0x209B, which the table sends to queue 1,
    // and 9B 40 gives 0x409B for queue 2.
    if (c == 0x9B || c == 0x9C)
        return len == 1 ? c : uint32_t(data[0]) | (uint32_t(data[1]) << 8);
    if ((c == 0x10 || c == 0x11) && len > 4) {
        // The top two bits of byte 4 choose the key: for command 0x10, 0x40 gives 1 and key 0xE0,
        // 0x80 gives 2 and key 0xE1, and 0xC0 gives 3 and keeps 0x10.
        const uint8_t top = data[4] >> 6;
        if (top == 1)
            return c == 0x10 ? 0xE0 : 0xE2;
        if (top == 2)
            return c == 0x10 ? 0xE1 : 0xE3;
        return c;
    }
    // A full frame is routed by its length, not its command: 0x04 with 8 bytes gets key 0xFE and
    // queue 2, while a shorter one goes to queue 4.
    return len == 8 ? 0xFE : c;
}

int CanDeviceQueued::resolveRouteFromCmdCode(uint32_t code)
{
    const auto &table = routeTable();
    auto it = table.constFind(code);
    if (it != table.constEnd())
        return *it;
    // For keys outside the table the high byte decides: 0x20 means the setting queue, anything
    // else the general one, as with 0xE0 or 0x309B.
    return ((code >> 8) & 0xFF) == 0x20 ? UnionQueue::kRouteSetting : UnionQueue::kRouteGeneral;
}

int CanDeviceQueued::resolveRouteFromQueueType(int queueType, int motorId, QueuedSendRoute &route)
{
    if (queueType < 0 || queueType > kMaxQueueType) {
        qCWarning(lcTransport) << "resolveRouteFromQueueType: invalid queueType" << queueType;
        return ERR_INVALID_ARGUMENT;
    }
    // The motor id is checked for the frequent queues alone; for a lower queue number any value
    // passes. On an error the output route stays as it was.
    if (queueType >= UnionQueue::kFirstFrequentRoute && (motorId < 0 || motorId > kMaxQueuedMotorId)) {
        qCWarning(lcTransport) << "resolveRouteFromQueueType: invalid motorId" << motorId;
        return ERR_INVALID_ARGUMENT;
    }
    route.route = queueType;
    route.motorId = motorId;
    return SUCCESS;
}

int CanDeviceQueued::sendMsg(uint32_t channel, uint32_t canId, const uint8_t *data, int len)
{
    if (len > kMaxFrameBytes)
        return ERR_INVALID_ARGUMENT; // a CAN frame carries 8 bytes; never cut silently
    QueuedSendRoute route;
    route.motorId = int(canId);
    // Null data or a length of 0 or less queues an empty frame and keeps commandKey from reading a
    // byte that is not there.
    if (!data || len <= 0) {
        route.route = UnionQueue::kRouteGeneral;
        return pushQueuedSend(channel, canId, QByteArray(), route);
    }
    route.route = resolveRouteFromCmdCode(commandKey(data, len));
    return pushQueuedSend(channel, canId, QByteArray(reinterpret_cast<const char *>(data), len), route);
}

int CanDeviceQueued::sendNewest(uint32_t channel, uint32_t canId, const QList<QByteArray> &frames)
{
    if (frames.isEmpty())
        return ERR_INVALID_ARGUMENT;
    // Checked before anything is queued, so a query with one bad frame is refused whole instead of
    // going out in part.
    for (const QByteArray &f : frames) {
        if (f.isEmpty() || f.size() > kMaxFrameBytes)
            return ERR_INVALID_ARGUMENT;
    }
    if (channel >= kCanChannelCount)
        return ERR_CAN_CHANNEL_QUEUE;
    ChannelThreadPool &pool = ChannelThreadPool::instance();
    const int workerIndex = pool.findThreadPoolIndex(m_deviceType, m_deviceIndex, channel);
    if (workerIndex < 0)
        return ERR_CAN_CHANNEL_QUEUE;
    auto task = std::make_shared<Task>();
    // One task carries all frames of the query, so they leave back to back and a newer query
    // replaces them together. This path does not go through orderedRoute, so it takes no account
    // of frames waiting in a ring.
    task->run = [this, channel, canId, frames] {
        for (const QByteArray &payload : frames)
            sendFromWorker(channel, canId, payload);
    };
    pool.addFrequentQueue(workerIndex, canId, UnionQueue::kRouteNewest, QueueKindSingleSlot, 1);
    if (!pool.pushFrequentTask(workerIndex, canId, UnionQueue::kRouteNewest, task)) {
        qCWarning(lcTransport) << "sendNewest: failed to push task to channel" << channel << "uniqueId" << workerIndex;
        return ERR_CAN_CHANNEL_QUEUE;
    }
    return SUCCESS;
}

int CanDeviceQueued::sendQueued(uint32_t channel, uint32_t canId, const uint8_t *data, int len,
                                int queueType, int motorId)
{
    if (len > kMaxFrameBytes)
        return ERR_INVALID_ARGUMENT;
    QueuedSendRoute route;
    const int r = resolveRouteFromQueueType(queueType, motorId, route);
    if (r != SUCCESS)
        return r;
    const QByteArray payload = (data && len > 0) ? QByteArray(reinterpret_cast<const char *>(data), len)
                                                 : QByteArray();
    return pushQueuedSend(channel, canId, payload, route);
}

// Shared end of sendMsg and sendQueued. It settles the final queue, wraps the payload in a task
// for the channel's worker and then reports frames that the push displaced. Without a worker for
// the channel nothing is queued and the caller gets ERR_CAN_CHANNEL_QUEUE.
int CanDeviceQueued::pushQueuedSend(uint32_t channel, uint32_t canId, const QByteArray &payload,
                                    QueuedSendRoute route)
{
    if (channel >= kCanChannelCount) {
        qCWarning(lcTransport) << "in pushQueuedSend invalid canIndex:" << channel;
        return ERR_CAN_CHANNEL_QUEUE;
    }
    if (payload.size() > kMaxFrameBytes)
        return ERR_INVALID_ARGUMENT;
    ChannelThreadPool &pool = ChannelThreadPool::instance();
    const int workerIndex = pool.findThreadPoolIndex(m_deviceType, m_deviceIndex, channel);
    auto task = std::make_shared<Task>();
    bool pushed = false;
    if (workerIndex >= 0) {
        const int natural = route.route;
        // May turn a query into a ring send, so the frequent check below has to use the changed
        // route. For a ring route this call also counts the frame, and the token below takes that
        // count back.
        route.route = orderedRoute(channel, canId, natural);
        const bool frequent = route.route >= UnionQueue::kFirstFrequentRoute
                              && route.route <= UnionQueue::kLastFrequentRoute;
        if (frequent) {
            task->run = [this, channel, canId, payload] { sendFromWorker(channel, canId, payload); };
            // Keyed by the whole CAN id: modules 0x025 and 0x125 never replace each other's query.
            pool.addFrequentQueue(workerIndex, canId, route.route, QueueKindSingleSlot, 1);
            pushed = pool.pushFrequentTask(workerIndex, canId, route.route, task);
        } else {
            // Uncounts the frame however the task ends: sent, dropped by a full ring or discarded.
            struct PendingToken {
                PendingToken(CanDeviceQueued *d, uint32_t ch, uint32_t id) : device(d), channel(ch), canId(id) {}
                ~PendingToken() { device->releaseRing(channel, canId); }
                CanDeviceQueued *device;
                uint32_t channel;
                uint32_t canId;
            };
            auto token = std::make_shared<PendingToken>(this, channel, canId);
            task->run = [this, channel, canId, payload, token] { sendFromWorker(channel, canId, payload); };
            // Just notes the loss; the signals wait for reportDrops, once the push has returned.
            task->dropped = [this, channel, canId] { noteDropped(channel, canId); };
            // Leaves the task's closure as the sole holder, so the count falls when the task is
            // destroyed and not when this method returns.
            token.reset();
            pushed = pool.pushTask(workerIndex, route.route, std::move(task));
        }
    }
    reportDrops(channel); // outside every queue lock: receivers may send again
    if (!pushed) {
        qCWarning(lcTransport) << "in pushQueuedSend: failed to push task to channel" << channel << "uniqueId"
                   << workerIndex << "commandType" << route.route;
        return ERR_CAN_CHANNEL_QUEUE;
    }
    return SUCCESS;
}

// Keeps frames to one CAN id in the order they were sent, although the queues are served
// separately. If a frame to 0x25 waits in ring 1, a following query to 0x25 is put into ring 1 too
// and the count becomes 2; once both are gone, the next query uses its own slot again. The caller
// must have checked the channel, which indexes m_pendingRings directly.
int CanDeviceQueued::orderedRoute(uint32_t channel, uint32_t canId, int route)
{
    const bool ring = route >= 0 && route < UnionQueue::kFirstFrequentRoute;
    std::lock_guard lock(m_orderMutex);
    auto &map = m_pendingRings[channel];
    auto it = map.find(canId);
    if (it != map.end() && it->count > 0) {
        // Frames to this id wait in a ring: whatever comes next joins them, queries included.
        ++it->count;
        return it->ring;
    }
    // Not counted, because a query in a slot carries no token that would release it.
    if (!ring)
        return route; // a query with nothing else waiting coalesces as usual
    PendingRing &pending = map[canId];
    pending.ring = route;
    pending.count = 1;
    return route;
}

// Called from the token's destructor, on whichever thread destroys the task. At zero the entry
// goes, and the next frame to this id is free to take its natural queue.
void CanDeviceQueued::releaseRing(uint32_t channel, uint32_t canId)
{
    std::lock_guard lock(m_orderMutex);
    auto &map = m_pendingRings[channel];
    auto it = map.find(canId);
    if (it != map.end() && --it->count <= 0)
        map.erase(it);
}

void CanDeviceQueued::sendFromWorker(uint32_t channel, uint32_t canId, const QByteArray &payload)
{
    bool sent = false;
    {
        // Shared, so the channels can send in parallel while a close or reopen waits. The lock
        // ends before the signals below, so a directly connected receiver does not run under it.
        std::shared_lock lock(m_adapterLock);
        if (!m_adapter)
            return;
        sent = m_adapter->sendData(channel, canId, 0, 0, reinterpret_cast<const uint8_t *>(payload.constData()),
                                   uint8_t(payload.size()));
    }
    if (sent) {
        m_consecutiveFailures[channel].store(0);
        return;
    }
    m_sendFailures[channel].fetch_add(1);
    // fetch_add returns the previous value, so the first failure after a good send reports 1.
    const int consecutive = m_consecutiveFailures[channel].fetch_add(1) + 1;
    emit signalSendFailed(channel, canId, consecutive);
    emit signalFramesLost(channel, canId, 1);
}

int CanDeviceQueued::readFrames(uint32_t channel, CanDataStruct *frames, uint32_t maxCount)
{
    int n = 0;
    {
        std::shared_lock lock(m_adapterLock);
        if (!m_adapter)
            return 0;
        n = m_adapter->receive(channel, frames, maxCount);
    }
    if (n >= 0) {
        // An empty read counts as an answer too, so just an unbroken run of errors reaches the
        // limit.
        m_readFailures[channel].store(0);
        return std::min<int>(n, int(maxCount));
    }
    // Several workers may reach the limit together; exchange lets the first one post. The handling
    // is posted because onAdapterLost stops the workers, including the one running this code.
    if (m_readFailures[channel].fetch_add(1) + 1 >= kReadFailuresForLoss && !m_lossPosted.exchange(true))
        zem::postHandedOver(this, [this, channel] { onAdapterLost(channel); });
    return 0;
}

void CanDeviceQueued::onAdapterLost(uint32_t channel)
{
    // The device was closed or reset before the posted call ran. The flag is cleared so that a
    // loss after the next open can be posted again.
    if (deviceState() != DeviceOpen) {
        m_lossPosted.store(false);
        return;
    }
    qCWarning(lcTransport).noquote() << QStringLiteral("CAN adapter (device type %1, index %2) does not answer on channel %3")
                                                .arg(m_deviceType)
                                                .arg(qint32(m_deviceIndex))
                                                .arg(channel)
                                         << "- it is closed; the next connect or search opens it again";
    // What the user is shown, in the user's language.
    const QString reason = QCoreApplication::translate("CanDeviceQueued", "CAN适配器（序号 %1）在通道 %2 上无应答，请检查其USB连接")
                               .arg(qint32(m_deviceIndex))
                               .arg(channel);
    // Nothing may use the adapter while it closes; a reopen makes a fresh one.
    stopWorkers();
    {
        std::unique_lock lock(m_adapterLock);
        if (m_adapter)
            m_adapter->closeDevice();
    }
    setDeviceState(DeviceNotOpen);
    setAllChannelStates(ChannelNotStarted);
    for (auto &failures : m_readFailures)
        failures.store(0);
    // Cleared after the workers have been stopped. The signal comes last, when the state is
    // already DeviceNotOpen, so a receiver can call openCan straight away.
    m_lossPosted.store(false);
    emit signalAdapterLost(reason);
}

// Called through a task's dropped hook during a push, so it records and emits nothing. Drops are
// kept per CAN id because signalFramesLost reports them per id.
void CanDeviceQueued::noteDropped(uint32_t channel, uint32_t canId)
{
    m_droppedFrames[channel].fetch_add(1);
    m_lastDroppedId[channel].store(canId);
    std::lock_guard lock(m_dropMutex);
    ++m_unreportedDrops[channel][canId];
}

void CanDeviceQueued::reportDrops(uint32_t channel)
{
    if (channel >= kCanChannelCount)
        return;
    QHash<uint32_t, quint32> drops;
    {
        std::lock_guard lock(m_dropMutex);
        if (m_unreportedDrops[channel].isEmpty())
            return;
        // Takes the whole record in one step, so when several threads send at once a drop is
        // reported by just one of them.
        drops.swap(m_unreportedDrops[channel]);
    }
    quint64 n = 0;
    for (quint32 count : std::as_const(drops))
        n += count;
    // With 3 drops for 0x25, 2 for 0x26 and a previous count of 4, n is 5 and consecutive is 9.
    // That gives one signalSendFailed and two signalFramesLost, with counts 3 and 2.
    const int consecutive = m_consecutiveFailures[channel].fetch_add(int(n)) + int(n);
    emit signalSendFailed(channel, m_lastDroppedId[channel].load(), consecutive);
    for (auto it = drops.cbegin(); it != drops.cend(); ++it)
        emit signalFramesLost(channel, it.key(), it.value());
    // A producer that outruns the bus drops frames on every push: one line a second.
    m_dropLog.add(QString::number(channel), n);
}

// A running total that a reopen does not clear, unlike m_consecutiveFailures; an unknown channel
// reads as 0.
quint64 CanDeviceQueued::droppedFrames(uint32_t channel) const
{
    return channel < kCanChannelCount ? m_droppedFrames[channel].load() : 0;
}

quint64 CanDeviceQueued::adapterSendFailures(uint32_t channel) const
{
    return channel < kCanChannelCount ? m_sendFailures[channel].load() : 0;
}

// Arrives on the device's thread through the queued connection; frames without a route are dropped
// without a log line.
void CanDeviceQueued::onSignalRcvData(CanDataStruct canData)
{
    dispatchFrame(canData, false);
}
