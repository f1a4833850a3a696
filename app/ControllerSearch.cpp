/*
 * Probes a range of bus ids on a CAN channel, either once or, for detection, over a fixed id range
 * at one bit rate after another. The subclass's searchController() or searchTargetController()
 * starts the probe of one id, whose outcome comes back through markDone(), markTimedOut() or
 * markUnreachable(). m_idDone holds the ids of the running scan or pass. Once all are done,
 * m_stepTimer leads through runStep() to finishSearch() or nextBaudRate(), while m_timer bounds a
 * scan whose probes stay silent.
 */
#include "ControllerSearch.h"
#include "AppLog.h"

#include "CanDeviceBase.h"
#include "CanDeviceMng.h"

#include <QDebug>
#include <QTimer>

namespace {
constexpr int kDetectFirstId = 0;
constexpr int kDetectLastId = 128; // 129 ids, as the modules' bootloaders also answer at 128
constexpr int kDetectIdCount = kDetectLastId - kDetectFirstId + 1;
// Lies just below the range -4 to 0 of openResultCode(), so a caller can tell a refused start from
// an adapter result.
constexpr int kBusy = -5;
// openResultCode() maps this code to 0. startBaudRateDetection() returns it unmapped, because 0
// means "started" there.
constexpr int kAdapterInUse = 1284;
// How long a scan or pass stays open for answers after its last probe gave up: at least as long
// again as a probe's own sends, and never less than a loaded host's receive lag.
constexpr int kMinLateReplyGraceMs = 100;
constexpr int kProbeSends = 4;
} // namespace

ControllerSearch::ControllerSearch(QObject *parent)
    : QObject(parent)
    , m_stepTimer(new QTimer(this))
{
    // Repeating, a timer of 0 ms would call runStep() on every turn of the event loop.
    m_stepTimer->setSingleShot(true);
    connect(m_stepTimer, &QTimer::timeout, this, &ControllerSearch::runStep);
}

ControllerSearch::~ControllerSearch()
{
    // Disconnected first, so that a signal sent during deletion cannot reach this half-destroyed
    // object.
    for (QObject *object : std::as_const(m_searchObjects)) {
        object->disconnect(this);
        delete object;
    }
    m_searchObjects.clear();
}

const QList<int> &ControllerSearch::baudRateList()
{
    // Detection tries the rates in this order, and m_baudRateIndex points into the list.
    static const QList<int> rates = {1000, 500, 250, 125, 100, 50};
    return rates;
}

int ControllerSearch::openResultCode(int code)
{
    // For example, 1280 gives -4 and 1282 gives -2. The 1 for any other code is what lets a scan
    // continue with the next id.
    if (code >= 1280 && code <= 1284)
        return code - 1284;
    return 1;
}

// Takes ownership of the object. A replaced one is disconnected, so its late signals no longer
// count, and is deleted later because it may be the sender being handled.
void ControllerSearch::setSearchObject(int id, QObject *object)
{
    if (QObject *old = m_searchObjects.value(id); old && old != object) {
        old->disconnect(this);
        old->deleteLater();
    }
    m_searchObjects.insert(id, object);
}

QObject *ControllerSearch::getSearchObject(int id) const
{
    return m_searchObjects.value(id);
}

// Returns 1 once every probe is started, otherwise kBusy or the first probe result other than 1,
// after releasing the probes already made. A reversed range is refused with kBusy as well.
template<typename Probe>
int ControllerSearch::runScan(int startID, int endId, int timeOut, Probe probe)
{
    if (m_searching || m_detecting || endId < startID)
        return kBusy;
    m_idDone.clear();
    m_unreachable.clear();
    resetStep(timeOut);
    for (int id = startID; id <= endId; ++id) {
        const int result = probe(id);
        if (result != 1) {
            releaseSearchObjects();
            m_idDone.clear();
            return result;
        }
        m_idDone.insert(id, false);
    }
    // Must be set before the unreachable ids are marked, as checkAllDone() ignores calls outside a
    // scan or detection. If all ids are unreachable, the scan thus ends from the event loop, after
    // the caller has received the 1.
    m_searching = true;
    // The limit for the whole scan: ids 1 to 10 with 50 ms each give 500 ms.
    restartTimer((endId - startID + 1) * timeOut);
    for (int id : std::as_const(m_unreachable))
        markDone(id);
    return 1;
}

