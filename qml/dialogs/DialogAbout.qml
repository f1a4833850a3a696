import QtQuick
import QtQuick.Controls
import "../components/basic"
import "../components/basic/hand"

// Product name, version and release date.
CDialog {
    id: dialog

    width: 480
    height: 360
    padding: 0
    modal: true
    parent: Overlay.overlay
    title: qsTr("关于")

    onVisibleChanged: {
        if (!visible)
            return
        x = Math.round((mainWindow.width - 480) * 0.5)
        y = Math.round((mainWindow.height - 360) * 0.5)
    }

    Item {
        anchors.fill: parent
        anchors.margins: 10

        Image {
            id: logo
            objectName: "aboutLogo"
            width: 200
            height: 70
            y: -12
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/icons/zem_logo.png"
            fillMode: Image.PreserveAspectFit
        }

        // Below the logo's picture, which fills its height: the lines never run over it.
        Column {
            id: lines
            objectName: "aboutLines"
            anchors.top: logo.bottom
            anchors.topMargin: 6
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Repeater {
                model: [qsTr("软件名称：泽蒙上位机枢工台"),
                        qsTr("版本：") + ConfigFile.getVersion(Qt.application.version),
                        qsTr("发布日期：2026年06月16日")]
                CText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData
                    font.pixelSize: 14
                    color: gConfig.handTextColor
                }
            }
        }

        CText {
            anchors.top: lines.bottom
            anchors.topMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            height: 24
            font.pixelSize: 14
            color: gConfig.handTextColor
            text: qsTr("感谢您使用枢工台！您的支持是我们不断进步的动力。")
        }

        HandButtonGrey {
            objectName: "btnAboutOk"
            width: 80
            height: 30
            text: qsTr("确定")
            textSize: 16
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            onClicked: dialog.close()
        }
    }
}
