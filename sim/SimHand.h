#pragma once

#include "coders/HandWireTable.h"

#include <QByteArray>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

// A six-finger dexterous hand: fingers that move toward their targets at the commanded speed, the
// built-in gestures, power on and off, and per-finger debug settings that survive a power cycle
// when they were written with EEPROM writing on. It speaks the messages of HandWireTable.h and
// knows no transport: SimHandCanNode and SimHandSerial carry them.
//
// Thread-safety: one mutex guards all state; every method may be called from any thread.
class SimHand
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr int kFingers = 6;
    static constexpr double kTravel = 90.0;       // 0 open .. 90 closed
    static constexpr int16_t kDefaultSpeed = 2000; // 0.1 position units per second

    struct Reply {
        HandMsg msg;
        QByteArray fields;
    };

    struct FingerSettings {
        int16_t minPos = 0;
        int16_t maxPos = 4095;
        int16_t correctedPos = 0;
        int8_t uninstall = 0;
        int8_t protTorque = 50;
        int8_t protTime = 10;
        int8_t overloadTorque = 80;
        int16_t protCurrent = 800;
        int8_t protCurrentTime = 10;
        int16_t maxTorque = 1000;
        int16_t minStartForce = 20;
        int8_t maxTemp = 70;
        int8_t maxVoltage = 126;
        int8_t minVoltage = 100;
        bool operator==(const FingerSettings &) const = default;
    };

    explicit SimHand(Clock clock = {});

    // One message from the host; the replies to send back on the same transport.
    std::vector<Reply> handle(HandMsg msg, const uint8_t *fields, int len, uint8_t transport);

    // Scripting.
    void setAnswering(bool answering); // a silent hand hears and moves but never answers
    void powerCycle();                 // settings fall back to what the EEPROM holds
    // A user bending finger 1..6 to a position (clamped to 0..kTravel); it stays where it is put.
    void moveByHand(int finger, double position);

    double position(int finger); // finger 1..6, after moving the fingers up to now
    double target(int finger) const;
    bool powered() const;
    int lastAction() const; // -1 before any
    FingerSettings settings(int finger) const;
    int messagesHandled() const;

private:
    struct Finger {
        double pos = 0;
        double target = 0;
        int16_t speed = kDefaultSpeed;
        int16_t acceleration = 150;
        int16_t time = 0;
        int16_t torque = 1000;
        bool eepromOn = false;
        FingerSettings settings;
        FingerSettings eeprom;
    };

    void advanceLocked();
    void setTargetLocked(int finger, double target);
    void setQuantityLocked(int finger, uint8_t quantity, int16_t value);
    void gestureLocked(int action);
    Finger *fingerLocked(int finger);
    Reply stateReplyLocked(int finger) const;
    Reply debugReplyLocked(HandMsg get, int finger) const;
    std::vector<Reply> positionsLocked(uint8_t transport) const;

    mutable std::mutex m_mutex;
    Clock m_clock;
    std::chrono::steady_clock::time_point m_lastAdvance;
    std::array<Finger, kFingers> m_fingers{};
    bool m_powered = true;
    bool m_answering = true;
    int m_lastAction = -1;
    int m_handled = 0;
};
