#pragma once

#include "HandController.h"
#include "RobotHandRecords.h"
#include "connections/MasterConnPara.h"

// The flat device interface of the dexterous hands. Every call runs on the GUI thread and returns
// an ErrCode (0 success; 2 when no hand controller has the id) unless said otherwise.

// A new hand controller under the lowest free id; the id, or -1 when none is free.
int Hand_Create();
// Copies the record into the controller and connects it: 0, 4 without a record, 5 for serial
// settings no line can run (HandController::setHandConnPara), or the connection's status. A
// connected controller given another record is replaced under the same id (callback kept), so
// the hand moves to the new port, bus id or transport; a record with isAgent set gets the agent
// hand controller in its place.
int Hand_Connect(int ctrlId, const MasterConnPara *para);
int Hand_Disconnect(int ctrlId);
int Hand_ExecuteCmd(int ctrlId, const RobotHandCtrlCmd *cmd);
int Hand_SetQueryCallback(int ctrlId, HandQueryCallback callback);
int Hand_Destroy(int ctrlId);
