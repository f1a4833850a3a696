// The joint search and the bit-rate detection through real joint operation objects, the CAN
// stack and the simulated bus (ControlCAN adapter 0).
#include "SearchBusTest.h"
#include "ControllerTable.h"
#include "MotorSearch.h"
#include "SimCanOpenDrive.h"
#include "SimJointModule.h"
#include "TestWait.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

// A module that hears every frame `delay` late, as when the adapter's receive path or a loaded
// host lags behind the probe's re-sends; its answers come that much later too.
class LateJointModule : public SimJointModule
{
public:
    LateJointModule(const Config &config, std::chrono::milliseconds delay)
        : SimJointModule(config)
        , m_delay(delay)
    {
        // The thread starts in the constructor body, when the mutex, the queue and the stop flag
        // that run() uses already exist.
        m_worker = std::thread([this] { run(); });
    }
    // The flag is set under the mutex that run() holds from its check of m_stop until it waits, so
    // the wake-up cannot fall between the two and get lost. The join comes before the members are
    // destroyed; frames not yet due are dropped.
    ~LateJointModule() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_worker.join();
    }
    // Only stores the frame with its due time and returns. The base class sees it later, on the
    // worker thread.
    void onFrame(const simcan::Frame &frame) override
    {
        std::lock_guard lock(m_mutex);
        // The time is read under the lock and the delay is constant, so the queue stays sorted by
        // due time and its front is the next one due. With a delay of 60 ms, frames heard at 0,
        // 10, 20 and 30 ms fall due at 60, 70, 80 and 90 ms.
        m_queue.push_back({std::chrono::steady_clock::now() + m_delay, frame});
        m_wake.notify_all();
    }

private:
    // Holds the mutex except while it waits or hands a frame on, so each look at the queue and the
    // stop flag is consistent.
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (m_queue.empty()) {
                m_wake.wait(lock);
                continue;
            }
            const auto due = m_queue.front().first;
            // A wake-up before the due time means a new frame, the stop request or a spurious
            // wake, so the loop starts again and checks m_stop first. Only a time-out or a due
            // time already past lets the frame through.
            if (m_wake.wait_until(lock, due) != std::cv_status::timeout && std::chrono::steady_clock::now() < due)
                continue;
            const simcan::Frame frame = m_queue.front().second;
            m_queue.pop_front();
            // Unlocked during the delivery, so onFrame can queue further frames while the base
            // class works on this one.
            lock.unlock();
            // The qualified name calls the base class directly; a plain onFrame would put the
            // frame back into the queue.
            SimJointModule::onFrame(frame);
            lock.lock();
        }
    }

    const std::chrono::milliseconds m_delay;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Due time and frame, oldest first, guarded by m_mutex.
    std::deque<std::pair<std::chrono::steady_clock::time_point, simcan::Frame>> m_queue;
    bool m_stop = false;
    // Must be joined before it is destroyed, otherwise std::thread ends the program.
    std::thread m_worker;
};

// The search under test and the simulated bus come from the base fixture; this class adds the
// modules to be found.
class MotorSearchTest : public SearchBusTest<MotorSearch>
{
protected:
    // The module is attached where the search will look, which depends on overInterfaces(). The
    // default of 1000 kbit/s matches the rate most scans here use; another rate makes the module
    // one that only the detection pass at that rate finds.
    std::shared_ptr<SimJointModule> joint(uint32_t id, int8_t model, bool variant, uint32_t kbps = 1000)
    {
        SimJointModule::Config c;
        c.moduleId = id;
        c.bitRateKbps = kbps;
        c.identity.modelNumber = model;
        c.identity.bVariant = variant;
        auto node = std::make_shared<SimJointModule>(c);
        // With no bench, ControlCAN adapter 0 channel 0 is the interface of PCAN channel 0.
        bus->attachNode(overInterfaces() ? Kind::Pcan : Kind::ControlCan, 0, 0, node);
        return node;
    }
    // Attaches to the ControlCAN adapter whatever overInterfaces() returns, so it fits tests of
    // the plain fixture.
    void lateJoint(uint32_t id, int8_t model, uint32_t kbps, std::chrono::milliseconds delay)
    {
        SimJointModule::Config c;
        c.moduleId = id;
        c.bitRateKbps = kbps;
        c.identity.modelNumber = model;
        bus->attachNode(Kind::ControlCan, 0, 0, std::make_shared<LateJointModule>(c, delay));
    }
};

// Runs the same helpers with the modules on the PCAN channel instead of the ControlCAN adapter,
// while the search is still called with adapter 0, channel 0.
class MotorSearchOverInterfaces : public MotorSearchTest
{
protected:
    bool overInterfaces() const override { return true; }
};

