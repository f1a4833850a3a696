// fuzz-libs: zem_coders
// Random CAN frames of the hand: the host decoder never crashes or reads beyond the frame, and
// what it accepts is a hand-to-host message of the CAN table; the hand side's reader likewise.
#include "coders/HandCanProtCoder.h"
#include "coders/HandWireTable.h"
#include "transport/ErrCode.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray frame(reinterpret_cast<const char *>(data), qsizetype(size));
    HandCanProtCoder coder;
    CtrlMsg msg;
    resetCtrlMsg(msg);
    const int r = coder.decodeMsg(frame, msg);
    if (r == SUCCESS) {
        const WireMsgDef *def = handwire::find(static_cast<HandMsg>(msg.msgType), handwire::kCan);
        if (!def || def->dir != WireDir::ToHost || size > 8 || int(size) < 1 + wiretable::fieldBytes(*def))
            std::abort();
    } else if (r != ERR_DECODE_NO_ENTRY) {
        std::abort();
    }
    uint8_t fields[16];
    int len = 0;
    wiretable::decodeBody(handwire::definitions(), WireDir::ToDevice, handwire::kCan, frame, false, fields,
                          sizeof fields, &len);
    return 0;
}
