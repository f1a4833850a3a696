/*
 * Drives CAN channels through the PCAN-Basic library, turning the channel index into a handle for
 * each call. openDevice() just stores the bit rate, so it has to run before initCAN(), which opens
 * the channel and adds it to the set of initialised ones. Sending, resetting the device and
 * closing rely on that set; its mutex is not held during library calls. Reads go straight to the
 * library and hand on what its queue holds. The node searches run on top of the same calls.
 */
#include "PCANWinInterface.h"
#include "TransportLog.h"

#include "CanNodeSearch.h"
#include "PcanBasicLib.h"

#include <algorithm>
#include <cstring>

namespace {

struct RateCode {
    int kbps;
    uint16_t code;
};

// 200, 400 and 666 kbit/s have no code here: they are refused instead of running at 500.
constexpr RateCode kRateCodes[] = {
    {5, 0x7F7F},  {10, 0x672F}, {20, 0x532F},  {33, 0x8B2F},  {47, 0x1414},
    {50, 0x472F}, {83, 0x852B}, {95, 0xC34E},  {100, 0x432F}, {125, 0x031C},
    {250, 0x011C}, {500, 0x001C}, {800, 0x0016}, {1000, 0x0014},
};

} // namespace

PCANWinInterface::~PCANWinInterface()
{
    // Releases the channels still initialised; after an earlier closeDevice() the set is empty and
    // the library is not called.
    closeDevice();
}

bool PCANWinInterface::bitRateCode(int kbps, uint16_t &code)
{
    // Exact matches only: 250 gives 0x011C, while 400 gives false and leaves code as it was.
    for (const RateCode &r : kRateCodes) {
        if (r.kbps == kbps) {
            code = r.code;
            return true;
        }
    }
    return false;
}

bool PCANWinInterface::isInitialised(uint32_t canIndex) const
{
    std::lock_guard lock(m_channelsMutex);
    return m_channels.count(canIndex) != 0;
}

std::set<uint32_t> PCANWinInterface::initialisedChannels() const
{
    std::lock_guard lock(m_channelsMutex);
    return m_channels;
}

int32_t PCANWinInterface::openDevice(uint32_t deviceType, uint32_t, int32_t baudRate)
{
    // No library call is made, hence the fixed result 1. A new rate applies to channels
    // initialised from now on, not to those already open.
    m_deviceType = deviceType;
    m_baudRate = baudRate;
    return 1;
}

int32_t PCANWinInterface::initCAN(uint32_t canIndex)
{
    const uint16_t handle = getChannelHandle(canIndex);
    qCDebug(lcTransport).nospace().noquote() << "PCAN initCAN: canIndex=" << canIndex << ", handle=0x" << Qt::hex << handle << Qt::dec
              << ", bitrate=" << m_baudRate;
    uint16_t code = 0;
    if (!bitRateCode(m_baudRate, code)) {
        qCWarning(lcTransport).nospace().noquote() << "PCAN Initialize failed for channel " << canIndex << ", handle=0x" << Qt::hex
                  << handle << Qt::dec << ", unsupported bitrate=" << m_baudRate;
        return 0;
    }
    // The three zeros are hardware type, I/O port and interrupt, which matter only for hardware
    // that is not plug-and-play.
    const TPCANStatus status = CAN_Initialize(handle, code, 0, 0, 0);
    if (status == PCAN_ERROR_OK) {
        {
            std::lock_guard lock(m_channelsMutex);
            // Entered after success only, so a channel that never opened is refused by sendData()
            // and skipped by closeDevice().
            m_channels.insert(canIndex);
        }
        qCDebug(lcTransport).nospace().noquote() << "PCAN Initialize success for channel " << canIndex;
        return 1;
    }
    qCWarning(lcTransport).nospace().noquote() << "PCAN Initialize failed for channel " << canIndex << ", handle=0x" << Qt::hex << handle
              << ", error: 0x" << status << Qt::dec;
    return 0;
}

