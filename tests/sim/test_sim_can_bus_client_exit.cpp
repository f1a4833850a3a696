// A process that dies or ends while it holds adapters open must not leave them "in use" on the
// bench: the next process has to be able to open them at once.
#include "ControlCanLib.h"
#include "PcanBasicLib.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"
#include "helpers/AdapterChannels.h"

#include "TestWait.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <unistd.h>

using Kind = SimCanBus::Kind;

namespace {

using namespace adapterchannels;

enum class HolderEnd { Killed, ExitsWithoutClosing };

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

TEST_P(SimCanBusClientExit, AdaptersOfAGoneProcessOpenAgainAtOnce)
{
    // The holder is a program of its own: a fork of this process, whose bus server thread runs,
    // can hang in the child on a lock held by that thread.
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const bool exits = GetParam() == HolderEnd::ExitsWithoutClosing;
    holder.start(QStringLiteral(ZEM_ADAPTER_HOLDER_EXE),
                 {QString::fromStdString(m_endpoint), exits ? QStringLiteral("exit") : QStringLiteral("kill")});
    ASSERT_TRUE(holder.waitForStarted(5000));
    ASSERT_TRUE(zem::test::waitUntil([&] { return holder.canReadLine(); }, 5000)) << "the holder never answered";
    EXPECT_EQ(holder.readLine().trimmed(), QByteArray("ready 1")) << "the holder could not open both adapters";
    EXPECT_TRUE(m_bus.isOpen(Kind::Pcan, 0));
    EXPECT_TRUE(m_bus.isOpen(Kind::ControlCan, 0));

    if (exits) {
        holder.write("go\n");
        holder.closeWriteChannel();
    } else {
        holder.kill();
    }
    ASSERT_TRUE(holder.waitForFinished(5000));
    if (exits) {
        EXPECT_TRUE(holder.exitStatus() == QProcess::NormalExit && holder.exitCode() == 0)
            << "the holder did not end cleanly: " << holder.exitCode();
        const auto sent = m_bus.hostFrames(Kind::ControlCan, 0, 0);
        EXPECT_TRUE(!sent.empty() && sent.back().id == kFarewellId) << "a call made at exit never reached the bench";
    } else {
        EXPECT_EQ(holder.exitStatus(), QProcess::CrashExit);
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

} // namespace