TEST(MotorSearchNames, ModelTableWithVariantAndDefault)
{
    // The value -3 gets the plain name of model 0. For 0x112 the low byte is 0x12, so it is looked
    // up as model 18.
    const struct { int model; bool variant; const char *name; } cases[] = {
        {26, true, "KPL-WJ60-70-PRO-B"}, {26, false, "KPL-WJ60-70-PRO"}, {0, false, "KPL-WJ60-70"},
        {0, true, "KPL-WJ60-70-B"},      {65, false, "KPL-WJ100-120-PRO"}, {14, false, "KPL-WJ32-170-PRO"},
        {-3, false, "KPL-WJ60-70"},      {0x112, false, "KPL-WJ80-97-PRO"}, // only the low byte counts
    };
    for (const auto &c : cases)
        EXPECT_EQ(MotorSearch::getModelName(c.model, c.variant), c.name) << c.model;
}

TEST(MotorSearchNames, AdapterOpenCodesBecomeTheAdapterResult)
{
    // From 1280 to 1284 the result is the code minus 1284, so 1280 gives -4 and 1284 gives 0. The
    // other codes listed, on either side of that range, give 1.
    const std::pair<int, int> cases[] = {{1280, -4}, {1281, -3}, {1282, -2}, {1283, -1}, {1284, 0},
                                         {1285, 1},  {768, 1},   {0, 1}};
    for (auto [code, result] : cases)
        EXPECT_EQ(ControllerSearch::openResultCode(code), result) << code;
}

TEST_F(MotorSearchTest, ScanReportsEachAnsweringModuleOnceAndEndsWithinItsBudget)
{
    joint(3, 26, true);
    joint(7, 0, false);
    QSignalSpy found(search.get(), &ControllerSearch::sigAddDevice);
    QSignalSpy finished(search.get(), &ControllerSearch::sigSearchFinished);
    // Eight of the ten ids are absent and each costs about 400 ms. Asked one after another they
    // would take 3200 ms, so the limit of 1500 ms below holds only if the probes overlap in time.
    QElapsedTimer clock;
    clock.start();
    // A result of 1 means the scan has started; the findings arrive later through the signals.
    ASSERT_EQ(search->startSearch(0, 0, 0, 1000, 100, 1, 10), 1);
    EXPECT_TRUE(search->isSearching());
    EXPECT_EQ(search->startSearch(0, 0, 0, 1000, 100, 1, 10), -5) << "busy";
    EXPECT_EQ(search->startBaudRateDetection(0, 0, 30), -5) << "busy";
    ASSERT_TRUE(zem::test::waitUntil([&] { return finished.count() == 1; }, 3000));
    // Absent ids give up after four sends 100 ms apart; the overall bound is 1000 ms.
    EXPECT_LT(clock.elapsed(), 1500);
    QList<int> got = ids(found);
    // The answers may come in either order. Sorting a list, rather than filling a set, keeps a
    // module reported twice visible.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (QList<int>{3, 7}));
    for (const auto &args : found) {
        const QJsonObject o = args.at(0).toJsonObject();
        EXPECT_EQ(o.value("Name").toString(), o.value("ID").toInt() == 3 ? "KPL-WJ60-70-PRO-B" : "KPL-WJ60-70");
        EXPECT_EQ(o.value("Type").toInt(), 0);
        EXPECT_EQ(o.value("TypeName").toString(), "Can");
        EXPECT_FALSE(o.contains("BaudRate"));
    }
    EXPECT_FALSE(search->isSearching());
    EXPECT_EQ(search->searchObjectCount(), 0);
    EXPECT_EQ(controllertable::count(), 0) << "no controller of the probes is left";
    // Leaves time for a second end signal or a repeated report to show up before the counts are
    // checked again.
    QTest::qWait(300);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(found.count(), 2);
}

