// The task builders and run-mode operations of ECMUSBDevice: everything the exchange thread does
// in order (master and drive state changes, run modes, SDO traffic, waits, homing, recovery).
#include "ECMUSBDevice.h"
#include "TransportLog.h"

#include <QDebug>
#include <cstring>

using namespace EcmUsbFrame;

namespace {
QString stamp()
{
    return ECMUSBInterface::currDateTimeText();
}
} // namespace

// Returns a bare task; the builders add a step, and a check if a response must be awaited, before
// pushing it.
SeqTaskPtr ECMUSBDevice::newTask(int timeoutMs)
{
    auto task = std::make_shared<SeqTask>();
    task->timeoutMs = timeoutMs;
    return task;
}

// The step forgets the known master state before sending, and only a matching response stores one
// again. As long as no match comes, m_masterState stays -1, so later steps that need 2 or 8 cancel
// themselves or send no SDO.
void ECMUSBDevice::addMasterSetStateTask(int state, std::function<void()> onSuccess)
{
    auto task = newTask();
    task->setStep([this, state] {
        m_masterState = -1;
        m_usb->requestMasterState(state);
        qCDebug(lcTransport) << "[MASTER SETSTATE: ] " << state << stamp();
    });
    task->setCheck([this, state, onSuccess] {
        if (!m_usb->isMasterState(state)) {
            qCDebug(lcTransport) << "in checkSetState FAILD tarState = " << state << stamp();
            return false;
        }
        // The confirmed command is taken out of the master record, so it does not go out again
        // with every later frame.
        std::memset(m_usb->requestFrame(), 0, kRecordSize);
        qCDebug(lcTransport) << "in checkSetState SUCCESS tarState = " << state << stamp();
        if (onSuccess)
            onSuccess();
        // Stored last, so onSuccess has finished before the new state becomes visible to the other
        // threads.
        m_masterState = state;
        return true;
    });
    m_taskList.push(task);
}

void ECMUSBDevice::addMasterSetAxisTask()
{
    auto task = newTask();
    // The task owns its step, so a shared pointer captured there would keep the task alive through
    // itself.
    std::weak_ptr<SeqTask> self = task;
    task->setStep([this, self] {
        // Tested when the step runs, because the state tasks queued ahead decide it. Clearing the
        // check leaves a step-only task, which does not wait for an answer to a request that was
        // never sent.
        if (m_masterState != 2) {
            if (auto t = self.lock())
                t->clearCheck();
            qCDebug(lcTransport) << "in addMasterSetAxisTask not in right mode cancel";
            return;
        }
        // Discovery runs completely inside this one step with its own blocking reads and writes,
        // so the exchange thread does nothing else until it returns.
        m_usb->setMasterAxis();
        qCDebug(lcTransport) << "[MASTER SETAXIS: ] " << stamp();
    });
    task->setCheck([this] {
        const int n = m_usb->checkSetAxisRsp();
        // A count of 0 is an accepted answer; only a negative one keeps the check waiting.
        if (n < 0)
            return false;
        m_slaveCount = n;
        std::memset(m_usb->requestFrame(), 0, kRecordSize);
        qCDebug(lcTransport) << "in checkSetAxis SUCCESS slvCount = " << n << stamp();
        return true;
    });
    m_taskList.push(task);
}

void ECMUSBDevice::addMasterSetDCTask(int cycleTime)
{
    auto task = newTask();
    std::weak_ptr<SeqTask> self = task;
    task->setStep([this, self, cycleTime] {
        if (m_masterState != 2) {
            if (auto t = self.lock())
                t->clearCheck();
            qCDebug(lcTransport) << "in addMasterSetDCTask not in right mode cancel";
            return;
        }
        m_usb->requestSetDC(cycleTime);
        qCDebug(lcTransport) << "[MASTER SETDC: ] " << stamp();
    });
    task->setCheck([this] {
        if (!m_usb->checkSetDCRsp())
            return false;
        // Without this the DC command would stay in the master record and go out again with later
        // frames.
        std::memset(m_usb->requestFrame(), 0, kRecordSize);
        qCDebug(lcTransport) << "in checkSetDC SUCCESS Start consume SDO task!" << stamp();
        return true;
    });
    m_taskList.push(task);
}

