/*
 * Checks the SDO downloads that a PdoAssignment record makes when it sets up a drive's process
 * data. A fake card backend takes the place of the real one, so writePdoAssignment goes through
 * the card library and ends in RecordingCard::sdoWrite, which logs the download and may refuse it.
 * The tests then compare the log and the result code with the expected sequence. The fixture
 * installs the backend before it initialises the library, and removes it afterwards because the
 * card lives only as long as the fixture.
 */
#include "EcatTestSupport.h"
#include "PdoAssignment.h"
#include "platform/EcmXfuLib.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records every download and refuses the one numbered failAt (1-based).
class RecordingCard : public EcmCardBackend
{
public:
    // One sdoWrite call as it arrived: size is the length passed in, and value is the data read as
    // a little-endian number. The slave number is not kept.
    struct Download {
        uint16_t index;
        uint8_t sub;
        int size;
        uint32_t value;
    };
    std::vector<Download> downloads;
    // Zero refuses nothing, because the list already holds at least one entry when it is compared.
    int failAt = 0;

    // The remaining overrides are fixed answers: just enough succeeds for the library's
    // initialisation in SetUp to pass, while reads report failure.
    bool acceptsDevType(int) override { return true; }
    bool linkUp() override { return true; }
    bool start(int) override { return true; }
    void stop() override {}
    int slaveCount() override { return 1; }
    bool vendorId(int, uint32_t &) override { return false; }
    bool alStatusCode(int, uint16_t &) override { return false; }
    int reconfigure() override { return 0; }
    uint16_t rxPdoSize() override { return 0; }
    uint16_t txPdoSize() override { return 0; }
    void initFifo(int, int) override {}
    void exchange(bool, const uint8_t *, uint16_t, uint8_t *, uint8_t &) override {}
    void clearFifo() override {}
    bool drive402State(int, uint8_t) override { return false; }
    void autoFaultReset(int, bool) override {}
    void setState(int, uint8_t) override {}
    bool state(uint8_t &) override { return false; }
    bool sdoRead(int, uint16_t, uint8_t, uint8_t *, int) override { return false; }
    bool sdoWrite(int, uint16_t index, uint8_t sub, const uint8_t *data, int size) override
    {
        uint32_t v = 0;
        // The lowest byte comes first, so the bytes 10 00 40 60 become 0x60400010. Bytes after the
        // fourth are left out of value, though size still counts them.
        for (int i = 0; i < size && i < 4; ++i)
            v |= uint32_t(data[i]) << (8 * i);
        // The entry is added before the comparison, so a refused download is in the list too: with
        // failAt 1 the list has one entry and the call returns false.
        downloads.push_back({index, sub, size, v});
        return int(downloads.size()) != failAt;
    }
};

class EcatPdoAssignment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The library calls below act on the installed backend, so it has to be in place before
        // the first of them.
        setEcmCardBackend(&card);
        uint16_t param = 0x03E0;
        ASSERT_EQ(XF_SetDevType(1), 1);
        ASSERT_GE(UserSys_Init(24000000), 0);
        ASSERT_NE(ECM_InitLibrary(&param, 0), 0);
        ASSERT_EQ(ECM_EcatInit(0x0300, 1000000), 1);
    }
    void TearDown() override { setEcmCardBackend(nullptr); }

    RecordingCard card;
};

