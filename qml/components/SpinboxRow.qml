import QtQuick
import "basic"

// Titled integer spin box with an optional count text; the spin box ends one padding short of the right edge.
Row {
    id: row
    width: 280
    height: 42
    leftPadding: 18
    spacing: 8

    property alias title: titleText.text
    property alias titleWidth: titleText.width
    property alias editable: spinbox.editable
    property alias from: spinbox.from
    property alias to: spinbox.to
    property alias value: spinbox.value
    property alias stepSize: spinbox.stepSize
    property alias spinBoxWidth: spinbox.width
    property alias spinboxHeight: spinbox.height
    property int cnt: 0
    property bool cntTxtVisible: false

    signal enterPressed(int val)
    signal editFinished()

    // The value a step will produce, held in the range the spin box will stop at.
    function stepped(val, delta) {
        var lo = Math.min(spinbox.from, spinbox.to)
        var hi = Math.max(spinbox.from, spinbox.to)
        return Math.min(hi, Math.max(lo, val + delta))
    }

    Text {
        id: titleText
        textFormat: Text.PlainText
        height: row.height
        width: implicitWidth
        font.pixelSize: 12
        color: gConfig.robotUrlcolor
        verticalAlignment: Text.AlignVCenter
    }

    Item {
        id: countColumn
        width: countText.implicitWidth
        height: row.height
        Text {
            id: countText
            textFormat: Text.PlainText
            height: row.height
            visible: row.cntTxtVisible
            text: String(row.cnt)
            font.pixelSize: 16
            font.bold: true
            color: gConfig.handTextHightlightColor
            verticalAlignment: Text.AlignVCenter
        }
    }

    Item {
        objectName: "spacer"
        width: row.width - titleText.width - countColumn.width - spinbox.width - 2 * row.leftPadding - 24
        height: 1
    }

    CSpinBox {
        id: spinbox
        width: 120
        height: 30
        textSize: 14
        anchors.verticalCenter: parent.verticalCenter
        onEnterPressed: function(val) { row.enterPressed(val) }
        onUpPressed: function(val) { row.enterPressed(row.stepped(val, spinbox.stepSize)) }
        onDownPressed: function(val) { row.enterPressed(row.stepped(val, -spinbox.stepSize)) }
        onEditFinished: row.editFinished()
    }
}
