// fuzz-libs: zem_sim
// Random frame sequences from the bus into the simulated joint module and CANopen drive: bus
// frames are outside input to the bench, so no sequence may crash a device or wedge its state.
#include "SimCanOpenDrive.h"
#include "SimJointModule.h"

#include <chrono>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static auto now = std::chrono::steady_clock::time_point{};
    auto clock = [] { return now; };
    SimJointModule::Config mc;
    mc.moduleId = 5;
    SimJointModule module(mc, clock);
    SimCanOpenDrive::Config dc;
    dc.nodeId = 3;
    SimCanOpenDrive drive(dc, clock);
    // Each frame: selector (id kind and time step), length, then up to 8 bytes.
    static const uint32_t ids[] = {5, 0x505, 0x603, 0x503, 6};
    size_t at = 0;
    while (at + 2 <= size) {
        simcan::Frame f;
        f.id = ids[data[at] % 5];
        now += std::chrono::milliseconds(data[at] >> 3);
        f.len = data[at + 1] % 9;
        at += 2;
        const size_t n = std::min<size_t>(f.len, size - at);
        std::memcpy(f.data, data + at, n);
        at += n;
        module.onFrame(f);
        drive.onFrame(f);
    }
    module.withState([](SimJointState &s) { s.advance(0.01); });
    return 0;
}
