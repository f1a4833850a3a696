// The bit rate read from the kernel's link message of a CAN interface.
#include "CanInterfaceRate.h"

#include <gtest/gtest.h>
#include <linux/can/netlink.h>
#include <linux/rtnetlink.h>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Appends one attribute: a four-byte header with length and type, low byte first as a
// little-endian host reads them, then the payload and zero padding.
void attribute(std::vector<uint8_t> &out, uint16_t type, const std::vector<uint8_t> &payload)
{
    // The length counts header and payload but not the padding: "vcan" with its terminator gives 4
    // + 5 = 9, while the attribute takes up 12 bytes.
    const uint16_t len = uint16_t(RTA_LENGTH(payload.size()));
    out.push_back(uint8_t(len));
    out.push_back(uint8_t(len >> 8));
    out.push_back(uint8_t(type));
    out.push_back(uint8_t(type >> 8));
    out.insert(out.end(), payload.begin(), payload.end());
    out.resize(RTA_ALIGN(out.size()), 0);
}

// Builds the message from the interface header onwards, without a netlink message header. Nests
// are filled from the inside out, because an attribute's length must be known when its header is
// written. Without a bit rate the data nest is left out altogether.
std::vector<uint8_t> linkMessage(const char *kind, std::optional<uint32_t> bitRate)
{
    std::vector<uint8_t> data, info;
    if (bitRate) {
        can_bittiming bt{};
        bt.bitrate = *bitRate;
        bt.sample_point = 875;
        std::vector<uint8_t> timing(reinterpret_cast<uint8_t *>(&bt), reinterpret_cast<uint8_t *>(&bt) + sizeof(bt));
        attribute(data, IFLA_CAN_STATE, {0, 0, 0, 0}); // not the first attribute of its nest
        attribute(data, IFLA_CAN_BITTIMING, timing);
    }
    attribute(info, IFLA_INFO_KIND, std::vector<uint8_t>(kind, kind + strlen(kind) + 1));
    if (!data.empty())
        attribute(info, IFLA_INFO_DATA, data);
    std::vector<uint8_t> msg(NLMSG_ALIGN(sizeof(ifinfomsg)), 0);
    attribute(msg, IFLA_IFNAME, {'c', 'a', 'n', '0', 0});
    attribute(msg, IFLA_LINKINFO, info);
    return msg;
}

} // namespace

TEST(CanInterfaceRate, TheBitTimingNestedInTheLinkInfoGivesTheRate)
{
    const auto can = linkMessage("can", 500000);
    EXPECT_EQ(bitRateFromLinkMessage(can.data(), can.size()), 500000u);
    const auto vcan = linkMessage("vcan", std::nullopt);
    EXPECT_EQ(bitRateFromLinkMessage(vcan.data(), vcan.size()), std::nullopt) << "no bit timing";
    const auto unset = linkMessage("can", 0);
    EXPECT_EQ(bitRateFromLinkMessage(unset.data(), unset.size()), std::nullopt) << "0 is no rate";
}

TEST(CanInterfaceRate, TruncatedOrLyingMessagesGiveNoRate)
{
    const auto can = linkMessage("can", 250000);
    // The link info is the last attribute, so each shorter prefix cuts into it and its stated
    // length no longer fits.
    for (size_t cut = 0; cut < can.size(); ++cut)
        EXPECT_EQ(bitRateFromLinkMessage(can.data(), cut), std::nullopt) << cut;
    auto lying = can;
    // The two bytes make a length of 0x7FFF = 32767. This attribute is the interface name, so the
    // walk has to stop before it reaches the intact bit timing behind it.
    lying[NLMSG_ALIGN(sizeof(ifinfomsg))] = 0xFF; // first attribute claims more than there is
    lying[NLMSG_ALIGN(sizeof(ifinfomsg)) + 1] = 0x7F;
    EXPECT_EQ(bitRateFromLinkMessage(lying.data(), lying.size()), std::nullopt);
    EXPECT_EQ(bitRateFromLinkMessage(nullptr, 100), std::nullopt);
}

TEST(CanInterfaceRate, AnInterfaceThatIsNotThereHasNoRate)
{
    EXPECT_EQ(kernelCanBitRate("zemnocan9"), std::nullopt);
    EXPECT_EQ(kernelCanBitRate("lo"), std::nullopt) << "not a CAN interface";
}
