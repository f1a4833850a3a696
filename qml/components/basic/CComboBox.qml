import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// Pill-shaped drop-down with rounded rows; optionally a delete mark on the highlighted row.
ComboBox {
    id: control

    property int radiusMain: 57
    property int radiusPop: 8
    property int contentHeight: Math.trunc(control.height * 0.8)
    property bool reverse: false
    property int maxNum: 15
    property bool enableDelete: false
    property alias txtsize: control_txt.font.pixelSize
    property alias bradius: background_rect.radius
    // false: rows read the role `key` of a list model; true: the field `key` of array elements
    property bool listmodelFlag: false

    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    textRole: "key"
    // A choice too long for the box is elided; the pointer resting on it shows it whole.
    hoverEnabled: true
    ToolTip.visible: hovered && control_txt.truncated && !popup.visible
    ToolTip.text: displayText

    // Removes entry i, keeping the current entry current (or the one before it when it goes).
    function deleteEntry(i) {
        if (!model || typeof model.remove !== "function")
            return
        if (i <= currentIndex)
            currentIndex = Math.max(0, currentIndex - 1)
        model.remove(i)
    }

    background: Rectangle {
        id: background_rect
        implicitWidth: 120
        implicitHeight: 32
        color: control.enabled ? gConfig.comboBoxDefaultBackgroundColor : gConfig.comboBoxUnenabledBackgroundColor
        radius: control.radiusMain
        border.width: 1
        border.color: gConfig.comboBoxBorderColor
    }

    // Sized on the drawn box, which the style's insets make lower than the control: the arrow
    // stays inside it.
    indicator: Image {
        id: arrow
        readonly property real boxHeight: Math.max(0, control.height - control.topInset - control.bottomInset)
        width: boxHeight * 3 / 4
        height: width
        anchors.right: control.right
        anchors.rightMargin: control.height / 6
        y: control.topInset + (boxHeight - height) / 2
        fillMode: Image.Stretch
        source: control.reverse ? "qrc:/imgs/MotorTreeView/retract.png" : "qrc:/imgs/MotorTreeView/pulldown.png"
        rotation: popup.visible ? 180 : 0
        Behavior on rotation { NumberAnimation { duration: 100; easing.type: Easing.Linear } }
    }

    contentItem: Text {
        id: control_txt
        textFormat: Text.PlainText
        leftPadding: 12
        rightPadding: 12
        topPadding: 5
        bottomPadding: 5
        text: control.displayText
        font.pixelSize: 12
        font.bold: false
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: control.enabled ? gConfig.contentDefaultTextColor : gConfig.contentUnenabledTextColor
    }

    delegate: ItemDelegate {
        id: row
        property int rowIndex: index
        width: control.width
        height: control.contentHeight
        highlighted: control.highlightedIndex === index

        contentItem: Text {
            textFormat: Text.PlainText
            text: {
                var entry = control.listmodelFlag ? modelData : model
                return entry && entry.key !== undefined && entry.key !== null ? entry.key : ""
            }
            color: gConfig.contentDefaultTextColor
            font.pixelSize: 12
            elide: Text.ElideNone
            verticalAlignment: Text.AlignVCenter
            leftPadding: -5
        }

        background: Rectangle {
            radius: control.radiusPop
            color: !control.enabled ? gConfig.comboBoxUnenabledBackgroundColor
                 : row.highlighted ? gConfig.comboBoxSelectedBackgroundColor : "transparent"
            Rectangle {
                objectName: "underline"
                width: parent.width - 2 * control.radiusPop
                height: 1
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.bottom
                color: gConfig.contentRedTextColor
                visible: control.enabled && row.highlighted
            }
        }

        Text {
            objectName: "deleteMark"
            textFormat: Text.PlainText
            text: "x"
            color: gConfig.comboBoxDeleteMarkColor
            font.pixelSize: 14
            font.bold: true
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: row.highlighted && control.enableDelete
            MouseArea {
                anchors.fill: parent
                anchors.margins: -4
                onClicked: control.deleteEntry(row.rowIndex)
            }
        }
    }

    popup: Popup {
        id: popup
        y: control.height + 1
        width: control.width
        implicitHeight: listview.contentHeight + topPadding + bottomPadding
        height: Math.min(implicitHeight, control.contentHeight * control.maxNum + topPadding + bottomPadding)
        padding: 1
        clip: true

        contentItem: ListView {
            id: listview
            clip: true
            implicitHeight: contentHeight
            model: popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            border.width: 1
            border.color: gConfig.comboBoxBorderColor
            color: gConfig.comboBoxDefaultBackgroundColor
            radius: control.radiusPop
            clip: true
        }
    }
}
