#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The bit rate (bit/s) a kernel CAN interface runs at, asked of the kernel over rtnetlink.
// nullopt when the interface does not exist or has no bit timing (vcan, or a driver that keeps it
// to itself).
std::optional<uint32_t> kernelCanBitRate(const std::string &interfaceName);
// Whether a kernel network interface is up (IFF_UP); nullopt when it does not exist.
std::optional<bool> kernelInterfaceUp(const std::string &interfaceName);

// Decodes one RTM_NEWLINK message body (after the netlink header) for the bit rate; exposed so the
// parser can be tested and fuzzed without a kernel CAN interface.
std::optional<uint32_t> bitRateFromLinkMessage(const uint8_t *data, size_t size);
