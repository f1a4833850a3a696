import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects

// Filled button with a soft halo of its own fill; selected and unselected look.
Button {
    id: control

    property color backgroundDefaultColor: gConfig.backgroundDefaultColor
    property color backgroundPressedColor: Qt.darker(backgroundDefaultColor, 1.3)
    property color backgroundUnenabledColor: Qt.darker(backgroundDefaultColor, 1.3)
    property color backgroundUnSelectColor: Qt.darker(backgroundDefaultColor, 1.2)
    property color contentDefaultTextColor: gConfig.contentDefaultTextColor
    property color contentUnenabledTextColor: gConfig.contentUnenabledTextColor
    property bool isSelect: true

    readonly property color fillColor: !enabled ? backgroundUnenabledColor
                                      : down ? backgroundPressedColor
                                      : isSelect ? backgroundDefaultColor
                                      : backgroundUnSelectColor
    readonly property color captionColor: enabled && isSelect ? contentDefaultTextColor
                                                              : contentUnenabledTextColor

    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    text: "Button"

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: gConfig.font_content.pixelSize
        color: control.captionColor
    }

    background: Rectangle {
        implicitWidth: 83
        implicitHeight: 28
        radius: 3
        color: control.fillColor
        layer.enabled: true
        layer.effect: DropShadow {
            transparentBorder: true
            samples: 20
            horizontalOffset: 0
            verticalOffset: 0
            color: control.fillColor
        }
    }
}
