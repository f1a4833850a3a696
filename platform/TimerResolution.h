#pragma once

// Stand-in for the Windows multimedia timer-resolution calls. Periods are counted per user as
// Windows does; while any period is active, worker threads that call
// applyTimerResolutionToThisThread() get a small timer slack so that 1 ms sleeps stay close to 1 ms.

using MMRESULT = unsigned;
constexpr MMRESULT TIMERR_NOERROR = 0;
constexpr MMRESULT TIMERR_NOCANDO = 97;

struct TIMECAPS {
    unsigned wPeriodMin;
    unsigned wPeriodMax;
};

MMRESULT timeGetDevCaps(TIMECAPS *caps, unsigned size);
MMRESULT timeBeginPeriod(unsigned periodMs);
MMRESULT timeEndPeriod(unsigned periodMs);

// Smallest period currently requested, 0 when none is.
unsigned currentTimerPeriodMs();
// Sets the calling thread's timer slack for the current resolution (default slack when none).
void applyTimerResolutionToThisThread();
