import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// The pill button with an icon left of its caption.
Button {
    id: control

    property color backgroundDefaultColor: gConfig.backgroundDefaultColor
    property color contentDefaultTextColor: gConfig.contentDefaultTextColor
    property color contentUnenabledTextColor: gConfig.contentUnenabledTextColor
    property color borderDefaultColor: gConfig.borderDefaultColor
    property color borderDownColor: gConfig.borderDownColor
    property alias textSize: caption.font.pixelSize
    property alias imageSize: icon.width

    // At least its usual width, and as wide as its caption needs in every language.
    width: Math.max(107, leftPadding + caption.x + caption.implicitWidth + 4 + rightPadding)
    height: 32

    contentItem: Item {
        id: content
        Image {
            id: icon
            x: 6
            width: 16
            height: width
            anchors.verticalCenter: parent.verticalCenter
            fillMode: Image.Stretch
            source: control.icon.source
        }
        Text {
            id: caption
            textFormat: Text.PlainText
            x: 29
            y: 1
            width: content.width - x
            height: content.height
            text: control.text
            font.pixelSize: 12
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            color: control.enabled ? control.contentDefaultTextColor : control.contentUnenabledTextColor
        }
    }

    background: Rectangle {
        implicitWidth: control.width
        implicitHeight: control.height
        color: control.backgroundDefaultColor
        border.width: 1
        border.color: control.down ? control.borderDownColor : control.borderDefaultColor
        radius: 57
    }
}
