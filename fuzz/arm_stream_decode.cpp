// fuzz-libs: zem_coders
// Random TCP bytes from the arm: the stream scanner and the decoder never crash, every frame is
// whole, and what decodes is one of the arm's reply kinds with its exact length.
#include "coders/ArmWireTable.h"
#include "coders/RobotArmProtCoder.h"
#include "transport/ErrCode.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StreamFrameScanner scanner = armwire::makeScanner();
    scanner.append(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    RobotArmProtCoder coder;
    QByteArray frame;
    while (scanner.next(frame)) {
        if (frame.size() != 2 + uint8_t(frame[1]))
            std::abort();
        CtrlMsg msg;
        resetCtrlMsg(msg);
        const int r = coder.decodeMsg(frame, msg);
        if (r == SUCCESS) {
            const WireMsgDef *def = armwire::find(static_cast<ArmMsg>(msg.msgType));
            if (!def || def->dir != WireDir::ToHost || frame.size() != 3 + wiretable::fieldBytes(*def))
                std::abort();
        } else if (r != ERR_DECODE_NO_ENTRY) {
            std::abort();
        }
        uint8_t fields[32];
        wiretable::decodeBody(armwire::definitions(), WireDir::ToDevice, armwire::kTcp, scanner.bodyOf(frame), true,
                              fields, sizeof fields, nullptr);
    }
    return 0;
}
