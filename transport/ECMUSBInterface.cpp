/*
 * Builds the request frame for the USB box and decodes its response frame; both are arrays of
 * equal records, one for the master, one per slave position and one for SDO traffic. Most setters
 * only fill a record, which usbWrite then sends with the rest, while the master commands and
 * discovery write by themselves. The check and get methods look at the response stored by the last
 * usbRead. Slaves are addressed by logical id, and buildLogicalMapping must have given the id a
 * physical position first.
 */
#include "ECMUSBInterface.h"
#include "TransportLog.h"

#include "NextwUsbLib.h"

#include <QDateTime>
#include <QDebug>
#include <chrono>
#include <cstring>
#include <thread>

using namespace EcmUsbFrame;

namespace {
QString nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Value of field f of record r: 0 cmd, 1 state / offset 2, 2 offset 4, other offset 8.
int fieldValue(const uint8_t *frame, int r, int f)
{
    const uint8_t *rec = frame + r * kRecordSize;
    int16_t s16;
    uint16_t u16;
    int32_t i32;
    switch (f) {
    case 0:
        // Copied out byte by byte because a record pointer need not be aligned. The command is
        // unsigned except in the SDO record: bytes FF FF give 65535 for a slave but -1 there.
        std::memcpy(&u16, rec, 2);
        std::memcpy(&s16, rec, 2);
        return r == kSdoRecord ? int(s16) : int(u16);
    case 1:
        if (r == kMasterRecord)
            return rec[2];
        std::memcpy(&s16, rec + 2, 2);
        return s16;
    case 2:
        std::memcpy(&i32, rec + 4, 4);
        return i32;
    default:
        std::memcpy(&i32, rec + 8, 4);
        return i32;
    }
}
} // namespace

ECMUSBInterface::ECMUSBInterface(int verifyRetries)
    : m_verifyRetries(verifyRetries)
{
    // 0x0F stands for a position without a slave; buildLogicalMapping puts 0 where it finds one.
    m_axisCode.fill(0x0F);
}

int ECMUSBInterface::phyOf(int slvId) const
{
    // Must come before the lookup, as the cast to size_t would turn -1 into a huge index.
    if (slvId < 0 || slvId > kSdoRecord)
        return -1;
    const int phy = m_logToPhy[size_t(slvId)];
    // Physical index 0 is the master record: an id that is not mapped yet addresses no slave, so
    // a slave command before discovery cannot overwrite the master's request.
    return phy >= 1 && phy <= kMaxSlaves ? phy : -1;
}

bool ECMUSBInterface::openUSB()
{
    const bool ok = NextwUsbOpen();
    if (ok)
        qCDebug(lcTransport) << "openUSB 成功";
    return ok;
}

void ECMUSBInterface::closeUSB()
{
    qCDebug(lcTransport) << "尝试 closeUSB";
    NextwUsbClose();
    qCDebug(lcTransport) << "closeUSB 成功";
}

bool ECMUSBInterface::usbWrite()
{
    // The whole frame goes out each time, so a command left in a record is repeated with each
    // write until it is cleared or overwritten.
    const bool ok = NextwUsbWrite(m_request.data(), kSize);
    if (!ok)
        qCDebug(lcTransport) << "usbWrite error";
    return ok;
}

bool ECMUSBInterface::usbRead()
{
    const bool ok = NextwUsbRead(m_response.data(), kSize);
    if (!ok)
        qCDebug(lcTransport) << "usbRead error";
    return ok;
}

// Waits for a response field to reach the expected value; the actual request must have been
// written before. It uses its own buffer, so m_request and m_response stay untouched. With retries
// = 2 it reads, writes zeros, reads, writes zeros, reads a third time and then gives up.
bool ECMUSBInterface::writeAndVerify(int record, int field, int expected, int retries)
{
    if (record < 0 || record >= kRecords)
        return false;
    std::array<uint8_t, kSize> buf{};
    for (int i = 0;; ++i) {
        NextwUsbRead(buf.data(), kSize);
        const int value = fieldValue(buf.data(), record, field);
        if (value == expected)
            return true;
        if (i >= retries) {
            qCDebug(lcTransport) << "FAIL, realValue =" << value << " expectValue =" << expected << " retry =" << i
                     << " CurrDataTime = " << nowText();
            return false;
        }
        // The buffer still holds the response, which must not go back to the box as a request.
        buf.fill(0);
        NextwUsbWrite(buf.data(), kSize);
    }
}