int ControllerSearch::startSearch(int deviceIndex, int canType, int canIndex, int kbps, int timeOut, int startID,
                                  int endId)
{
    return runScan(startID, endId, timeOut, [&](int id) {
        return searchController(deviceIndex, canType, canIndex, kbps, timeOut, id);
    });
}

int ControllerSearch::startTargetSearch(const QString &localaddress, const QString &targetadress, int targetPort,
                                        int localPort, int deviceIndex, int canType, int canIndex, int kbps,
                                        int timeOut, int startID, int endId)
{
    return runScan(startID, endId, timeOut, [&](int id) {
        return searchTargetController(localaddress, targetadress, targetPort, localPort, deviceIndex, canType,
                                      canIndex, kbps, timeOut, id);
    });
}

// sigSearchFinished is emitted even if no scan was running.
void ControllerSearch::stopSearch()
{
    // Also ends a detection: otherwise every later start would be refused as busy.
    m_detecting = false;
    finishSearch();
}

// Returns 0 when started, unlike startSearch() with its 1.
int ControllerSearch::startBaudRateDetection(int canType, int canIndex, int timeOut)
{
    qCInfo(lcApp) << "startDetection" << canType << canIndex << timeOut;
    m_detectCanType = canType;
    m_detectCanIndex = canIndex;
    m_detectTimeOut = timeOut;
    if (m_searching || m_detecting)
        return kBusy;
    m_baudRateIndex = 0;
    const int result = runDetectionPass(baudRateList().at(0));
    if (result != 1)
        return result == 0 ? kAdapterInUse : result; // 0 is "started" to the caller
    m_detecting = true;
    for (int id : std::as_const(m_unreachable))
        markDone(id);
    return 0;
}

// Ends the detection without emitting a signal.
void ControllerSearch::stopDetection()
{
    if (m_timer)
        m_timer->stop();
    m_stepTimer->stop();
    m_idDone.clear();
    releaseSearchObjects();
    m_detecting = false;
}

bool ControllerSearch::adapterHeldElsewhere() const
{
    const std::shared_ptr<CanDeviceBase> device = CanDeviceMng::instance().findCanDevice(0);
    return device && device->deviceState() == CanDeviceBase::DeviceOpen
           && device->channelState(static_cast<uint32_t>(m_detectCanIndex)) == CanDeviceBase::ChannelStarted;
}

int ControllerSearch::runDetectionPass(int kbps)
{
    qCInfo(lcApp) << "Detection BaudRate:" << kbps;
    if (m_timer)
        m_timer->stop();
    m_idDone.clear();
    m_unreachable.clear();
    // Comes before the check below, so that the channel of the previous pass's own probes is not
    // mistaken for another connection's.
    releaseSearchObjects();
    resetStep(m_detectTimeOut);
    if (adapterHeldElsewhere()) {
        // The channel would stay at the other connections' rate and answer at every rate.
        qCWarning(lcApp) << "Detection: the adapter channel" << m_detectCanIndex << "is held open by another connection";
        return 0;
    }
    for (int id = kDetectFirstId; id <= kDetectLastId; ++id) {
        const int result = searchController(0, m_detectCanType, m_detectCanIndex, kbps, m_detectTimeOut, id);
        if (result != 1) {
            releaseSearchObjects();
            m_idDone.clear();
            return result;
        }
        m_idDone.insert(id, false);
    }
    // With 20 ms per id this is 20 * 129 = 2580 ms.
    restartTimer(m_detectTimeOut * kDetectIdCount);
    return 1;
}

