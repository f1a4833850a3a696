import QtQuick
import MotorTypeHelper 1.0
import "../../components"
import "../../components/basic"
import "../../js/PromptDialog.js" as PromptDialog
import "../../js/MotorTypeTable.js" as MotorTypes

// The stored parameters of one workspace joint on CAN, filled once from the values the facade
// holds; the tree writes and saves each edit.
CWindow {
    id: winParameter
    width: 420
    height: 960
    visible: true
    title: qsTr("参数设置 ") + dialogCtrlName
    tcolor: gConfig.armtitleTextColor
    tbold: true

    property int dialogCtrlId: 0
    property int dialogCanType: 0
    property string dialogCtrlName: ""

    property var actTypeDescripeMap: MotorTypes.jointTable
    // The joint's workspace record (`model` of the menu that opened the window).
    property var jointRecord: typeof model !== "undefined" ? model : null

    // Speed rows and model text of a module whose actuator type has no record: the widest range.
    readonly property var unknownActuatorType: ({ description: qsTr("未知型号"), typeMax: "number40",
                                                  rangeMax: "0~9999", typeMin: "number-40", rangeMin: "-9999~0" })

    function isOwnProtocol() { return dialogCanType === 0 || dialogCanType === 4 || dialogCanType === 5 }
    function has(object, key) { return object[key] !== undefined && object[key] !== "无" }

    function buildOwnProtocolTree(object) {
        var t = treeView_setting
        var P = MotorTypeHelper
        var record = has(object, "MOTOR_ACTUATOR_TYPE") ? actTypeDescripeMap[object["MOTOR_ACTUATOR_TYPE"]] : undefined
        if (record === undefined)
            record = unknownActuatorType
        function edit(group, icon, title, setType, getType, key, validator, prompt) {
            t.addModelData(group, icon, title, setType, getType, key, "textField", Number(object[key]), validator, prompt)
        }
        function text(group, icon, title, type, key, shown) {
            t.addModelData(group, icon, title, type, type, key, "text", shown, "", shown)
        }
        var pid = gConfig.treeGroupIconPid, temp = gConfig.treeGroupIconTemp, volt = gConfig.treeGroupIconVoltage
        var accel = gConfig.treeGroupIconAccel, cur = gConfig.treeGroupIconCurrent, spd = gConfig.treeGroupIconSpeed
        var pos = gConfig.treeGroupIconPosition, basic = gConfig.treeGroupIconBasic
        var hw = String(object["GET_HARDWARE_VERSION"] === undefined ? "" : object["GET_HARDWARE_VERSION"]).toLowerCase()

        edit("PID", pid, QT_TR_NOOP("位置环比例"), P.SET_POSITION_KP, P.GET_POSITION_KP, "GET_POSITION_KP", "number50", "0~10000")
        edit("PID", pid, QT_TR_NOOP("位置环微分"), P.SET_POSITION_KD, P.GET_POSITION_KD, "GET_POSITION_KD", "number50", "0~10000")
        if (hw.slice(-4) !== "0a05") {
            edit("PID", pid, QT_TR_NOOP("速度环比例"), P.SET_SPEED_KP, P.GET_SPEED_KP, "GET_SPEED_KP", "number41", "1~9999")
            edit("PID", pid, QT_TR_NOOP("速度环积分"), P.SET_SPEED_KI, P.GET_SPEED_KI, "GET_SPEED_KI", "number50", "0~10000")
        }
        if (has(object, "GET_CURRENT_KP")) {
            edit("PID", pid, QT_TR_NOOP("电流环比例"), P.SET_CURRENT_KP, P.GET_CURRENT_KP, "GET_CURRENT_KP", "number50", "0~10000")
            edit("PID", pid, QT_TR_NOOP("电流环积分"), P.SET_CURRENT_KI, P.GET_CURRENT_KI, "GET_CURRENT_KI", "number50", "0~10000")
        }
        if (has(object, "GET_TORQUE_KP")) {
            edit("PID", pid, QT_TR_NOOP("扭矩环比例"), P.SET_TORQUE_KP, P.GET_TORQUE_KP, "GET_TORQUE_KP", "number50", "0~10000")
            edit("PID", pid, QT_TR_NOOP("扭矩环积分"), P.SET_TORQUE_KI, P.GET_TORQUE_KI, "GET_TORQUE_KI", "number50", "0~10000")
            edit("PID", pid, QT_TR_NOOP("扭矩环微分"), P.SET_TORQUE_KD, P.GET_TORQUE_KD, "GET_TORQUE_KD", "number50", "0~10000")
        }
        if (has(object, "GET_CIRCUIT_TEMP_PROTECTION")) {
            edit(QT_TR_NOOP("温度保护"), temp, QT_TR_NOOP("板温度保护值(℃)"), P.SET_CIRCUIT_TEMP_PROTECTION, P.GET_CIRCUIT_TEMP_PROTECTION,
                 "GET_CIRCUIT_TEMP_PROTECTION", "number100", "0~100")
            edit(QT_TR_NOOP("温度保护"), temp, QT_TR_NOOP("电机温度保护值(℃)"), P.SET_MOTOR_TEMP_PROTECTION, P.GET_MOTOR_TEMP_PROTECTION,
                 "GET_MOTOR_TEMP_PROTECTION", "number100", "0~100")
        }
        if (has(object, "GET_MAX_VOLTAGE")) {
            edit(QT_TR_NOOP("电压"), volt, QT_TR_NOOP("最大电压(V)"), P.SET_MAX_VOLTAGE, P.GET_MAX_VOLTAGE, "GET_MAX_VOLTAGE", "number100", "20~60")
            edit(QT_TR_NOOP("电压"), volt, QT_TR_NOOP("最小电压(V)"), P.SET_MIN_VOLTAGE, P.GET_MIN_VOLTAGE, "GET_MIN_VOLTAGE", "number100", "20~60")
        }
        edit(QT_TR_NOOP("加速度"), accel, QT_TR_NOOP("最大正向加速度(0.01Hz/ms)"), P.SET_MAX_APP_ACCEL, P.GET_MAX_APP_ACCEL,
             "GET_MAX_APP_ACCEL", "number100", "0~100")
        edit(QT_TR_NOOP("加速度"), accel, QT_TR_NOOP("最大反向加速度(0.01Hz/ms)"), P.SET_MIN_APP_ACCEL, P.GET_MIN_APP_ACCEL,
             "GET_MIN_APP_ACCEL", "number-100", "-100~0")
        if (has(object, "GET_CONTOUR_ACCEL"))
            edit(QT_TR_NOOP("加速度"), accel, QT_TR_NOOP("轮廓加速度(cnt/s/s)"), P.SET_CONTOUR_ACCEL, P.GET_CONTOUR_ACCEL,
                 "GET_CONTOUR_ACCEL", "number80", "0~1310720(cnt/s^2)")
        if (has(object, "GET_CONTOUR_ACCEL_ACCEL"))
            edit(QT_TR_NOOP("加速度"), accel, QT_TR_NOOP("轮廓加加速度(cnt/s/s)"), P.SET_CONTOUR_ACCEL_ACCEL, P.GET_CONTOUR_ACCEL_ACCEL,
                 "GET_CONTOUR_ACCEL_ACCEL", "number80", "0~1310720(cnt/s^3)")
        edit(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最大正电流(mA)"), P.SET_MAX_CURR_VALUE, P.GET_MAX_CURR_VALUE, "GET_MAX_CURR_VALUE",
             "number60", "0~100000")
        edit(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最小负电流(mA)"), P.SET_MIN_CURR_VALUE, P.GET_MIN_CURR_VALUE, "GET_MIN_CURR_VALUE",
             "number-60", "-100000~0")
        text(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最大电流绝对值(mA)"), P.GET_MAX_CURR_ABSOLUTE, "GET_MAX_CURR_ABSOLUTE",
             object["GET_MAX_CURR_ABSOLUTE"])
        edit(QT_TR_NOOP("速度"), spd, QT_TR_NOOP("最大正向允许速度(0.01Hz)"), P.SET_MAX_APP_SPEED, P.GET_MAX_APP_SPEED,
             "GET_MAX_APP_SPEED", record.typeMax, record.rangeMax)
        edit(QT_TR_NOOP("速度"), spd, QT_TR_NOOP("最大反向允许速度(0.01Hz)"), P.SET_MIN_APP_SPEED, P.GET_MIN_APP_SPEED,
             "GET_MIN_APP_SPEED", record.typeMin, record.rangeMin)
        edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("位置偏移(cnt)"), P.SET_POSITION_OFFSET, P.GET_POSITION_OFFSET, "GET_POSITION_OFFSET",
             "yi10", "+/-2147483647")
        edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("最大正向位置(cnt)"), P.SET_MAX_APP_POSITION, P.GET_MAX_APP_POSITION,
             "GET_MAX_APP_POSITION", "yi10", "+/-2147483647")
        edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("最大反向位置(cnt)"), P.SET_MIN_APP_POSITION, P.GET_MIN_APP_POSITION,
             "GET_MIN_APP_POSITION", "yi10", "+/-2147483647")
        text(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("编码偏移"), P.GET_ENCODER_OFFSET, "GET_ENCODER_OFFSET", object["GET_ENCODER_OFFSET"])
        if (has(object, "GET_OUT_POSITION_OFFSET"))
            edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("输出端位置偏移(cnt)"), P.SET_OUT_POSITION_OFFSET, P.GET_OUT_POSITION_OFFSET,
                 "GET_OUT_POSITION_OFFSET", "yi10", "+/-2147483647")
        if (has(object, "GET_OUT_MAX_APP_POSITION")) {
            edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("输出端最大正向位置(cnt)"), P.SET_OUT_MAX_APP_POSITION, P.GET_OUT_MAX_APP_POSITION,
                 "GET_OUT_MAX_APP_POSITION", "yi10", "+/-2147483647")
            edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("输出端最大反向位置(cnt)"), P.SET_OUT_MIN_APP_POSITION, P.GET_OUT_MIN_APP_POSITION,
                 "GET_OUT_MIN_APP_POSITION", "yi10", "+/-2147483647")
        }
        t.addModelData(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("CAN ID"), P.SET_CAN_ID, -1, "GET_CAN_ID", "textField",
                       Number(jointRecord ? jointRecord.appId : 0), "canid", "1-127")
        text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("电机型号"), P.GET_MOTOR_MODEL, "GET_MOTOR_MODEL", record.description)
        if (has(object, "GET_NTC_TYPE"))
            edit(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("温度传感器类型"), P.SET_NTC_TYPE, P.GET_NTC_TYPE, "GET_NTC_TYPE", "number40", "0~9999")
        if (has(object, "GET_REDUC_RATIO"))
            edit(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("减速比"), P.SET_REDUC_RATIO, P.GET_REDUC_RATIO, "GET_REDUC_RATIO", "number40", "0~9999")
        if (has(object, "GET_ENCODER_WORK_MODE"))
            edit(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("编码器工作模式"), P.SET_ENCODER_WORK_MODE, P.GET_ENCODER_WORK_MODE,
                 "GET_ENCODER_WORK_MODE", "number40", "0/1")
        edit(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("8字节指令控制模式"), P.SET_ENCODER_COMMAND_MODE, P.GET_ENCODER_COMMAND_MODE,
             "GET_ENCODER_COMMAND_MODE", "number40", "0/1")
        if (has(object, "GET_HARDWARE_VERSION"))
            text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("硬件版本号"), P.GET_HARDWARE_VERSION, "GET_HARDWARE_VERSION", object["GET_HARDWARE_VERSION"])
        text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("软件版本号"), P.GET_SOFTWARE_VERSION, "GET_SOFTWARE_VERSION", object["GET_SOFTWARE_VERSION"])
        if (has(object, "GET_BATTERY_VOLTAGE"))
            text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("电池电压"), P.GET_BATTERY_VOLTAGE, "GET_BATTERY_VOLTAGE", object["GET_BATTERY_VOLTAGE"])
        if (has(object, "MOTOR_POLE_PAIR")) {
            text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("刹车类型"), P.GET_MOTOR_MODEL, "GET_MOTOR_MODEL", object["MOTOR_BRAKE_TYPE"])
            text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("电机极对数"), P.GET_MOTOR_MODEL, "GET_MOTOR_MODEL", object["MOTOR_POLE_PAIR"])
            text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("采样电阻"), P.GET_MOTOR_MODEL, "GET_MOTOR_MODEL", object["MOTOR_RESISTOR"])
        }
        var sn = String(CompositeSys.getMotorModuleSn(dialogCtrlId)).trim()
        if (sn !== "")
            t.insertModelDataAfter(QT_TR_NOOP("基本"), "GET_CAN_ID", basic, QT_TR_NOOP("SN码"), -1, -1, "MOTOR_MODULE_SN", "text", sn, "", sn)
    }

    function buildCanOpenTree(object) {
        var t = treeView_setting
        var P = MotorTypeHelper
        function edit(group, icon, title, setType, getType, key, validator, prompt) {
            t.addModelData(group, icon, title, setType, getType, key, "textField", Number(object[key]), validator, prompt)
        }
        var pid = gConfig.treeGroupIconPid, temp = gConfig.treeGroupIconTemp, cur = gConfig.treeGroupIconCurrent
        var spd = gConfig.treeGroupIconSpeed, pos = gConfig.treeGroupIconPosition, tq = gConfig.treeGroupIconTorque
        edit("PID", pid, QT_TR_NOOP("位置环比例"), P.SET_POSITION_KP, P.GET_POSITION_KP, "GET_POSITION_KP", "number50", "0-10000")
        edit("PID", pid, QT_TR_NOOP("位置环微分"), P.SET_POSITION_KD, P.GET_POSITION_KD, "GET_POSITION_KD", "number50", "0-10000")
        edit("PID", pid, QT_TR_NOOP("速度环比例"), P.SET_SPEED_KP, P.GET_SPEED_KP, "GET_SPEED_KP", "number41", "1-9999")
        edit("PID", pid, QT_TR_NOOP("速度环积分"), P.SET_SPEED_KI, P.GET_SPEED_KI, "GET_SPEED_KI", "number50", "0-10000")
        edit(QT_TR_NOOP("温度保护"), temp, QT_TR_NOOP("板温度保护值"), P.SET_CIRCUIT_TEMP_PROTECTION, P.GET_CIRCUIT_TEMP_PROTECTION,
             "GET_CIRCUIT_TEMP_PROTECTION", "number100", "0~100")
        edit(QT_TR_NOOP("温度保护"), temp, QT_TR_NOOP("电机温度保护值"), P.SET_MOTOR_TEMP_PROTECTION, P.GET_MOTOR_TEMP_PROTECTION,
             "GET_MOTOR_TEMP_PROTECTION", "number100", "0~100")
        edit(QT_TR_NOOP("轮廓速度"), spd, QT_TR_NOOP("轮廓加速度"), P.SET_MAX_APP_ACCEL, P.GET_MAX_APP_ACCEL, "GET_MAX_APP_ACCEL",
             "number50", "0~10000")
        edit(QT_TR_NOOP("轮廓速度"), spd, QT_TR_NOOP("轮廓减速度"), P.SET_MIN_APP_ACCEL, P.GET_MIN_APP_ACCEL, "GET_MIN_APP_ACCEL",
             "number50", "0~10000")
        edit(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最大正电流"), P.SET_MAX_CURR_VALUE, P.GET_MAX_CURR_VALUE, "GET_MAX_CURR_VALUE",
             "number60", "0~100000")
        edit(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最小负电流"), P.SET_MIN_CURR_VALUE, P.GET_MIN_CURR_VALUE, "GET_MIN_CURR_VALUE",
             "number-60", "-100000~0")
        t.addModelData(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最大电流绝对值"), 0, P.GET_MAX_CURR_ABSOLUTE, "GET_MAX_CURR_ABSOLUTE", "text",
                       object["GET_MAX_CURR_ABSOLUTE"], "", object["GET_MAX_CURR_ABSOLUTE"])
        edit(QT_TR_NOOP("扭矩"), tq, QT_TR_NOOP("最大扭矩"), P.SET_MAX_TORQUE, P.GET_MAX_TORQUE, "GET_MAX_TORQUE", "number60", "0~100000")
        edit(QT_TR_NOOP("扭矩"), tq, QT_TR_NOOP("扭矩斜率"), P.SET_TORQUE_SLOPE, P.GET_TORQUE_SLOPE, "GET_TORQUE_SLOPE", "number60", "0~100000")
        edit(QT_TR_NOOP("速度"), spd, QT_TR_NOOP("最大速度"), P.SET_MAX_APP_SPEED, P.GET_MAX_APP_SPEED, "GET_MAX_APP_SPEED", "number5", "+/-10000")
        edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("位置偏移"), P.SET_POSITION_OFFSET, P.GET_POSITION_OFFSET, "GET_POSITION_OFFSET",
             "yi10", "+/-2147483647")
        edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("最大正向位置"), P.SET_MAX_APP_POSITION, P.GET_MAX_APP_POSITION, "GET_MAX_APP_POSITION",
             "yi10", "+/-2147483647")
        edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("最大反向位置"), P.SET_MIN_APP_POSITION, P.GET_MIN_APP_POSITION, "GET_MIN_APP_POSITION",
             "yi10", "+/-2147483647")
    }

    // Only the reply to the window's own request at opening builds the rows: the replies that
    // other windows ask for (samples, version checks, exports) go to them alone.
    readonly property string replyRequester: "WinParameter"
    function buildTree(object) {
        treeView_setting.clearListModel()
        if (isOwnProtocol())
            buildOwnProtocolTree(object)
        else
            buildCanOpenTree(object)
    }

    onOpened: {
        treeView_setting.treeViewCtrlId = dialogCtrlId
        treeView_setting.name = jointRecord ? String(jointRecord.name) : ""
        CompositeSys.getTreeViewLocalParameter(dialogCtrlId, dialogCanType, replyRequester)
    }
    onClosed: {
        sigDelete()
        treeView_setting.clearListModel()
    }

    WinVisibleCtrl { ctrlTarget: winParameter }

    Connections {
        target: CompositeSys
        function onSigParameterRspToRequester(ctrlId, requester, object) {
            if (ctrlId === winParameter.dialogCtrlId && requester === winParameter.replyRequester)
                winParameter.buildTree(object)
        }
        function onSigSetParaAuditRslt(ctrlId, setParaReqType, auditRslt, rsltParaValue) {
            if (ctrlId === winParameter.dialogCtrlId)
                treeView_setting.updateSetResult(setParaReqType, auditRslt, rsltParaValue)
        }
    }

    CTreeView {
        id: treeView_setting
        objectName: "treeView_setting"
        x: 13
        y: winParameter.height - height - 13
        width: winParameter.width - 13
        height: winParameter.height - 66
        isCompositeSys: true
        useFixedParameterColumns: true
        parameterTitleWidth: 172
        parameterValueWidth: 190
        translationContext: "WinParameter"
        onOpenPrompt: function (ret, type) { PromptDialog.openPrompt(winParameter.contentItem, ret, type) }
    }
}