TEST_F(EcatPdoAssignment, DefaultRxRecordWritesTheWholeSequenceInOrder)
{
    PdoAssignment rx = defaultRxPdoTable();
    rx.slave = 3;
    EXPECT_EQ(rx.writePdoAssignment(), 0);
    // The order is that of a CoE remapping: clear the assignment count at 0x1C12, clear the
    // mapping count at 0x1600, write the six entries, set the count to 6, then assign 0x1600 and
    // set that count to 1. An entry packs index, subindex and bit length, so 0x607A0020 is object
    // 0x607A, subindex 0, 32 bits. The entry 0x00000008 names no object and is an 8-bit gap.
    const std::vector<std::tuple<uint16_t, uint8_t, int, uint32_t>> expected = {
        {0x1C12, 0, 1, 0},          {0x1600, 0, 1, 0},          {0x1600, 1, 4, 0x60400010},
        {0x1600, 2, 4, 0x607A0020}, {0x1600, 3, 4, 0x60FF0020}, {0x1600, 4, 4, 0x60710010},
        {0x1600, 5, 4, 0x60600008}, {0x1600, 6, 4, 0x00000008}, {0x1600, 0, 1, 6},
        {0x1C12, 1, 2, 0x1600},     {0x1C12, 0, 1, 1},
    };
    ASSERT_EQ(card.downloads.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto &[index, sub, size, value] = expected[i];
        EXPECT_EQ(card.downloads[i].index, index) << i;
        EXPECT_EQ(card.downloads[i].sub, sub) << i;
        EXPECT_EQ(card.downloads[i].size, size) << i;
        EXPECT_EQ(card.downloads[i].value, value) << i;
    }
    EXPECT_EQ(rx.slave, 3) << "the record is not changed";
    EXPECT_EQ(defaultRxPdoTable().slave, 0) << "every caller gets its own copy";
}

TEST_F(EcatPdoAssignment, FailureAtEachDownloadStepGivesItsCode)
{
    // Download number -> result for the default TxPDO record (11 downloads).
    const struct {
        // Downloads 3 to 8 are the six mapping entries and share the code -4, while each other
        // step has a code of its own. The download count equals failAt in every case because
        // nothing is sent after a refusal.
        int failAt, result, downloads;
    } cases[] = {{1, -2, 1}, {2, -3, 2}, {3, -4, 3}, {5, -4, 5}, {8, -4, 8}, {9, -5, 9}, {10, -6, 10}, {11, -7, 11}};
    for (const auto &c : cases) {
        card.downloads.clear();
        card.failAt = c.failAt;
        EXPECT_EQ(defaultTxPdoTable().writePdoAssignment(), c.result) << "failing download " << c.failAt;
        EXPECT_EQ(int(card.downloads.size()), c.downloads) << "failing download " << c.failAt;
    }
}

TEST_F(EcatPdoAssignment, ThirdEntryFailureIsLoggedWithPdoAndSubindex)
{
    // Downloads 1 and 2 clear the two counts and download 3 writes subindex 1, so download 5 is
    // subindex 3.
    card.failAt = 5;
    EcatLog log;
    EXPECT_EQ(defaultRxPdoTable().writePdoAssignment(), -4);
    EXPECT_EQ(log.count("Failed to write PDO entry at index: 0x1600, subIndex: 3"), 1);
}

TEST_F(EcatPdoAssignment, EdgeRecords)
{
    PdoAssignment bad = defaultRxPdoTable();
    // This sync manager index is refused with -1 before anything is sent, so the drive's mapping
    // stays untouched.
    bad.smIndex = 0x1C14;
    EXPECT_EQ(bad.writePdoAssignment(), -1);
    EXPECT_TRUE(card.downloads.empty());

    PdoAssignment keep = defaultRxPdoTable();
    keep.pdoEntries[0].clear(); // assign 0x1600 with the slave's own mapping
    EXPECT_EQ(keep.writePdoAssignment(), 0);
    // With no entries the mapping object is left alone. Only three writes remain: assignment count
    // 0, the PDO index, and assignment count 1.
    ASSERT_EQ(card.downloads.size(), 3u);
    EXPECT_EQ(card.downloads[1].index, 0x1C12);
    EXPECT_EQ(card.downloads[1].value, 0x1600u);

    card.downloads.clear();
    PdoAssignment none = defaultTxPdoTable();
    none.pdoCount = 0;
    EXPECT_EQ(none.writePdoAssignment(), 0);
    // With no PDOs the count is cleared and then written again as the final count of 0, which
    // leaves nothing assigned.
    ASSERT_EQ(card.downloads.size(), 2u);
    EXPECT_EQ(card.downloads[1].value, 0u);

    card.downloads.clear();
    PdoAssignment shortLists = defaultTxPdoTable();
    shortLists.pdoCount = 2; // more PDOs than listed: refused, not read past the lists
    EXPECT_EQ(shortLists.writePdoAssignment(), -1);
    EXPECT_TRUE(card.downloads.empty());
}

} // namespace
