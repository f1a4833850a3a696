#pragma once

// The process's peak resident memory, for tests that a reader's memory stays bounded. Each test
// case runs as a process of its own under CTest, so the growth of the peak across one call is
// what that call took at its worst.
#include <QtGlobal>
#include <sys/resource.h>

inline qint64 peakResidentBytes()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}
