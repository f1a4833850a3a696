#pragma once

#include "MotorCtrlCmd.h"
#include "MotorQueryResult.h"

#include <cstdint>
#include <cstring>

// Command types of MotorCtrlCmd that the joint-module controllers execute, and the layouts of
// their values (value n = the little-endian int32 at data[4n], see cmdValue). Both joint-module
// controllers accept the same records; docs/joint-module-protocol.md and docs/canopen.md say what
// each becomes on the wire.
enum MotorCmdType : uint8_t {
    // sub = control code (request type - 1000: 0 servo on ... 9 enter bootloader); value 0.
    MOTOR_CMD_CONTROL = 1,
    // sub = parameter index; value 0 = the new value; data[4] = the parameter group (100..110).
    MOTOR_CMD_SET_PARA = 2,
    // sub = run mode (request type - 1500); value 0 = target (position, speed or current),
    // value 1 = second value (profile speed); data[8] = profile control word. For the cyclic
    // synchronous position mode value 0 is the speed and value 1 the position.
    MOTOR_CMD_RUN_MODE = 3,
    // sub = index in group 108 (force control); value 0 = the bits of a float.
    MOTOR_CMD_SET_FORCE_PARA = 4,
    // sub = index in group 110 (PT limits); value 0 = the bits of a float.
    MOTOR_CMD_SET_PT_PARA = 5,
    // Live current, speed and position (GET_CURR_SPEED_POS); answered as three query results
    // (102, 2), (103, 4) and (104, 2).
    MOTOR_CMD_LIVE_QUERY = 6,
    // sub = step 0..6 (prepare, handshake, block header, block check, data, block end, commit).
    MOTOR_CMD_FILE_DOWNLOAD = 10,
    // PT parameter record (the pt fields): becomes the controller's PT scaling.
    MOTOR_CMD_PT_CONFIG = 15,
    // PT control record: packed into one PT frame within the scaling.
    MOTOR_CMD_PT_DATA = 16,
    // 100..110: read the parameter (group = command type, index = sub).
    MOTOR_CMD_QUERY_FIRST = 100,
    MOTOR_CMD_QUERY_LAST = 110,
};

constexpr int kMotorControlCodeCount = 10; // 1000..1009
constexpr int kMotorRunModeCount = 23;     // 1500..1522
constexpr int kFileDownloadStepCount = 7;

// Result kinds beyond the parameter groups (cmdType of MotorQueryResult).
enum MotorRspType : uint8_t {
    MOTOR_RSP_CONTROL = MOTOR_CMD_CONTROL,        // sub = control code, value = module result
    MOTOR_RSP_FILE_DOWNLOAD = MOTOR_CMD_FILE_DOWNLOAD, // sub = step 0..4, low byte of value = result
    // PT status: raw.len = 24, raw.data = six little-endian floats: error, position (rad),
    // speed (rad/s), current (A), coil and board temperature (degC); raw.canId the frame's id.
    MOTOR_RSP_PT_STATUS = MOTOR_CMD_PT_DATA,
    // A captured raw frame: raw.canId, raw.len, raw.data as received.
    MOTOR_RSP_RAW_FRAME = 200,
};

inline MotorCtrlCmd makeMotorQuery(uint8_t group, uint8_t index)
{
    return makeMotorCtrlCmd(group, index);
}

inline MotorCtrlCmd makeMotorParaWrite(uint8_t group, uint8_t index, int32_t value)
{
    MotorCtrlCmd cmd = makeMotorCtrlCmd(MOTOR_CMD_SET_PARA, index);
    setCmdValue(cmd, 0, value);
    cmd.data[4] = group;
    return cmd;
}

inline MotorCtrlCmd makeMotorFloatWrite(MotorCmdType type, uint8_t index, float value)
{
    MotorCtrlCmd cmd = makeMotorCtrlCmd(type, index);
    int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    setCmdValue(cmd, 0, bits);
    return cmd;
}

inline MotorCtrlCmd makeMotorRunMode(int modeIndex, int32_t value, int32_t value1 = 0, uint8_t controlWord = 0)
{
    MotorCtrlCmd cmd = makeMotorCtrlCmd(MOTOR_CMD_RUN_MODE, static_cast<uint8_t>(modeIndex));
    setCmdValue(cmd, 0, value);
    setCmdValue(cmd, 1, value1);
    cmd.data[8] = controlWord;
    return cmd;
}

inline MotorCtrlCmd makeMotorControl(int code, int32_t value = 0)
{
    MotorCtrlCmd cmd = makeMotorCtrlCmd(MOTOR_CMD_CONTROL, static_cast<uint8_t>(code));
    setCmdValue(cmd, 0, value);
    return cmd;
}

// Mode indices (request type - 1500) the controllers give a frame to.
namespace motormode {
constexpr int Current = 0, Speed = 1, Position = 2, PositionOut = 3, Torque = 4, Stop = 5,
              ProfilePosition = 6, ProfileSpeed = 7, ProfileTorque = 8, Csp = 10, Css = 11, Cst = 12,
              ProfilePosition8Byte = 19, Pt = 21;
}

// Control codes (request type - 1000).
namespace motorcontrol {
constexpr int ServoOn = 0, ServoOff = 1, SaveParameter = 2, ClearError = 3, Brake = 4, CanChange = 5,
              EnabledBrake = 6, DisabledBrake = 7, FactoryReset = 8, EnterBootloader = 9;
}
