#pragma once

// Parameters of one joint test task, filled by the joint's operation object and copied by the
// task when it starts.
struct JointTestPara {
    int mode = 0;        // run mode of ramp/random values; 1103 sine, 1104 filtered sine
    int startVal = 0;    // ramp start, one random bound, sine offset
    int endVal = 0;      // ramp end, the other random bound
    int step = 0;        // ramp increment per tick, sine amplitude
    int interval = 0;    // ms between two ticks; 0 or less: the task never ticks
    int stayTime = 0;    // ms of signal after which the task ends
    int ctrlId = 0;      // the task reacts only to ticks for this controller id
    double period = 0.0; // sine period, s
    bool random = false; // ramp form: uniformly drawn values instead of the ramp
};
