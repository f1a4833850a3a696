#pragma once

#include "PdoAssignment.h"

#include <QObject>
#include <atomic>
#include <cstdint>
#include <map>

// The card library as the card device uses it: master state, the two process images (one 14-byte
// entry per logical id), the physical slaves with their vendors and the logical id map.
// Not thread-safe: the owning device calls it from its exchange thread only, except for the
// bring-up in openEcat, which runs before that thread starts. ecState is atomic.
class ECMPCIEInterface : public QObject
{
    Q_OBJECT

public:
    static constexpr int kEntrySize = 14;
    static constexpr int kImageSize = 2000;
    static constexpr int kMaxEntries = kImageSize / kEntrySize; // 142

    ECMPCIEInterface() = default;

    bool openDevice(int devType);
    bool init(int ignored, uint16_t dcActCode, int cycleTime);
    int openAndCountSlaves(int devType);
    int scanSlaves();
    void buildLogicalMapping();
    int getPhyIdFromLogId(int logId) const;
    int slaveCount() const { return int(m_logicalMap.size()); }

    bool configure(PdoAssignment rxTable, PdoAssignment txTable);
    bool prepareSlaves();
    bool disableAndAdvConfigSlvs();
    bool switchStatus(uint8_t state);
    bool switchToSafeOp() { return switchStatus(4); }
    bool switchToOp() { return switchStatus(8); }
    bool isPreOpState() const { return ecState == 2; }
    bool isSafeOpState() const { return ecState == 4; }
    bool isOpState() const { return ecState == 8; }
    int state() const { return ecState; }

    void exchangePdo();
    void exchangePdoAndWait();
    bool isFifoNearlyFull() const;
    // Frames kept queued in the card; the default is the library depth less 3.
    void setFifoHighWater(int frames) { m_fifoHighWater = frames; }
    void setFifoWaitMs(int ms) { m_fifoWaitMs = ms; }
    int fifoCount() const { return m_fifoCount; }

    // Process images; ids outside 0..141 are ignored (setters) or read as 0 (getters).
    void setPDOCtrlWord(int id, uint16_t v);
    void setPDOTarPos(int id, int32_t v);
    void setPDOTarSpd(int id, int32_t v);
    void setPDOTarTor(int id, int16_t v);
    void setPDOMode(int id, int8_t v);
    void clearPDORxEntry(int id);
    uint16_t getPDOCtrlWord(int id) const;
    int32_t getPDOTarPos(int id) const;
    int8_t getPDOMode(int id) const;
    uint16_t getPDOStaWord(int id) const;
    int32_t getPDOAcuPos(int id) const;
    int32_t getPDOAcuSpd(int id) const;
    int16_t getPDOAcuTor(int id) const;
    int8_t getPDOModeDisplay(int id) const;

    void readyToSwitchOn();
    void readyToSwitchOnSlave(int id);
    void switchOn(int id);
    void enableSlave(int id);
    bool enableSlaves();
    bool disableSlave(int id);
    bool restartStatusMechine(int id);
    bool resetFault(int id) { return restartStatusMechine(id); }
    uint16_t getAlStatusCode(int id) const;
    bool checkSlavesFault() const;
    bool checkSlaveFault(int id) const;

    void closeGracefully();
    void closeForcefully();
    void closeAll();

private:
    static bool validEntry(int id) { return id >= 0 && id < kMaxEntries; }
    template <typename T> void put(uint8_t *image, int id, int offset, T v);
    template <typename T> T get(const uint8_t *image, int id, int offset) const;
    void exchange(uint8_t cmd);

    std::atomic<int> ecState{-1};
    uint8_t m_rxPdo[kImageSize] = {};
    uint8_t m_txPdo[kImageSize] = {};
    uint16_t m_libParam = 0x03E0;
    uint8_t m_libVersion = 0;
    uint8_t m_readEcState = 0;
    uint8_t m_fifoCount = 0;
    uint8_t m_exchangeOut[3] = {};
    uint8_t m_txFifoCount = 255;
    uint8_t m_rxFifoCount = 255;
    uint16_t m_rxPdoSize = 0;
    uint16_t m_txPdoSize = 0;
    int m_fifoHighWater = 252;
    int m_fifoWaitMs = 10;
    std::map<int, uint32_t> m_slaveVendors;
    std::map<int, int> m_logicalMap;
};
