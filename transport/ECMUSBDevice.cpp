/*
 * Runs a USB EtherCAT master box from two threads. The exchange thread repeats a cycle that puts
 * run targets, SDO work and the next queued task into the request frame, writes it, and reads a
 * response on each second pass. Responses go to the taps on that thread and then by signal to
 * handlers on the device's own thread. The watchdog follows the heartbeat and the failure flag and
 * queues a restart or reopens the link. openDevice has to succeed before any of this runs.
 */
#include "ECMUSBDevice.h"
#include "TransportLog.h"

#include <QDebug>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

using namespace EcmUsbFrame;

namespace {
int64_t nowNs()
{
    return SeqTask::steadyNowNs();
}

void sleepMs(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
} // namespace

ECMUSBDevice::Handle ECMUSBDevice::create()
{
    return create(Timing{});
}

ECMUSBDevice::Handle ECMUSBDevice::create(Timing timing)
{
    auto *device = new ECMUSBDevice(timing);
    // Set right after construction because openDevice takes the threads' weak references from
    // m_self; without it they would find nothing to lock.
    device->m_self = std::shared_ptr<ECMUSBDevice>(device, OwnerThreadDelete<ECMUSBDevice>{});
    return Handle(device);
}

ECMUSBDevice::ECMUSBDevice(Timing timing)
    : m_timing(timing)
    , m_usb(std::make_unique<ECMUSBInterface>(timing.verifyRetries))
{
    // Qt needs both types registered to carry them through queued signals from one thread to
    // another.
    qRegisterMetaType<UsbTransData>("UsbTransData");
    qRegisterMetaType<std::vector<ECMUSBDataStruct>>("std::vector<ECMUSBDataStruct>");
}

void ECMUSBDevice::stopThreads()
{
    qCDebug(lcTransport) << " in ECMUSBDevice device is going to be destroy";
    // The watchdog stops first, so it cannot reopen the link or queue a restart while the exchange
    // thread winds down.
    m_watchdogThread.stop();
    if (!m_exchangeThread.stop()) {
        m_taskList.clear();
        m_sdoTaskList.clear();
    }
}

ECMUSBDevice::~ECMUSBDevice()
{
    zem::handoverAcquire(this); // from the thread that let go last (OwnerThreadDelete)
    // No thread runs any more: each held a share of the device while it ran.
    // A device whose open failed never opened the link.
    if (m_exchangeThread.threadId() >= 0)
        closeMaster();
}

// Returns 0 on success and 1 if the link does not open, in which case neither thread was started.
// The initialisation task is queued before the threads start, so the first cycles already find it.
int ECMUSBDevice::openDevice(int cycleTime)
{
    m_cycleTime = cycleTime;
    if (!m_usb->openUSB()) {
        qCDebug(lcTransport) << "open usb device error";
        return 1;
    }
    qCDebug(lcTransport) << "open usb device success cycleTime = " << cycleTime;
    addInitTask();
    // The slots run on the device's own thread, in the order the exchange thread emits.
    zem::connectHandedOver(this, &ECMUSBDevice::signalRcvPDOData, this, &ECMUSBDevice::onSignalRcvPDOData);
    zem::connectHandedOver(this, &ECMUSBDevice::signalRcvSDOData, this, &ECMUSBDevice::onSignalRcvSDOData);

    // Each thread holds a share of the device while it runs; one that starts after the owner let
    // go finds nothing to run.
    const std::weak_ptr<ECMUSBDevice> weak = m_self;
    m_watchdogThread.task = [weak] {
        if (auto self = weak.lock())
            self->watchdogLoop();
    };
    // Clears the flag that watchdogLoop tests; without this a wait for the thread would not end.
    m_watchdogThread.preWaitHook = [this] { m_watchdogRunning = false; };
    m_watchdogRunning = true;
    if (m_watchdogThread.start())
        qCDebug(lcTransport) << "watchDog线程成功启动";
    // Raised before the start: exchangeLoop leaves as soon as it finds the flag down and the task
    // list empty.
    m_exchangeRunning = true;
    m_exchangeThread.task = [weak] {
        if (auto self = weak.lock())
            self->exchangeLoop();
    };
    m_exchangeThread.preWaitHook = [this] { m_exchangeRunning = false; };
    if (m_exchangeThread.start())
        qCDebug(lcTransport) << "exchangeData线程成功启动";
    return 0;
}

void ECMUSBDevice::exchangeLoop()
{
    for (;;) {
        // A stop alone does not end the loop. It keeps cycling until the queued tasks are used up,
        // so shutdown work still gets its frames.
        if (!m_exchangeRunning && m_taskList.size() == 0)
            return;
        exchangeCycle();
        // Stamped only after a whole cycle, so a task or USB call that hangs shows up in the
        // watchdog as a growing age.
        m_heartbeat = nowNs();
        sleepMs(m_timing.passPauseMs);
    }
}

// The first four steps fill the request frame that exchangeFrames then sends, so what they write
// leaves in the same pass.
void ECMUSBDevice::exchangeCycle()
{
    trySetAllRunMode();
    writeRunTargets();
    processSdoTask();
    m_taskList.processFront();
    if (exchangeFrames())
        processDeviceData();
}

// Targets go out only while the master is in OP (8) and the drive is in state 39, which is 0x27,
// Operation enabled. Others keep their entry and are served once they get there.
void ECMUSBDevice::writeRunTargets()
{
    if (m_masterState != 8 || m_slvRunTargets.empty())
        return;
    for (const auto &[id, target] : m_slvRunTargets) {
        auto state = m_slvStates.find(id);
        if (state == m_slvStates.end() || state->second != 39)
            continue;
        if (target.driveFlag == TargetPos) {
            const int actual = m_usb->getSlvCurPos(id);
            int value = target.tarVal;
            // Near targets are sent as they are, far ones through the ramp: from 1000, a target of
            // 1050 goes out directly and 1051 is ramped. The subtraction is done in 64 bits
            // because two int positions can lie further apart than an int can hold.
            if (std::abs(int64_t(target.tarVal) - actual) > 50)
                value = m_ramp.rampNextPosition(id, actual, target.tarVal);
            else
                m_ramp.resetRampState(id);
            m_usb->setSlvTarVal(id, TargetPos, value);
        } else {
            m_usb->setSlvTarVal(id, target.driveFlag, target.tarVal);
        }
    }
}

// Reads the low 16 bits of the counter at byte 8 of the last response, so the value is as old as
// that read.
int ECMUSBDevice::fifoFree() const
{
    uint16_t low;
    std::memcpy(&low, m_usb->responseFrame() + 8, 2);
    return low;
}

void ECMUSBDevice::processSdoTask()
{
    if (!m_initDone)
        return;
    const int64_t now = nowNs();
    if (m_lastSdoStep < 0)
        m_lastSdoStep = now;
    // The minus 1 turns the comparison into "at least": with a spacing of 5 ms, exactly 5000000 ns
    // is enough, and a spacing of 0 passes at once. Any other spacing makes the very first step
    // wait, since the clock starts on that pass.
    if (now - m_lastSdoStep > int64_t(m_timing.sdoSpacingMs) * 1000000 - 1 && fifoFree() > 80) {
        m_sdoTaskList.processFront();
        m_lastSdoStep = now;
    } else {
        // Keeps a pass without an SDO step from sending a request left in the frame.
        m_usb->clearSdoReq();
    }
}

// Writes on each pass and reads on each second one. Clearing the SDO request straight after the
// write makes it go out once only.
bool ECMUSBDevice::exchangeFrames()
{
    bool ok = m_usb->usbWrite();
    m_usb->clearSdoReq();
    ++m_cycleCount;
    if (m_cycleCount % 2 == 0) {
        // readResponse stands on the left of && so that it runs even when the write failed.
        ok = readResponse() && ok;
        if (fifoFree() < 80)
            sleepMs(m_timing.fifoPauseMs);
    }
    if (ok) {
        if (m_usbFailCount > 0) {
            qCDebug(lcTransport) << "USB操作恢复正常";
            m_usbFailCount = 0;
        }
        return true;
    }
    // Counts failures in a row, since one good pass resets it. With a limit of 3, two are logged
    // and the third raises the flag on which the watchdog reopens the link.
    const int count = ++m_usbFailCount;
    if (count >= m_timing.failLimit)
        m_usbFailed = true;
    else
        qCDebug(lcTransport) << "USB操作失败，累计失败次数：" << count;
    return false;
}

bool ECMUSBDevice::readResponse()
{
    const bool ok = m_usb->usbRead();
    for (int k = 1; k <= m_usb->slaveCount() && k <= kMaxSlaves; ++k) {
        const int sw = m_usb->getSlvStatusWord(k);
        // -1 means that there is no status word for this slave, so its last known state is kept.
        if (sw != -1)
            m_slvStates[k] = int16_t(toCia402State(sw));
    }
    const bool inOp = m_masterState == 8;
    std::vector<ECMUSBDataStruct> values;
    if (inOp)
        values = m_usb->getAllSlvData();
    UsbTransData reply;
    std::memcpy(&reply, m_usb->responseFrame() + kSdoRecord * kRecordSize, sizeof reply);
    // A reply is new only if its bytes differ from the last one, so a record that is read again
    // pass after pass is announced once.
    const bool freshReply = std::memcmp(&reply, &m_lastSdoReply, sizeof reply) != 0;
    // The flag lets passes without taps skip the lock; the list itself is touched only under the
    // mutex.
    if (m_hasTaps.load(std::memory_order_relaxed) && (inOp || freshReply)) {
        const int logId = reply.slvId >= 0 && reply.slvId <= kSdoRecord ? m_usb->phyToLog(reply.slvId) : -1;
        std::lock_guard lock(m_tapMutex);
        // Taps run on the exchange thread with the lock held, so a slow one delays the cycle. Both
        // pointers refer to locals and are valid only during the call; null means no process data
        // or no new reply. This has to come before the signal below, which moves the values away.
        for (const auto &[key, tap] : m_responseTaps)
            tap(inOp ? &values : nullptr, freshReply ? &reply : nullptr, logId);
    }
    if (inOp)
        emit signalRcvPDOData(std::move(values));
    if (freshReply) {
        m_lastSdoReply = reply;
        emit signalRcvSDOData(reply);
    }
    return ok;
}

int ECMUSBDevice::addResponseTap(ResponseTap tap)
{
    std::lock_guard lock(m_tapMutex);
    const int key = m_nextTapKey++;
    m_responseTaps.emplace_back(key, std::move(tap));
    m_hasTaps.store(true);
    return key;
}

// Taps are called under the same lock, so once this returns to another thread, the removed tap is
// neither running nor called again.
void ECMUSBDevice::removeResponseTap(int key)
{
    std::lock_guard lock(m_tapMutex);
    std::erase_if(m_responseTaps, [key](const auto &e) { return e.first == key; });
    m_hasTaps.store(!m_responseTaps.empty());
}

void ECMUSBDevice::processDeviceData()
{
    // One line per pass would flood the log at the pass rate; a sample is enough to follow it.
    if (m_timing.passLogEvery <= 0 || m_cycleCount % m_timing.passLogEvery != 0)
        return;
    // Takes all four bytes for the log, whereas fifoFree uses only the lower two.
    int32_t fifo;
    std::memcpy(&fifo, m_usb->responseFrame() + 8, 4);
    qCDebug(lcTransportTrace) << "in processDeviceData FIFO Left = " << fifo << " " << m_usb->slvRspText(3);
}

// Each set of process data uses up one handler, oldest first, and an empty handler uses one up as
// well. It leaves the queue before it is called, so it may push a successor.
void ECMUSBDevice::onSignalRcvPDOData(std::vector<ECMUSBDataStruct> data)
{
    if (m_pdoRecvHandlers.empty())
        return;
    auto handler = std::move(m_pdoRecvHandlers.front());
    m_pdoRecvHandlers.pop_front();
    if (handler)
        handler(std::move(data));
}

void ECMUSBDevice::onSignalRcvSDOData(UsbTransData sdoData)
{
    // The range is checked before phyToLog is asked; an id outside it becomes -1.
    const int logId = sdoData.slvId >= 0 && sdoData.slvId <= kSdoRecord ? m_usb->phyToLog(sdoData.slvId) : -1;
    auto it = m_connList.find(logId);
    if (it == m_connList.end() || !it->second.conn) {
        qCDebug(lcTransport) << "find no slvId to conn in ecmusbConnList slvId = " << sdoData.slvId;
        return;
    }
    it->second.conn->onRcvSDOData(logId, sdoData.index, sdoData.subIdx, sdoData.val);
}

// The first registration of an id wins: a second one returns 1 and changes nothing until
// dergistConnInfo has removed the first.
int ECMUSBDevice::registConnInfo(const UsbConnInfo &info)
{
    if (m_connList.count(info.slvId)) {
        qCDebug(lcTransport) << "in registConnInfo slvId = " << info.slvId << " already exists!";
        return 1;
    }
    qCDebug(lcTransport) << "in registConnInfo slvId = " << info.slvId << " success !";
    m_connList[info.slvId] = info;
    return 0;
}

void ECMUSBDevice::dergistConnInfo(int slvId)
{
    auto it = m_connList.find(slvId);
    if (it == m_connList.end())
        return;
    qCDebug(lcTransport) << "in dergistConnInfo id = " << slvId;
    // The run tables belong to the exchange thread: the stop goes there as a task.
    slvStopDriveInQue(slvId);
    m_connList.erase(it);
}

void ECMUSBDevice::pushPDORecvHandler(std::function<void(std::vector<ECMUSBDataStruct>)> handler)
{
    m_pdoRecvHandlers.push_back(std::move(handler));
}

// Gives 0 for an index outside the data, the same as a drive standing at 0.
int ECMUSBDevice::getDataAcuPos(int index, const std::vector<ECMUSBDataStruct> &data)
{
    return index >= 0 && size_t(index) < data.size() ? data[size_t(index)].curPos : 0;
}

int ECMUSBDevice::getDataAcuTor(int index, const std::vector<ECMUSBDataStruct> &data)
{
    // Returns the raw 16 bits without sign, so a torque of -1 comes back as 65535. Callers that
    // need the sign have to narrow it to int16_t.
    return index >= 0 && size_t(index) < data.size() ? int(uint16_t(data[size_t(index)].curTor)) : 0;
}

int ECMUSBDevice::getDataAcuCurr(int index, const std::vector<ECMUSBDataStruct> &data)
{
    return getDataAcuTor(index, data);
}

// Reduces a CiA 402 status word to its state bits, returned as the numbers statusName knows.
// Example: 0x1237 & 0x4F is 0x07, not zero, and 0x1237 & 0x6F is 0x27, which gives 39, Operation
// enabled.
int ECMUSBDevice::toCia402State(int statusword)
{
    const int sw = statusword & 0xFFFF;
    if ((sw & 0x4F) == 0)
        return 0;
    switch (sw & 0x6F) {
    case 0x40:
        return 64;
    case 0x21:
        return 33;
    case 0x23:
        return 35;
    case 0x27:
        return 39;
    case 0x07:
        return 7;
    case 0x0F:
        return 15;
    case 0x08:
        return 8;
    default:
        return 0;
    }
}

QString ECMUSBDevice::statusName(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("Not ready to switch on");
    case 64:
        return QStringLiteral("Switch on disabled");
    case 33:
        return QStringLiteral("Ready to switch on");
    case 35:
        return QStringLiteral("Switched on");
    case 39:
        return QStringLiteral("Operation enabled");
    case 7:
        return QStringLiteral("Quick stop active");
    case 15:
        return QStringLiteral("Fault reaction active");
    case 8:
        return QStringLiteral("Fault");
    default:
        return QStringLiteral("Unknown status");
    }
}

