#pragma once

#include "ArmController.h"
#include "RobotArmRecords.h"
#include "connections/MasterConnPara.h"

// The flat device interface of the robot arm. Every call runs on the GUI thread and returns an
// ErrCode (0 success; 2 when no arm controller has the id) unless said otherwise.

// A new arm controller holding a copy of the record, under the lowest free id; the id, or -1
// when no id is free or there is no record.
int Arm_Create(const MasterConnPara *para);
// Connects with the record the controller holds; the TCP link comes up in the background and is
// reported through the connection-state callback. 0, or the connection's status.
int Arm_Connect(int ctrlId);
// The same with a new record, which replaces the held one: a new address takes effect, closing a
// link to the old one.
int Arm_Connect(int ctrlId, const MasterConnPara *para);
// Closes the link; the controller stays registered.
int Arm_Disconnect(int ctrlId);
// Command types 1..5 and 7..21; any other is logged ("executeCmd: not support cmd type:") and 1.
int Arm_ExecuteCmd(int ctrlId, const RobotArmCtrlCmd *cmd);
// Plan-move frames queued in one piece (ArmController::queueFrames).
int Arm_QueueFrames(int ctrlId, const QByteArray &frames);
// Bytes the arm link's send buffer still takes; -1 without a controller or a connected link.
qint64 Arm_SendRoom(int ctrlId);
int Arm_SetQueryCallback(int ctrlId, ArmQueryCallback callback);
int Arm_SetConnStateCallback(int ctrlId, ArmConnStateCallback callback);
int Arm_Destroy(int ctrlId);
