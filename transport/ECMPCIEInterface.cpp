/*
 * Drives an EtherCAT card through the ECM and UserSys libraries: opens it, brings the bus up,
 * trades two process images with the card and moves the CiA 402 drives between their states.
 * Opening scans the physical slaves and gives those with the joint vendor id dense logical ids;
 * callers use these and the methods translate them back. Target setters only change m_rxPdo and
 * the feedback getters read m_txPdo, so nothing moves until an exchange call hands both images
 * over. The order is openDevice, init, configure, prepareSlaves, the climb to OP and then cyclic
 * exchange.
 */
#include "ECMPCIEInterface.h"
#include "TransportLog.h"

#include "platform/EcatVendorIds.h"
#include "platform/EcmXfuLib.h"

#include <QDebug>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

void pauseMs(int ms)
{
    // sleep_for resumes after signal interruptions until the full time has passed
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Gives digits without a prefix, so 255 becomes FF; callers add 0x themselves where they want it.
QString upperHex(uint32_t v)
{
    return QString::number(v, 16).toUpper();
}

// Offsets in a 14-byte entry (the default mappings 0x1600 and 0x1A00).
constexpr int kWordOffset = 0;
// The fields are packed: the last one, a single byte, sits at 12, and byte 13 is left over. The
// 32-bit values at 2 and 6 are not aligned to 4 bytes, which is why put and get copy bytes instead
// of casting pointers.
constexpr int kPosOffset = 2;
constexpr int kSpdOffset = 6;
constexpr int kTorOffset = 10;
constexpr int kModeOffset = 12;

// Reads of the state after a state change are spaced by this pause.
constexpr int kStateReadPauseMs = 5;

} // namespace

// T sets how many bytes change, so each setter's parameter type must match the width of its field.
// Example: id 2 with offset 6 and an int32_t writes bytes 34 to 37 of the image.
template <typename T> void ECMPCIEInterface::put(uint8_t *image, int id, int offset, T v)
{
    if (validEntry(id))
        std::memcpy(image + id * kEntrySize + offset, &v, sizeof v);
}

template <typename T> T ECMPCIEInterface::get(const uint8_t *image, int id, int offset) const
{
    // Stays zero for an id outside the image, so the result alone does not tell a missing entry
    // from a real 0.
    T v{};
    if (validEntry(id))
        std::memcpy(&v, image + id * kEntrySize + offset, sizeof v);
    return v;
}

bool ECMPCIEInterface::openDevice(int devType)
{
    // Whatever an earlier open left behind is closed first, so the method can be called again on
    // the same object.
    UserSys_Close();
    ECM_CloseLibrary();
    qCDebug(lcTransport) << "in openDevice before init try close last";
    qCDebug(lcTransport) << "try to initialize devtype = " << devType;
    const int r = XF_SetDevType(devType);
    // The two libraries report differently: here success starts at 1, while UserSys_Init below
    // fails only with a negative code.
    if (r < 1) {
        qCDebug(lcTransport) << "XF_SetDevType failed with code = " << r;
        return false;
    }
    const int s = UserSys_Init(24000000);
    if (s < 0) {
        qCDebug(lcTransport) << "UserSys_Init failed with code = " << s;
        return false;
    }
    return true;
}

// Needs a successful openDevice before it. True means that the master is up, not that joints were
// found: a bus without any still passes, so callers look at slaveCount as well.
bool ECMPCIEInterface::init(int, uint16_t dcActCode, int cycleTime)
{
    m_libVersion = ECM_InitLibrary(&m_libParam, 0);
    qCDebug(lcTransport).noquote() << "Library Version: 0x" + QString::number(m_libVersion, 16);
    if (m_libVersion == 0)
        return false;
    int linkPin = 0;
    const int pinResult = ECM_GetNetLinkPin(&linkPin);
    // The pin decides, not the return code, which is only logged.
    if (linkPin == 0) {
        qCDebug(lcTransport) << "ECM_GetNetLinkPin linkpin = " << linkPin << " ret = " << pinResult;
        return false;
    }
    const int r = ECM_EcatInit(dcActCode, cycleTime);
    if (r != 1) {
        qCDebug(lcTransport) << "EcatInit faild ret = " << r;
        return false;
    }
    // 1 is the EtherCAT state INIT. It is recorded without reading the bus and replaces the
    // starting value -1.
    ecState = 1;
    scanSlaves();
    buildLogicalMapping();
    return true;
}

