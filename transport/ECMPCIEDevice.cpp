/*
 * Drives an EtherCAT bus from one exchange thread that is fed through task lists. openEcat() opens
 * the card, starts that thread and waits for the result of the bring-up. Requests are queued as
 * closures: a mode task makes a drive's entry in runParams, a target task then releases it, and
 * setupRunningParams() writes the entries into the process data ahead of an exchange. A stop gives
 * the queues a limited time to drain before the bus is closed.
 */
#include "ECMPCIEDevice.h"
#include "TransportLog.h"

#include "EcatDeviceMap.h"
#include "platform/EcmXfuLib.h"

#include <QDateTime>
#include <QDebug>
#include <chrono>
#include <thread>

namespace {

void pauseMs(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Qt needs the type registered to carry it through a queued signal connection, so this is done
// during static initialisation.
const int kRegisterMetaType = qRegisterMetaType<SharedPtrCallbackFunc>("SharedPtrCallbackFunc");

} // namespace

ECMPCIEDevice::Handle ECMPCIEDevice::create()
{
    return create(Timing{});
}

ECMPCIEDevice::Handle ECMPCIEDevice::create(const Timing &timing)
{
    // m_self is the owning share and carries the deleter; the returned handle wraps only the raw
    // pointer. runExchangeData() derives its weak reference from m_self, so m_self has to be set
    // before the device is opened.
    auto *device = new ECMPCIEDevice(timing);
    device->m_self = std::shared_ptr<ECMPCIEDevice>(device, OwnerThreadDelete<ECMPCIEDevice>{});
    return Handle(device);
}

ECMPCIEDevice::ECMPCIEDevice(const Timing &timing)
    : m_timing(timing)
    , ecm(std::make_unique<ECMPCIEInterface>())
{
    (void)kRegisterMetaType;
    ecm->setFifoHighWater(m_timing.fifoDepth);
    ecm->setFifoWaitMs(m_timing.fifoWaitMs);
    // The replies run on the device's own thread, in the order they are emitted.
    zem::connectHandedOver(this, &ECMPCIEDevice::signalRcvSDOData, this, &ECMPCIEDevice::onSignalRcvSDOData);
    zem::connectHandedOver(this, &ECMPCIEDevice::signalRcvPDODataEx, this, &ECMPCIEDevice::onSignalRcvPDODataEx);
}

ECMPCIEDevice::~ECMPCIEDevice()
{
    zem::handoverAcquire(this); // from the thread that let go last (OwnerThreadDelete)
    qCDebug(lcTransport) << "in ~ECMPCIEDevice try close ECAT";
    stopExchange();
    qCDebug(lcTransport) << "in ~ECMPCIEDevice close ECAT is closed";
}

bool ECMPCIEDevice::validId(int id)
{
    // The ramp tables and the process image hold 128 drives.
    if (id >= 0 && id < EcatPositionRamp::kDrives)
        return true;
    qCDebug(lcTransport) << "ECMPCIEDevice: slave id out of range" << id;
    return false;
}

// Returns 0 when the bus is running and 1 otherwise. Only state 2 (closed) leads to an open:
// during a bring-up (0) or while a failed one is closing (3) the call returns 1 at once, and the
// caller has to try again later.
int ECMPCIEDevice::connectEcatSlave(int devType, uint16_t devIndex, int slvId, int cycleTime)
{
    if (state == 2) {
        qCDebug(lcTransport) << "in connectEcatSlave try openEcat";
        return openEcat(devType, devIndex, slvId, cycleTime, 0x0300);
    }
    qCDebug(lcTransport) << "in connectEcatSlave no need to openEcat again!";
    return state == 1 ? 0 : 1;
}

int ECMPCIEDevice::openEcat(int devType, uint16_t devIndex, int, int cycleTime, int dcActCode)
{
    // The wait further down ends when state leaves 0, so it must be 0 before the thread can
    // report.
    state = 0;
    m_devType = devType;
    m_devIndex = devIndex;
    m_cycleTime = cycleTime;
    m_dcActCode = dcActCode;
    // A card that does not open gets no exchange thread: the device stays closed and the next
    // connect tries again.
    if (!openDevice()) {
        // openDevice() also fails when the card opened but its init did not, so the card is closed
        // in either case.
        ecm->closeForcefully();
        state = 2;
        return 1;
    }
    m_slaveCount = ecm->slaveCount();
    runExchangeData();
    // Report the bring-up's outcome, not just the card's opening.
    std::unique_lock lock(m_bringUpMutex);
    // Ends on state 1 (running), 3 (bring-up failed) or 2 (thread not started, or already closed
    // again). On a timeout state is still 0 and the result is 1, while the thread carries on with
    // its bring-up.
    m_bringUpDone.wait_for(lock, std::chrono::milliseconds(m_timing.bringUpTimeoutMs), [this] { return state != 0; });
    if (state == 1)
        return 0;
    qCDebug(lcTransport) << "in openEcat bring-up of the bus failed";
    return 1;
}

bool ECMPCIEDevice::openDevice()
{
    if (!ecm->openDevice(m_devType)) {
        qCDebug(lcTransport) << "openDevice failed, cycleTime =" << m_cycleTime;
        return false;
    }
    qCDebug(lcTransport) << "openDevice success, cycleTime =" << m_cycleTime;
    return ecm->init(1, 0x0300, 1000000);
}

void ECMPCIEDevice::runExchangeData()
{
    // The thread holds a share of the device while it runs: the members it touches outlive a
    // stop that gives up waiting for it.
    const std::weak_ptr<ECMPCIEDevice> weak = m_self;
    // The closure is stored in a member of this device, so a strong pointer in it would keep the
    // device alive for good. The share is taken only when the thread begins to run.
    exchangeThread.task = [weak] {
        if (auto self = weak.lock())
            self->runExchangeDataTask();
    };
    exchangeThread.preWaitHook = [this] { stopRequested = true; };
    stopRequested = false;
    if (exchangeThread.isStarted() && exchangeThread.finished())
        exchangeThread.stop(); // a thread whose bring-up failed has ended: collect it
    if (!exchangeThread.isStarted() && !exchangeThread.start()) {
        qCDebug(lcTransport) << "Failed to start TimerThread.";
        ecm->closeForcefully();
        state = 2;
    }
}

void ECMPCIEDevice::runExchangeDataTask()
{
    // prepareSlaves() runs only after configure() has succeeded. If either fails, the loop below
    // is skipped and the thread goes straight to closing the card.
    const bool ok = ecm->configure(defaultRxPdoTable(), defaultTxPdoTable()) && ecm->prepareSlaves();
    exchangeRunning = ok;
    {
        // Changing state under the mutex keeps openEcat() from missing the notification between
        // testing its condition and going to sleep.
        std::lock_guard lock(m_bringUpMutex);
        state = ok ? 1 : 3; // 3: bring-up failed, closing
    }
    m_bringUpDone.notify_all();
    // Starting from now makes the first non-realtime task outside PRE_OP wait a full gap.
    lastNonRealtimePass = SeqTask::steadyNowNs();
    int64_t drainDeadline = 0;
    while (exchangeRunning) {
        if (stopRequested) {
            // Let queued stops reach the drives before the bus goes down.
            const int64_t now = SeqTask::steadyNowNs();
            // Set once, on the first pass that sees the request: a stopDrainMs of 300 allows
            // 300,000,000 ns from then on.
            if (drainDeadline == 0)
                drainDeadline = now + int64_t(m_timing.stopDrainMs) * 1000000;
            // Speed and torque entries are not erased by themselves, so a drive still running in
            // mode 9 or 10 holds the loop here until the deadline. Outside OP the FIFO count is
            // ignored.
            const bool drained = preList.size() == 0 && runParams.empty() && (!ecm->isOpState() || ecm->fifoCount() == 0);
            if (drained || now > drainDeadline)
                break;
        }
        m_passes.fetch_add(1, std::memory_order_relaxed);
        preList.processFront();
        const int64_t now = SeqTask::steadyNowNs();
        // Tasks run inline on this thread, so a slow one delays the next exchange. In PRE_OP,
        // where no process data is exchanged here, the list is worked on every pass; in other
        // states the gap applies.
        if (ecm->isPreOpState()) {
            nonRealtimeList.processFront();
        } else if (now - lastNonRealtimePass >= int64_t(m_timing.nonRealtimeGapMs) * 1000000) {
            lastNonRealtimePass = now;
            nonRealtimeList.processFront();
        }
        if (ecm->isOpState()) {
            // When the FIFO is nearly full the running parameters are not applied, so the position
            // ramp takes no step on such a pass. Taps and post-exchange tasks still run.
            if (ecm->isFifoNearlyFull()) {
                ecm->exchangePdoAndWait();
            } else {
                setupRunningParams();
                ecm->exchangePdo();
            }
            // The atomic flag spares the loop the mutex on each pass while no tap is registered.
            if (m_hasTaps.load()) {
                std::lock_guard lock(m_tapMutex);
                for (auto &[key, tap] : m_exchangeTaps)
                    tap(*this);
            }
            postList.processFront();
        } else {
            pauseMs(m_timing.idlePassMs); // nothing paces the loop outside OP
        }
    }
    exchangeRunning = false;
    ecm->closeGracefully();
    // Set after the card is closed, because state 2 is what allows connectEcatSlave() to open it
    // again.
    state = 2;
    qCDebug(lcTransport) << "in runExchangeDataTask is over";
}

void ECMPCIEDevice::stopExchange()
{
    // A thread that outlasts the stop limit keeps the card and state to itself: it closes the bus
    // and sets state 2 when its loop ends.
    if (exchangeThread.isStarted()) {
        exchangeThread.stop();
        if (!exchangeThread.finished())
            return; // still inside a library call: closing under it would race
    }
    if (state != 2)
        ecm->closeForcefully();
    state = 2;
}

// Writes each released entry into its drive's outputs. Stop and homing entries are applied once,
// position entries stay until the target is reached or sent, and speed and torque entries are
// written again each time until another mode replaces them. Entries whose runFlag is false still
// wait for a target and are skipped.
void ECMPCIEDevice::setupRunningParams()
{
    for (auto &[id, p] : runParams) {
        if (!p.runFlag || p.runMode < 0 || p.runMode > 10)
            continue;
        switch (p.runMode) {
        case 0: {
            // Right after a start the drive may not report the new mode yet: stop what was commanded.
            int8_t running = ecm->getPDOModeDisplay(id);
            if (running != 1 && running != 8 && running != 9 && running != 10)
                running = ecm->getPDOMode(id);
            switch (running) {
            // CSP follows positions and has no target speed to zero, so the stop changes to CSV at
            // speed 0.
            case 8:
                ecm->setPDOMode(id, 9);
                ecm->setPDOTarSpd(id, 0);
                break;
            case 9:
                ecm->setPDOTarSpd(id, 0);
                break;
            case 10:
                ecm->setPDOTarTor(id, 0);
                break;
            // The OR keeps the other bits of the controlword: 0x001F becomes 0x011F.
            case 1:
                // Halt: the drive brakes to standstill and keeps holding (no loss of torque).
                ecm->setPDOCtrlWord(id, uint16_t(ecm->getPDOCtrlWord(id) | 0x010F));
                break;
            default:
                break;
            }
            p.erase = true;
            break;
        }
        case 1:
            ecm->setPDOMode(id, 1);
            ecm->setPDOTarPos(id, p.value);
            // Bit 10 of the CiA 402 statusword means target reached. Until it is set, the mode and
            // target are written again each time.
            if (ecm->getPDOStaWord(id) & 0x0400)
                p.erase = true;
            break;
        case 6:
            ecm->setPDOMode(id, 6);
            ecm->setPDOTarPos(id, 0);
            ecm->setPDOTarSpd(id, 0);
            ecm->setPDOTarTor(id, 0);
            p.erase = true;
            break;
        // Distances up to 50 are sent in one step, longer ones through the ramp. From actual
        // position 1000, target 1040 is written directly and its entry erased, while target 5000
        // goes out as ramp positions until the ramp returns 5000 itself.
        case 8: {
            const int a = ecm->getPDOAcuPos(id);
            const int t = p.value;
            int next;
            // Widened to 64 bits, since the difference of two int positions can overflow an int.
            if (std::llabs(int64_t(t) - a) > 50) {
                next = m_ramp.rampNextPosition(id, a, t);
            } else {
                m_ramp.resetRampState(id);
                next = t;
            }
            ecm->setPDOMode(id, 8);
            ecm->setPDOTarPos(id, next);
            if (next == t) {
                qCDebug(lcTransport) << " in setupRunningParams in Pos try erase slvId = " << id << " lastNextPos = " << next;
                p.erase = true;
            }
            break;
        }
        case 9:
            ecm->setPDOMode(id, 9);
            ecm->setPDOTarSpd(id, p.value);
            break;
        case 10:
            ecm->setPDOMode(id, 10);
            // A value from addTarTorSetTask() began as int16_t, so the cast gives it back
            // unchanged.
            ecm->setPDOTarTor(id, int16_t(p.value));
            break;
        default:
            break;
        }
    }
    // Marked entries are removed in a second loop, because erasing inside the range-for above
    // would invalidate its iterator.
    for (auto it = runParams.begin(); it != runParams.end();) {
        if (it->second.erase)
            it = runParams.erase(it);
        else
            ++it;
    }
    idle = runParams.empty();
}

// Releases an entry that setCtrlMode() has made; value is a position, speed or torque depending on
// the entry's runMode. Once a position move has finished and its entry is erased, a further target
// needs a new mode task first, otherwise it is logged and dropped.
void ECMPCIEDevice::updateRunFlag(int id, int value)
{
    auto it = runParams.find(id);
    if (it == runParams.end()) {
        qCDebug(lcTransport) << "in updateRunFlag Error: runFlag should be set after runMode, invalid slvId:" << id;
        return;
    }
    it->second.runFlag = true;
    it->second.value = value;
}

// Runs on the exchange thread, as a preList task. In OP the drive is enabled at once; otherwise
// raising the bus is queued first, and the drive's entry is made in both cases.
void ECMPCIEDevice::setCtrlMode(int id, int8_t mode)
{
    if (ecm->isOpState()) {
        ecm->enableSlave(id);
    } else {
        auto task = std::make_shared<SeqTask>();
        task->setStep([this] {
            // Modes set for two drives before OP queue two of these tasks. The second may find the
            // bus already in OP; its step then does nothing and its check passes.
            if (ecm->isPreOpState() || ecm->isSafeOpState()) {
                ECM_ClearFIFO(0);
                ecm->switchToSafeOp();
                ecm->switchToOp();
            }
        });
        task->setCheck([this] { return ecm->isOpState(); });
        nonRealtimeList.push(task);
        // Enable right after the mode, ahead of the targets and controlwords queued behind it,
        // so that the drive is enabled before the host's words (a start edge) reach it.
        addTask(preList, [this, id] { ecm->enableSlave(id); }, true);
    }
    // Modes 0 and 6 need no target, so their entries are released right away (runFlag, erase,
    // runMode, value).
    if (mode == 0) {
        runParams[id] = {true, false, 0, 0};
    } else if (mode == 6) {
        runParams[id] = {true, false, 6, 0};
    } else {
        // The entry is held back until updateRunFlag() brings the target. This also suspends a
        // drive's previous cyclic command, so an old speed is never written under the new mode.
        RunParam &p = runParams[id];
        p.runFlag = false;
        p.erase = false;
        p.runMode = mode;
    }
    idle = runParams.empty();
}

void ECMPCIEDevice::addTask(SeqTaskList &list, std::function<void()> f, bool front)
{
    auto task = std::make_shared<SeqTask>();
    task->setStep(std::move(f));
    if (front)
        list.pushFront(std::move(task));
    else
        list.push(std::move(task));
}

void ECMPCIEDevice::addPreExchangeTask(std::function<void()> f) { addTask(preList, std::move(f)); }
int ECMPCIEDevice::addExchangeTap(ExchangeTap tap)
{
    std::lock_guard lock(m_tapMutex);
    const int key = m_nextTapKey++;
    m_exchangeTaps.emplace_back(key, std::move(tap));
    m_hasTaps = true;
    return key;
}

// The loop holds the same mutex while taps run, so the lock here waits for a round in progress. A
// tap calling this would block on itself.
void ECMPCIEDevice::removeExchangeTap(int key)
{
    std::lock_guard lock(m_tapMutex);
    std::erase_if(m_exchangeTaps, [key](const auto &entry) { return entry.first == key; });
    m_hasTaps = !m_exchangeTaps.empty();
}

void ECMPCIEDevice::addNonRealtimeTask(std::function<void()> f) { addTask(nonRealtimeList, std::move(f)); }
void ECMPCIEDevice::addNonRealtimeTaskFront(std::function<void()> f) { addTask(nonRealtimeList, std::move(f), true); }
void ECMPCIEDevice::addPostExchangeTask(std::function<void()> f) { addTask(postList, std::move(f)); }

// This and the target builders below only check the id and queue a closure, so they return before
// anything has reached the drive. Add the mode before its target: preList keeps that order, and
// updateRunFlag() rejects a target without an entry.
void ECMPCIEDevice::addCtrlModeSetTask(int id, int8_t mode)
{
    if (validId(id))
        addPreExchangeTask([this, id, mode] { setCtrlMode(id, mode); });
}

void ECMPCIEDevice::addTarPosSetTask(int id, int pos)
{
    if (validId(id))
        addPreExchangeTask([this, id, pos] { updateRunFlag(id, pos); });
}

void ECMPCIEDevice::addTarSpdSetTask(int id, int spd)
{
    if (validId(id))
        addPreExchangeTask([this, id, spd] { updateRunFlag(id, spd); });
}

void ECMPCIEDevice::addTarTorSetTask(int id, int16_t tor)
{
    if (validId(id))
        addPreExchangeTask([this, id, tor] { updateRunFlag(id, int(tor)); });
}

// Only the low 16 bits are used: 0x1000F is written as 0x000F.
void ECMPCIEDevice::addCtrlWordSetTask(int id, int word)
{
    if (validId(id))
        addPreExchangeTask([this, id, word] { ecm->setPDOCtrlWord(id, uint16_t(word & 0xFFFF)); });
}

void ECMPCIEDevice::addDisableSlvTask(int id)
{
    if (validId(id))
        addPreExchangeTask([this, id] { ecm->disableSlave(id); });
}

void ECMPCIEDevice::addResetFault(int id)
{
    if (validId(id))
        addPreExchangeTask([this, id] { ecm->resetFault(id); });
}

// Queued on preList so that the write keeps its place in a sequence such as goHoming(). Its result
// is not passed on; writeSDO() logs a rejected write.
void ECMPCIEDevice::addSaveTask(int id)
{
    if (!validId(id))
        return;
    auto task = std::make_shared<SeqTask>();
    task->setStep([this, id] {
        const int16_t one = 1;
        writeSDO(id, 0x2000, 0, &one, 2, 20000000);
    });
    task->timeoutMs = 3000;
    preList.push(task);
}

// The same write through the non-realtime list: outside PRE_OP it waits for its gap, and it has no
// fixed order against preList tasks.
void ECMPCIEDevice::addSaveTaskInSDO(int id)
{
    if (!validId(id))
        return;
    addNonRealtimeTask([this, id] {
        const int16_t one = 1;
        writeSDO(id, 0x2000, 0, &one, 2, 20000000);
    });
}

void ECMPCIEDevice::addCloseTask()
{
    addPreExchangeTask([this] { ecm->closeGracefully(); });
}

// Delays the tasks behind it without sleeping, so process data keeps flowing: the step notes the
// time and the check compares it, 10 ms being 10,000,000 ns. All these waits share waitStart, so
// two must not be in progress together.
void ECMPCIEDevice::addNoBlockWaitTask(int ms)
{
    auto task = std::make_shared<SeqTask>();
    task->setStep([this] { waitStart = SeqTask::steadyNowNs(); });
    task->setCheck([this, ms] { return SeqTask::steadyNowNs() - waitStart >= int64_t(ms) * 1000000; });
    // Longer than the wait itself (1010 for 10 ms), so that the limit does not cut the wait short.
    task->timeoutMs = ms + 1000;
    preList.push(task);
}

bool ECMPCIEDevice::isHomingOver(int id)
{
    const uint16_t s = ecm->getPDOStaWord(id);
    // The mask ignores bit 2, so 0x2233 and 0x2237 both count as finished, while 0x2221 must match
    // exactly. The test has a side effect: on success it clears the controlword.
    if ((s & 0xFFFB) == 0x2233 || s == 0x2221) {
        ecm->setPDOCtrlWord(id, 0);
        qCDebug(lcTransport) << "isHomingOver slvId = " << id << " status = " << s;
        return true;
    }
    qCDebug(lcTransportTrace) << "isHomingNotOver slvId = " << id << " status = " << s;
    return false;
}

void ECMPCIEDevice::addHomingTask(int id)
{
    if (!validId(id))
        return;
    auto task = std::make_shared<SeqTask>();
    task->setStep([this, id] {
        ecm->clearPDORxEntry(id);
        // In CiA 402 terms the four low bits enable operation and bit 4 starts the homing run
        // while the drive is in mode 6.
        ecm->setPDOCtrlWord(id, 0x001F);
        qCDebug(lcTransport) << "in addHomingTask slvId = " << id;
    });
    task->setCheck([this, id] { return isHomingOver(id); });
    task->setCallback([this, id] { ecm->setPDOCtrlWord(id, 0); });
    preList.push(task);
}

// Queues the whole run on preList and returns at once: raise the bus if needed, select mode 6,
// home, return to mode 0 with the drive disabled, then save. The order of the calls is the order
// of the steps.
void ECMPCIEDevice::goHoming(int id)
{
    if (!validId(id))
        return;
    // The bus is raised on the exchange thread: the library is never called from two threads.
    addPreExchangeTask([this, id] {
        if (!ecm->isOpState()) {
            ECM_ClearFIFO(0);
            ecm->switchToSafeOp();
            ecm->switchToOp();
        }
        runParams.erase(id); // only this drive's cyclic parameters give way to the homing run
        idle = runParams.empty();
        ecm->setPDOMode(id, 6);
        ecm->readyToSwitchOnSlave(id);
    });
    // The exchange goes on during the wait, giving the mode and controlword written above time to
    // reach the drive before homing starts.
    addNoBlockWaitTask(10);
    addHomingTask(id);
    addNoBlockWaitTask(10);
    addPreExchangeTask([this, id] {
        ecm->setPDOMode(id, 0);
        ecm->disableSlave(id);
    });
    addNoBlockWaitTask(10);
    addSaveTask(id);
    addNoBlockWaitTask(10);
}

// id is the logical number; one without a physical slave returns false before the library is
// called. A library result above 0 is success, while 0 or a negative value is logged and returned
// as false.
bool ECMPCIEDevice::writeSDO(int id, uint16_t index, uint8_t sub, const void *value, int size, int timeout)
{
    const int p = ecm->getPhyIdFromLogId(id);
    if (p < 0)
        return false;
    const int r = ECM_EcatSdoWrite(uint8_t(p), index, sub, uint16_t(size), timeout, value);
    if (r > 0)
        return true;
    qCDebug(lcTransport) << "写失败" << "ret = " << r << "index = " << Qt::hex << index << " subidx = " << sub << Qt::dec
             << QDateTime::currentDateTime().toString("yyyy.MM.dd hh:mm:ss.zzz");
    return false;
}

// Accepts a slave only if the card interface can map its id, and only once: a second registration
// of the same slvId is refused and leaves the first in place.
bool ECMPCIEDevice::registConnInfo(const SlaveConnInfo &info)
{
    if (info.slvId < 0 || ecm->getPhyIdFromLogId(info.slvId) < 0) {
        qCDebug(lcTransport) << "in registConnInfo FAILD find no match phyid for slvId = " << info.slvId;
        return false;
    }
    if (connInfos.count(info.slvId)) {
        qCDebug(lcTransport) << "in registConnInfo FAILD find slvId already exist slvId = " << info.slvId;
        return false;
    }
    qCDebug(lcTransport) << "in registConnInfo SUCCESS insert conn slvId = " << info.slvId;
    connInfos[info.slvId] = info;
    return true;
}

// releaseECATDevice() may delete this device, so no member may be used after it.
int ECMPCIEDevice::deregistConnInfo(int slvId)
{
    qCDebug(lcTransport) << "in deregistConnInfo try erase slvId = " << slvId;
    connInfos.erase(slvId);
    // The stop entry goes straight into runParams because setCtrlMode() would also enable the
    // drive.
    if (validId(slvId))
        addPreExchangeTask([this, slvId] { runParams[slvId] = {true, false, 0, 0}; });
    // The last one deletes the device; its stop waits for this queued stop to reach the drive.
    return EcatDeviceMap::instance().releaseECATDevice(unsigned(deviceIndex));
}

int ECMPCIEDevice::connectionCount() const
{
    qCDebug(lcTransport) << "ecat slave connect has " << int(connInfos.size());
    return int(connInfos.size());
}

int ECMPCIEDevice::resetConnections()
{
    connInfos.clear();
    return EcatDeviceMap::instance().releaseECATDevice(unsigned(deviceIndex));
}

// Both the shared pointer and the function in it may be empty, and calling an empty std::function
// throws, so both are tested.
void ECMPCIEDevice::onSignalRcvSDOData(SharedPtrCallbackFunc f)
{
    if (f && *f)
        (*f)();
}

void ECMPCIEDevice::onSignalRcvPDODataEx(SharedPtrCallbackFunc f)
{
    if (f && *f)
        (*f)();
}
