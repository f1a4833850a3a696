#pragma once

#include "LiveValues.h"

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <vector>

class CanDeviceBase;
class MotorOper;

// The live values of a joint on its own CAN protocol, asked and heard without the GUI thread:
// the sample clock sends the live query straight into the joint's CAN device (whose sends may
// come from any thread), and the answers are read on the thread that receives them, while they
// still go on to the joint's operation object as before. Made and destroyed on the GUI thread
// (it holds the device, which must go there); ask() runs on the sample clock's thread.
class LiveTap
{
public:
    // A tap of the joint's present connection; null for a joint that is not connected by CAN on
    // its own protocol (those are asked on the GUI thread).
    static std::unique_ptr<LiveTap> attach(const MotorOper &oper);
    ~LiveTap();
    LiveTap(const LiveTap &) = delete;
    LiveTap &operator=(const LiveTap &) = delete;

    // Sends the live query; false when the device did not take it.
    bool ask() const;

    // The answers a received frame carries into `live`; false for a frame that is no parameter
    // answer.
    static bool takeAnswer(LiveValues &live, const QByteArray &frame);

private:
    LiveTap(std::shared_ptr<CanDeviceBase> device, uint32_t channel, uint32_t sendId,
            std::shared_ptr<LiveValues> live);

    std::shared_ptr<CanDeviceBase> m_device;
    uint32_t m_channel;
    uint32_t m_sendId;
    QByteArray m_query;
    std::shared_ptr<LiveValues> m_live;
    int m_tapKey = 0;
};
