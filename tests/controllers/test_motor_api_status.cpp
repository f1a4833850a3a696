/*
 * Checks the status codes of the flat Motor_ calls and the rules of the controller table behind
 * them. One table of cases walks through commands and connections that succeed or are refused,
 * with the table emptied after each case. Other tests cover how ids are given out, who owns a
 * removed controller, how connecting a CANopen record swaps the controller under an id, and which
 * raw frames are accepted. The last one converts speeds in both directions and needs no fixture.
 */
#include "JointBusFixture.h"
#include "MotorCanOpenCtrller.h"
#include "coders/JointParamTable.h"
#include "transport/ErrCode.h"

#include <functional>

namespace {

// Builds step 4 of a file download with only the byte count filled in. That is enough for the case
// that passes 9, one more than the 8 data bytes of a classic CAN frame.
MotorCtrlCmd fileData(int count)
{
    MotorCtrlCmd c = makeMotorCtrlCmd(MOTOR_CMD_FILE_DOWNLOAD, 4);
    setCmdValue(c, 0, count);
    return c;
}

TEST_F(JointBusTest, FlatCallsGiveTheirStatusCodes)
{
    const MotorCtrlCmd query = makeMotorQuery(109, 0);
    // Each case sets up what it needs and returns the status to compare; the text in what names it
    // when it fails.
    struct Case {
        const char *what;
        std::function<int(JointBusTest &)> run;
        int expected;
    };
    // The first case turns a refusal into success: connecting with a null record must give 4,
    // which it maps to 0, and any other status becomes -1. Some cases hold query by reference, so
    // they must run while it is in scope.
    const std::vector<Case> cases = {
        {"connect", [](JointBusTest &t) { return Motor_Connect(t.connected(5), nullptr) == 4 ? 0 : -1; }, 0},
        {"execute on a connected module", [&](JointBusTest &t) { return Motor_ExecuteCmd(t.connected(5), &query); }, 0},
        {"destroy", [](JointBusTest &t) { return Motor_Destroy(t.connected(5)); }, 0},
        {"command type 17", [](JointBusTest &t) {
             const MotorCtrlCmd c = makeMotorCtrlCmd(17, 0);
             return Motor_ExecuteCmd(t.connected(5), &c);
         }, ERR_UNSUPPORTED_CMD},
        {"run mode beyond the vocabulary", [](JointBusTest &t) {
             // Mode 23 is refused as a command, whereas mode 9 further down is a known mode and
             // fails only because no bytes are encoded for it.
             const MotorCtrlCmd c = makeMotorRunMode(23, 0);
             return Motor_ExecuteCmd(t.connected(5), &c);
         }, ERR_UNSUPPORTED_CMD},
        {"download step 7", [](JointBusTest &t) {
             const MotorCtrlCmd c = makeMotorCtrlCmd(MOTOR_CMD_FILE_DOWNLOAD, 7);
             return Motor_ExecuteCmd(t.connected(5), &c);
         }, ERR_UNSUPPORTED_CMD},
        {"execute without controller", [&](JointBusTest &) { return Motor_ExecuteCmd(17, &query); }, ERR_NO_CONTROLLER},
        {"connect without controller", [](JointBusTest &) {
             // The record itself is usable, so the refusal can only come from the id.
             const MasterConnPara p = canRecord(5);
             return Motor_Connect(300, &p);
         }, ERR_NO_CONTROLLER},
        {"destroy without controller", [](JointBusTest &) { return Motor_Destroy(-1); }, ERR_NO_CONTROLLER},
        {"execute without record", [](JointBusTest &t) { return Motor_ExecuteCmd(t.connected(5), nullptr); },
         ERR_DATA_MISSING},
        {"connect without record", [](JointBusTest &) { return Motor_Connect(Motor_Create(), nullptr); },
         ERR_DATA_MISSING},
        {"nine data bytes of a download", [](JointBusTest &t) {
             const MotorCtrlCmd c = fileData(9);
             return Motor_ExecuteCmd(t.connected(5), &c);
         }, ERR_INVALID_ARGUMENT},
        {"connection type without connection", [](JointBusTest &) {
             MasterConnPara p = canRecord(5);
             p.connType = 9;
             return Motor_Connect(Motor_Create(), &p);
         }, ERR_CREATE_CONN_FAIL},
        {"run mode without a frame", [](JointBusTest &t) {
             const MotorCtrlCmd c = makeMotorRunMode(9, 0); // interpolation
             return Motor_ExecuteCmd(t.connected(5), &c);
         }, ERR_ENCODE_NO_BYTES},
        {"unknown parameter", [](JointBusTest &t) {
             const MotorCtrlCmd c = makeMotorQuery(103, 5);
             return Motor_ExecuteCmd(t.connected(5), &c);
         }, ERR_ENCODE_NO_BYTES},
        {"download on CANopen", [](JointBusTest &t) {
             const MotorCtrlCmd c = makeMotorCtrlCmd(MOTOR_CMD_FILE_DOWNLOAD, 0);
             return Motor_ExecuteCmd(t.connected(3, 1), &c);
         }, ERR_ENCODE_NO_BYTES},
        {"execute before connecting", [&](JointBusTest &) { return Motor_ExecuteCmd(Motor_Create(), &query); },
         ERR_CONN_STATE},
        {"adapter open refused (r = 0)", [](JointBusTest &t) { return t.connectWithOpenFailure(0); }, 1284},
        {"adapter open refused (r = -3)", [](JointBusTest &t) { return t.connectWithOpenFailure(-3); }, 1281},
        {"adapter open refused (r = 7)", [](JointBusTest &t) { return t.connectWithOpenFailure(7); }, 1285},
        {"device released under the connection", [&](JointBusTest &t) {
             // The controller stays in the table and connected; only the device under it is gone
             // when the command is sent.
             const int id = t.connected(5);
             Motor_ReleaseAllCanDevices();
             return Motor_ExecuteCmd(id, &query);
         }, ERR_CAN_NOT_OPEN},
        // 1289 (queue refused) is not reachable from here: the queued device keys its single-slot
        // queues by CAN id, so any module id finds one (the transport tests cover the refusal).
        {"target to module id 50 still queues", [](JointBusTest &t) {
             const MotorCtrlCmd c = makeMotorRunMode(motormode::Position, 1000);
             return Motor_ExecuteCmd(t.connected(50), &c);
         }, SUCCESS},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.run(*this), c.expected) << c.what;
        // Empties the table so that no controller of one case is left for the next. The case that
        // executes on id 17 relies on that id being free.
        controllertable::clear();
    }
}

