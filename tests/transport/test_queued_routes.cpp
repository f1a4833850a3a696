/*
 * Checks how a queued CAN device picks the route for a frame. commandKey turns the frame's bytes
 * and length into a key, and resolveRouteFromCmdCode maps the key to a route from 0 to 6.
 * resolveRouteFromQueueType instead validates a route named by the caller, together with the motor
 * id. All three are called without a device or a bus.
 */
#include "CanDeviceQueued.h"

#include <gtest/gtest.h>
#include <vector>

// The command-code table as the frames' first bytes are documented for the joint module's own
// protocol; every key and derived key is checked.
TEST(QueuedRouteTable, EveryKeyTakesItsRoute)
{
    // Each entry pairs a route with its keys. A four-digit key holds the frame's second byte above
    // the first: 0x209B stands for a frame starting 9B 20.
    const std::vector<std::pair<int, std::vector<uint32_t>>> table = {
        {0, {0x02, 0x11, 0x1C, 0x1D, 0x1E, 0x1F, 0x57, 0x58, 0x7A}},
        {1, {0x0B, 0x0D, 0x0E, 0x0F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x29, 0x2A, 0x2B,
             0x2C, 0x2D, 0x2E, 0x3F, 0x42, 0x43, 0x44, 0x46, 0x47, 0x48, 0x49, 0x53, 0x59, 0x63, 0x7D,
             0x7E, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x87, 0x88, 0x89, 0x8D, 0x91, 0x9E, 0x9F, 0xA0,
             0xA1, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xDC, 0xE4, 0xE5, 0xE6, 0xE7, 0xFF, 0x209B, 0x209C}},
        {2, {0x03, 0x05, 0x0A, 0x14, 0x31, 0x32, 0x35, 0x36, 0x37, 0x3B, 0x3C, 0x64, 0x65, 0x66, 0x6E,
             0x6F, 0x78, 0x86, 0x8A, 0x8B, 0x8C, 0x8F, 0x93, 0x96, 0x98, 0xFE, 0x409B, 0x409C}},
        {3, {0x08}},
        {4, {0x04}},
        {5, {0x06}},
        {6, {0x41}},
    };
    for (const auto &[route, keys] : table)
        for (uint32_t key : keys)
            EXPECT_EQ(CanDeviceQueued::resolveRouteFromCmdCode(key), route) << std::hex << "key 0x" << key;

    // Not in the table: 0x20xx is a setting, everything else general, the derived keys included.
    const std::vector<std::pair<uint32_t, int>> others = {
        {0x30, 2}, {0x219B, 2}, {0x9B, 2}, {0x9C, 2}, {0x2001, 1}, {0x20FF, 1},
        {0xE0, 2}, {0xE1, 2}, {0xE2, 2}, {0xE3, 2}, {0x10, 2}, {0x00, 2}};
    // 0x2001 and 0x20FF take route 1 through their high byte, while 0x219B and a bare 0x9B fall to
    // route 2.
    for (const auto &[key, route] : others)
        EXPECT_EQ(CanDeviceQueued::resolveRouteFromCmdCode(key), route) << std::hex << "key 0x" << key;
}

TEST(QueuedRouteTable, KeyDerivedFromFrame)
{
    struct Case {
        std::vector<uint8_t> data;
        uint32_t key;
        int route;
    };
    // For 0x10 and 0x11 the fifth byte decides: values such as 0x40 or 0x50 give 0xE0 or 0xE2,
    // 0xBF or 0x80 give 0xE1 or 0xE3, and 0x00, 0x10 or 0xF0 keep the first byte. A four-byte
    // frame has no fifth byte and keeps it too. Length alone turns 0x02 into 0xFE at eight bytes.
    const Case cases[] = {
        {{0x02, 0, 0}, 0x02, 0},
        {{0x02, 0, 0, 0, 0, 0, 0, 0}, 0xFE, 2},
        {{0x11, 0, 0, 0, 0x50, 0}, 0xE2, 2},
        {{0x11, 0, 0, 0, 0x10, 0}, 0x11, 0},
        {{0x11, 0, 0, 0, 0xF0, 0}, 0x11, 0},
        {{0x11, 0, 0, 0, 0x80, 0}, 0xE3, 2},
        {{0x10, 0, 0, 0, 0x40}, 0xE0, 2},
        {{0x10, 0, 0, 0, 0xBF}, 0xE1, 2},
        {{0x10, 0, 0, 0, 0x00, 0, 0, 0}, 0x10, 2},
        {{0x11, 0, 0, 0}, 0x11, 0},
        {{0x9B, 0x20}, 0x209B, 1},
        {{0x9B, 0x40}, 0x409B, 2},
        {{0x9B, 0x21}, 0x219B, 2},
        {{0x9B}, 0x9B, 2},
        {{0x9C, 0x20, 1, 2, 3, 4, 5, 6}, 0x209C, 1},
        {{0x08, 1, 2}, 0x08, 3},
        {{0x30, 1, 2}, 0x30, 2},
    };
    for (const Case &c : cases) {
        const uint32_t key = CanDeviceQueued::commandKey(c.data.data(), int(c.data.size()));
        EXPECT_EQ(key, c.key) << std::hex << "first byte 0x" << int(c.data[0]) << " len " << c.data.size();
        EXPECT_EQ(CanDeviceQueued::resolveRouteFromCmdCode(key), c.route);
    }
}

TEST(QueuedRouteTable, QueueTypeOfRawSends)
{
    struct Case {
        int queueType;
        int motorId;
        int result;
    };
    // 5 is a refusal, 0 success. Types -1 and 7 lie outside the routes 0 to 6. Type 4 refuses
    // motor 40 and type 6 accepts 39, whereas type 1 accepts even 200.
    const Case cases[] = {{7, 0, 5}, {-1, 0, 5}, {4, 40, 5}, {3, -1, 5}, {1, 200, 0}, {6, 39, 0}, {0, 0, 0}};
    for (const Case &c : cases) {
        QueuedSendRoute route;
        EXPECT_EQ(CanDeviceQueued::resolveRouteFromQueueType(c.queueType, c.motorId, route), c.result)
            << "queue type " << c.queueType << " motor " << c.motorId;
        // The output route is checked only on success; a refusal promises nothing about its
        // contents.
        if (c.result == 0) {
            EXPECT_EQ(route.route, c.queueType);
            EXPECT_EQ(route.motorId, c.motorId);
        }
    }
}
