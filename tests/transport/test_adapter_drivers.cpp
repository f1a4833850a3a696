/*
 * Runs the ControlCAN and PCAN drivers against the simulated bus of SimBusTest and checks both
 * ends. A test opens an adapter, initialises and starts a channel and moves frames, then asks the
 * bus what really arrived: bit rate, channel state, frame length and flags. Failures are scripted
 * on the bus before the driver call that is to meet them. Log texts are compared too, so a changed
 * message breaks these tests. The last test goes one layer up and checks the status codes
 * CanDeviceQueued makes of the library's results.
 */
#include "CanDeviceQueued.h"
#include "PCANWinInterface.h"
#include "SimBusFixture.h"
#include "SimCanNode.h"
#include "ZhcxCANInterface.h"

#include "TransportLogCapture.h"

#include <gtest/gtest.h>
#include <vector>

using zem::test::CaptureStderr;
using zem::test::CaptureStdout;
using zem::test::GetCapturedStderr;
using zem::test::GetCapturedStdout;

namespace {
// The two lists differ, and the refusal tests rely on it: 5 is a PCAN rate that ControlCAN
// refuses, while 200, 400 and 666 are ControlCAN rates that PCAN refuses.
const std::vector<int> kControlCanRates = {10, 20, 33, 40, 50, 66, 80, 83, 100, 125, 200, 250, 400, 500, 666, 800, 1000};
const std::vector<int> kPcanRates = {5, 10, 20, 33, 47, 50, 83, 95, 100, 125, 250, 500, 800, 1000};
} // namespace

using ControlCanDriver = SimBusTest;
using PcanDriver = SimBusTest;

TEST_F(ControlCanDriver, EveryTableRateReachesTheBusAtThatRate)
{
    // The rate is handed to openDevice but takes effect in initCAN, so each rate gets a new
    // adapter object and a full open and close.
    for (int kbps : kControlCanRates) {
        ZhcxCANInterface adapter;
        ASSERT_EQ(adapter.openDevice(4, 0, kbps), 1);
        EXPECT_EQ(adapter.initCAN(0), 1) << kbps;
        const uint32_t onBus = bus->channelBitRate(Kind::ControlCan, 0, 0);
        EXPECT_TRUE(simcan::bitRatesMatch(onBus, uint32_t(kbps) * 1000)) << kbps << " kbit/s ran at " << onBus;
        adapter.closeDevice();
    }
    // Pins the two timing values themselves for 500 kbit/s; the loop above compares just the
    // resulting rate.
    const auto *t = ZhcxCANInterface::findBitTiming(500);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->timing0, 0x00);
    EXPECT_EQ(t->timing1, 0x1C);
}

TEST_F(ControlCanDriver, RateOutsideTheTableIsRefused)
{
    // openDevice accepts these rates, and the refusal comes from initCAN. The bus must still
    // report rate 0 afterwards, which shows that no fallback rate was set.
    for (int kbps : {0, 5, 300, 1001}) {
        ZhcxCANInterface adapter;
        ASSERT_EQ(adapter.openDevice(4, 0, kbps), 1);
        CaptureStdout();
        EXPECT_NE(adapter.initCAN(0), 1) << kbps;
        EXPECT_NE(GetCapturedStdout().find("init failed"), std::string::npos);
        EXPECT_EQ(bus->channelBitRate(Kind::ControlCan, 0, 0), 0u) << "nothing configured at " << kbps;
        adapter.closeDevice();
    }
}

