#pragma once

#include "ECMUSBDataStruct.h"
#include "EcmUsbFrame.h"

#include <QObject>
#include <QString>
#include <array>
#include <atomic>
#include <vector>

// Access to the USB EtherCAT master box through its library: one request and one response frame,
// the map between logical slave ids (1-based, dense) and physical positions, and the axis codes.
// Takes no locks: an instance is used by one thread (its device's exchange thread, or the worker of
// a slave count). The library link itself is process-wide.
class ECMUSBInterface : public QObject
{
public:
    // verifyRetries: passes of writeAndVerify after the first read (the system's callers use 1000).
    explicit ECMUSBInterface(int verifyRetries = 1000);

    bool openUSB();
    void closeUSB();
    bool usbWrite();
    bool usbRead();

    // Polls the response until field f of record r equals expected; see the .cpp for f.
    bool writeAndVerify(int record, int field, int expected, int retries);
    bool setMasterState(int state);
    int requestMasterState(int state);
    int requestSetDC(int cycleTime);

    int setSlvState(int slvId, int state);
    bool setAllSlvState(int state);
    bool setSlvRunMode(int slvId, int mode);
    bool setSlvTarVal(int slvId, int driveFlag, int tarVal);
    void clearSlvReq(int slvId);
    bool setSlvControlWord(int slvId, int value);
    void clearSdoReq();
    bool checkSdoWriteRsp(int slvId, int index, int subIdx, int value) const;

    int getSlvStatusWord(int slvId) const;
    int getSlvCurPos(int slvId) const;
    std::vector<ECMUSBDataStruct> getAllSlvData() const;
    bool isMasterState(int state) const;
    int checkSetAxisRsp();
    bool checkSetDCRsp() const;
    bool checkSlvState(int slvId, int state) const;

    int buildLogicalMapping();
    int setMasterAxis();
    int getSlaveCount();
    int selfTest();

    QString slvRspText(int slvId) const;
    QString masterRspText() const;
    QString slvReqText(int slvId) const;
    QString sdoRspText() const;
    static QString currDateTimeText();

    // Accessors for the device and for tests.
    int logToPhy(int logId) const { return logId >= 0 && logId < EcmUsbFrame::kRecords ? m_logToPhy[size_t(logId)].load() : -1; }
    int phyToLog(int phyId) const { return phyId >= 0 && phyId < EcmUsbFrame::kRecords ? m_phyToLog[size_t(phyId)].load() : -1; }
    uint8_t axisCode(int position) const { return position >= 1 && position <= EcmUsbFrame::kMaxSlaves ? m_axisCode[size_t(position - 1)] : 0x0F; }
    uint32_t axisWord(int group) const;
    int slaveCount() const { return m_slaveCount; }
    uint8_t *requestFrame() { return m_request.data(); }
    const uint8_t *responseFrame() const { return m_response.data(); }

private:
    // Physical record of a logical id; -1 for an id above 41 or without a mapping.
    int phyOf(int slvId) const;

    int m_verifyRetries;
    std::array<uint8_t, EcmUsbFrame::kSize> m_request{};
    std::array<uint8_t, EcmUsbFrame::kSize> m_response{};
    std::array<uint8_t, EcmUsbFrame::kMaxSlaves> m_axisCode;
    // Built on the exchange thread at bring-up and rescans, read by the GUI thread's reply routing.
    std::array<std::atomic<int32_t>, EcmUsbFrame::kRecords> m_logToPhy{};
    std::array<std::atomic<int32_t>, EcmUsbFrame::kRecords> m_phyToLog{};
    int32_t m_slaveCount = -1;
};
