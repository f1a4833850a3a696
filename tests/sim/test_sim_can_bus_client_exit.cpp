// A process that dies or ends while it holds adapters open must not leave them "in use" on the
// bench: the next process has to be able to open them at once.
#include "ControlCanLib.h"
#include "PcanBasicLib.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"

#include "TestWait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using Kind = SimCanBus::Kind;

namespace {

constexpr TPCANBaudrate kPcan1M = 0x0014;

enum class HolderEnd { Killed, ExitsWithoutClosing };

bool openControlCanChannel()
{
    VCI_INIT_CONFIG config{};
    config.AccMask = 0xFFFFFFFFu;
    config.Timing0 = 0x00;
    config.Timing1 = 0x14; // 1 Mbit/s
    return VCI_OpenDevice(VCI_USBCAN2, 0, 0) == 1 && VCI_InitCAN(VCI_USBCAN2, 0, 0, &config) == 1
           && VCI_StartCAN(VCI_USBCAN2, 0, 0) == 1;
}

constexpr uint32_t kFarewellId = 0x7A1;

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

// Child process body, as the app holds a connected joint: the PCAN channel opened on the main
// thread, the ControlCAN channel by a worker that keeps polling it. Reports on `readyFd` whether
// everything opened, then waits to be killed, or until `goFd` has news and then ends without
// closing anything (not before the parent has seen the adapters open).
[[noreturn]] void holdAdapters(int readyFd, int goFd, HolderEnd end)
{
    if (end == HolderEnd::ExitsWithoutClosing)
        static ReleaseAtExit releaseAtExit;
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
    const char ready = (pcanOk && workerState == 1) ? 1 : 0;
    [[maybe_unused]] auto n = ::write(readyFd, &ready, 1);
    if (end == HolderEnd::ExitsWithoutClosing) {
        char go = 0;
        [[maybe_unused]] auto r = ::read(goFd, &go, 1);
        std::exit(0); // the worker still runs; nothing is closed or uninitialised
    }
    for (;;)
        ::pause();
}

class SimCanBusClientExit : public ::testing::TestWithParam<HolderEnd>
{
protected:
    void SetUp() override
    {
        m_bus.addAdapter(Kind::ControlCan, 0, 2);
        m_bus.addAdapter(Kind::Pcan, 0, 2);
        m_endpoint = "/tmp/zem-sim-bus-exit-" + std::to_string(::getpid());
        ASSERT_TRUE(m_server.start(m_endpoint));
        SimCanLink::setEndpoint(m_endpoint);
    }
    void TearDown() override
    {
        m_server.stop();
        SimCanLink::setEndpoint("/tmp/zem-sim-bus-none");
    }

    SimCanBus m_bus;
    SimCanBusServer m_server{m_bus};
    std::string m_endpoint;
};

} // namespace

