#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/un.h>

// Small pieces shared by the bench links that run over local stream sockets.
namespace localstream {

// False when the path is empty or too long for a socket address.
bool makeAddress(const std::string &path, sockaddr_un &addr);
// True when a server accepts connections at the address.
bool endpointLive(const sockaddr_un &addr);
// Receives exactly `size` bytes; false when the peer closed, failed or the receive time-out hit.
bool receiveAll(int fd, uint8_t *data, size_t size);

} // namespace localstream
