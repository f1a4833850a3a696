/*
 * Runs a list of sub-tests one after another on the selected joint and reports their state through
 * signals. startTest() resets the records and pauses at once; resumeTest() then calls
 * runNextTest(), which hands the record at m_currentIndex to executeCurrentTest(), and m_stepTimer
 * brings the next step once the outcome is recorded. Waits run nested event loops, so a pause,
 * stop or joint removal can arrive in the middle of an item: m_itemDepth shows that one is still
 * on the stack, abortWaits ends its waits and m_resumePending holds back the rerun until it has
 * unwound. m_strategy supplies the protocol's run modes and identity reading.
 */
#include "MotorAutoTest.h"
#include "QmlPath.h"

#include "CANRunModeStrategy.h"
#include "CANopenRunModeStrategy.h"
#include "CatalogForStrategies.h"
#include "CtrlIdOperMap.h"
#include "ECRunModeStrategy.h"
#include "MotorModelCatalog.h"
#include "MotorOper.h"
#include "MotorOperParaSource.h"
#include "MotorTypeHelper.h"

#include <utility>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>

using P = MotorTypeHelper;

MotorAutoTest::MotorAutoTest(QObject *parent)
    : MotorAutoTest(Timing{}, QString(), parent)
{
}

MotorAutoTest::MotorAutoTest(Timing timing, const QString &appDir, QObject *parent)
    : QObject(parent)
    , m_timing(timing)
    , m_appDir(appDir)
    , m_stepTimer(new QTimer(this))
    , m_delayTimer(new QTimer(this))
{
    m_stepTimer->setSingleShot(true);
    connect(m_stepTimer, &QTimer::timeout, this, &MotorAutoTest::runNextTest);
    m_delayTimer->setSingleShot(true);
    connect(m_delayTimer, &QTimer::timeout, this, [this] {
        // A pause or stop in the meantime cancels the call.
        if (!aborted())
            executeCurrentTest();
    });
    // Later code dereferences m_strategy without a null test, so one is needed from the start; it
    // is set up as for protocol type 0.
    m_strategy = std::make_unique<CANRunModeStrategy>();
    m_strategy->init(0, 0);
    emit testItemsChanged();
    emit testResultsChanged();
}

MotorAutoTest::~MotorAutoTest() = default;

QString MotorAutoTest::now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz"));
}

QString MotorAutoTest::appDir() const
{
    return m_appDir.isEmpty() ? QDir::fromNativeSeparators(QCoreApplication::applicationDirPath()) : m_appDir;
}

QString MotorAutoTest::getApplicationDirPath() const
{
    return appDir();
}

MotorOper *MotorAutoTest::findOper(int id) const
{
    // The map holds every kind of operation object; only a joint's is of use here.
    return qobject_cast<MotorOper *>(ctrlIdOperMap().value(id));
}

// Returns true, after reporting through testError(), while a run is on or an item is still
// unwinding after a stop; m_running alone would miss the second case. Callers wrap the text in
// QT_TR_NOOP so that tr(what) can find a translation at run time.
bool MotorAutoTest::refuseWhileBusy(const char *what)
{
    if (!m_running && m_itemDepth == 0)
        return false;
    emit testError(tr("测试进行中，不能%1，请先停止测试").arg(tr(what)));
    return true;
}

// ---- properties ----

QVariantList MotorAutoTest::testResults() const
{
    QVariantList list;
    for (const SubTest &r : m_records) {
        list.append(QVariantMap{{"id", r.id},
                                {"name", r.item},
                                {"method", r.description},
                                {"log", r.log},
                                {"result", r.result},
                                {"status", statusText(r.status)},
                                {"subId", r.subId}});
    }
    return list;
}

// Groups sub-tests by id and item name, in the order in which the groups first appear: records 4/1
// and 4/2 with the same item, then 5/1, give two groups, the first with two tests. Equal ids with
// different item names stay apart.
QVariantList MotorAutoTest::buildTestItemList(const SubTestList &records)
{
    QVariantList groups;
    QHash<QString, int> index;
    QList<QVariantList> tests;
    for (const SubTest &r : records) {
        const QString key = QStringLiteral("%1_%2").arg(r.id).arg(r.item);
        auto it = index.constFind(key);
        int at;
        if (it == index.constEnd()) {
            at = int(groups.size());
            index.insert(key, at);
            groups.append(QVariantMap{{"id", r.id}, {"item", r.item}});
            tests.append(QVariantList());
        } else {
            at = it.value();
        }
        tests[at].append(QVariantMap{{"id", r.id},
                                     {"subId", r.subId},
                                     {"description", r.description},
                                     {"log", r.log},
                                     {"result", r.result},
                                     {"startTime", r.startTime},
                                     {"endTime", r.stopTime}});
    }
    for (int i = 0; i < groups.size(); ++i) {
        QVariantMap g = groups[i].toMap();
        g.insert("test", tests[i]);
        groups[i] = g;
    }
    return groups;
}