TEST_P(SimCanBusClientExit, AdaptersOfAGoneProcessOpenAgainAtOnce)
{
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    int goFds[2];
    ASSERT_EQ(::pipe(goFds), 0);
    // Forked before this process makes any call of its own, so the child starts without a
    // connection to the bench.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        ::close(goFds[1]);
        holdAdapters(pipeFds[1], goFds[0], GetParam());
    }
    ::close(pipeFds[1]);
    ::close(goFds[0]);
    pollfd pfd{pipeFds[0], POLLIN, 0};
    char ready = 0;
    const bool answered = ::poll(&pfd, 1, 5000) == 1 && ::read(pipeFds[0], &ready, 1) == 1;
    ::close(pipeFds[0]);
    EXPECT_TRUE(answered && ready == 1) << "the child could not open both adapters";
    EXPECT_TRUE(m_bus.isOpen(Kind::Pcan, 0));
    EXPECT_TRUE(m_bus.isOpen(Kind::ControlCan, 0));

    if (GetParam() == HolderEnd::Killed) {
        ::kill(child, SIGKILL);
    } else {
        const char go = 1;
        [[maybe_unused]] auto w = ::write(goFds[1], &go, 1);
    }
    ::close(goFds[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (GetParam() == HolderEnd::ExitsWithoutClosing) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not end cleanly: " << status;
        const auto sent = m_bus.hostFrames(Kind::ControlCan, 0, 0);
        EXPECT_TRUE(!sent.empty() && sent.back().id == kFarewellId) << "a call made at exit never reached the bench";
    }

    // Polled without any request from this process, so nothing but the bench itself releases them.
    EXPECT_TRUE(zem::test::waitUntil([this] { return !m_bus.isOpen(Kind::Pcan, 0); }, 1000))
        << "the PCAN adapter stays in use";
    EXPECT_TRUE(zem::test::waitUntil([this] { return !m_bus.isOpen(Kind::ControlCan, 0); }, 1000))
        << "the ControlCAN adapter stays in use";

    EXPECT_EQ(CAN_Initialize(PCAN_USBBUS1, kPcan1M), PCAN_ERROR_OK);
    EXPECT_TRUE(openControlCanChannel());
    EXPECT_EQ(CAN_Uninitialize(PCAN_USBBUS1), PCAN_ERROR_OK);
    EXPECT_EQ(VCI_CloseDevice(VCI_USBCAN2, 0), 1u);
}

INSTANTIATE_TEST_SUITE_P(HolderEnds, SimCanBusClientExit,
                         ::testing::Values(HolderEnd::Killed, HolderEnd::ExitsWithoutClosing),
                         [](const auto &info) {
                             return info.param == HolderEnd::Killed ? std::string("Killed")
                                                                    : std::string("ExitsWithoutClosing");
                         });

// A second process whose own open failed (the PCAN stand-in then uninitialises the channel) or
// that tries any other request must leave the owner's adapter as it is.
TEST(SimCanBusOwnership, AnotherProcessCannotUseOrCloseAnOpenAdapter)
{
    using simcan::Op;
    using simcan::Status;
    constexpr uint32_t owner = 1;
    constexpr uint32_t other = 2;
    for (Kind kind : {Kind::ControlCan, Kind::Pcan}) {
        SCOPED_TRACE(int(kind));
        SimCanBus bus;
        bus.addAdapter(kind, 0, 2);
        auto request = [kind](Op op, uint32_t value = 0) {
            simcan::Request r;
            r.op = op;
            r.kind = kind;
            r.value = value;
            r.frame.id = 0x21;
            r.frame.len = 1;
            return r;
        };
        ASSERT_EQ(bus.handle(request(Op::Open), owner).status, Status::Ok);
        ASSERT_EQ(bus.handle(request(Op::Init, 1000000), owner).status, Status::Ok);
        ASSERT_EQ(bus.handle(request(Op::Start), owner).status, Status::Ok);
        simcan::Frame waiting;
        waiting.id = 0x581;
        bus.injectToHost(kind, 0, 0, waiting);

        for (Op op : {Op::Open, Op::Uninit, Op::Close, Op::UsbReset, Op::Init, Op::Start, Op::ResetChannel,
                      Op::ClearBuffer, Op::Status, Op::Read, Op::Send}) {
            EXPECT_EQ(bus.handle(request(op, op == Op::Init ? 500000 : 10), other).status, Status::InUse)
                << "op " << int(op);
        }
        EXPECT_TRUE(bus.isOpen(kind, 0));
        EXPECT_TRUE(bus.isStarted(kind, 0, 0));
        EXPECT_EQ(bus.channelBitRate(kind, 0, 0), 1000000u);
        EXPECT_EQ(bus.hostFrameCount(kind, 0, 0), 0u);
        const auto read = bus.handle(request(Op::Read, 10), owner);
        ASSERT_EQ(read.frames.size(), 1u) << "the owner's received frame is still there";
        EXPECT_EQ(read.frames[0].id, 0x581u);

        bus.releaseClient(owner);
        EXPECT_EQ(bus.handle(request(Op::Open), other).status, Status::Ok);
    }
}
