/*
 * Checks the EtherCAT coder, which turns request codes into eight-byte frames for the card and
 * reply frames into a code and a 32-bit value. A code holds the command, index and subindex from
 * the top byte down, while the wire has the index low byte first: 0x40606400 becomes 40 64 60 00.
 * Requests and replies outside the tables are refused, with an empty array or ERR_DECODE_NO_ENTRY.
 */
#include "EcatObjectTable.h"
#include "JointFrameTable.h"
#include "MotorECATPortCoder.h"
#include "transport/ErrCode.h"

#include <gtest/gtest.h>

namespace {

CtrlMsg message(uint32_t code, int32_t value = 0)
{
    CtrlMsg m;
    resetCtrlMsg(m);
    m.msgType = code;
    jointframe::writeI32(m.payload, value);
    return m;
}

} // namespace

TEST(EcatCoder, EncodesOnlyTheRequestsTheCardServesInTheDrivesWidth)
{
    MotorECATPortCoder coder;
    // The command on the wire can differ from the one in the code: 0x23607500 with 4000 leaves as
    // 2b 75 60 00 a0 0f, since 4000 is 0x0FA0 and the card takes 16 bits there.
    const struct {
        uint32_t code;
        int32_t value;
        const char *hex;
    } cases[] = {
        {0x40606400, 0, "4064600000000000"},
        {0x2360FF00, 100, "23ff600064000000"},
        {0x2F606000, 9, "2f60600009000000"},
        {0x2B604000, 0x0F, "2b4060000f000000"},
        {0x23607500, 4000, "2b756000a00f0000"}, // the controller's 32-bit write: the card's 16-bit request
        {0x23608300, 1000, "23836000e8030000"},
        {0x40100A00, 0, "400a100000000000"},
        {0x2F200300, 0, "2f03200000000000"}, // brake released: one byte
    };
    for (const auto &c : cases)
        EXPECT_EQ(coder.encodeMsg(message(c.code, c.value)).toHex(), QByteArray(c.hex)) << std::hex << c.code;
    for (uint32_t none : {0x40604100u, 0x23211001u, 0x40607C00u, 0x80606400u})
        EXPECT_TRUE(coder.encodeMsg(message(none)).isEmpty()) << std::hex << none;
    // Every request the coder can produce has a handler in the card table.
    for (const ecatobj::Request &r : ecatobj::cardRequests()) {
        const QByteArray bytes = coder.encodeMsg(message(r.code));
        // Stops the test on a wrong size, since the next check reads the first byte.
        ASSERT_EQ(bytes.size(), 8) << std::hex << r.code;
        EXPECT_EQ(uint8_t(bytes[0]), uint8_t(r.code >> 24)) << std::hex << r.code;
    }
}

TEST(EcatCoder, DecodesReplyFramesAbortsAndTexts)
{
    MotorECATPortCoder coder;
    CtrlMsg m;
    // A reply is only as long as its object needs: four header bytes plus two or four of value.
    // Here 31 75 is 0x7531, low byte first.
    EXPECT_EQ(coder.decodeMsg(QByteArray::fromHex("4b3f60003175"), m), SUCCESS);
    EXPECT_EQ(uint32_t(m.msgType), 0x4B603F00u); // packed field: read by value
    EXPECT_EQ(jointframe::readI32(m.payload), 0x7531);
    // F6 FF is 0xFFF6, which must be widened with its sign to give -10 and not 65526.
    EXPECT_EQ(coder.decodeMsg(QByteArray::fromHex("4b776000f6ff"), m), SUCCESS);
    EXPECT_EQ(jointframe::readI32(m.payload), -10) << "torque is signed";
    EXPECT_EQ(coder.decodeMsg(QByteArray::fromHex("43646000feffffff"), m), SUCCESS);
    EXPECT_EQ(jointframe::readI32(m.payload), -2);
    EXPECT_EQ(coder.decodeMsg(QByteArray::fromHex("8065600000000008"), m), SUCCESS);
    EXPECT_EQ(uint32_t(m.msgType), 0x80606500u);
    EXPECT_EQ(uint32_t(jointframe::readI32(m.payload)), ecatobj::kAbortGeneral);
    // A text reply carries a frame number and then characters: 03 34 2e 37 is number 3 with "4.7".
    // The payload keeps the number first and the text from byte 1 on.
    EXPECT_EQ(coder.decodeMsg(QByteArray::fromHex("430a100003342e37"), m), SUCCESS);
    EXPECT_EQ(m.payload[0], 3);
    EXPECT_EQ(m.payload[1], '4');

    const char *bad[] = {
        "",                   // empty
        "4b3f60",             // short
        "4b3f6000",           // no value
        "43646000feff",       // 32-bit reply cut short
        "433f60003175",       // wrong width for the object
        "4b41600000",         // statusword: no read in the table
        "430a10000c342e37",   // text frame number 12
        "8065600000",         // abort without its code
    };
    for (const char *hex : bad)
        EXPECT_EQ(coder.decodeMsg(QByteArray::fromHex(hex), m), ERR_DECODE_NO_ENTRY) << hex;
}

TEST(EcatCoder, FactoryGivesItForProtocolTypesTwoAndThree)
{
    for (int prot : {2, 3}) {
        auto coder = getMsgCoder(prot);
        ASSERT_NE(coder, nullptr);
        EXPECT_NE(dynamic_cast<MotorECATPortCoder *>(coder.get()), nullptr);
    }
}