// The blocking way to change state: it returns only after the response shows the state or the
// retries run out. The verification also runs when the write failed, and both must succeed.
bool ECMUSBInterface::setMasterState(int state)
{
    // After buildLogicalMapping entry 0 is -1, since logical ids start at 1. Nothing is cleared
    // then, and parm and data2 keep their values.
    const int phy = m_logToPhy[0];
    if (phy >= 0 && phy < kRecords)
        std::memset(m_request.data() + phy * kRecordSize, 0, kRecordSize);
    auto *rec = ecmUsbRecord<EcmUsbMasterReq>(m_request.data(), kMasterRecord);
    rec->cmd = SetState;
    rec->data1 = state;
    const bool written = usbWrite();
    const bool verified = writeAndVerify(kMasterRecord, 1, state, m_verifyRetries);
    return written && verified;
}

// Sends the request without waiting; the caller polls isMasterState on later responses. A pending
// SDO request is dropped so that it does not travel with the state change. The result is 1 even if
// the write fails.
int ECMUSBInterface::requestMasterState(int state)
{
    clearSdoReq();
    auto *rec = ecmUsbRecord<EcmUsbMasterReq>(m_request.data(), kMasterRecord);
    rec->cmd = SetState;
    rec->parm = 0;
    rec->data1 = state;
    usbWrite();
    return 1;
}

// The command stays in the master record after this write, so the caller has to clear it once
// checkSetDCRsp succeeds.
int ECMUSBInterface::requestSetDC(int cycleTime)
{
    auto *rec = ecmUsbRecord<EcmUsbMasterReq>(m_request.data(), kMasterRecord);
    rec->cmd = SetDc;
    rec->parm = 0;
    rec->data1 = cycleTime;
    rec->data2 = 0xFFFF;
    usbWrite();
    return 1;
}

int ECMUSBInterface::setSlvState(int slvId, int state)
{
    const int phy = phyOf(slvId);
    if (phy < 0)
        return 1;
    auto *rec = ecmUsbRecord<EcmUsbSlaveReq>(m_request.data(), phy);
    // Only the low byte is kept, so 0x106 would be sent as 0x06. The other fields of the record
    // keep what an earlier command put there.
    rec->cmd = uint16_t(state & 0xFF);
    return 1;
}

bool ECMUSBInterface::setAllSlvState(int state)
{
    for (int id = 1; id <= kMaxSlaves; ++id)
        if (phyOf(id) >= 0)
            setSlvState(id, state);
    return usbWrite();
}

bool ECMUSBInterface::setSlvRunMode(int slvId, int mode)
{
    const int phy = phyOf(slvId);
    if (phy < 0)
        return false;
    auto *rec = ecmUsbRecord<EcmUsbSlaveReq>(m_request.data(), phy);
    rec->cmd = RunMode;
    rec->parm = 0;
    rec->data1 = mode;
    rec->data2 = 1;
    return true;
}

// Command and target share the slave's one record, so a call replaces a state or run-mode command
// still standing there.
bool ECMUSBInterface::setSlvTarVal(int slvId, int driveFlag, int tarVal)
{
    const int phy = phyOf(slvId);
    if (phy < 0)
        return false;
    auto *rec = ecmUsbRecord<EcmUsbSlaveReq>(m_request.data(), phy);
    rec->cmd = uint16_t(driveFlag);
    rec->parm = 0;
    rec->data1 = tarVal;
    rec->data2 = 0;
    return true;
}

void ECMUSBInterface::clearSlvReq(int slvId)
{
    const int phy = phyOf(slvId);
    if (phy >= 0)
        std::memset(m_request.data() + phy * kRecordSize, 0, kRecordSize);
}

// Goes through the shared SDO record, not the slave's own one, and so replaces a pending SDO
// request.
bool ECMUSBInterface::setSlvControlWord(int slvId, int value)
{
    const int phy = phyOf(slvId);
    if (phy < 0)
        return false;
    auto *rec = ecmUsbRecord<EcmUsbSdoReq>(m_request.data(), kSdoRecord);
    rec->cmd = SdoWrite;
    rec->slvId = uint8_t(phy);
    rec->sdoSize = 2;
    rec->index = 0x6040;
    rec->subIdx = 0;
    rec->val = value;
    return true;
}

