/*
 * Checks the helpers that write addresses and ports into agent records. Both return an empty
 * string on success and otherwise a text about the refused value. The records are first filled
 * with a non-zero byte, so that cleared, written and untouched bytes can be told apart.
 */
#include "AgentAddress.h"

#include <cstring>
#include <gtest/gtest.h>

TEST(AgentAddress, FillsBothAddressesAndPortsWholeWithTheirNul)
{
    AgentConnPara agent;
    std::memset(&agent, 0x7F, sizeof agent);
    EXPECT_EQ(fillAgentAddress(agent, "192.168.100.200", "10.0.0.1", 65535, 0), QString());
    EXPECT_STREQ(agent.localIp, "192.168.100.200") << "fifteen characters and the NUL fill the field";
    EXPECT_STREQ(agent.targetIp, "10.0.0.1");
    EXPECT_EQ(agent.targetIp[15], 0) << "the rest of the field is cleared";
    EXPECT_EQ(+agent.tarPort, 65535);
    EXPECT_EQ(+agent.localPort, 0);
    EXPECT_EQ(fillAgentAddress(agent, "", "", 1, 2), QString()) << "an empty address stays empty";
    EXPECT_STREQ(agent.targetIp, "");
}

TEST(AgentAddress, RefusesWhatTheRecordCannotHoldAndLeavesItAsItWas)
{
    struct Case {
        const char *local;
        QString target;
        int targetPort;
        int localPort;
        const char *refusal;
    };
    // The port 2222 + 65536 = 67758 would become 2222 again if cut to 16 bits, and so look valid.
    // The first address has 17 characters where 15 fit.
    const Case cases[] = {
        {"127.0.0.1", "1234567890.123456", 2222, 0, "target address \"1234567890.123456\" is longer than the 15 bytes"},
        {"127.0.0.1 padded", "127.0.0.1", 2222, 0, "local address"},
        {"127.0.0.1", QStringLiteral("127.0.0.\u4E00"), 2222, 0, "outside Latin-1"},
        {"127.0.0.1", "127.0.0.1", 2222 + 65536, 0, "target port 67758 is outside 0 to 65535"},
        {"127.0.0.1", "127.0.0.1", 2222, -1, "local port -1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.refusal);
        AgentConnPara agent;
        std::memset(&agent, 0x5A, sizeof agent);
        // The whole record is compared with this copy, so a valid local address must not be
        // written either when the target is refused.
        AgentConnPara before = agent;
        EXPECT_TRUE(fillAgentAddress(agent, c.local, c.target, c.targetPort, c.localPort).contains(c.refusal));
        EXPECT_EQ(std::memcmp(&agent, &before, sizeof agent), 0) << "nothing cut, nothing wrapped";
    }
}

// Unlike fillAgentAddress, which leaves a refused record untouched, startAgentRecord clears it, so
// old contents cannot pass for a usable link.
TEST(AgentAddress, AnAgentRecordStartsZeroedAsAnAgentLinkOrStaysZeroedWhenRefused)
{
    MasterConnPara para;
    std::memset(&para, 0x33, sizeof para);
    EXPECT_EQ(startAgentRecord(para, "127.0.0.1", "127.0.0.3", 2222, 0), QString());
    EXPECT_EQ(+para.connType, 6);
    EXPECT_EQ(+para.isAgent, 1);
    EXPECT_STREQ(para.agent.targetIp, "127.0.0.3");
    EXPECT_EQ(+para.agent.targetConnType, 0) << "the rest is zeroed for the caller to fill";
    std::memset(&para, 0x33, sizeof para);
    EXPECT_FALSE(startAgentRecord(para, "127.0.0.1", "127.0.0.3", 70000, 0).isEmpty());
    EXPECT_EQ(+para.connType, 0);
    EXPECT_EQ(+para.isAgent, 0);
}
