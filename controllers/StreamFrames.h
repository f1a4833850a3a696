#pragma once

#include "coders/StreamFrameScanner.h"
#include "connections/ConnRcvMsg.h"
#include "transport/ErrCode.h"

// Feeds one reception of a byte-stream connection into the scanner and hands every whole frame
// it completes to `handle` as a reception of its own; the status of the last frame (0 when none).
template<typename Handle>
int forEachStreamFrame(StreamFrameScanner &scanner, const ConnRcvMsg &msg, Handle handle)
{
    scanner.append(msg.data);
    int r = SUCCESS;
    QByteArray frame;
    while (scanner.next(frame))
        r = handle(ConnRcvMsg{msg.id, frame});
    return r;
}
