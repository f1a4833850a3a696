// Byte layouts of the records that cross the flat device calls, the agent wire and the coders.
// Peers and stored files rely on these offsets; a moved field breaks them silently.
#include "CtrlMsg.h"
#include "MasterConnPara.h"
#include "MotorCtrlCmd.h"
#include "MotorQueryResult.h"
#include "RobotArmRecords.h"
#include "RobotHandRecords.h"
#include "SearchNum.h"
#include "SerialPortConnPara.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// One row of the offset table. The name is kept beside the numbers so that a mismatch says which
// field moved.
struct FieldOffset {
    const char *field;
    std::size_t actual;
    std::size_t expected;
};

// A macro because offsetof needs the member's name itself, which no function can take. #member
// turns the same tokens into text, so a failure prints, for example,
// MasterConnPara.para.can.appId.
#define FIELD(rec, member, expected) FieldOffset{#rec "." #member, offsetof(rec, member), expected}

// The can, tcp, serial and ecat views of para share one start at offset 1, straight after
// connType. para takes 116 bytes, so isAgent follows at 1 + 116 = 117. Offsets inside a view are
// its own plus 1: baudrate is at 100 in SerialPortConnPara and at 101 in para.serial.
TEST(RecordLayouts, FieldOffsetsMatchTheWireTables)
{
    // The agent's target block repeats the para layout from 155: appId sits 16 bytes in, at 17 in
    // para and at 171 in agent.targetPara. In MotorCtrlCmd, pt.kt and subType both sit at offset
    // 1, so writing one overwrites the other.
    const FieldOffset table[] = {
        FIELD(MasterConnPara, connType, 0),
        FIELD(MasterConnPara, para, 1),
        FIELD(MasterConnPara, para.can.deviceType, 1),
        FIELD(MasterConnPara, para.can.deviceIndex, 5),
        FIELD(MasterConnPara, para.can.canIndex, 9),
        FIELD(MasterConnPara, para.can.baudRate, 13),
        FIELD(MasterConnPara, para.can.appId, 17),
        FIELD(MasterConnPara, para.can.sendBaseId, 21),
        FIELD(MasterConnPara, para.can.recvBaseId, 25),
        FIELD(MasterConnPara, para.tcp.ip, 1),
        FIELD(MasterConnPara, para.tcp.port, 17),
        FIELD(MasterConnPara, para.serial.portName, 1),
        FIELD(MasterConnPara, para.serial.baudrate, 101),
        FIELD(MasterConnPara, para.serial.parity, 113),
        FIELD(MasterConnPara, para.ecat.devType, 1),
        FIELD(MasterConnPara, para.ecat.devIndex, 5),
        FIELD(MasterConnPara, para.ecat.dcActCode, 7),
        FIELD(MasterConnPara, para.ecat.cycTime, 9),
        FIELD(MasterConnPara, para.ecat.slvID, 13),
        FIELD(MasterConnPara, para.ecat.opMode, 17),
        FIELD(MasterConnPara, isAgent, 117),
        FIELD(MasterConnPara, agent.targetIp, 118),
        FIELD(MasterConnPara, agent.localIp, 134),
        FIELD(MasterConnPara, agent.tarPort, 150),
        FIELD(MasterConnPara, agent.localPort, 152),
        FIELD(MasterConnPara, agent.targetConnType, 154),
        FIELD(MasterConnPara, agent.targetPara, 155),
        FIELD(MasterConnPara, agent.targetPara.can.appId, 171),
        FIELD(MasterConnPara, protType, 271),
        FIELD(SerialPortConnPara, baudrate, 100),
        FIELD(SerialPortConnPara, dataBits, 104),
        FIELD(SerialPortConnPara, stopBits, 108),
        FIELD(SerialPortConnPara, parity, 112),
        FIELD(CtrlMsg, head, 0),
        FIELD(CtrlMsg, msgType, 1),
        FIELD(CtrlMsg, payload, 5),
        FIELD(MotorCtrlCmd, cmdType, 0),
        FIELD(MotorCtrlCmd, subType, 1),
        FIELD(MotorCtrlCmd, data, 2),
        FIELD(MotorCtrlCmd, pt.kt, 1),
        FIELD(MotorCtrlCmd, pt.ratio, 5),
        FIELD(MotorCtrlCmd, pt.torqueMin, 9),
        FIELD(MotorCtrlCmd, pt.kdMax, 37),
        FIELD(MotorCtrlCmd, pt.motorType, 41),
        FIELD(MotorCtrlCmd, pt.kp, 42),
        FIELD(MotorCtrlCmd, pt.targetTorque, 58),
        FIELD(MotorQueryResult, ctrlId, 0),
        FIELD(MotorQueryResult, cmdType, 4),
        FIELD(MotorQueryResult, subType, 5),
        FIELD(MotorQueryResult, value, 6),
        FIELD(MotorQueryResult, raw.canId, 6),
        FIELD(MotorQueryResult, raw.len, 10),
        FIELD(MotorQueryResult, raw.data, 11),
        FIELD(RobotHandCtrlCmd, type, 0),
        FIELD(RobotHandCtrlCmd, sub, 1),
        FIELD(RobotHandCtrlCmd, payload, 2),
        FIELD(RobotHandQueryResult, ctrlId, 0),
        FIELD(RobotHandQueryResult, type, 4),
        FIELD(RobotHandQueryResult, sub, 5),
        FIELD(RobotHandQueryResult, payload, 6),
        FIELD(RobotArmCtrlCmd, type, 0),
        FIELD(RobotArmCtrlCmd, payload, 4),
        FIELD(RobotArmQueryResult, ctrlId, 0),
        FIELD(RobotArmQueryResult, kind, 4),
        FIELD(RobotArmQueryResult, payload, 5),
        FIELD(SearchNum, deviceNum, 0),
        FIELD(SearchNum, usbSlvNum, 1),
        FIELD(SearchNum, xfuPcieSlvNum, 2),
        FIELD(SearchNum, xfuUsbSlvNum, 3),
    };
    // EXPECT goes on after a mismatch, so one run lists the moved fields together and shows where
    // the shift begins.
    for (const auto &f : table)
        EXPECT_EQ(f.actual, f.expected) << f.field;

    struct Size { const char *record; std::size_t actual; std::size_t expected; };
    // Sizes catch what offsets can't: a last field that grows, or padding at the end. protType
    // starts at 271, so a total of 275 leaves exactly 4 bytes for it.
    const Size sizes[] = {
        {"MasterConnPara", sizeof(MasterConnPara), 275},
        {"SerialPortConnPara", sizeof(SerialPortConnPara), 116},
        {"CtrlMsg", sizeof(CtrlMsg), 231},
        {"MotorCtrlCmd", sizeof(MotorCtrlCmd), 62},
        {"MotorQueryResult", sizeof(MotorQueryResult), 77},
        {"RobotHandCtrlCmd", sizeof(RobotHandCtrlCmd), 16},
        {"RobotHandQueryResult", sizeof(RobotHandQueryResult), 20},
        {"RobotArmCtrlCmd", sizeof(RobotArmCtrlCmd), 21},
        {"RobotArmQueryResult", sizeof(RobotArmQueryResult), 17},
        {"SearchNum", sizeof(SearchNum), 4},
    };
    for (const auto &s : sizes)
        EXPECT_EQ(s.actual, s.expected) << s.record;
}

