#pragma once

#include <utility>

class ECMUSBDevice;

// Process-wide map of USB master devices by device index. GUI thread only.
std::pair<ECMUSBDevice *, bool> allocECATDevice(int devIndex);
// Deletes the device of the index once no slave connection is registered on it.
void releaseECMUSBDevice(int devIndex);
// Drops a device whose opening failed, so a later connection opens a new one.
void discardECMUSBDevice(int devIndex);
// Slaves of a running box device (its last set-axis answer); -1 when no device runs.
int runningEcmUsbSlaveCount();
