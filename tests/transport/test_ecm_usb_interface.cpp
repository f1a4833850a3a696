/*
 * Checks the EtherCAT USB master link against a simulated box: how requests are laid out in the
 * 504-byte frame, how discovery numbers the slaves, and how commands and answers travel. A frame
 * is 42 records of 12 bytes: record 0 for the master, a slave's record at its id times 12, and
 * record 41 for SDO. The usual order is to plug a box in through the backend pointer, open the
 * link, reach PRE_OP and run discovery before addressing slaves by id. Slave setters fill the
 * request frame; usbWrite and usbRead exchange frames with the box.
 */
#include "ECMUSBInterface.h"
#include "EcatTestSupport.h"
#include "SimEcmUsbBox.h"
#include "platform/NextwUsbLib.h"

#include <cstring>
#include <QtEndian>
#include <gtest/gtest.h>
#include <set>

namespace {

class EcmUsbInterfaceTest : public ::testing::Test
{
protected:
    // The library gets a raw pointer, so the fixture keeps the box alive while the library may use
    // it.
    void attach(std::unique_ptr<SimEcmUsbBox> box)
    {
        m_box = std::move(box);
        setNextwUsbBackend(m_box.get());
    }
    // Runs before the fixture's members are destroyed, so the library has let go of the box before
    // m_box frees it.
    void TearDown() override { setNextwUsbBackend(nullptr); }

    // Opens the link and brings the box to PRE_OP, as the device does before discovery.
    void openInPreOp(ECMUSBInterface &usb)
    {
        // A failed ASSERT here ends only this helper; the calling test carries on.
        ASSERT_TRUE(usb.openUSB());
        ASSERT_TRUE(usb.setMasterState(2));
    }