// Changes one slave while the master is in state 8. The step only fills the slave's record and
// leaves the sending to the exchange pass, unlike addSetDeviceStateTask, which writes the frame
// itself.
void ECMUSBDevice::addSlvSetStateTask(int slvId, int state)
{
    auto task = newTask();
    std::weak_ptr<SeqTask> self = task;
    task->setStep([this, self, slvId, state] {
        if (m_masterState != 8) {
            if (auto t = self.lock())
                t->clearCheck();
            qCDebug(lcTransport) << "in addSlvSetStateTask not in right mode cancel";
            return;
        }
        m_usb->setSlvState(slvId, state);
        qCDebug(lcTransport) << "in setSlvState slvId = " << slvId << " state = " << state << stamp();
    });
    task->setCheck([this, slvId, state] {
        if (!m_usb->checkSlvState(slvId, state))
            return false;
        m_usb->clearSlvReq(slvId);
        qCDebug(lcTransport) << "in checkSlvState SUCCESS slvId = " << slvId << " tarState = " << state << stamp();
        return true;
    });
    task->setCallback([this, slvId, state] { qCDebug(lcTransport) << " tarState = " << state << m_usb->slvRspText(slvId); });
    m_taskList.push(task);
}

// Switches all mapped slaves together. The ids are collected when the step runs, not when the task
// is queued, because a set-axis task ahead of it in the queue may rebuild the mapping, as in
// addInitTask.
void ECMUSBDevice::addSetDeviceStateTask(int state, std::function<void()> onSuccess)
{
    auto task = newTask();
    std::weak_ptr<SeqTask> self = task;
    task->setStep([this, self, state] {
        m_stateSlvIds.clear();
        for (int id = 1; id <= kMaxSlaves; ++id)
            if (m_usb->logToPhy(id) >= 1)
                m_stateSlvIds.push_back(id);
        if (m_masterState != 8) {
            if (auto t = self.lock())
                t->clearCheck();
            qCDebug(lcTransport) << "in addSetDeviceStateTask not in right mode cancel";
            return;
        }
        for (int id : m_stateSlvIds) {
            m_usb->setSlvState(id, state);
            qCDebug(lcTransport) << "in setSlvState slvId = " << id << " state = " << state << stamp();
        }
        m_usb->usbWrite();
        // Cleared after the write: an SDO request still in the frame goes out with the state
        // commands once, then no more.
        m_usb->clearSdoReq();
    });
    task->setCheck([this, state, onSuccess] {
        // With no mapped slave the task succeeds, but onSuccess is not called.
        if (m_stateSlvIds.empty()) {
            qCDebug(lcTransport) << "in checkSetDeviceState there is no available device";
            return true;
        }
        // The status words must match exactly, and one slave that differs holds back the whole
        // group. With Enable and the words 0x1237, 0x1237, 0x1221 the third returns false, and the
        // commands of all three stay in the frame.
        const int want = state == Enable ? 0x1237 : 0x1221;
        for (int id : m_stateSlvIds)
            if (m_usb->getSlvStatusWord(id) != want)
                return false;
        for (int id : m_stateSlvIds)
            m_usb->clearSlvReq(id);
        qCDebug(lcTransport) << "in checkSetDeviceState SUCCESS state = " << state;
        if (onSuccess)
            onSuccess();
        return true;
    });
    task->setCallback([this, state] {
        for (int id : m_stateSlvIds)
            qCDebug(lcTransport) << "timeout in addSetDeviceStateTask slvId = " << id << " tarState = " << state
                     << " curStatusWord = " << QString::number(uint16_t(m_usb->getSlvStatusWord(id)), 16);
    });
    m_taskList.push(task);
}

