import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl

// The short timed notice (toast), in a warning or an information look.
Rectangle {
    id: toast

    property bool warn: true
    property string handTxt: qsTr("连接中")
    property alias interval: countdown.interval
    property alias tipVisible: secondsNote.visible

    function popUp(text, isWarn, time) {
        handTxt = text === undefined ? "提醒" : text
        warn = isWarn === undefined ? true : isWarn
        var t = time === undefined ? 2000 : time
        if (visible && t !== interval) {
            interval = t
            countdown.restart()
        } else {
            interval = t
        }
        visible = true
    }

    // Everything of the row but the message: icon, note or its stand-in, close button, gaps.
    readonly property real chromeWidth: 8 + 5 * 5 + 36 + 50 + 50 + 30
    readonly property real widest: ((typeof mainWindow !== "undefined" && mainWindow) ? mainWindow.width : 1280) - 40

    visible: false
    // As wide as the message needs up to the window's width, then as high as its wrapped lines.
    width: Math.max(539, Math.min(widest, chromeWidth + messageMetrics.advanceWidth + 2))
    height: Math.max(44, message.implicitHeight + 8)
    radius: 21
    parent: Overlay.overlay
    color: warn ? gConfig.robotWarnColor : gConfig.armtipColor
    border.width: 1
    border.color: warn ? gConfig.robotWarnborderColor : gConfig.armtipBorderColor

    onVisibleChanged: {
        if (!visible) {
            countdown.stop()
            return
        }
        var w = (typeof mainWindow !== "undefined" && mainWindow) ? mainWindow.width : 0
        x = Math.round((w - width) * 0.5) * 0.7
        y = height * 2.3
        countdown.restart()
    }

    Timer {
        id: countdown
        interval: 2000
        repeat: false
        onTriggered: toast.visible = false
    }

    Row {
        id: row
        anchors.fill: parent
        padding: 4
        spacing: 5

        TextMetrics {
            id: messageMetrics
            font: message.font
            text: message.text
        }
        Image {
            id: icon
            width: 36
            height: 36
            anchors.verticalCenter: parent.verticalCenter
            source: toast.warn ? "qrc:/icons/robot/dark/alarm.png" : "qrc:/icons/ui/dark/Successful.png"
        }
        Text {
            id: message
            objectName: "toastText"
            width: toast.width - toast.chromeWidth
            height: toast.height - 8
            text: toast.handTxt
            textFormat: Text.PlainText
            font.pixelSize: 16
            color: gConfig.armtitleTextColor
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }
        Item {
            width: Math.max(0, row.width - 2 * row.padding - icon.width - message.width - 50 - btnClose.width
                                - 5 * row.spacing)
            height: 1
        }
        // stands in for the hidden note, so the close button keeps its place
        Item {
            width: secondsNote.visible ? 0 : 50
            height: 1
        }
        Text {
            id: secondsNote
            objectName: "secondsNote"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            height: 28
            text: (countdown.interval / 1000) + qsTr("秒后消失")
            font.pixelSize: 12
            color: gConfig.armtitleTextColor
            opacity: 0.56
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Button {
            id: btnClose
            objectName: "toastClose"
            width: 50
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            text: ""
            // Recoloured once per colour, not by a shader pass every frame.
            background: ColorImage {
                source: "qrc:/icons/ui/dark/Cancel.png"
                fillMode: Image.TileVertically
                color: gConfig.armStepSetColor
            }
            onClicked: toast.visible = false
        }
    }
}
