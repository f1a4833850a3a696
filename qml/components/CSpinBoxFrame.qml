import QtQuick
import DesignCode 1.0
import "basic"

// A titled spin box in a round-ended box; Enter and each button press report a number.
Rectangle {
    id: root
    width: 260
    height: 42
    radius: 57
    color: gConfig.motorModeSetRectangleColor
    border.width: 1
    border.color: gConfig.motorModeSetRectangleBorderColor

    property alias title: titleText.text
    property alias titleWidth: titleText.width
    property alias editable: spinBox.editable
    property alias from: spinBox.from
    property alias to: spinBox.to
    property alias value: spinBox.value
    property alias stepSize: spinBox.stepSize
    property int padding: 8
    readonly property alias text: spinBox.shownText

    // Enter or a step button, with the text to send as typed (or as the step makes it).
    signal enterPressed(string text)
    signal editFinished()

    CText {
        id: titleText
        type: DesignCode.SmallTitle
        color: gConfig.contentDefaultTextColor
        height: 26
        anchors.left: parent.left
        anchors.leftMargin: root.padding
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.padding
    }
    CSpinBox {
        id: spinBox
        objectName: "spinBox"
        height: 26
        width: root.width - titleText.width - 2 * root.padding
        anchors.right: parent.right
        anchors.rightMargin: root.padding
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.padding
        onEnterText: function (text) { root.enterPressed(text) }
        onEditFinished: root.editFinished()
    }
    SpinPressWatch {
        spinBox: spinBox
        onStepped: function (text) { root.enterPressed(text) }
    }
}