void ECMUSBDevice::addNoBlockWaitTask(int ms)
{
    // The timeout exceeds the wait by 1000 ms so that it cannot strike first: a wait of 100 ms
    // gets 1100 ms.
    auto task = newTask(ms + 1000);
    task->setStep([this] {
        // Taken when the step runs, so time spent in the queue does not shorten the wait.
        m_waitStart = SeqTask::steadyNowNs();
        qCDebug(lcTransport) << "in addNoBlockWaitTask time start " << stamp();
    });
    task->setCheck([this, ms] {
        // Widened before multiplying: 3000 ms is 3,000,000,000 ns, more than a 32-bit int holds.
        if (SeqTask::steadyNowNs() - m_waitStart < int64_t(ms) * 1000000)
            return false;
        qCDebug(lcTransport) << "in addNoBlockWaitTask time is up " << stamp();
        return true;
    });
    m_taskList.push(task);
}

// Fills the frame's only SDO record and sends nothing itself, so a later call replaces a write
// that has not gone out yet. An id without a valid physical position leaves the record as it was.
void ECMUSBDevice::writeSdo(int slvId, int index, int subIdx, int32_t value, int size)
{
    const int phy = m_usb->logToPhy(slvId);
    if (slvId < 0 || slvId > kSdoRecord || phy < 1 || phy > kMaxSlaves)
        return;
    auto *rec = ecmUsbRecord<EcmUsbSdoReq>(m_usb->requestFrame(), kSdoRecord);
    rec->cmd = SdoWrite;
    rec->slvId = uint8_t(phy);
    rec->sdoSize = uint8_t(size);
    rec->subIdx = uint16_t(subIdx);
    rec->index = uint16_t(index);
    rec->val = value;
}

void ECMUSBDevice::addSlvALMCLRTask(int slvId, int index, int subIdx, int16_t value)
{
    auto task = newTask();
    task->setStep([this, slvId, index, subIdx, value] { writeSdo(slvId, index, subIdx, value, 2); });
    // Done when the response echoes the same slave, index, subindex and value.
    task->setCheck([this, slvId, index, subIdx, value] {
        if (!m_usb->checkSdoWriteRsp(slvId, index, subIdx, value))
            return false;
        qCDebug(lcTransport) << "[ALMCLR PART SUCCESS: ] slvId = " << slvId << " index = " << index << " val = " << value;
        return true;
    });
    m_taskList.push(task);
}

void ECMUSBDevice::clearSlvAlarm(int slvId)
{
    // 0x6040 is the CiA 402 controlword; 0x86 sets its fault reset bit 7 together with bits 1 and
    // 2.
    addSlvALMCLRTask(slvId, 0x6040, 0, 0x86);
}

// Queued on the SDO list, apart from the state tasks. No check is set, so the task does not wait
// for the reply.
void ECMUSBDevice::addSDORecvTask(int slvId, int index, int subIdx, std::function<void()> started)
{
    auto task = newTask();
    task->setStep([this, slvId, index, subIdx, started = std::move(started)] {
        if (started)
            started();
        auto code = m_slvStates.find(slvId);
        // A slave without an entry in m_slvStates counts as ready; only a recorded 0 blocks it.
        // Master state 4 blocks the request for any slave.
        const bool ready = (m_masterState == 2 || m_masterState == 8) && !(code != m_slvStates.end() && code->second == 0);
        const int phy = m_usb->logToPhy(slvId);
        if (!ready || slvId < 0 || slvId > kSdoRecord || phy < 1 || phy > kMaxSlaves) {
            // Otherwise the request of an earlier SDO task would stay in the frame and be sent
            // again.
            m_usb->clearSdoReq();
            return;
        }
        auto *rec = ecmUsbRecord<EcmUsbSdoReq>(m_usb->requestFrame(), kSdoRecord);
        rec->cmd = SdoRead;
        rec->slvId = uint8_t(phy);
        rec->sdoSize = 0; // high byte of the 16-bit position
        rec->subIdx = uint16_t(subIdx);
        rec->index = uint16_t(index);
    });
    m_sdoTaskList.push(task);
}