// kAgentTargetBlockSize has to count the type byte as well: from targetConnType at 154 to protType
// at 271 is 117 bytes, 1 + 116. A field added between them breaks the sum.
TEST(RecordLayouts, AgentTargetBlockIsTheTailBeforeProtocolType)
{
    // The creation request carries targetConnType and the 116-byte target block, unchanged.
    EXPECT_EQ(offsetof(MasterConnPara, agent.targetConnType) + kAgentTargetBlockSize,
              offsetof(MasterConnPara, protType));
}

TEST(RecordLayouts, CommandValuesAreLittleEndianFromTheThirdByte)
{
    // Two header bytes come first, then four-byte values: value 0 fills bytes 2 to 5 and value 1
    // bytes 6 to 9.
    MotorCtrlCmd cmd = makeMotorCtrlCmd(10, 2);
    setCmdValue(cmd, 0, 0x11223344);
    setCmdValue(cmd, 1, -2);
    const auto *bytes = reinterpret_cast<const uint8_t *>(&cmd);
    // -2 is 0xFFFFFFFE in two's complement, so its low byte FE comes first. The closing 0 is byte
    // 10, the first one that no value was written to.
    const uint8_t expected[] = {10, 2, 0x44, 0x33, 0x22, 0x11, 0xFE, 0xFF, 0xFF, 0xFF, 0};
    for (std::size_t i = 0; i < sizeof expected; ++i)
        EXPECT_EQ(bytes[i], expected[i]) << "byte " << i;
    EXPECT_EQ(cmdValue(cmd, 0), 0x11223344);
    EXPECT_EQ(cmdValue(cmd, 1), -2);
    // Only values 0 and 1 were set, so the other 52 of the 62 bytes must still be zero. ASSERT
    // stops at the first stray byte instead of reporting each one.
    for (std::size_t i = 10; i < sizeof cmd; ++i)
        ASSERT_EQ(bytes[i], 0) << "byte " << i << " must stay zero";
}

} // namespace
