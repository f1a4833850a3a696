/*
 * Checks how CanDeviceBase picks the receiver of a frame and which states and codes a device
 * reports before it is opened. No bus is needed: routes are registered by hand and deliver() plays
 * the part of the receive path.
 */
#include "CanDeviceQueued.h"
#include "RouteRecorder.h"

#include <gtest/gtest.h>

namespace {

// Looks the id up and calls the route's callback at once on the calling thread. Returns false when
// no route takes the id.
bool deliver(CanDeviceBase &device, uint32_t id)
{
    CanRecvRoute r;
    if (!device.findRoute(id, r))
        return false;
    r.callback(r.context, id, QByteArray());
    return true;
}

} // namespace

TEST(CanRoutes, SharedAppIdNeitherDoublesNorDeafens)
{
    CanDeviceQueued device;
    RouteRecorder first, second;
    device.registerRoute(first.route(5, 0x580));
    device.registerRoute(second.route(5, 0x580));
    EXPECT_EQ(device.getRouteCount(), 2);

    ASSERT_TRUE(deliver(device, 0x585));
    EXPECT_TRUE(first.ids.isEmpty()) << "one receiver per frame, the later one";
    EXPECT_EQ(second.ids, QList<uint32_t>{0x585});

    device.unregisterRoute(first.route(5, 0x580));
    // App id 5 also answers at 0x480 + 5 = 0x485, besides 0x580 + 5 = 0x585. The two routes differ
    // just in their context, so removal has to compare that as well.
    ASSERT_TRUE(deliver(device, 0x485)) << "removing one connection's route keeps the other's";
    EXPECT_EQ(second.ids.size(), 2);

    // Registered again, the first recorder is now the later route; once it is removed, frames must
    // go back to the second.
    device.registerRoute(first.route(5, 0x580));
    device.unregisterRoute(first.route(5, 0x580));
    ASSERT_TRUE(deliver(device, 0x585));
    EXPECT_EQ(second.ids.size(), 3);
    device.unregisterRoute(second.route(5, 0x580));
    EXPECT_FALSE(deliver(device, 0x585));
    EXPECT_EQ(device.getRouteCount(), 0);
}

TEST(CanRoutes, ReRegisteringDoesNotStack)
{
    CanDeviceQueued device;
    RouteRecorder r;
    device.registerRoute(r.route(3, 0));
    device.registerRoute(r.route(3, 0));
    // Same context, app id and base count as one route, so a single unregister is enough to remove
    // it.
    EXPECT_EQ(device.getRouteCount(), 1);
    device.unregisterRoute(r.route(3, 0));
    EXPECT_EQ(device.getRouteCount(), 0);
}

TEST(CanRoutes, ReplyIdBeforePtReplyIdAndOwnProtocolIds)
{
    CanDeviceQueued device;
    RouteRecorder canopen, own;
    device.registerRoute(canopen.route(0x100, 0x500)); // replies at 0x600
    device.registerRoute(own.route(0x180, 0));          // PT replies at 0x600 too
    // Both routes claim 0x600: 0x100 + 0x500 and 0x180 + 0x480. The reply id wins although the
    // other route was registered later.
    ASSERT_TRUE(deliver(device, 0x600));
    EXPECT_EQ(canopen.ids.size(), 1);
    EXPECT_TRUE(own.ids.isEmpty());

    ASSERT_TRUE(deliver(device, 0x180)) << "reply base 0: the module's own id";
    EXPECT_EQ(own.ids.size(), 1);
    EXPECT_FALSE(deliver(device, 0x181));
}

TEST(CanDeviceStates, StatusMappingAndChannelBounds)
{
    CanDeviceQueued device;
    // The results 0, -1 and -4 give 1284 plus the result; -5 and 2 fall outside and give 1285.
    const std::pair<int, int> cases[] = {{0, 1284}, {-1, 1283}, {-4, 1280}, {-5, 1285}, {2, 1285}};
    for (const auto &[r, code] : cases)
        EXPECT_EQ(device.toErrCode(r), code) << r;
    EXPECT_EQ(device.checkDeviceState(), ERR_CAN_NOT_OPEN);
    EXPECT_EQ(device.checkChannelState(12), ERR_CAN_NOT_OPEN);
    EXPECT_FALSE(device.isReset());
    EXPECT_EQ(device.reset(), 0) << "reset of a device that is not open changes nothing";
    EXPECT_EQ(device.deviceState(), CanDeviceBase::DeviceNotOpen);
}