void ECMUSBDevice::addSDOSendTask(int slvId, int index, int subIdx, int32_t value, int size)
{
    auto task = newTask();
    task->setStep([this, slvId, index, subIdx, value, size] {
        auto code = m_slvStates.find(slvId);
        const bool ready = (m_masterState == 2 || m_masterState == 8) && !(code != m_slvStates.end() && code->second == 0);
        // Only sizes of 1, 2 and 4 bytes are sent; a size of 3, for example, just empties the SDO
        // record.
        if (!ready || (size != 1 && size != 2 && size != 4)) {
            m_usb->clearSdoReq();
            return;
        }
        writeSdo(slvId, index, subIdx, value, size);
    });
    m_sdoTaskList.push(task);
}

void ECMUSBDevice::slvSetRunTarValInQue(int slvId, int driveFlag, int tarVal)
{
    addStepTask([this, slvId, driveFlag, tarVal] { slvSetRunTarVal(slvId, driveFlag, tarVal); });
}

// No power check is made: the same queued step as slvSetRunModeInQue.
void ECMUSBDevice::checkPowerAndSetRunModeInQue(int slvId, int mode)
{
    slvSetRunModeInQue(slvId, mode);
}

void ECMUSBDevice::slvSetRunModeInQue(int slvId, int mode)
{
    addStepTask([this, slvId, mode] { setRunMode(slvId, mode); });
}

void ECMUSBDevice::slvStopDriveInQue(int slvId)
{
    addStepTask([this, slvId] { stopDrive(slvId); });
}

void ECMUSBDevice::addUSBReconnTask()
{
    addStepTask([this] {
        // Tested at run time, so a reconnect still queued after the init sequence has cleared
        // m_usbFailed does nothing.
        if (!m_usbFailed) {
            qCDebug(lcTransport) << "addUSBReconnTask exe usb is already conn";
            return;
        }
        qCDebug(lcTransport) << "addUSBReconnTask exe reconn usb";
        resetRunState();
        addInitTask();
    });
}

// A shorter restart than addInitTask: it repeats neither set-axis nor DC, goes from state 2
// straight to 8 and queues no enable. The pending flag falls as soon as state 2 is confirmed, not
// at state 8.
void ECMUSBDevice::addAfterBlockTask()
{
    addStepTask([this] {
        if (!m_blockRestartPending) {
            qCDebug(lcTransport) << "addAfterBlockTask exe but not blocked!";
            return;
        }
        qCDebug(lcTransport) << "addAfterBlockTask exe start task";
        resetRunState();
        addMasterSetStateTask(1);
        addMasterSetStateTask(2, [this] {
            m_blockRestartPending = false;
            m_runModeProc = 2;
            m_heartbeat = SeqTask::steadyNowNs();
        });
        addMasterSetStateTask(8);
    });
}

void ECMUSBDevice::addStepTask(std::function<void()> step)
{
    auto task = newTask();
    task->setStep(std::move(step));
    m_taskList.push(task);
}

// The order carries the conditions of the steps: set-axis and DC cancel themselves unless the
// master is in state 2, and the final enable does so unless it is in 8. The cycle time is read
// when the tasks are queued.
void ECMUSBDevice::addInitTask()
{
    addMasterSetStateTask(1);
    addMasterSetStateTask(2);
    addMasterSetAxisTask();
    addMasterSetDCTask(m_cycleTime);
    addMasterSetStateTask(4);
    // The failure and reconnect flags fall only when state 8 is confirmed; until then the link
    // still counts as failed.
    addMasterSetStateTask(8, [this] {
        m_initDone = true;
        m_usbFailed = false;
        m_usbReconnecting = false;
        m_blockRestartPending = false;
        m_usbFailCount = 0;
        m_runModeProc = 2;
        m_heartbeat = SeqTask::steadyNowNs();
    });
    addSetDeviceStateTask(Enable);
}

