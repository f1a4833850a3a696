// fuzz-libs: zem_transport zem_platform
// Response frames of the USB EtherCAT master box as the interface reads them: discovery, the
// answer checks and the process-data readers over whatever the box sends.
#include "platform/EcmUsbFrame.h"
#include "platform/NextwUsbLib.h"
#include "transport/ECMUSBInterface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {
class FuzzedBox : public NextwUsbBackend
{
public:
    std::array<uint8_t, EcmUsbFrame::kSize> frame{};
    bool open() override { return true; }
    void close() override {}
    bool write(const uint8_t *) override { return true; }
    bool read(uint8_t *out) override
    {
        std::memcpy(out, frame.data(), frame.size());
        return true;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedBox box;
    std::memcpy(box.frame.data(), data, std::min(size, box.frame.size()));
    setNextwUsbBackend(&box);
    ECMUSBInterface usb(1);
    usb.openUSB();
    usb.usbRead();
    (void)usb.checkSetAxisRsp();
    (void)usb.checkSetDCRsp();
    (void)usb.masterRspText();
    (void)usb.sdoRspText();
    for (int id = -1; id <= 42; ++id) {
        (void)usb.getSlvStatusWord(id);
        (void)usb.slvRspText(id);
    }
    usb.buildLogicalMapping();
    usb.usbRead();
    for (int id = -1; id <= 42; ++id) {
        (void)usb.checkSlvState(id, 17);
        (void)usb.getSlvCurPos(id);
    }
    (void)usb.getAllSlvData();
    usb.closeUSB();
    setNextwUsbBackend(nullptr);
    return 0;
}
