/*
 * Checks the slave count of a USB box in five situations: a free box, no box, a box that refuses
 * PRE_OP, one already run by a device, and one whose read hangs. Without a running device the
 * count opens the link, asks the box and closes the link again; with one, the device answers
 * instead. A time limit guards the count and closes the link to release a hung read.
 */
#include "ECMUSBDevice.h"
#include "ECMUSBDeviceMap.h"
#include "EcmUsbSlaveCount.h"
#include "SimEcatDrive.h"
#include "TestWait.h"
#include "SimEcmUsbBox.h"
#include "platform/NextwUsbLib.h"

#include <QElapsedTimer>
#include <array>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

namespace {

// A box whose reads hang until the link is closed (a USB transfer that never completes).
class HangingBox : public NextwUsbBackend
{
public:
    bool open() override { return true; }
    void close() override
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_wake.notify_all();
    }
    bool write(const uint8_t *) override { return true; }
    // Counts a read when it returns, not when it starts, so reads() above 0 proves that a blocked
    // call was released. m_closed is never reset, so later reads fail without waiting.
    bool read(uint8_t *) override
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [&] { return m_closed; });
        ++m_reads;
        return false;
    }
    int reads()
    {
        std::lock_guard lock(m_mutex);
        return m_reads;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_closed = false;
    int m_reads = 0;
};

class EcmUsbSlaveCountTest : public ::testing::Test
{
protected:
    void TearDown() override { setNextwUsbBackend(nullptr); }
};

TEST_F(EcmUsbSlaveCountTest, CountsTheBoxAndClosesTheLink)
{
    auto box = SimEcmUsbBox::withDrives(2);
    setNextwUsbBackend(box.get());
    EXPECT_EQ(countUsbBoxSlaves(3000), 2);
    EXPECT_FALSE(NextwUsbWrite(std::array<uint8_t, 504>{}.data(), 504));
}

TEST_F(EcmUsbSlaveCountTest, FailuresCountAsNoSlaves)
{
    setNextwUsbBackend(nullptr);
    // Where getSlaveCount gives -1, this count gives 0, the same as for an empty box.
    EXPECT_EQ(countUsbBoxSlaves(3000), 0); // no box

    auto refusing = SimEcmUsbBox::withDrives(3);
    refusing->setRefusedState(2);
    setNextwUsbBackend(refusing.get());
    EXPECT_EQ(countUsbBoxSlaves(3000), 0);
    // PRE_OP refused leaves the link open in the count; the guard closes it.
    EXPECT_FALSE(NextwUsbWrite(std::array<uint8_t, 504>{}.data(), 504));
}

TEST_F(EcmUsbSlaveCountTest, RunningDeviceAnswersWithoutClosingTheLink)
{
    auto box = SimEcmUsbBox::withDrives(3);
    setNextwUsbBackend(box.get());
    const auto alloc = allocECATDevice(7);
    ASSERT_TRUE(alloc.second);
    ECMUSBDevice *const device = alloc.first; // a plain name: lambdas may capture it
    ASSERT_EQ(device->openDevice(1000), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return device->initDone(); }, 5000));
    EXPECT_EQ(countUsbBoxSlaves(3000), 3);
    // A count over the link would have left the master in INIT (1); state 8 shows that the box was
    // not disturbed.
    EXPECT_EQ(device->masterState(), 8);
    const int writes = box->writes();
    ASSERT_TRUE(zem::test::waitUntil([&] { return box->writes() > writes + 10; }));
    EXPECT_EQ(device->usbFailCount(), 0); // the link stayed open
    releaseECMUSBDevice(7);
    // With the device released, -1 says that no running device can answer.
    EXPECT_EQ(runningEcmUsbSlaveCount(), -1);
}

TEST_F(EcmUsbSlaveCountTest, HangingBoxIsCutOffByTheGuard)
{
    HangingBox box;
    setNextwUsbBackend(&box);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(countUsbBoxSlaves(200), 0);
    EXPECT_LT(timer.elapsed(), 1500);
    // The close released the hung read; the overrunning worker then fails its remaining calls.
    for (int i = 0; i < 200 && box.reads() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(box.reads(), 1);
    // Gives the worker time to finish its remaining calls before the box is unplugged and goes out
    // of scope.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    setNextwUsbBackend(nullptr);
}

} // namespace
