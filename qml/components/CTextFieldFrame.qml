import QtQuick
import QtQuick.Controls
import "basic"

// Titled text field with a tool tip; `enabled` reaches only the field.
Row {
    id: row
    height: 24
    leftPadding: 10
    spacing: 0

    property alias title: titleText.text
    property alias titleWidth: titleText.width
    property alias value: field.text
    property alias type: field.type
    property alias backgroundColor: field.backgroundColor
    property alias enabled: field.enabled
    readonly property alias hovered: field.hovered
    property alias toolTipText: tip.text

    signal sigEditingFinished()

    CText {
        id: titleText
        width: 120
        height: row.height
        color: gConfig.rectTextColor
    }
    CTextField {
        id: field
        hoverEnabled: true // the tool tip shows on hover on every platform
        width: row.width - titleText.width - row.leftPadding
        height: row.height
        font.pixelSize: 12
        onEditingFinished: row.sigEditingFinished()
        ToolTip {
            id: tip
            objectName: "tip"
            text: ""
            visible: field.hovered && text !== ""
        }
    }
}
