// fuzz-libs: zem_coders
// Random datagrams at the agent coder: it never crashes or reads past the datagram, whatever it
// accepts re-encodes to the same bytes, and it refuses only with its two codes.
#include "coders/UdpAgentCoder.h"
#include "transport/ErrCode.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray datagram(reinterpret_cast<const char *>(data), qsizetype(size));
    UdpAgentCoder coder;
    CtrlMsg msg;
    resetCtrlMsg(msg);
    const int r = coder.decodeMsg(datagram, msg);
    if (r == SUCCESS) {
        if (msg.msgType >= uint32_t(kAgentMsgTypeCount))
            std::abort();
        const QByteArray again = coder.encodeMsg(msg);
        // Padded data requests re-encode without their padding.
        if (msg.msgType == AGENT_DATA_REQ) {
            if (again.size() > datagram.size() || again.mid(2) != datagram.mid(2, again.size() - 2))
                std::abort();
        } else if (again != datagram) {
            std::abort();
        }
    } else if (r != ERR_DECODE_NO_ENTRY && r != ERR_AGENT_BODY_LENGTH) {
        std::abort();
    }
    return 0;
}
