// The agent search answer's EtherCAT counts, asked for from a thread other than the GUI thread.
#include "ECMPCIEDevice.h"
#include "EcatAgentCounts.h"
#include "EcatDeviceMap.h"
#include "LocalAgentApi.h"
#include "SimEcatCard.h"
#include "SimEcatDrive.h"
#include "TestWait.h"
#include "connections/AgentDeviceApi.h"
#include "platform/EcmXfuLib.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using zem::test::waitUntil;

namespace {

class EcatAgentCounts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        card.setDevTypes({1}); // the PCIe card only: its USB variant finds nothing
        card.addSlave(std::make_shared<SimEcatDrive>());
        card.addSlave(std::make_shared<SimEcatDrive>());
        setEcmCardBackend(&card);
    }
    void TearDown() override
    {
        EcatDeviceMap::instance().releaseAll();
        setEcmCardBackend(nullptr);
    }

    // Runs f on a worker while this (the GUI) thread keeps its event loop going.
    template <typename F> void offGuiThread(F f, int timeoutMs = 10000)
    {
        std::atomic<bool> done{false};
        std::thread worker([&] {
            f();
            done = true;
        });
        const bool ok = waitUntil([&] { return done.load(); }, timeoutMs);
        worker.join();
        ASSERT_TRUE(ok);
    }

    SimEcatCard card;
};

TEST_F(EcatAgentCounts, TheDefaultApiCountsTheCardFromAWorkerOnTheGuiThread)
{
    SearchNum counts{9, 9, 9, 9};
    offGuiThread([&] { counts = localAgentDefaultDeviceApi().deviceCounts(); });
    EXPECT_EQ(counts.xfuPcieSlvNum, 2);
    EXPECT_EQ(counts.xfuUsbSlvNum, 0);
    EXPECT_EQ(counts.usbSlvNum, 0) << "no USB master box attached";
    EXPECT_EQ(card.openCount(), 1);
    EXPECT_FALSE(card.running()) << "the count closes the card again";

    // Under a running master the count answers from it and leaves the bus alone.
    ECMPCIEDevice *dev = EcatDeviceMap::instance().findOrCreate(0);
    ASSERT_EQ(dev->connectEcatSlave(1, 0, 0, 1000000), 0);
    SearchNum again{0, 0, 0, 0};
    offGuiThread([&] { ASSERT_TRUE(fillEcatCountsOnGuiThread(again, 5000)); });
    EXPECT_EQ(again.xfuPcieSlvNum, 2);
    EXPECT_EQ(card.openCount(), 2);
    EXPECT_TRUE(card.running());
    EXPECT_EQ(dev->checkDeviceState(), 0);
}

TEST_F(EcatAgentCounts, ABusyGuiThreadBoundsTheWaitAndTheLateCountIsSkipped)
{
    SearchNum counts{3, 7, 7, 7};
    std::atomic<bool> answered{true};
    QElapsedTimer timer;
    timer.start();
    // This thread does not run its event loop while the worker waits.
    std::thread worker([&] { answered = fillEcatCountsOnGuiThread(counts, 100); });
    worker.join();
    EXPECT_FALSE(answered.load());
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(counts.deviceNum, 3) << "only the EtherCAT fields are touched";
    EXPECT_EQ(counts.usbSlvNum, 0);
    EXPECT_EQ(counts.xfuPcieSlvNum, 0);
    EXPECT_EQ(counts.xfuUsbSlvNum, 0);

    // The queued count comes up now and is skipped: the card is not opened for nobody.
    QCoreApplication::processEvents();
    QThread::msleep(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(card.openCount(), 0);
}

TEST_F(EcatAgentCounts, OnTheGuiThreadTheCountRunsAtOnce)
{
    SearchNum counts{0, 0, 0, 0};
    EXPECT_TRUE(fillEcatCountsOnGuiThread(counts, 0));
    EXPECT_EQ(counts.xfuPcieSlvNum, 2);
}

} // namespace
