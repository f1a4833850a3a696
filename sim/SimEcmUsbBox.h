#pragma once

#include "EcmUsbFrame.h"
#include "NextwUsbLib.h"
#include "SimEcatSlave.h"

#include <array>
#include <chrono>
#include <memory>
#include <mutex>

class SimEcatDrive;

// A simulated USB EtherCAT master box with slaves at physical positions 1..40. Each written request
// frame is worked at once: the slaves run one bus cycle for the time since the last frame, then the
// commands of the frame are applied and the response frame is rebuilt; a read returns the response.
// An all-zero record is no command: the response record keeps its last answer. Thread-safe (one lock).
class SimEcmUsbBox : public NextwUsbBackend
{
public:
    SimEcmUsbBox();
    ~SimEcmUsbBox() override;

    // productCode is what the box reports for 0x1018:02 of the position (0: reads as no slave).
    void addSlave(int position, std::unique_ptr<SimEcatSlave> slave, uint32_t productCode = 0x00010001);
    SimEcatDrive *drive(int position);
    // A box with joint drives at positions 1..count.
    static std::unique_ptr<SimEcmUsbBox> withDrives(int count);

    // Reads or scripts the drives under the box's lock (not recursive: no box call inside).
    template <typename F> auto withLock(F &&f) const
    {
        std::lock_guard lock(m_lock);
        return f();
    }

    // Reads or scripts the drive at a position under the box's lock (it must be there).
    template <typename F> auto onDrive(int position, F &&f)
    {
        SimEcatDrive *d = drive(position);
        return withLock([&] { return f(*d); });
    }

    // Test hooks.
    void setOpenFails(bool fails);
    // The master refuses to enter this state (it keeps its current one).
    void setRefusedState(int state);
    int masterState() const;
    int writes() const;
    // Free FIFO slots the master reports (200 by default).
    void setFifoFree(int freeSlots);

    bool open() override;
    void close() override;
    bool write(const uint8_t *frame) override;
    bool read(uint8_t *frame) override;

private:
    struct Slot {
        std::unique_ptr<SimEcatSlave> slave;
        uint32_t productCode = 0;
        uint8_t outputs[14] = {};
        bool enabling = false; // the box steps the drive up to operation enabled
    };
    void cycleSlaves();
    void workMaster(const EcmUsbMasterReq &req);
    void workSlave(int position, const EcmUsbSlaveReq &req);
    void workSdo(const EcmUsbSdoReq &req);
    void stepEnable(Slot &slot);
    void refreshSlaveRecords();

    mutable std::mutex m_lock;
    std::array<Slot, EcmUsbFrame::kMaxSlaves + 1> m_slots; // index = physical position
    std::array<uint8_t, EcmUsbFrame::kSize> m_response{};
    std::array<uint8_t, 5> m_axisGroup{};
    std::array<uint32_t, 5> m_axisWords{};
    int m_state = 1;
    int m_refusedState = 0;
    int m_dcCycle = 0;
    bool m_openFails = false;
    int m_writes = 0;
    int m_fifoFree = 200;
    std::chrono::steady_clock::time_point m_lastCycle;
};
