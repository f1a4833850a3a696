// Test items 4 to 8: versions, hardware configuration, current, speed and position loops.
#include "MotorAutoTest.h"

#include "IRunModeStrategy.h"
#include "MotorModelCatalog.h"
#include "MotorOper.h"
#include "MotorOperParaSource.h"
#include "MotorTypeHelper.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>

using P = MotorTypeHelper;

namespace {

// Counts the answers of one request type that arrive while it lives.
class FreshCounter
{
public:
    // The lambda writes through this, so the counter has to outlive the connection and stay at one
    // address. Declare it just before the wait it watches: an answer that arrived earlier is not
    // counted.
    FreshCounter(MotorOper *op, uint16_t type)
    {
        // Passing op as the context object also ends the connection when op is destroyed. The
        // lambda ignores other request types, so a busy link does not make an unanswered request
        // look answered.
        m_conn = QObject::connect(op, &MotorOper::sigParaValue, op, [this, type](int, uint16_t t, int v) {
            if (t == type) {
                ++count;
                last = v;
            }
        });
    }
    // Without this, a later signal would write into a counter that has already gone out of scope.
    ~FreshCounter() { QObject::disconnect(m_conn); }
    // Zero after a wait means that no answer came, so whatever cached() returned during that wait
    // was an old value.
    int count = 0;
    int last = 0;

private:
    // A lambda connection cannot be named again by receiver and slot, so this handle is the only
    // way to cut it.
    QMetaObject::Connection m_conn;
};

// Returns the locally held value without waiting for an answer. v starts as the fallback, which is
// what the caller gets if the lookup writes nothing. Callers that need proof of a live value pair
// this with a FreshCounter or use readFresh.
int cached(MotorOper *op, uint16_t type, int fallback = 0)
{
    int v = fallback;
    op->getLocalParaById(type, v);
    return v;
}

} // namespace

// Sub-item 1 compares the hardware version, any other sub-item the software version. The
// comparison ignores case, so "v1.2a" matches "V1.2A". A missing operator or record returns false
// before anything is logged or timed.
bool MotorAutoTest::checkVersion(int subId, QString &log)
{
    MotorOper *op = oper();
    if (!op)
        return false;
    const QString start = now();
    if (!findRecord(4, subId))
        return false;
    const MotorOperParaSource source(*op);
    const QString read = subId == 1 ? m_strategy->readHardwareVersion(source) : m_strategy->readSoftwareVersion(source);
    const QString expected = subId == 1 ? m_hardwareVersion : m_softwareVersion;
    // Every protocol compares with the standard: a version that was never read, or any text on
    // EtherCAT, is no proof of the right firmware.
    const bool pass = !read.isEmpty() && read.toUpper() == expected.toUpper();
    // The text read is logged before the verdict is returned, so a mismatch still shows what the
    // module reported.
    log += (subId == 1 ? QStringLiteral("硬件版本号: ") : QStringLiteral("软件版本号: ")) + read;
    setTestTime(4, subId, start, now());
    return pass;
}

// Passes only if model, reduction ratio and encoder offset are all right. Each check runs even
// after another has failed, so a single run logs every mismatch.
bool MotorAutoTest::checkHardwareConfig(int subId, QString &log)
{
    MotorOper *op = oper();
    if (!op)
        return false;
    const QString start = now();
    if (!findRecord(5, subId))
        return false;
    // Both values start at -1, which serves as the "not read" mark: every byte taken from a model
    // of -1 is again -1.
    int model = -1;
    op->getLocalParaById(P::GET_MOTOR_MODEL, model);
    int ratio = -1;
    op->getLocalParaById(P::GET_REDUC_RATIO, ratio);
    // The model word packs three signed bytes: bits 0 to 7 the resistor, 8 to 15 the type, 16 to
    // 23 the pole pairs. For example 0x0E1405 gives resistor 5, type 20 and 14 pole pairs. The
    // int8_t cast makes bytes from 128 up negative.
    const int typeId = static_cast<int8_t>((model >> 8) & 0xFF);
    const int resistor = static_cast<int8_t>(model & 0xFF);
    const int polePairs = static_cast<int8_t>((model >> 16) & 0xFF);
    const MotorModelSpec modelRow = MotorModelCatalog::findModelSpec(typeId, ratio, MotorModelCatalog::buildModelSpecTable());
    const QString devicePair = motorModelPairText(modelRow.modelCode);
    const QString expectedPair = motorModelPairText(m_acuType);
    // Both texts must be non-empty, because two unknown models would otherwise compare as equal.
    const bool modelOk = !devicePair.isEmpty() && !expectedPair.isEmpty() && devicePair == expectedPair;
    log += QStringLiteral("极对数 %1  采样电阻 %2mΩ  电机型号 %3  减速比 %4 ")
               .arg(polePairs)
               .arg(resistor)
               .arg(devicePair.isEmpty() ? QStringLiteral("Unknown") : devicePair)
               .arg(ratio);
    const bool ratioOk = m_reduceRatio == ratio;
    // The answer is waited for in the event loop; a blind sleep would read the cache before it.
    int offset = 0;
    // Stays false both when the read fails and when the offset reads 0; the log text tells the two
    // apart.
    bool offsetOk = false;
    if (readFresh(op, P::GET_ENCODER_OFFSET, offset)) {
        log += QStringLiteral(" 编码器偏移 %1 ").arg(offset);
        offsetOk = offset != 0;
    } else {
        log += QStringLiteral(" 编码器偏移 读取失败 ");
    }
    QStringList failed;
    if (!modelOk)
        failed << QStringLiteral("型号");
    if (!ratioOk)
        failed << QStringLiteral("减速比");
    if (!offsetOk)
        failed << QStringLiteral("编码器偏移");
    if (!failed.isEmpty())
        log += QStringLiteral(" 不匹配项: %1 ").arg(failed.join(QStringLiteral("、")));
    setTestTime(5, subId, start, now());
    return modelOk && ratioOk && offsetOk;
}

