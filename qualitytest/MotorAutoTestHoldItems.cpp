// Test items 9 to 11: temperature, power-off position hold and parameter save.
#include "MotorAutoTest.h"

#include "IRunModeStrategy.h"
#include "MotorOper.h"
#include "MotorTypeHelper.h"

#include <QTimer>
#include <algorithm>
#include <cstdlib>

using P = MotorTypeHelper;

namespace {

// The result code of the lookup is dropped here, so a caller can't tell a stored value from the
// fallback. Code that must know whether the module answered uses readFresh or checks
// getLocalParaById itself.
int cached(MotorOper *op, uint16_t type, int fallback = 0)
{
    int v = fallback;
    op->getLocalParaById(type, v);
    return v;
}

} // namespace

// Sub-test 1 samples after the ramp from 0 up to the rated speed. Any other sub-test ramps down
// from the rated speed first and samples during a position move, so it relies on the rated speed
// still being commanded. No stop is sent when the sampling window ends.
bool MotorAutoTest::checkTemperature(int subId, QString &log)
{
    MotorOper *op = oper();
    if (!op)
        return false;
    const QString start = now();
    // 10 to 50 applies when no record with a standard is found for this sub-test.
    int low = 10, high = 50;
    if (const SubTest *record = findRecord(9, subId, true))
        parseStandardRange(record->standard, low, high);
    if (subId == 1) {
        if (!rampAndWait(op, 0, m_ratedSpeed))
            return false;
    } else {
        if (!rampAndWait(op, m_ratedSpeed, 0))
            return false;
        if (runCommand(op, m_strategy->positionRunMode(), 65536, 1000) != 0)
            return false;
    }
    QList<int> motor, board;
    // The tick never returns true, so a time-out is the normal end and the full window is always
    // sampled. With the defaults of 500 ms and 60000 ms that gives at most about 120 readings per
    // series.
    const WaitEnd end = waitFor(m_timing.pollTemperatureMs, m_global.temperatureTestTimeoutMs, [&] {
        op->getParameter(P::GET_TEMP, 20, 1);
        op->getParameter(P::GET_CIRCUIT_BOARD_TEMP, 20, 1);
        // A temperature never answered is no reading of 0 ℃.
        int v = 0;
        if (op->getLocalParaById(P::GET_TEMP, v) == 0)
            motor.append(v);
        if (op->getLocalParaById(P::GET_CIRCUIT_BOARD_TEMP, v) == 0)
            board.append(v);
        return false;
    });
    if (end == WaitEnd::Aborted) {
        sleepMs(m_timing.longSettleMs);
        return false;
    }
    // Both bounds are inclusive and a single reading outside fails the item: with 10 to 50, the
    // series 24, 31, 50 passes and 24, 51, 31 does not.
    auto inRange = [&](int v) { return v >= low && v <= high; };
    // An empty series proves nothing about the temperature.
    const bool pass = !motor.isEmpty() && !board.isEmpty() && std::all_of(motor.begin(), motor.end(), inRange)
                      && std::all_of(board.begin(), board.end(), inRange);
    // The empty check keeps the end iterator from being dereferenced. The 0 it yields is only
    // shown in the log, because an empty series has already failed the item.
    auto minOf = [](const QList<int> &s) { return s.isEmpty() ? 0 : *std::min_element(s.begin(), s.end()); };
    auto maxOf = [](const QList<int> &s) { return s.isEmpty() ? 0 : *std::max_element(s.begin(), s.end()); };
    log = QStringLiteral("电机温度: %1℃ ~ %2℃, 电板温度: %3℃ ~ %4℃")
              .arg(minOf(motor))
              .arg(maxOf(motor))
              .arg(minOf(board))
              .arg(maxOf(board));
    setTestTime(9, subId, start, now());
    return pass;
}

// Waits until the position has stayed near the target for several ticks in a row. With the
// defaults and target 200000, five consecutive readings within 199900 to 200100 end it, and one
// reading outside starts the count again. A time-out is not reported, so callers go on after it
// and test only aborted().
void MotorAutoTest::dwellAt(MotorOper *op, int target)
{
    int counter = 0;
    waitFor(m_timing.pollFastMs, m_global.batteryTestTimeoutMs, [&] {
        const int pos = cached(op, P::GET_CURRENT_POSITION);
        // The difference is taken in 64 bits because two int positions far apart could overflow an
        // int.
        counter = std::abs(static_cast<long long>(pos) - target) > m_global.batteryTestStableError ? 0 : counter + 1;
        return counter >= m_global.batteryTestStableThreshold;
    });
}