TEST_F(MotorSearchOverInterfaces, ScanFindsTheModulesAndTheCanOpenScanTheDriveOnTheInterface)
{
    joint(3, 26, true);
    joint(7, 0, false);
    QSignalSpy found(search.get(), &ControllerSearch::sigAddDevice);
    QSignalSpy finished(search.get(), &ControllerSearch::sigSearchFinished);
    ASSERT_EQ(search->startSearch(0, 0, 0, 1000, 100, 1, 10), 1);
    ASSERT_TRUE(zem::test::waitUntil([&] { return finished.count() == 1; }, 3000));
    QList<int> got = ids(found);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (QList<int>{3, 7}));

    // The joints with ids 3 and 7 stay on the bus, and 3 lies within the range 3 to 5 scanned
    // next. The single result expected below shows that the CANopen scan does not report a joint.
    SimCanOpenDrive::Config dc;
    dc.nodeId = 4;
    bus->attachNode(Kind::Pcan, 0, 0, std::make_shared<SimCanOpenDrive>(dc));
    found.clear();
    ASSERT_EQ(search->startSearch(0, 2, 0, 1000, 50, 3, 5), 1);
    // The count is 2 because this spy, unlike the one for found devices, still holds the end of
    // the first scan.
    ASSERT_TRUE(zem::test::waitUntil([&] { return finished.count() == 2; }, 3000));
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(found.first().at(0).toJsonObject().value("TypeName").toString(), "CanOpen4");
}

TEST_F(MotorSearchTest, RangeChecksAndStopWhileIdle)
{
    QSignalSpy finished(search.get(), &ControllerSearch::sigSearchFinished);
    // A range whose first id is above its last gets the same code as a busy search and sends no
    // end signal.
    EXPECT_EQ(search->startSearch(0, 0, 0, 1000, 20, 10, 9), -5);
    EXPECT_EQ(finished.count(), 0);
    search->stopSearch();
    EXPECT_EQ(finished.count(), 1) << "stop while idle still reports the end";
    // One id: a silent module costs its own time-out only.
    ASSERT_EQ(search->startSearch(0, 0, 0, 1000, 20, 9, 9), 1);
    // Four sends 20 ms apart take about 80 ms, far below the limit. The stop while idle was the
    // first end signal, so this one is the second.
    EXPECT_TRUE(zem::test::waitUntil([&] { return finished.count() == 2; }, 1000));
}

