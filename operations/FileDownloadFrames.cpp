/*
 * Builds the download's command records for the sender and takes them apart again for the
 * receiver, with a matching pair for the replies. Both directions share one layout: numbers sit in
 * value slots 0 and 1, and a data frame holds its byte count in slot 0 with the bytes from offset
 * 4. A change to a builder therefore needs the same change in its parser.
 */
#include "FileDownloadFrames.h"

#include <algorithm>
#include <cstring>

namespace FileDownloadFrames {

namespace {

MotorCtrlCmd withValues(uint8_t sub, int32_t first, int32_t second)
{
    MotorCtrlCmd cmd = makeMotorCtrlCmd(kCmdType, sub);
    setCmdValue(cmd, 0, first);
    setCmdValue(cmd, 1, second);
    return cmd;
}

} // namespace

MotorCtrlCmd prepare()
{
    return makeMotorCtrlCmd(kCmdType, SubPrepare);
}

MotorCtrlCmd handshake()
{
    return makeMotorCtrlCmd(kCmdType, SubHandshake);
}

MotorCtrlCmd blockHeader(int totalBlocks, int blockNumber)
{
    return withValues(SubBlockHeader, totalBlocks, blockNumber);
}

MotorCtrlCmd blockCheck(int dataFrameCount, int xorChecksum)
{
    return withValues(SubBlockCheck, dataFrameCount, xorChecksum);
}

MotorCtrlCmd data(const char *bytes, int count)
{
    count = std::clamp(count, 1, kDataFrameBytes);
    MotorCtrlCmd cmd = makeMotorCtrlCmd(kCmdType, SubData);
    setCmdValue(cmd, 0, count);
    std::memcpy(cmd.data + 4, bytes, static_cast<size_t>(count));
    return cmd;
}

MotorCtrlCmd blockEnd(int blockBytes)
{
    MotorCtrlCmd cmd = makeMotorCtrlCmd(kCmdType, SubBlockEnd);
    setCmdValue(cmd, 0, blockBytes);
    return cmd;
}

MotorCtrlCmd blockCommit()
{
    return makeMotorCtrlCmd(kCmdType, SubBlockCommit);
}

int dataFrameCount(int blockBytes)
{
    // Rounds up: 128 bytes give 16 frames, 20 bytes give (20 + 7) / 8 = 3.
    return blockBytes <= 0 ? 0 : (blockBytes + kDataFrameBytes - 1) / kDataFrameBytes;
}

int xorChecksum(const QByteArray &bytes)
{
    // Starting from 0, an empty block gives 0, and the result stays within 0..255.
    uint8_t x = 0;
    for (char c : bytes)
        x ^= static_cast<uint8_t>(c);
    return x;
}

bool parseCommand(const MotorCtrlCmd &cmd, Command &out)
{
    if (cmd.cmdType != kCmdType || cmd.subType > SubBlockCommit)
        return false;
    // Clears what a reused Command held before, so slots this sub-command does not carry read as
    // 0.
    out = Command{};
    out.sub = cmd.subType;
    switch (cmd.subType) {
    case SubBlockHeader:
    case SubBlockCheck:
        out.first = cmdValue(cmd, 0);
        out.second = cmdValue(cmd, 1);
        break;
    case SubData: {
        const int32_t count = cmdValue(cmd, 0);
        // The count comes from the frame, so it is checked before it sets how many bytes are
        // copied out.
        if (count < 1 || count > kDataFrameBytes)
            return false;
        out.first = count;
        out.payload = QByteArray(reinterpret_cast<const char *>(cmd.data + 4), count);
        break;
    }
    case SubBlockEnd:
        out.first = cmdValue(cmd, 0);
        break;
    // Prepare, handshake and commit carry no values.
    default:
        break;
    }
    return true;
}

MotorQueryResult reply(int ctrlId, int step, int result)
{
    MotorQueryResult r;
    // Fields not set below go out as zero.
    std::memset(&r, 0, sizeof r);
    r.ctrlId = ctrlId;
    r.cmdType = kCmdType;
    r.subType = static_cast<uint8_t>(step);
    // Only the low byte is kept, as parseReply() reads it: 0x103 becomes 3.
    r.value = result & 0xFF;
    return r;
}

bool parseReply(const MotorQueryResult &rsp, Reply &out)
{
    if (rsp.cmdType != kCmdType || rsp.subType > StepFinished)
        return false;
    out.step = rsp.subType;
    out.result = rsp.value & 0xFF;
    return true;
}

} // namespace FileDownloadFrames
