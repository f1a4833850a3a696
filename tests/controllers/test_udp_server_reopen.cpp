#include "LocalAgentApi.h"
#include "../connections/UdpAgentTestSupport.h"
#include "connections/UdpServerAgent.h"

#include <cstring>
#include <gtest/gtest.h>

TEST(UdpServerReopen, ReplacingTheServerOnItsOwnPortKeepsItListening)
{
    const uint16_t port = zem::test::freeUdpPort();
    LocalAgentServerAddr addr{};
    std::strcpy(addr.ip, "127.0.0.1");
    addr.port = port;
    ASSERT_NE(LocalAgent_OpenServer(&addr), 0);
    // Opened again on the same address and port while it runs: the old one must let go first.
    ASSERT_NE(LocalAgent_OpenServer(&addr), 0);
    ASSERT_NE(LocalAgent_Server(), nullptr);
    EXPECT_EQ(LocalAgent_Server()->boundPort(), port);
    LocalAgent_ServerDis();
    zem::test::waitUntil([] { return LocalAgent_Server() == nullptr; }, 1000);
}