TEST_F(ControlCanDriver, ChannelsOpenStartAndTexts)
{
    ZhcxCANInterface adapter;
    ASSERT_EQ(adapter.openDevice(4, 0, 1000), 1);
    CaptureStdout();
    // The adapter has channels 0 and 1, so 2 is the first index out of range.
    EXPECT_EQ(adapter.initCAN(2), -1);
    EXPECT_EQ(GetCapturedStdout(), "init failed\n");
    EXPECT_EQ(adapter.initCAN(1), 1);
    EXPECT_EQ(adapter.startCAN(3), 1) << "any channel above 0 starts channel 1";
    EXPECT_TRUE(bus->isStarted(Kind::ControlCan, 0, 1));
    CaptureStdout();
    EXPECT_NE(adapter.startCAN(0), 1) << "channel 0 was not initialised";
    EXPECT_EQ(GetCapturedStdout(), "start 0 fail.\n");
    CaptureStdout();
    adapter.clearBuffer(1);
    EXPECT_EQ(GetCapturedStdout(), "clearBuffer 1 1\n");
    // Channel 1 must still be started after this call, because the sends below go out on it.
    EXPECT_EQ(adapter.resetCAN(1, 0), 0);
    EXPECT_TRUE(bus->isStarted(Kind::ControlCan, 0, 1)) << "resetCAN touches nothing";

    const uint8_t empty = 0;
    EXPECT_TRUE(adapter.sendData(1, 0x7, 0, 0, &empty, 0));
    // Twelve bytes are cut to the 8 a classic CAN frame holds: the length reads 8 and the last
    // byte kept, data[7], is 8.
    const uint8_t twelve[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_TRUE(adapter.sendData(1, 0x8, 0, 0, twelve, 12));
    const auto frames = bus->hostFrames(Kind::ControlCan, 0, 1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].len, 0);
    EXPECT_EQ(frames[1].len, 8) << "at most 8 bytes go out";
    EXPECT_EQ(frames[1].data[7], 8);
    adapter.closeDevice();
    EXPECT_FALSE(bus->isOpen(Kind::ControlCan, 0));
}

TEST_F(ControlCanDriver, InitOfOneChannelKeepsTheOthersFrames)
{
    ZhcxCANInterface adapter;
    ASSERT_EQ(adapter.openDevice(4, 0, 500), 1);
    ASSERT_EQ(adapter.initCAN(0), 1);
    ASSERT_EQ(adapter.startCAN(0), 1);
    simcan::Frame f;
    f.id = 0x21;
    f.len = 2;
    // The frame is put in before channel 1 is initialised, so it is already waiting on channel 0
    // when that initialisation runs.
    bus->injectToHost(Kind::ControlCan, 0, 0, f);
    ASSERT_EQ(adapter.initCAN(1), 1);
    CanDataStruct out[4];
    EXPECT_EQ(adapter.receive(0, out, 4), 1) << "opening channel 1 must not drop channel 0's frames";
    EXPECT_EQ(out[0].id, 0x21u);
    EXPECT_EQ(adapter.receive(0, out, 4), 0) << "nothing waiting";
    adapter.closeDevice();
}

TEST_F(ControlCanDriver, AdapterListAndVersionTexts)
{
    // Joins adapter 0 from the fixture, so two adapters are listed and this one comes second.
    bus->addAdapter(Kind::ControlCan, 1, 2, "SN-2", "USBCAN-II");
    QList<ZhcxCANInterface::DeviceInfo> list;
    EXPECT_EQ(ZhcxCANInterface::readDeviceList(10, list), 2);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].serial, QStringLiteral("SN-2"));
    EXPECT_EQ(list[1].channelCount, 2);
    EXPECT_EQ(list[0].versions[0], QStringLiteral("V1.00"));
    // The expected texts are the hex digits without leading zeros and with a dot after the first:
    // 0x0310 gives 310 and so V3.10, while 0x0005 has nothing left to follow the dot.
    EXPECT_EQ(ZhcxCANInterface::versionText(0x0005), QStringLiteral("V5."));
    EXPECT_EQ(ZhcxCANInterface::versionText(0x0310), QStringLiteral("V3.10"));
    // The first argument caps the list: two adapters are present, one is returned.
    EXPECT_EQ(ZhcxCANInterface::readDeviceList(1, list), 1);

    CaptureStdout();
    ZhcxCANInterface adapter;
    adapter.getDeviceList();
    EXPECT_EQ(GetCapturedStdout(), "getDeviceList 2\n"
                                   "Can device Info 0 V1.00 V3.10 V2.00 V5. 2 SIM4-0 USBCAN-II\n"
                                   "Can device Info 1 V1.00 V3.10 V2.00 V5. 2 SN-2 USBCAN-II\n");
    bus->setAdapterPresent(Kind::ControlCan, 1, false);
    EXPECT_EQ(ZhcxCANInterface::readDeviceList(10, list), 1);
}

