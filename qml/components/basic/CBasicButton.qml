import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// Outlined pill button; the border turns to the accent while pressed.
Button {
    id: control

    property color backgroundDefaultColor: gConfig.backgroundDefaultColor
    property color contentDefaultTextColor: gConfig.contentDefaultTextColor
    property color contentUnenabledTextColor: gConfig.contentUnenabledTextColor
    property color borderDefaultColor: gConfig.borderDefaultColor
    property color borderDownColor: gConfig.borderDownColor
    property alias textSize: caption.font.pixelSize

    width: 107
    height: 32

    contentItem: Text {
        id: caption
        textFormat: Text.PlainText
        text: control.text
        font.pixelSize: 12
        // A label longer than the button (a translation) shrinks to fit rather than run out.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: control.enabled ? control.contentDefaultTextColor : control.contentUnenabledTextColor
    }

    background: Rectangle {
        width: control.width
        height: control.height
        color: control.backgroundDefaultColor
        border.width: 1
        border.color: control.down ? control.borderDownColor : control.borderDefaultColor
        radius: 57
    }
}