void ECMUSBInterface::clearSdoReq()
{
    std::memset(m_request.data() + kSdoRecord * kRecordSize, 0, kRecordSize);
}

bool ECMUSBInterface::checkSdoWriteRsp(int slvId, int index, int subIdx, int value) const
{
    const int phy = phyOf(slvId);
    if (phy < 0)
        return false;
    const auto *rsp = ecmUsbRecord<EcmUsbSdoRsp>(m_response.data(), kSdoRecord);
    // The answer names the slave by physical position. The 16-bit casts make an index of 0x8000 or
    // above match even when the field is signed.
    return rsp->slvId == phy && uint16_t(rsp->index) == uint16_t(index) && uint16_t(rsp->subIdx) == uint16_t(subIdx)
           && rsp->val == value;
}

int ECMUSBInterface::getSlvStatusWord(int slvId) const
{
    const int phy = phyOf(slvId);
    return phy < 0 ? -1 : ecmUsbRecord<EcmUsbSlaveRsp>(m_response.data(), phy)->statusword;
}

int ECMUSBInterface::getSlvCurPos(int slvId) const
{
    const int phy = phyOf(slvId);
    // An unmapped slave gives 0, which cannot be told from a real position of 0; getSlvStatusWord
    // gives -1 instead.
    return phy < 0 ? 0 : ecmUsbRecord<EcmUsbSlaveRsp>(m_response.data(), phy)->curPos;
}

std::vector<ECMUSBDataStruct> ECMUSBInterface::getAllSlvData() const
{
    // Indexed by logical id, so entry 0 and the entries of unmapped ids keep their default values.
    std::vector<ECMUSBDataStruct> data(kRecords);
    for (int id = 1; id <= kMaxSlaves; ++id) {
        const int phy = phyOf(id);
        if (phy < 0)
            continue;
        const auto *rsp = ecmUsbRecord<EcmUsbSlaveRsp>(m_response.data(), phy);
        data[size_t(id)] = {uint16_t(rsp->statusword), rsp->curPos, rsp->curTor};
    }
    return data;
}

bool ECMUSBInterface::isMasterState(int state) const
{
    // Only the low byte counts, taken as signed: 0x08 matches state 8 and 0xFF matches -1.
    return int8_t(ecmUsbRecord<EcmUsbMasterRsp>(m_response.data(), kMasterRecord)->CurrState) == state;
}

// Returns -1 until the response both answers the set-axis command and shows state 2; m_slaveCount
// keeps its old value meanwhile.
int ECMUSBInterface::checkSetAxisRsp()
{
    const auto *rsp = ecmUsbRecord<EcmUsbMasterRsp>(m_response.data(), kMasterRecord);
    if (rsp->id != SetAxis || rsp->CurrState != 2)
        return -1;
    m_slaveCount = rsp->Data1;
    return m_slaveCount;
}

bool ECMUSBInterface::checkSetDCRsp() const
{
    const auto *rsp = ecmUsbRecord<EcmUsbMasterRsp>(m_response.data(), kMasterRecord);
    return rsp->id == SetDc && rsp->CurrState == 2;
}

bool ECMUSBInterface::checkSlvState(int slvId, int state) const
{
    const int phy = phyOf(slvId);
    if (phy < 0)
        return false;
    const int sw = ecmUsbRecord<EcmUsbSlaveRsp>(m_response.data(), phy)->statusword;
    // Compares the whole word, so one differing bit fails: 0x1637 is not accepted for Enable.
    return sw == (state == Enable ? 0x1237 : 0x1221);
}