// Only stores the target; writeRunTargets repeats it on each pass until it is replaced or
// stopDrive changes it.
void ECMUSBDevice::slvSetRunTarVal(int slvId, int driveFlag, int tarVal)
{
    qCDebug(lcTransportTrace) << "in slvSetRunTarVal slvId = " << slvId << " driveFlag = " << driveFlag << " tarVal = " << tarVal;
    m_slvRunTargets[slvId] = {driveFlag, tarVal};
}

// Keeps the entry but makes it stand still: a position drive gets its present position as target,
// the others 0. Erasing it would only end the updates and leave the last target in the request
// frame.
void ECMUSBDevice::stopDrive(int slvId)
{
    auto it = m_slvRunTargets.find(slvId);
    if (it == m_slvRunTargets.end())
        return;
    if (it->second.driveFlag == TargetPos) {
        it->second.tarVal = m_usb->getSlvCurPos(slvId);
        qCDebug(lcTransport) << "in stopDrive CurPos = " << it->second.tarVal;
    } else {
        it->second.tarVal = 0;
    }
}

void ECMUSBDevice::watchdogLoop()
{
    // The running flag is raised before the thread starts: raising it here would undo a stop
    // that came first.
    m_heartbeat = nowNs();
    while (m_watchdogRunning) {
        const int64_t elapsed = nowNs() - m_heartbeat;
        const int64_t ms = elapsed / 1000000;
        // Logs from 101 full milliseconds on; 100.9 ms still passes silently.
        if (elapsed > 100999999)
            qCDebug(lcTransport) << "线程阻塞超过" << ms << "ms";
        // The pending flag keeps one long blockage from queueing another restart on each watchdog
        // pass.
        if (ms > m_timing.blockLimitMs && !m_blockRestartPending) {
            m_blockRestartPending = true;
            addAfterBlockTask();
            qCDebug(lcTransport) << "线程阻塞超过" << m_timing.blockLimitMs << "ms 等待阻塞尝试重启";
        }
        // A reopen whose initialisation never got back to OP is given up and tried again.
        if (m_usbReconnecting && nowNs() - m_reconnectStart > int64_t(m_timing.reconnectLimitMs) * 1000000)
            m_usbReconnecting = false;
        if (m_usbFailed && !m_usbReconnecting)
            handleUsbFailure();
        sleepMs(m_timing.watchdogPeriodMs);
    }
}