// Sub-item 1 raises the current step by step until the shaft moves and checks that current against
// the standard range. Any other sub-item runs at speed 1000 and logs the average, highest and
// lowest current without judging them.
bool MotorAutoTest::checkCurrentLoop(int subId, QString &log)
{
    MotorOper *op = oper();
    if (!op)
        return false;
    const QString start = now();
    if (subId == 1) {
        const SubTest *record = findRecord(6, 1, true);
        int low = 0, high = 0;
        if (record && parseStandardRange(record->standard, low, high)) {
            m_minCurrStandard = low;
            m_maxCurrStandard = high;
        }
        // The ramp never commands more than the standard's upper bound: a module that does not
        // move by then has failed, and a missing standard commands nothing at all.
        const int ceiling = m_maxCurrStandard;
        // The baseline has to be a live position. With a stale one, the distance to the first
        // polled position could pass for movement and end the ramp at once.
        int startPos = 0;
        if (!readFresh(op, P::GET_CURRENT_POSITION, startPos)) {
            log += QStringLiteral("位置读取失败");
            setTestTime(6, 1, start, now());
            return false;
        }
        if (runCommand(op, m_strategy->currentRunMode(), 0) != 0)
            return false;
        int command = 0;
        bool found = false;
        bool ceilingReached = false;
        bool refused = false;
        const WaitEnd end = waitFor(m_timing.pollFastMs, m_timing.longWaitMs, [&] {
            const int pos = cached(op, P::GET_CURRENT_POSITION);
            cached(op, P::GET_I_Q);
            // Movement is tested before the next step is sent, so command still holds the current
            // that caused it. If 10, 20 and 30 mA were sent and the next poll sees the shaft
            // moved, the result is 30. The widening to long long keeps the subtraction from
            // overflowing.
            if (std::abs(static_cast<long long>(pos) - startPos) > m_global.startCurrentPositionThreshold) {
                found = true;
                return true;
            }
            // Looks one step ahead, so the ceiling itself is never exceeded. With a ceiling of 605
            // the last command is 600, because 610 would be too much.
            if (command + 10 > ceiling) {
                ceilingReached = true;
                return true;
            }
            command += 10;
            if (runCommand(op, m_strategy->currentRunMode(), command) != 0) {
                refused = true;
                return true;
            }
            return false;
        });
        if (end == WaitEnd::Aborted || refused)
            return false;
        if (!found) {
            sendStop(op);
            log += ceilingReached ? QStringLiteral("电流升至上限%1mA仍未测得启动电流").arg(ceiling)
                                  : QStringLiteral("60s内未测得启动电流");
            setTestTime(6, 1, start, now());
            return false;
        }
        // The lower bound can fail an item too: with a range of 50 to 600, a shaft that already
        // moves at 30 mA does not pass.
        if (command > m_maxCurrStandard || command < m_minCurrStandard) {
            log += QStringLiteral("最小启动电流: %1mA 不在[%2 - %3]范围").arg(command).arg(m_minCurrStandard).arg(m_maxCurrStandard);
            setTestTime(6, 1, start, now());
            return false;
        }
        log += QStringLiteral("最小启动电流: %1mA 在[%2 - %3]范围").arg(command).arg(m_minCurrStandard).arg(m_maxCurrStandard);
        sleepMs(m_timing.settleMs);
        setTestTime(6, 1, start, now());
        return true;
    }

    if (runCommand(op, m_strategy->speedRunMode(), 1000) != 0)
        return false;
    QList<int> samples;
    FreshCounter fresh(op, P::GET_I_Q);
    // The predicate returns false every time, so sampling goes on for the whole window unless the
    // wait is aborted.
    const WaitEnd end = waitFor(m_timing.pollFastMs, m_timing.sampleWindowMs, [&] {
        samples.append(cached(op, P::GET_I_Q));
        return false;
    });
    if (end == WaitEnd::Aborted)
        return false;
    // Samples that the module never refreshed measure nothing.
    if (samples.isEmpty() || fresh.count == 0) {
        log += QStringLiteral("No current data collected");
        setTestTime(6, 2, start, now());
        return false;
    }
    double sum = 0;
    int maxV = samples.first(), minV = samples.first();
    for (int v : samples) {
        sum += v;
        maxV = std::max(maxV, v);
        minV = std::min(minV, v);
    }
    log += QStringLiteral("平均(mA): %1 最大 : %2 最小: %3")
               .arg(QString::number(sum / samples.size(), 'g', -1))
               .arg(maxV)
               .arg(minV);
    setTestTime(6, 2, start, now());
    return true;
}