// Stores the wanted mode; trySetAllRunMode sends it once the master is in state 2. m_runModeProc
// tracks the change: 2 means none is under way, 0 that the way to state 2 is queued, 1 that the
// way back is queued.
void ECMUSBDevice::setRunMode(int slvId, int mode)
{
    auto it = m_slvRunModes.find(slvId);
    // An unchanged mode must not cost a disable and a bus restart.
    if (it != m_slvRunModes.end() && it->second == mode)
        return;
    if (mode == 0) {
        stopDrive(slvId);
        return;
    }
    // Only the first change queues the restart. If slave 1 gets a mode in phase 2, the phase
    // becomes 0; a mode for slave 2 right after is only stored and shares the same restart.
    if (m_runModeProc == 2) {
        // This box takes modes of operation only in PRE_OP (slave command 6), so a new mode
        // means disabling the drives and taking the bus back through INIT.
        qCDebug(lcTransport) << "Setting run mode: slvId = " << slvId << ", driveMode = " << mode;
        m_runModeProc = 0;
        addSetDeviceStateTask(Disable);
        addMasterSetStateTask(1);
        addMasterSetStateTask(2);
    }
    m_slvRunModes[slvId] = mode;
}

// Each call in state 2 writes the stored modes into the slave records again, whatever the phase.
// The way back to state 8 is queued once, since the phase moves from 0 to 1 first.
void ECMUSBDevice::trySetAllRunMode()
{
    if (m_masterState != 2 || m_slvRunModes.empty())
        return;
    for (const auto &[id, mode] : m_slvRunModes)
        m_usb->setSlvRunMode(id, mode);
    if (m_runModeProc != 0)
        return;
    qCDebug(lcTransport) << "trySetAllRunMode IN_SET_MODE_PROC";
    m_runModeProc = 1;
    // Keeps the master in state 2 for 100 ms while exchange passes carry the mode commands out.
    addNoBlockWaitTask(100);
    addMasterSetStateTask(4);
    addMasterSetStateTask(8, [this] { m_runModeProc = 2; });
    addSetDeviceStateTask(Enable);
}

// Homes one slave, but the master state tasks act on the whole bus, so the other slaves go through
// the restart too.
void ECMUSBDevice::startGoHome(int slvId)
{
    addSlvSetStateTask(slvId, Disable);
    addStepTask([this, slvId] {
        // The sequence passes through state 2, where trySetAllRunMode would send a mode still
        // stored here and so replace homing mode, value 6 of 0x6060.
        m_slvRunModes.erase(slvId);
        m_slvRunTargets.erase(slvId);
        writeSdo(slvId, 0x6060, 0, 6, 1);
    });
    addNoBlockWaitTask(50);
    addStepTask([this, slvId] {
        // Erased again because tasks are pushed one by one, and a step from another thread may
        // have landed in between.
        m_slvRunModes.erase(slvId);
        m_slvRunTargets.erase(slvId);
        writeSdo(slvId, 0x6040, 0, 0x1F, 2);
    });
    // requestMasterState empties the SDO record, so the 0x1F needs this time to go out first. In
    // CiA 402 it is enable operation, 0x0F, plus bit 4, which starts homing.
    addNoBlockWaitTask(50);
    addMasterSetStateTask(1);
    addMasterSetStateTask(2);
    addMasterSetStateTask(8);
    // 0x2000:00 is a 16-bit object in the drives; both homing runs write it with 2 bytes.
    addStepTask([this, slvId] { writeSdo(slvId, 0x2000, 0, 1, 2); });
    addNoBlockWaitTask(50);
}

void ECMUSBDevice::startGoHomeAll()
{
    addSetDeviceStateTask(Disable);
    addStepTask([this] {
        m_slvRunModes.clear();
        m_slvRunTargets.clear();
        // Empties all records, so no earlier master, slave or SDO command goes out during homing.
        std::memset(m_usb->requestFrame(), 0, kSize);
    });
    // The ids are copied when the sequence is queued; a slave registered later is not homed by it.
    std::vector<int> ids;
    for (const auto &entry : m_connList)
        ids.push_back(entry.first);
    for (int id : ids)
        addStepTask([this, id] { writeSdo(id, 0x6060, 0, 6, 1); });
    for (int id : ids)
        addStepTask([this, id] { writeSdo(id, 0x6040, 0, 0x1F, 2); });
    addNoBlockWaitTask(1000);
    addMasterSetStateTask(1);
    addMasterSetStateTask(2);
    addMasterSetStateTask(8);
    for (int id : ids)
        addStepTask([this, id] { writeSdo(id, 0x2000, 0, 1, 2); });
}
