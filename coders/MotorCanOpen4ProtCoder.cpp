/*
 * Translates between controller records and CAN frames: expedited SDO transfers for the objects of
 * the table, and plain copies for the 8-byte PT frames. Encoding chooses the path by message type,
 * decoding by the head byte the caller put in the record beforehand. SDO traffic in both
 * directions starts with an object lookup, whose size, sign and access bits then decide what is
 * accepted and how the value is widened.
 */
#include "MotorCanOpen4ProtCoder.h"

#include "CanOpenObjectTable.h"
#include "JointFrameTable.h"
#include "PtFrameCodec.h"
#include "transport/ErrCode.h"

#include <cstring>

using namespace canopenobj;

namespace {

// Sign- or zero-extends the low `size` bytes. With size 2 and signed, 0xFF38 has bit 15 set, so
// the upper half is filled with ones and the result is -200; unsigned it stays 65336.
int32_t extend(uint32_t raw, int size, bool isSigned)
{
    // Also keeps the mask shift below 32 bits, where it would be undefined.
    if (size >= 4)
        return static_cast<int32_t>(raw);
    const uint32_t mask = (uint32_t(1) << (8 * size)) - 1;
    raw &= mask;
    if (isSigned && (raw >> (8 * size - 1)) & 1)
        raw |= ~mask;
    return static_cast<int32_t>(raw);
}

int uploadSize(uint8_t cs)
{
    switch (cs) {
    case kUpload1:
        return 1;
    case kUpload2:
        return 2;
    case kUpload3:
        return 3;
    // This specifier states no byte count, so all four data bytes are taken.
    case kUpload4:
    case kUploadNoSize:
        return 4;
    default:
        return 0;
    }
}

} // namespace

QByteArray MotorCanOpen4ProtCoder::encodeMsg(const CtrlMsg &msg)
{
    if (msg.msgType == kPtControlType)
        return QByteArray(reinterpret_cast<const char *>(msg.payload), ptframe::kFrameBytes);

    const uint8_t cs = codeCs(msg.msgType);
    const Object *obj = find(codeIndex(msg.msgType), codeSub(msg.msgType));
    if (!obj)
        return {};
    if (cs == kUploadRequest) {
        if (!(obj->access & ReadOnly))
            return {};
    } else if (cs == kDownload1 || cs == kDownload2 || cs == kDownload4) {
        // A write must match the object's size, so no byte of a neighbour is touched.
        if (!(obj->access & WriteOnly) || cs != downloadCs(obj->size))
            return {};
    } else {
        return {};
    }
    // Data bytes beyond the object's size stay zero.
    QByteArray out(8, '\0');
    auto *b = reinterpret_cast<uint8_t *>(out.data());
    b[0] = cs;
    b[1] = static_cast<uint8_t>(obj->index);
    b[2] = static_cast<uint8_t>(obj->index >> 8);
    b[3] = obj->subIndex;
    if (cs != kUploadRequest)
        std::memcpy(b + 4, msg.payload, obj->size);
    return out;
}

int MotorCanOpen4ProtCoder::decodeMsg(const QByteArray &bytes, CtrlMsg &msg)
{
    const uint8_t head = msg.head;
    resetCtrlMsg(msg, head);
    const auto *b = reinterpret_cast<const uint8_t *>(bytes.constData());
    const int len = static_cast<int>(bytes.size());

    if (head == kCanHeadPt) {
        if (len < ptframe::kFrameBytes)
            return ERR_DECODE_NO_ENTRY;
        msg.msgType = kPtStatusType;
        std::memcpy(msg.payload, b, ptframe::kFrameBytes);
        return SUCCESS;
    }
    if (len < 4)
        return ERR_DECODE_NO_ENTRY;
    const uint8_t cs = b[0];
    const uint16_t index = static_cast<uint16_t>(b[1] | b[2] << 8);
    const uint8_t sub = b[3];
    const Object *obj = find(index, sub);
    if (!obj)
        return ERR_DECODE_NO_ENTRY;

    // A write confirmation carries no value, so the payload stays zeroed.
    if (cs == kDownloadResponse) {
        msg.msgType = code(cs, index, sub);
        return SUCCESS;
    }
    if (cs == kAbort) {
        if (len < 8)
            return ERR_DECODE_NO_ENTRY;
        msg.msgType = code(cs, index, sub);
        std::memcpy(msg.payload, b + 4, 4);
        return SUCCESS;
    }
    const int n = uploadSize(cs);
    // Zero means the specifier is no upload reply; the length check covers the reads of b[4 + i]
    // below.
    if (n == 0 || len < 4 + n)
        return ERR_DECODE_NO_ENTRY;
    uint32_t raw = 0;
    for (int i = 0; i < n; ++i)
        raw |= uint32_t(b[4 + i]) << (8 * i);
    // The narrower of reply and object sets the sign bit: a 4-byte reply of 0x0000FFFF for a
    // signed 2-byte object gives -1.
    const int32_t value = extend(raw, std::min<int>(n, obj->size), obj->isSigned);
    msg.msgType = code(cs, index, sub);
    jointframe::writeI32(msg.payload, value);
    return SUCCESS;
}
