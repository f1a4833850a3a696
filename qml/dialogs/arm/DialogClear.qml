import QtQuick
import QtQuick.Controls
import "../../js/PromptDialog.js" as PromptDialog

// Confirmation of a deletion that cannot be undone; the host decides what clearSig deletes.
Dialog {
    id: root

    property bool jointState: true
    property string dia_txt: qsTr("确定全部删除 位置的所有队列 吗")
    property int track_id: 1

    signal clearSig()

    width: 420
    height: 188
    padding: 0
    parent: Overlay.overlay
    visible: false
    modal: false

    onVisibleChanged: if (visible) {
        x = Math.round((mainWindow.width - width) * 0.5)
        y = Math.round((mainWindow.height - height) * 0.5)
    }

    background: Rectangle { color: gConfig.armrectBackgroundColor }

    Column {
        id: body
        width: root.availableWidth
        height: root.availableHeight
        topPadding: height * 0.05
        spacing: height * 0.1

        Image {
            x: body.width * 0.45
            width: body.height * 0.19
            height: body.height * 0.19
            source: "qrc:/icons/ui/dark/Alarm_prompt.png"
        }
        Text {
            objectName: "question"
            // Wide enough for the English question; a longer one wraps.
            x: body.width * 0.1
            width: body.width * 0.8
            wrapMode: Text.WordWrap
            height: body.height * 0.2
            topPadding: 10
            text: root.dia_txt + qsTr("\n删除后无法找回！")
            color: gConfig.armtitleTextColor
            font.pixelSize: 12 * gConfig.sizeRate
            horizontalAlignment: Text.AlignHCenter
        }
        Item { width: 1; height: body.height * 0.05 }
        Rectangle {
            id: bar
            width: body.width
            height: body.height * 0.2
            color: gConfig.armbtnTrackColor
            Row {
                leftPadding: body.width * 0.3
                spacing: 5
                topPadding: bar.height * 0.05
                ClearButton {
                    id: btn_cancel
                    objectName: "btn_cancel"
                    caption: qsTr("取消")
                    captionColor: gConfig.armtitleTextColor
                    onClicked: root.visible = false
                }
                ClearButton {
                    id: btn_ok
                    objectName: "btn_ok"
                    caption: qsTr("确定")
                    captionColor: gConfig.redtxtColor
                    onClicked: {
                        root.clearSig()
                        root.visible = false
                    }
                }
            }
        }
    }

    component ClearButton: Button {
        id: button
        property string caption
        property color captionColor
        width: bar.height * 2
        height: bar.height - 10
        text: ""
        contentItem: Text {
            topPadding: 10
            text: button.caption
            color: button.captionColor
            font.pixelSize: 12 * gConfig.sizeRate
            horizontalAlignment: Text.AlignHCenter
        }
        background: Rectangle {
            implicitWidth: button.width
            implicitHeight: button.height
            color: gConfig.armrectBackgroundColor
            radius: 45
            border.width: 1
            border.color: button.down ? gConfig.armRedBorderColor : gConfig.armrectBackgroundColor
        }
    }
}
