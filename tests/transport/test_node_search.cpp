/*
 * Runs the CAN node search of two adapter types against a simulated bus. A search probes the ids
 * from 1 to a limit on a channel, then collects answers until every id has answered or the time is
 * up. searchAllNodes covers adapters and channels and leaves them closed, while searchChannelNodes
 * works on a channel the caller has started. Some tests compare the captured console output too,
 * so the exact wording of those messages matters.
 */
#include "PCANWinInterface.h"
#include "SimBusFixture.h"
#include "SimSearchNode.h"
#include "ZhcxCANInterface.h"

#include "TransportLogCapture.h"

#include <gtest/gtest.h>

using zem::test::CaptureStderr;
using zem::test::CaptureStdout;
using zem::test::GetCapturedStderr;
using zem::test::GetCapturedStdout;

namespace {

// Answers its probe with extra frames: its own id twice, id 0 and an id above any search range.
class NoisyNode : public SimCanNode
{
public:
    explicit NoisyNode(uint32_t id) : SimCanNode(1000), m_id(id) {}
    // Reacts only to a probe of its own id, and sends all four replies from within that one call.
    void onFrame(const simcan::Frame &frame) override
    {
        if (frame.id != m_id)
            return;
        simcan::Frame f;
        // Two bytes are too short to carry a motor id, so the search reports 0 for this node.
        f.len = 2;
        // With id 2 and a search limit of 10, the replies 2, 2, 0 and 200 must yield a single
        // entry for 2.
        for (uint32_t id : {m_id, m_id, 0u, 200u}) {
            f.id = id;
            send(f);
        }
    }

private:
    uint32_t m_id;
};

} // namespace

using NodeSearch = SimBusTest;

// NodeSearch is an alias of the shared bus fixture, which gives these tests a suite name of their
// own. Two adapters with two channels each are searched; the node at rate 500 cannot hear probes
// sent at 1000, so three of the four nodes are found.
TEST_F(NodeSearch, FindsNodesOnEveryAdapterAndChannel)
{
    bus->addAdapter(Kind::ControlCan, 1, 2);
    bus->attachNode(Kind::ControlCan, 0, 0, std::make_shared<SimSearchNode>(3, 7));
    bus->attachNode(Kind::ControlCan, 0, 1, std::make_shared<SimSearchNode>(1, 9));
    bus->attachNode(Kind::ControlCan, 1, 1, std::make_shared<SimSearchNode>(2, 4));
    bus->attachNode(Kind::ControlCan, 1, 0, std::make_shared<SimSearchNode>(4, 4, 500)) ; // other rate: silent

    ZhcxCANInterface adapter;
    CaptureStdout();
    const QList<CanNodeInfo> nodes = ZhcxCANInterface::searchAllNodes(&adapter, 2, 5, 1000, 4);
    const std::string out = GetCapturedStdout();
    ASSERT_EQ(nodes.size(), 3);
    // Columns are CAN id, channel, motor id and device index. Rows follow the search order,
    // adapter first and then channel, so the ids are not sorted.
    const int expected[3][4] = {{3, 0, 7, 0}, {1, 1, 9, 0}, {2, 1, 4, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(nodes[i].canId, expected[i][0]);
        EXPECT_EQ(nodes[i].channel, expected[i][1]);
        EXPECT_EQ(nodes[i].motorId, expected[i][2]);
        EXPECT_EQ(nodes[i].deviceIdx, expected[i][3]);
    }
    // rfind limited to position 0 tests that the output starts with this text.
    EXPECT_EQ(out.rfind("totalCanDevNum: 2 totalChannelNum: 4\n", 0), 0u) << out;
    EXPECT_NE(out.find("channel:  0 over, find 1 nodes \n"), std::string::npos);
    EXPECT_FALSE(bus->isOpen(Kind::ControlCan, 0)) << "every adapter is closed after the search";

    CaptureStdout();
    ZhcxCANInterface::printCanNodeSearchResult(nodes);
    // The printout groups by channel number alone, so channel 1 lists nodes of both adapters and
    // only deviceIdx tells them apart.
    EXPECT_EQ(GetCapturedStdout(), "nodes search over, total find 3 nodes \n"
                                   "channel 0 find 1 nodes:\n"
                                   "  CAN ID=0x3, channel = 0, motorId = 7, deviceIdx = 0\n"
                                   "channel 1 find 2 nodes:\n"
                                   "  CAN ID=0x1, channel = 1, motorId = 9, deviceIdx = 0\n"
                                   "  CAN ID=0x2, channel = 1, motorId = 4, deviceIdx = 1\n");
    CaptureStdout();
    ZhcxCANInterface::printCanNodeSearchResult({});
    EXPECT_EQ(GetCapturedStdout(), "find no nodes\n");
}

TEST_F(NodeSearch, DuplicatesIdZeroOutOfRangeAndShortAnswers)
{
    bus->attachNode(Kind::Pcan, 0, 0, std::make_shared<NoisyNode>(2));
    // Built with motor id 5, but the answer is cut to 2 bytes, so the search reports 0. Its three
    // copies still make one entry.
    auto shortAnswer = std::make_shared<SimSearchNode>(3, 5);
    shortAnswer->setAnswerLength(2);
    shortAnswer->setAnswerCopies(3);
    bus->attachNode(Kind::Pcan, 0, 0, shortAnswer);

    PCANWinInterface adapter;
    CaptureStdout();
    const QList<CanNodeInfo> nodes = PCANWinInterface::searchAllNodes(&adapter, 1, 10, 1000, 4);
    GetCapturedStdout();
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes[0].canId, 2);
    EXPECT_EQ(nodes[0].motorId, 0) << "2-byte answer";
    EXPECT_EQ(nodes[1].canId, 3);
    EXPECT_EQ(nodes[1].motorId, 0);
    // The PCAN search gives no adapter index and reports -1.
    EXPECT_EQ(nodes[0].deviceIdx, -1);
    EXPECT_FALSE(bus->isOpen(Kind::Pcan, 0));
}

