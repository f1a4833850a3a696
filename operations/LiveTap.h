#pragma once

#include "LiveValues.h"

#include <memory>

class LiveLink;
class MotorOper;

// The live values of a joint asked and heard without the GUI thread: the sample clock sends the
// joint's live query through a live link of its connection (MotorController::openLiveLink), and
// the answers are taken on the thread that hears them, while they still go on to the joint's
// operation object as before. Made and destroyed on the GUI thread; ask() runs on the sample
// clock's thread.
class LiveTap
{
public:
    // A tap of the joint's present connection; null where the connection has no live link (those
    // joints are asked on the GUI thread).
    static std::unique_ptr<LiveTap> attach(const MotorOper &oper);
    ~LiveTap();
    LiveTap(const LiveTap &) = delete;
    LiveTap &operator=(const LiveTap &) = delete;

    // Sends the live query; false when the link did not take it.
    bool ask() const;

private:
    LiveTap(std::unique_ptr<LiveLink> link, std::shared_ptr<LiveValues> live);

    std::unique_ptr<LiveLink> m_link;
    std::shared_ptr<LiveValues> m_live;
};
