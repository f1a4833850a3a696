import QtQuick
import QtQuick.Controls
import "../components/basic"

// Told when a search found no joint module; closes with its button or Escape.
CDialog {
    id: dialog
    width: 360
    height: 180
    padding: 0
    modal: true
    parent: Overlay.overlay
    title: qsTr("提示")

    onVisibleChanged: {
        if (!visible)
            return
        x = Math.round((mainWindow.width - width) * 0.5)
        y = Math.round((mainWindow.height - height) * 0.5)
    }
    onClosed: destroy()

    CText {
        objectName: "message"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("未搜索到电机，请检查设备连接、通讯方式、通道和波特率")
    }
    CBasicButton {
        objectName: "btn_ok"
        width: 107
        height: 28
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: qsTr("确定")
        onClicked: dialog.close()
    }
}