// Widens the speed limits to plus and minus the rated speed, measures four targets, ramps down to
// zero, stops and puts the old limits back. Once the limits have been touched, each exit goes
// through restore().
bool MotorAutoTest::checkSpeedLoop(int subId, QString &log)
{
    MotorOper *op = oper();
    if (!op)
        return false;
    sleepMs(m_timing.settleMs);
    const QString start = now();
    // Allowed deviation in percent of the target. A positive number in the record's standard
    // replaces the 10.
    int tolerance = 10;
    if (const SubTest *record = findRecord(7, subId, true)) {
        int v = 0;
        if (parseStandardValue(record->standard, v) && v > 0)
            tolerance = v;
    }
    const int rated = m_ratedSpeed;

    // The limits are written back whatever way the item ends; without the old values there is
    // nothing to write back, so nothing is changed.
    int oldMax = 0, oldMin = 0;
    if (!readFresh(op, P::GET_MAX_APP_SPEED, oldMax) || !readFresh(op, P::GET_MIN_APP_SPEED, oldMin)) {
        log += QStringLiteral("速度限制读取失败，未修改限制;");
        setTestTime(7, subId, start, now());
        return false;
    }
    bool restored = false;
    // Works once: a second call returns true without writing. It checks operAlive() first because
    // op is a plain pointer and the object may have gone during a wait. The result is true only if
    // both limits read back with their old values.
    auto restore = [&]() -> bool {
        if (restored)
            return true;
        restored = true;
        if (!operAlive())
            return false;
        op->setParameter(P::SET_MAX_APP_SPEED, oldMax);
        op->setParameter(P::SET_MIN_APP_SPEED, oldMin);
        return confirmValues(op, {{P::GET_MAX_APP_SPEED, oldMax}, {P::GET_MIN_APP_SPEED, oldMin}});
    };

    // Both limits are written and requested again on each poll until the cached values agree, so
    // one lost frame does not decide the outcome.
    WaitEnd end = waitFor(m_timing.pollLimitMs, m_timing.sampleWindowMs, [&] {
        op->setParameter(P::SET_MAX_APP_SPEED, rated);
        op->setParameter(P::SET_MIN_APP_SPEED, -rated);
        op->getParameter(P::GET_MIN_APP_SPEED, 20, 1);
        op->getParameter(P::GET_MAX_APP_SPEED, 20, 1);
        return cached(op, P::GET_MIN_APP_SPEED) == -rated && cached(op, P::GET_MAX_APP_SPEED) == rated;
    });
    if (end == WaitEnd::Aborted) {
        restore();
        return false;
    }

    bool result = true;
    int previous = 0;
    // Each ramp starts from the previous target, so the speed passes through intermediate values
    // even on the step from rated to -1000.
    for (int target : {1000, rated, -1000, -rated}) {
        if (!rampAndWait(op, previous, target) || runCommand(op, m_strategy->speedRunMode(), target) != 0) {
            restore();
            return false;
        }
        QList<int> samples;
        FreshCounter fresh(op, P::GET_SPEED);
        end = waitFor(m_timing.pollFastMs, m_timing.sampleWindowMs, [&] {
            samples.append(cached(op, P::GET_SPEED));
            return false;
        });
        if (end == WaitEnd::Aborted) {
            restore();
            return false;
        }
        if (samples.isEmpty() || fresh.count == 0) {
            // No live speed came: the accuracy is unknown, which is no pass.
            log += QStringLiteral("目标速度: %1  未采集到速度数据;").arg(target);
            result = false;
        } else {
            // Only the last ten samples count, since earlier ones may still show the speed
            // settling. With 50 samples these are indices 40 to 49; with fewer than ten, all are
            // used.
            const int n = std::min<int>(10, int(samples.size()));
            double sum = 0;
            for (int i = int(samples.size()) - n; i < samples.size(); ++i)
                sum += samples[i];
            const double average = sum / n;
            const int error = static_cast<int>(std::abs(average - target));
            // The sign follows the target: an average of -950 for -1000 gives an error of 50 and
            // -5.0 percent, hence the std::abs in the check below. The zero case avoids a division
            // by zero.
            const double percent = target == 0 ? error * 100.0 : error * 100.0 / target;
            log += QStringLiteral("目标速度: %1  实际平均: %2  误差: %3 (%4%);")
                       .arg(target)
                       .arg(average, 0, 'f', 1)
                       .arg(error)
                       .arg(percent, 0, 'f', 1);
            // A miss only clears the result; the loop goes on so that the log covers the remaining
            // targets.
            if (std::abs(percent) > tolerance)
                result = false;
        }
        previous = target;
    }
    if (!rampAndWait(op, -rated, 0)) {
        restore();
        return false;
    }
    sendStop(op);
    sleepMs(m_timing.settleMs);
    // Done after the stop and the settling time, so the limits do not change under a turning
    // motor. Limits that cannot be confirmed fail the item even if every speed was accurate.
    if (!restore()) {
        log += QStringLiteral("速度限制恢复失败;");
        result = false;
    }
    setTestTime(7, subId, start, now());
    return result;
}