TEST_F(NodeSearch, FourFailedSendsGiveUpTheChannel)
{
    bus->attachNode(Kind::ControlCan, 0, 0, std::make_shared<SimSearchNode>(1, 1));
    bus->setSendFailure(Kind::ControlCan, 0, 0, true);
    ZhcxCANInterface adapter;
    // searchChannelNodes needs an open, started channel, so the steps searchAllNodes would take
    // are done by hand; each returns 1 on success.
    ASSERT_EQ(adapter.openDevice(4, 0, 1000), 1);
    ASSERT_EQ(adapter.initCAN(0), 1);
    ASSERT_EQ(adapter.startCAN(0), 1);

    CaptureStdout();
    CaptureStderr();
    // Five ids are asked for, but the fourth failure ends the probing, so id 5 never appears in
    // the output.
    EXPECT_TRUE(ZhcxCANInterface::searchChannelNodes(&adapter, 0, 5, 0, 2).isEmpty());
    const std::string err = GetCapturedStderr();
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(err, "send to channel:  0 CAN ID 1 faild\n"
                   "send to channel:  0 CAN ID 2 faild\n"
                   "send to channel:  0 CAN ID 3 faild\n"
                   "send to channel:  0 CAN ID 4 faild\n"
                   "not available channel = 0\n");
    // Each failure line goes to both streams; stdout has only the buffer-clearing line in
    // addition.
    EXPECT_EQ(out, "clearBuffer 0 1\n" + err) << "no collection after giving up";

    // With 4 ids the fourth failure is on the last id: the collection still runs.
    CaptureStdout();
    CaptureStderr();
    EXPECT_TRUE(ZhcxCANInterface::searchChannelNodes(&adapter, 0, 4, 0, 1).isEmpty());
    GetCapturedStderr();
    const std::string out4 = GetCapturedStdout();
    EXPECT_NE(out4.find("channel:  0 over, find 0 nodes \n"), std::string::npos) << out4;
    adapter.closeDevice();
}

TEST_F(NodeSearch, StopsEarlyWhenEveryIdAnswered)
{
    // The nodes fill the whole id range 1 to 3, so no id is left to wait for.
    for (uint32_t id = 1; id <= 3; ++id)
        bus->attachNode(Kind::Pcan, 0, 0, std::make_shared<SimSearchNode>(id, 1));
    PCANWinInterface adapter;
    CaptureStdout();
    const auto nodes = PCANWinInterface::searchAllNodes(&adapter, 1, 3, 1000, 400);
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(nodes.size(), 3);
    // A 10 s collection limit that ends at once: every id has answered.
    const auto pos = out.find(" recv over = 0 time = ");
    ASSERT_NE(pos, std::string::npos) << out;
    // The searched text is 22 characters long, so the number read here is the elapsed time that
    // follows it.
    EXPECT_LT(std::stoi(out.substr(pos + 22)), 1000);
}
