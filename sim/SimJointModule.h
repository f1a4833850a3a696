#pragma once

#include "SimCanNode.h"
#include "SimJointState.h"
#include "coders/JointFrameTable.h"

#include <QByteArray>
#include <array>
#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

// A joint module speaking the module's own CAN protocol, as a node of the simulated CAN bus. It
// reads the host's frames with the coders' wire table (JointFrameTable) and answers with it:
// the search probe, parameter reads and writes, control commands, run modes, the live query, PT
// frames (0x500 + id in, 0x480 + id out), the raw six-byte frames (serial number 0xB2, FOC mode
// 0x50, encoder calibration 0x51) and, after a prepare, the bootloader side of a firmware download.
// Scriptable from tests and the bench: faults, power cycle, silence, refused blocks.
//
// Thread-safety: onFrame runs on the bus thread, scripting on any other; one mutex guards all.
class SimJointModule : public SimCanNode
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    struct Config {
        uint32_t moduleId = 1;
        uint32_t bitRateKbps = 1000;
        SimJointState::Identity identity;
        QByteArray serialNumber = "ZM-SIM-0001";
    };

    explicit SimJointModule(const Config &config, Clock clock = {});

    void onFrame(const simcan::Frame &frame) override;
    void onPowerOn() override;

    // Scripting.
    void raiseError(uint32_t bits);
    void setBusVoltage(double volts);
    void setAnswering(bool answering); // a silent module hears but never answers
    void refuseNextBlocks(int count);  // the bootloader refuses that many block commits
    // The run-mode frames taken, oldest first, as decoded: what reached the module.
    struct RunCommand {
        JointMsg msg;
        int32_t value = 0;      // target (position, speed, current, torque)
        int32_t second = 0;     // profile or cyclic speed
        uint8_t controlWord = 0;
    };
    std::vector<RunCommand> runCommands() const;
    void clearRunCommands();
    // Runs `f` on the state under the lock (reads for assertions, direct pokes).
    void withState(const std::function<void(SimJointState &)> &f);

    uint32_t moduleId() const;
    bool inBootloader() const;
    QByteArray firmwareImage() const; // the last image the bootloader accepted whole
    int firmwareDownloads() const;

private:
    enum class BootStep { Idle, WaitHeader, WaitCheck, Data, WaitEnd, WaitCommit, WaitMd5 };

    void advanceLocked();
    void answer(uint32_t id, const QByteArray &bytes);
    void answerJoint(JointMsg msg, const uint8_t *fields, int len);
    void answerParam(uint8_t group, uint8_t index);
    void handleNormal(const QByteArray &frame);
    void handlePt(const QByteArray &frame);
    bool handleRaw(const QByteArray &frame);
    void handleControl(uint8_t code);
    void handleBootloader(const QByteArray &frame);
    void finishDownload();

    mutable std::mutex m_mutex;
    Config m_config;
    Clock m_clock;
    std::chrono::steady_clock::time_point m_lastAdvance;
    SimJointState m_state;
    bool m_answering = true;
    std::vector<RunCommand> m_runCommands;

    // Raw-frame side.
    std::array<uint16_t, 11> m_snSlots{};
    uint8_t m_focMode = 0;
    std::chrono::steady_clock::time_point m_calibStart{};
    bool m_calibStarted = false;
    bool m_gainFetchStarted = false;

    // Bootloader side.
    bool m_bootloader = false;
    BootStep m_bootStep = BootStep::Idle;
    uint32_t m_blockTotal = 0;
    uint32_t m_blockNumber = 0;
    uint32_t m_blockFrames = 0;
    uint32_t m_blockXor = 0;
    uint32_t m_blockBytes = 0;
    QByteArray m_blockData;
    QByteArray m_image;
    QByteArray m_md5Frames;
    QByteArray m_acceptedImage;
    int m_refuseBlocks = 0;
    int m_downloads = 0;
};