TEST_F(JointBusTest, ControllerIdsAreTheLowestFreeAndReused)
{
    EXPECT_EQ(Motor_Create(), 0);
    EXPECT_EQ(Motor_Create(), 1);
    EXPECT_EQ(Motor_Create(), 2);
    // Id 1 is freed while 2 is still taken, so the next creation must fill the gap and not go on
    // to 3.
    EXPECT_EQ(Motor_Destroy(1), 0);
    EXPECT_EQ(Motor_Create(), 1);
    // The call in the condition does the work: it creates controllers until the table is full and
    // -1 comes back.
    while (Motor_Create() >= 0) {
    }
    EXPECT_EQ(controllertable::count(), controllertable::kMaxControllers);
    EXPECT_EQ(Motor_Create(), -1);
    // In a full table this frees exactly one id, so the next creation has to return 255.
    EXPECT_EQ(Motor_Destroy(255), 0);
    EXPECT_EQ(Motor_Create(), 255);
    EXPECT_EQ(findController(256), nullptr); // never aliased onto id 0
}

TEST_F(JointBusTest, RemoveControllerHandsTheControllerToTheCaller)
{
    const int id = Motor_Create();
    // The pointer has to be fetched before the removal, since the id finds nothing afterwards.
    // removeController does not delete the object, so the unique_ptr does so at the end of the
    // test.
    std::unique_ptr<MasterController> owned(findController(id));
    EXPECT_EQ(removeController(id), 0);
    EXPECT_EQ(findController(id), nullptr);
    EXPECT_EQ(removeController(id), ERR_NO_CONTROLLER);
    // The id is free again although the removed controller still exists.
    EXPECT_EQ(Motor_Create(), id);
}

TEST_F(JointBusTest, ConnectingACanOpenRecordReplacesTheControllerAndKeepsItsCallback)
{
    const int id = Motor_Create();
    Motor_SetQueryCallback(id, &JointBusTest::collect);
    // Kept only to compare addresses; it must not be dereferenced once the connect has replaced
    // the controller.
    const MasterController *before = findController(id);
    const MasterConnPara p = canRecord(3, 1);
    ASSERT_EQ(Motor_Connect(id, &p), 0);
    auto *after = dynamic_cast<MotorCanOpenCtrller *>(findController(id));
    ASSERT_NE(after, nullptr);
    EXPECT_NE(static_cast<const MasterController *>(after), before);
    EXPECT_EQ(after->ctrlId(), id);
    EXPECT_EQ(query(id, jointparam::kGroupRatio, 0), 101); // the callback came along
    // The new controller took the place of the old one and did not add a second entry.
    EXPECT_EQ(controllertable::count(), 1);
}

