#pragma once

#include "SerialPortConnPara.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// CAN block of the connection record: seven signed 32-bit fields.
typedef struct tagCanConnPara {
    int32_t deviceType;
    int32_t deviceIndex;
    int32_t canIndex;
    int32_t baudRate;   // kbit/s
    int32_t appId;      // the device's bus id
    int32_t sendBaseId;
    int32_t recvBaseId;
} CanConnPara;

// TCP block: the peer address as NUL-terminated text and the port.
typedef struct tagTcpConnPara {
    char ip[16];
    uint16_t port;
} TcpConnPara;

// EtherCAT block, for the card library and the USB master box.
typedef struct tagEcatConnPara {
    int32_t devType;    // the card library's device type
    uint16_t devIndex;
    uint16_t dcActCode;
    int32_t cycTime;    // exchange cycle time
    int32_t slvID;      // logical slave id of the joint module (1 to 40 behind the USB master)
    uint8_t opMode;
} EcatConnPara;

// The parameter block of one connection type; every type reads its own view.
typedef union tagConnParaBlock {
    CanConnPara can;
    TcpConnPara tcp;
    SerialPortConnPara serial;
    EcatConnPara ecat;
    uint8_t raw[116];
} ConnParaBlock;

// Agent block: where the agent server is, and what it opens for the device. The 117 bytes from
// targetConnType to the end of targetPara travel unchanged in the agent creation request.
typedef struct tagAgentConnPara {
    char targetIp[16];   // NUL-terminated unless full
    char localIp[16];
    uint16_t tarPort;
    uint16_t localPort;
    uint8_t targetConnType; // 1 CAN, 2 serial, 4 EtherCAT card, 5 USB EtherCAT master
    ConnParaBlock targetPara;
} AgentConnPara;

// The connection record a controller holds; every field a writer does not set is 0.
typedef struct tagMasterConnPara {
    uint8_t connType;    // 0 TCP, 1 CAN, 2 serial, 3 threaded serial, 4 EtherCAT card,
                         // 5 USB EtherCAT master, 6 UDP agent
    ConnParaBlock para;
    uint8_t isAgent;
    AgentConnPara agent;
    int32_t protType;    // 0 own CAN, 1 CANopen, 2/3 EtherCAT, 4 arm, 5 hand CAN,
                         // 6 hand RS-485, 7 serial encoder
} MasterConnPara;

#pragma pack(pop)

static_assert(sizeof(CanConnPara) == 28);
static_assert(sizeof(TcpConnPara) == 18);
static_assert(sizeof(EcatConnPara) == 17);
static_assert(sizeof(ConnParaBlock) == 116);
static_assert(sizeof(AgentConnPara) == 153);
static_assert(sizeof(MasterConnPara) == 275);

static_assert(offsetof(MasterConnPara, connType) == 0);
static_assert(offsetof(MasterConnPara, para) == 1);
static_assert(offsetof(MasterConnPara, isAgent) == 117);
static_assert(offsetof(MasterConnPara, agent) + offsetof(AgentConnPara, targetIp) == 118);
static_assert(offsetof(MasterConnPara, agent) + offsetof(AgentConnPara, localIp) == 134);
static_assert(offsetof(MasterConnPara, agent) + offsetof(AgentConnPara, tarPort) == 150);
static_assert(offsetof(MasterConnPara, agent) + offsetof(AgentConnPara, localPort) == 152);
static_assert(offsetof(MasterConnPara, agent) + offsetof(AgentConnPara, targetConnType) == 154);
static_assert(offsetof(MasterConnPara, agent) + offsetof(AgentConnPara, targetPara) == 155);
static_assert(offsetof(MasterConnPara, protType) == 271);

// The agent creation request carries this many bytes starting at targetConnType.
constexpr std::size_t kAgentTargetBlockSize = 117;
