// fuzz-libs: zem_coders
// Random bytes as one RS-485 frame of the hand: the decoder accepts only whole frames with a good
// CRC that hold a hand-to-host message of the RS-485 table, and never crashes.
#include "coders/HandRs485ProtCoder.h"
#include "coders/HandWireTable.h"
#include "transport/ErrCode.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray frame(reinterpret_cast<const char *>(data), qsizetype(size));
    HandRs485ProtCoder coder;
    CtrlMsg msg;
    resetCtrlMsg(msg);
    const int r = coder.decodeMsg(frame, msg);
    if (r == SUCCESS) {
        const WireMsgDef *def = handwire::find(static_cast<HandMsg>(msg.msgType), handwire::kRs485);
        if (!def || def->dir != WireDir::ToHost || !handwire::isGoodRs485Frame(frame) ||
            int(size) != 3 + 1 + wiretable::fieldBytes(*def) + handwire::kCrcLen)
            std::abort();
    } else if (r != ERR_DECODE_NO_ENTRY) {
        std::abort();
    }
    return 0;
}
