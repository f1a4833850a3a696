// Kept as a described component: nothing in the app creates it.
import QtQuick

// A CButton with an icon above its caption.
CButton {
    id: control

    background: Rectangle {
        width: control.width
        height: control.height
        radius: 5
        color: control.fillColor
    }

    Column {
        width: control.width
        height: control.height
        Image {
            width: parent.width
            height: parent.height * 0.75
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            height: parent.height * 0.25
            text: qsTr("play")
            font.pointSize: 16
            color: control.captionColor
        }
    }
}
