#pragma once

#include "SimCanNode.h"
#include "SimJointState.h"

#include <QByteArray>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

// A CANopen joint drive (CiA 301 expedited SDO, a small CiA 402 state machine) as a node of the
// simulated CAN bus: SDO requests at 0x600 + node id, answers at 0x580 + node id, PT frames at
// 0x500 + node id answered at 0x480 + node id. Its dictionary is the coders' CanOpenObjectTable;
// parameters live in the same SimJointState as the own-protocol module's. Unknown objects,
// writes of read-only and reads of write-only objects and wrong lengths are aborted.
//
// Thread-safety: onFrame runs on the bus thread, scripting on any other; one mutex guards all.
class SimCanOpenDrive : public SimCanNode
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    struct Config {
        uint32_t nodeId = 1;
        uint32_t bitRateKbps = 1000;
        SimJointState::Identity identity;
    };

    explicit SimCanOpenDrive(const Config &config, Clock clock = {});

    void onFrame(const simcan::Frame &frame) override;
    void onPowerOn() override;

    void raiseError(uint32_t bits);
    void setAnswering(bool answering);
    void withState(const std::function<void(SimJointState &)> &f);
    uint16_t statusWord() const;
    // Every object the host wrote, oldest first: what reached the drive.
    struct ObjectWrite {
        uint16_t index = 0;
        uint8_t sub = 0;
        int32_t value = 0;
    };
    std::vector<ObjectWrite> writes() const;
    void clearWrites();
    uint32_t nodeId() const { return m_config.nodeId; }

private:
    void advanceLocked();
    void answer(uint32_t id, const uint8_t *bytes, int len);
    void abort(uint16_t index, uint8_t sub, uint32_t code);
    int32_t readObject(uint16_t index, uint8_t sub) const;
    void writeObject(uint16_t index, uint8_t sub, int32_t value);
    void onControlWord(uint16_t cw);
    void startMotion();
    void handlePt(const QByteArray &frame);

    mutable std::mutex m_mutex;
    Config m_config;
    Clock m_clock;
    std::chrono::steady_clock::time_point m_lastAdvance;
    SimJointState m_state;
    bool m_answering = true;
    std::map<uint32_t, int32_t> m_driveObjects; // objects that are not parameters
    uint16_t m_statusWord = 0x0250;              // switch on disabled
    uint16_t m_lastControlWord = 0;
    bool m_ptMode = false;
    std::vector<ObjectWrite> m_writes;
};