// Returns true once an answer lies within the tolerance of the target; with the default of 200 and
// target 200000 that is 199800 to 200200. `pos` keeps the last answer for the log even on failure,
// and stays at the caller's value when none came.
bool MotorAutoTest::checkBatteryHold(MotorOper *op, int target, int &pos)
{
    // After the power cycle the module is stopped and the live poll is idle: the position is asked
    // for on every tick and only answers that arrive now count, never the value from before.
    bool held = false;
    bool answered = false;
    const auto conn = connect(op, &MotorOper::sigParaValue, this, [&](int, uint16_t type, int value) {
        if (type == P::GET_CURRENT_POSITION) {
            pos = value;
            answered = true;
        }
    });
    // The first tick can only send a request, since nothing has been answered yet; its answer is
    // judged on a later tick.
    waitFor(m_timing.pollFastMs, m_timing.holdCheckMs, [&] {
        if (answered && std::abs(static_cast<long long>(pos) - target) <= m_global.batteryTestPositionTolerance) {
            held = true;
            return true;
        }
        op->getParameter(P::GET_CURRENT_POSITION, 20, 1);
        return false;
    });
    // The slot holds references to `answered` and `pos`, so it must be disconnected before this
    // function returns on any path.
    disconnect(conn);
    return held;
}

// A staged sequence that is entered again after each operator pause, with m_batteryPhase telling
// where to go on. Phase 1 moves to zero and the first target, 2 checks the hold after the first
// power cycle, 4 moves to the second target and 5 checks again. Returning false with a prompt
// pending means the item is unfinished, not failed.
bool MotorAutoTest::checkBattery(QString &log)
{
    MotorOper *op = oper();
    if (!op)
        return false;
    if (m_batteryPhase == 0) {
        // Set only on a fresh start, so the reported duration spans the operator's pauses. A pause
        // within phase 1 leaves the phase at 1 and keeps this time.
        m_batteryStartTime = QDateTime::currentDateTime();
        m_batteryPhase = 1;
        m_batteryLog.clear();
    }
    const QString start = now();
    const QString prompt = tr("请下电10秒后上电，并点击确认继续测试");
    const QString sequenceStart = m_batteryStartTime.toString(QStringLiteral("hh:mm:ss.zzz"));

    if (m_batteryPhase == 1) {
        if (runCommand(op, m_strategy->positionRunMode(), 0, 1000) != 0)
            return false;
        QList<int> samples;
        int inside = 0;
        // Zero counts as reached within 2000 either way, for several ticks in a row. A time-out
        // alone is no failure: only the last sample is judged below, so ending at 1500 continues
        // and ending at 2500 fails.
        const WaitEnd end = waitFor(m_timing.pollFastMs, m_timing.longWaitMs, [&] {
            const int pos = cached(op, P::GET_CURRENT_POSITION);
            samples.append(pos);
            inside = (pos >= -2000 && pos <= 2000) ? inside + 1 : 0;
            return inside >= m_global.batteryTestStableThreshold;
        });
        if (end == WaitEnd::Aborted)
            return false;
        if (!samples.isEmpty() && (samples.last() < -2000 || samples.last() > 2000)) {
            log = QStringLiteral("电池测试：未能到达0位置，最终位置: %1").arg(samples.last());
            setTestTime(10, 1, start, now());
            // Back to 0, so that the next run begins a new sequence instead of resuming this one.
            m_batteryPhase = 0;
            return false;
        }
        sleepMs(m_timing.settleMs);
        if (runCommand(op, m_strategy->positionRunMode(), m_global.positionTestFirstTarget, 1000) != 0)
            return false;
        dwellAt(op, m_global.positionTestFirstTarget);
        if (aborted())
            return false; // paused or stopped by the operator: the stage stays
        pauseTest();
        // The prompt and the next phase depend on the pause having taken effect; otherwise the
        // phase stays and the move is repeated on the next entry.
        if (m_paused) {
            emit needUserAction(prompt);
            m_batteryPhase = 2;
        }
        return false;
    }

    if (m_batteryPhase == 2) {
        int pos = 0;
        const bool held = checkBatteryHold(op, m_global.positionTestFirstTarget, pos);
        // Assigned rather than appended, so a check repeated after an abort replaces its own text.
        m_batteryLog = QStringLiteral("第一次下电后位置: %1 目标: %2 误差: %3;")
                           .arg(pos)
                           .arg(m_global.positionTestFirstTarget)
                           .arg(static_cast<long long>(pos) - m_global.positionTestFirstTarget);
        if (aborted()) {
            return false; // the check did not finish; it runs again on resume
        }
        if (!held) {
            m_batteryPhase = 0;
            setTestTime(10, 1, sequenceStart, now());
            log = m_batteryLog;
            return false;
        }
        log = m_batteryLog;
        // Control falls straight into the next block. Having its own phase lets a pause during the
        // second move resume there, without repeating the first power-off check.
        m_batteryPhase = 4;
    }

    if (m_batteryPhase == 4) {
        sendStop(op);
        sleepMs(m_timing.settleMs);
        if (runCommand(op, m_strategy->positionRunMode(), m_global.positionTestSecondTarget, 1000) != 0)
            return false;
        dwellAt(op, m_global.positionTestSecondTarget);
        if (aborted())
            return false;
        pauseTest();
        if (m_paused) {
            emit needUserAction(prompt);
            m_batteryPhase = 5;
        }
        return false;
    }

    if (m_batteryPhase == 5) {
        int pos = 0;
        const bool held = checkBatteryHold(op, m_global.positionTestSecondTarget, pos);
        // This test comes before the append below, so an interrupted check that runs again adds
        // its text only once.
        if (aborted())
            return false;
        m_batteryLog += QStringLiteral("第二次下电后位置: %1 目标: %2 误差: %3;")
                            .arg(pos)
                            .arg(m_global.positionTestSecondTarget)
                            .arg(static_cast<long long>(pos) - m_global.positionTestSecondTarget);
        setTestTime(10, 1, sequenceStart, now());
        m_batteryPhase = 0;
        log = m_batteryLog;
        // The second check alone decides, because a failed first one has already ended the
        // sequence.
        return held;
    }
    return false;
}

