#pragma once

#include "platform/EcmXfuLib.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class SimEcatSlave;
class SimEcatDrive;

// A simulated EtherCAT master card behind the card library stand-in: the slaves in bus order, the
// RxPDO FIFO the card works one frame per cycle, EtherCAT states and the library's CiA 402 drive
// state machine. While EtherCAT runs, a cycle thread applies the oldest queued frame (or the last
// one again when the FIFO is empty) and collects the inputs. Attach with setEcmCardBackend.
class SimEcatCard : public EcmCardBackend
{
public:
    SimEcatCard();
    ~SimEcatCard() override;

    // Set-up, before the card runs.
    void addSlave(std::shared_ptr<SimEcatSlave> slave);
    // Any time: the last slave of the line is unplugged (a cable pulled at the end of the bus).
    void unplugLastSlave();
    std::shared_ptr<SimEcatDrive> drive(int physical) const;
    void setDevTypes(std::vector<int> accepted) { m_devTypes = std::move(accepted); }
    void setLinkUp(bool up) { m_link = up; }
    void setStuckState(int state) { m_stuckState = state; } // the bus never reaches this state

    // Observation (any thread).
    int fifoLevel() const;
    int alState() const;
    int framesApplied() const { return m_framesApplied; }
    int openCount() const { return m_opens; }
    bool running() const { return m_running; }
    // Runs f with the card's lock held, so a test may read or script a slave consistently.
    template <typename F> auto withLock(F &&f) const
    {
        std::lock_guard lock(m_mutex);
        return f();
    }

    // EcmCardBackend
    bool acceptsDevType(int devType) override;
    bool linkUp() override { return m_link; }
    bool start(int cycleTimeNs) override;
    void stop() override;
    int slaveCount() override;
    bool vendorId(int slave, uint32_t &vendor) override;
    bool alStatusCode(int slave, uint16_t &code) override;
    int reconfigure() override;
    uint16_t rxPdoSize() override;
    uint16_t txPdoSize() override;
    void initFifo(int rxDepth, int txDepth) override;
    void exchange(bool queueRx, const uint8_t *rx, uint16_t rxSize, uint8_t *tx, uint8_t &fifoCount) override;
    void clearFifo() override;
    bool drive402State(int slave, uint8_t state) override;
    void autoFaultReset(int slave, bool on) override;
    void setState(int slave, uint8_t state) override;
    bool state(uint8_t &state) override;
    bool sdoWrite(int slave, uint16_t index, uint8_t sub, const uint8_t *data, int size) override;
    bool sdoRead(int slave, uint16_t index, uint8_t sub, uint8_t *data, int size) override;

private:
    struct StateMachine {
        bool active = false;
        uint8_t target = 0;
        uint16_t hostWord = 0; // the host's controlword when the request came
        uint64_t seq = 0;      // newest frame queued then; older frames never release the machine
        bool autoReset = false;
        bool resetPhase = false;
    };

    void runCycles();
    void cycleLocked(double seconds);
    uint16_t machineWord(size_t i, uint16_t hostWord, uint64_t frameSeq);
    void collectInputs();
    int pdoBytes() const;

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<SimEcatSlave>> m_slaves;
    std::vector<StateMachine> m_machines;
    std::vector<int> m_devTypes{0, 1};
    std::atomic<bool> m_link{true};
    int m_stuckState = -1;
    int m_al = 1;
    int m_rxDepth = 255;
    struct Frame {
        uint64_t seq = 0;
        std::vector<uint8_t> bytes;
    };
    std::deque<Frame> m_fifo;
    Frame m_lastFrame;
    uint64_t m_nextSeq = 1;
    std::vector<uint8_t> m_inputs;
    std::atomic<int> m_framesApplied{0};
    std::atomic<int> m_opens{0};
    std::atomic<bool> m_running{false};
    int m_cycleNs = 1000000;
    std::thread m_thread;
};
