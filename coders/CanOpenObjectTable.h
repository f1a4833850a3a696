#pragma once

#include <cstdint>
#include <span>

// The object dictionary that the CANopen joint module (protocol type 1) is reached through, defined
// once for the coder (which refuses objects it lacks) and the simulated drive (its dictionary).
// CiA 402 objects where the standard has one; the rest of the module's parameters live in the
// manufacturer area at 0x2100 + (group - 100), subindex index + 1, 32-bit (docs/canopen.md).
namespace canopenobj {

enum Access : uint8_t { ReadOnly = 1, WriteOnly = 2, ReadWrite = 3 };

struct Object {
    uint16_t index;
    uint8_t subIndex;
    uint8_t size;   // 1, 2 or 4 bytes
    bool isSigned;
    Access access;
    uint8_t group;  // parameter (group, index) this object carries; group 0: a drive object only
    uint8_t paramIndex;
    const char *name;
    int32_t defaultValue; // the simulated drive's value after a factory reset
};

std::span<const Object> objects();
const Object *find(uint16_t index, uint8_t subIndex);
const Object *findParam(uint8_t group, uint8_t paramIndex);

// Objects that hold the magnitude of a parameter whose value is negative (the minimum torque and
// the deceleration): the controller writes the magnitude and reports the negative value.
constexpr bool holdsNegativeMagnitude(uint16_t index)
{
    return index == 0x60E1 || index == 0x6084;
}

// Request and reply codes as the EtherCAT connections also use them: cs << 24 | index << 8 | sub.
constexpr uint32_t code(uint8_t cs, uint16_t index, uint8_t sub)
{
    return uint32_t(cs) << 24 | uint32_t(index) << 8 | sub;
}
constexpr uint8_t codeCs(uint32_t c) { return uint8_t(c >> 24); }
constexpr uint16_t codeIndex(uint32_t c) { return uint16_t(c >> 8); }
constexpr uint8_t codeSub(uint32_t c) { return uint8_t(c); }

// Command specifiers of expedited SDO transfers (CiA 301).
constexpr uint8_t kUploadRequest = 0x40;
constexpr uint8_t kDownload1 = 0x2F;
constexpr uint8_t kDownload2 = 0x2B;
constexpr uint8_t kDownload4 = 0x23;
constexpr uint8_t kUpload1 = 0x4F;
constexpr uint8_t kUpload2 = 0x4B;
constexpr uint8_t kUpload3 = 0x47;
constexpr uint8_t kUpload4 = 0x43;
constexpr uint8_t kUploadNoSize = 0x42;
constexpr uint8_t kDownloadResponse = 0x60;
constexpr uint8_t kAbort = 0x80;

constexpr uint8_t downloadCs(uint8_t size)
{
    return size == 1 ? kDownload1 : size == 2 ? kDownload2 : kDownload4;
}
constexpr uint8_t uploadCs(uint8_t size)
{
    return size == 1 ? kUpload1 : size == 2 ? kUpload2 : kUpload4;
}

// Drive objects the controller and the simulated drive use by meaning.
constexpr uint16_t kControlWord = 0x6040;
constexpr uint16_t kStatusWord = 0x6041;
constexpr uint16_t kModesOfOperation = 0x6060;
constexpr uint16_t kModesDisplay = 0x6061;
constexpr uint16_t kTargetPosition = 0x607A;
constexpr uint16_t kProfileVelocity = 0x6081;
constexpr uint16_t kTargetVelocity = 0x60FF;
constexpr uint16_t kTargetTorque = 0x6071;
constexpr uint16_t kStore = 0x1010;
constexpr uint16_t kRestore = 0x1011;
constexpr uint16_t kPtModeControl = 0x2005;
constexpr uint16_t kBrake = 0x2003;
constexpr uint16_t kFirstManufacturerParam = 0x2100;

constexpr uint32_t kStoreSignature = 0x65766173;   // "save"
constexpr uint32_t kRestoreSignature = 0x64616F6C; // "load"
constexpr uint16_t kPtModeBits = (1u << 9) | (1u << 2);

// CiA 402 modes of operation.
constexpr int8_t kModeProfilePosition = 1;
constexpr int8_t kModeProfileVelocity = 3;
constexpr int8_t kModeProfileTorque = 4;
constexpr int8_t kModeCsp = 8;
constexpr int8_t kModeCsv = 9;
constexpr int8_t kModeCst = 10;

// SDO abort codes the simulated drive gives.
constexpr uint32_t kAbortNoObject = 0x06020000;
constexpr uint32_t kAbortReadOnly = 0x06010002;
constexpr uint32_t kAbortWriteOnly = 0x06010001;
constexpr uint32_t kAbortLength = 0x06070010;
constexpr uint32_t kAbortCommand = 0x05040001;

} // namespace canopenobj
