// fuzz-libs: zem_connections zem_coders
// Reply frames of the EtherCAT connections as the joint controller decodes them, and the request
// codes the card connection reads from encoded messages.
#include "coders/MotorECATPortCoder.h"
#include "connections/MasterECanConn.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    MotorECATPortCoder coder;
    CtrlMsg msg;
    resetCtrlMsg(msg);
    coder.decodeMsg(bytes, msg);
    const uint32_t code = MasterECanConn::requestCode(bytes);
    (void)MasterECanConn::msgHandlerMap().value(code);
    (void)MasterECanConn::reqRspCodeMap().value(code);
    return 0;
}
