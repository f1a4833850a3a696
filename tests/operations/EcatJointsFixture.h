#pragma once

#include "../controllers/JointBusFixture.h"
#include "../transport/EcatTestSupport.h"
#include "MotorOperMng.h"
#include "SimEcmUsbBox.h"
#include "platform/NextwUsbLib.h"
#include "transport/EcatDeviceMap.h"

#include <memory>

// The CAN bench of JointBusTest plus a drive behind the EtherCAT card and one behind the USB
// EtherCAT box (its position 1), and a joint manager with the given timing.
class EcatJointsTest : public JointBusTest
{
protected:
    void SetUp() override
    {
        JointBusTest::SetUp();
        card = std::make_unique<SimEcatCard>();
        card->addSlave(std::make_shared<SimEcatDrive>());
        setEcmCardBackend(card.get());
        box = SimEcmUsbBox::withDrives(1);
        setNextwUsbBackend(box.get());
        mng = std::make_unique<MotorOperMng>(timing(), nullptr);
    }
    void TearDown() override
    {
        mng.reset();
        EcatDeviceMap::instance().releaseAll();
        setEcmCardBackend(nullptr);
        setNextwUsbBackend(nullptr);
        box.reset();
        card.reset();
        JointBusTest::TearDown();
    }
    virtual MotorOperMng::Timing timing() const { return {}; }
    // A CANopen drive on ControlCAN channel 0 besides the EtherCAT drives.
    void addCanOpenDrive(uint8_t nodeId)
    {
        SimCanOpenDrive::Config dc;
        dc.nodeId = nodeId;
        bus->attachNode(Kind::ControlCan, 0, 0, std::make_shared<SimCanOpenDrive>(dc));
    }

    std::unique_ptr<SimEcatCard> card;
    std::unique_ptr<SimEcmUsbBox> box;
    std::unique_ptr<MotorOperMng> mng;
};
