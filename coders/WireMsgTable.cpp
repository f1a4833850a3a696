/*
 * Looks messages up in a caller-supplied table and turns them into wire bodies and back. Encoding
 * searches by message id and transport, decoding by direction, transport and leading code byte;
 * both take the field length from the matching row and copy the payload bytes without interpreting
 * them. The little-endian helpers serve callers that read or write single fields inside such a
 * payload.
 */
#include "WireMsgTable.h"

#include <QtEndian>
#include <cstring>

namespace wiretable {

int fieldBytes(const WireMsgDef &def)
{
    int n = 0;
    for (int i = 0; i < def.fieldCount; ++i)
        n += def.fields[i].width;
    return n;
}

const WireMsgDef *find(std::span<const WireMsgDef> defs, uint32_t msg, uint8_t transport)
{
    for (const WireMsgDef &d : defs) {
        // One shared transport bit is enough, and the first matching row wins, so table order
        // decides between duplicates.
        if (d.msg == msg && (d.transports & transport))
            return &d;
    }
    return nullptr;
}

QByteArray encodeBody(std::span<const WireMsgDef> defs, uint32_t msg, uint8_t transport,
                      const uint8_t *payload, int payloadLen)
{
    const WireMsgDef *def = find(defs, msg, transport);
    if (!def)
        return {};
    const int need = fieldBytes(*def);
    // A null payload passes only for a message without fields, whose body is the code byte alone;
    // payload bytes beyond the fields are left out.
    if (payloadLen < need || (need > 0 && !payload))
        return {};
    QByteArray out;
    out.reserve(1 + need);
    out.append(char(def->code));
    out.append(reinterpret_cast<const char *>(payload), need);
    return out;
}

const WireMsgDef *decodeBody(std::span<const WireMsgDef> defs, WireDir dir, uint8_t transport,
                             const QByteArray &body, bool exactLength, uint8_t *payload,
                             int payloadRoom, int *payloadLen)
{
    if (body.isEmpty())
        return nullptr;
    const auto code = static_cast<uint8_t>(body[0]);
    for (const WireMsgDef &d : defs) {
        if (d.dir != dir || !(d.transports & transport) || d.code != code)
            continue;
        const int need = fieldBytes(d);
        const int have = static_cast<int>(body.size()) - 1;
        // The first row with a matching code settles the outcome; a wrong length does not move on
        // to later rows. With 4 field bytes, a 6-byte body has 5 and is refused only under
        // exactLength.
        if (have < need || (exactLength && have != need) || need > payloadRoom)
            return nullptr;
        std::memcpy(payload, body.constData() + 1, static_cast<size_t>(need));
        if (payloadLen)
            *payloadLen = need;
        return &d;
    }
    return nullptr;
}

int16_t readI16(const uint8_t *p)
{
    return qFromLittleEndian<int16_t>(p);
}

uint16_t readU16(const uint8_t *p)
{
    return qFromLittleEndian<uint16_t>(p);
}

int32_t readI32(const uint8_t *p)
{
    return qFromLittleEndian<int32_t>(p);
}

void writeU16(uint8_t *p, uint16_t v)
{
    qToLittleEndian(v, p);
}

void writeI32(uint8_t *p, int32_t v)
{
    qToLittleEndian(v, p);
}

} // namespace wiretable
