// fuzz-libs: zem_coders
// Random SDO and PT frames: the CANopen decoder never crashes, reads beyond the frame or accepts
// an object outside its dictionary.
#include "coders/CanOpenObjectTable.h"
#include "coders/MotorCanOpen4ProtCoder.h"
#include "transport/ErrCode.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t head = data[0] & 1;
    const QByteArray frame(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    MotorCanOpen4ProtCoder coder;
    CtrlMsg msg;
    resetCtrlMsg(msg, head);
    const int r = coder.decodeMsg(frame, msg);
    if (r == SUCCESS && head == 0) {
        if (!canopenobj::find(canopenobj::codeIndex(msg.msgType), canopenobj::codeSub(msg.msgType)))
            std::abort();
    } else if (r != SUCCESS && r != ERR_DECODE_NO_ENTRY) {
        std::abort();
    }
    return 0;
}
