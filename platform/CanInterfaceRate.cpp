/*
 * Asks the Linux kernel about a network interface: its CAN bit rate through one rtnetlink request
 * and reply, its up state through an ioctl. The rate lies three attributes deep in the reply, and
 * each level is bounds-checked before the next is searched. Each query opens a socket of its own
 * and closes it before returning; any failure ends in nullopt.
 */
#include "CanInterfaceRate.h"

#include <cerrno>
#include <cstring>
#include <linux/can/netlink.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// Walks the attributes in [data, data + size) and returns the payload of the first of `type`.
bool findAttribute(const uint8_t *data, size_t size, uint16_t type, const uint8_t *&payload,
                   size_t &payloadSize)
{
    size_t offset = 0;
    while (offset + sizeof(rtattr) <= size) {
        rtattr attr;
        std::memcpy(&attr, data + offset, sizeof(attr));
        // A length below the header size would stop the walk from advancing, and one beyond the
        // remaining bytes would run past the buffer; both end the search.
        if (attr.rta_len < sizeof(rtattr) || attr.rta_len > size - offset)
            return false;
        // The upper bits of the type carry flags such as NLA_F_NESTED, so they are masked off
        // before comparing.
        if ((attr.rta_type & NLA_TYPE_MASK) == type) {
            payload = data + offset + RTA_LENGTH(0);
            payloadSize = attr.rta_len - RTA_LENGTH(0);
            return true;
        }
        // Attributes start on 4-byte boundaries: an rta_len of 6 holds 2 payload bytes, and the
        // next header is 8 bytes on.
        offset += RTA_ALIGN(attr.rta_len);
    }
    return false;
}

} // namespace

std::optional<uint32_t> bitRateFromLinkMessage(const uint8_t *data, size_t size)
{
    if (!data || size < NLMSG_ALIGN(sizeof(ifinfomsg)))
        return std::nullopt;
    const uint8_t *attrs = data + NLMSG_ALIGN(sizeof(ifinfomsg));
    const size_t attrsSize = size - NLMSG_ALIGN(sizeof(ifinfomsg));
    const uint8_t *linkInfo = nullptr, *infoData = nullptr, *timing = nullptr;
    size_t linkInfoSize = 0, infoDataSize = 0, timingSize = 0;
    // Short-circuiting matters here: each search reads the payload that the one before it found.
    if (!findAttribute(attrs, attrsSize, IFLA_LINKINFO, linkInfo, linkInfoSize)
        || !findAttribute(linkInfo, linkInfoSize, IFLA_INFO_DATA, infoData, infoDataSize)
        || !findAttribute(infoData, infoDataSize, IFLA_CAN_BITTIMING, timing, timingSize)
        || timingSize < sizeof(can_bittiming))
        return std::nullopt;
    can_bittiming bt;
    std::memcpy(&bt, timing, sizeof(bt));
    if (bt.bitrate == 0)
        return std::nullopt;
    return bt.bitrate;
}

std::optional<uint32_t> kernelCanBitRate(const std::string &interfaceName)
{
    const unsigned index = ::if_nametoindex(interfaceName.c_str());
    if (index == 0)
        return std::nullopt;
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0)
        return std::nullopt;
    // Limits the wait for a reply to one second; recv() then fails and the rate stays empty.
    timeval timeout{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    struct {
        nlmsghdr header;
        ifinfomsg info;
    } request{};
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(ifinfomsg));
    request.header.nlmsg_type = RTM_GETLINK;
    request.header.nlmsg_flags = NLM_F_REQUEST;
    request.header.nlmsg_seq = 1;
    request.info.ifi_family = AF_UNSPEC;
    request.info.ifi_index = int(index);
    std::optional<uint32_t> rate;
    if (::send(fd, &request, request.header.nlmsg_len, 0) == ssize_t(request.header.nlmsg_len)) {
        alignas(nlmsghdr) uint8_t buffer[16384];
        ssize_t n;
        do {
            n = ::recv(fd, buffer, sizeof(buffer), 0);
        } while (n < 0 && errno == EINTR);
        if (n > 0) {
            size_t left = size_t(n);
            // NLMSG_NEXT also lowers `left`, which is how the loop ends.
            for (auto *h = reinterpret_cast<nlmsghdr *>(buffer); NLMSG_OK(h, left); h = NLMSG_NEXT(h, left)) {
                if (h->nlmsg_type == RTM_NEWLINK) {
                    rate = bitRateFromLinkMessage(static_cast<const uint8_t *>(NLMSG_DATA(h)),
                                                  h->nlmsg_len - NLMSG_LENGTH(0));
                    break;
                }
            }
        }
    }
    ::close(fd);
    return rate;
}

std::optional<bool> kernelInterfaceUp(const std::string &interfaceName)
{
    // IFNAMSIZ counts the terminating zero, so at most 15 characters fit; the zeroed request
    // supplies the terminator after the copy.
    if (interfaceName.empty() || interfaceName.size() >= IFNAMSIZ)
        return std::nullopt;
    // Any socket takes the interface ioctls.
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0)
        return std::nullopt;
    ifreq request{};
    std::memcpy(request.ifr_name, interfaceName.data(), interfaceName.size());
    std::optional<bool> up;
    if (::ioctl(fd, SIOCGIFFLAGS, &request) == 0)
        up = (request.ifr_flags & IFF_UP) != 0;
    ::close(fd);
    return up;
}
