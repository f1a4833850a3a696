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
    // As tall as the question and its buttons need: a host gives the width only.
    height: body.implicitHeight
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
        topPadding: 12 * gConfig.sizeRate
        spacing: 10 * gConfig.sizeRate

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36 * gConfig.sizeRate
            height: width
            source: "qrc:/icons/ui/dark/Alarm_prompt.png"
        }
        Text {
            objectName: "question"
            // Wide enough for the English question; a longer one wraps.
            x: body.width * 0.1
            width: body.width * 0.8
            wrapMode: Text.WordWrap
            text: root.dia_txt + qsTr("\n删除后无法找回！")
            color: gConfig.armtitleTextColor
            font.pixelSize: 12 * gConfig.sizeRate
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            id: bar
            width: body.width
            height: buttons.implicitHeight + 16 * gConfig.sizeRate
            color: gConfig.armbtnTrackColor
            Row {
                id: buttons
                anchors.centerIn: parent
                spacing: 10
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
        // As wide and tall as its caption needs, with room for the round ends.
        width: Math.max(80 * gConfig.sizeRate, label.implicitWidth + height)
        height: label.implicitHeight + 12 * gConfig.sizeRate
        padding: 0
        topInset: 0
        bottomInset: 0
        text: ""
        contentItem: Text {
            id: label
            text: button.caption
            color: button.captionColor
            font.pixelSize: 12 * gConfig.sizeRate
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: gConfig.armrectBackgroundColor
            radius: height / 2
            border.width: 1
            border.color: button.down ? gConfig.armRedBorderColor : gConfig.armrectBackgroundColor
        }
    }
}
