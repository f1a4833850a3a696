import QtQuick
import QtQuick.Controls
import "../js/QmlLog.js" as QmlLog

// A themed combo box whose text area also takes typed text: `txt` is what the user typed or chose
// last.
ComboBox {
    id: control

    property int radiusPop: 4
    property int contentHeight: Math.trunc(control.height * 0.8)
    property bool reverse: false
    property int maxNum: 15
    property alias txtsize: control_txt.font.pixelSize
    property alias bradius: background_rect.radius
    property string txt: currentText

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    onCurrentTextChanged: txt = currentText

    background: Rectangle {
        id: background_rect
        anchors.fill: parent
        color: control.enabled ? gConfig.comboBoxDefaultBackgroundColor : gConfig.comboBoxUnenabledBackgroundColor
        radius: control.radiusPop
        border.width: 1
        border.color: gConfig.comboBoxBorderColor
    }

    indicator: Image {
        id: arrow
        objectName: "arrow"
        anchors.right: control.right
        anchors.rightMargin: control.height / 6
        anchors.bottom: control.bottom
        anchors.bottomMargin: control.height / 8
        width: control.height * 3 / 4
        height: control.height * 3 / 4
        fillMode: Image.Stretch
        source: getImg()

        function getImg() {
            var down = "qrc:/imgs/MotorTreeView/pulldown.png"
            var up = "qrc:/imgs/MotorTreeView/retract.png"
            if (control.popup.visible)
                return control.reverse ? down : up
            return control.reverse ? up : down
        }
    }

    contentItem: TextField {
        id: control_txt
        objectName: "control_txt"
        leftPadding: 12
        rightPadding: 12
        topPadding: 5
        bottomPadding: 5
        background: Rectangle {
            color: "transparent"
            border.color: "transparent"
        }
        text: control.displayText
        font.pixelSize: 12 * gConfig.sizeRate
        font.bold: false
        verticalAlignment: Text.AlignVCenter
        color: control.enabled ? gConfig.contentDefaultTextColor : gConfig.contentUnenabledTextColor
        onTextChanged: {
            console.log(QmlLog.category, "control_txt:" + text)
            control.txt = text
        }
    }

    delegate: ItemDelegate {
        id: row
        required property int index
        required property var model
        width: control.width
        height: control.contentHeight
        highlighted: index === control.highlightedIndex
        contentItem: Text {
            text: row.model.display
            textFormat: Text.PlainText
            color: gConfig.contentDefaultTextColor
            font.pixelSize: 16
            verticalAlignment: Text.AlignVCenter
            leftPadding: -5
        }
        background: Rectangle {
            radius: control.radiusPop
            color: !control.enabled ? gConfig.comboBoxUnenabledBackgroundColor
                                    : (row.highlighted ? gConfig.comboBoxSelectedBackgroundColor : "transparent")
            Rectangle {
                objectName: "rowLine"
                width: row.width - 2 * control.radiusPop
                height: 1
                radius: control.radiusPop
                color: gConfig.contentRedTextColor
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                visible: row.highlighted && control.enabled
            }
        }
    }

    popup: Popup {
        y: control.height + 1
        width: control.width
        implicitHeight: listview.contentHeight
        height: Math.min(implicitHeight, control.contentHeight * control.maxNum)
        padding: 1
        clip: true

        contentItem: ListView {
            id: listview
            objectName: "listview"
            clip: true
            model: control.popup.visible ? control.delegateModel : null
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
