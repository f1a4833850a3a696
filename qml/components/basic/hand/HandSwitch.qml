import QtQuick

// Segmented switch of `num` texts with a highlight that slides to the selected segment.
Rectangle {
    id: control
    width: 200
    height: 50
    color: gConfig.handSwitchBackgroundColor
    radius: height / 2

    property int num: 2
    property int edgeWidth: 5
    property int textSize: 16
    property int index: 0
    property alias moveX: highlight.x

    readonly property real segmentWidth: (width - 2 * edgeWidth) / num

    function setText(i, t) {
        if (i < 0 || i >= num)
            return
        var cell = cells.itemAt(i)
        if (cell)
            cell.text = t
    }

    // The segment under x; the boundary belongs to the right-hand segment.
    function segmentAt(x) {
        var c = Math.trunc((x - edgeWidth) / segmentWidth)
        if (c >= num) c = num - 1
        if (c < 0) c = 0
        return c
    }

    Rectangle {
        id: highlight
        width: control.segmentWidth
        height: control.height - 2 * control.edgeWidth
        anchors.verticalCenter: parent.verticalCenter
        x: control.edgeWidth + control.index * control.segmentWidth
        color: gConfig.handButtonBackgroundReleaseColor
        radius: control.radius
        // Slides only while shown: a hidden page's switch changed (a language change on another
        // tab) was left half way, under neither caption.
        Behavior on x {
            enabled: control.visible
            NumberAnimation { duration: 100; easing.type: Easing.Linear }
        }
    }

    Row {
        x: control.edgeWidth
        Repeater {
            id: cells
            model: control.num
            // A segment fills nothing: the switch's background and highlight show through.
            Item {
                property string text: qsTr("TEXT") + modelData
                width: control.segmentWidth
                height: control.height
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: parent.text
                    font.pixelSize: control.textSize
                    color: gConfig.handTextColor
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: function(mouse) { control.index = control.segmentAt(mouse.x) }
    }
}
