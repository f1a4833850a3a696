#pragma once

#include <cstddef>
#include <cstdint>

// The fixed frame the USB EtherCAT master box exchanges: 42 records of 12 bytes, little-endian.
// Record 0 is the master, records 1..40 the slaves at physical positions 1..40, record 41 the SDO
// channel. Request and response records share the slots but not the layout.
namespace EcmUsbFrame {
constexpr int kSize = 504;
constexpr int kRecordSize = 12;
constexpr int kRecords = 42;
constexpr int kMasterRecord = 0;
constexpr int kSdoRecord = 41;
constexpr int kMaxSlaves = 40;

// Master commands, slave commands, SDO commands.
enum MasterCmd : uint16_t { SetState = 1, SetAxis = 2, SetDc = 3 };
enum SlaveCmd : uint16_t { RunMode = 6, Enable = 17, Disable = 18, TargetPos = 21, TargetVel = 22, TargetTor = 23 };
enum SdoCmd : uint16_t { SdoRead = 7, SdoWrite = 8 };
} // namespace EcmUsbFrame

#pragma pack(push, 1)
struct EcmUsbMasterReq {
    uint16_t cmd;
    uint16_t parm;
    int32_t data1;
    int32_t data2;
};
struct EcmUsbSlaveReq {
    uint16_t cmd;
    uint16_t parm;
    int32_t data1;
    int32_t data2;
};
struct EcmUsbSdoReq {
    uint16_t cmd;
    uint8_t slvId;
    uint8_t sdoSize;
    uint16_t subIdx;
    uint16_t index;
    int32_t val;
};
struct EcmUsbMasterRsp {
    uint8_t id;
    uint8_t errcode;
    uint8_t CurrState;
    uint8_t CRC;
    int32_t Data1;
    int32_t Data2;
};
struct EcmUsbSlaveRsp {
    int8_t cmdId;
    int8_t cmdIdx;
    int16_t statusword;
    int32_t curPos;
    int16_t curTor;
    uint8_t unused[2];
};
struct EcmUsbSdoRsp {
    int16_t cmd;
    int16_t slvId;
    int16_t subIdx;
    int16_t index;
    int32_t val;
};
#pragma pack(pop)

static_assert(sizeof(EcmUsbMasterReq) == 12 && sizeof(EcmUsbSlaveReq) == 12 && sizeof(EcmUsbSdoReq) == 12);
static_assert(sizeof(EcmUsbMasterRsp) == 12 && sizeof(EcmUsbSlaveRsp) == 12 && sizeof(EcmUsbSdoRsp) == 12);
static_assert(offsetof(EcmUsbMasterReq, data1) == 4 && offsetof(EcmUsbMasterReq, data2) == 8);
static_assert(offsetof(EcmUsbSdoReq, slvId) == 2 && offsetof(EcmUsbSdoReq, sdoSize) == 3);
static_assert(offsetof(EcmUsbSdoReq, subIdx) == 4 && offsetof(EcmUsbSdoReq, index) == 6
              && offsetof(EcmUsbSdoReq, val) == 8);
static_assert(offsetof(EcmUsbMasterRsp, CurrState) == 2 && offsetof(EcmUsbMasterRsp, Data1) == 4
              && offsetof(EcmUsbMasterRsp, Data2) == 8);
static_assert(offsetof(EcmUsbSlaveRsp, statusword) == 2 && offsetof(EcmUsbSlaveRsp, curPos) == 4
              && offsetof(EcmUsbSlaveRsp, curTor) == 8);
static_assert(offsetof(EcmUsbSdoRsp, slvId) == 2 && offsetof(EcmUsbSdoRsp, subIdx) == 4
              && offsetof(EcmUsbSdoRsp, index) == 6 && offsetof(EcmUsbSdoRsp, val) == 8);

// Typed view of record r of a frame (r in 0..41; the caller checks).
template <typename T> inline T *ecmUsbRecord(uint8_t *frame, int r)
{
    return reinterpret_cast<T *>(frame + r * EcmUsbFrame::kRecordSize);
}
template <typename T> inline const T *ecmUsbRecord(const uint8_t *frame, int r)
{
    return reinterpret_cast<const T *>(frame + r * EcmUsbFrame::kRecordSize);
}
