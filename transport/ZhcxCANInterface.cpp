/*
 * Drives a USB CAN adapter through the VCI functions of the driver library and converts received
 * frames and board data to the program's own structs. openDevice stores device type, index and bit
 * rate, with which the later calls address the driver, so it comes first; initCAN and then
 * startCAN follow for each channel before frames can flow. These three return 1 on success, and
 * any other number is a failure. The node search takes the same three steps on each connected
 * adapter in turn and leaves the bus scan itself to CanNodeSearch.
 */
#include "ZhcxCANInterface.h"
#include "TransportLog.h"

#include "CanNodeSearch.h"
#include "ControlCanLib.h"

#include <QDebug>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Searched by exact match, so 500 is found and 300 is not; a new rate needs its own row.
constexpr ZhcxCANInterface::BitTiming kBitTimings[] = {
    {10, 0x31, 0x1C},  {20, 0x18, 0x1C},  {33, 0x09, 0x6F},  {40, 0x87, 0xFF},  {50, 0x09, 0x1C},
    {66, 0x04, 0x6F},  {80, 0x83, 0xFF},  {83, 0x03, 0x6F},  {100, 0x04, 0x1C}, {125, 0x03, 0x1C},
    {200, 0x81, 0xFA}, {250, 0x01, 0x1C}, {400, 0x80, 0xFA}, {500, 0x00, 0x1C}, {666, 0x80, 0xB6},
    {800, 0x00, 0x16}, {1000, 0x00, 0x14},
};

constexpr int kMaxListedAdapters = 10;

void copyOut(const VCI_CAN_OBJ &obj, CanDataStruct &frame)
{
    frame.id = obj.ID;
    frame.len = obj.DataLen;
    // Copies all 8 data bytes whatever the length; only the first len of them belong to the frame.
    std::memcpy(frame.data, obj.Data, 8);
}

ZhcxCANInterface::DeviceInfo convert(const VCI_BOARD_INFO &b)
{
    ZhcxCANInterface::DeviceInfo info;
    const uint16_t versions[4] = {b.hw_Version, b.fw_Version, b.dr_Version, b.in_Version};
    for (int i = 0; i < 4; ++i)
        info.versions[i] = ZhcxCANInterface::versionText(versions[i]);
    info.channelCount = b.can_Num;
    // The text fields are fixed arrays, so the length is bounded by the array size in case the
    // terminating zero is absent.
    info.serial = QString::fromLatin1(b.str_Serial_Num, int(strnlen(b.str_Serial_Num, sizeof(b.str_Serial_Num))));
    info.adapterType = QString::fromLatin1(b.str_hw_Type, int(strnlen(b.str_hw_Type, sizeof(b.str_hw_Type))));
    return info;
}

} // namespace

const ZhcxCANInterface::BitTiming *ZhcxCANInterface::findBitTiming(int kbps)
{
    for (const BitTiming &t : kBitTimings) {
        if (t.kbps == kbps)
            return &t;
    }
    return nullptr;
}

QString ZhcxCANInterface::versionText(uint16_t version)
{
    // The first hex digit goes before the point: 0x0310 gives 310 and then V3.10. Leading zeros
    // are not printed, so 0x0005 gives "V5." with nothing after the point.
    const QString hex = QString::number(version, 16).toUpper();
    return QStringLiteral("V") + hex.left(1) + QLatin1Char('.') + hex.mid(1);
}

int32_t ZhcxCANInterface::openDevice(uint32_t deviceType, uint32_t deviceIndex, int32_t baudRate)
{
    // Stored before the open because the later channel calls use type and index, and initCAN the
    // bit rate. They stay changed when the open fails.
    m_deviceType = deviceType;
    m_deviceIndex = deviceIndex;
    m_baudRate = baudRate;
    const DWORD r = VCI_OpenDevice(m_deviceType, m_deviceIndex, 0);
    if (r == 1)
        return 1;
    qCWarning(lcTransport).nospace().noquote() << "open failed";
    return int32_t(r);
}

// Returns 1 on success, -1 for a channel above 1, 0 for a bit rate without timing values,
// otherwise the driver's result; compare with 1 rather than test for non-zero.
int32_t ZhcxCANInterface::initCAN(uint32_t canIndex)
{
    if (canIndex > 1) {
        qCWarning(lcTransport).nospace().noquote() << "init failed";
        return -1;
    }
    // Only this channel's buffer: the other channel may be running.
    VCI_ClearBuffer(m_deviceType, m_deviceIndex, canIndex);
    const BitTiming *timing = findBitTiming(m_baudRate);
    if (!timing) {
        // Refused rather than run at a rate the bus does not use.
        qCWarning(lcTransport).nospace().noquote() << "init failed, unsupported bit rate " << m_baudRate;
        return 0;
    }
    VCI_INIT_CONFIG config{};
    config.AccCode = 0x80000008;
    config.AccMask = 0xFFFFFFFF;
    config.Filter = 1;
    config.Timing0 = timing->timing0;
    config.Timing1 = timing->timing1;
    config.Mode = 0;
    const DWORD r = VCI_InitCAN(m_deviceType, m_deviceIndex, canIndex, &config);
    if (r == 1)
        return 1;
    qCWarning(lcTransport).nospace().noquote() << "init failed";
    return int32_t(r);
}

