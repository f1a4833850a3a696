import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "../../js/QmlLog.js" as QmlLog

// Vertical scrollable list of names with a pill highlight that slides to the selected row.
Rectangle {
    id: recSwitch
    width: 50
    height: 200
    radius: 10
    color: gConfig.udfSwitchBackgroundColor[gConfig.getColorKey()]

    property alias model: repeater_text.model
    property int edgeWidth: 5
    property int textSize: 14
    property int index: 0
    property int itemHeight: 30

    function setText(i, t) {
        var row = repeater_text.itemAt(i)
        if (!row) {
            console.warn(QmlLog.category, "UdfSwitch: no row", i)
            return
        }
        row.text = t
    }

    // Widens the hosting window's `item_switch` to fit a name; it never shrinks.
    function fitHost(measured) {
        if (typeof item_switch === "undefined" || !item_switch)
            return
        item_switch.width = Math.max(item_switch.initWidth, measured + 50, item_switch.width)
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.topMargin: recSwitch.edgeWidth
        contentWidth: recSwitch.width
        contentHeight: repeater_text.count * recSwitch.itemHeight + 2 * recSwitch.edgeWidth
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Rectangle {
            id: recMove
            width: recSwitch.width - 2 * recSwitch.edgeWidth
            height: recSwitch.itemHeight
            anchors.horizontalCenter: parent.horizontalCenter
            y: recSwitch.edgeWidth + recSwitch.index * recSwitch.itemHeight
            radius: height / 2
            color: gConfig.udfSwitchMoveBackgroundColor[gConfig.getColorKey()]
            border.width: 1
            border.color: gConfig.udfSwitchMoveBorderColor[gConfig.getColorKey()]
            Behavior on y { PropertyAnimation { duration: 100; easing.type: Easing.Linear } }
        }

        Column {
            y: recSwitch.edgeWidth
            width: recSwitch.width
            Repeater {
                id: repeater_text
                model: 2
                Rectangle {
                    id: row
                    property string text: qsTr("TEXT") + index
                    readonly property string shown: (typeof model === "object" && model && model.ctrlName)
                                                    ? String(model.ctrlName) : text
                    width: recSwitch.width
                    height: recSwitch.itemHeight
                    color: "transparent"
                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: row.shown
                        font.pixelSize: recSwitch.textSize
                        color: gConfig.handTextColor
                    }
                    TextMetrics {
                        id: metrics
                        objectName: "metrics"
                        font.pixelSize: recSwitch.textSize
                        text: row.shown
                        onBoundingRectChanged: recSwitch.fitHost(boundingRect.width)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: recSwitch.index = index
                    }
                }
            }
        }
    }
}