// Returns -1 if opening or initialising failed and 0 if the bus came up without a joint, so the
// two cases can be told apart.
int ECMPCIEInterface::openAndCountSlaves(int devType)
{
    if (!openDevice(devType) || !init(1, 0x0300, 1000000))
        return -1;
    return slaveCount();
}

// Returns how many slaves gave a vendor id, which can be fewer than the bus holds. The logical map
// is not touched, so buildLogicalMapping has to follow a rescan.
int ECMPCIEInterface::scanSlaves()
{
    // A rescan describes the bus as it is now: slaves that left must not keep their entries.
    m_slaveVendors.clear();
    const int n = ECM_EcatSlvCntGet();
    for (int i = 0; i < n; ++i) {
        uint32_t vendor = 0;
        if (ECM_SlaveInfoGet(uint8_t(i), 0, &vendor) < 1) {
            qCDebug(lcTransport).noquote() << QString("Failed to get Vendor ID for slave %1").arg(i);
            // The unread slave leaves a gap and the others keep their physical numbers: if slave 1
            // of three fails, the keys are 0 and 2.
            continue;
        }
        m_slaveVendors[i] = vendor;
        qCDebug(lcTransport) << " phyId = " << i << " vendorId = " << upperHex(vendor);
    }
    return int(m_slaveVendors.size());
}

// The vendor map is sorted by physical number, so logical ids follow the bus order without gaps.
// Example: with joints at 0, 2 and 3 and another device at 1, logical 0, 1 and 2 stand for
// physical 0, 2 and 3. A rebuild can therefore shift the ids that callers hold.
void ECMPCIEInterface::buildLogicalMapping()
{
    qCDebug(lcTransport) << "Starting logical mapping build";
    m_logicalMap.clear();
    int k = 0;
    for (const auto &[phy, vendor] : m_slaveVendors) {
        if (vendor == kEcatJointVendorId) {
            m_logicalMap[k] = phy;
            ++k;
            qCDebug(lcTransport).noquote() << QString("Mapped logical ID %1 to physical ID %2").arg(k).arg(phy)
                                      + QString(" Vendor ID: 0x%1").arg(upperHex(vendor));
        } else {
            qCDebug(lcTransport).noquote() << QString("Skipped physical ID %1").arg(phy)
                                      + QString(" Vendor ID: 0x%1").arg(upperHex(vendor));
        }
    }
    qCDebug(lcTransport).noquote() << QString("Logical mapping completed with %1 slaves").arg(k);
}

// Check for -1 before narrowing the result: as uint8_t it becomes 0xFF, the value the bus-wide
// state calls pass as slave.
int ECMPCIEInterface::getPhyIdFromLogId(int logId) const
{
    const auto it = m_logicalMap.find(logId);
    if (it == m_logicalMap.end()) {
        qCDebug(lcTransport) << "in getPhyIdFromLogId find no match phyId for " << logId;
        return -1;
    }
    return it->second;
}

// Writes the same two assignments to each mapped slave and then has the master take them over. A
// failed write to one slave is only logged; ECM_EcatReconfig alone decides the result.
bool ECMPCIEInterface::configure(PdoAssignment rxTable, PdoAssignment txTable)
{
    // The tables are this configuration's own copies: the slave field changes per slave.
    for (const auto &[logId, phy] : m_logicalMap) {
        rxTable.slave = uint8_t(phy);
        txTable.slave = uint8_t(phy);
        const int rx = rxTable.writePdoAssignment();
        const int tx = txTable.writePdoAssignment();
        qCDebug(lcTransport) << "in configure logId = " << logId << "phyId = " << phy << "个从站RXPDO配置的结果：" << rx;
        qCDebug(lcTransport) << "in configure logId = " << logId << "phyId = " << phy << "个从站TXPDO配置的结果：" << tx;
    }
    qCDebug(lcTransport) << "in configure ECM_EcatReconfig start";
    const int c = ECM_EcatReconfig();
    if (c < 0) {
        qCDebug(lcTransport) << "in configure ECM_EcatReconfig failed with code " << c;
        return false;
    }
    qCDebug(lcTransport) << "in configure ECM_EcatReconfig success ";
    // The depths are set before ECM_InitFIFO and the sizes read after the reconfiguration.
    // m_rxPdoSize is 0 until then, and exchange passes it on, so configure has to come before the
    // first exchange.
    ECM_SetTxFIFOCnt(m_txFifoCount);
    ECM_SetRxFIFOCnt(m_rxFifoCount);
    ECM_InitFIFO();
    m_rxPdoSize = ECM_FifoRxPdoSizeGet();
    m_txPdoSize = ECM_FifoTxPdoSizeGet();
    qCDebug(lcTransport) << "in configure RxPDO Size: " << m_rxPdoSize << " Bytes";
    qCDebug(lcTransport) << "in configure TxPDO Size: " << m_txPdoSize << " Bytes";
    return true;
}

