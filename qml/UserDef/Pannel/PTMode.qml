import QtQuick
import MotorTypeHelper 1.0
import "../../components/basic/button"

// Force-position (PT) test window of a joint on the module's own CAN protocol: streams the
// five command values with the PT limits every 50 ms while sending is on.
PTModeWindow {
    id: ptMode
    title: qsTr("力位混合测试") + " " + dialogCtrlName
    openingTypes: [MotorTypeHelper.GET_PTTORQUE_MIN, MotorTypeHelper.GET_PTTORQUE_MAX, MotorTypeHelper.GET_PTINTENSITY_MIN,
                   MotorTypeHelper.GET_PTINTENSITY_MAX, MotorTypeHelper.GET_FORCE_KP_MAX, MotorTypeHelper.GET_FORCE_KD_MAX,
                   MotorTypeHelper.GET_FORCE_KT, MotorTypeHelper.GET_FORCE_KI, MotorTypeHelper.GET_FORCE_KILIMIT,
                   MotorTypeHelper.GET_REDUC_RATIO, MotorTypeHelper.GET_MOTOR_MODEL]

    // One PT set: the command values and the limits that scale them; nothing when a field is
    // no number.
    function sendSet() {
        var c = commandValues()
        if (c === null)
            return
        var p = parameterValues()
        if (p === null)
            return
        sendingAccepted()
        // A set the joint's road refuses (its reason is said once) ends the streaming: the next
        // tick would only repeat the refusal.
        if (CompositeSys.setPTModePara(dialogCtrlId, tmvType, c[0], c[1], c[2], c[3], c[4],
                                       p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]) < 0 && sendKP)
            toggleSending()
    }

    Component.onCompleted: timeRead.start()
    onTick: {
        if (sendKP)
            sendSet()
    }

    buttonBar: Component {
        Row {
            spacing: 12
            OtherBtn {
                objectName: "btn_stop"
                width: (ptMode.width - 24 - 12) / 2
                height: 56
                txt: qsTr("停止电机")
                onClicked: ptMode.stopMotor()
            }
            OtherBtn {
                id: btn_SendKp
                objectName: "btn_SendKp"
                width: (ptMode.width - 24 - 12) / 2
                height: 56
                txt: ptMode.sendKP ? qsTr("停止发送") : qsTr("发送")
                onClicked: ptMode.toggleSending()
            }
        }
    }
}