// The timer repeats until stopped, so a detection pass with open ids is looked at again after each
// interval. The minimum of 1 ms avoids a timer that fires without pause.
void ControllerSearch::restartTimer(int intervalMs)
{
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &ControllerSearch::onTimerExpired);
    } else if (m_timer->isActive()) {
        m_timer->stop();
    }
    m_timer->start(qMax(1, intervalMs));
}

void ControllerSearch::onTimerExpired()
{
    // A scan ends here even with ids still open. A detection moves on only when all are done, and
    // leaves a pending step to m_stepTimer so that no rate is skipped.
    if (!m_detecting) {
        finishSearch();
        return;
    }
    if (allDone() && !m_stepTimer->isActive())
        nextBaudRate();
}

// Also true for an empty map, so callers have to check that a scan or detection is running.
bool ControllerSearch::allDone() const
{
    for (bool done : m_idDone) {
        if (!done)
            return false;
    }
    return true;
}

bool ControllerSearch::claimFirstReport(int id)
{
    // Kept apart from m_idDone because an id that timed out is done but may still deliver its
    // first answer.
    if (!m_idDone.contains(id) || m_reported.contains(id))
        return false;
    m_reported.insert(id);
    return true;
}

void ControllerSearch::markDone(int id)
{
    auto it = m_idDone.find(id);
    // Ignores ids outside the running scan, such as a signal arriving after the map was cleared.
    if (it == m_idDone.end())
        return;
    it.value() = true;
    checkAllDone();
}

void ControllerSearch::markTimedOut(int id)
{
    // Set before markDone(), which reads the flag at once when this was the last open id.
    if (m_idDone.contains(id))
        m_awaitLateReplies = true;
    markDone(id);
}

void ControllerSearch::resetStep(int timeOut)
{
    m_stepTimer->stop();
    m_reported.clear();
    m_awaitLateReplies = false;
    // A time-out of 20 ms gives 80 and is raised to 100 ms; 50 ms gives 200 ms.
    m_lateReplyGraceMs = qMax(kMinLateReplyGraceMs, kProbeSends * timeOut);
}

void ControllerSearch::checkAllDone()
{
    // A pending step is left alone, so a late answer neither shortens nor extends the grace time.
    if (!allDone() || m_stepTimer->isActive() || !(m_searching || m_detecting))
        return;
    // Usually called from a signal of a probing object, which the step deletes: the step runs
    // from the event loop, at once when every id answered.
    m_stepTimer->start(m_awaitLateReplies ? m_lateReplyGraceMs : 0);
}

void ControllerSearch::runStep()
{
    if (!allDone())
        return;
    if (m_detecting)
        nextBaudRate();
    else if (m_searching)
        finishSearch();
}

void ControllerSearch::finishSearch()
{
    // Emitted before the clean-up: at the end of a scan, a directly connected handler still finds
    // isSearching() true, and a new start from it is refused as busy.
    emit sigSearchFinished();
    if (m_timer)
        m_timer->stop();
    m_stepTimer->stop();
    m_idDone.clear();
    m_unreachable.clear();
    releaseSearchObjects();
    m_searching = false;
}

void ControllerSearch::nextBaudRate()
{
    // Wraps around: after index 5 (50) comes index 0 (1000), so detection goes on until it is
    // stopped or a pass fails to start.
    m_baudRateIndex = (m_baudRateIndex + 1) % static_cast<int>(baudRateList().size());
    if (runDetectionPass(baudRateList().at(m_baudRateIndex)) == 1) {
        for (int id : std::as_const(m_unreachable))
            markDone(id);
        return;
    }
    emit sigBaudRateDetectionError();
    stopDetection();
}

void ControllerSearch::releaseSearchObjects()
{
    // Deleted at once so that the adapter is closed before a following pass opens it again;
    // later when a probe's own signal is still being handled (a QML handler that stops).
    const QMap<int, QObject *> objects = std::exchange(m_searchObjects, {});
    // Works on a local copy with the member already empty, so nothing called during a deletion can
    // find an object that is going away.
    for (QObject *object : objects) {
        object->disconnect(this);
        if (m_inProbeSignal > 0)
            object->deleteLater();
        else
            delete object;
    }
}
