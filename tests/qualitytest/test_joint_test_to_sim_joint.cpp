// A joint test task driving a simulated joint module through its operation object and the real
// controller and CAN stack: each set-point becomes MotorOper::setRunMode, and the frames are timed
// where the module hears them.
#include "../controllers/JointBusFixture.h"
#include "JointTestTask.h"
#include "JointTestTimer.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "MotorTypeHelper.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// Listens on the segment and keeps every speed command with its arrival time.
class SpeedFrameTap : public SimCanNode
{
public:
    SpeedFrameTap() : SimCanNode(1000) {}
    void onFrame(const simcan::Frame &f) override
    {
        if (f.len != 5 || f.data[0] != 0x06)
            return;
        const int32_t value = int32_t(uint32_t(f.data[1]) | uint32_t(f.data[2]) << 8
                                      | uint32_t(f.data[3]) << 16 | uint32_t(f.data[4]) << 24);
        const std::lock_guard lock(mutex);
        values.push_back(value);
        arrivals.push_back(std::chrono::steady_clock::now());
    }
    std::mutex mutex;
    std::vector<int32_t> values;
    std::vector<std::chrono::steady_clock::time_point> arrivals;
};

} // namespace

class JointTestToSimJoint : public JointBusTest
{
};

TEST_F(JointTestToSimJoint, SpeedRampReachesTheModuleAtTheRequestedInterval)
{
    auto tap = std::make_shared<SpeedFrameTap>();
    simBus().attachNode(Kind::Pcan, 0, 0, tap);
    MotorOperMng mng(MotorOperMng::Timing{}, nullptr);
    const int ctrlId = mng.createMotor();
    ASSERT_GE(ctrlId, 0);
    ASSERT_EQ(mng.connectMotor(ctrlId, -1, 5, 0, 1000, 5), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng.isConnected(ctrlId); }, 3000));
    MotorOper *oper = mng.oper(ctrlId);
    // Let the reads that fill the cache after connecting finish first.
    ASSERT_TRUE(zem::test::waitUntil([&] { return oper->hasLocalPara(MotorTypeHelper::GET_PTINTENSITY_MAX); }, 3000));

    JointTestTimer timer;
    JointTestTask task(&timer);
    // The wiring the operation object gets: every value becomes a run-mode command.
    QObject::connect(&task, qOverload<int, int, int>(&JointTestTask::sigValueUpdated), oper,
                     [oper](int mode, int value, int value1) { oper->setRunMode(mode, value, value1, 0); });
    bool finished = false;
    QObject::connect(&task, &JointTestTask::sigTaskFinished, [&] { finished = true; });

    constexpr int intervalMs = 10;
    JointTestPara p;
    p.mode = 1501;
    p.startVal = 0;
    p.endVal = 1000000;
    p.step = 10;
    p.interval = intervalMs;
    p.stayTime = 1000;
    p.ctrlId = ctrlId;
    task.start(p);
    ASSERT_TRUE(zem::test::waitUntil([&] { return finished; }, 10000));
    // The queued device keeps only the latest speed frame of a module, so on a loaded machine a
    // set-point may be overtaken by the next one; the last one always goes out.
    ASSERT_TRUE(zem::test::waitUntil([&] {
        const std::lock_guard lock(tap->mutex);
        return !tap->values.empty() && tap->values.back() == 990;
    }, 2000));

    const std::lock_guard lock(tap->mutex);
    EXPECT_GE(tap->values.size(), 50u);
    for (size_t i = 0; i < tap->values.size(); ++i) {
        EXPECT_EQ(tap->values[i] % 10, 0) << i;
        if (i > 0) {
            EXPECT_GT(tap->values[i], tap->values[i - 1]) << i;
        }
    }
    std::vector<double> gaps;
    for (size_t i = 1; i < tap->arrivals.size(); ++i)
        gaps.push_back(std::chrono::duration<double, std::milli>(tap->arrivals[i] - tap->arrivals[i - 1]).count());
    std::vector<double> dev;
    for (double g : gaps)
        dev.push_back(std::abs(g - intervalMs));
    std::sort(gaps.begin(), gaps.end());
    std::sort(dev.begin(), dev.end());
    const double total =
        std::chrono::duration<double, std::milli>(tap->arrivals.back() - tap->arrivals.front()).count();
    std::printf("speed frames at the simulated joint every %d ms: %zu of 100 arrived, median gap "
                "%.3f ms, mean %.3f ms, jitter p50 %.3f ms, p95 %.3f ms, max %.3f ms\n",
                intervalMs, tap->values.size(), gaps[gaps.size() / 2], total / double(gaps.size()),
                dev[dev.size() / 2], dev[dev.size() * 95 / 100], dev.back());
    EXPECT_NEAR(gaps[gaps.size() / 2], intervalMs, 2.0);
}
