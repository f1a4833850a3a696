import QtQuick
import QtQuick.Controls
import "../basic"
import "../basic/hand"

// Title above a text field with a tool tip.
Column {
    id: control
    spacing: 8

    property string title: qsTr("Command")
    property alias value: textField.text
    property alias type: textField.type
    readonly property alias hovered: textField.hovered
    property alias toolTipText: tip.text
    property alias inputHeight: textField.height
    property alias inputWidth: textField.width
    property int titleSize: 12

    signal sigEditingFinished()

    HandText {
        text: control.title
        font.pixelSize: control.titleSize
        color: gConfig.cmdTitleColor
    }
    CTextField {
        id: textField
        hoverEnabled: true // the tool tip shows on hover on every platform
        width: 150
        height: 32
        radius: 4
        font.pixelSize: control.titleSize
        backgroundColor: "transparent"
        onEditingFinished: control.sigEditingFinished()
        ToolTip {
            id: tip
            objectName: "tip"
            text: ""
            visible: textField.hovered && text !== ""
        }
    }
}
