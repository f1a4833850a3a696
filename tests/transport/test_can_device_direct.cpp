/*
 * Exercises CanDevice, which passes sends straight to the adapter, on the simulated bus. Sending
 * is limited per time window: frames beyond the limit are held back and go out at a later tick.
 * Receiving runs in a task that starts with openCan and must have ended when closeCan or reset
 * returns. Where something happens later, the tests wait with waitUntil, which keeps the event
 * loop turning.
 */
#include "CanDevice.h"
#include "RouteRecorder.h"
#include "SimBusFixture.h"
#include "TestWait.h"

#include <QThread>

#include <gtest/gtest.h>

using zem::test::waitUntil;

using DirectDevice = SimBusTest;

TEST_F(DirectDevice, WindowHoldsBackWhatExceedsIt)
{
    // A long window so that the 501st send lands in the same one; ControlCAN, because PCAN
    // sends pause 1 ms each.
    const uint8_t data[2] = {0x02, 0x01};
    CanDevice burst(nullptr, 2000);
    ASSERT_EQ(burst.openCan(4, 0, 0, 1000), 0);
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(burst.sendMsg(0, 1, data, 2), 0);
    // Counted without waiting: the 500 frames that fit the window are on the bus as soon as
    // sendMsg returns.
    EXPECT_EQ(bus->hostFrameCount(Kind::ControlCan, 0, 0), 500u);
    EXPECT_EQ(burst.sendMsg(0, 2, data, 2), 0) << "held back, reported as accepted";
    EXPECT_EQ(burst.heldBackCount(), 1);
    EXPECT_EQ(bus->hostFrameCount(Kind::ControlCan, 0, 0), 500u);
    // The 5000 ms limit leaves room for the 2000 ms window to run out.
    ASSERT_TRUE(waitUntil([&] { return bus->hostFrameCount(Kind::ControlCan, 0, 0) == 501; }, 5000))
        << "goes out at the next tick";
    EXPECT_EQ(bus->hostFrames(Kind::ControlCan, 0, 0).back().id, 2u);
}

TEST_F(DirectDevice, ErrorsOfSend)
{
    CanDevice device;
    const uint8_t data[9] = {};
    EXPECT_EQ(device.sendMsg(0, 1, data, 1), ERR_CAN_NOT_OPEN);
    // Channel 12 does not exist on the adapter, and the next line tries an unsupported device
    // type; each has its own code.
    EXPECT_EQ(device.openCan(4, 0, 12, 1000), ERR_CAN_INIT);
    EXPECT_EQ(device.openCan(9, 0, 0, 1000), ERR_CAN_OPEN_OTHER);
    ASSERT_EQ(device.openCan(4, 0, 1, 1000), 0);
    EXPECT_EQ(device.sendMsg(0, 1, data, 1), ERR_CAN_NOT_OPEN) << "channel 0 never started";
    EXPECT_EQ(device.sendMsg(1, 1, data, 9), ERR_INVALID_ARGUMENT) << "oversize is not 'sent'";
    bus->setSendFailure(Kind::ControlCan, 0, 1, true);
    EXPECT_EQ(device.sendQueued(1, 1, data, 1, 3, 99), ERR_CAN_ADAPTER_REFUSED);
    // Scripted while the device is open, so it affects the next open: -2 becomes 1284 - 2 = 1282.
    bus->setOpenFailure(Kind::ControlCan, 0, -2);
    device.closeCan();
    EXPECT_EQ(device.openCan(4, 0, 1, 1000), 1282);
}

TEST_F(DirectDevice, ReceiveTaskDeliversAndEndsWithTheDevice)
{
    // Declared outside the block because the route holds a pointer to it, so it has to outlive the
    // device.
    RouteRecorder rx;
    {
        CanDevice device;
        device.registerRoute(rx.route(0x33));
        ASSERT_EQ(device.openCan(4, 0, 0, 1000), 0);
        EXPECT_TRUE(device.receiveTaskRunning());
        simcan::Frame f;
        f.id = 0x33;
        f.len = 1;
        bus->injectToHost(Kind::ControlCan, 0, 0, f);
        ASSERT_TRUE(waitUntil([&] { return rx.ids.size() == 1; }));

        device.closeCan();
        EXPECT_FALSE(device.receiveTaskRunning()) << "close waits for the task";
        ASSERT_EQ(device.openCan(4, 0, 0, 1000), 0);
        // The route was not registered again: it survives closeCan and serves the reopened device.
        bus->injectToHost(Kind::ControlCan, 0, 0, f);
        ASSERT_TRUE(waitUntil([&] { return rx.ids.size() == 2; }));
        QThread::msleep(10);
        EXPECT_EQ(rx.ids.size(), 2) << "reopened device delivers once";
        EXPECT_EQ(device.reset(), 0);
        EXPECT_TRUE(device.isReset());
        EXPECT_FALSE(device.receiveTaskRunning());
        // The device is left open at the end of the block, so its destructor has to end the
        // running task.
        ASSERT_EQ(device.openCan(4, 0, 0, 1000), 0);
    }
    // The device is gone; its task ended before it (no use after free under ASan/TSan).
    SUCCEED();
}
