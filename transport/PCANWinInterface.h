#pragma once

#include "CANInterface.h"

#include <QList>
#include <mutex>
#include <set>

// CANInterface over PCANBasic.dll (our stand-in in platform/). Channel n is the PCAN channel
// handle 0x51 + n. Every send pauses 1 ms, which limits one worker to about 1,000 frames/s.
// The set of initialised channels is read by channel workers while the owner changes it, so it
// is guarded by a mutex of its own.
class PCANWinInterface : public CANInterface
{
public:
    PCANWinInterface() = default;
    ~PCANWinInterface() override; // releases the channels it initialised

    // PCAN-Basic bit-rate code of a bit rate in kbit/s; false for a rate the driver refuses.
    static bool bitRateCode(int kbps, uint16_t &code);
    static uint16_t getChannelHandle(uint32_t canIndex) { return uint16_t(canIndex + 0x51); }
    uint32_t getDeviceType() const { return 5; }

    int32_t openDevice(uint32_t deviceType, uint32_t deviceIndex, int32_t baudRate) override;
    int32_t initCAN(uint32_t canIndex) override;
    int32_t startCAN(uint32_t canIndex) override;
    bool sendData(uint32_t canIndex, uint32_t canId, uint8_t remote, uint8_t extended,
                  const uint8_t *data, uint8_t len) override;
    int32_t receiveOne(uint32_t canIndex, CanDataStruct *frame) override;
    int32_t receive(uint32_t canIndex, CanDataStruct *frames, uint32_t maxCount) override;
    void clearBuffer(uint32_t canIndex) override;
    int32_t resetDevice() override;
    int32_t resetCAN(uint32_t canIndex, uint32_t deviceIndex) override;
    void closeDevice() override;

    // Node search over channels 0..channelCount-1 of the PCAN adapter; deviceIdx is -1.
    static QList<CanNodeInfo> searchAllNodes(PCANWinInterface *adapter, int channelCount,
                                             int maxNodeId, int baudRate, int timeoutUnits);
    static QList<CanNodeInfo> searchChannelNodes(PCANWinInterface *adapter, uint32_t canIndex,
                                                 int maxNodeId, int deviceIdx, int timeoutUnits);
    static void printCanNodeSearchResult(const QList<CanNodeInfo> &nodes);

private:
    bool isInitialised(uint32_t canIndex) const;
    std::set<uint32_t> initialisedChannels() const;

    uint32_t m_deviceType = 0;
    int32_t m_baudRate = 0;
    mutable std::mutex m_channelsMutex;
    std::set<uint32_t> m_channels;
};
