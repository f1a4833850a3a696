// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "basic"

// One joint's jog row: a label, then a framed value box between a minus and a plus button that
// repeat while held. The placing page owns the value text; the row only raises signals.
Rectangle {
    id: control

    property alias jtext: ctext.text
    property alias boxValue: boxtx.text
    property int btnRepeatDelay: 30
    property int btninterval: 30
    // Read by nothing inside: kept for the placing page, like the shades below.
    property double boxStepsize: 0.01
    property color backgroundDefaultColor: gConfig.jogBlockColor
    property color backgroundPressedColor: Qt.darker(backgroundDefaultColor, 0.3)
    property color backgroundUnenabledColor: Qt.darker(backgroundDefaultColor, 0.7)
    property color backgroundUnSelectColor: Qt.darker(backgroundDefaultColor, 0.2)
    property color contentDefaultTextColor: gConfig.blockTextColor
    property color contentUnenabledTextColor: gConfig.contentUnenabledTextColor

    signal sigspinDown()
    signal sigspinUp()

    height: 50
    color: control.enabled ? backgroundDefaultColor : backgroundUnenabledColor
    Material.theme: Material.Dark
    Material.accent: Material.Green

    Row {
        id: row
        width: control.width
        height: control.height
        topPadding: 5
        leftPadding: 20
        spacing: 5
        CText {
            id: ctext
            width: row.width * 0.2
            height: row.height * 0.8
            text: qsTr("j1")
            type: 2
            color: control.contentDefaultTextColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Rectangle {
            id: rec_spin
            objectName: "rec_spin"
            width: row.width * 0.5
            height: row.height * 0.8
            color: "transparent"
            border.width: 1
            border.color: gConfig.jogBlockColor
            MouseArea {
                anchors.fill: parent
                onPressed: function (mouse) {
                    if (mouse.x > 0 && mouse.y > 0 && mouse.x < rec_spin.width && mouse.y < rec_spin.height)
                        rec_spin.border.color = gConfig.jogBoxPressedBorderColor
                }
                onReleased: rec_spin.border.color = gConfig.jogBlockColor
                onDoubleClicked: rec_spin.border.color = gConfig.jogBlockColor
                Row {
                    width: rec_spin.width
                    height: rec_spin.height
                    spacing: 3
                    leftPadding: 2
                    rightPadding: 2
                    SpinButton {
                        objectName: "btn_minus"
                        text: qsTr("-")
                        font.pixelSize: 28
                        onClicked: control.sigspinDown()
                    }
                    CText {
                        id: boxtx
                        objectName: "boxtx"
                        width: rec_spin.width - 2 * rec_spin.height - 10
                        height: rec_spin.height
                        font.pixelSize: 14
                        color: gConfig.blockTextColor
                        text: qsTr("0.00")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    SpinButton {
                        objectName: "btn_plus"
                        text: qsTr("+")
                        font.pixelSize: 18
                        onClicked: control.sigspinUp()
                    }
                }
            }
        }
    }

    component SpinButton: Button {
        width: rec_spin.height
        height: rec_spin.height
        flat: true
        font.bold: true
        autoRepeat: true
        autoRepeatDelay: control.btnRepeatDelay
        autoRepeatInterval: control.btninterval
    }
}
