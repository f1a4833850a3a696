/*
 * Lists the joint module's parameters, each with its access, default, live source and unit, and
 * finds one by its (group, index) pair. entries hands out the whole list for walking, find a
 * single row; both refer to the same constant table, so run-time values have to be kept by the
 * user of the table. Every default is a 32-bit integer, and in the float groups 108 and 110 that
 * integer carries the bits of a float. Access and live source are only recorded here; acting on
 * them is the caller's part.
 */
#include "JointParamTable.h"

#include <bit>
#include <iterator>

namespace jointparam {
namespace {

// Keeps the bits of the float, not its numeric value: fbits(10.0f) gives 0x41200000, where an
// ordinary conversion would give 10. Reading such a default as an integer therefore yields a
// meaningless number, and isFloat has to be true in each row that uses this function.
constexpr int32_t fbits(float v)
{
    // bit_cast works in constant expressions, which the constexpr table requires, and compiles
    // only if both types have the same size.
    return std::bit_cast<int32_t>(v);
}

// Motor model word: resistor (bits 0-7), actuator type (8-15), pole pairs (16-23), brake voltage
// (24-31, non-zero for the B variant).
constexpr int32_t kDefaultModel = 10 | (5 << 8) | (14 << 16);

using L = Live;
// Rows are sorted by group and index, but with gaps: 103 has no index 5, and 104 has no 3 or 8. A
// row's place therefore says nothing about its index. Each pair may occur only once, and rows with
// a live source are all ReadOnly. Some defaults are packed: the model word is 0x000E050A (14, 5
// and 10 from the top), and 80 | (500 << 16) is gain 80 with band speed 500, or 32768080 as one
// number. In group 110 torque lists its maximum first, current its minimum.
constexpr Entry kEntries[] = {
    // 100: device information and protection limits
    {100, 0, "GET_MOTOR_MODEL", ReadOnly, false, kDefaultModel, L::Stored, "packed word"},
    {100, 1, "GET_HARDWARE_VERSION", ReadOnly, false, 0x01020003, L::Stored, "version word"},
    {100, 2, "GET_ERROR_STATUS", ReadOnly, false, 0, L::ErrorWord, "error bits"},
    {100, 3, "GET_BUS_VOLTAGE", ReadOnly, false, 48, L::BusVoltage, "V"},
    {100, 4, "GET_TEMP", ReadOnly, false, 25, L::MotorTemp, "degC"},
    {100, 5, "GET_CIRCUIT_BOARD_TEMP", ReadOnly, false, 25, L::BoardTemp, "degC"},
    {100, 6, "GET_MOTOR_TEMP_PROTECTION", ReadWrite, false, 90, L::Stored, "degC"},
    {100, 7, "GET_CIRCUIT_TEMP_PROTECTION", ReadWrite, false, 85, L::Stored, "degC"},
    {100, 8, "GET_MAX_VOLTAGE", ReadWrite, false, 60, L::Stored, "V"},
    {100, 9, "GET_NORMAL_VOLTAGE", ReadWrite, false, 48, L::Stored, "V"},
    {100, 10, "GET_MIN_VOLTAGE", ReadWrite, false, 18, L::Stored, "V"},
    {100, 11, "GET_BATTERY_VOLTAGE", ReadOnly, false, 360, L::Stored, "0.01 V"},
    {100, 12, "GET_BRAKE", ReadWrite, false, 0, L::Stored, "0 released, 1 engaged"},
    {100, 13, "GET_SOFTWARE_VERSION", ReadOnly, false, 0x00020108, L::Stored, "version word"},
    {100, 14, "GET_NTC_TYPE", ReadWrite, false, 1, L::Stored, "type"},
    {100, 15, "SET_BAUD_RATE", WriteOnly, false, 1000, L::Stored, "kbit/s, after a power cycle"},
    {100, 16, "SET_CAN_ID", WriteOnly, false, 0, L::Stored, "module id, after a power cycle"},
    {100, 17, "SET_COMM_TIME", WriteOnly, false, 0, L::Stored, "ms"},
    // 101: run mode
    {101, 0, "GET_MOTOR_RUN_MODE", ReadOnly, false, 5, L::RunMode, "mode (request type - 1500)"},
    // 102: current loop
    {102, 0, "GET_MAX_CURR_VALUE", ReadWrite, false, 10000, L::Stored, "mA"},
    {102, 1, "GET_MIN_CURR_VALUE", ReadWrite, false, -10000, L::Stored, "mA"},
    {102, 2, "GET_I_Q", ReadOnly, false, 0, L::CurrentIq, "mA"},
    {102, 3, "GET_I_Q_KALMAN", ReadOnly, false, 0, L::CurrentFiltered, "mA"},
    {102, 4, "GET_MAX_CURR_ABSOLUTE", ReadWrite, false, 15000, L::Stored, "mA"},
    {102, 5, "GET_RATED_CURRENT", ReadWrite, false, 5000, L::Stored, "mA"},
    {102, 6, "GET_CURRENT_KP", ReadWrite, false, 300, L::Stored, "gain"},
    {102, 7, "GET_CURRENT_KI", ReadWrite, false, 50, L::Stored, "gain"},
    {102, 8, "GET_CURRENT_KD", ReadWrite, false, 0, L::Stored, "gain"},
    {102, 9, "SET_MAX_MIN_CURR_VALUE", WriteOnly, false, 10000, L::Stored, "mA, both limits"},
    // 103: speed loop
    {103, 0, "GET_MAX_APP_ACCEL", ReadWrite, false, 20000, L::Stored, "0.01 Hz/s"},
    {103, 1, "GET_MIN_APP_ACCEL", ReadWrite, false, -20000, L::Stored, "0.01 Hz/s"},
    {103, 2, "GET_MAX_APP_SPEED", ReadWrite, false, 5000, L::Stored, "0.01 Hz"},
    {103, 3, "GET_MIN_APP_SPEED", ReadWrite, false, -5000, L::Stored, "0.01 Hz"},
    {103, 4, "GET_SPEED", ReadOnly, false, 0, L::Speed, "0.01 Hz"},
    {103, 6, "GET_SPEED_KP", ReadWrite, false, 100, L::Stored, "gain (low 16) | band speed (high 16)"},
    {103, 7, "GET_SPEED_KP_SLOW", ReadWrite, false, 80 | (500 << 16), L::Stored, "gain | band speed"},
    {103, 8, "GET_SPEED_KP_HIGH", ReadWrite, false, 120 | (3000 << 16), L::Stored, "gain | band speed"},
    {103, 9, "GET_SPEED_KI", ReadWrite, false, 10, L::Stored, "gain | band speed"},
    {103, 10, "GET_SPEED_KI_SLOW", ReadWrite, false, 8 | (500 << 16), L::Stored, "gain | band speed"},
    {103, 11, "GET_SPEED_KI_HIGH", ReadWrite, false, 12 | (3000 << 16), L::Stored, "gain | band speed"},
    {103, 12, "GET_SPEED_KD", ReadWrite, false, 0, L::Stored, "gain"},
    {103, 13, "GET_CONTOUR_ACCEL", ReadWrite, false, 10000, L::Stored, "0.01 Hz/s"},
    {103, 14, "GET_CONTOUR_ACCEL_ACCEL", ReadWrite, false, 100000, L::Stored, "0.01 Hz/s^2"},
    {103, 15, "SET_CONTOUR_SPEED", WriteOnly, false, 1000, L::Stored, "0.01 Hz"},
    // 104: position loop
    {104, 0, "GET_MAX_APP_POSITION", ReadWrite, false, 100000000, L::Stored, "counts"},
    {104, 1, "GET_MIN_APP_POSITION", ReadWrite, false, -100000000, L::Stored, "counts"},
    {104, 2, "GET_CURRENT_POSITION", ReadOnly, false, 0, L::Position, "counts"},
    {104, 4, "GET_POSITION_KP", ReadWrite, false, 50, L::Stored, "gain"},
    {104, 5, "GET_POSITION_KI", ReadWrite, false, 0, L::Stored, "gain"},
    {104, 6, "GET_POSITION_KD", ReadWrite, false, 0, L::Stored, "gain"},
    {104, 7, "GET_POSITION_OFFSET", ReadWrite, false, 0, L::Stored, "counts"},
    {104, 9, "GET_FOLLOW_ERROR_POSITION", ReadWrite, false, 10000000, L::Stored, "counts"},
    {104, 10, "GET_FOLLOW_ERROR_TIME", ReadWrite, false, 100, L::Stored, "ms"},
    // 105: torque
    {105, 0, "GET_TORQUE", ReadOnly, false, 0, L::Torque, "0.01 Nm"},
    {105, 1, "GET_TORQUE_KP", ReadWrite, false, 100, L::Stored, "gain"},
    {105, 2, "GET_TORQUE_KI", ReadWrite, false, 10, L::Stored, "gain"},
    {105, 3, "GET_TORQUE_KD", ReadWrite, false, 0, L::Stored, "gain"},
    {105, 4, "GET_MAX_TORQUE", ReadWrite, false, 3000, L::Stored, "0.01 Nm"},
    {105, 5, "GET_MIN_TORQUE", ReadWrite, false, -3000, L::Stored, "0.01 Nm"},
    {105, 6, "GET_TORQUE_SLOPE", ReadWrite, false, 1000, L::Stored, "0.01 Nm/s"},
    // 106: output-side position
    {106, 0, "GET_OUT_POSITION_OFFSET", ReadWrite, false, 0, L::Stored, "output counts"},
    {106, 1, "GET_OUT_MAX_APP_POSITION", ReadWrite, false, 131072, L::Stored, "output counts"},
    {106, 2, "GET_OUT_MIN_APP_POSITION", ReadWrite, false, -131072, L::Stored, "output counts"},
    {106, 3, "GET_CURRENT_POSITION_OUT", ReadOnly, false, 0, L::PositionOut, "output counts (2^18/turn)"},
    // 107: encoder
    {107, 0, "GET_ENCODER_OFFSET", ReadWrite, false, 0, L::Stored, "counts"},
    {107, 1, "GET_ENCODER_STATUS", ReadOnly, false, 0, L::EncoderStatus, "0 ok"},
    {107, 2, "GET_ENCODER_WORK_MODE", ReadWrite, false, 0, L::Stored, "mode"},
    {107, 3, "GET_ENCODER_COMMAND_MODE", ReadWrite, false, 1, L::Stored, "0 PT frames, 1 8-byte commands"},
    // 108: force control (floats)
    {108, 0, "GET_FORCE_KP", ReadWrite, true, fbits(10.0f), L::Stored, "float"},
    {108, 1, "GET_FORCE_KD", ReadWrite, true, fbits(0.5f), L::Stored, "float"},
    {108, 2, "GET_FORCE_KT", ReadWrite, true, fbits(0.1f), L::Stored, "float, Nm/A"},
    {108, 3, "GET_FORCE_KI", ReadWrite, true, fbits(0.0f), L::Stored, "float"},
    {108, 4, "GET_FORCE_KILIMIT", ReadWrite, true, fbits(0.0f), L::Stored, "float"},
    {108, 5, "GET_FORCE_KP_MAX", ReadWrite, true, fbits(500.0f), L::Stored, "float"},
    {108, 6, "GET_FORCE_KD_MAX", ReadWrite, true, fbits(5.0f), L::Stored, "float"},
    // 109: reduction ratio
    {109, 0, "GET_REDUC_RATIO", ReadWrite, false, 101, L::Stored, "ratio"},
    // 110: PT mode limits (floats)
    {110, 0, "GET_PTTORQUE_MAX", ReadWrite, true, fbits(50.0f), L::Stored, "float, Nm"},
    {110, 1, "GET_PTTORQUE_MIN", ReadWrite, true, fbits(-50.0f), L::Stored, "float, Nm"},
    {110, 2, "GET_PTINTENSITY_MIN", ReadWrite, true, fbits(-10.0f), L::Stored, "float, A"},
    {110, 3, "GET_PTINTENSITY_MAX", ReadWrite, true, fbits(10.0f), L::Stored, "float, A"},
};

} // namespace

// Gives the rows in table order, write-only ones included, so a caller that wants only readable
// parameters has to filter by access. The rows live as long as the program, and pointers to them
// stay valid.
std::span<const Entry> entries()
{
    return kEntries;
}

// Answers only whether the pair exists and what is recorded for it. A row is returned whatever its
// access: find(100, 15) gives SET_BAUD_RATE although it cannot be read back, so callers check
// access themselves before they read or write.
const Entry *find(uint8_t group, uint8_t index)
{
    // The gaps in the indices rule out computing a row's position from the pair, hence the scan;
    // an unknown pair costs a full pass.
    for (const Entry &e : kEntries) {
        // Both parts have to match, since index numbers start again at 0 in each group: index 2 is
        // the error status in group 100 but the measured current in group 102.
        if (e.group == group && e.index == index)
            return &e;
    }
    // Reached for a gap such as (103, 5) as well as for a group outside 100 to 110, so callers
    // need no range check of their own but must test for nullptr.
    return nullptr;
}

} // namespace jointparam
