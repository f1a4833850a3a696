// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import DesignCode 1.0
import "../components/basic"

// Question before closing a window that collects data.
CDialog {
    id: dialog

    signal sigClose()

    width: 480
    height: 200
    padding: 0
    parent: Overlay.overlay
    visible: false
    modal: true
    title: qsTr("提示")

    Column {
        anchors.fill: parent
        anchors.margins: 13
        CText {
            width: parent.width
            height: 28
            type: DesignCode.Content
            color: gConfig.contentDefaultTextColor
            text: qsTr("关闭后数据采集将会停止并且清空，请确定是否关闭!")
        }
    }

    CBasicButton {
        objectName: "btnOk"
        width: 80
        height: 24
        text: qsTr("确定")
        anchors.right: parent.right
        anchors.rightMargin: 106
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 13
        onClicked: {
            dialog.sigClose()
            dialog.close()
        }
    }
    CBasicButton {
        objectName: "btnCancel"
        width: 80
        height: 24
        text: qsTr("取消")
        anchors.right: parent.right
        anchors.rightMargin: 13
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 13
        onClicked: dialog.close()
    }
}