TEST_F(JointBusTest, RawWritesAreCheckedBeforeTheyReachTheBus)
{
    const int id = connected(5);
    // Nine bytes long, so that the case with length 9 still points at a full buffer.
    const uint8_t data[9] = {0xB2, 0x40, 0, 0, 0, 0, 0, 0, 0};
    // The module's id 5 is added to motorId to form the CAN id. The rows accept 39 on queue 6 and
    // refuse 40 on queue 3, while queue 2 takes 40.
    struct Case {
        int motorId, len, queue;
        const uint8_t *data;
        int ctrl;
        int expected;
    } cases[] = {
        {0, 9, 2, data, id, ERR_INVALID_ARGUMENT},
        {0, 6, 7, data, id, ERR_INVALID_ARGUMENT},
        {40, 6, 3, data, id, ERR_INVALID_ARGUMENT},
        {39, 6, 6, data, id, SUCCESS},
        {40, 6, 2, data, id, SUCCESS},           // circular queues take any module id
        {0x1FFFFFFF, 6, 2, data, id, ERR_INVALID_ARGUMENT}, // 5 + 0x1FFFFFFF is beyond 29 bits
        {0, 6, 2, nullptr, id, ERR_DATA_MISSING},
        {0, 6, 2, data, 99, ERR_NO_CONTROLLER},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Motor_Raw_CanWrite(c.ctrl, c.motorId, c.data, c.len, c.queue), c.expected)
            << c.motorId << " " << c.len << " " << c.queue;

    // A raw serial-number query reaches the module and, with the capture armed, its answer comes back.
    clearResults();
    // The capture has to be on before the frame is written, or its answer could pass unrecorded.
    ASSERT_EQ(Motor_SetRawCanCapture(id, true), 0);
    ASSERT_EQ(Motor_Raw_CanWrite(id, 0, data, 6, 2), 0);
    // The lock is held for one look at a time, so results can still be added between polls.
    ASSERT_TRUE(zem::test::waitUntil([] {
        std::lock_guard lock(resultsMutex());
        for (const auto &r : results())
            if (r.cmdType == MOTOR_RSP_RAW_FRAME && r.raw.data[0] == 0xB2 && r.raw.data[1] == 0x60)
                return true;
        return false;
    }));
    // Taken only after the wait is over, because the polling above locks the same mutex.
    std::lock_guard lock(resultsMutex());
    for (const auto &r : results()) {
        if (r.cmdType == MOTOR_RSP_RAW_FRAME) {
            EXPECT_EQ(uint32_t(r.raw.canId), 5u); // a copy: the packed field is not aligned
            EXPECT_EQ(r.raw.len, 6);
            EXPECT_EQ(r.raw.data[4], 'Z'); // "ZM-SIM-0001"
            EXPECT_EQ(r.raw.data[5], 'M');
        }
    }
}

TEST(MotorSpeedConversion, CountsAndOutputSpeedsConvertBothWays)
{
    // A count is a hundredth of a motor revolution per second. 1000 counts are 10 rev/s, and ratio
    // 10 leaves 1 rev/s at the output: 60 per minute (unit 0), 360 degrees (unit 1) or 2 pi
    // radians (unit 2) per second. Likewise -505 counts over 101 give -0.05 rev/s, which is -3 per
    // minute.
    struct Case {
        int counts, ratio;
        uint8_t unit;
        double output;
    } cases[] = {
        {1000, 10, 0, 60.0},
        {1000, 10, 1, 360.0},
        {1000, 10, 2, 2 * 3.14159265358979 },
        {-505, 101, 0, -3.0},
    };
    for (const auto &c : cases) {
        double out = 0;
        ASSERT_EQ(Motor_CntSpeedToOutputSpeed(c.counts, c.ratio, c.unit, &out), 0);
        EXPECT_NEAR(out, c.output, 1e-9);
        int back = 0;
        // The speed is nudged away from zero so that rounding error cannot leave the result just
        // short of a whole count, such as 504.9999. The nudge is far too small to reach the next
        // count.
        ASSERT_EQ(Motor_OutputSpeedToCntSpeed(c.output + (c.output > 0 ? 1e-9 : -1e-9), c.ratio, c.unit, &back), 0);
        EXPECT_EQ(back, c.counts);
    }
    double out = 0;
    int counts = 0;
    EXPECT_EQ(Motor_CntSpeedToOutputSpeed(1, 1, 3, &out), ERR_INVALID_ARGUMENT);
    EXPECT_EQ(Motor_CntSpeedToOutputSpeed(1, 1, 0, nullptr), ERR_DATA_MISSING);
    EXPECT_EQ(Motor_CntSpeedToOutputSpeed(1, 0, 0, &out), ERR_INVALID_ARGUMENT); // no division by zero
    EXPECT_EQ(Motor_OutputSpeedToCntSpeed(1.0, 1, 7, &counts), ERR_INVALID_ARGUMENT);
    EXPECT_EQ(Motor_OutputSpeedToCntSpeed(1.0, 1, 0, nullptr), ERR_DATA_MISSING);
    // 1e12 per minute at ratio 101 would be about 1.7e14 counts, far beyond a 32-bit int, so the
    // call has to refuse it.
    EXPECT_EQ(Motor_OutputSpeedToCntSpeed(1e12, 101, 0, &counts), ERR_INVALID_ARGUMENT);
    EXPECT_EQ(Motor_GetCanDeviceNum(), 1);
}

} // namespace