// Probes each physical position with an SDO read of 0x1018:02, the product code, and gives the
// next logical id to each one with a non-zero value. If only positions 1 and 3 answer, logical 1
// maps to 1, logical 2 maps to 3, and the result is 2. Blocks for the whole scan.
int ECMUSBInterface::buildLogicalMapping()
{
    // Drops the ids of an earlier scan, so a slave that has gone is no longer addressed.
    for (auto &phy : m_logToPhy)
        phy.store(-1);
    int n = 1;
    for (int j = 1; j <= kMaxSlaves; ++j) {
        auto *rec = ecmUsbRecord<EcmUsbSdoReq>(m_request.data(), kSdoRecord);
        rec->cmd = SdoRead;
        rec->slvId = uint8_t(j); // a read carries the position as a 16-bit field
        rec->sdoSize = 0;
        rec->subIdx = 2;
        rec->index = 0x1018;
        usbWrite();
        // Waits until the answer belongs to this very read: command, then position, then object.
        // Field 2 joins subindex and index in one little-endian word, so bytes 02 00 18 10 read as
        // 0x10180002.
        if (!writeAndVerify(kSdoRecord, 0, SdoRead, m_verifyRetries) || !writeAndVerify(kSdoRecord, 1, j, m_verifyRetries)
            || !writeAndVerify(kSdoRecord, 2, 0x10180002, m_verifyRetries))
            continue;
        // writeAndVerify read into its own buffer, so m_response must be filled before the value
        // is taken from it.
        usbRead();
        if (ecmUsbRecord<EcmUsbSdoRsp>(m_response.data(), kSdoRecord)->val != 0) {
            m_logToPhy[size_t(n)] = j;
            m_phyToLog[size_t(j)] = n;
            ++n;
        }
    }
    for (int k = 1; k <= kSdoRecord; ++k) {
        const int p = m_logToPhy[size_t(k)];
        if (p < 1 || p > kMaxSlaves)
            continue;
        // The codes count from 0 and the positions from 1: position 3 sets entry 2.
        m_axisCode[size_t(p - 1)] = 0;
        qCDebug(lcTransport) << "in buildLogicalMapping logId = " << k << " match phyId = " << p;
    }
    // Keeps the last probe from going out with the next frame and its answer from being taken for
    // a later one.
    m_request.fill(0);
    m_response.fill(0);
    return n - 1;
}

// Packs the codes of eight positions, four bits each, with the first in the lowest bits. With
// slaves at positions 1 and 2 only, group 0 gives 0xFFFFFF00.
uint32_t ECMUSBInterface::axisWord(int group) const
{
    uint32_t word = 0;
    for (int k = 0; k < 8; ++k)
        word |= uint32_t(m_axisCode[size_t(8 * group + k)] & 0x0F) << (4 * k);
    return word;
}

// Scans the bus, then sends 5 groups of 8 codes, 40 positions in all. The groups share the master
// record, so each needs a write of its own. The answer is not awaited here; checkSetAxisRsp looks
// for it later.
int ECMUSBInterface::setMasterAxis()
{
    buildLogicalMapping();
    for (int g = 0; g < 5; ++g) {
        auto *rec = ecmUsbRecord<EcmUsbMasterReq>(m_request.data(), kMasterRecord);
        rec->cmd = SetAxis;
        // The high byte is already 0, because buildLogicalMapping has just cleared the frame.
        m_request[2] = uint8_t(g); // low byte of parm only
        rec->data1 = int32_t(axisWord(g));
        usbWrite();
        sleepMs(2);
    }
    return 0;
}

// Runs a complete session of its own: open, state 2 for the SDO reads, scan, back to state 1,
// close. The count is returned even if state 1 is not confirmed.
int ECMUSBInterface::getSlaveCount()
{
    if (!openUSB())
        return -1;
    if (!setMasterState(2))
        return -1; // the link stays open: the caller closes the library in every case
    const int n = buildLogicalMapping();
    setMasterState(1);
    closeUSB();
    return n;
}

