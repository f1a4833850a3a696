#pragma once

#include "controllers/MotorCtrlCmd.h"
#include "controllers/MotorQueryResult.h"

#include <QByteArray>
#include <cstdint>

// The command records and replies of the firmware download (command type 10), in one place for
// the sender and for the simulated bootloader that checks it.
namespace FileDownloadFrames {

constexpr uint8_t kCmdType = 10;
constexpr int kBlockSize = 128;
constexpr int kDataFrameBytes = 8;

enum Sub : uint8_t {
    SubPrepare = 0x00,
    SubHandshake = 0x01,
    SubBlockHeader = 0x02,
    SubBlockCheck = 0x03,
    SubData = 0x04,
    SubBlockEnd = 0x05,
    SubBlockCommit = 0x06,
};

enum Step : uint8_t {
    StepPrepareAck = 0,
    StepHandshakeAck = 1,
    StepBlockAck = 2,
    StepMd5Request = 3,
    StepFinished = 4,
};

// Result bytes of a block acknowledgement; anything else refuses the block.
constexpr int kBlockAccepted = 1;
constexpr int kBlockAcceptedBigPack = 3;

MotorCtrlCmd prepare();
MotorCtrlCmd handshake();
MotorCtrlCmd blockHeader(int totalBlocks, int blockNumber);
MotorCtrlCmd blockCheck(int dataFrameCount, int xorChecksum);
// `count` is clamped to 1..8 bytes.
MotorCtrlCmd data(const char *bytes, int count);
MotorCtrlCmd blockEnd(int blockBytes);
MotorCtrlCmd blockCommit();

// Data frames for a block of n bytes: a short tail gets a frame of its own.
int dataFrameCount(int blockBytes);
int xorChecksum(const QByteArray &bytes);

// A command record read back, as a receiver of the download sees it.
struct Command {
    int sub = -1;
    int32_t first = 0;  // header: total; check: frame count; end: byte count
    int32_t second = 0; // header: block number; check: XOR
    QByteArray payload; // data frames only
};

// False for another command type, an unknown sub-command or a data frame whose byte count is
// outside 1..8.
bool parseCommand(const MotorCtrlCmd &cmd, Command &out);

MotorQueryResult reply(int ctrlId, int step, int result);

struct Reply {
    int step = -1;
    int result = 0;
};

// False for another command type or a step above 4.
bool parseReply(const MotorQueryResult &rsp, Reply &out);

} // namespace FileDownloadFrames
