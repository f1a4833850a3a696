import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.impl

// One track entry: a title over play, save, drag/end and delete. It only reports; the drag
// button reports before it flips drag_state, so a handler sees what the button offered.
Column {
    id: element

    property alias titletxt: titletext.text
    property bool drag_state: true
    property bool importenanble: true
    property int rectNum: 1

    signal sigPlay()
    signal sigSave()
    signal sigDrag()
    signal sigDelete()

    width: 600
    height: 50
    spacing: 5
    Material.theme: Material.Dark
    Material.accent: Material.Red

    function iconPath(name) {
        return (gConfig.darkMode ? "qrc:/icons/ui/dark/" : "qrc:/icons/ui/light/") + name
    }

    Row {
        id: row_title
        width: element.width
        height: 18
        Text {
            id: titletext
            textFormat: Text.PlainText
            width: row_title.width
            height: row_title.height
            text: qsTr("Track 1")
            color: gConfig.armtitleTextColor
            font.pixelSize: 12 * gConfig.sizeRate
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Row {
        id: buttonRow
        width: element.width
        height: element.height - 18 - 5
        spacing: 10

        TrackButton {
            id: btn_2
            objectName: "btn_2"
            iconSource: element.iconPath("Play.svg")
            caption: qsTr("播放")
            tint: gConfig.armtitleTextColor
            onClicked: element.sigPlay()
        }
        TrackButton {
            id: btn_3
            objectName: "btn_3"
            enabled: element.importenanble
            iconSource: element.iconPath("save.svg")
            caption: qsTr("保存")
            tint: element.importenanble ? gConfig.armtitleTextColor : gConfig.armTrackUnenableColor
            onClicked: element.sigSave()
        }
        TrackButton {
            id: btn_drag
            objectName: "btn_drag"
            enabled: element.importenanble
            iconSource: element.iconPath("drag.svg")
            caption: element.drag_state ? qsTr("拖动") : qsTr("结束")
            tint: element.importenanble ? gConfig.armtitleTextColor : gConfig.armTrackUnenableColor
            onClicked: {
                element.sigDrag()
                element.drag_state = !element.drag_state
            }
        }
        TrackButton {
            id: btn_del
            objectName: "btn_del"
            iconSource: element.iconPath("delete.svg")
            caption: qsTr("删除")
            tint: gConfig.redtxtColor
            captionAlignment: Text.AlignBottom
            onClicked: element.sigDelete()
        }
    }

    component TrackButton: Button {
        id: button
        property url iconSource
        property string caption
        property color tint
        property int captionAlignment: Text.AlignVCenter

        width: buttonRow.width / 5
        height: buttonRow.height
        text: ""
        // The icon and its caption fill the button and no more, so that a list of entries
        // does not draw one entry's captions over the next one's title.
        padding: 0
        topInset: 0
        bottomInset: 0
        background: Rectangle {
            width: button.width
            height: button.height
            radius: 13
            border.width: 0.5
            color: button.down ? gConfig.armbtnTrackDownColor : gConfig.armbtnTrackColor
            border.color: button.down ? gConfig.armbtnTrackBorderColor : gConfig.armbtnTrackBorderUnDownColor
        }
        contentItem: Column {
            width: button.width
            height: button.height
            topPadding: 5
            spacing: 0
            IconImage {
                x: button.width * 0.2
                // The caption keeps the height its line needs; the icon takes what is left.
                width: Math.max(0, Math.min(button.width * 0.6, button.height - 5 - captionText.height))
                height: width
                anchors.horizontalCenter: parent.horizontalCenter
                source: button.iconSource
                color: button.tint
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
            }
            Text {
                id: captionText
                objectName: "caption"
                textFormat: Text.PlainText
                width: button.width
                height: Math.max(button.height * 0.3, implicitHeight)
                text: button.caption
                color: button.tint
                font.pixelSize: 12 * gConfig.sizeRate
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: button.captionAlignment
            }
        }
    }
}