void ECMUSBDevice::handleUsbFailure()
{
    if (m_usbReconnecting)
        return;
    m_usbReconnecting = true;
    m_reconnectStart = nowNs();
    qCDebug(lcTransport) << "USB连续失败超过" << m_timing.failLimit << "次，尝试重新连接...";
    m_usb->closeUSB();
    if (m_usb->openUSB()) {
        qCDebug(lcTransport) << "USB设备打开成功，添加初始化任务...";
        // m_usbReconnecting stays set after a good open, so the watchdog leaves the initialisation
        // alone until the time limit. After a failed open it is dropped at once and the next pass
        // tries again.
        addUSBReconnTask();
    } else {
        m_usbReconnecting = false;
        qCDebug(lcTransport) << "USB打开失败！";
    }
}

// Forgets everything tied to the old session, including control words and targets in the request
// frame. It also empties both task lists, so new initialisation work has to be queued after this
// call, not before.
void ECMUSBDevice::resetRunState()
{
    m_masterState = -1;
    m_runModeProc = -1;
    std::memset(m_usb->requestFrame(), 0, kSize);
    m_slvRunModes.clear();
    m_slvRunTargets.clear();
    m_sdoTaskList.clear();
    m_taskList.clear();
}

// Disables the drives first if the master is in OP, then requests INIT (1) and closes the link
// last, since neither request could go out without it. The pauses leave time for each step to take
// effect.
void ECMUSBDevice::closeMaster()
{
    if (m_masterState == 8) {
        m_usb->setAllSlvState(Disable);
        sleepMs(m_timing.closeDisableMs);
    }
    m_usb->requestMasterState(1);
    sleepMs(m_timing.closeInitMs);
    m_usb->closeUSB();
}