int32_t ZhcxCANInterface::startCAN(uint32_t canIndex)
{
    const uint32_t channel = canIndex == 0 ? 0 : 1;
    const DWORD r = VCI_StartCAN(m_deviceType, m_deviceIndex, channel);
    if (r == 1)
        return 1;
    qCWarning(lcTransport).nospace().noquote() << (channel == 0 ? "start 0 fail." : "start 1 fail.");
    return int32_t(r);
}

bool ZhcxCANInterface::sendData(uint32_t canIndex, uint32_t canId, uint8_t remote, uint8_t extended,
                                const uint8_t *data, uint8_t len)
{
    VCI_CAN_OBJ obj{};
    obj.ID = canId;
    obj.SendType = 1;
    obj.RemoteFlag = remote;
    obj.ExternFlag = extended;
    // A classic CAN frame carries at most 8 bytes, so a len of 12 sends the first 8. With null
    // data the bytes stay zero but the length is kept.
    obj.DataLen = std::min<uint8_t>(len, 8);
    if (obj.DataLen && data)
        std::memcpy(obj.Data, data, obj.DataLen);
    return VCI_Transmit(m_deviceType, m_deviceIndex, canIndex, &obj, 1) != 0;
}

int32_t ZhcxCANInterface::receiveOne(uint32_t canIndex, CanDataStruct *frame)
{
    VCI_CAN_OBJ obj{};
    obj.SendType = 1;
    const DWORD r = VCI_Receive(m_deviceType, m_deviceIndex, canIndex, &obj, 1, 0);
    // The frame is written only when something was received, so the caller must check the result
    // before using it.
    if (r != 0 && r != VCI_RECEIVE_ERROR && frame)
        copyOut(obj, *frame);
    return int32_t(r);
}

int32_t ZhcxCANInterface::receive(uint32_t canIndex, CanDataStruct *frames, uint32_t maxCount)
{
    if (maxCount == 0 || !frames)
        return 0;
    // Called every pass by the channel worker: keep one buffer per thread.
    thread_local std::vector<VCI_CAN_OBJ> objs;
    objs.assign(maxCount, VCI_CAN_OBJ{});
    for (auto &o : objs)
        o.SendType = 1;
    const DWORD r = VCI_Receive(m_deviceType, m_deviceIndex, canIndex, objs.data(), maxCount, 0);
    if (r != 0 && r != VCI_RECEIVE_ERROR) {
        // Bounds the copy by the caller's array should the driver report more than was asked for.
        const uint32_t n = std::min<uint32_t>(r, maxCount);
        for (uint32_t i = 0; i < n; ++i)
            copyOut(objs[i], frames[i]);
    }
    return int32_t(r);
}

void ZhcxCANInterface::clearBuffer(uint32_t canIndex)
{
    const DWORD r = VCI_ClearBuffer(m_deviceType, m_deviceIndex, canIndex);
    qCDebug(lcTransport).nospace().noquote() << "clearBuffer " << canIndex << " " << r;
}

int32_t ZhcxCANInterface::resetDevice()
{
    // The list is read only for the log. The device is closed before the reset and not reopened,
    // so open, init and start have to follow before further traffic.
    getDeviceList();
    closeDevice();
    return int32_t(VCI_UsbDeviceReset(m_deviceType, m_deviceIndex, 0));
}

int32_t ZhcxCANInterface::resetCAN(uint32_t, uint32_t)
{
    return 0;
}

void ZhcxCANInterface::closeDevice()
{
    // Keeps two closes from overlapping; sends and receives do not take this mutex.
    std::lock_guard lock(m_closeMutex);
    qCInfo(lcTransport) << "0704ZhcxCANInterface::closeDevice - calling VCI_CloseDevice";
    VCI_CloseDevice(m_deviceType, m_deviceIndex);
    qCInfo(lcTransport) << "0704ZhcxCANInterface::closeDevice - VCI_CloseDevice completed";
}