TEST_F(PcanDriver, EveryTableRateAndRefusedRates)
{
    for (int kbps : kPcanRates) {
        PCANWinInterface adapter;
        adapter.openDevice(5, 0, kbps);
        ASSERT_EQ(adapter.initCAN(0), 1) << kbps;
        const uint32_t onBus = bus->channelBitRate(Kind::Pcan, 0, 0);
        EXPECT_TRUE(simcan::bitRatesMatch(onBus, uint32_t(kbps) * 1000)) << kbps << " kbit/s ran at " << onBus;
    }
    // The first three rates are valid for ControlCAN, 0 and 300 for neither adapter. The log line
    // is written even though the rate is refused, and it names handle 0x52, which is 0x51 plus
    // channel 1.
    for (int kbps : {200, 400, 666, 0, 300}) {
        PCANWinInterface adapter;
        adapter.openDevice(5, 0, kbps);
        CaptureStdout();
        EXPECT_EQ(adapter.initCAN(1), 0) << kbps << " must not run at 500 kbit/s";
        const std::string out = GetCapturedStdout();
        EXPECT_NE(out.find("PCAN initCAN: canIndex=1, handle=0x52, bitrate=" + std::to_string(kbps)), std::string::npos) << out;
        EXPECT_FALSE(bus->isStarted(Kind::Pcan, 0, 1));
    }
    // bitRateCode returns whether the rate is known and writes the code through its second
    // argument.
    uint16_t code = 0;
    ASSERT_TRUE(PCANWinInterface::bitRateCode(1000, code));
    EXPECT_EQ(code, 0x0014);
}

TEST_F(PcanDriver, SendFramesFlagsAndTexts)
{
    PCANWinInterface adapter;
    adapter.openDevice(5, 0, 1000);
    const uint8_t data[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The failure texts of sendData are logged as warnings, which is why the warnings-only capture
    // sees them.
    CaptureStderr();
    EXPECT_FALSE(adapter.sendData(2, 1, 0, 0, data, 1));
    EXPECT_EQ(GetCapturedStderr(), "PCAN sendData failed: channel 2 not initialized!\n");

    CaptureStdout();
    ASSERT_EQ(adapter.initCAN(2), 1);
    ASSERT_EQ(adapter.startCAN(2), 1);
    EXPECT_EQ(GetCapturedStdout(), "PCAN initCAN: canIndex=2, handle=0x53, bitrate=1000\n"
                                   "PCAN Initialize success for channel 2\n"
                                   "PCAN startCAN success for channel 2\n");
    // The two arguments after the id are the remote and the extended flag, in that order: 0, 1
    // gives an extended data frame and 1, 1 an extended remote frame. The remote frame carries no
    // data, so a null pointer with length 0 must be accepted.
    EXPECT_TRUE(adapter.sendData(2, 0x11, 0, 0, data, 12));
    EXPECT_TRUE(adapter.sendData(2, 0x12, 0, 1, data, 2));
    EXPECT_TRUE(adapter.sendData(2, 0x13, 1, 1, nullptr, 0));
    const auto frames = bus->hostFrames(Kind::Pcan, 0, 2);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].len, 8);
    EXPECT_EQ(frames[1].flags, simcan::kFrameExtended);
    EXPECT_EQ(frames[2].flags, simcan::kFrameExtended | simcan::kFrameRemote);

    // From here the bus refuses sends on channel 2, and sendData has to return false and log the
    // channel, the handle (0x51 + 2 = 0x53), the id in hex and the error code.
    bus->setSendFailure(Kind::Pcan, 0, 2, true);
    CaptureStderr();
    EXPECT_FALSE(adapter.sendData(2, 0x1A, 0, 0, data, 1));
    EXPECT_EQ(GetCapturedStderr(),
              "PCAN sendData failed: channel=2, handle=0x53, ID=0x1a, error=0x1\n");

    CanDataStruct out[2];
    // With room for no frames, receive returns 0.
    EXPECT_EQ(adapter.receive(2, out, 0), 0);
    // Both closes fall into one capture, so the single expected line proves that the second one
    // logged nothing.
    CaptureStdout();
    adapter.closeDevice();
    adapter.closeDevice();
    EXPECT_EQ(GetCapturedStdout(), "PCAN Uninitialize success for channel 2 handle=0x53\n")
        << "the second close does nothing";
    CaptureStdout();
    EXPECT_EQ(adapter.resetDevice(), 0);
    EXPECT_EQ(GetCapturedStdout(), "");
}

