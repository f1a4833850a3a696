#pragma once

#include <QtGlobal>
#include <ctime>

namespace zem::test {

// Nanoseconds the calling thread has run on a CPU. A timing test judges a stretch of work by it:
// the wall clock of a loaded machine also counts the time the thread stood waiting for a CPU, or
// slept while another thread (a render thread, a server) was kept from one.
inline qint64 threadCpuTimeNs()
{
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0)
        return -1;
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

} // namespace zem::test