int ZhcxCANInterface::readDeviceList(int capacity, QList<DeviceInfo> &out)
{
    out.clear();
    // The driver call is given no capacity, so the area must be large enough for all the records
    // it writes.
    std::vector<VCI_BOARD_INFO> area(4000 / sizeof(VCI_BOARD_INFO));
    std::memset(area.data(), 0, area.size() * sizeof(VCI_BOARD_INFO));
    const int found = int(VCI_FindUsbDevice2(area.data()));
    // With capacity 10, 12 adapters give 10. A driver result that casts to -1 gives -1: the list
    // stays empty and loops up to n do not run.
    const int n = std::min(capacity, found);
    for (int i = 0; i < n; ++i)
        out.append(convert(area[size_t(i)]));
    return n;
}

void ZhcxCANInterface::getDeviceList()
{
    QList<DeviceInfo> list;
    const int n = readDeviceList(kMaxListedAdapters, list);
    qCDebug(lcTransport).nospace().noquote() << "getDeviceList " << n;
    for (int i = 0; i < list.size(); ++i) {
        const DeviceInfo &d = list[i];
        QString line = QStringLiteral("Can device Info %1").arg(i);
        for (const QString &v : d.versions)
            line += u' ' + v;
        qCDebug(lcTransport).nospace().noquote()
            << line << " " << d.channelCount << " " << d.serial << " " << d.adapterType;
    }
}

int32_t ZhcxCANInterface::resetChannel(uint32_t canIndex)
{
    if (canIndex > 1)
        return -1;
    const DWORD r = VCI_ResetCAN(m_deviceType, m_deviceIndex, canIndex);
    if (r == 1)
        return 1;
    qCWarning(lcTransport).nospace().noquote() << (canIndex == 0 ? "reset 0 fail." : "reset 1 fail.USB-CAN设备不存在或USB掉线");
    return int32_t(r);
}

uint32_t ZhcxCANInterface::sendDataAt(uint32_t canIndex, uint32_t canId, const uint8_t *buffer,
                                      int offset, uint8_t len)
{
    VCI_CAN_OBJ obj{};
    obj.ID = canId;
    obj.SendType = 1;
    obj.DataLen = std::min<uint8_t>(len, 8);
    // The buffer must hold offset plus the capped length: offset 6 with len 8 reads bytes 6 to 13.
    // With a null buffer or a negative offset the frame still goes out, with zero data.
    if (obj.DataLen && buffer && offset >= 0)
        std::memcpy(obj.Data, buffer + offset, obj.DataLen);
    return VCI_Transmit(m_deviceType, m_deviceIndex, canIndex, &obj, 1);
}

bool ZhcxCANInterface::readBoardInfo(DeviceInfo &info)
{
    VCI_BOARD_INFO board{};
    if (VCI_ReadBoardInfo(m_deviceType, m_deviceIndex, &board) != 1)
        return false;
    info = convert(board);
    return true;
}

QList<CanNodeInfo> ZhcxCANInterface::searchChannelNodes(ZhcxCANInterface *adapter, uint32_t canIndex,
                                                        int maxNodeId, int deviceIdx, int timeoutUnits)
{
    if (!adapter)
        return {};
    return CanNodeSearch::searchChannelNodes(*adapter, canIndex, maxNodeId, deviceIdx, timeoutUnits);
}

// Reopens the given adapter object for each device found, overwriting its stored type, index and
// bit rate, so it must not be carrying traffic meanwhile. The loop index i becomes the device
// index passed to the channel search.
QList<CanNodeInfo> ZhcxCANInterface::searchAllNodes(ZhcxCANInterface *adapter, int channelCount,
                                                    int maxNodeId, int baudRate, int timeoutUnits)
{
    QList<CanNodeInfo> all;
    if (!adapter)
        return all;
    QList<DeviceInfo> list;
    const int n = readDeviceList(kMaxListedAdapters, list);
    qCDebug(lcTransport).nospace().noquote() << "totalCanDevNum: " << n << " totalChannelNum: " << 2 * n;
    for (int i = 0; i < n; ++i) {
        if (adapter->openDevice(VCI_USBCAN2, uint32_t(i), baudRate) == 1) {
            for (int c = 0; c < channelCount; ++c) {
                // Only a channel that both initialises and starts is searched; a channelCount
                // above 2 adds nothing, since initCAN refuses those channels.
                if (adapter->initCAN(uint32_t(c)) == 1 && adapter->startCAN(uint32_t(c)) == 1)
                    all += searchChannelNodes(adapter, uint32_t(c), maxNodeId, i, timeoutUnits);
            }
        }
        // Must come before the next openDevice, which replaces the index that the close uses.
        adapter->closeDevice();
    }
    return all;
}

void ZhcxCANInterface::printCanNodeSearchResult(const QList<CanNodeInfo> &nodes)
{
    CanNodeSearch::printCanNodeSearchResult(nodes);
}
