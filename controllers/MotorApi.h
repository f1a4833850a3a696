#pragma once

#include "MotorController.h"
#include "connections/MasterConnPara.h"
#include "transport/CanDataStruct.h"

#include <QList>
#include <cstdint>

// The flat device interface of the joint modules. Every call runs on the GUI thread and returns
// an ErrCode (0 success) unless said otherwise; controllers are addressed by controller id.

// A new joint-module controller under the lowest free id; the id, or -1 when none is free.
int Motor_Create();
// Copies the record into the controller and connects it. The controller is first replaced by a
// CANopen controller for protocol types 1 to 3 (and back by a joint-module controller for type 0),
// or by the agent controller for records with isAgent set, keeping its id and query callback, so
// callers look it up again afterwards.
int Motor_Connect(int ctrlId, const MasterConnPara *para);
int Motor_ExecuteCmd(int ctrlId, const MotorCtrlCmd *cmd);
int Motor_SetQueryCallback(int ctrlId, MotorQueryCallback callback);
// Whether the controller's link carries the query of parameter (group, index): false when its
// wire table lacks the object (or there is no controller); true while no link is open.
bool Motor_CarriesQuery(int ctrlId, uint8_t group, uint8_t index);
// The PT scaling the controller packs PT control frames with (the defaults where the stored one
// is implausible, as at packing); false without a controller.
bool Motor_GetPtScaling(int ctrlId, PtScaling *out);
// Arms or disarms the raw capture of the controller's received frames.
int Motor_SetRawCanCapture(int ctrlId, bool armed);
int Motor_Destroy(int ctrlId);
// One raw frame of dataLen bytes to the connection's send id + motorId through send queue
// queueType (0..6; 3..6 are the single-slot queues of module ids 0..39).
int Motor_Raw_CanWrite(int ctrlId, int motorId, const uint8_t *data, int dataLen, int queueType);
// The CAN id Motor_Raw_CanWrite sends to with this id offset; -1 when there is none.
int64_t Motor_Raw_CanTargetId(int ctrlId, int motorId);
// Scans the adapter's channels for joint modules (deviceType 5 PCAN, 4 ControlCAN; any other:
// empty). timeoutMs is handed to the search as its time-out count (25 ms each). Blocks.
QList<CanNodeInfo> Motor_CanGetNodeInfo(int maxChannelNum, int maxCanNum, int bitrate, int timeoutMs,
                                        int deviceType);
int Motor_GetCanDeviceNum();
// Joint modules behind the EtherCAT card (PCIe) and behind the card library's USB variant (counted
// on a worker waited for at most 3000 ms); 0 on failure. A running card answers from its own map.
int Motor_GetEcmXfuPcieSlvNum();
int Motor_GetEcmXfuUsbSlvNum();
// Slaves behind the USB EtherCAT master box (counted on a worker waited for at most 3000 ms; the
// box's link is closed afterwards); 0 on failure.
int Motor_GetEcmUsbSlvNum();
// Closes and deletes every CAN device of the process; 0.
int Motor_ReleaseAllCanDevices();
// Motor count speed (0.01 Hz) to output speed: unit 0 rpm, 1 deg/s, 2 rad/s; 4 null out, 5 bad
// unit or a gear ratio of 0.
int Motor_CntSpeedToOutputSpeed(int cntSpeed, int gearRatio, uint8_t speedUnit, double *out);
int Motor_OutputSpeedToCntSpeed(double outputSpeed, int gearRatio, uint8_t speedUnit, int *out);
