// fuzz-libs: zem_coders
// Random frames on either channel of the joint module's own protocol: the decoder never crashes
// or reads beyond the frame, and whatever it accepts fits the table it claims to match.
#include "coders/JointFrameTable.h"
#include "coders/MotorCanProtCoder.h"
#include "coders/PtFrameCodec.h"
#include "transport/ErrCode.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t head = data[0] & 1;
    const QByteArray frame(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    MotorCanProtCoder coder;
    CtrlMsg msg;
    resetCtrlMsg(msg, head);
    const int r = coder.decodeMsg(frame, msg);
    if (r == SUCCESS) {
        const JointFrameDef *def = jointframe::find(static_cast<JointMsg>(msg.msgType));
        if (!def || def->dir != JointDir::ToHost || frame.size() < def->headerLen + jointframe::fixedFieldBytes(*def))
            std::abort();
        PtStatus st;
        if (def->msg == JointMsg::PtStatus && !ptframe::unpackStatus(frame, PtScaling(), st))
            std::abort();
    } else if (r != ERR_DECODE_NO_ENTRY) {
        std::abort();
    }
    // The module side reads host frames with the same table.
    uint8_t fields[16];
    int len = 0;
    jointframe::decode(JointDir::ToModule, head ? JointChannel::Pt : JointChannel::Normal, frame, fields,
                       sizeof fields, &len);
    return 0;
}