QString MotorAutoTest::statusText(int status)
{
    switch (status) {
    case SubTest::NOT_TESTED: return QStringLiteral("未检测");
    case SubTest::TESTING: return QStringLiteral("检测中");
    case SubTest::PASSED: return QStringLiteral("OK");
    case SubTest::FAILED: return QStringLiteral("Failed");
    default: return QStringLiteral("未知");
    }
}

QString MotorAutoTest::toLocalPath(const QString &path)
{
    return localFilePath(path);
}

bool MotorAutoTest::allPassed(const SubTestList &records)
{
    if (records.isEmpty())
        return false; // nothing tested passes nothing
    return std::all_of(records.begin(), records.end(), [](const SubTest &r) { return r.result == QLatin1String("OK"); });
}

QString MotorAutoTest::verdictText(const SubTestList &records)
{
    return allPassed(records) ? QStringLiteral("合格") : QStringLiteral("不合格");
}

// Signals only when the value differs, so a binding that writes the same value back causes no
// loop. A differing value is evaluated twice, so the argument must have no side effects; do/while
// makes the macro one statement.
#define ZEM_SET_AND_NOTIFY(field, value, signal) \
    do {                                         \
        if (field != (value)) {                  \
            field = (value);                     \
            emit signal();                       \
        }                                        \
    } while (0)

void MotorAutoTest::setSerialNumber(const QString &sn) { ZEM_SET_AND_NOTIFY(m_serialNumber, sn, serialNumberChanged); }
void MotorAutoTest::setAcuType(const QString &type) { ZEM_SET_AND_NOTIFY(m_acuType, type, acuTypeChanged); }
void MotorAutoTest::setSoftwareVersion(const QString &v) { ZEM_SET_AND_NOTIFY(m_softwareVersion, v, softwareVersionChanged); }
void MotorAutoTest::setHardwareVersion(const QString &v) { ZEM_SET_AND_NOTIFY(m_hardwareVersion, v, hardwareVersionChanged); }
void MotorAutoTest::setMinCurrStandard(int v) { ZEM_SET_AND_NOTIFY(m_minCurrStandard, v, minCurrStandardChanged); }
void MotorAutoTest::setMaxCurrStandard(int v) { ZEM_SET_AND_NOTIFY(m_maxCurrStandard, v, maxCurrStandardChanged); }
void MotorAutoTest::setRatedSpeed(int v) { ZEM_SET_AND_NOTIFY(m_ratedSpeed, v, ratedSpeedChanged); }
void MotorAutoTest::setReduceRatio(int v) { ZEM_SET_AND_NOTIFY(m_reduceRatio, v, reduceRatioChanged); }
void MotorAutoTest::setCurrentTestId(int id) { ZEM_SET_AND_NOTIFY(m_currentTestId, id, currentTestIdChanged); }

void MotorAutoTest::setMotorId(int motorId)
{
    m_motorId = motorId;
}

// Refused during an item, because executeCurrentTest() uses m_currentIndex to find its record
// again after the check.
void MotorAutoTest::clearTestItems()
{
    if (refuseWhileBusy(QT_TR_NOOP("清空测试项")))
        return;
    m_records.clear();
    emit testItemsChanged();
}

void MotorAutoTest::updateTestResultValue(int id, int subId, const QString &value)
{
    if (SubTest *r = findRecord(id, subId))
        r->result = value;
    emit testItemsChanged();
}

void MotorAutoTest::setTestLog(int id, int subId, const QString &log)
{
    if (SubTest *r = findRecord(id, subId))
        r->log = log;
    emit testItemsChanged();
}

void MotorAutoTest::resetAllResults()
{
    if (refuseWhileBusy(QT_TR_NOOP("重置测试结果")))
        return;
    for (SubTest &r : m_records) {
        r.result = QStringLiteral("未检测");
        r.log.clear();
        r.startTime.clear();
        r.stopTime.clear();
    }
    emit testItemsChanged();
}

// ---- protocol ----