// Climbs to OP once to learn where the drives stand and goes back to PRE-OP. On success ecState is
// 2, so the caller still has to call switchToSafeOp and switchToOp.
bool ECMPCIEInterface::prepareSlaves()
{
    if (!disableAndAdvConfigSlvs())
        return false;
    // PRE-OP, SAFE-OP and OP in turn: EtherCAT does not allow a jump from PRE-OP to OP. The first
    // step that fails ends the climb.
    if (!switchStatus(2) || !switchStatus(4) || !switchStatus(8))
        return false;
    // Makes the actual position the target, so that a drive enabled later holds its place instead
    // of heading for the 0 the image starts with. Each exchange is followed by one slave's copy,
    // so six joints make 60 exchanges.
    for (int pass = 0; pass < 10; ++pass) {
        for (const auto &entry : m_logicalMap) {
            exchangePdo();
            setPDOTarPos(entry.first, getPDOAcuPos(entry.first));
        }
    }
    if (!switchStatus(2))
        return false;
    for (const auto &[logId, phy] : m_logicalMap)
        ECM_Drv402SM_Disable_EX(uint8_t(phy), uint8_t(phy), uint8_t(m_logicalMap.size()));
    return true;
}

bool ECMPCIEInterface::disableAndAdvConfigSlvs()
{
    for (const auto &[logId, phy] : m_logicalMap) {
        ECM_Drv402SM_AdvConfig(uint8_t(phy), uint8_t(phy), 0, 0);
        // CiA 402 state codes: 0x40 is Switch on disabled, and further down 0x21 is Ready to
        // switch on, 0x23 Switched on and 0x27 Operation enabled.
        ECM_Drv402SM_StateSet(uint8_t(phy), 0x40);
    }
    const int r = ECM_EcatStateUpdate();
    if (r > 0) {
        qCDebug(lcTransport) << "in disableAndAdvConfigSlvs ECM_EcatStateUpdate done";
        return true;
    }
    qCDebug(lcTransport) << "in disableAndAdvConfigSlvs ECM_EcatStateUpdate fail" << r;
    return false;
}

// Requests a state for the whole bus and reads until it is reported. Ten reads with nine pauses of
// 5 ms block the caller for at least 45 ms before false is returned. ecState changes only on
// success, so after a failure it still holds the last confirmed state.
bool ECMPCIEInterface::switchStatus(uint8_t state)
{
    ECM_EcatStateSet(0xFF, state);
    for (int i = 0; i < 10; ++i) {
        if (i > 0)
            pauseMs(kStateReadPauseMs); // the slaves need time to change state
        // The match must be exact: a reading with further bits set, such as 0x14 when 4 is wanted,
        // counts as not reached.
        if (ECM_EcatStateGet(0xFF, &m_readEcState) != 0 && m_readEcState == state) {
            ecState = state;
            qCDebug(lcTransport) << "in switchStatus EcState = " << m_readEcState;
            return true;
        }
    }
    qCDebug(lcTransport) << "in switchStatus Failed to switch to " << state << " state.";
    return false;
}

// One call takes the outgoing image and fills the incoming one. It also gets the address of
// m_fifoCount, which isFifoNearlyFull relies on.
void ECMPCIEInterface::exchange(uint8_t cmd)
{
    ECM_EcatPdoFifoDataExchangeAdv(cmd, 1, m_rxPdo, m_txPdo, m_rxPdoSize, &m_fifoCount, &m_exchangeOut[0],
                                   &m_exchangeOut[1], &m_exchangeOut[2]);
}

