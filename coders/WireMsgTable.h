#pragma once

#include <QByteArray>
#include <cstdint>
#include <span>

// Message tables of the byte-oriented device protocols (hand, arm): each message is one code byte
// followed by little-endian fields in table order. In a CtrlMsg of these protocols the message
// type is the table's message id and the payload holds the fields exactly as on the wire, so
// coding is code byte + copy, checked by the table. The coders and the simulated devices walk the
// same tables.

struct WireField {
    const char *name;
    uint8_t width; // bytes: 1, 2 or 4
    bool isSigned;
    const char *scaling;
};

enum class WireDir : uint8_t { ToDevice, ToHost };

struct WireMsgDef {
    uint32_t msg;       // CtrlMsg message type
    WireDir dir;
    uint8_t transports; // bit mask: which transports carry the message (see the table's header)
    uint8_t code;       // first byte of the body
    uint8_t fieldCount;
    WireField fields[10];
    const char *meaning;
};

namespace wiretable {

constexpr WireField U8(const char *n, const char *s = "") { return {n, 1, false, s}; }
constexpr WireField I8(const char *n, const char *s = "") { return {n, 1, true, s}; }
constexpr WireField U16(const char *n, const char *s = "") { return {n, 2, false, s}; }
constexpr WireField I16(const char *n, const char *s = "") { return {n, 2, true, s}; }
constexpr WireField I32(const char *n, const char *s = "") { return {n, 4, true, s}; }

int fieldBytes(const WireMsgDef &def);
const WireMsgDef *find(std::span<const WireMsgDef> defs, uint32_t msg, uint8_t transport);

// Code byte and fields of `msg` on `transport`; empty when the transport has no such message or
// the payload is shorter than the fields.
QByteArray encodeBody(std::span<const WireMsgDef> defs, uint32_t msg, uint8_t transport,
                      const uint8_t *payload, int payloadLen);

// The definition whose code starts `body` in that direction and transport, with the fields copied
// into `payload`; nullptr when no code matches, the body is shorter than the fields, longer when
// `exactLength` is set, or the fields do not fit `payloadRoom`.
const WireMsgDef *decodeBody(std::span<const WireMsgDef> defs, WireDir dir, uint8_t transport,
                             const QByteArray &body, bool exactLength, uint8_t *payload,
                             int payloadRoom, int *payloadLen);

// Little-endian field access for payload layouts.
int16_t readI16(const uint8_t *p);
uint16_t readU16(const uint8_t *p);
int32_t readI32(const uint8_t *p);
void writeU16(uint8_t *p, uint16_t v);
void writeI32(uint8_t *p, int32_t v);

} // namespace wiretable