void MotorAutoTest::createRunModeStrategy(int type)
{
    std::unique_ptr<IRunModeStrategy> next;
    if (type == 0) {
        next = std::make_unique<CANRunModeStrategy>();
        next->init(0, 0);
    } else if (type == 1) {
        next = std::make_unique<CANopenRunModeStrategy>();
        next->init(0, 0);
    } else if (type == 2) {
        next = std::make_unique<ECRunModeStrategy>();
        next->init(0, 1);
    }
    m_protocolType = type;
    // A type other than 0, 1 or 2 built nothing; the strategy in use then stays, so m_strategy is
    // not left null.
    if (next)
        m_strategy = std::move(next);
    emit protocolTypeChanged();
}

void MotorAutoTest::setProtocolType(int protocolType)
{
    if (protocolType == m_protocolType || refuseWhileBusy(QT_TR_NOOP("切换协议")))
        return;
    createRunModeStrategy(protocolType);
}

void MotorAutoTest::setProtocolFromQML(int canType, int connectType)
{
    Q_UNUSED(canType);
    // connectType 1 selects type 2, EtherCAT, and other values select type 0, CAN; canType has no
    // influence.
    const int type = connectType == 1 ? 2 : 0;
    if (type == m_protocolType || refuseWhileBusy(QT_TR_NOOP("切换协议")))
        return;
    createRunModeStrategy(type);
    if (m_motorId >= 0)
        getMotorInfo(m_motorId, false);
}

QString MotorAutoTest::getCurrentProtocolName() const
{
    switch (m_protocolType) {
    case 0: return QStringLiteral("CAN");
    case 2: return QStringLiteral("EtherCAT");
    default: return QStringLiteral("Unknown");
    }
}

QStringList MotorAutoTest::getAvailableProtocols() const
{
    return {QStringLiteral("CAN"), QStringLiteral("EtherCAT")};
}

// ---- identity ----

void MotorAutoTest::getInfo(int id)
{
    m_motorId = id;
    getMotorInfo(id, true);
    emit testItemsChanged();
    emit testResultsChanged();
}

void MotorAutoTest::getMotorInfo(int motorId, bool applyReadModelToAcuType)
{
    MotorOper *op = findOper(motorId);
    if (!op)
        return;
    MotorInfo info;
    const MotorOperParaSource source(*op);
    // Fields are assigned directly and signalled together below, also after a failed read, so
    // receivers refresh either way. Without a joint nothing is signalled.
    if (m_strategy->readMotorInfo(source, CatalogForStrategies(), info)) {
        if (applyReadModelToAcuType)
            m_acuType = info.modelCode;
        m_minCurrStandard = info.minCurrent;
        m_maxCurrStandard = info.maxCurrent;
        m_ratedSpeed = info.ratedSpeed;
        m_reduceRatio = info.reduceRatio;
        setHardwareVersion(m_strategy->readHardwareVersion(source));
        setSoftwareVersion(m_strategy->readSoftwareVersion(source));
    }
    if (applyReadModelToAcuType)
        emit acuTypeChanged();
    emit minCurrStandardChanged();
    emit maxCurrStandardChanged();
    emit ratedSpeedChanged();
    emit reduceRatioChanged();
    emit hardwareVersionChanged();
    emit softwareVersionChanged();
}

void MotorAutoTest::updateMotorInfo()
{
    MotorOper *op = oper();
    if (!op || m_running)
        return;
    int model = -1;
    op->getLocalParaById(P::GET_MOTOR_MODEL, model);
    // Bits 8 to 15 hold a signed type number and the top byte a variant flag: 0x01000500 gives
    // typeId 5 and bVariant true, and 0xFB in the type byte gives -5.
    const int typeId = static_cast<int8_t>((model >> 8) & 0xFF);
    const bool bVariant = ((model >> 24) & 0xFF) != 0;
    // The ratio is not read from the module here, so m_reduceRatio must be set before this call to
    // find the right catalogue row.
    const MotorModelSpec modelRow =
        MotorModelCatalog::findModelSpec(typeId, m_reduceRatio, MotorModelCatalog::buildModelSpecTable());
    m_acuType = modelRow.modelCode + (bVariant ? QStringLiteral("-B") : QString());
    m_minCurrStandard = modelRow.minCurrent;
    m_maxCurrStandard = modelRow.maxCurrent;
    m_ratedSpeed = modelRow.ratedSpeed;
    emit acuTypeChanged();
    emit minCurrStandardChanged();
    emit maxCurrStandardChanged();
    emit ratedSpeedChanged();
}

