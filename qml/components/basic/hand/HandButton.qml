import QtQuick

// Pill button of the hand-style family; every press also flips `isHold`.
Item {
    id: control
    width: 60
    height: 40

    property bool available: true
    property bool isSelect: false
    property bool isHold: false
    property bool isImg: false
    property color backgroundReleaseColor: gConfig.handButtonBackgroundReleaseColor
    property color backgroundPressColor: gConfig.handButtonBackgroundPressColor
    property int borderWidth: 0
    property color borderColor: backgroundReleaseColor
    property alias text: label.text
    property alias textSize: label.font.pixelSize
    property alias textColor: label.color
    property alias source: image.source
    property alias imgHeight: image.height

    signal clicked()

    Rectangle {
        id: body
        anchors.fill: parent
        radius: height / 2
        color: control.isSelect ? control.backgroundPressColor : control.backgroundReleaseColor
        border.width: control.borderWidth
        border.color: control.borderColor
    }

    Row {
        id: row
        anchors.centerIn: parent
        height: control.height * 0.8
        spacing: 2

        Image {
            id: image
            height: control.isImg ? row.height : 0
            width: height
            visible: control.isImg
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            textFormat: Text.PlainText
            text: qsTr("Button")
            font.pixelSize: 12 * gConfig.sizeRate
            color: control.available ? gConfig.handTextColor : gConfig.handButtonTextNotavailableColor
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        preventStealing: true
        onPressed: {
            if (control.available)
                control.isSelect = true
            control.isHold = !control.isHold
        }
        onReleased: if (control.available) control.isSelect = false
        onCanceled: if (control.available) control.isSelect = false
        onClicked: if (control.available) control.clicked()
    }
}
