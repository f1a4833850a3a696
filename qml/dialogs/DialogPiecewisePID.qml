import QtQuick
import QtQuick.Controls
import MotorTypeHelper 1.0
import "../components"
import "../components/basic"
import "../js/PromptDialog.js" as PromptDialog

// Speed-loop gains for zero, low and high speed of the page's selected joint: read, write per
// row, store.
CDialog {
    id: dialog
    width: 640
    height: 480
    padding: 0
    modal: true
    parent: Overlay.overlay
    visible: false
    title: qsTr("分段式PID")

    // The joint asked when the dialog opened; replies of other joints are not shown.
    property int askedCtrlId: -1

    readonly property var rows: [
        { frame: pid_zero_kp, speed: "GET_SPEED_KP_SPEED", gain: "GET_SPEED_KP_VALUE", type: MotorTypeHelper.SET_SPEED_KP,
          gainName: qsTr("速度环比例Kp"), band: qsTr("零速") },
        { frame: pid_zero_ki, speed: "GET_SPEED_KI_SPEED", gain: "GET_SPEED_KI_VALUE", type: MotorTypeHelper.SET_SPEED_KI,
          gainName: qsTr("速度环积分Ki"), band: qsTr("零速") },
        { frame: pid_slow_kp, speed: "GET_SPEED_KP_SLOW_SPEED", gain: "GET_SPEED_KP_SLOW_VALUE",
          type: MotorTypeHelper.SET_SPEED_KP_SLOW, gainName: qsTr("速度环比例Kp"), band: qsTr("低速") },
        { frame: pid_slow_ki, speed: "GET_SPEED_KI_SLOW_SPEED", gain: "GET_SPEED_KI_SLOW_VALUE",
          type: MotorTypeHelper.SET_SPEED_KI_SLOW, gainName: qsTr("速度环积分Ki"), band: qsTr("低速") },
        { frame: pid_high_kp, speed: "GET_SPEED_KP_HIGH_SPEED", gain: "GET_SPEED_KP_HIGH_VALUE",
          type: MotorTypeHelper.SET_SPEED_KP_HIGH, gainName: qsTr("速度环比例Kp"), band: qsTr("高速") },
        { frame: pid_high_ki, speed: "GET_SPEED_KI_HIGH_SPEED", gain: "GET_SPEED_KI_HIGH_VALUE",
          type: MotorTypeHelper.SET_SPEED_KI_HIGH, gainName: qsTr("速度环积分Ki"), band: qsTr("高速") }
    ]

    function setButtonsEnabled(enabled) {
        for (var i = 0; i < rows.length; ++i)
            rows[i].frame.btnEnabled = enabled
    }

    function fill(obj) {
        for (var i = 0; i < rows.length; ++i) {
            var speed = Number(obj[rows[i].speed])
            var gain = Number(obj[rows[i].gain])
            rows[i].frame.value = isNaN(speed) ? 0 : speed
            rows[i].frame.value1 = isNaN(gain) ? 0 : gain
        }
        setButtonsEnabled(true)
    }

    function writeRow(i) {
        var row = rows[i]
        var result = MotorOperMng.setPiecewisePIDParameter(page_motorContrl.getCtrlId(), row.type,
                                                           row.frame.value1, row.frame.value)
        if (result > 0)
            PromptDialog.openPrompt(mainWindow, row.gainName + row.band + qsTr("设置失败"), "warning")
    }

    onVisibleChanged: {
        if (!visible)
            return
        x = Math.round((mainWindow.width - 640) * 0.5)
        y = Math.round((mainWindow.height - 480) * 0.5)
        askedCtrlId = page_motorContrl.getCtrlId()
        MotorOperMng.getPiecewisePIDParameter(askedCtrlId)
        setButtonsEnabled(false)
    }

    Connections {
        target: typeof MotorOperMng !== "undefined" ? MotorOperMng : null
        function onSigGetPiecewisePIDRsp(ctrlId, obj) {
            if (ctrlId === dialog.askedCtrlId || dialog.askedCtrlId < 0)
                dialog.fill(obj)
        }
    }

    Column {
        y: 24
        x: (640 - 530) / 2
        spacing: 10
        CText { width: 530; height: 28; text: qsTr("零速"); color: gConfig.contentDefaultTextColor }
        SpinBoxPidFrame { id: pid_zero_kp; objectName: "pid_zero_kp"; width: 530; title: "   " + qsTr("速度"); title1: "   " + qsTr("Kp"); onClicked: dialog.writeRow(0) }
        SpinBoxPidFrame { id: pid_zero_ki; objectName: "pid_zero_ki"; width: 530; title: "   " + qsTr("速度"); title1: "   " + qsTr("Ki"); onClicked: dialog.writeRow(1) }
        CText { width: 530; height: 28; text: qsTr("低速"); color: gConfig.contentDefaultTextColor }
        SpinBoxPidFrame { id: pid_slow_kp; objectName: "pid_slow_kp"; width: 530; title: "   " + qsTr("速度"); title1: "   " + qsTr("Kp"); onClicked: dialog.writeRow(2) }
        SpinBoxPidFrame { id: pid_slow_ki; objectName: "pid_slow_ki"; width: 530; title: "   " + qsTr("速度"); title1: "   " + qsTr("Ki"); onClicked: dialog.writeRow(3) }
        CText { width: 530; height: 28; text: qsTr("高速"); color: gConfig.contentDefaultTextColor }
        SpinBoxPidFrame { id: pid_high_kp; objectName: "pid_high_kp"; width: 530; title: "   " + qsTr("速度"); title1: "   " + qsTr("Kp"); onClicked: dialog.writeRow(4) }
        SpinBoxPidFrame { id: pid_high_ki; objectName: "pid_high_ki"; width: 530; title: "   " + qsTr("速度"); title1: "   " + qsTr("Ki"); onClicked: dialog.writeRow(5) }
    }

    CBasicButton {
        id: btn_close
        width: 80
        height: 24
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: qsTr("关闭")
        onClicked: dialog.close()
    }
    CBasicButton {
        width: 80
        height: 24
        anchors.right: btn_close.left
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: qsTr("保存")
        onClicked: MotorOperMng.sendControlCommand(page_motorContrl.getCtrlId(), MotorTypeHelper.SAVE_PARAMETER)
    }
}
