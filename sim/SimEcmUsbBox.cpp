/*
 * Plays a USB EtherCAT master that is worked through whole frames of records. write first runs one
 * cycle of all slaves on the output images left by earlier frames, then works the master, slave
 * and SDO records, and finally refreshes the slave records in m_response, which read hands out. A
 * target or enable command therefore reaches its drive with the following frame, while most SDO
 * accesses act on the slave at once. write holds m_lock throughout, and its helpers rely on that.
 */
#include "SimEcmUsbBox.h"

#include "SimEcatDrive.h"

#include <algorithm>
#include <cstring>

using namespace EcmUsbFrame;

SimEcmUsbBox::SimEcmUsbBox()
    : m_lastCycle(std::chrono::steady_clock::now())
{
    // All ones gives every position the code 0xF, so none counts as an axis until SetAxis assigns
    // it code 0.
    m_axisWords.fill(0xFFFFFFFFu);
    // Lets a read before the first write already report the master state.
    m_response[2] = uint8_t(m_state);
}

SimEcmUsbBox::~SimEcmUsbBox() = default;

void SimEcmUsbBox::addSlave(int position, std::unique_ptr<SimEcatSlave> slave, uint32_t productCode)
{
    std::lock_guard lock(m_lock);
    // Positions count from 1; a slave meant for any other position is dropped.
    if (position < 1 || position > kMaxSlaves)
        return;
    m_slots[position].slave = std::move(slave);
    m_slots[position].productCode = productCode;
    m_slots[position].outputs[12] = 8; // the box runs its drives in cyclic synchronous position by default
}

SimEcatDrive *SimEcmUsbBox::drive(int position)
{
    std::lock_guard lock(m_lock);
    if (position < 1 || position > kMaxSlaves)
        return nullptr;
    // Null for an empty position or another kind of slave. The box keeps ownership, and the lock
    // is released on return, so it does not cover what the caller does with the drive.
    return dynamic_cast<SimEcatDrive *>(m_slots[position].slave.get());
}

std::unique_ptr<SimEcmUsbBox> SimEcmUsbBox::withDrives(int count)
{
    auto box = std::make_unique<SimEcmUsbBox>();
    for (int p = 1; p <= std::min(count, kMaxSlaves); ++p)
        box->addSlave(p, std::make_unique<SimEcatDrive>());
    return box;
}

void SimEcmUsbBox::setOpenFails(bool fails)
{
    std::lock_guard lock(m_lock);
    m_openFails = fails;
}

void SimEcmUsbBox::setRefusedState(int state)
{
    std::lock_guard lock(m_lock);
    m_refusedState = state;
}

int SimEcmUsbBox::masterState() const
{
    std::lock_guard lock(m_lock);
    return m_state;
}

int SimEcmUsbBox::writes() const
{
    std::lock_guard lock(m_lock);
    return m_writes;
}

void SimEcmUsbBox::setFifoFree(int freeSlots)
{
    std::lock_guard lock(m_lock);
    m_fifoFree = freeSlots;
}

bool SimEcmUsbBox::open()
{
    std::lock_guard lock(m_lock);
    return !m_openFails;
}

void SimEcmUsbBox::close() {}

bool SimEcmUsbBox::read(uint8_t *frame)
{
    std::lock_guard lock(m_lock);
    // Reading consumes nothing: the same response comes back until the next write.
    std::memcpy(frame, m_response.data(), m_response.size());
    return true;
}

bool SimEcmUsbBox::write(const uint8_t *frame)
{
    std::lock_guard lock(m_lock);
    ++m_writes;
    // The bus advances only here, so without frames the drives stand still.
    cycleSlaves();
    workMaster(*ecmUsbRecord<EcmUsbMasterReq>(frame, kMasterRecord));
    for (int p = 1; p <= kMaxSlaves; ++p)
        workSlave(p, *ecmUsbRecord<EcmUsbSlaveReq>(frame, p));
    workSdo(*ecmUsbRecord<EcmUsbSdoReq>(frame, kSdoRecord));
    refreshSlaveRecords();
    return true;
}

void SimEcmUsbBox::cycleSlaves()
{
    const auto now = std::chrono::steady_clock::now();
    // A long gap between frames counts as one 10 ms cycle: the drives never jump.
    const double seconds = std::clamp(std::chrono::duration<double>(now - m_lastCycle).count(), 0.0, 0.010);
    m_lastCycle = now;
    for (Slot &slot : m_slots) {
        if (!slot.slave)
            continue;
        // Must precede applyOutputs, so that the controlword chosen from the drive's present state
        // goes out in this same cycle.
        if (slot.enabling)
            stepEnable(slot);
        slot.slave->applyOutputs(slot.outputs, int(sizeof slot.outputs));
        slot.slave->cycle(seconds, m_state == 8);
    }
}

