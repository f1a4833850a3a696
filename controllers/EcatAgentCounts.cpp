/*
 * Collects three slave counts on the application's thread, directly when already there, otherwise
 * by posting the work and waiting for a limited time. The poster and the posted job share a
 * PendingCount, whose mutex guards the flags and the result.
 */
#include "EcatAgentCounts.h"

#include "MotorApi.h"
#include "platform/ThreadHandover.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// Clamps instead of wrapping: -1 becomes 0 and 300 becomes 255.
uint8_t asCount(int n)
{
    return uint8_t(std::clamp(n, 0, 255));
}

void countNow(SearchNum &counts)
{
    counts.usbSlvNum = asCount(Motor_GetEcmUsbSlvNum());
    counts.xfuPcieSlvNum = asCount(Motor_GetEcmXfuPcieSlvNum());
    counts.xfuUsbSlvNum = asCount(Motor_GetEcmXfuUsbSlvNum());
}

// Shared by the waiting thread and the queued count, which may run after the wait gave up.
struct PendingCount {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;
    SearchNum counts{0, 0, 0, 0};
};

} // namespace

bool fillEcatCountsOnGuiThread(SearchNum &counts, int waitMs)
{
    counts.usbSlvNum = counts.xfuPcieSlvNum = counts.xfuUsbSlvNum = 0;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    if (QThread::currentThread() == app->thread()) {
        countNow(counts);
        return true;
    }
    // Shared ownership keeps the state alive for a job that runs after the waiting caller has
    // returned.
    auto pending = std::make_shared<PendingCount>();
    zem::postHandedOver(app, [pending] {
        {
            // The lock is released before counting; held throughout, it would keep the waiter from
            // returning when its time is up.
            std::lock_guard lock(pending->mutex);
            if (pending->abandoned)
                return;
        }
        SearchNum result{0, 0, 0, 0};
        countNow(result);
        std::lock_guard lock(pending->mutex);
        pending->counts = result;
        pending->finished = true;
        pending->done.notify_all();
    });

    std::unique_lock lock(pending->mutex);
    // The predicate covers spurious wake-ups and a job that finished before the wait began; a
    // negative waitMs counts as 0.
    if (!pending->done.wait_for(lock, std::chrono::milliseconds(std::max(waitMs, 0)),
                                [&] { return pending->finished; })) {
        pending->abandoned = true;
        return false;
    }
    counts.usbSlvNum = pending->counts.usbSlvNum;
    counts.xfuPcieSlvNum = pending->counts.xfuPcieSlvNum;
    counts.xfuUsbSlvNum = pending->counts.xfuUsbSlvNum;
    return true;
}