void ECMPCIEInterface::exchangePdo()
{
    exchange(3);
}

// Differs from exchangePdo in the command byte and in blocking the calling thread for m_fifoWaitMs
// afterwards.
void ECMPCIEInterface::exchangePdoAndWait()
{
    exchange(2);
    pauseMs(m_fifoWaitMs);
}

// Judges by the count of the last exchange, so the answer cannot change without another one. With
// the default mark, 251 gives false and 252 true.
bool ECMPCIEInterface::isFifoNearlyFull() const
{
    return int(m_fifoCount) >= m_fifoHighWater;
}

// The id indexes the image directly and is the logical one: entry 1 belongs to the second joint,
// whatever its physical number.
void ECMPCIEInterface::setPDOCtrlWord(int id, uint16_t v) { put(m_rxPdo, id, kWordOffset, v); }
void ECMPCIEInterface::setPDOTarPos(int id, int32_t v) { put(m_rxPdo, id, kPosOffset, v); }
void ECMPCIEInterface::setPDOTarSpd(int id, int32_t v) { put(m_rxPdo, id, kSpdOffset, v); }
void ECMPCIEInterface::setPDOTarTor(int id, int16_t v) { put(m_rxPdo, id, kTorOffset, v); }
void ECMPCIEInterface::setPDOMode(int id, int8_t v) { put(m_rxPdo, id, kModeOffset, v); }

// Clears the control word and the target position too, so a valid target has to be written before
// the drive follows this entry again.
void ECMPCIEInterface::clearPDORxEntry(int id)
{
    if (validEntry(id))
        std::memset(m_rxPdo + id * kEntrySize, 0, kEntrySize);
}

// These three read back what was last set for sending; the getters after them read what the drives
// reported.
uint16_t ECMPCIEInterface::getPDOCtrlWord(int id) const { return get<uint16_t>(m_rxPdo, id, kWordOffset); }
int32_t ECMPCIEInterface::getPDOTarPos(int id) const { return get<int32_t>(m_rxPdo, id, kPosOffset); }
int8_t ECMPCIEInterface::getPDOMode(int id) const { return get<int8_t>(m_rxPdo, id, kModeOffset); }
uint16_t ECMPCIEInterface::getPDOStaWord(int id) const { return get<uint16_t>(m_txPdo, id, kWordOffset); }
int32_t ECMPCIEInterface::getPDOAcuPos(int id) const { return get<int32_t>(m_txPdo, id, kPosOffset); }
int32_t ECMPCIEInterface::getPDOAcuSpd(int id) const { return get<int32_t>(m_txPdo, id, kSpdOffset); }
int16_t ECMPCIEInterface::getPDOAcuTor(int id) const { return get<int16_t>(m_txPdo, id, kTorOffset); }
int8_t ECMPCIEInterface::getPDOModeDisplay(int id) const { return get<int8_t>(m_txPdo, id, kModeOffset); }

// Goes on after a refusal, so one drive that does not answer cannot keep the others enabled.
void ECMPCIEInterface::readyToSwitchOn()
{
    for (const auto &[logId, phy] : m_logicalMap) {
        if (ECM_Drv402SM_StateSet(uint8_t(phy), 0x21) == 0)
            qCDebug(lcTransport) << "in readyToSwitchOn 从站readyToSwitchOn失败" << "logId = " << logId << "phyId = " << phy;
    }
}

void ECMPCIEInterface::readyToSwitchOnSlave(int id)
{
    const auto it = m_logicalMap.find(id);
    if (it == m_logicalMap.end()) {
        qCDebug(lcTransport) << "in readyToSwitchOnSlave 失败" << "logId = " << id << "phyId = " << -1;
        return;
    }
    ECM_Drv402SM_StateSet(uint8_t(it->second), 0x21);
    qCDebug(lcTransport) << "in readyToSwitchOnSlave 成功" << "logId = " << id << "phyId = " << it->second;
}

