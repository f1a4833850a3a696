// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// On/off switch; the handle jumps between the ends without animation.
Switch {
    id: control

    property color backgroundDefaultColor: gConfig.backgroundDefaultColor
    property color backgroundUnenabledColor: Qt.darker(backgroundDefaultColor, 1.5)
    property color backgroundPressedColor: Qt.darker(backgroundDefaultColor, 1.2)

    height: parent ? parent.height : implicitHeight
    font.pixelSize: 16

    indicator: Rectangle {
        id: track
        implicitWidth: 48
        implicitHeight: 26
        x: control.leftPadding
        y: parent.height / 2 - height / 2
        radius: 13
        color: control.checked ? control.backgroundDefaultColor : control.backgroundUnenabledColor
        border.color: control.backgroundPressedColor

        Rectangle {
            id: handle
            x: control.checked ? track.width - width : 0
            width: 26
            height: 26
            radius: 13
            color: control.down ? gConfig.switchHandlePressedColor : gConfig.switchHandleColor
            border.color: control.checked ? (control.down ? gConfig.switchCheckedPressedBorderColor : gConfig.switchCheckedBorderColor) : gConfig.contentUnenabledTextColor
        }
    }

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: gConfig.contentDefaultTextColor
        opacity: control.enabled ? 1.0 : 0.3
        verticalAlignment: Text.AlignVCenter
        anchors.left: track.right
    }
}
