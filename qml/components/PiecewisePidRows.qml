import QtQuick
import MotorTypeHelper 1.0
import "basic"

// The six piecewise speed-loop rows (zero, low and high speed; Kp and Ki each): a band's speed
// threshold and gain, each an unsigned 16-bit half of the written word. The host reads the
// joint's reply into them and writes a row when its button asks.
Column {
    id: root
    width: 530
    spacing: 10

    // The joint the rows are written to and the object that reaches it (MotorOperMng or
    // CompositeSys): its road checks each typed half before a row is written.
    property var facade: null
    property int ctrlId: -1

    // A row's button: the host writes `gain` (low half) and `speed` (high half) with `type`;
    // `failure` is the text to show when the joint refuses it.
    signal writeRequested(int type, int gain, int speed, string failure)
    // A typed half the joint's road refused, in its words; nothing was written.
    signal refused(string text)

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
    // Speed threshold into the first box, gain into the second; then the buttons are usable.
    function fill(obj) {
        for (var i = 0; i < rows.length; ++i) {
            var speed = Number(obj[rows[i].speed])
            var gain = Number(obj[rows[i].gain])
            rows[i].frame.value = isNaN(speed) ? 0 : speed
            rows[i].frame.value1 = isNaN(gain) ? 0 : gain
        }
        setButtonsEnabled(true)
    }
    function request(i) {
        var row = rows[i]
        var gain = facade.checkText(ctrlId, row.type, 2, row.frame.text1)
        var speed = gain.ok ? facade.checkText(ctrlId, row.type, 3, row.frame.text) : gain
        if (!speed.ok) {
            refused(speed.message)
            return
        }
        writeRequested(row.type, gain.value, speed.value, row.gainName + row.band + qsTr("设置失败"))
    }

    CText { width: 530; height: 28; text: qsTr("零速"); color: gConfig.contentDefaultTextColor }
    SpinBoxPidFrame { id: pid_zero_kp; objectName: "pid_zero_kp"; width: 530; title: "   " + qsTr("速度"); title1: "   " + qsTr("Kp"); onClicked: root.request(0) }
    SpinBoxPidFrame { id: pid_zero_ki; objectName: "pid_zero_ki"; width: 530; title: "   " + qsTr("速度"); title1: "   " + qsTr("Ki"); onClicked: root.request(1) }
    CText { width: 530; height: 28; text: qsTr("低速"); color: gConfig.contentDefaultTextColor }
    SpinBoxPidFrame { id: pid_slow_kp; objectName: "pid_slow_kp"; width: 530; title: "   " + qsTr("速度"); title1: "   " + qsTr("Kp"); onClicked: root.request(2) }
    SpinBoxPidFrame { id: pid_slow_ki; objectName: "pid_slow_ki"; width: 530; title: "   " + qsTr("速度"); title1: "   " + qsTr("Ki"); onClicked: root.request(3) }
    CText { width: 530; height: 28; text: qsTr("高速"); color: gConfig.contentDefaultTextColor }
    SpinBoxPidFrame { id: pid_high_kp; objectName: "pid_high_kp"; width: 530; title: "   " + qsTr("速度"); title1: "   " + qsTr("Kp"); onClicked: root.request(4) }
    SpinBoxPidFrame { id: pid_high_ki; objectName: "pid_high_ki"; width: 530; title: "   " + qsTr("速度"); title1: "   " + qsTr("Ki"); onClicked: root.request(5) }
}