// The order protects the module's limits: read the originals, write and verify test values, save,
// then write the originals back and save again. Every path that has started writing goes through
// restore().
bool MotorAutoTest::checkParameterSave(QString &log)
{
    MotorOper *op = oper();
    if (!op)
        return false;
    // The waits below run nested event loops, in which a pending step timer could fire and start
    // the next sub-test.
    m_stepTimer->stop();
    const QString start = now();
    sendStop(op);
    // With this protocol type only the maximum speed is read, written and compared; the other
    // three limits are left alone.
    const bool ec = m_protocolType == 2;

    // The test values derive from the module's absolute current limit: without a fresh answer
    // there is nothing to derive them from, and nothing is written.
    int maxAbs = 0;
    if (!readFresh(op, P::GET_MAX_CURR_ABSOLUTE, maxAbs) || maxAbs <= 0) {
        log = QStringLiteral("最大电流绝对值读取失败，未写入参数");
        setTestTime(11, 1, start, now());
        return false;
    }
    // The old limits are written back at the end; unread, nothing is changed.
    int oldMaxSpeed = 0, oldMinSpeed = 0, oldMaxCurr = 0, oldMinCurr = 0;
    bool originals = readFresh(op, P::GET_MAX_APP_SPEED, oldMaxSpeed);
    if (!ec) {
        // The && chain stops at the first limit that gives no answer.
        originals = originals && readFresh(op, P::GET_MIN_APP_SPEED, oldMinSpeed)
                    && readFresh(op, P::GET_MAX_CURR_VALUE, oldMaxCurr) && readFresh(op, P::GET_MIN_CURR_VALUE, oldMinCurr);
    }
    if (!originals) {
        log = QStringLiteral("原参数读取失败，未写入参数");
        setTestTime(11, 1, start, now());
        return false;
    }

    const int speed = 2000;
    // Adding 0.5 before the cast rounds to the nearest integer, which holds because maxAbs is
    // positive here: 1001 gives 700.7, then 701.2, then 701.
    const int positive = static_cast<int>(maxAbs * 0.7 + 0.5);
    const int negative = -positive;
    int maxSpeed = 0, minSpeed = 0, maxCurr = 0, minCurr = 0;
    bool verified = false;
    // Each tick asks, compares and only then writes, so a write is confirmed by a later tick.
    // Values that already match pass without a write. The default 10000 ms window at 300 ms allows
    // roughly 33 attempts.
    const WaitEnd end = waitFor(m_timing.pollLimitMs, m_timing.sampleWindowMs, [&] {
        if (ec) {
            op->getParameter(P::GET_MAX_APP_SPEED, 20, 3);
            maxSpeed = cached(op, P::GET_MAX_APP_SPEED);
            if (maxSpeed == speed) {
                verified = true;
                return true;
            }
            op->setParameter(P::SET_MAX_APP_SPEED, speed);
            return false;
        }
        op->getParameter(P::GET_MIN_APP_SPEED, 20, 3);
        op->getParameter(P::GET_MAX_APP_SPEED, 20, 3);
        op->getParameter(P::GET_MAX_CURR_VALUE, 20, 3);
        op->getParameter(P::GET_MIN_CURR_VALUE, 20, 3);
        minSpeed = cached(op, P::GET_MIN_APP_SPEED);
        maxSpeed = cached(op, P::GET_MAX_APP_SPEED);
        maxCurr = cached(op, P::GET_MAX_CURR_VALUE);
        minCurr = cached(op, P::GET_MIN_CURR_VALUE);
        if (minSpeed == -speed && maxSpeed == speed && maxCurr == positive && minCurr == negative) {
            verified = true;
            return true;
        }
        op->setParameter(P::SET_MAX_APP_SPEED, speed);
        if (!ec) {
            op->setParameter(P::SET_MIN_APP_SPEED, -speed);
            op->setParameter(P::SET_MAX_CURR_VALUE, positive);
            op->setParameter(P::SET_MIN_CURR_VALUE, negative);
        }
        return false;
    });

    auto restore = [&]() -> bool {
        // The joint may have been removed during a nested wait, and `op` must not be used then.
        if (!operAlive())
            return false;
        op->setParameter(P::SET_MAX_APP_SPEED, oldMaxSpeed);
        if (!ec) {
            op->setParameter(P::SET_MIN_APP_SPEED, oldMinSpeed);
            op->setParameter(P::SET_MAX_CURR_VALUE, oldMaxCurr);
            op->setParameter(P::SET_MIN_CURR_VALUE, oldMinCurr);
        }
        QList<QPair<uint16_t, int>> expected{{P::GET_MAX_APP_SPEED, oldMaxSpeed}};
        if (!ec) {
            expected.append({P::GET_MIN_APP_SPEED, oldMinSpeed});
            expected.append({P::GET_MAX_CURR_VALUE, oldMaxCurr});
            expected.append({P::GET_MIN_CURR_VALUE, oldMinCurr});
        }
        // The read-back decides success; the return values of the writes above are not used.
        return confirmValues(op, expected);
    };

    if (end == WaitEnd::Aborted) {
        restore(); // unverified values are never saved
        return false;
    }
    bool result = false;
    // A failed verification only sets the log and goes on, since some of the limits may have been
    // changed and still need restoring.
    if (!verified) {
        log = ec ? QStringLiteral("EtherCAT协议：设置失败 最大速度 = %1").arg(maxSpeed)
                 : QStringLiteral("设置失败 最大速度 = %1 最小速度 = %2 最大电流 = %3 最小电流 = %4")
                       .arg(maxSpeed)
                       .arg(minSpeed)
                       .arg(maxCurr)
                       .arg(minCurr);
    } else {
        const int rc = op->sendControlCommand(P::SAVE_PARAMETER);
        if (rc != 0) {
            log = ec ? QStringLiteral("EtherCAT协议：保存失败 最大速度 = %1").arg(maxSpeed)
                     : QStringLiteral("CAN/CANopen协议：保存失败 最大速度 = %1 最小速度 = %2 最大电流绝对值 = %3 正电流 = %4 负电流 = %5")
                           .arg(maxSpeed)
                           .arg(minSpeed)
                           .arg(maxAbs)
                           .arg(positive)
                           .arg(negative);
        } else {
            log = ec ? QStringLiteral("设置成功 最大速度 = %1").arg(maxSpeed)
                     : QStringLiteral("设置成功 最大速度 = %1 最小速度 = %2 最大电流绝对值 = %3 正电流 = %4 负电流 = %5")
                           .arg(maxSpeed)
                           .arg(minSpeed)
                           .arg(maxAbs)
                           .arg(positive)
                           .arg(negative);
            result = true;
        }
    }
    // The module keeps the limits it had before the test, in its working values and, once the
    // save was sent, in its stored copy as well.
    if (!restore()) {
        // Even a verified and saved test fails here, because the module may be left with the test
        // limits.
        log += QStringLiteral("；恢复原参数失败");
        result = false;
    } else if (verified && op->sendControlCommand(P::SAVE_PARAMETER) != 0) {
        // The second save is tried only after a verified run; without one the first save was never
        // sent and the stored copy needs no update.
        log += QStringLiteral("；恢复后保存失败");
        result = false;
    }
    setTestTime(11, 1, start, now());
    return result;
}
