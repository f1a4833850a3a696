#pragma once

#include "CANInterface.h"

#include <QList>
#include <QString>
#include <mutex>

// CANInterface over ControlCAN.dll (our stand-in in platform/). The CAN devices always open it
// with device type 4. Only closeDevice takes a lock; everything else runs on the caller's thread.
class ZhcxCANInterface : public CANInterface
{
public:
    // One adapter as the adapter list reports it.
    struct DeviceInfo {
        QString versions[4]; // "V1.00" style
        int channelCount = 0;
        QString serial;
        QString adapterType;
    };

    // Bit rates the driver can configure, in kbit/s, with their timing register pairs.
    struct BitTiming {
        int kbps;
        uint8_t timing0;
        uint8_t timing1;
    };
    static const BitTiming *findBitTiming(int kbps);

    ZhcxCANInterface() = default;
    ~ZhcxCANInterface() override = default; // leaves the adapter open: owners close first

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

    // Prints the adapter list to standard output.
    void getDeviceList();
    // Reads up to `capacity` adapters; the count (0 or less: none).
    static int readDeviceList(int capacity, QList<DeviceInfo> &out);
    static QString versionText(uint16_t version);

    // Channel reset (channels 0 and 1; -1 for others); 1 or the library's value.
    int32_t resetChannel(uint32_t canIndex);
    // Sends `len` bytes from `offset` inside `buffer`; the library's raw result.
    uint32_t sendDataAt(uint32_t canIndex, uint32_t canId, const uint8_t *buffer, int offset, uint8_t len);
    // One adapter's information entry; false when the library refused.
    bool readBoardInfo(DeviceInfo &info);

    // Node search over every channel of every attached adapter (device type 4).
    static QList<CanNodeInfo> searchAllNodes(ZhcxCANInterface *adapter, int channelCount,
                                             int maxNodeId, int baudRate, int timeoutUnits);
    static QList<CanNodeInfo> searchChannelNodes(ZhcxCANInterface *adapter, uint32_t canIndex,
                                                 int maxNodeId, int deviceIdx, int timeoutUnits);
    static void printCanNodeSearchResult(const QList<CanNodeInfo> &nodes);

private:
    uint32_t m_deviceType = 0;
    uint32_t m_deviceIndex = 0;
    int32_t m_baudRate = 0;
    std::mutex m_closeMutex;
};