void MotorAutoTest::clearPreviewStandards()
{
    if (refuseWhileBusy(QT_TR_NOOP("清除标准")))
        return;
    // Values are cleared before the first signal, so a slot reading several of them sees no mix of
    // old and new; m_acuType and m_reduceRatio are kept.
    m_hardwareVersion.clear();
    m_softwareVersion.clear();
    m_minCurrStandard = m_maxCurrStandard = m_ratedSpeed = 0;
    m_speedLoopStandard = m_positionLoopStandard = 0;
    m_temperatureStandardSpeed.clear();
    m_temperatureStandardPosition.clear();
    m_global = GlobalParameters{};
    emit hardwareVersionChanged();
    emit softwareVersionChanged();
    emit ratedSpeedChanged();
    emit minCurrStandardChanged();
    emit maxCurrStandardChanged();
    emit speedLoopStandardChanged();
    emit positionLoopStandardChanged();
    emit temperatureStandardSpeedChanged();
    emit temperatureStandardPositionChanged();
}

// ---- factory reset ----

void MotorAutoTest::factoryReset(int motorId)
{
    // A reset under a running test would change the module the items are measuring.
    if (refuseWhileBusy(QT_TR_NOOP("恢复出厂设置")))
        return;
    m_motorId = motorId;
    MotorOper *op = oper();
    if (!op) {
        emit testError(tr("没有发现电机"));
        return;
    }
    const int rc = op->sendControlCommand(P::FACTORY_RESET);
    if (rc != 0) {
        emit testError(tr("发送恢复出厂设置命令失败: %1").arg(rc));
        return;
    }
    // The joint may be deleted before the delay is over, so the lambda holds a QPointer and skips
    // the save when it is null. With this as context, the call is also dropped if this object goes
    // first.
    QPointer<MotorOper> guard(op);
    QTimer::singleShot(m_timing.factorySaveDelayMs, this, [this, guard] {
        if (!guard)
            return;
        guard->sendControlCommand(P::SAVE_PARAMETER);
        QThread::msleep(static_cast<unsigned long>(m_timing.settleMs));
    });
}

// ---- run control ----

void MotorAutoTest::startTest()
{
    // A stopped item may still be unwinding from its wait; a new run waits until it has.
    if (!oper() || m_running || m_itemDepth > 0)
        return;
    m_currentIndex = 0;
    m_running = true;
    m_paused = false;
    m_progress = 0;
    for (SubTest &r : m_records) {
        r.result.clear();
        r.status = SubTest::NOT_TESTED;
    }
    emit testItemsChanged();
    emit runningChanged(true);
    emit testResultsChanged();
    emit needUserAction(tr("即将开始测试，请调整好电机位置和电源连接，确保电机能够正常运转"));
    // The first sub-test does not start here: the pause stores index 0 and the run waits for
    // resumeTest(). m_running has to be true by now, or pauseTest() would return at once.
    pauseTest();
}

void MotorAutoTest::pauseTest()
{
    if (!m_running || m_paused)
        return;
    m_paused = true;
    m_stepTimer->stop();
    m_delayTimer->stop();
    emit pausedChanged();
    // An interrupted item still moves m_currentIndex one further when it unwinds, so the index is
    // kept apart: paused at 3, the item leaves 4 behind and resumeTest() goes back to 3.
    m_pausedIndex = m_currentIndex;
    emit abortWaits();
    stopMotor();
    emit testPaused();
}

void MotorAutoTest::resumeTest()
{
    if (!m_running || !m_paused)
        return;
    m_paused = false;
    emit testResumed();
    emit pausedChanged();
    m_currentIndex = m_pausedIndex;
    if (m_pausedIndex >= 0 && m_pausedIndex < m_records.size())
        m_records[m_pausedIndex].status = SubTest::TESTING;
    emit testItemsChanged();
    if (m_itemDepth > 0) {
        // The interrupted item is still unwinding from its wait; its outcome is recorded first and
        // the sub-test then runs again.
        m_resumePending = true;
        return;
    }
    runNextTest();
}

void MotorAutoTest::stopTest()
{
    if (!m_running)
        return;
    haltRun();
    stopMotor();
}

// Ends the run where it stands: no further step, and every item still waiting gives up.
void MotorAutoTest::haltRun()
{
    // m_running falls before the signals, so code woken by abortWaits finds the run over.
    // runNextTest() then returns before testCompleted(), so a halted run reports no verdict there.
    m_running = false;
    m_paused = false;
    m_stepTimer->stop();
    m_delayTimer->stop();
    emit runningChanged(false);
    emit abortWaits();
}

