// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// Text-only button with an invisible background.
Button {
    id: control
    width: 100
    height: 30

    property alias textname: label.text

    Material.theme: Material.Dark
    Material.accent: Material.LightBlue

    background: Rectangle {
        color: "transparent"
        opacity: 0
    }
    contentItem: Text {
        id: label
        textFormat: Text.PlainText
        text: qsTr("功能模块")
        width: control.width
        height: control.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: gConfig.rectTextColor
        font.pixelSize: 18
        font.bold: true
        font.family: "Arial"
    }
}
