#pragma once

#include <QtGlobal>
#include <sys/resource.h>

namespace zem::test {

// Nanoseconds the calling thread has run on a CPU. A timing test judges a stretch of work by it:
// the wall clock of a loaded machine also counts the time the thread stood waiting for a CPU, or
// slept while another thread (a render thread, a server) was kept from one.
inline qint64 threadCpuTimeNs()
{
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) != 0)
        return -1;
    const qint64 us = (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1'000'000 + usage.ru_utime.tv_usec
                      + usage.ru_stime.tv_usec;
    return us * 1000;
}

} // namespace zem::test