int32_t PCANWinInterface::startCAN(uint32_t canIndex)
{
    const uint16_t handle = getChannelHandle(canIndex);
    // A PCAN channel is already on the bus after CAN_Initialize, so starting comes down to a
    // status check. Any status other than OK, a bus warning included, counts as a failed start,
    // but the channel stays initialised.
    const TPCANStatus status = CAN_GetStatus(handle);
    if (status == PCAN_ERROR_OK) {
        qCDebug(lcTransport).nospace().noquote() << "PCAN startCAN success for channel " << canIndex;
        return 1;
    }
    qCWarning(lcTransport).nospace().noquote() << "PCAN startCAN failed for channel " << canIndex << ", handle=0x" << Qt::hex << handle
              << ", error: 0x" << status << Qt::dec;
    return 0;
}

bool PCANWinInterface::sendData(uint32_t canIndex, uint32_t canId, uint8_t remote, uint8_t extended,
                                const uint8_t *data, uint8_t len)
{
    if (!isInitialised(canIndex)) {
        qCWarning(lcTransport).nospace().noquote() << "PCAN sendData failed: channel " << canIndex << " not initialized!";
        return false;
    }
    const uint16_t handle = getChannelHandle(canIndex);
    TPCANMsg msg{};
    msg.ID = canId;
    msg.MSGTYPE = uint8_t((extended ? PCAN_MESSAGE_EXTENDED : 0) | (remote ? PCAN_MESSAGE_RTR : 0));
    // A classic CAN frame carries at most 8 bytes, so a len of 12 sends the first 8. With null
    // data the length is kept and the zeros from msg{} go out.
    msg.LEN = std::min<uint8_t>(len, 8);
    if (data && msg.LEN)
        std::memcpy(msg.DATA, data, msg.LEN);
    const TPCANStatus status = CAN_Write(handle, &msg);
    // The pause comes before the status check, so a failed write also costs the caller 1 ms and a
    // retry loop cannot spin at full speed.
    CanNodeSearch::pauseMs(1);
    if (status == PCAN_ERROR_OK)
        return true;
    qCWarning(lcTransport).nospace().noquote() << "PCAN sendData failed: channel=" << canIndex << ", handle=0x" << Qt::hex << handle
              << ", ID=0x" << canId << ", error=0x" << status << Qt::dec;
    return false;
}

int32_t PCANWinInterface::receiveOne(uint32_t canIndex, CanDataStruct *frame)
{
    TPCANMsg msg{};
    TPCANTimestamp ts{};
    // An empty queue and a read error both give 0. With a null frame the message is still taken
    // off the queue and 1 is returned.
    if (CAN_Read(getChannelHandle(canIndex), &msg, &ts) != PCAN_ERROR_OK)
        return 0;
    if (frame) {
        frame->id = msg.ID;
        frame->len = msg.LEN;
        std::memcpy(frame->data, msg.DATA, 8);
    }
    return 1;
}

int32_t PCANWinInterface::receive(uint32_t canIndex, CanDataStruct *frames, uint32_t maxCount)
{
    if (!frames)
        return 0;
    uint32_t n = 0;
    // Stops at the first read that brings no frame. An error after 3 good reads returns 3, so
    // those frames are not lost; only a failure on the first read can give -1.
    while (n < maxCount) {
        TPCANMsg msg{};
        TPCANTimestamp ts{};
        const TPCANStatus status = CAN_Read(getChannelHandle(canIndex), &msg, &ts);
        if (status != PCAN_ERROR_OK) {
            // No adapter behind the channel any more (unplugged, library gone): a library error,
            // as the other driver reports it. An empty queue or a bus state is no error.
            if (n == 0 && (status == PCAN_ERROR_ILLHW || status == PCAN_ERROR_INITIALIZE))
                return -1;
            break;
        }
        frames[n].id = msg.ID;
        frames[n].len = msg.LEN;
        std::memcpy(frames[n].data, msg.DATA, 8);
        ++n;
    }
    return int32_t(n);
}

void PCANWinInterface::clearBuffer(uint32_t canIndex)
{
    // CAN_Reset empties the transmit queue as well as the receive queue, so frames still waiting
    // to be sent are dropped too.
    CAN_Reset(getChannelHandle(canIndex));
}

