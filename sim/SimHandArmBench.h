#pragma once

#include <QString>
#include <memory>

class SimArm;
class SimCanBus;
class SimHandCanNode;
class SimHandSerial;

// The bench's hand and arm, so that the app finds them out of the box: a hand with id 7 at
// 1000 kbit/s on channel 0 of the ControlCAN and of the PCAN adapter, a hand on a pseudo-terminal
// published as the serial port "zem-hand", and the arm on 127.0.0.1:9999.
// Lives on the bench's main thread.
class SimHandArmBench
{
public:
    static constexpr uint32_t kHandCanId = 7;

    explicit SimHandArmBench(SimCanBus &bus);
    ~SimHandArmBench();

    QString handPort() const { return m_portLink; } // empty when it could not be published
    bool armListening() const { return m_armListening; }

private:
    SimCanBus &m_bus;
    std::shared_ptr<SimHandCanNode> m_canHands[2];
    std::unique_ptr<SimHandSerial> m_serialHand;
    std::unique_ptr<SimArm> m_arm;
    QString m_portLink;
    bool m_armListening = false;
};
