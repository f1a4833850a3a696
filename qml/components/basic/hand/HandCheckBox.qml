import QtQuick

// Check box with a square or round box and a label after it.
Item {
    id: control

    property string text: "checkBox"
    property bool checked: false
    property int checkWidth: checkHeight
    property int checkHeight: 20
    property alias textSize: label.font.pixelSize
    property bool isCircle: false

    signal checkboxcheckChanged()

    width: checkWidth + label.contentWidth
    height: checkHeight

    Rectangle {
        id: box
        width: control.checkWidth
        height: control.checkWidth
        anchors.verticalCenter: parent.verticalCenter
        radius: control.isCircle ? control.checkWidth / 2 : 3
        border.width: 1
        border.color: gConfig.handCheckBoxBorderColor
        color: "transparent"
        clip: true

        Image {
            anchors.fill: parent
            fillMode: Image.Stretch
            visible: control.checked
            source: control.isCircle ? "qrc:/imgs/checkbox_checked_circle.svg" : "qrc:/imgs/checkbox-Select.svg"
            sourceSize.width: Math.round(width * 2)
            sourceSize.height: Math.round(height * 2)
        }
    }

    Item {
        x: control.checkWidth + 4
        height: control.checkHeight
        width: label.contentWidth
        anchors.verticalCenter: parent.verticalCenter
        Text {
            id: label
            textFormat: Text.PlainText
            text: control.text
            font.pixelSize: 12
            color: gConfig.handTextColor
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            control.checked = !control.checked
            control.checkboxcheckChanged()
        }
    }
}
