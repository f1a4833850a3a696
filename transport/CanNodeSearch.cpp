/*
 * Finds the nodes on one CAN channel by probing each identifier in turn and then listening for
 * answers. All probes go out first; the collecting loop after them ends at a deadline, on a
 * receive error or once every identifier has answered. Each answering identifier becomes one entry
 * of the returned list, which the printing function groups by channel for the log. Nothing is kept
 * between calls, so the result depends only on the arguments and the adapter's traffic.
 */
#include "CanNodeSearch.h"
#include "TransportLog.h"

#include "CANInterface.h"

#include <QSet>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <thread>

namespace CanNodeSearch {
namespace {

using Clock = std::chrono::steady_clock;

long long msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

} // namespace

void pauseMs(int ms)
{
    // std::this_thread::sleep_for resumes after signals by itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

QList<CanNodeInfo> searchChannelNodes(CANInterface &adapter, uint32_t canIndex, int maxNodeId,
                                      int deviceIdx, int timeoutUnits)
{
    QList<CanNodeInfo> nodes;
    const Clock::time_point start = Clock::now();
    // Frames that arrived before the search would otherwise be taken for answers to the probes.
    adapter.clearBuffer(canIndex);

    int failures = 0;
    const uint8_t probe = 0x64;
    for (int id = 1; id <= maxNodeId; ++id) {
        if (adapter.sendData(canIndex, uint32_t(id), 0, 0, &probe, 1)) {
            pauseMs(1);
        } else {
            qCWarning(lcTransport).nospace().noquote() << "send to channel:  " << canIndex << " CAN ID " << id << " faild";
            ++failures;
        }
        // Failures add up over the whole scan, not just in a row: with maxNodeId 32, failed sends
        // at 3, 9, 10 and 20 end the search at 20 with an empty list. If the limit is reached only
        // on the last identifier, the answers are still collected.
        if (failures >= kFailedSendLimit && id < maxNodeId) {
            qCWarning(lcTransport).nospace().noquote() << "not available channel = " << canIndex;
            return nodes;
        }
    }
    qCDebug(lcTransport).nospace().noquote() << " send over = " << canIndex << " time = " << msSince(start) << " success";

    const Clock::time_point collectStart = Clock::now();
    // Widened before multiplying so that a large timeout can't overflow int; 4 units give 100 ms.
    const long long limitMs = (long long)timeoutUnits * kTimeoutUnitMs;
    QSet<uint32_t> seen;
    CanDataStruct frames[kReceiveBatch];
    while (msSince(collectStart) < limitMs) {
        const int32_t n = adapter.receive(canIndex, frames, kReceiveBatch);
        // An error ends the collecting but keeps the nodes found so far.
        if (n < 0) {
            qCWarning(lcTransport).nospace().noquote() << "recv: " << std::strerror(errno);
            break;
        }
        if (n == 0) {
            pauseMs(1);
            continue;
        }
        for (int32_t i = 0; i < n; ++i) {
            const CanDataStruct &f = frames[i];
            // A node that answers several times is listed once, with the data of its first frame.
            if (f.id == 0 || f.id > uint32_t(maxNodeId) || seen.contains(f.id))
                continue;
            seen.insert(f.id);
            CanNodeInfo info;
            info.canId = int32_t(f.id);
            info.channel = int32_t(canIndex);
            // The motor id is the third data byte; a shorter answer still lists the node, with
            // motorId 0.
            info.motorId = f.len >= 3 ? f.data[2] : 0;
            info.deviceIdx = deviceIdx;
            nodes.append(info);
        }
        if (seen.size() >= maxNodeId)
            break;
    }
    qCDebug(lcTransport).nospace().noquote() << " recv over = " << canIndex << " time = " << msSince(collectStart) << " success";
    qCDebug(lcTransport).nospace().noquote() << "channel:  " << canIndex << " over, find " << seen.size() << " nodes ";
    return nodes;
}

void printCanNodeSearchResult(const QList<CanNodeInfo> &nodes)
{
    if (nodes.isEmpty()) {
        qCInfo(lcTransport).nospace().noquote() << "find no nodes";
        return;
    }
    qCInfo(lcTransport).nospace().noquote() << "nodes search over, total find " << nodes.size() << " nodes ";
    // The map puts channels in ascending order; within a channel the nodes keep their order in the
    // list.
    std::map<int32_t, QList<CanNodeInfo>> byChannel;
    for (const CanNodeInfo &n : nodes)
        byChannel[n.channel].append(n);
    for (const auto &[channel, group] : byChannel) {
        qCInfo(lcTransport).nospace().noquote() << "channel " << channel << " find " << group.size() << " nodes:";
        for (const CanNodeInfo &n : group) {
            // Qt::hex stays in force on the stream, so Qt::dec must follow or the later numbers
            // would print in hex too.
            qCInfo(lcTransport).nospace().noquote() << "  CAN ID=0x" << Qt::hex << n.canId << Qt::dec << ", channel = " << n.channel
                      << ", motorId = " << n.motorId << ", deviceIdx = " << n.deviceIdx;
        }
    }
}

} // namespace CanNodeSearch
