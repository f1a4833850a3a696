import QtQuick
import MotorTypeHelper 1.0
import "../../components/basic/button"
import "../../js/PromptDialog.js" as PromptDialog

// Force-position (PT) test window of a CANopen joint: configure the PT parameters, enter PT
// mode and power the drive, then send the five command values once or every 50 ms.
PTModeWindow {
    id: ptModeCanOpen
    title: qsTr("CanOpen力位混合测试") + " " + dialogCtrlName
    dialogCtrlId: -1
    kpInitial: "50"
    positionLimit: 3
    unknownModelText: ""
    replyCanTypes: [2]
    parameterSectionHeight: 433
    buttonBarHeight: 120
    openingTypes: [MotorTypeHelper.GET_PTTORQUE_MIN, MotorTypeHelper.GET_PTTORQUE_MAX, MotorTypeHelper.GET_PTINTENSITY_MIN,
                   MotorTypeHelper.GET_PTINTENSITY_MAX, MotorTypeHelper.GET_FORCE_KP_MAX, MotorTypeHelper.GET_FORCE_KD_MAX,
                   MotorTypeHelper.GET_FORCE_KT, MotorTypeHelper.GET_REDUC_RATIO]

    function sendCommand() {
        var c = commandValues()
        if (c === null)
            return
        sendingAccepted()
        // A frame the joint's road refuses (its reason is said once) ends the streaming: the next
        // tick would only repeat the refusal.
        if (!CompositeSys.sendPTControlCommand(dialogCtrlId, c[0], c[1], c[2], c[3], c[4]) && sendKP)
            toggleSending()
    }
    function toggleContinuous() {
        if (dialogCtrlId >= 0)
            toggleSending()
    }
    // All eight values or none: an empty field must not be written (and saved) as 0.
    function configure() {
        var P = MotorTypeHelper
        var F = ptFields
        var writes = [[reducRatio, qsTr("减速比"), P.SET_REDUC_RATIO, F.ratio], [kt, qsTr("力矩KT(0~50)"), P.SET_FORCE_KT, F.kt],
                      [kpmax, qsTr("Kp最大值"), P.SET_FORCE_KP_MAX, F.kpMax], [kdmax, qsTr("Kd最大值"), P.SET_FORCE_KD_MAX, F.kdMax],
                      [turmax, qsTr("最大扭矩 "), P.SET_PTTORQUE_MAX, F.torqueMax], [turmin, qsTr("最小扭矩 "), P.SET_PTTORQUE_MIN, F.torqueMin],
                      [imax, qsTr("最大电流 "), P.SET_PTINTENSITY_MAX, F.currentMax], [imin, qsTr("最小电流 "), P.SET_PTINTENSITY_MIN, F.currentMin]]
        var values = []
        for (var i = 0; i < writes.length; ++i) {
            var n = numberOf(writes[i][0], writes[i][1], false, P.MODE_PT, writes[i][3])
            if (n === null)
                return
            values.push(n) // qmllint disable type
        }
        lastRefusal = ""
        for (i = 0; i < writes.length; ++i)
            CompositeSys.setParameter(dialogCtrlId, writes[i][2], values[i])
    }
    // The drive is powered only once it is in PT mode.
    function activate() {
        if (!CompositeSys.activatePTMode(dialogCtrlId)) {
            PromptDialog.openPrompt(ptModeCanOpen.contentItem, qsTr("PT模式未激活，驱动器未上电"), "warning")
            return
        }
        CompositeSys.sendControlCommand(dialogCtrlId, MotorTypeHelper.SERVO_POSER_ON)
    }

    onTick: {
        if (sendKP && dialogCtrlId >= 0)
            sendCommand()
    }

    buttonBar: Component {
        Column {
            spacing: 5
            Row {
                spacing: 8
                OtherBtn {
                    objectName: "btn_config"
                    width: (ptModeCanOpen.width - 24 - 16) / 3
                    height: 45
                    txt: qsTr("配置SDO参数")
                    onClicked: ptModeCanOpen.configure()
                }
                OtherBtn {
                    objectName: "btn_activate"
                    width: (ptModeCanOpen.width - 24 - 16) / 3
                    height: 45
                    txt: qsTr("激活PT模式")
                    onClicked: ptModeCanOpen.activate()
                }
                OtherBtn {
                    objectName: "btn_sendOnce"
                    width: (ptModeCanOpen.width - 24 - 16) / 3
                    height: 45
                    txt: qsTr("发送控制指令")
                    onClicked: ptModeCanOpen.sendCommand()
                }
            }
            Row {
                spacing: 8
                OtherBtn {
                    objectName: "btn_stop"
                    width: (ptModeCanOpen.width - 24 - 8) / 2
                    height: 45
                    txt: qsTr("停止电机")
                    onClicked: ptModeCanOpen.stopMotor()
                }
                OtherBtn {
                    objectName: "btn_SendKp"
                    width: (ptModeCanOpen.width - 24 - 8) / 2
                    height: 45
                    txt: ptModeCanOpen.sendKP ? qsTr("停止发送") : qsTr("连续发送")
                    onClicked: ptModeCanOpen.toggleContinuous()
                }
            }
        }
    }
}
