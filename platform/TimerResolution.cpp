/*
 * Counts requests for timer periods and turns them into a timer slack for the threads that ask for
 * it. Begin and end calls must be paired with the same period, and one mutex guards the counts. A
 * changed period reaches a thread only when that thread applies it again.
 */
#include "TimerResolution.h"

#include <map>
#include <mutex>
#include <sys/prctl.h>

namespace {
std::mutex periodMutex;
std::map<unsigned, int> activePeriods; // period -> number of users

constexpr unsigned kPeriodMin = 1;
constexpr unsigned kPeriodMax = 1000000;
} // namespace

MMRESULT timeGetDevCaps(TIMECAPS *caps, unsigned size)
{
    if (!caps || size < sizeof(TIMECAPS))
        return TIMERR_NOCANDO;
    caps->wPeriodMin = kPeriodMin;
    caps->wPeriodMax = kPeriodMax;
    return TIMERR_NOERROR;
}

MMRESULT timeBeginPeriod(unsigned periodMs)
{
    if (periodMs < kPeriodMin || periodMs > kPeriodMax)
        return TIMERR_NOCANDO;
    std::lock_guard lock(periodMutex);
    ++activePeriods[periodMs];
    return TIMERR_NOERROR;
}

MMRESULT timeEndPeriod(unsigned periodMs)
{
    std::lock_guard lock(periodMutex);
    auto it = activePeriods.find(periodMs);
    if (it == activePeriods.end())
        return TIMERR_NOCANDO;
    // Begun twice and ended once, a period stays active; its entry goes with the last user, so an
    // empty map means no request.
    if (--it->second == 0)
        activePeriods.erase(it);
    return TIMERR_NOERROR;
}

unsigned currentTimerPeriodMs()
{
    std::lock_guard lock(periodMutex);
    // The map is sorted by period, so its first key is the smallest.
    return activePeriods.empty() ? 0 : activePeriods.begin()->first;
}

void applyTimerResolutionToThisThread()
{
    // 0 restores the thread's default slack (50 us); 10 us keeps short sleeps tight.
    const unsigned long slackNs = currentTimerPeriodMs() ? 10000UL : 0UL;
    prctl(PR_SET_TIMERSLACK, slackNs, 0, 0, 0);
}
