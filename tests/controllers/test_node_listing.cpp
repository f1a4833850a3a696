/*
 * Puts the default joints on a simulated bus and checks that Motor_CanGetNodeInfo lists them with
 * their CAN ids and model numbers for device types 5 and 4, and finds nothing for type 3.
 */
#include "../transport/SimBusFixture.h"
#include "MotorApi.h"
#include "SimJointBench.h"

#include <algorithm>

namespace {

TEST_F(SimBusTest, NodeListingFindsTheBenchJointsWithTheirModelIds)
{
    addDefaultJoints(*bus);
    for (int deviceType : {5, 4}) {
        SCOPED_TRACE(deviceType);
        QList<CanNodeInfo> nodes = Motor_CanGetNodeInfo(1, 10, 1000, 8, deviceType);
        // Sorted by CAN id, so the checks below do not depend on the order of discovery.
        std::sort(nodes.begin(), nodes.end(), [](const CanNodeInfo &a, const CanNodeInfo &b) { return a.canId < b.canId; });
        ASSERT_EQ(nodes.size(), 3);
        const int ids[] = {3, 4, 5}, models[] = {5, 6, 7};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(nodes[i].canId, ids[i]);
            EXPECT_EQ(nodes[i].motorId, models[i]);
            EXPECT_EQ(nodes[i].channel, 0);
        }
        EXPECT_EQ(nodes[0].deviceIdx, deviceType == 5 ? -1 : 0);
    }
    EXPECT_TRUE(Motor_CanGetNodeInfo(1, 10, 1000, 8, 3).isEmpty());
}

} // namespace
