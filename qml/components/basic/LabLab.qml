// Kept as a described component: nothing in the app creates it.
import QtQuick

// A row of two labels.
Row {
    id: row
    width: 100
    height: 32
    spacing: 10

    property alias contolwidth: row.width
    property alias controlheight: row.height
    property alias labtext1: lab1.text
    property alias labtext2: lab2.text

    Rectangle {
        width: row.width / 2 - 10
        height: row.height
        color: "transparent"
        Text { id: lab1; text: qsTr("Lab1"); font.pointSize: 11; color: gConfig.contentDefaultTextColor }
    }
    Rectangle {
        width: row.width / 2 - 10
        height: row.height
        color: "transparent"
        Text { id: lab2; text: qsTr("Lab2"); font.pointSize: 11; color: gConfig.contentDefaultTextColor }
    }
}
