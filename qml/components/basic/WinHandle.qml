import QtQuick
import QtQuick.Window
import "hand"

// The small bar that stands in for a minimised tool window.
Rectangle {
    id: handle

    property var window: null
    property var rangeHandle: null

    width: 160
    height: 30
    radius: 4
    color: gConfig.menuBackgroundColor
    visible: handle.window ? handle.window.isMinimized : false

    function inRange() {
        if (!rangeHandle)
            return true
        return x >= 0 && x <= rangeHandle.width - width
                && y >= -rangeHandle.height + height && y <= 0
    }

    MouseArea {
        anchors.fill: parent
        drag.target: handle
        onReleased: {
            if (!handle.inRange()) {
                handle.x = 0
                handle.y = 0
            }
        }
    }

    Row {
        x: 5
        height: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5

        Image {
            objectName: "handleIcon"
            width: 24
            height: 24
            source: gConfig.menuIcon("qrc:/imgs/DiyImgs/menu/wave.png")
        }
        HandText {
            id: label
            height: 24
            text: qsTr("关节监控")
            font.pixelSize: 12
        }
        Item {
            width: Math.max(0, 76 - label.contentWidth)
            height: 1
        }
        HandleGlyph {
            objectName: "handleRestore"
            glyph: "\u25A1"
            raised: 1
            onPressed: {
                handle.window.isMinimized = false
                if (handle.window.visibility !== Window.Maximized)
                    handle.window.visibility = Window.Windowed
                handle.window.visible = true
            }
        }
        HandleGlyph {
            objectName: "handleClose"
            glyph: "\u00D7"
            onPressed: {
                if (handle.window.visibility !== Window.Maximized)
                    handle.window.visibility = Window.Windowed
                handle.window.isMinimized = false
                handle.window.closeSafely()
            }
        }
    }

    component HandleGlyph: Item {
        property string glyph
        property int raised: 0
        signal pressed()
        width: 14
        height: 24
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -parent.raised
            text: parent.glyph
            font.pixelSize: 20
            font.bold: true
            color: gConfig.handTextColor
        }
        MouseArea {
            anchors.fill: parent
            onPressed: parent.pressed()
        }
    }
}
