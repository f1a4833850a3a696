#pragma once

#include "GivenTargets.h"

#include <cstdint>
#include <mutex>
#include <optional>

// The newest live values of one joint, shared by its operation object (which writes what the
// joint answers and the run mode it is given, on the GUI thread) and the sample clock (which
// reads them on its own thread). Every member function takes the lock.
class LiveValues
{
public:
    struct Snapshot {
        double current = 0;
        double currentKalman = 0;
        double speed = 0;
        double position = 0;
        double positionOut = 0;
        double torque = 0;
        double motorTemp = 0;
        double driveTemp = 0;
        double busVoltage = 0;
        // Live answers so far (current, speed or position): a sample whose count did not move
        // since the sample before was not answered.
        uint64_t answers = 0;
        int runModeCode = 0;
        int runTarget = 0;
        int runValue1 = 0;
        GivenTargets targets;
        bool collectTorque = false;
    };

    // A value the joint answered, by its GET_ request type, as the GUI thread hears it; types
    // that are no live value are ignored, and so are the live answers while a tap hears them.
    void setValue(int type, int value);
    // A live answer (current, speed, position) heard by the joint's tap (LiveTap).
    void setTappedValue(int type, int value);
    // While tapped, the live answers count from the tap alone: the GUI thread's copies come later.
    void setTapped(bool tapped);
    void setRunMode(int code, int target, int value1);
    void setTargets(const std::optional<GivenTargets> &targets);
    void setCollectTorque(bool enable);
    Snapshot snapshot() const;

private:
    void setLocked(int type, int value);

    mutable std::mutex m_mutex;
    Snapshot m_values;
    bool m_tapped = false;
};
