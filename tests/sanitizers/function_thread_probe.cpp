// Probe of the ThreadSanitizer options, run by CTest in a ThreadSanitizer build only. A worker on a
// zem::FunctionThread reads a value the main thread writes at the same time, with no lock: the
// run must report it. (The same worker on QThread::create is not checked at all, as its function
// runs inside std::call_once.)
#include "platform/FunctionThread.h"

#include <atomic>
#include <cstdio>

namespace {

int g_target = 0;
std::atomic<bool> g_targetSet{false};

// Out of line, so the write is an access of its own and not folded into the thread start.
__attribute__((noinline)) void setTarget(int target)
{
    g_target = target;
}

} // namespace

int main()
{
    int seen = 0;
    zem::FunctionThread worker([&seen] {
        // A relaxed flag orders nothing: the read below and the main thread's write stay unordered.
        while (!g_targetSet.load(std::memory_order_relaxed)) {
        }
        seen = g_target;
    });
    worker.start();
    setTarget(7);
    g_targetSet.store(true, std::memory_order_relaxed);
    worker.wait();
    std::printf("worker saw %d\n", seen);
    std::fflush(stdout);
    return seen == 7 ? 0 : 1;
}
