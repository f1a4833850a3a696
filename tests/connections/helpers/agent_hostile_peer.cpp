// A hostile host on the loopback network for the agent server tests: sends every agent tag with
// every length that matters, truncated and oversized datagrams, and link requests under a link id
// it does not own, from addresses and ports that are not the link's client.
//   agent_hostile_peer <server port> <link id> <client id> <rounds> [pause in us per datagram]
// Prints "sent <n>" when done. Talks to 127.0.0.1 only.
#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

int bound(const char *address)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = 0;
    ::inet_pton(AF_INET, address, &local.sin_addr);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
        std::perror("bind");
        std::exit(2);
    }
    return fd;
}

long g_sent = 0;
int g_pauseUs = -1; // default: 200 us after every eighth datagram

void sendTo(int fd, int port, const std::vector<unsigned char> &bytes)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(port));
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr *>(&to), sizeof to) >= 0)
        ++g_sent;
    // A stream the server must keep up with beside its client, not a flood that overruns the
    // socket's receive buffer (the kernel would drop the client's datagrams as well).
    if (g_pauseUs >= 0)
        ::usleep(useconds_t(g_pauseUs));
    else if (g_sent % 8 == 0)
        ::usleep(200);
}

// Tag, length byte, then `bodyLen` bytes of `fill`.
std::vector<unsigned char> datagram(int tag, int lengthByte, int bodyLen, unsigned char fill)
{
    std::vector<unsigned char> d{static_cast<unsigned char>(tag), static_cast<unsigned char>(lengthByte)};
    d.insert(d.end(), size_t(bodyLen), fill);
    return d;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: %s <server port> <link id> <client id> <rounds> [pause us]\n", argv[0]);
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const int linkId = std::atoi(argv[2]);
    const int clientId = std::atoi(argv[3]);
    const int rounds = std::atoi(argv[4]);
    if (argc == 6)
        g_pauseUs = std::atoi(argv[5]);
    const int sockets[] = {bound("127.0.0.1"), bound("127.0.0.2")};
    // The body length of each tag 0xA1..0xAB that the coder takes (data types: with no data).
    const int exact[] = {118, 2, 3, 3, 2, 3, 3, 1, 5, 1, 226};
    const unsigned char fills[] = {0x00, 0xFF, 0x5A};
    for (int round = 0; round < rounds; ++round) {
        const int fd = sockets[round % 2];
        for (int tag = 0xA0; tag <= 0xAC; ++tag) {
            const int own = tag >= 0xA1 && tag <= 0xAB ? exact[tag - 0xA1] : 4;
            for (unsigned char fill : fills) {
                for (int len : {0, 1, own, 226, 227, 255}) {
                    sendTo(fd, port, datagram(tag, len, len, fill));      // as the length byte says
                    sendTo(fd, port, datagram(tag, len, len / 2, fill));  // truncated
                    sendTo(fd, port, datagram(tag, len, len + 9, fill));  // oversized
                }
            }
            sendTo(fd, port, {static_cast<unsigned char>(tag)}); // tag only
        }
        // Requests for the link under its client's ids, from the wrong address or port.
        std::vector<unsigned char> data = datagram(0xA3, 65, 65, 0xEE);
        data[2] = static_cast<unsigned char>(clientId);
        data[3] = static_cast<unsigned char>(linkId);
        data[4] = 62;
        sendTo(fd, port, data);
        std::vector<unsigned char> overlong = datagram(0xA3, 255, 255, 0xEE);
        overlong[2] = static_cast<unsigned char>(clientId);
        overlong[3] = static_cast<unsigned char>(linkId);
        overlong[4] = 0;
        sendTo(fd, port, overlong);
        sendTo(fd, port, {0xA5, 2, static_cast<unsigned char>(clientId), static_cast<unsigned char>(linkId)});
    }
    std::printf("sent %ld\n", g_sent);
    return 0;
}