// Unlike stopTest(), this acts even when no run is on: it signals, ends waits and sends the stop.
void MotorAutoTest::stopTimmer()
{
    haltRun();
    stopMotor();
}

void MotorAutoTest::stopMotor()
{
    MotorOper *op = oper();
    if (!op)
        return;
    sendStop(op);
    QThread::msleep(static_cast<unsigned long>(m_timing.stopSettleMs));
}

void MotorAutoTest::sendStop(MotorOper *op)
{
    op->setRunMode(m_strategy->stopRunMode(), 0, 0, 0);
}

int MotorAutoTest::runCommand(MotorOper *op, int mode, int value, int value1)
{
    // The stop mode is tested before aborted(), so a stop still gets through after a pause; it
    // returns 0 whatever the send returned. Other modes return -2 when aborted, else the result of
    // setRunMode(), and the ramp takes anything but 0 as failure.
    if (mode == m_strategy->stopRunMode()) {
        sendStop(op);
        return 0;
    }
    if (aborted())
        return -2; // after a pause or stop nothing may set the module moving again
    return op->setRunMode(mode, value, value1, 0);
}

void MotorAutoTest::runNextTest()
{
    if (m_paused)
        return;
    if (m_itemDepth > 0) {
        m_stepTimer->start(m_timing.pollFastMs); // never two items at once
        return;
    }
    if (m_running && m_currentIndex >= 0 && m_currentIndex < m_records.size()) {
        const SubTest &r = m_records[m_currentIndex];
        ZEM_SET_AND_NOTIFY(m_currentTestId, r.id, currentTestIdChanged);
        ZEM_SET_AND_NOTIFY(m_currentTestSubId, r.subId, currentTestSubIdChanged);
        // Item 10 in battery phase 2 or 5 starts only after batteryDelayMs. Its ids are already
        // published above, and the handler of m_delayTimer starts it unless the run was aborted
        // meanwhile.
        if (r.id == 10 && (m_batteryPhase == 2 || m_batteryPhase == 5)) {
            m_delayTimer->start(m_timing.batteryDelayMs);
            return;
        }
        executeCurrentTest();
        return;
    }
    // An index past the last record is the normal end. An empty list gets here on its first step
    // and completes with false, since allPassed() rejects it.
    if (!m_running)
        return;
    m_running = false;
    emit runningChanged(false);
    emit testCompleted(allPassed(m_records));
}

void MotorAutoTest::executeCurrentTest()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_records.size())
        return;
    // A copy, because slots that run during the item's waits can write to m_records.
    const SubTest record = m_records[m_currentIndex];
    ZEM_SET_AND_NOTIFY(m_currentTestId, record.id, currentTestIdChanged);
    ZEM_SET_AND_NOTIFY(m_currentTestSubId, record.subId, currentTestSubIdChanged);

    QString log;
    // Stays false for an id or sub-id without a case below, so such a record ends as NG.
    bool outcome = false;
    // A joint removed while its item waits ends the run; the item then touches it no more.
    m_itemOper = oper();
    QMetaObject::Connection lost;
    if (m_itemOper) {
        lost = connect(m_itemOper.data(), &QObject::destroyed, this, [this] {
            if (!m_running)
                return;
            haltRun();
            emit testError(tr("电机已移除，测试已停止"));
        });
    }
    // Raised around the whole check: its event loops let timers and slots in, and startTest(),
    // resumeTest() and runNextTest() use the count to keep a second item from starting.
    ++m_itemDepth;
    const int id = record.id;
    const int sub = record.subId;
    switch (id) {
    case 4: if (sub == 1 || sub == 2) outcome = checkVersion(sub, log); break;
    case 5: if (sub == 1) outcome = checkHardwareConfig(sub, log); break;
    case 6: if (sub == 1 || sub == 2) outcome = checkCurrentLoop(sub, log); break;
    case 7: if (sub == 1 || sub == 2) outcome = checkSpeedLoop(sub, log); break;
    case 8: if (sub == 1) outcome = checkPositionLoop(log); break;
    case 9: if (sub == 1 || sub == 2) outcome = checkTemperature(sub, log); break;
    case 10: if (sub == 1) outcome = checkBattery(log); break;
    case 11: if (sub == 1) outcome = checkParameterSave(log); break;
    default: break;
    }
    --m_itemDepth;
    // The watch lasts for this item only; left connected, the removal of an earlier joint would
    // halt a run on another one.
    disconnect(lost);

    // A list replaced meanwhile is refused, so the index still names this record.
    const int index = m_currentIndex;
    recordTestResult(index, log, outcome ? QStringLiteral("OK") : QStringLiteral("NG"));
    if (index >= 0 && index < m_records.size())
        m_records[index].status = outcome ? SubTest::PASSED : SubTest::FAILED;
    emit testResultsChanged();
    emit testItemsChanged();
    if (!m_records.isEmpty()) {
        // Integer percent of the records done: index 2 of 8 gives 3 * 100 / 8 = 37, and the last
        // index gives 100.
        m_progress = (index + 1) * 100 / int(m_records.size());
        emit progressChanged(m_progress);
        emit testItemsChanged();
    }
    // resumeTest() came while this item was unwinding, so the index goes back to the paused
    // sub-test rather than on to the next. start(0) runs it from the event loop, after this call
    // has returned; a stop or new pause in between leaves it unstarted.
    if (m_resumePending) {
        m_resumePending = false;
        m_currentIndex = m_pausedIndex;
        if (m_running && !m_paused)
            m_stepTimer->start(0);
        return;
    }
    m_currentIndex = index + 1;
    if (m_running && !m_paused)
        m_stepTimer->start(m_timing.stepGapMs);
}

