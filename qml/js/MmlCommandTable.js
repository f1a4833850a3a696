.pragma library
// The command panel's table of MML commands, in picker order: per command the objects it
// addresses, the key of its sub-command and, per sub-command value, its parameters with the hint
// shown as the input's tool tip. The facade reads lists out of it (getCmdNameList and friends).

function p(name, prompt) {
    return prompt === undefined ? { paraName: name } : { paraName: name, prompt: prompt }
}

function sub(value, paras) {
    return paras === undefined ? { subCmdEnum: value } : { subCmdEnum: value, paras: paras }
}

function command(cmd, type, subCmdName, subCmds) {
    return { cmd: cmd, type: type, subCmdName: subCmdName, subCmds: subCmds }
}

var finger = [p("Position", "0~90")]

var table = { commands: [
    command("SET MOTIONPARA", "Joint", "PARATYPE", [
        sub("ANGLE", [p("Angle", "-720~720"), p("Speed", "0~9999"), p("Duration", "0~4294967295")]),
        sub("RADIAN", [p("Radian", "-12.5664~12.5664"), p("Speed", "0~9999"), p("Duration", "0~4294967295")]),
        sub("RADIAN_PT", [p("Radian", "-12.5664~12.5664"), p("Speed", "-18~18"), p("Torque"), p("KP", "0~500"),
                          p("KD", "0.1~50.0"), p("KT", "0.001~1.0"), p("TMAX"), p("IMAX"),
                          p("STEP", "0.001~1.0(rad)"), p("Interval", "1~100(ms)")]),
        sub("REDUCE_RATIO", [p("ReduceRatio", "51, 81, 101, 121")]),
        sub("ENCODER_NUM", [p("EncoderNum", "1, 2")]),
        sub("MAX_ANGLE", [p("MaxAngle", "0~720")]),
        sub("MIN_ANGLE", [p("MinAngle", "-720~0")])
    ]),
    command("SET RUNMODE", "Joint", "RUNMODE", [
        sub("SPEED", [p("SPEED", "-9999~9999")]),
        sub("CURRENT", [p("CURRENT", "-100000~100000")]),
        sub("POSITION", [p("POSITION", "+/-2147483647")]),
        sub("CYCLIC_POSITION", [p("CYCLIC_POSITION", "+/-2147483647")]),
        sub("CYCLIC_SPEED", [p("CYCLIC_SPEED", "-9999~9999")]),
        sub("CYCLIC_TORQUE", [p("CYCLIC_TORQUE", "-100~100")]),
        sub("PROFILE_POSITION", [p("PROFILE_POSITION", "+/-2147483647"), p("PROFILE_SPEED", "0~9999"),
                                 p("IMM", "0:顺序,1:立即,2:相对")]),
        sub("STOP")
    ]),
    command("SET DEVICEPARA", "Joint", "PARATYPE", [
        sub("MAX_MOTORTEMP", [p("MaxMotorTemp", "0~100")]),
        sub("MAX_PCBTEMP", [p("MaxPCBTemp", "0~100")]),
        sub("MAX_VOL", [p("MaxVoltage", "20~60")]),
        sub("MIN_VOL", [p("MinVoltage", "20~60")]),
        // the 8-byte command control mode: 0 PT mode, 1 profile commands
        sub("COMMAND_MODE", [p("CommandMode", "0~1")])
    ]),
    command("SET CURRENTPARA", "Joint", "PARATYPE", [
        sub("MAX_CURRENT", [p("MaxCurrent", "0~100000")]),
        sub("MIN_CURRENT", [p("MinCurrent", "-100000~0")]),
        sub("PROPORTIONAL", [p("Proportional", "0~10000")]),
        sub("INTEGRAL", [p("Integral", "0~10000")]),
        sub("AUTOSET", [p("AutoSet", "0~10000")])
    ]),
    command("SET SPEEDPARA", "Joint", "PARATYPE", [
        sub("MAX_ACC", [p("MaxAcceleration", "0~100")]),
        sub("MIN_ACC", [p("MinAcceleration", "-100~0")]),
        sub("MAX_SPEED", [p("MaxSpeed", "0~9999")]),
        sub("MIN_SPEED", [p("MinSpeed", "-9999~0")]),
        sub("PROPORTIONAL", [p("Proportional", "0~10000")]),
        sub("INTEGRAL", [p("Integral", "0~10000")]),
        sub("CONTOUR_SPD", [p("ContourSpeed", "0~10000")]),
        sub("CONTOUR_ACC", [p("ContourAcc", "0~10000")]),
        sub("CONTOUR_ACC_ACC", [p("ContourAccAcc", "0~10000")]),
        sub("FEED_GAIN", [p("FeedGain", "0~10000")]),
        sub("FILTER_TIME", [p("FilterTime", "0~10000")])
    ]),
    command("SET POSITIONPARA", "Joint", "PARATYPE", [
        sub("MAX_POS", [p("MaxPosition", "+/-2147483647")]),
        sub("MIN_POS", [p("MinPosition", "+/-2147483647")]),
        sub("PROPORTIONAL", [p("Proportional", "0~10000")]),
        sub("DIFFERENTIAL", [p("Differential", "0~10000")]),
        sub("Offset", [p("Offset", "+/-2147483647")])
    ]),
    command("SET SYSCMD", "Joint", "PARATYPE", [
        sub("RESET_FAULT"), sub("FACTORY_RESET"), sub("STORE_FLASH"), sub("RESTORE_FLASH"), sub("ENTER_BOOTLOADER")
    ]),
    command("SET COMMUPARA", "Joint", "PARATYPE", [
        sub("CAN_ID", [p("CanId", "1~127")]),
        sub("BAUD_RATE", [p("BaudRate", "50,100,125,250,500,1000")]),
        sub("TIME", [p("CspSyncTime", "0~65535"), p("HeartBeatTime", "0~65535")])
    ]),
    command("SET KPDPARA", "Joint", "PARATYPE", [
        sub("KP", [p("Kp", "0~500")]),
        sub("KD", [p("Kd", "0~50")]),
        sub("KT", [p("Kt", "0~50")]),
        sub("KP_MAX", [p("KpMax", "0~500")]),
        sub("KD_MAX", [p("KdMax", "0~50")])
    ]),
    command("STR RUNMODETASK", "Joint", "RUNMODE", [
        sub("SPEED", [p("RANDOM_SPEED"), p("BEGIN_SPEED"), p("END_SPEED"), p("STEP"), p("Interval")]),
        sub("CURRENT", [p("RANDOM_CURRENT"), p("BEGIN_CURRENT"), p("END_CURRENT"), p("STEP"), p("Interval")]),
        sub("POSITION", [p("RANDOM_POS", "0:不随机  1:随机"), p("BEGIN_POS_OFFSET"), p("END_POS_OFFSET"), p("STEP"),
                         p("Interval")]),
        sub("FEEDFORWARD_POS", [p("AMPLITUDE"), p("CYCLE", "s"), p("Interval", "1~5ms")]),
        sub("FEEDFORWARD_POS_OUT", [p("AMPLITUDE"), p("CYCLE", "s"), p("Interval", "1~5ms")])
    ]),
    command("SET HANDACTION", "Hand", "ACTION", [
        sub("OPEN"), sub("CLOSE"), sub("MOVE_INDEX"), sub("MOVE_MID"), sub("MOVE_RING"), sub("MOVE_LITTLE"),
        sub("OK_GESTURE")
    ]),
    command("SET HANDPOS", "Hand", "TYPE", [
        sub("ALLPOS", [p("LittleFinger", "0~90"), p("RingFinger", "0~90"), p("MiddleFinger", "0~90"),
                       p("IndexFinger", "0~90"), p("ThumbUpFinger", "0~90"), p("ThumbDownFinger", "0~90")])
    ]),
    command("SET FINGERPOS", "Hand", "FINGER", [
        sub("LITTLE_FINGER", finger), sub("RING_FINGER", finger), sub("MIDDLE_FINGER", finger),
        sub("INDEX_FINGER", finger), sub("THUMB_UP", finger), sub("THUMB_DOWN", finger)
    ]),
    command("SET SUSPENDTIME", "All", "PARATYPE", [sub("BY_TIME")])
] }

// Input type of a parameter's field: these keys take real numbers, every other an integer.
var floatKeys = ["Angle", "Radian", "MaxAngle", "MinAngle", "KD", "KT", "TMAX", "IMAX", "STEP"]

function inputType(key) {
    return floatKeys.indexOf(key) >= 0 ? "float" : "yi10"
}