// Switched on is the step between Ready to switch on and Operation enabled; the drive does not
// follow targets yet.
void ECMPCIEInterface::switchOn(int id)
{
    const auto it = m_logicalMap.find(id);
    if (it == m_logicalMap.end()) {
        qCDebug(lcTransport) << "in switchOn 失败" << "logId = " << id << "phyId = " << -1;
        return;
    }
    ECM_Drv402SM_StateSet(uint8_t(it->second), 0x23);
    qCDebug(lcTransport) << "in switchOn 成功" << "logId = " << id << "phyId = " << it->second;
}

// Clears the FIFO before enabling, so that frames queued earlier do not reach drives that have
// just been enabled. The result is true whatever the drives answered; a refusal shows in the log.
bool ECMPCIEInterface::enableSlaves()
{
    ECM_ClearFIFO(0);
    for (const auto &[logId, phy] : m_logicalMap) {
        if (ECM_Drv402SM_StateSet(uint8_t(phy), 0x27) == 0)
            qCDebug(lcTransport) << "in enableSlaves 从站使能失败" << "logid = " << logId << "phyId = " << phy;
    }
    return true;
}

void ECMPCIEInterface::enableSlave(int id)
{
    const auto it = m_logicalMap.find(id);
    if (it == m_logicalMap.end()) {
        qCDebug(lcTransport) << "in enableSlave 失败 slvId = " << id << " phyId = " << -1;
        return;
    }
    const int p = it->second;
    // Only this exact word from the last exchange skips the two steps. Its state bits, 0x1237 &
    // 0x6F, give 0x27, Operation enabled; another word of the same state, such as 0x0237, goes
    // through both steps again.
    if (getPDOStaWord(id) == 0x1237) {
        qCDebug(lcTransport) << "in enableSlave 已经enable slvId = " << id << " phyId = " << p;
        return;
    }
    ECM_Drv402SM_StateSet(uint8_t(p), 0x23);
    ECM_Drv402SM_StateSet(uint8_t(p), 0x27);
    qCDebug(lcTransport) << "in enableSlave 成功 slvId = " << id << " phyId = " << p;
}

// False means only that the id is not mapped.
bool ECMPCIEInterface::disableSlave(int id)
{
    const auto it = m_logicalMap.find(id);
    if (it == m_logicalMap.end()) {
        qCDebug(lcTransport) << "in disableSlave 失败 slvId = " << id << " phyId = " << -1;
        return false;
    }
    ECM_Drv402SM_StateSet(uint8_t(it->second), 0x40);
    qCDebug(lcTransport) << "in disableSlave 成功 slvId = " << id << " phyId = " << it->second;
    return true;
}

// Brings the bus back to OP if it has left it, then switches the function that the log calls fault
// auto reset on for one drive and off again after 100 ms. It blocks the caller throughout and
// returns true for an unmapped id too.
bool ECMPCIEInterface::restartStatusMechine(int id)
{
    // 255 is no EtherCAT state, so if a failed read leaves it in place, the restart below is
    // taken.
    uint8_t s = 255;
    if (ECM_EcatStateGet(0xFF, &s) == 0)
        qCDebug(lcTransport) << "in getEcStatus try getEcStatus faild";
    if (s != 8) {
        qCDebug(lcTransport) << "in restartStatusMechine restart status mechine";
        // Climbs from INIT through each state. A failed step does not stop the next, so four
        // failures cost at least 180 ms.
        for (uint8_t st : {uint8_t(1), uint8_t(2), uint8_t(4), uint8_t(8)})
            switchStatus(st);
    }
    const uint8_t count = uint8_t(m_logicalMap.size());
    auto it = m_logicalMap.find(id);
    if (it != m_logicalMap.end()) {
        ECM_Drv402SM_Enable_EX(uint8_t(it->second), uint8_t(it->second), count);
        qCDebug(lcTransport) << "in enableFautlAutoReset success logid = " << id << " phyId = " << it->second;
    } else {
        qCDebug(lcTransport) << "in enableFautlAutoReset faild there no match phyId to logid = " << id;
    }
    pauseMs(100);
    it = m_logicalMap.find(id);
    if (it != m_logicalMap.end()) {
        ECM_Drv402SM_Disable_EX(uint8_t(it->second), uint8_t(it->second), count);
        qCDebug(lcTransport) << "in disableFaultAutoReset success logid = " << id << " phyId = " << it->second;
    } else {
        qCDebug(lcTransport) << "in disableFaultAutoReset faild there no match phyId to logid = " << id;
    }
    return true;
}