TEST_F(MotorSearchTest, MissingAdapterIsRefusedWithItsCodeAndLeavesNothing)
{
    QSignalSpy finished(search.get(), &ControllerSearch::sigSearchFinished);
    // The exact code depends on how the adapter fails to open, so the test accepts the whole range
    // of failures from -4 to 0 that openResultCode can give.
    const int result = search->startSearch(3, 0, 0, 1000, 20, 1, 5);
    EXPECT_NE(result, 1);
    EXPECT_GE(result, -4);
    EXPECT_LE(result, 0);
    EXPECT_FALSE(search->isSearching());
    EXPECT_EQ(search->searchObjectCount(), 0);
    // A search that never started reports no end, so a caller has to go by the return value.
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(MotorSearchTest, CanOpenScanNamesEveryDrive)
{
    SimCanOpenDrive::Config dc;
    dc.nodeId = 4;
    bus->attachNode(Kind::ControlCan, 0, 0, std::make_shared<SimCanOpenDrive>(dc));
    QSignalSpy found(search.get(), &ControllerSearch::sigAddDevice);
    QSignalSpy finished(search.get(), &ControllerSearch::sigSearchFinished);
    // Ids 3 and 5 are absent, so the range also covers silent neighbours on both sides of the
    // drive.
    ASSERT_EQ(search->startSearch(0, 2, 0, 1000, 50, 3, 5), 1);
    ASSERT_TRUE(zem::test::waitUntil([&] { return finished.count() == 1; }, 3000));
    ASSERT_EQ(found.count(), 1);
    const QJsonObject o = found.first().at(0).toJsonObject();
    EXPECT_EQ(o.value("ID").toInt(), 4);
    EXPECT_EQ(o.value("Name").toString(), "TMV-17-80");
    EXPECT_EQ(o.value("Type").toInt(), 2);
    EXPECT_EQ(o.value("TypeName").toString(), "CanOpen4");
}

TEST_F(MotorSearchTest, DetectionFindsAModuleOnlyInThePassOfItsBitRate)
{
    joint(5, 19, false, 500);
    joint(9, 7, false, 250);
    QSignalSpy found(search.get(), &ControllerSearch::sigBaudRateDetectionAddDevice);
    QSignalSpy errors(search.get(), &ControllerSearch::sigBaudRateDetectionError);
    // Unlike startSearch, which returns 1, the detection returns 0 when it has started.
    ASSERT_EQ(search->startBaudRateDetection(0, 0, 10), 0);
    EXPECT_TRUE(search->isDetecting());
    EXPECT_EQ(search->startSearch(0, 0, 0, 1000, 10, 1, 2), -5);
    // Passes 1000, 500, 250 and on to 125.
    ASSERT_TRUE(zem::test::waitUntil([&] { return search->currentBaudRate() == 125; }, 20000));
    // Once the rate is 125, the passes at 500 and 250 are over and both modules have had their
    // turn. Stopping must remove the remaining probes at once, as the next checks do not wait.
    search->stopDetection();
    EXPECT_FALSE(search->isDetecting());
    EXPECT_EQ(search->searchObjectCount(), 0);
    EXPECT_EQ(errors.count(), 0);
    QMap<int, int> rateOf;
    for (const auto &args : found) {
        const QJsonObject o = args.at(0).toJsonObject();
        EXPECT_FALSE(rateOf.contains(o.value("ID").toInt())) << "one pass each";
        rateOf.insert(o.value("ID").toInt(), o.value("BaudRate").toInt());
    }
    EXPECT_EQ(rateOf, (QMap<int, int>{{5, 500}, {9, 250}}));
    // The pass at 500 runs before the one at 250, so module 5 is the first reported.
    const QJsonObject first = found.first().at(0).toJsonObject();
    EXPECT_EQ(first.value("Name").toString(), "KPL-WJ50-70-PRO");
    EXPECT_EQ(controllertable::count(), 0);
}

// The module answers 60 ms after each question; its probe gives up after four sends 10 ms apart,
// as do the probes of every absent id. The answer still counts, in the scan and in the pass.
TEST_F(MotorSearchTest, AnAnswerThatComesAfterItsProbeGaveUpStillCounts)
{
    using namespace std::chrono_literals;
    // The probe sends at about 0, 10, 20 and 30 ms and gives up at about 40 ms, some 20 ms before
    // the first answer arrives.
    lateJoint(6, 19, 500, 60ms);
    QSignalSpy found(search.get(), &ControllerSearch::sigAddDevice);
    QSignalSpy finished(search.get(), &ControllerSearch::sigSearchFinished);
    ASSERT_EQ(search->startSearch(0, 0, 0, 500, 10, 1, 30), 1);
    ASSERT_TRUE(zem::test::waitUntil([&] { return finished.count() == 1; }, 3000));
    EXPECT_EQ(ids(found), QList<int>{6}) << "reported once although all four questions are answered";
    EXPECT_EQ(search->searchObjectCount(), 0);

    QSignalSpy detected(search.get(), &ControllerSearch::sigBaudRateDetectionAddDevice);
    ASSERT_EQ(search->startBaudRateDetection(0, 0, 10), 0);
    // At 250 the pass at 500 is complete, including the time in which its late answers are
    // accepted.
    ASSERT_TRUE(zem::test::waitUntil([&] { return search->currentBaudRate() == 250; }, 10000));
    search->stopDetection();
    QSet<QPair<int, int>> seen;
    for (const auto &args : detected) {
        const QJsonObject o = args.at(0).toJsonObject();
        seen.insert({o.value("ID").toInt(), o.value("BaudRate").toInt()});
    }
    // An answer credited to the wrong pass would add a second pair, such as id 6 with 1000 or 250.
    EXPECT_EQ(seen, (QSet<QPair<int, int>>{{6, 500}}));
    EXPECT_EQ(controllertable::count(), 0);
}

TEST_F(MotorSearchTest, DetectionIsRefusedWhileAnotherConnectionHoldsTheChannel)
{
    joint(3, 5, false);
    // A scan keeps the adapter open at 1000 kbit/s; a second search object then must not
    // detect over it.
    MotorSearch other;
    // Module 3 is outside the range 1 to 2, so both ids stay silent and the scan holds the channel
    // for about 4 times 500 ms, long enough for the refusal below.
    ASSERT_EQ(other.startSearch(0, 0, 0, 1000, 500, 1, 2), 1);
    const int result = search->startBaudRateDetection(0, 0, 10);
    // The detection returns the adapter's own open code, not the one mapped by openResultCode,
    // which would be 0 here and look like a start.
    EXPECT_EQ(result, 1284) << "the adapter is in use";
    EXPECT_FALSE(search->isDetecting());
    other.stopSearch();
    // Stopping the other search has to release the channel before it returns, because nothing
    // waits in between.
    EXPECT_EQ(search->startBaudRateDetection(0, 0, 10), 0) << "free again";
    search->stopDetection();
}

TEST_F(MotorSearchTest, StopSearchAlsoEndsADetection)
{
    ASSERT_EQ(search->startBaudRateDetection(0, 0, 10), 0);
    search->stopSearch();
    EXPECT_FALSE(search->isDetecting());
    EXPECT_EQ(search->searchObjectCount(), 0);
    EXPECT_EQ(search->startSearch(0, 0, 0, 1000, 10, 1, 1), 1) << "not refused as busy";
    search->stopSearch();
}

} // namespace