TEST_F(PcanDriver, StartFailureAndNoBench)
{
    // Initialisation still succeeds; the scripted code shows up in startCAN, which returns 0 and
    // logs it in hex.
    bus->setStartFailure(Kind::Pcan, 0, 0, 0x1234);
    PCANWinInterface adapter;
    adapter.openDevice(5, 0, 500);
    ASSERT_EQ(adapter.initCAN(0), 1);
    CaptureStdout();
    EXPECT_EQ(adapter.startCAN(0), 0);
    EXPECT_EQ(GetCapturedStdout(), "PCAN startCAN failed for channel 0, handle=0x51, error: 0x1234\n");
    adapter.closeDevice();

    server->stop();
    CaptureStdout();
    EXPECT_EQ(adapter.initCAN(0), 0) << "no bench: the adapter is not there";
    // The text does not matter here, but the capture has to be ended so that the previous message
    // handler comes back.
    GetCapturedStdout();
}

// Open, init and start failures of the adapter as the queued device reports them.
TEST_F(ControlCanDriver, OpenInitStartStatusMapping)
{
    struct Case {
        int32_t openResult;
        int status;
    };
    // Results from 0 down to -4 map to 1284 plus the result, so -3 gives 1281. Values outside that
    // range, here -5 and 2, share 1285.
    for (const Case &c : {Case{0, 1284}, Case{-1, 1283}, Case{-2, 1282}, Case{-3, 1281}, Case{-4, 1280},
                          Case{-5, 1285}, Case{2, 1285}}) {
        bus->setOpenFailure(Kind::ControlCan, 0, c.openResult);
        CanDeviceQueued device;
        CaptureStdout();
        EXPECT_EQ(device.openCan(4, 0, 0, 1000), c.status) << "library result " << c.openResult;
        GetCapturedStdout();
        EXPECT_EQ(device.deviceState(), CanDeviceBase::DeviceNotOpen);
    }
    // Lifts the scripted open failure, so that the next opens get as far as init and start.
    bus->setOpenFailure(Kind::ControlCan, 0, std::nullopt);

    // Channel 0 fails at init and channel 1 at start, so one device shows both codes. Neither
    // failure may close the device, yet neither channel may count as open.
    bus->setInitFailure(Kind::ControlCan, 0, 0, 0);
    bus->setStartFailure(Kind::ControlCan, 0, 1, 0);
    CanDeviceQueued device;
    CaptureStdout();
    EXPECT_EQ(device.openCan(4, 0, 0, 1000), ERR_CAN_INIT);
    EXPECT_EQ(device.openCan(4, 0, 1, 1000), ERR_CAN_START);
    GetCapturedStdout();
    EXPECT_EQ(device.deviceState(), CanDeviceBase::DeviceOpen) << "the device stays open";
    EXPECT_EQ(device.checkChannelState(0), ERR_CAN_NOT_OPEN);
    EXPECT_EQ(device.checkChannelState(1), ERR_CAN_NOT_OPEN);

    bus->setAdapterPresent(Kind::ControlCan, 0, false);
    CanDeviceQueued absent;
    CaptureStdout();
    EXPECT_EQ(absent.openCan(0, 0, 0, 1000), 1284) << "absent adapter: the library's 0";
    EXPECT_EQ(absent.openCan(0, 3, 0, 1000), 1284) << "adapter index that does not exist";
    GetCapturedStdout();
}
