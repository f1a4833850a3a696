// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// Tab button with checked and unchecked colours.
TabButton {
    id: control

    property color backgroundCheckedColor: gConfig.backgroundDefaultColor
    property color backgroundUnCheckedColor: Qt.darker(backgroundCheckedColor, 1.3)
    property color contentCheckedTextColor: gConfig.contentDefaultTextColor
    property color contentUnCheckedTextColor: gConfig.contentUnenabledTextColor

    padding: 0
    height: parent ? parent.height : implicitHeight

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: gConfig.font_content.pixelSize
        color: control.checked ? control.contentCheckedTextColor : control.contentUnCheckedTextColor
    }

    background: Rectangle {
        width: control.width
        implicitHeight: control.height
        color: control.checked ? control.backgroundCheckedColor : control.backgroundUnCheckedColor
    }
}
