#pragma once

#include "connections/AgentDeviceApi.h"
#include "connections/MasterConnPara.h"

#include <cstddef>
#include <cstdint>

class UdpServerAgent;

#pragma pack(push, 1)
// Where the agent server listens: the address as NUL-terminated UTF-8 text, and the UDP port.
typedef struct tagLocalAgentServerAddr {
    char ip[16];
    uint16_t port;
} LocalAgentServerAddr;

// The port names of the last hand search reply.
typedef struct tagLocalAgentSearchHandResult {
    uint8_t success;
    int32_t count;          // at most 16
    char portNames[16][64]; // NUL-terminated, at most 63 characters
} LocalAgentSearchHandResult;
#pragma pack(pop)

static_assert(sizeof(LocalAgentServerAddr) == 18);
static_assert(sizeof(LocalAgentSearchHandResult) == 1 + 4 + 16 * 64);
static_assert(offsetof(LocalAgentSearchHandResult, portNames) == 5);

// The flat calls of the UDP agent link, server and client side. GUI thread only.

// Replaces the process-wide agent server by a new one listening on addr; nonzero when it listens.
int LocalAgent_OpenServer(const LocalAgentServerAddr *addr);
// Shuts the server down now and deletes it 200 ms later; 1, or 0 without a server.
int LocalAgent_ServerDis();
// Sends the disconnect request of a client controller's link and drops the link; nonzero on success.
int LocalAgent_SendClientDis(int ctrlId);
// Closes the search connection and every agent link of this process.
void LocalAgent_Close();
// Asks the server named by para's agent block for its device counts; the callback gets the four
// count bytes on the GUI thread. False when the request could not be sent.
bool LocalAgent_GetTargetCanDeviceNum(const MasterConnPara *para, void (*callback)(const uint8_t *counts));
// The counts of the last answer: deviceNum in the lowest byte; 0 before any answer.
uint32_t LocalAgent_GetSearchNum();
// Asks the server named by para's agent block for its serial ports; false when not sent.
bool LocalAgent_SearchHand(const MasterConnPara *para);
LocalAgentSearchHandResult LocalAgent_GetSearchHandResult();
void LocalAgent_CloseSearchConn();

// The process-wide server, or none; the front end reads its state.
UdpServerAgent *LocalAgent_Server();
// What a server opened by LocalAgent_OpenServer uses of this PC: the flat calls by default.
AgentDeviceApi localAgentDefaultDeviceApi();
// Replaces those sources for the servers opened from now on (tests inject their ports here).
void setLocalAgentDeviceApi(const AgentDeviceApi &api);
// How long a link of the servers opened from now on may stay silent (tests shorten it).
void setLocalAgentLinkIdleMs(int ms);
