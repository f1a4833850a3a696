/*
 * Converts the controller's SDO codes to EtherCAT request frames and checks replies against the
 * code the request table expects. Both directions use a 24-bit object key, index << 8 | subindex,
 * joined with a command specifier for the lookups. The table entry, not the message, settles the
 * write width, and the expected reply code settles which replies are accepted.
 */
#include "MotorECATPortCoder.h"

#include "CanOpenObjectTable.h"
#include "EcatObjectTable.h"
#include "JointFrameTable.h"
#include "transport/ErrCode.h"

#include <cstring>

using namespace ecatobj;

namespace {

constexpr uint8_t kWriteCs[] = {canopenobj::kDownload1, canopenobj::kDownload2, canopenobj::kDownload4};

int valueBytes(uint8_t cs)
{
    return cs == canopenobj::kDownload1 ? 1 : cs == canopenobj::kDownload2 ? 2 : 4;
}

// Text objects are recognised by the handler of their read request, so the lookup uses the upload
// specifier whatever frame arrived.
bool isTextObject(uint32_t object)
{
    const Request *r = findCardRequest(uint32_t(canopenobj::kUploadRequest) << 24 | object);
    return r && r->handler == Handler::TextRead;
}

} // namespace

QByteArray MotorECATPortCoder::encodeMsg(const CtrlMsg &msg)
{
    const uint8_t cs = canopenobj::codeCs(msg.msgType);
    const uint32_t object = msg.msgType & 0x00FFFFFF;
    const Request *request = nullptr;
    if (cs == canopenobj::kUploadRequest) {
        request = findCardRequest(msg.msgType);
    } else if (cs == canopenobj::kDownload1 || cs == canopenobj::kDownload2 || cs == canopenobj::kDownload4) {
        // The drive's object decides the width, whatever width the controller's table gives it.
        for (uint8_t w : kWriteCs) {
            // Widths are tried from 1 to 4 bytes and the first one the table knows wins.
            if ((request = findCardRequest(uint32_t(w) << 24 | object)))
                break;
        }
    }
    if (!request)
        return {};
    QByteArray out(8, '\0');
    auto *b = reinterpret_cast<uint8_t *>(out.data());
    // May differ from the message's specifier: a 4-byte write to an object served as 2 bytes goes
    // out as kDownload2 with the low two payload bytes.
    const uint8_t outCs = canopenobj::codeCs(request->code);
    b[0] = outCs;
    // The index goes out low byte first, then the subindex: object 0x606400 becomes 0x64, 0x60,
    // 0x00.
    b[1] = uint8_t(object >> 8);
    b[2] = uint8_t(object >> 16);
    b[3] = uint8_t(object);
    if (outCs != canopenobj::kUploadRequest)
        std::memcpy(b + 4, msg.payload, size_t(valueBytes(outCs)));
    return out;
}

int MotorECATPortCoder::decodeMsg(const QByteArray &bytes, CtrlMsg &msg)
{
    resetCtrlMsg(msg, msg.head);
    const auto *b = reinterpret_cast<const uint8_t *>(bytes.constData());
    const int len = int(bytes.size());
    if (len < 4)
        return ERR_DECODE_NO_ENTRY;
    // Swaps the index bytes back, so the tag has the same layout as a message type.
    const uint32_t tag = uint32_t(b[0]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[3];
    const uint8_t cs = b[0];
    const uint32_t object = tag & 0x00FFFFFF;
    const uint16_t index = uint16_t(object >> 8);

    if (cs == kAbort) {
        // An abort has its own specifier and cannot equal the expected reply code, so it is enough
        // that the object has one.
        if (len < 8 || !replyCode(uint32_t(canopenobj::kUploadRequest) << 24 | object))
            return ERR_DECODE_NO_ENTRY;
        msg.msgType = tag;
        std::memcpy(msg.payload, b + 4, 4);
        return SUCCESS;
    }
    // Comparing the whole tag also rejects a reply of the wrong width for a known object.
    if (replyCode(uint32_t(canopenobj::kUploadRequest) << 24 | object) != tag)
        return ERR_DECODE_NO_ENTRY;
    if (isTextObject(object)) {
        if (len < 8 || b[4] < 1 || b[4] > 11)
            return ERR_DECODE_NO_ENTRY;
        msg.msgType = tag;
        std::memcpy(msg.payload, b + 4, 4);
        return SUCCESS;
    }
    int32_t value;
    if (cs == kReply16) {
        if (len < 6)
            return ERR_DECODE_NO_ENTRY;
        const uint16_t raw = uint16_t(b[4] | b[5] << 8);
        // Raw 0xFFFE becomes -2 for a signed index and 65534 otherwise.
        value = isSigned16(index) ? int32_t(int16_t(raw)) : int32_t(raw);
    } else {
        if (len < 8)
            return ERR_DECODE_NO_ENTRY;
        value = int32_t(uint32_t(b[4]) | uint32_t(b[5]) << 8 | uint32_t(b[6]) << 16 | uint32_t(b[7]) << 24);
    }
    msg.msgType = tag;
    jointframe::writeI32(msg.payload, value);
    return SUCCESS;
}
