#pragma once

#include "CanDataStruct.h"

#include <QList>
#include <cstdint>

class CANInterface;

// The CAN node search shared by both adapter drivers: probe every identifier of one started
// channel with a one-byte 0x64 frame, then collect the answers. Blocks the calling thread for
// about 1 ms per probe plus up to timeoutUnits x 25 ms. Diagnostics go to stdout/stderr.
namespace CanNodeSearch {

constexpr int kFailedSendLimit = 4;
constexpr uint32_t kReceiveBatch = 256;
constexpr int kTimeoutUnitMs = 25;

QList<CanNodeInfo> searchChannelNodes(CANInterface &adapter, uint32_t canIndex, int maxNodeId,
                                      int deviceIdx, int timeoutUnits);
void printCanNodeSearchResult(const QList<CanNodeInfo> &nodes);

// Pauses the calling thread; an interrupted sleep continues with the remaining time.
void pauseMs(int ms);

} // namespace CanNodeSearch