// Brings a drive up one state per frame: from SwitchOnDisabled it sends 0x06, 0x07 and 0x0F in
// three successive cycles, then stays at 0x0F. The previous controlword is read back from the
// output image, which makes the fault reset bit alternate.
void SimEcmUsbBox::stepEnable(Slot &slot)
{
    uint16_t cw = 0x000F;
    switch (slot.slave->drive402State()) {
    case SimEcatDrive::Fault:
        cw = (slot.outputs[0] & 0x80) ? 0x0000 : 0x0080; // fault reset on a rising edge
        break;
    case SimEcatDrive::SwitchOnDisabled:
    case SimEcatDrive::NotReady:
        cw = 0x0006;
        break;
    case SimEcatDrive::ReadyToSwitchOn:
        cw = 0x0007;
        break;
    default:
        break;
    }
    slot.outputs[0] = uint8_t(cw);
    slot.outputs[1] = uint8_t(cw >> 8);
}

void SimEcmUsbBox::workMaster(const EcmUsbMasterReq &req)
{
    auto *rsp = ecmUsbRecord<EcmUsbMasterRsp>(m_response.data(), kMasterRecord);
    switch (req.cmd) {
    case SetState: {
        const int target = req.data1;
        // The EtherCAT states: 1 is INIT, 2 PRE_OP, 4 SAFE_OP and 8 OP. A direct request from 1 to
        // 8 is refused and leaves the state as it was.
        const bool known = target == 1 || target == 2 || target == 4 || target == 8;
        // OP and SAFE_OP only from PRE_OP or above.
        const bool reachable = target <= 2 || m_state >= 2;
        if (known && reachable && target != m_refusedState) {
            m_state = target;
            rsp->errcode = 0;
        } else {
            rsp->errcode = 1;
        }
        rsp->id = SetState;
        break;
    }
    case SetAxis: {
        const int group = req.parm & 0xFF;
        rsp->id = SetAxis;
        // Axes can be assigned only in PRE_OP. Each group word covers eight positions with four
        // bits each.
        if (group > 4 || m_state != 2) {
            rsp->errcode = 2;
            break;
        }
        m_axisWords[size_t(group)] = uint32_t(req.data1);
        int axes = 0;
        for (int p = 1; p <= kMaxSlaves; ++p) {
            // Position 11 is found in word 1 at bit 8. The count runs over all groups, not just
            // the one set now, and leaves out positions without a slave.
            const uint32_t code = (m_axisWords[size_t((p - 1) / 8)] >> (4 * ((p - 1) % 8))) & 0xF;
            if (code == 0 && m_slots[p].slave)
                ++axes;
        }
        rsp->Data1 = axes;
        rsp->errcode = 0;
        break;
    }
    case SetDc:
        rsp->id = SetDc;
        m_dcCycle = req.data1;
        rsp->errcode = 0;
        break;
    default:
        break;
    }
    // Updated with every frame, also when the command is none of the above and the id and error
    // code of the last one remain.
    rsp->CurrState = uint8_t(m_state);
    rsp->Data2 = m_fifoFree; // free FIFO slots: frames are worked as they come, so the FIFO never fills
}

void SimEcmUsbBox::workSlave(int position, const EcmUsbSlaveReq &req)
{
    Slot &slot = m_slots[position];
    // Command 0 leaves the last echoed command in the slave's record.
    if (!slot.slave || req.cmd == 0)
        return;
    // The offsets are those that SimEcatDrive::applyOutputs reads: position at 2, velocity at 6,
    // torque at 10 and mode at 12.
    auto put32 = [&](int offset, int32_t v) { std::memcpy(slot.outputs + offset, &v, 4); };
    switch (req.cmd & 0xFF) {
    case RunMode:
        slot.outputs[12] = uint8_t(req.data1);
        break;
    case Enable:
        // Only marks the slot; stepEnable does the work over the next frames.
        slot.enabling = true;
        break;
    case TargetPos:
        put32(2, req.data1);
        break;
    case TargetVel:
        put32(6, req.data1);
        break;
    case TargetTor: {
        const int16_t t = int16_t(req.data1);
        std::memcpy(slot.outputs + 10, &t, 2);
        break;
    }
    default: // any other state command: back to ready to switch on
        slot.enabling = false;
        slot.outputs[0] = 0x06;
        slot.outputs[1] = 0;
        break;
    }
    ecmUsbRecord<EcmUsbSlaveRsp>(m_response.data(), position)->cmdId = int8_t(req.cmd);
}