// Moves to zero first and then to the two configured targets in turn. The first target missed ends
// the item, so the second is not tried after it.
bool MotorAutoTest::checkPositionLoop(QString &log)
{
    MotorOper *op = oper();
    if (!op)
        return false;
    const QString start = now();
    int tolerance = 100;
    if (const SubTest *record = findRecord(8, 1, true)) {
        int v = 0;
        if (parseStandardValue(record->standard, v) && v > 0)
            tolerance = v;
    }
    if (runCommand(op, m_strategy->positionRunMode(), 0, 1000) != 0)
        return false;
    QList<int> samples;
    int inside = 0;
    {
        FreshCounter fresh(op, P::GET_CURRENT_POSITION);
        const WaitEnd end = waitFor(m_timing.pollFastMs, m_global.positionZeroTimeoutMs, [&] {
            const int pos = cached(op, P::GET_CURRENT_POSITION);
            samples.append(pos);
            // Counts polls in a row, not in total: 1500, 1200, 2100 puts it back to 0. Five in a
            // row are needed, so a shaft that merely swings through zero does not end the wait.
            inside = (pos >= -2000 && pos <= 2000) ? inside + 1 : 0;
            return inside >= 5;
        });
        if (end == WaitEnd::Aborted)
            return false;
        if (fresh.count == 0) {
            log += QStringLiteral("未采集到位置数据");
            setTestTime(8, 1, start, now());
            return false;
        }
    }
    // Reached after a timeout as well, so the last sample decides whether the shaft is near enough
    // to go on.
    if (!samples.isEmpty() && std::abs(samples.last()) > 2000) {
        log = QStringLiteral("未能到达0位置，最终位置: %1").arg(samples.last());
        setTestTime(8, 1, start, now());
        return false;
    }
    sleepMs(m_timing.settleMs);
    for (int target : {m_global.positionTestFirstTarget, m_global.positionTestSecondTarget}) {
        if (runCommand(op, m_strategy->positionRunMode(), target, 1000) != 0)
            return false;
        // Samples and streak from the move before must not count towards this target.
        samples.clear();
        inside = 0;
        FreshCounter fresh(op, P::GET_CURRENT_POSITION);
        const WaitEnd end = waitFor(m_timing.pollFastMs, m_global.positionTargetTimeoutMs, [&] {
            const int pos = cached(op, P::GET_CURRENT_POSITION);
            samples.append(pos);
            inside = std::abs(static_cast<long long>(pos) - target) <= tolerance ? inside + 1 : 0;
            return inside >= 5;
        });
        if (end == WaitEnd::Aborted)
            return false;
        if (samples.isEmpty() || fresh.count == 0) {
            log += QStringLiteral("目标位置: %1  未采集到位置数据;").arg(target);
            setTestTime(8, 1, start, now());
            return false;
        }
        // Judged on the final sample, whether the wait ended early or timed out. For target 200000
        // and a last position of 200080 the error is 80, which passes the default tolerance of
        // 100.
        const long long error = std::abs(static_cast<long long>(samples.last()) - target);
        log += QStringLiteral("目标位置: %1  实际位置: %2  误差: %3;").arg(target).arg(samples.last()).arg(error);
        if (error > tolerance) {
            setTestTime(8, 1, start, now());
            return false;
        }
        sleepMs(m_timing.longSettleMs);
    }
    setTestTime(8, 1, start, now());
    return true;
}
