import QtQuick
import DesignCode 1.0
import "basic"

// Two titled spin boxes whose numbers travel in one command; the base of the mode frames.
Rectangle {
    id: root
    width: 260
    height: 144
    color: gConfig.motorModeSetRectangleColor
    border.width: 1
    border.color: gConfig.motorModeSetRectangleBorderColor

    property alias title: title0.text
    property alias titleWidth: title0.width
    property alias editable: spin0.editable
    property alias from: spin0.from
    property alias to: spin0.to
    property alias value: spin0.value
    property alias stepSize: spin0.stepSize
    property alias title1: title1.text
    property alias titleWidth1: title1.width
    property alias editable1: spin1.editable
    property alias from1: spin1.from
    property alias to1: spin1.to
    property alias value1: spin1.value
    property alias stepSize1: spin1.stepSize
    property int padding: 13
    readonly property alias firstTitle: title0

    readonly property alias text: spin0.shownText
    readonly property alias text1: spin1.shownText

    // Enter or a step button in a row, with that row's text as typed (or as the step makes it);
    // the other row's text is `text` or `text1`.
    signal enterPressed(string text)
    signal enterPressed1(string text)

    CText {
        id: title1
        type: DesignCode.Content
        color: gConfig.contentDefaultTextColor
        height: 26
        anchors.left: parent.left
        anchors.leftMargin: root.padding
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.padding
    }
    CSpinBox {
        id: spin1
        objectName: "spinBox1"
        height: 26
        width: root.width - title1.width - 2 * root.padding
        anchors.right: parent.right
        anchors.rightMargin: root.padding
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.padding
        onEnterText: function (text) { root.enterPressed1(text) }
    }
    CText {
        id: title0
        type: DesignCode.Content
        color: gConfig.contentDefaultTextColor
        height: 26
        anchors.left: parent.left
        anchors.leftMargin: root.padding
        anchors.bottom: title1.top
        anchors.bottomMargin: root.padding
    }
    CSpinBox {
        id: spin0
        objectName: "spinBox"
        height: 26
        width: root.width - title0.width - 2 * root.padding
        anchors.right: parent.right
        anchors.rightMargin: root.padding
        anchors.bottom: spin1.top
        anchors.bottomMargin: root.padding
        onEnterText: function (text) { root.enterPressed(text) }
    }
    SpinPressWatch {
        spinBox: spin0
        onStepped: function (text) { root.enterPressed(text) }
    }
    SpinPressWatch {
        spinBox: spin1
        onStepped: function (text) { root.enterPressed1(text) }
    }
}