// Works on a local frame through the library directly, leaving the member buffers and the mapping
// alone. The sleeps alone take 310 ms, and each failure after the open closes the link before
// returning -1.
int ECMUSBInterface::selfTest()
{
    std::array<uint8_t, kSize> frame{};
    auto *rec = ecmUsbRecord<EcmUsbMasterReq>(frame.data(), kMasterRecord);
    if (!NextwUsbOpen()) {
        qCDebug(lcTransport) << "Open USB FAILED";
        return -1;
    }
    qCDebug(lcTransport) << "Open USB SUCCESS";
    sleepMs(100);
    qCDebug(lcTransport) << "before set PRE_OP";
    *rec = {SetState, 0, 2, 0};
    if (!NextwUsbWrite(frame.data(), kSize)) {
        qCDebug(lcTransport) << "usbWrite set PRE_OP failed";
        NextwUsbClose();
        return -1;
    }
    sleepMs(100);
    qCDebug(lcTransport) << "after set PRE_OP";
    qCDebug(lcTransport) << "before set axis";
    for (uint16_t i = 0; i < 5; ++i) {
        *rec = {SetAxis, i, 0, 0};
        if (!NextwUsbWrite(frame.data(), kSize)) {
            qCDebug(lcTransport) << "usbWrite set AXIS failed";
            NextwUsbClose();
            return -1;
        }
        sleepMs(2);
    }
    qCDebug(lcTransport) << "after set axis";
    sleepMs(100);
    qCDebug(lcTransport) << "before read data";
    // The response overwrites the request in the same buffer, so rec must not be used as a request
    // from here on.
    if (!NextwUsbRead(frame.data(), kSize)) {
        qCDebug(lcTransport) << "usbRead get slvCnt failed";
        NextwUsbClose();
        return -1;
    }
    qCDebug(lcTransport) << "after read data";
    qCDebug(lcTransport) << "before close usb";
    NextwUsbClose();
    qCDebug(lcTransport) << "after close usb";
    return ecmUsbRecord<EcmUsbMasterRsp>(frame.data(), kMasterRecord)->Data1;
}

QString ECMUSBInterface::slvRspText(int slvId) const
{
    const int phy = phyOf(slvId);
    if (phy < 0)
        return {};
    const auto *r = ecmUsbRecord<EcmUsbSlaveRsp>(m_response.data(), phy);
    return QStringLiteral("resp[%1] cmd.id = %2 cmd.idx = %3 statusword = %4 curPos = %5 curTor = %6")
        .arg(slvId)
        .arg(r->cmdId)
        .arg(r->cmdIdx)
        .arg(r->statusword)
        .arg(r->curPos)
        .arg(r->curTor);
}

QString ECMUSBInterface::masterRspText() const
{
    const auto *r = ecmUsbRecord<EcmUsbMasterRsp>(m_response.data(), kMasterRecord);
    int16_t low;
    int16_t high;
    // Offsets 8 and 10 count from the start of the frame, where the master record lies. Bytes FF
    // FF 01 00 print as low -1 and high 1.
    std::memcpy(&low, m_response.data() + 8, 2);
    std::memcpy(&high, m_response.data() + 10, 2);
    return QStringLiteral("id = %1 errcode = %2 CurrState = %3 CRC = %4 Data1 = %5 Data2 = %6 Data2Low = %7 "
                          "Data2High = %8 CurrTime = %9 ")
        .arg(r->id)
        .arg(r->errcode)
        .arg(r->CurrState)
        .arg(r->CRC)
        .arg(r->Data1)
        .arg(r->Data2)
        .arg(low)
        .arg(high)
        .arg(nowText());
}

// Shows the request as it stands in the frame, not an answer from the box; empty for an unmapped
// id.
QString ECMUSBInterface::slvReqText(int slvId) const
{
    const int phy = phyOf(slvId);
    if (phy < 0)
        return {};
    const auto *r = ecmUsbRecord<EcmUsbSlaveReq>(m_request.data(), phy);
    return QStringLiteral("cmd[%1] cmd = %2 parm = %3 data1 = %4 curTor = %5 %6")
        .arg(slvId)
        .arg(r->cmd)
        .arg(r->parm, 0, 16)
        .arg(r->data1)
        .arg(r->data2)
        .arg(currDateTimeText());
}

QString ECMUSBInterface::sdoRspText() const
{
    // The slave number printed here is the physical position, while slvRspText and slvReqText
    // print the logical id.
    const auto *r = ecmUsbRecord<EcmUsbSdoRsp>(m_response.data(), kSdoRecord);
    return QStringLiteral("resp[41] cmd = %1 slvId = %2 index = %3 subIdx = %4 val = %5 %6")
        .arg(r->cmd)
        .arg(r->slvId)
        .arg(uint16_t(r->index), 0, 16)
        .arg(r->subIdx)
        .arg(r->val)
        .arg(currDateTimeText());
}

QString ECMUSBInterface::currDateTimeText()
{
    return QStringLiteral(" [CURRDATETIME:] ") + nowText();
}