// 0xFFFF stands for an unmapped id and does not come from a slave.
uint16_t ECMPCIEInterface::getAlStatusCode(int id) const
{
    const auto it = m_logicalMap.find(id);
    if (it == m_logicalMap.end())
        return 0xFFFF;
    uint16_t code = 0;
    if (ECM_SlaveInfoGet(uint8_t(it->second), 7, &code) < 0)
        qCDebug(lcTransport) << "in getAlStatusCode get AL status code faild";
    return code;
}

// True means that no mapped drive reports a fault. The search ends at the first faulty one, so
// later ones are not logged.
bool ECMPCIEInterface::checkSlavesFault() const
{
    for (const auto &entry : m_logicalMap) {
        if (!checkSlaveFault(entry.first))
            return false;
    }
    return true;
}

bool ECMPCIEInterface::checkSlaveFault(int id) const
{
    const auto it = m_logicalMap.find(id);
    if (it == m_logicalMap.end())
        return true;
    const uint16_t s = getPDOStaWord(id);
    // Bit 3 of the CiA 402 status word marks a fault: 0x0218 has it set, 0x1237 does not. The word
    // is the one from the last exchange.
    if (s & 0x0008) {
        qCDebug(lcTransport).noquote() << "电机 " + QString::number(id) + " (物理编号 " + QString::number(it->second)
                                  + ") 处于故障状态，状态字: " + QString::number(s);
        return false;
    }
    return true;
}

// Takes the drives out of Operation enabled before the bus steps down to SAFE-OP, PRE-OP and INIT.
// The states are not read back; fixed pauses give the slaves time instead, about 410 ms in all
// when the bus was in OP.
void ECMPCIEInterface::closeGracefully()
{
    qCDebug(lcTransport) << "in closeGracefully";
    if (ecState == 8) {
        readyToSwitchOn();
        pauseMs(100);
        for (uint8_t st : {uint8_t(4), uint8_t(2), uint8_t(1)}) {
            ECM_EcatStateSet(0xFF, st);
            pauseMs(100);
        }
    }
    // Reverse of the bring-up, where UserSys_Init came before ECM_InitLibrary.
    ECM_CloseLibrary();
    pauseMs(10);
    UserSys_Close();
    qCDebug(lcTransport) << "out closeGracefully";
}

// Sends neither drive nor state commands, so the drives must cope with the loss of the master on
// their own.
void ECMPCIEInterface::closeForcefully()
{
    qCDebug(lcTransport) << "in closeForcefully";
    ECM_CloseLibrary();
    pauseMs(10);
    UserSys_Close();
    qCDebug(lcTransport) << "out closeForcefully";
}

// Unlike closeGracefully it does not look at ecState: each mapped drive is sent to Switch on
// disabled and the bus is stepped down in any case, with pauses of 10 ms.
void ECMPCIEInterface::closeAll()
{
    for (const auto &entry : m_logicalMap)
        ECM_Drv402SM_StateSet(uint8_t(entry.second), 0x40);
    qCDebug(lcTransport) << "Executed disableSlaves()";
    pauseMs(10);
    ECM_EcatStateSet(0xFF, 4);
    qCDebug(lcTransport) << "Set EtherCAT state to EC_STATE_SAFE_OP";
    pauseMs(10);
    qCDebug(lcTransport) << "Slept for 10ms after setting to EC_STATE_SAFE_OP";
    ECM_EcatStateSet(0xFF, 2);
    qCDebug(lcTransport) << "Set EtherCAT state to EC_STATE_PRE_OP";
    pauseMs(10);
    qCDebug(lcTransport) << "Slept for 10ms after setting to EC_STATE_PRE_OP";
    ECM_EcatStateSet(0xFF, 1);
    qCDebug(lcTransport) << "Set EtherCAT state to EC_STATE_INIT";
    pauseMs(10);
    qCDebug(lcTransport) << "Slept for 10ms after setting to EC_STATE_INIT";
    ECM_CloseLibrary();
    qCDebug(lcTransport) << "Closed ECM library";
    pauseMs(10);
    qCDebug(lcTransport) << "Slept for 10ms after closing ECM library";
    UserSys_Close();
    qCDebug(lcTransport) << "Closed UserSys";
}