    std::unique_ptr<SimEcmUsbBox> m_box;
};

int32_t le32(const uint8_t *p)
{
    return qFromLittleEndian<int32_t>(p);
}
uint16_t le16(const uint8_t *p)
{
    return qFromLittleEndian<uint16_t>(p);
}

TEST_F(EcmUsbInterfaceTest, RequestRecordsLandAtTheirFrameOffsets)
{
    attach(SimEcmUsbBox::withDrives(3));
    ECMUSBInterface usb;
    openInPreOp(usb);
    ASSERT_EQ(usb.buildLogicalMapping(), 3);
    const uint8_t *f = usb.requestFrame();

    ASSERT_TRUE(usb.setSlvTarVal(2, 21, -123456));
    // Slave 2 has bytes 24 to 35 (2 * 12): a 16-bit command at +0, a 16-bit field at +2 and 32-bit
    // values at +4 and +8, all little-endian.
    EXPECT_EQ(le16(f + 24), 21);
    EXPECT_EQ(le16(f + 26), 0);
    EXPECT_EQ(le32(f + 28), -123456);
    EXPECT_EQ(le32(f + 32), 0);

    ASSERT_TRUE(usb.setSlvRunMode(3, 8));
    // Id 3 starts at 3 * 12 = 36. The call supplies command code 6 itself, whereas setSlvTarVal
    // takes its code (21) from the caller.
    EXPECT_EQ(le16(f + 36), 6);
    EXPECT_EQ(le32(f + 40), 8);
    EXPECT_EQ(le32(f + 44), 1);

    ASSERT_TRUE(usb.setSlvControlWord(3, 0x000F));
    // The control word goes to the SDO record at 41 * 12 = 492, not to the slave's own record. The
    // subindex is stored ahead of the index, so subindex 0 and object 0x6040 read together as
    // 0x60400000.
    const uint8_t *sdo = f + 41 * 12;
    EXPECT_EQ(le16(sdo), 8);
    EXPECT_EQ(sdo[2], 3);
    EXPECT_EQ(sdo[3], 2);
    EXPECT_EQ(le32(sdo + 4), 0x60400000);
    EXPECT_EQ(le32(sdo + 8), 0x000F);

    EXPECT_EQ(usb.setSlvState(1, 0x0111), 1);
    EXPECT_EQ(le16(f + 12), 0x11); // only the low byte, with a zero high byte

    usb.requestSetDC(2000);
    EXPECT_EQ(le16(f), 3);
    EXPECT_EQ(le16(f + 2), 0);
    EXPECT_EQ(le32(f + 4), 2000);
    EXPECT_EQ(le32(f + 8), 0xFFFF);

    // Clearing zeroes all 12 bytes of a record, so the next usbWrite does not send the old command
    // again.
    usb.clearSlvReq(2);
    for (int i = 24; i < 36; ++i)
        EXPECT_EQ(f[i], 0) << i;
    usb.clearSdoReq();
    for (int i = 492; i < 504; ++i)
        EXPECT_EQ(f[i], 0) << i;
}

// Occupied bus positions and the axis words expected for them. A word covers eight positions, one
// nibble each from the lowest up: 0 for a slave found, F for an empty position.
struct DiscoveryCase {
    // A set iterates in ascending order, which is the order in which discovery hands out ids.
    std::set<int> positions;
    std::array<uint32_t, 5> words;
};

TEST_F(EcmUsbInterfaceTest, DiscoveryGivesDenseIdsAndAxisWords)
{
    // For {2, 5, 9}, positions 2 and 5 are nibbles 1 and 4 of word 0, giving 0xFFF0FF0F, and
    // position 9 is nibble 0 of word 1. Position 40 is the top nibble of word 4.
    const std::vector<DiscoveryCase> cases = {
        {{1, 2}, {0xFFFFFF00u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}},
        {{2, 5, 9}, {0xFFF0FF0Fu, 0xFFFFFFF0u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}},
        {{1, 2, 3, 4, 5}, {0xFFF00000u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 40}, {0x00000000u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0x0FFFFFFFu}},
    };
    for (const DiscoveryCase &c : cases) {
        auto box = std::make_unique<SimEcmUsbBox>();
        for (int p : c.positions)
            box->addSlave(p, std::make_unique<SimEcatDrive>());
        attach(std::move(box));
        EcatLog log;
        ECMUSBInterface usb;
        openInPreOp(usb);
        EXPECT_EQ(usb.buildLogicalMapping(), int(c.positions.size()));
        int id = 1;
        // Ids stay dense where positions have gaps: for {2, 5, 9}, id 3 maps to position 9 and
        // back.
        for (int p : c.positions) {
            EXPECT_EQ(usb.logToPhy(id), p);
            EXPECT_EQ(usb.phyToLog(p), id);
            ++id;
        }
        for (int k = id; k <= 41; ++k)
            EXPECT_EQ(usb.logToPhy(k), -1) << k;
        EXPECT_EQ(usb.logToPhy(0), -1);
        for (int g = 0; g < 5; ++g)
            EXPECT_EQ(usb.axisWord(g), c.words[size_t(g)]) << "group " << g;
        const QString first = QStringLiteral("in buildLogicalMapping logId =  1  match phyId =  %1").arg(*c.positions.begin());
        ASSERT_FALSE(log.all().filter(QStringLiteral("in buildLogicalMapping")).isEmpty());
        EXPECT_EQ(log.all().filter(QStringLiteral("in buildLogicalMapping")).first(), first);
        // Discovery leaves both frames zero.
        for (int i = 0; i < 504; ++i)
            ASSERT_EQ(usb.requestFrame()[i] | usb.responseFrame()[i], 0) << i;
    }
}

// A slave reporting product code 0 is skipped as if absent: position 3 gets id 2, and position 2
// keeps the empty code.
TEST_F(EcmUsbInterfaceTest, PositionAnsweringProductCodeZeroTakesNoId)
{
    auto box = std::make_unique<SimEcmUsbBox>();
    box->addSlave(1, std::make_unique<SimEcatDrive>());
    box->addSlave(2, std::make_unique<SimEcatDrive>(), 0);
    box->addSlave(3, std::make_unique<SimEcatDrive>());
    attach(std::move(box));
    ECMUSBInterface usb;
    openInPreOp(usb);
    EXPECT_EQ(usb.buildLogicalMapping(), 2);
    EXPECT_EQ(usb.logToPhy(1), 1);
    EXPECT_EQ(usb.logToPhy(2), 3);
    EXPECT_EQ(usb.axisCode(2), 0x0F);
}

TEST_F(EcmUsbInterfaceTest, UnmappedIdsTouchNoRecord)
{
    attach(SimEcmUsbBox::withDrives(2));
    ECMUSBInterface usb;
    openInPreOp(usb);
    ASSERT_TRUE(usb.usbRead());
    const std::array<uint8_t, 504> before = [&] {
        std::array<uint8_t, 504> a;
        std::memcpy(a.data(), usb.requestFrame(), 504);
        return a;
    }();
    // Before discovery no id addresses a slave: the master record is not overwritten.
    EXPECT_FALSE(usb.setSlvTarVal(5, 21, 777));
    EXPECT_FALSE(usb.setSlvRunMode(1, 8));
    EXPECT_FALSE(usb.setSlvControlWord(1, 6));
    // The result is the same 1 as for a mapped id, so only the frame comparison below shows that
    // nothing was written.
    EXPECT_EQ(usb.setSlvState(1, 17), 1);
    EXPECT_EQ(std::memcmp(before.data(), usb.requestFrame(), 504), 0);
    // An unmapped id gives -1 as status word but 0 as position, which a mapped drive can also
    // report.
    EXPECT_EQ(usb.getSlvStatusWord(5), -1);
    EXPECT_EQ(usb.getSlvCurPos(5), 0);
    EXPECT_FALSE(usb.checkSlvState(1, 17));
    EXPECT_TRUE(usb.slvRspText(1).isEmpty());

    ASSERT_EQ(usb.buildLogicalMapping(), 2);
    // 3 is the first id past the two drives, 41 would hit the SDO record, 42 and 1000 would land
    // beyond the frame, and -1 before it.
    for (int id : {3, 41, 42, 1000, -1}) {
        EXPECT_FALSE(usb.setSlvTarVal(id, 21, 1)) << id;
        EXPECT_EQ(usb.getSlvStatusWord(id), -1) << id;
        EXPECT_FALSE(usb.checkSdoWriteRsp(id, 0x6040, 0, 0)) << id;
    }
    const auto data = usb.getAllSlvData();
    // The size follows the 42 records of the frame, not the number of mapped slaves.
    ASSERT_EQ(data.size(), 42u);
}

// -1 means the count could not be taken; 0 means the box answered and has no slaves.
TEST_F(EcmUsbInterfaceTest, SlaveCountPaths)
{
    setNextwUsbBackend(nullptr);
    EXPECT_EQ(ECMUSBInterface().getSlaveCount(), -1); // no box

    auto refusing = SimEcmUsbBox::withDrives(2);
    refusing->setRefusedState(2);
    attach(std::move(refusing));
    EcatLog log;
    EXPECT_EQ(ECMUSBInterface(20).getSlaveCount(), -1);
    EXPECT_EQ(log.count(QStringLiteral("FAIL, realValue =")), 1);

    attach(std::make_unique<SimEcmUsbBox>());
    EXPECT_EQ(ECMUSBInterface().getSlaveCount(), 0);

    attach(SimEcmUsbBox::withDrives(2));
    EXPECT_EQ(ECMUSBInterface().getSlaveCount(), 2);
    EXPECT_EQ(m_box->masterState(), 1); // left in INIT
    EXPECT_FALSE(NextwUsbWrite(std::array<uint8_t, 504>{}.data(), 504)); // and the link closed
}

TEST_F(EcmUsbInterfaceTest, WriteAndVerifyPollsOnlyUntilTheValueShows)
{
    attach(SimEcmUsbBox::withDrives(1));
    ECMUSBInterface usb;
    openInPreOp(usb);
    const int writes = m_box->writes();
    EXPECT_TRUE(usb.writeAndVerify(0, 1, 2, 1000));
    EXPECT_EQ(m_box->writes(), writes); // the first read showed it: nothing written

    EcatLog log;
    // Value 8 does not show within the limit of 7, so there is one write per try and a single FAIL
    // line at the end.
    EXPECT_FALSE(usb.writeAndVerify(0, 1, 8, 7));
    EXPECT_EQ(m_box->writes(), writes + 7);
    EXPECT_EQ(log.count(QStringLiteral("FAIL, realValue =")), 1);
    EXPECT_EQ(log.count(QStringLiteral("retry = 7")), 1);
}

TEST_F(EcmUsbInterfaceTest, SetAxisAnswerCountsOnlyInPreOp)
{
    attach(SimEcmUsbBox::withDrives(2));
    ECMUSBInterface usb;
    openInPreOp(usb);
    // The answer arrives with the next read; checkSetAxisRsp then returns the count and stores it
    // for slaveCount().
    EXPECT_EQ(usb.setMasterAxis(), 0);
    ASSERT_TRUE(usb.usbRead());
    EXPECT_EQ(usb.checkSetAxisRsp(), 2);
    EXPECT_EQ(usb.slaveCount(), 2);

    ASSERT_TRUE(usb.setMasterState(4));
    ASSERT_TRUE(usb.usbRead());
    // The cast lets the test alter the interface's own buffer. Only the command byte changes, so
    // the master state read from the box stays in place and decides the outcome.
    auto *rsp = const_cast<uint8_t *>(usb.responseFrame());
    rsp[0] = 2; // an axis answer, but the master is in SAFE_OP
    EXPECT_EQ(usb.checkSetAxisRsp(), -1);
    EXPECT_EQ(usb.slaveCount(), 2);
    EXPECT_TRUE(usb.isMasterState(4));
}

TEST_F(EcmUsbInterfaceTest, DrivesFollowCommandsThroughTheBox)
{
    attach(SimEcmUsbBox::withDrives(2));
    ECMUSBInterface usb;
    openInPreOp(usb);
    ASSERT_EQ(usb.buildLogicalMapping(), 2);
    usb.requestSetDC(1000);
    ASSERT_TRUE(usb.usbRead());
    EXPECT_TRUE(usb.checkSetDCRsp());
    ASSERT_TRUE(usb.setMasterState(8));

    ASSERT_TRUE(usb.setSlvRunMode(1, 8));
    ASSERT_TRUE(usb.setSlvRunMode(2, 9));
    // A slave has one record per frame, so the modes are sent before the next command for the same
    // slaves is set.
    ASSERT_TRUE(usb.usbWrite());
    ASSERT_TRUE(usb.setAllSlvState(17));
    bool enabled = false;
    // Enabling may take several exchanges; the limit of 50 makes a stuck drive fail the test
    // instead of looping forever.
    for (int i = 0; i < 50 && !enabled; ++i) {
        ASSERT_TRUE(usb.usbWrite());
        ASSERT_TRUE(usb.usbRead());
        enabled = usb.checkSlvState(1, 17) && usb.checkSlvState(2, 17);
    }
    ASSERT_TRUE(enabled);

    ASSERT_TRUE(usb.setSlvTarVal(1, 21, 5000));
    // The target stays in the request frame, so each write sends it again.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(usb.usbWrite());
        ASSERT_TRUE(usb.usbRead());
    }
    EXPECT_EQ(usb.getSlvCurPos(1), 5000);
    const auto data = usb.getAllSlvData();
    EXPECT_EQ(data[1].curPos, 5000);
    // 0x1237 & 0x6F is 0x27, Operation enabled in CiA 402.
    EXPECT_EQ(data[1].statusword, 0x1237);
    EXPECT_EQ(data[0].statusword, 0);
    EXPECT_EQ(data[41].curPos, 0);
    EXPECT_EQ(data[3].statusword, 0);

    // An SDO write is echoed with the position, the object and the value.
    usb.clearSlvReq(1);
    usb.clearSlvReq(2);
    auto *sdo = ecmUsbRecord<EcmUsbSdoReq>(usb.requestFrame(), 41);
    *sdo = {8, 2, 4, 0, 0x6081, 12345};
    ASSERT_TRUE(usb.usbWrite());
    ASSERT_TRUE(usb.usbRead());
    EXPECT_TRUE(usb.checkSdoWriteRsp(2, 0x6081, 0, 12345));
    // The echo names position 2, so id 1 does not match although object and value do.
    EXPECT_FALSE(usb.checkSdoWriteRsp(1, 0x6081, 0, 12345));
    EXPECT_EQ(m_box->onDrive(2, [&](SimEcatDrive &d) { return d.objectValue(0x6081, 0); }), 12345);
}

} // namespace
