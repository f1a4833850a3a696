import QtQuick
import "../basic/hand"

// One debug parameter: its title, the value last received and the value Send writes, which
// follows the received one until the user operates the spin box.
Rectangle {
    id: root

    property color backgroundColor: gConfig.handDebugbackgroundColor2
    property color textColor: gConfig.handTextColor
    property color textHighlightColor: gConfig.handTextHightlightColor
    property int recMargin: 10
    property alias textTittle: title.text
    property alias textValue: received.text
    property alias spinValue: spin.value
    property alias spinFrom: spin.from
    property alias spinTo: spin.to

    // Back to the unread state: "0", with the spin box following the received value again.
    function reset() {
        textValue = "0"
        spin.value = Qt.binding(function () { return root.receivedNumber() })
    }
    function receivedNumber() {
        var n = parseInt(root.textValue)
        return isNaN(n) ? 0 : n
    }

    width: 176
    height: 70
    radius: 10
    color: backgroundColor

    Text {
        id: title
        objectName: "rowTitle"
        textFormat: Text.PlainText
        x: root.recMargin
        y: root.recMargin
        text: qsTr("text")
        font.pixelSize: 12
        color: root.textColor
    }
    Text {
        id: received
        objectName: "receivedValue"
        textFormat: Text.PlainText
        x: root.recMargin
        anchors.verticalCenter: spin.verticalCenter
        text: "0"
        font.pixelSize: 16
        font.bold: true
        color: root.textHighlightColor
    }
    HandSpinBox {
        id: spin
        objectName: "rowSpin"
        height: 27
        width: height * 3.5
        textSize: 16
        anchors.right: parent.right
        anchors.rightMargin: root.recMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.recMargin
        from: 0
        to: 2000
        stepSize: 1
        value: root.receivedNumber()
    }
}
