/*
 * Holds what a CAN device shares with its users: the receive routes, the frame taps and the device
 * and channel states. A reading thread passes a frame to tapFrame first; later dispatchFrame looks
 * up its route and calls the callback. Routes and taps have a mutex each, and the states are
 * atomics that can be read without a lock. Routes are copied out before the callback runs, whereas
 * taps run with their mutex held.
 */
#include "CanDeviceBase.h"
#include "TransportLog.h"

#include <QDebug>

CanDeviceBase::CanDeviceBase(QObject *parent) : QObject(parent)
{
    // Done before a derived constructor connects signalRcvData, whose queued delivery needs
    // CanDataStruct registered.
    registerCanMetaTypes();
    for (auto &s : m_channelState)
        s.store(ChannelNotStarted);
}

CanDeviceBase::~CanDeviceBase() = default;

// The last entry of a stack is the one that receives. Registering again moves a context to the
// end: [A, B] becomes [B, A] when A registers once more.
void CanDeviceBase::addTo(QHash<uint32_t, RouteStack> &map, uint32_t key, const CanRecvRoute &route)
{
    RouteStack &stack = map[key];
    // A context registering again replaces its own entry instead of stacking a second one.
    for (qsizetype i = 0; i < stack.size(); ++i) {
        if (stack[i].context == route.context) {
            stack.removeAt(i);
            break;
        }
    }
    stack.append(route);
}

void CanDeviceBase::removeFrom(QHash<uint32_t, RouteStack> &map, uint32_t key, const void *context)
{
    auto it = map.find(key);
    if (it == map.end())
        return;
    it->removeIf([context](const CanRecvRoute &r) { return r.context == context; });
    // An empty stack is removed together with its key, so the maps do not grow with ids no longer
    // in use.
    if (it->isEmpty())
        map.erase(it);
}

void CanDeviceBase::registerRoute(const CanRecvRoute &route)
{
    std::lock_guard lock(routeMutex);
    addTo(routesByAppId, route.appId, route);
    addTo(routesByReplyId, route.appId + route.recvBaseId, route);
    addTo(routesByPtReplyId, route.appId + kPtReplyBase, route);
}

// The keys are computed again from the route, so it must carry the same appId, recvBaseId and
// context as at registration. App id 0x05, for example, has its PT entry under 0x485.
void CanDeviceBase::unregisterRoute(const CanRecvRoute &route)
{
    std::lock_guard lock(routeMutex);
    removeFrom(routesByAppId, route.appId, route.context);
    removeFrom(routesByReplyId, route.appId + route.recvBaseId, route.context);
    removeFrom(routesByPtReplyId, route.appId + kPtReplyBase, route.context);
}

// Counts one map, since a route is in all three and would otherwise count three times.
// CanDeviceMng keeps a device while this is at least 1.
int CanDeviceBase::getRouteCount() const
{
    std::lock_guard lock(routeMutex);
    int count = 0;
    for (const RouteStack &stack : routesByAppId)
        count += int(stack.size());
    return count;
}

bool CanDeviceBase::findRoute(uint32_t canId, CanRecvRoute &route) const
{
    std::lock_guard lock(routeMutex);
    auto it = routesByReplyId.constFind(canId);
    if (it == routesByReplyId.constEnd() || it->isEmpty()) {
        it = routesByPtReplyId.constFind(canId);
        if (it == routesByPtReplyId.constEnd() || it->isEmpty())
            return false;
    }
    // Copied under the lock, so the caller can use the route after the mutex is free; on false the
    // output is left untouched.
    route = it->constLast();
    return true;
}

int CanDeviceBase::addFrameTap(uint32_t canId, FrameTap tap)
{
    std::lock_guard lock(m_tapMutex);
    const int key = m_nextTapKey++;
    m_taps.push_back({key, canId, std::move(tap)});
    m_hasTaps.store(true);
    return key;
}

void CanDeviceBase::removeFrameTap(int key)
{
    // tapFrame holds this mutex while it runs a tap, so taking it waits for a running tap to
    // finish.
    std::lock_guard lock(m_tapMutex);
    std::erase_if(m_taps, [key](const TapEntry &e) { return e.key == key; });
    m_hasTaps.store(!m_taps.empty());
}

void CanDeviceBase::tapFrame(const CanDataStruct &frame)
{
    // Spares the reading thread the lock when there are no taps; a frame read while the first tap
    // is being added may miss it.
    if (!m_hasTaps.load(std::memory_order_relaxed))
        return;
    std::lock_guard lock(m_tapMutex);
    for (const TapEntry &e : m_taps) {
        if (e.canId == frame.id)
            e.tap(frame);
    }
}

void CanDeviceBase::dispatchFrame(const CanDataStruct &frame, bool warnUnrouted)
{
    CanRecvRoute route;
    if (!findRoute(frame.id, route)) {
        if (warnUnrouted)
            qCWarning(lcTransport) << "Invalid appid:" << frame.id;
        return;
    }
    if (!route.context || !route.callback) {
        if (warnUnrouted)
            qCWarning(lcTransport) << "Invalid callback function of appid:" << frame.id;
        return;
    }
    // The length comes from the driver and is capped at the 64-byte field: 100 would give 64.
    const int len = int(std::min<uint32_t>(frame.len, sizeof(frame.data)));
    route.callback(route.context, frame.id,
                   QByteArray(reinterpret_cast<const char *>(frame.data), len));
}

int CanDeviceBase::checkDeviceState()
{
    return m_deviceState.load() == DeviceOpen ? SUCCESS : ERR_CAN_NOT_OPEN;
}

int CanDeviceBase::checkChannelState(uint32_t channel)
{
    const int device = checkDeviceState();
    if (device != SUCCESS)
        return device;
    // The range check comes first and keeps the index inside the 12-entry array.
    if (channel < kCanChannelCount && m_channelState[channel].load() == ChannelStarted)
        return SUCCESS;
    return ERR_CAN_NOT_OPEN;
}

int CanDeviceBase::sendQueued(uint32_t, uint32_t, const uint8_t *, int, int, int)
{
    return ERR_UNSUPPORTED_CMD;
}

bool CanDeviceBase::isReset()
{
    return m_deviceState.load() == DeviceReset;
}

int CanDeviceBase::toErrCode(int adapterResult)
{
    return canOpenStatus(adapterResult);
}

int CanDeviceBase::channelState(uint32_t channel) const
{
    return channel < kCanChannelCount ? m_channelState[channel].load() : ChannelNotStarted;
}

void CanDeviceBase::setChannelState(uint32_t channel, int state)
{
    if (channel < kCanChannelCount)
        m_channelState[channel].store(state);
}

void CanDeviceBase::setAllChannelStates(int state)
{
    for (auto &s : m_channelState)
        s.store(state);
}
