#pragma once

// Status codes shared by every layer of the device stack. They live at the bottom layer
// because the adapter drivers and devices return them too; callers pass them up unchanged
// and the QML-facing methods turn failures into -1.
enum ErrCode : int {
    SUCCESS = 0,
    ERR_UNSUPPORTED_CMD = 1,
    ERR_NO_CONTROLLER = 2,
    ERR_DATA_MISSING = 4,
    ERR_INVALID_ARGUMENT = 5,

    ERR_CREATE_CONN_FAIL = 256,

    ERR_ENCODE_NO_BYTES = 512,
    ERR_DECODE_NO_ENTRY = 513,
    ERR_AGENT_BODY_LENGTH = 517,

    ERR_CONN_STATE = 768,
    ERR_ROUTE_WITHOUT_CONN = 769,

    ERR_TCP_NOT_CONNECTED = 1025,
    ERR_TCP_SEND_QUEUE_FULL = 1027,
    ERR_AGENT_LINK_SETUP = 1030,
    ERR_AGENT_LINK_NOT_CONFIRMED = 1031,

    // Opening the adapter failed: 1284 + r for an adapter result r in [-4, 0], else 1285.
    ERR_CAN_OPEN_BASE = 1280,
    ERR_CAN_OPEN_OTHER = 1285,
    ERR_CAN_INIT = 1286,
    ERR_CAN_START = 1287,
    ERR_CAN_NOT_OPEN = 1288,
    ERR_CAN_CHANNEL_QUEUE = 1289,
    ERR_CAN_ADAPTER_REFUSED = 1290,

    ERR_SERIAL_NOT_OPEN = 1536,
    ERR_SERIAL_OPEN_FAIL = 1537,
    ERR_SERIAL_WRITE_FAIL = 1538,
    ERR_SERIAL_PORT_BUSY = 1539,    // held by another program or user, or no permission for it
    ERR_SERIAL_PORT_MISSING = 1540, // no such port (unplugged)
    ERR_SERIAL_STATE_TIMEOUT = 2306,
};

// Device status for a failed adapter open result r.
constexpr int canOpenStatus(int adapterResult)
{
    return (adapterResult >= -4 && adapterResult <= 0) ? 1284 + adapterResult : ERR_CAN_OPEN_OTHER;
}