void MotorAutoTest::recordTestResult(int index, const QString &log, const QString &result)
{
    if (index >= 0 && index < m_records.size()) {
        m_records[index].log = log;
        m_records[index].result = result;
    }
    emit testResultsChanged();
    emit testItemsChanged();
}

void MotorAutoTest::setTestTime(int id, int subId, const QString &startTime, const QString &endTime)
{
    if (SubTest *r = findRecord(id, subId)) {
        r->startTime = startTime;
        r->stopTime = endTime;
        emit testTimeChanged(id, subId, startTime, endTime);
    }
}

// ---- waiting ----

MotorAutoTest::WaitEnd MotorAutoTest::waitFor(int pollMs, int timeoutMs, const std::function<bool()> &tick)
{
    // Needed before the loop, since abortWaits has already been sent by then and would not wake
    // this wait.
    if (aborted())
        return WaitEnd::Aborted;
    QEventLoop loop;
    QTimer poll;
    QTimer timeout;
    timeout.setSingleShot(true);
    // The result stands as Timeout unless a handler below changes it. The handlers use loop as
    // context, so their connections end with this call.
    WaitEnd end = WaitEnd::Timeout;
    connect(&timeout, &QTimer::timeout, &loop, [&] {
        poll.stop();
        loop.quit();
    });
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (aborted()) {
            end = WaitEnd::Aborted;
        } else if (tick && tick()) {
            end = WaitEnd::Condition;
        } else {
            return;
        }
        poll.stop();
        timeout.stop();
        loop.quit();
    });
    // Ends the wait at once rather than on the next poll, and end stays Aborted even if the run is
    // resumed before exec() returns.
    connect(this, &MotorAutoTest::abortWaits, &loop, [&] {
        end = WaitEnd::Aborted;
        poll.stop();
        timeout.stop();
        loop.quit();
    });
    // With pollMs 0 tick is never called, and the wait ends by timeout or abort alone.
    if (pollMs > 0)
        poll.start(pollMs);
    timeout.start(timeoutMs);
    loop.exec();
    if (aborted())
        end = WaitEnd::Aborted;
    return end;
}

// Blocks the thread: no events are handled, and a pause or stop is not noticed until it returns.
void MotorAutoTest::sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void MotorAutoTest::rampSpeed(MotorOper *op, IRunModeStrategy *strategy, int from, int to, int step, int intervalMs,
                              std::function<void(bool)> onDone)
{
    // Sends from at once and then one step per interval: 0 to 1200 by 500 sends 0, 500, 1000 and
    // 1200, and the tick after that reports success. step must be above 0, or a different target
    // is never reached, and op and strategy must outlive the ramp.
    const int direction = from < to ? 1 : -1;
    auto *timer = new QTimer(this); // deletes itself when the ramp ends
    auto current = std::make_shared<int>(from);
    auto ended = std::make_shared<bool>(false);
    // Ends the ramp once: a second pause or stop before the timer is deleted finds it ended.
    auto finish = [timer, onDone, ended](bool ok) {
        if (*ended)
            return;
        *ended = true;
        timer->stop();
        timer->deleteLater();
        if (onDone)
            onDone(ok);
    };
    connect(timer, &QTimer::timeout, this, [=, this] {
        if (aborted()) {
            finish(false);
            return;
        }
        if (*current == to) {
            finish(true);
            return;
        }
        int next = *current + direction * step;
        if ((direction > 0 && next > to) || (direction < 0 && next < to))
            next = to;
        *current = next;
        if (runCommand(op, strategy->speedRunMode(), next) != 0)
            finish(false);
    });
    connect(this, &MotorAutoTest::abortWaits, timer, [=] { finish(false); });
    if (runCommand(op, strategy->speedRunMode(), from) != 0) {
        // Reported from the event loop, so onDone is called after rampSpeed() has returned, as on
        // the other paths.
        QTimer::singleShot(0, timer, [=] { finish(false); });
        return;
    }
    timer->start(intervalMs);
}