void SimEcmUsbBox::workSdo(const EcmUsbSdoReq &req)
{
    // With any other command the previous answer stays in the record.
    if (req.cmd != SdoRead && req.cmd != SdoWrite)
        return;
    auto *rsp = ecmUsbRecord<EcmUsbSdoRsp>(m_response.data(), kSdoRecord);
    // slvId is 16 bits wide for a read (sdoSize is its zero high byte).
    const int position = req.cmd == SdoRead ? (req.slvId | req.sdoSize << 8) : req.slvId;
    Slot *slot = position >= 1 && position <= kMaxSlaves ? &m_slots[position] : nullptr;
    int32_t val = 0;
    bool ok = false;
    if (slot && slot->slave) {
        if (req.cmd == SdoRead) {
            // The box answers the vendor id and product code itself, without an SDO access to the
            // slave.
            if (req.index == 0x1018 && req.subIdx == 1) {
                val = int32_t(slot->slave->vendorId());
                ok = true;
            } else if (req.index == 0x1018 && req.subIdx == 2) {
                val = int32_t(slot->productCode);
                ok = true;
            } else {
                // The request names no size, so each is tried in turn; a numeric object of
                // SimEcatDrive answers only to its own. The result is sign-extended: 0xFFFF from a
                // 16-bit object reads as -1.
                for (int size : {4, 2, 1}) {
                    uint8_t buf[4] = {};
                    if (slot->slave->sdoRead(req.index, uint8_t(req.subIdx), buf, size)) {
                        val = size == 4 ? int32_t(buf[0] | buf[1] << 8 | buf[2] << 16 | uint32_t(buf[3]) << 24)
                              : size == 2 ? int16_t(buf[0] | buf[1] << 8)
                                          : int8_t(buf[0]);
                        ok = true;
                        break;
                    }
                }
            }
        } else if (req.sdoSize == 1 || req.sdoSize == 2 || req.sdoSize == 4) {
            uint8_t buf[4];
            std::memcpy(buf, &req.val, 4);
            if (req.index == 0x6040 && req.subIdx == 0) {
                // The controlword rides in the process data; keep the box's image in step.
                slot->enabling = false;
                // Enabling had to end first, since stepEnable would overwrite these two bytes in
                // the next cycle. The drive sees the word with the next frame.
                slot->outputs[0] = buf[0];
                slot->outputs[1] = buf[1];
                ok = true;
            } else {
                ok = slot->slave->sdoWrite(req.index, uint8_t(req.subIdx), buf, req.sdoSize);
                // Without this the old mode in the image would be put back by the next
                // applyOutputs.
                if (ok && req.index == 0x6060 && req.subIdx == 0)
                    slot->outputs[12] = buf[0]; // the mode rides in the process data as well
            }
            val = req.val;
        }
    } else if (req.cmd == SdoRead) {
        ok = true; // an empty position answers a read with 0
    }
    if (!ok) {
        std::memset(rsp, 0, sizeof *rsp); // no answer: an abort leaves the record blank
        return;
    }
    // The request is echoed next to the value, so the host can match the answer to it; a write
    // returns the value it sent.
    rsp->cmd = int16_t(req.cmd);
    rsp->slvId = int16_t(position);
    rsp->subIdx = int16_t(req.subIdx);
    rsp->index = int16_t(req.index);
    rsp->val = val;
}

void SimEcmUsbBox::refreshSlaveRecords()
{
    for (int p = 1; p <= kMaxSlaves; ++p) {
        auto *rsp = ecmUsbRecord<EcmUsbSlaveRsp>(m_response.data(), p);
        const Slot &slot = m_slots[p];
        if (!slot.slave)
            continue;
        uint8_t in[14] = {};
        slot.slave->readInputs(in, 14);
        std::memcpy(&rsp->statusword, in, 2);
        // The box reports a drive that is ready to switch on as 0x1221 (its firmware leaves out
        // the voltage bit and flags the cyclic set-point), the pattern its hosts wait for; an
        // enabled drive carries the same flag in every mode (0x1237), since the box feeds it
        // set-points each cycle, profile modes too.
        if (slot.slave->drive402State() == SimEcatDrive::ReadyToSwitchOn)
            rsp->statusword = 0x1221;
        else if (slot.slave->drive402State() == SimEcatDrive::OperationEnabled)
            rsp->statusword = uint16_t(rsp->statusword | 0x1000);
        // Taken from the offsets that readInputs fills; the velocity at offset 6 is not passed on.
        std::memcpy(&rsp->curPos, in + 2, 4);
        std::memcpy(&rsp->curTor, in + 10, 2);
    }
}
