#pragma once

#include "MasterConnPara.h"
#include "SearchNum.h"

#include <QByteArray>
#include <QStringList>
#include <functional>

// What the agent server needs of the device API above it. The controllers layer fills it with
// the flat calls; tests fill it with fakes. Every member is called on the server's thread except
// deviceCounts, which runs on a pool thread because the EtherCAT counts may take seconds.
struct AgentDeviceApi {
    std::function<int()> motorCreate;                                 // controller id, or < 0
    std::function<int()> handCreate;                                  // controller id, or < 0
    std::function<bool(int ctrlId)> controllerExists;
    std::function<int(int ctrlId, const MasterConnPara &)> motorConnect; // 0 or a status
    std::function<int(int ctrlId, const MasterConnPara &)> handConnect;
    // Routes the controller's query results to the server's relay; 0 or a status.
    std::function<int(int ctrlId, bool hand)> setQueryRelay;
    std::function<int(int ctrlId)> motorDestroy;
    std::function<int(int ctrlId)> handDestroy;
    // Hands one whole command record (62 bytes joint, 16 bytes hand) to the controller.
    std::function<int(int ctrlId, bool hand, const QByteArray &record)> executeCmd;
    // Brings the controller's devices to a stop before its link ends; 0 or a status.
    std::function<int(int ctrlId, bool hand)> stopDevice;
    std::function<SearchNum()> deviceCounts;
    std::function<QStringList()> serialPortNames;
};