bool MotorAutoTest::rampAndWait(MotorOper *op, int from, int to)
{
    if (aborted())
        return false;
    QEventLoop loop;
    bool ok = false;
    bool done = false;
    rampSpeed(op, m_strategy.get(), from, to, 500, m_timing.rampIntervalMs, [&](bool result) {
        ok = result;
        done = true;
        loop.quit();
    });
    // quit() before exec() has no effect, so without this test a ramp that had already reported
    // would leave the loop waiting for good.
    if (!done)
        loop.exec();
    return ok && !aborted();
}

bool MotorAutoTest::readFresh(MotorOper *op, uint16_t type, int &value)
{
    bool received = false;
    int answer = 0;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Connected before the request goes out, so an early answer is not lost; answers for other
    // parameters are passed over.
    connect(op, &MotorOper::sigParaValue, &loop, [&](int, uint16_t t, int v) {
        if (t != type)
            return;
        answer = v;
        received = true;
        loop.quit();
    });
    connect(op, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (op->getParameter(type, 20, 5) != 0)
        return false;
    timeout.start(m_timing.readTimeoutMs);
    loop.exec();
    // value is written only on an answer; a failed send, a timeout or the joint's removal leaves
    // the caller's old value in place.
    if (received)
        value = answer;
    return received;
}

bool MotorAutoTest::confirmValues(MotorOper *op, const QList<QPair<uint16_t, int>> &expected)
{
    // One flag per parameter type, so a type should stand in expected only once. A flag falls back
    // to false if a later answer differs.
    QHash<uint16_t, bool> matched;
    for (const auto &e : expected)
        matched.insert(e.first, false);
    auto allMatched = [&] { return std::all_of(matched.begin(), matched.end(), [](bool m) { return m; }); };
    QEventLoop loop;
    QTimer poll;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(op, &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(op, &MotorOper::sigParaValue, &loop, [&](int, uint16_t type, int value) {
        for (const auto &e : expected) {
            if (e.first == type)
                matched[type] = value == e.second; // a late answer from before the write is read again
        }
        if (allMatched())
            loop.quit();
    });
    // Asks only for values not yet matched, once now and then on each poll until the window
    // closes.
    auto ask = [&] {
        for (const auto &e : expected) {
            if (!matched.value(e.first))
                op->getParameter(e.first, 20, 1);
        }
    };
    connect(&poll, &QTimer::timeout, &loop, ask);
    ask();
    // Rounds are at least 20 ms apart: a pollFastMs of 5 becomes 20, and 50 stays 50.
    poll.start(std::max(20, m_timing.pollFastMs));
    timeout.start(m_timing.sampleWindowMs);
    loop.exec();
    return allMatched();
}

// The cast takes off the const added here to reach the const search. The pointer goes into
// m_records and must not be kept once the list changes.
SubTest *MotorAutoTest::findRecord(int id, int subId)
{
    return const_cast<SubTest *>(std::as_const(*this).findRecord(id, subId));
}

const SubTest *MotorAutoTest::findRecord(int id, int subId, bool withStandard) const
{
    // The first match wins; withStandard passes over records whose standard is blank.
    for (const SubTest &r : m_records) {
        if (r.id == id && r.subId == subId && (!withStandard || !r.standard.trimmed().isEmpty()))
            return &r;
    }
    return nullptr;
}

// ---- model texts ----

QString MotorAutoTest::motorModelPairText(const QString &text)
{
    // Picks the number pair from a model name in either case: kpl-wj70-90-pro-100 gives 70-90, and
    // a text without such a pair gives an empty one.
    static const QRegularExpression pattern(QStringLiteral("WJ(\\d+)-(\\d+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    return match.hasMatch() ? QStringLiteral("%1-%2").arg(match.captured(1), match.captured(2)) : QString();
}

bool MotorAutoTest::parseStandardValue(const QString &text, int &value)
{
    // Takes the first integer anywhere in the text: "max 1500 rpm" gives 1500 and "12.7" gives 12.
    // Without digits, or when the number does not fit an int, the result is false and value is
    // untouched.
    static const QRegularExpression pattern(QStringLiteral("(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const int v = match.captured(1).toInt(&ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

bool MotorAutoTest::parseStandardRange(const QString &text, int &low, int &high)
{
    // Needs two integers with at least one non-digit between them, so a dash there counts as
    // separator: 100-200 gives 100 and 200, and 200~100 is put in the same order below. A single
    // number fails and leaves low and high untouched.
    static const QRegularExpression pattern(QStringLiteral("(-?\\d+)\\D+(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    bool ok1 = false, ok2 = false;
    const int a = match.captured(1).toInt(&ok1);
    const int b = match.captured(2).toInt(&ok2);
    if (!ok1 || !ok2)
        return false;
    low = std::min(a, b);
    high = std::max(a, b);
    return true;
}

namespace {

// With a null pointer it collects the first parts of the catalogue keys, otherwise the second
// parts that go with the given first one: a key 70_90 gives 70, or 90 when asked for 70. The set
// drops repeats.
QSet<QString> segments(const QString *firstSegment)
{
    QSet<QString> out;
    const MotorModelSpecTable table = MotorModelCatalog::buildModelSpecTable();
    for (const MotorModelSpec &modelRow : table) {
        const QString key = MotorModelCatalog::parseModelKey(modelRow.modelCode);
        if (key.isEmpty())
            continue;
        const QStringList parts = key.split(QLatin1Char('_'), Qt::KeepEmptyParts);
        if (!firstSegment) {
            if (!parts.value(0).isEmpty())
                out.insert(parts.value(0));
        } else if (parts.size() >= 2 && parts.value(0) == *firstSegment) {
            out.insert(parts.value(1));
        }
    }
    return out;
}

QStringList sortedNumerically(const QSet<QString> &set)
{
    QStringList list(set.begin(), set.end());
    // Compared as numbers, so 90 comes before 110, which text order would reverse; a part that is
    // no number counts as 0.
    std::sort(list.begin(), list.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    return list;
}

} // namespace

QStringList MotorAutoTest::motorModelFirstSegments() const
{
    return sortedNumerically(segments(nullptr));
}

QStringList MotorAutoTest::motorModelSecondSegmentsForFirst(const QString &firstSegment) const
{
    return sortedNumerically(segments(&firstSegment));
}

QVariantMap MotorAutoTest::motorModelPartsFromAcuType() const
{
    static const QRegularExpression pattern(QStringLiteral("WJ(\\d+)-(\\d+)"));
    // Upper case comes first, since the pattern and the -B removal are case-sensitive:
    // kpl-wj70-90-pro-100-b becomes KPL-WJ70-90-PRO-100 and gives 70 and 90.
    QString text = m_acuType.toUpper();
    text.remove(QStringLiteral("-B"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    return {{"first", match.captured(1)}, {"second", match.captured(2)}};
}

void MotorAutoTest::applyMotorModelPairAndRatio(const QString &firstSegment, const QString &secondSegment, int ratio)
{
    if (refuseWhileBusy(QT_TR_NOOP("修改型号")))
        return;
    const MotorModelSpec modelRow = MotorModelCatalog::findModelSpecByPair(firstSegment, secondSegment, ratio);
    // A catalogue row brings its current limits and rated speed along. Without one, or with the
    // code Unknown, a name is put together from the parts, such as KPL-WJ70-90-PRO-100, and limits
    // and speed stay as they were.
    if (!modelRow.modelCode.isEmpty() && modelRow.modelCode != QLatin1String("Unknown")) {
        setAcuType(modelRow.modelCode);
        setMinCurrStandard(modelRow.minCurrent);
        setMaxCurrStandard(modelRow.maxCurrent);
        setRatedSpeed(modelRow.ratedSpeed);
        setReduceRatio(ratio);
        return;
    }
    setAcuType(QStringLiteral("KPL-WJ%1-%2-PRO-%3").arg(firstSegment, secondSegment).arg(ratio));
    setReduceRatio(ratio);
}
