/*
 * Builds the bench's simulated hands and arm and ties their lifetime to one object. The CAN nodes
 * are attached to a bus that is only borrowed, so the bus must outlive the bench.
 */
#include "SimHandArmBench.h"

#include "SimArm.h"
#include "SimCanBus.h"
#include "SimHandCanNode.h"
#include "SimHandSerial.h"
#include "SerialPortList.h"

namespace {
const QString kPortName = QStringLiteral("zem-hand");
}

SimHandArmBench::SimHandArmBench(SimCanBus &bus)
    : m_bus(bus)
{
    int i = 0;
    for (SimCanBus::Kind kind : {SimCanBus::Kind::ControlCan, SimCanBus::Kind::Pcan}) {
        // Without a shared model, each node makes its own hand, so the two adapters show
        // independent states.
        m_canHands[i] = std::make_shared<SimHandCanNode>(kHandCanId, nullptr);
        bus.attachNode(kind, 0, 0, m_canHands[i++]);
    }
    m_serialHand = std::make_unique<SimHandSerial>();
    if (m_serialHand->isOpen())
        m_portLink = publishBenchSerialPort(kPortName, m_serialHand->portPath());
    m_arm = std::make_unique<SimArm>();
    m_armListening = m_arm->listen();
}

SimHandArmBench::~SimHandArmBench()
{
    for (const auto &node : m_canHands)
        m_bus.detachNode(node.get());
    // Withdrawn here, before the member's destructor closes the terminal behind the name.
    if (!m_portLink.isEmpty())
        withdrawBenchSerialPort(kPortName);
}
