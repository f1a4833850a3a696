import QtQuick
import "../basic/hand"

// Two labels and a spin box, the spin box pushed to the right end.
Row {
    id: control
    width: 330
    height: 48
    leftPadding: 18
    spacing: 8

    property alias value: spinbox.value
    property alias form: spinbox.from
    property alias to: spinbox.to
    property alias text: text.text
    property alias textColor: text.color
    property alias text2: text2.text
    property alias textColor2: text2.color
    property alias btnColor: spinbox.btnColor

    HandText {
        id: text
        height: control.height
        font.bold: true
        text: qsTr("长杆")
    }
    HandText {
        id: text2
        height: control.height
        font.bold: true
        text: qsTr(" ")
        color: gConfig.axisXColor
    }
    Item {
        objectName: "spacer"
        width: control.width - text.contentWidth - text2.contentWidth - spinbox.width - 18 * 2 - 8 * 3
        height: 1
    }
    HandSpinBox {
        id: spinbox
        width: 130
        height: 30
        from: 0
        to: 10000
        value: 0
        stepSize: 5
        textSize: 18
        anchors.verticalCenter: parent.verticalCenter
    }
}
