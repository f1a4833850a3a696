import QtQuick
import QtQuick.Controls.Basic

// One joint jog row: name, minus, value, plus. It only reports: one step signal per click or
// auto-repeat of a button, and sigStopSend on each release before it.
Row {
    id: control

    property int jointid: 1
    property bool autotext: true
    property string name: ""
    property double boxValue: 0
    property bool auRepeat: true
    property int btnRepeatDelay: 200
    property int btninterval: 50
    property int timers: 0

    signal sigspinDown()
    signal sigspinUp()
    signal sigStopSend()

    function setValue(jstep, addFlag) {
        var v = Number(addFlag ? boxValue + jstep : boxValue - jstep)
        boxValue = Number(v.toFixed(2))
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    spacing: 5
    rightPadding: 2

    Text {
        id: txtname
        textFormat: Text.PlainText
        width: control.height * 1.3
        height: control.height
        text: control.autotext ? qsTr("关节") + control.jointid : control.name
        color: gConfig.armtitleTextColor
        font.pixelSize: 12 * gConfig.sizeRate
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    // Three spacings for four gaps, as the row has always been laid out.
    Item {
        width: control.width - txtname.width - 2 * btn_binus.height - boxtx.width - 3 * control.spacing
        height: control.height
    }
    Button {
        id: btn_binus
        objectName: "btn_binus"
        width: control.height
        height: control.height
        text: ""
        autoRepeat: control.auRepeat
        autoRepeatDelay: control.btnRepeatDelay
        autoRepeatInterval: control.btninterval
        background: Rectangle {
            implicitWidth: btn_binus.height
            implicitHeight: btn_binus.height
            radius: btn_binus.height / 2 + 1
            color: gConfig.armPosColor
            border.width: 2
            border.color: btn_binus.down ? gConfig.armPosBorderDownColor : gConfig.armNoColor
            Image {
                source: "qrc:/imgs/counter.svg"
                width: btn_binus.down ? btn_binus.height - 1 : btn_binus.height
                height: width
            }
        }
        onClicked: control.sigspinDown()
        onReleased: control.sigStopSend()
    }
    Text {
        id: boxtx
        objectName: "boxtx"
        textFormat: Text.PlainText
        width: control.height * 2.5
        height: control.height
        text: control.boxValue
        font.pixelSize: 12 * gConfig.sizeRate
        color: gConfig.armtitleTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Button {
        id: btn_add
        objectName: "btn_add"
        width: btn_binus.height
        height: btn_binus.height
        text: ""
        autoRepeat: control.auRepeat
        autoRepeatDelay: control.btnRepeatDelay
        autoRepeatInterval: control.btninterval
        background: Rectangle {
            implicitWidth: btn_add.height
            implicitHeight: btn_add.height
            radius: btn_add.height / 2 + 1
            color: gConfig.armPosColor
            border.width: 2
            border.color: btn_add.down ? gConfig.armPosBorderDownColor : gConfig.armNoColor
            Image {
                source: "qrc:/imgs/add.svg"
                width: btn_add.down ? btn_add.height - 1 : btn_add.height
                height: width
            }
        }
        onClicked: control.sigspinUp()
        onReleased: control.sigStopSend()
    }
}
