#pragma once

#include <cstdint>
#include <span>

// The requests that the EtherCAT card connection serves, defined once for the coder (which
// encodes only these) and the connection (which dispatches them). Codes are
// command specifier << 24 | index << 8 | subindex of an expedited SDO frame.
namespace ecatobj {

enum class Handler : uint8_t {
    GoHome,
    AlarmClear,
    Disable,
    CtrlWord,
    TarPos,
    TarVel,
    TarTor,
    RunMode,
    PdoCurrent,
    PdoTorque,
    PdoSpeed,
    PdoPosition,
    SdoRead16,
    SdoRead32,
    TextRead,
    SdoWrite16,
    SdoWrite32,
    ProfileSpeed,
    SdoWrite8, // written only, never read back
};

struct Request {
    uint32_t code;
    Handler handler;
};

// The 72 requests of the card connection.
std::span<const Request> cardRequests();
const Request *findCardRequest(uint32_t code);

// Reply code of a request: the read of the same object answers with 0x4B (16-bit) or 0x43
// (32-bit or text); a write answers like the read of its object; the fault reset answers like the
// error-code read. 0 when the request is answered by no read of its object.
uint32_t replyCode(uint32_t requestCode);
// Bytes of the value a read of this object answers with: 2 or 4; 0 when the table has no read.
int readWidth(uint16_t index, uint8_t sub);

// Objects whose values cross the connection scaled by 655.36 (velocity-like units).
bool isVelocityScaled(uint16_t index);
// 16-bit objects holding signed values.
bool isSigned16(uint16_t index);

constexpr uint8_t kReply16 = 0x4B;
constexpr uint8_t kReply32 = 0x43;
constexpr uint8_t kAbort = 0x80;
constexpr uint32_t kAbortGeneral = 0x08000000; // answered when the library could not read

} // namespace ecatobj
