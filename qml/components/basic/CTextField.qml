import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "TextPatterns.js" as TextPatterns

// Text field whose accepted input is chosen by a pattern name (`type`).
TextField {
    id: control

    property alias backgroundColor: rect_background.color
    property alias borderColor: rect_background.border.color
    property alias borderWidth: rect_background.border.width
    property alias radius: rect_background.radius
    property string type: "default"

    validator: RegularExpressionValidator {
        id: regexp
        regularExpression: /^.*$/
    }
    placeholderText: qsTr("请输入")
    placeholderTextColor: color
    color: enabled ? gConfig.contentDefaultTextColor : gConfig.contentUnenabledTextColor
    font.pixelSize: 16
    selectByMouse: true
    horizontalAlignment: TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter

    onTypeChanged: {
        regexp.regularExpression = new RegExp(TextPatterns.patternFor(type))
        if (type === "internalWordWidth")
            placeholderText = "1-12000"
    }

    background: Rectangle {
        id: rect_background
        // the theme's input colour: a white field would hide the white text of the dark theme
        color: gConfig.treeInputColor
        border.width: 1
        border.color: gConfig.borderDefaultColor
        radius: 0
    }
}
