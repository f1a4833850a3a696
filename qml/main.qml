import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: root
    width: 1280
    height: 800
    visible: true
    title: qsTr("泽蒙上位机枢工台")

    Label {
        anchors.centerIn: parent
        text: qsTr("泽蒙上位机枢工台")
        font.pixelSize: 32
    }
}
