import QtQuick
import MotorTypeHelper 1.0
import "../components"
import "../components/basic"
import "../js/PromptDialog.js" as PromptDialog

// Parameters of one EtherCAT joint of the workspace, committed through the system facade.
CWindow {
    id: root
    width: 450
    height: 960
    visible: true
    title: qsTr("ECAT参数设置") + " " + dialogCtrlName
    tcolor: gConfig.armtitleTextColor
    tbold: true

    property int dialogCtrlId: 0
    property int dialogCanType: 0
    property string dialogCtrlName: ""

    function addRows(object) {
        var t = treeView
        function edit(group, icon, title, setType, member, validator, prompt) {
            t.addModelData(group, icon, title, setType, 0, member, "textField", object[member], validator, prompt)
        }
        function text(group, icon, title, member) {
            t.addModelData(group, icon, title, 0, 0, member, "text", 1, "", object[member])
        }
        function has(member) { return object[member] !== undefined && object[member] !== "无" }
        var pid = gConfig.treeGroupIconPid, temp = gConfig.treeGroupIconTemp, volt = gConfig.treeGroupIconVoltage
        var accel = gConfig.treeGroupIconAccel, cur = gConfig.treeGroupIconCurrent, spd = gConfig.treeGroupIconSpeed
        var pos = gConfig.treeGroupIconPosition, basic = gConfig.treeGroupIconBasic, tq = gConfig.treeGroupIconTorque
        var M = MotorTypeHelper
        if (dialogCanType === 0) {
            edit("PID", pid, QT_TR_NOOP("位置环比例"), M.SET_POSITION_KP, "GET_POSITION_KP", "number50", "0~10000")
            edit("PID", pid, QT_TR_NOOP("位置环微分"), M.SET_POSITION_KD, "GET_POSITION_KD", "number50", "0~10000")
            edit("PID", pid, QT_TR_NOOP("速度环比例"), M.SET_SPEED_KP, "GET_SPEED_KP", "number41", "1~9999")
            edit("PID", pid, QT_TR_NOOP("速度环积分"), M.SET_SPEED_KI, "GET_SPEED_KI", "number50", "0~10000")
            if (has("GET_CURRENT_KP")) {
                edit("PID", pid, QT_TR_NOOP("电流环比例"), M.SET_CURRENT_KP, "GET_CURRENT_KP", "number50", "0~10000")
                edit("PID", pid, QT_TR_NOOP("电流环积分"), M.SET_CURRENT_KI, "GET_CURRENT_KI", "number50", "0~10000")
            }
            if (has("GET_TORQUE_KP")) {
                edit("PID", pid, QT_TR_NOOP("扭矩环比例"), M.SET_TORQUE_KP, "GET_TORQUE_KP", "number50", "0~10000")
                edit("PID", pid, QT_TR_NOOP("扭矩环积分"), M.SET_TORQUE_KI, "GET_TORQUE_KI", "number50", "0~10000")
                edit("PID", pid, QT_TR_NOOP("扭矩环微分"), M.SET_TORQUE_KD, "GET_TORQUE_KD", "number50", "0~10000")
            }
            if (has("GET_CIRCUIT_TEMP_PROTECTION")) {
                edit(QT_TR_NOOP("温度保护"), temp, QT_TR_NOOP("板温度保护值(℃)"), M.SET_CIRCUIT_TEMP_PROTECTION, "GET_CIRCUIT_TEMP_PROTECTION", "number100", "0~100")
                edit(QT_TR_NOOP("温度保护"), temp, QT_TR_NOOP("电机温度保护值(℃)"), M.SET_MOTOR_TEMP_PROTECTION, "GET_MOTOR_TEMP_PROTECTION", "number100", "0~100")
            }
            if (has("GET_MAX_VOLTAGE")) {
                edit(QT_TR_NOOP("电压"), volt, QT_TR_NOOP("最大电压"), M.SET_MAX_VOLTAGE, "GET_MAX_VOLTAGE", "number100", "20~60")
                edit(QT_TR_NOOP("电压"), volt, QT_TR_NOOP("最小电压"), M.SET_MIN_VOLTAGE, "GET_MIN_VOLTAGE", "number100", "20~60")
            }
            edit(QT_TR_NOOP("加速度"), accel, QT_TR_NOOP("最大正向加速度(0.01hz/s)"), M.SET_MAX_APP_ACCEL, "GET_MAX_APP_ACCEL", "number50", "0~10000")
            edit(QT_TR_NOOP("加速度"), accel, QT_TR_NOOP("最大反向加速度(0.01hz/s)"), M.SET_MIN_APP_ACCEL, "GET_MIN_APP_ACCEL", "number50", "0~10000")
            edit(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最大正向电流(mA)"), M.SET_MAX_TORQUE, "GET_MAX_TORQUE", "number50", "0~1000")
            edit(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最大负向电流(mA)"), M.SET_MIN_TORQUE, "GET_MIN_TORQUE", "number50", "0~1000")
            text(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最大电流绝对值"), "GET_MAX_CURR_VALUE")
            edit(QT_TR_NOOP("速度"), spd, QT_TR_NOOP("最大轮廓速度(0.01 Hz)"), M.SET_MAX_APP_SPEED, "GET_MAX_APP_SPEED", "number50", "0~10000")
            edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("位置偏移(cnt)"), M.SET_POSITION_OFFSET, "GET_POSITION_OFFSET", "yi10", "+/-2147483647")
            edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("最大正向位置(cnt)"), M.SET_MAX_APP_POSITION, "GET_MAX_APP_POSITION", "yi10", "+/-2147483647")
            edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("最大反向位置(cnt)"), M.SET_MIN_APP_POSITION, "GET_MIN_APP_POSITION", "yi10", "+/-2147483647")
            if (has("GET_OUT_POSITION_OFFSET"))
                edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("输出端位置偏移"), M.SET_OUT_POSITION_OFFSET, "GET_OUT_POSITION_OFFSET", "yi10", "+/-2147483647")
            if (has("GET_OUT_MAX_APP_POSITION")) {
                edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("输出端最大正向位置"), M.SET_OUT_MAX_APP_POSITION, "GET_OUT_MAX_APP_POSITION", "yi10", "+/-2147483647")
                edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("输出端最大反向位置"), M.SET_OUT_MIN_APP_POSITION, "GET_OUT_MIN_APP_POSITION", "yi10", "+/-2147483647")
            }
            text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("电机型号"), "GET_MOTOR_MODEL")
            text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("硬件版本号"), "GET_HARDWARE_VERSION")
            text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("软件版本号"), "GET_SOFTWARE_VERSION")
            edit(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("减速比"), M.SET_REDUC_RATIO, "GET_REDUC_RATIO", "number40", "0~9999")
            text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("编码器类型"), "GET_ENCODER_WORK_MODE")
            if (has("GET_BATTERY_VOLTAGE"))
                text(QT_TR_NOOP("基本"), basic, QT_TR_NOOP("电池电压"), "GET_BATTERY_VOLTAGE")
        } else {
            edit("PID", pid, QT_TR_NOOP("位置环比例"), M.SET_POSITION_KP, "GET_POSITION_KP", "number50", "0-10000")
            edit("PID", pid, QT_TR_NOOP("位置环微分"), M.SET_POSITION_KD, "GET_POSITION_KD", "number50", "0-10000")
            edit("PID", pid, QT_TR_NOOP("速度环比例"), M.SET_SPEED_KP, "GET_SPEED_KP", "number41", "1-9999")
            edit("PID", pid, QT_TR_NOOP("速度环积分"), M.SET_SPEED_KI, "GET_SPEED_KI", "number50", "0-10000")
            edit(QT_TR_NOOP("温度保护"), temp, QT_TR_NOOP("板温度保护值"), M.SET_CIRCUIT_TEMP_PROTECTION, "GET_CIRCUIT_TEMP_PROTECTION", "number100", "0~100")
            edit(QT_TR_NOOP("温度保护"), temp, QT_TR_NOOP("电机温度保护值"), M.SET_MOTOR_TEMP_PROTECTION, "GET_MOTOR_TEMP_PROTECTION", "number100", "0~100")
            edit(QT_TR_NOOP("轮廓速度"), spd, QT_TR_NOOP("轮廓加速度"), M.SET_MAX_APP_ACCEL, "GET_MAX_APP_ACCEL", "number50", "0~10000")
            edit(QT_TR_NOOP("轮廓速度"), spd, QT_TR_NOOP("轮廓减速度"), M.SET_MIN_APP_ACCEL, "GET_MIN_APP_ACCEL", "number50", "0~10000")
            edit(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最大正电流"), M.SET_MAX_CURR_VALUE, "GET_MAX_CURR_VALUE", "number60", "0~100000")
            edit(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最小负电流"), M.SET_MIN_CURR_VALUE, "GET_MIN_CURR_VALUE", "number-60", "-100000~0")
            text(QT_TR_NOOP("电流"), cur, QT_TR_NOOP("最大电流绝对值"), "GET_MAX_CURR_ABSOLUTE")
            edit(QT_TR_NOOP("扭矩"), tq, QT_TR_NOOP("最大扭矩"), M.SET_MAX_TORQUE, "GET_MAX_TORQUE", "number60", "0~100000")
            edit(QT_TR_NOOP("扭矩"), tq, QT_TR_NOOP("扭矩斜率"), M.SET_TORQUE_SLOPE, "GET_TORQUE_SLOPE", "number60", "0~100000")
            edit(QT_TR_NOOP("速度"), spd, QT_TR_NOOP("最大速度"), M.SET_MAX_APP_SPEED, "GET_MAX_APP_SPEED", "number5", "+/-10000")
            edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("位置偏移"), M.SET_POSITION_OFFSET, "GET_POSITION_OFFSET", "yi10", "+/-2147483647")
            edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("最大正向位置"), M.SET_MAX_APP_POSITION, "GET_MAX_APP_POSITION", "yi10", "+/-2147483647")
            edit(QT_TR_NOOP("位置"), pos, QT_TR_NOOP("最大反向位置"), M.SET_MIN_APP_POSITION, "GET_MIN_APP_POSITION", "yi10", "+/-2147483647")
        }
    }

    // The window takes only the reply to its own request: an export of all parameters or
    // another window's reads would add a second set of rows.
    readonly property string replyRequester: "DialogMotorECATParameter"
    onOpened: {
        treeView.treeViewCtrlId = dialogCtrlId
        CompositeSys.getTreeViewLocalParameter(dialogCtrlId, dialogCanType, replyRequester)
    }
    onClosed: {
        sigDelete()
        treeView.clearListModel()
    }

    Connections {
        target: typeof CompositeSys !== "undefined" ? CompositeSys : null
        function onSigParameterRspToRequester(ctrlId, requester, object) {
            if (ctrlId === root.dialogCtrlId && requester === root.replyRequester)
                root.addRows(object)
        }
        function onSigSetParaAuditRslt(ctrlId, setParaReqType, auditRslt, rsltParaValue) {
            if (ctrlId === root.dialogCtrlId)
                treeView.updateSetResult(setParaReqType, auditRslt, rsltParaValue)
        }
    }

    Item {
        x: 13
        y: 40 + 13
        width: root.width - 13
        height: root.height - 13 * 2 - 40
        CTreeView {
            id: treeView
            objectName: "treeView"
            anchors.fill: parent
            isCompositeSys: true
            translationContext: "DialogMotorECATParameter"
            contentDataWidth: 170
            onOpenPrompt: function (ret, type) { PromptDialog.openPrompt(root, ret, type) }
        }
    }
}
