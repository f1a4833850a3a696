import QtQuick

// Hand-style title bar: title with its underline, a close cross, and a drag that reports the
// pointer's offset from the press point. It fills nothing: the dialog's background shows through.
Item {
    id: header

    property alias title: titleText.text
    property color lineColor: gConfig.handSpinBoxBackgroundColor
    property color lineHighlightColor: gConfig.handTittlLineColor

    signal close()
    signal moveX(int value)
    signal moveY(int value)

    height: 40

    MouseArea {
        property point pressPoint: Qt.point(0, 0)
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        preventStealing: true
        onPressed: function (mouse) { pressPoint = Qt.point(mouse.x, mouse.y) }
        onPositionChanged: function (mouse) {
            if (!(mouse.buttons & Qt.LeftButton))
                return
            header.moveX(Math.trunc(mouse.x - pressPoint.x))
            header.moveY(Math.trunc(mouse.y - pressPoint.y))
        }
    }

    Text {
        id: titleText
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 16
        color: gConfig.handTextColor
        textFormat: Text.PlainText
    }

    Item {
        objectName: "headerClose"
        width: header.height
        height: header.height
        anchors.right: parent.right
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "\u00D7"
            font.pixelSize: 22
            color: gConfig.rectTextColor
        }
        MouseArea {
            anchors.fill: parent
            onPressed: header.close()
        }
    }

    Rectangle {
        x: 10
        anchors.bottom: parent.bottom
        width: header.width - 20
        height: 1
        color: header.lineColor
        Rectangle {
            width: Math.min(titleText.contentWidth, parent.width)
            height: 1
            color: header.lineHighlightColor
        }
    }
}
