/*
 * Binds the general MML parser to the joint-module commands. One table names the key that selects
 * a command's sub-command; the rows give the code and parameter names for each sub-command value,
 * and buildParaTable() turns them into the lookup table. parse() and encode() hand both tables to
 * the base class, which does the actual work. The definition order matters: objects in one source
 * file are initialized from top to bottom, and building the parameter table reads the other two.
 */
#include "MotorCmdParser.h"

#include "MotorTypeHelper.h"

namespace {

using P = MotorTypeHelper;

// A new command needs an entry here as well as rows below. Without the entry, encode() refuses the
// command before it looks at the parameter table, and buildParaTable() files its rows under an
// empty key. Matching is case-sensitive. The two run-mode commands select by RUNMODE, the others
// by PARATYPE.
const MmlCmdTable kCmdTable = {
    {"SET RUNMODE", "RUNMODE"},        {"SET DEVICEPARA", "PARATYPE"},
    {"SET CURRENTPARA", "PARATYPE"},   {"SET SPEEDPARA", "PARATYPE"},
    {"SET POSITIONPARA", "PARATYPE"},  {"SET SYSCMD", "PARATYPE"},
    {"SET COMMUPARA", "PARATYPE"},     {"SET MOTIONPARA", "PARATYPE"},
    {"SET KPDPARA", "PARATYPE"},       {"STR RUNMODETASK", "RUNMODE"},
};

const MmlTableRow kRows[] = {
    {"SET RUNMODE", "SPEED", P::MODE_SPEED, {"SPEED"}},
    {"SET RUNMODE", "CURRENT", P::MODE_CURRENT, {"CURRENT"}},
    {"SET RUNMODE", "POSITION", P::MODE_POSITION, {"POSITION"}},
    {"SET RUNMODE", "CYCLIC_POSITION", P::MODE_CYCLIC_SYNCHRONOUS_POSITION, {"CYCLIC_POSITION"}},
    {"SET RUNMODE", "CYCLIC_SPEED", P::MODE_CYCLIC_SYNCHRONOUS_SPEED, {"CYCLIC_SPEED"}},
    {"SET RUNMODE", "CYCLIC_TORQUE", P::MODE_CYCLIC_SYNCHRONOUS_TORQUE, {"CYCLIC_TORQUE"}},
    {"SET RUNMODE", "PROFILE_POSITION", P::MODE_PROFILE_POSITION,
     {"PROFILE_POSITION", "PROFILE_SPEED", "IMM"}},
    {"SET RUNMODE", "STOP", P::MODE_STOP, {}},

    {"SET DEVICEPARA", "MAX_MOTORTEMP", P::SET_MOTOR_TEMP_PROTECTION, {"MaxMotorTemp"}},
    {"SET DEVICEPARA", "MAX_PCBTEMP", P::SET_CIRCUIT_TEMP_PROTECTION, {"MaxPCBTemp"}},
    {"SET DEVICEPARA", "MAX_VOL", P::SET_MAX_VOLTAGE, {"MaxVoltage"}},
    {"SET DEVICEPARA", "NORMAL_VOL", P::SET_NORMAL_VOLTAGE, {"NormalVoltage"}},
    {"SET DEVICEPARA", "MIN_VOL", P::SET_MIN_VOLTAGE, {"MinVoltage"}},
    {"SET DEVICEPARA", "COMMAND_MODE", P::SET_ENCODER_COMMAND_MODE, {"CommandMode"}},

    {"SET CURRENTPARA", "MAX_CURRENT", P::SET_MAX_CURR_VALUE, {"MaxCurrent"}},
    {"SET CURRENTPARA", "MIN_CURRENT", P::SET_MIN_CURR_VALUE, {"MinCurrent"}},
    {"SET CURRENTPARA", "PROPORTIONAL", P::SET_CURRENT_KP, {"Proportional"}},
    {"SET CURRENTPARA", "INTEGRAL", P::SET_CURRENT_KI, {"Integral"}},
    {"SET CURRENTPARA", "DIFFERENTIAL", P::SET_CURRENT_KD, {"Differential"}},
    {"SET CURRENTPARA", "AUTOSET", P::SET_MAX_MIN_CURR_VALUE, {"AutoSet"}},

    {"SET SPEEDPARA", "MAX_ACC", P::SET_MAX_APP_ACCEL, {"MaxAcceleration"}},
    {"SET SPEEDPARA", "MIN_ACC", P::SET_MIN_APP_ACCEL, {"MinAcceleration"}},
    {"SET SPEEDPARA", "MAX_SPEED", P::SET_MAX_APP_SPEED, {"MaxSpeed"}},
    {"SET SPEEDPARA", "MIN_SPEED", P::SET_MIN_APP_SPEED, {"MinSpeed"}},
    {"SET SPEEDPARA", "PROPORTIONAL", P::SET_SPEED_KP, {"Proportional"}},
    {"SET SPEEDPARA", "INTEGRAL", P::SET_SPEED_KI, {"Integral"}},
    {"SET SPEEDPARA", "DIFFERENTIAL", P::SET_SPEED_KD, {"Differential"}},
    {"SET SPEEDPARA", "CONTOUR_ACC", P::SET_CONTOUR_ACCEL, {"ContourAcc"}},
    {"SET SPEEDPARA", "CONTOUR_ACC_ACC", P::SET_CONTOUR_ACCEL_ACCEL, {"ContourAccAcc"}},
    {"SET SPEEDPARA", "FEED_GAIN", P::SET_FEED_GAIN, {"FeedGain"}},
    {"SET SPEEDPARA", "FILTER_TIME", P::SET_FILTER_TIME, {"FilterTime"}},

    {"SET POSITIONPARA", "MAX_POS", P::SET_MAX_APP_POSITION, {"MaxPosition"}},
    {"SET POSITIONPARA", "MIN_POS", P::SET_MIN_APP_POSITION, {"MinPosition"}},
    {"SET POSITIONPARA", "PROPORTIONAL", P::SET_POSITION_KP, {"Proportional"}},
    {"SET POSITIONPARA", "INTEGRAL", P::SET_POSITION_KI, {"Integral"}},
    {"SET POSITIONPARA", "DIFFERENTIAL", P::SET_POSITION_KD, {"Differential"}},
    {"SET POSITIONPARA", "Offset", P::SET_POSITION_OFFSET, {"Offset"}},

    {"SET SYSCMD", "RESET_FAULT", P::CLEAR_ERROR, {}},
    {"SET SYSCMD", "STORE_FLASH", P::SAVE_PARAMETER, {}},
    {"SET SYSCMD", "ENTER_BOOTLOADER", P::ENTER_BOOTLOADER, {}},

    {"SET COMMUPARA", "CAN_ID", P::SET_CAN_ID, {"CanId"}},
    {"SET COMMUPARA", "BAUD_RATE", P::SET_BAUD_RATE, {"BaudRate"}},
    {"SET COMMUPARA", "TIME", P::SET_COMM_TIME, {"CspSyncTime", "HeartBeatTime"}},

    {"SET MOTIONPARA", "REDUCE_RATIO", P::SET_REDUC_RATIO, {"ReduceRatio"}},
    {"SET MOTIONPARA", "ENCODER_NUM", P::SET_MOTION_ENCODER_NUM, {"EncoderNum"}},
    {"SET MOTIONPARA", "ANGLE", P::SET_MOTION_ANGLE, {"Angle", "Speed", "Duration"}},
    {"SET MOTIONPARA", "RADIAN", P::SET_MOTION_RADIAN, {"Radian", "Speed", "Duration"}},
    {"SET MOTIONPARA", "RADIAN_PT", P::MODE_POSITION_TORQUE,
     {"Radian", "Speed", "Torque", "KP", "KD", "KT", "STEP", "Interval", "TMAX", "IMAX"}},
    {"SET MOTIONPARA", "MAX_ANGLE", P::SET_MOTION_MAX_ANGLE, {"MaxAngle"}},
    {"SET MOTIONPARA", "MIN_ANGLE", P::SET_MOTION_MIN_ANGLE, {"MinAngle"}},
    {"SET MOTIONPARA", "ANGLE_OFFSET", P::SET_MOTION_ANGLE_OFFSET, {"AngleOffset"}},
    {"SET MOTIONPARA", "ANGLE_ZERO", P::SET_MOTION_ANGLE_ZERO, {}},

    {"SET KPDPARA", "KP_MAX", P::SET_FORCE_KP_MAX, {"KpMax"}},
    {"SET KPDPARA", "KD_MAX", P::SET_FORCE_KD_MAX, {"KdMax"}},

    {"STR RUNMODETASK", "SPEED", P::RUNMODE_TASK_SPEED,
     {"BEGIN_SPEED", "END_SPEED", "STEP", "Interval", "StayTime", "RANDOM_SPEED"}},
    {"STR RUNMODETASK", "CURRENT", P::RUNMODE_TASK_CURRENT,
     {"BEGIN_CURRENT", "END_CURRENT", "STEP", "Interval", "StayTime", "RANDOM_CURRENT"}},
    {"STR RUNMODETASK", "POSITION", P::RUNMODE_TASK_POSITION,
     {"BEGIN_POS_OFFSET", "END_POS_OFFSET", "STEP", "Interval", "StayTime", "RANDOM_POS"}},
    {"STR RUNMODETASK", "FEEDFORWARD_POS", P::RUNMODE_TASK_FEEDFORWARD_POS,
     {"AMPLITUDE", "CYCLE", "Interval", "StayTime"}},
    {"STR RUNMODETASK", "FEEDFORWARD_POS_OUT", P::RUNMODE_TASK_FEEDFORWARD_POS_OUT,
     {"AMPLITUDE", "CYCLE", "Interval", "StayTime"}},
};

// Built once at program start, read-only afterwards.
const MmlParaTable kParaTable = MmlCmdParser::buildParaTable(kCmdTable, kRows);

} // namespace

// Both accessors return references to tables that live as long as the program. Initializers of
// static objects in other source files must not rely on them, as the tables may not be built yet.
const MmlCmdTable &MotorCmdParser::cmdTable() { return kCmdTable; }
const MmlParaTable &MotorCmdParser::paraTable() { return kParaTable; }

// The base class must be named in the call: this overload hides the inherited one, so an
// unqualified call would not compile.
int MotorCmdParser::parse(const QString &line, MmlCmd &out, QString *refusal)
{
    return MmlCmdParser::parse(line, kCmdTable, kParaTable, out, refusal);
}

// Takes an already tokenized line and gives no reason on failure. Items without "=" are gone by
// then, so "Angle=12,5" would arrive as Angle 12; parse() is the entry that refuses it.
int MotorCmdParser::encode(const QJsonObject &parsed, MmlCmd &out)
{
    return MmlCmdParser::encode(parsed, kCmdTable, kParaTable, out);
}

// Looks at the command word alone: "SET RUNMODE" is true even if the line's RUNMODE value is
// unknown and encode() will refuse it. Case and blanks must match exactly.
bool MotorCmdParser::isMotorCmd(const QString &cmd)
{
    return kCmdTable.contains(cmd);
}
