// Probe of zem::postHandedOver, run by CTest in a ThreadSanitizer build only. A worker hands the
// main thread lists and shared values through it, queued and blocking: those hand-overs are
// ordered by Qt's queue and must not be reported. After each queued post the worker also bumps a
// counter that the posted function reads, with no lock: that race is the probe's own and must be
// reported, and it must be the only one.
#include "platform/FunctionThread.h"
#include "platform/ThreadHandover.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

namespace {

long g_posts = 0;

// Out of line, so that the racing accesses are frames of their own.
__attribute__((noinline)) void countPost()
{
    ++g_posts;
}

__attribute__((noinline)) long postsSoFar()
{
    return g_posts;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QObject receiver;
    long sum = 0;
    long sharedSum = 0;
    long seenPosts = 0;
    std::atomic<bool> done{false};
    zem::FunctionThread worker([&] {
        for (int i = 0; i < 50; ++i) {
            std::vector<int> values(64);
            std::iota(values.begin(), values.end(), i);
            auto shared = std::make_shared<long>(i);
            zem::postHandedOver(&receiver, [&sum, &sharedSum, &seenPosts, values, shared] {
                sum += std::accumulate(values.begin(), values.end(), 0L);
                sharedSum += *shared;
                seenPosts = postsSoFar();
            });
            countPost();
            // What the blocking call's function wrote is handed back to this thread.
            int answer = 0;
            zem::postHandedOver(&receiver, [&answer, i] { answer = i + 1; }, Qt::BlockingQueuedConnection);
            if (answer != i + 1)
                std::printf("blocking call gave %d\n", answer);
        }
        done.store(true, std::memory_order_relaxed);
    });
    // The main thread takes the posts from its queue without waiting in its event dispatcher, whose
    // wake-up through a file descriptor TSan would take as an order of its own, and the flag is
    // relaxed: only the hand-over's own acquire and release order what it reads.
    worker.start();
    while (!done.load(std::memory_order_relaxed))
        QCoreApplication::sendPostedEvents();
    worker.wait();
    QCoreApplication::sendPostedEvents(); // the last posts
    std::printf("handed over %ld and %ld after %ld posts\n", sum, sharedSum, seenPosts);
    std::fflush(stdout);
    // 50 lists of 64 values from i: 64 * (0 + ... + 49) + 50 * (0 + ... + 63); shared: 0 + ... + 49.
    return sum == 64 * 1225 + 50 * 2016 && sharedSum == 1225 ? 0 : 1;
}
