import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl

// Success toast: shown by its user, it hides itself one second after it appeared.
Rectangle {
    id: tipAdd

    property string handTxt: qsTr("成功添加点")

    width: 539
    height: 44
    radius: 21
    visible: false
    color: gConfig.armtipColor
    border.width: 1
    border.color: gConfig.armtipBorderColor

    Row {
        id: rootrow
        width: tipAdd.width
        height: tipAdd.height
        padding: 4
        spacing: 5

        // Becoming visible (also through a shown ancestor) starts the second; showing an already
        // shown toast is no change and does not extend it.
        onVisibleChanged: if (visible) closeTimer.start()

        Timer {
            id: closeTimer
            objectName: "closeTimer"
            interval: 1000
            repeat: false
            onTriggered: tipAdd.visible = false
        }

        Image {
            id: img
            width: tipAdd.height - 8
            height: tipAdd.height - 8
            source: "qrc:/icons/ui/dark/Successful.png"
        }
        Text {
            id: root_txt
            objectName: "root_txt"
            textFormat: Text.PlainText
            width: 100
            height: tipAdd.height - 8
            text: tipAdd.handTxt
            font.pixelSize: 12 * gConfig.sizeRate
            color: gConfig.armtitleTextColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Item {
            width: tipAdd.width - img.width - root_txt.width - ms_txt.width - btn_cancel.width - 30
            height: tipAdd.height
        }
        Text {
            id: ms_txt
            textFormat: Text.PlainText
            y: 4
            width: 50
            height: tipAdd.height - 16
            text: qsTr("1秒后消失")
            font.pixelSize: 10 * gConfig.sizeRate
            color: gConfig.armtitleTextColor
            opacity: 0.56
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Button {
            id: btn_cancel
            objectName: "btn_cancel"
            width: ms_txt.width
            height: ms_txt.height
            text: ""
            background: Rectangle {
                width: btn_cancel.width
                height: btn_cancel.height
                color: "transparent"
                IconImage {
                    anchors.fill: parent
                    source: "qrc:/icons/ui/dark/Cancel.png"
                    color: gConfig.armStepSetColor
                    fillMode: Image.TileVertically
                }
            }
            onClicked: {
                closeTimer.stop()
                tipAdd.visible = false
            }
        }
    }
}