int32_t PCANWinInterface::resetDevice()
{
    bool any = false;
    // Loops over a copy of the set, so the lock is free during the resets. One success is enough
    // for 1: with two channels and one failure the result is 1, with no channels it is 0.
    for (uint32_t c : initialisedChannels()) {
        const TPCANStatus status = CAN_Reset(getChannelHandle(c));
        if (status == PCAN_ERROR_OK)
            any = true;
        else
            qCWarning(lcTransport).nospace().noquote() << "PCAN Reset failed for channel " << c << ", error: 0x" << Qt::hex << status
                      << Qt::dec;
    }
    return any ? 1 : 0;
}

int32_t PCANWinInterface::resetCAN(uint32_t canIndex, uint32_t deviceIndex)
{
    // The channel alone selects what is reset; deviceIndex only goes into the log.
    const uint16_t handle = getChannelHandle(canIndex);
    const TPCANStatus status = CAN_Reset(handle);
    if (status == PCAN_ERROR_OK) {
        qCDebug(lcTransport).nospace().noquote() << "PCAN Reset success for channel " << canIndex << ", deviceidx " << deviceIndex
                  << ", handle=0x" << Qt::hex << handle << Qt::dec;
        return 1;
    }
    qCWarning(lcTransport).nospace().noquote() << "PCAN Reset failed for channel " << canIndex << ", deviceidx " << deviceIndex
              << ", handle=0x" << Qt::hex << handle << ", error: 0x" << status << Qt::dec;
    return 0;
}

void PCANWinInterface::closeDevice()
{
    std::set<uint32_t> channels;
    {
        std::lock_guard lock(m_channelsMutex);
        // Emptying the set first makes sendData() refuse these channels from here on, before they
        // are uninitialised, and leaves a second close nothing to do. A channel whose uninitialise
        // fails is logged and not put back.
        channels.swap(m_channels);
    }
    for (uint32_t c : channels) {
        const uint16_t handle = getChannelHandle(c);
        const TPCANStatus status = CAN_Uninitialize(handle);
        if (status == PCAN_ERROR_OK)
            qCDebug(lcTransport).nospace().noquote() << "PCAN Uninitialize success for channel " << c << " handle=0x" << Qt::hex
                      << handle << Qt::dec;
        else
            qCWarning(lcTransport).nospace().noquote() << "PCAN Uninitialize failed for channel " << c << ", error: 0x" << Qt::hex
                      << status << Qt::dec;
    }
}

QList<CanNodeInfo> PCANWinInterface::searchChannelNodes(PCANWinInterface *adapter, uint32_t canIndex,
                                                        int maxNodeId, int deviceIdx, int timeoutUnits)
{
    if (!adapter)
        return {};
    // The PCAN send already pauses 1 ms; the search adds its own 1 ms after each good probe.
    return CanNodeSearch::searchChannelNodes(*adapter, canIndex, maxNodeId, deviceIdx, timeoutUnits);
}

QList<CanNodeInfo> PCANWinInterface::searchAllNodes(PCANWinInterface *adapter, int channelCount,
                                                    int maxNodeId, int baudRate, int timeoutUnits)
{
    QList<CanNodeInfo> all;
    if (!adapter)
        return all;
    adapter->openDevice(0, 0, baudRate);
    for (int c = 0; c < channelCount; ++c) {
        // A channel that cannot be initialised or started is skipped and the search goes on with
        // the next, so a missing adapter just adds no nodes.
        if (adapter->initCAN(uint32_t(c)) > 0 && adapter->startCAN(uint32_t(c)) > 0)
            all += searchChannelNodes(adapter, uint32_t(c), maxNodeId, -1, timeoutUnits);
    }
    // Closes every channel in the set, including one whose start failed and those the adapter had
    // open before the search.
    adapter->closeDevice();
    return all;
}

void PCANWinInterface::printCanNodeSearchResult(const QList<CanNodeInfo> &nodes)
{
    CanNodeSearch::printCanNodeSearchResult(nodes);
}
