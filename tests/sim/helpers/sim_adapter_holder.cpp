// Holds the bench's adapters open as the app does with a connected joint, for the tests of what
// the bench does when such a process goes away. Started as a program of its own: a forked copy of
// a threaded test process can deadlock before it runs a line.
//   sim_adapter_holder <bench endpoint> kill|exit
// Prints "ready 1" (both adapters open) or "ready 0". With "kill" it then waits to be killed;
// with "exit" it waits for a line on standard input and ends without closing anything.
#include "ControlCanLib.h"
#include "PcanBasicLib.h"
#include "SimCanLink.h"
#include "AdapterChannels.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using namespace adapterchannels;

// As the app's device map does: made before the first library call, so it is destroyed at exit
// after the libraries' own statics and the main thread's thread-local state.
struct ReleaseAtExit {
    ~ReleaseAtExit()
    {
        VCI_CAN_OBJ frame{};
        frame.ID = kFarewellId;
        frame.DataLen = 1;
        VCI_Transmit(VCI_USBCAN2, 0, 0, &frame, 1);
        CAN_Uninitialize(PCAN_USBBUS1);
        VCI_CloseDevice(VCI_USBCAN2, 0);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || (std::strcmp(argv[2], "kill") != 0 && std::strcmp(argv[2], "exit") != 0)) {
        std::fprintf(stderr, "usage: %s <bench endpoint> kill|exit\n", argv[0]);
        return 2;
    }
    const bool exits = std::strcmp(argv[2], "exit") == 0;
    SimCanLink::setEndpoint(argv[1]);
    if (exits)
        static ReleaseAtExit releaseAtExit;
    // The PCAN channel opened on the main thread, the ControlCAN channel by a worker that keeps
    // polling it.
    const bool pcanOk = CAN_Initialize(PCAN_USBBUS1, kPcan1M) == PCAN_ERROR_OK;
    std::atomic<int> workerState{0}; // 0 opening, 1 open, 2 failed
    std::thread worker([&workerState] {
        workerState = openControlCanChannel() ? 1 : 2;
        VCI_CAN_OBJ frames[16];
        for (;;) {
            VCI_Receive(VCI_USBCAN2, 0, 0, frames, 16, 0);
            ::usleep(2000);
        }
    });
    worker.detach();
    while (workerState == 0)
        ::usleep(1000);
    std::printf("ready %d\n", pcanOk && workerState == 1 ? 1 : 0);
    std::fflush(stdout);
    if (exits) {
        char line[16];
        [[maybe_unused]] char *got = std::fgets(line, sizeof line, stdin);
        std::exit(0); // the worker still runs; nothing is closed or uninitialised
    }
    for (;;)
        ::pause();
}
