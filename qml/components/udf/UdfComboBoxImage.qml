import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "ThemeImage.js" as ThemeImage

// Pill-shaped combo box whose entries carry an "on" and an "off" image beside their text.
ComboBox {
    id: control

    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    textRole: "key"
    displayText: currentEntry ? currentEntry.key : ""

    readonly property var currentEntry: model && currentIndex >= 0 && currentIndex < count && model.get
                                        ? model.get(currentIndex) : null

    function getImage(path) { return ThemeImage.themed(path, gConfig.materialTheme) }

    // The shown text lies between the image and the arrow.
    readonly property real textLeftPadding: 2 * 10 + height * 2 / 3
    readonly property real textRightPadding: height * 3 / 4 + height / 6 + 4
    // The width that shows the longest entry whole between the image and the arrow (followed
    // through `displayText`, which changes with the language).
    readonly property real fitWidth: {
        void displayText
        var widest = 0
        for (var i = 0; model && model.get && i < model.count; ++i)
            widest = Math.max(widest, textMetrics.advanceWidth(model.get(i)[textRole]))
        return Math.ceil(widest + textLeftPadding + textRightPadding)
    }
    FontMetrics { id: textMetrics; font.pixelSize: 12 }

    background: Rectangle {
        radius: 57
        color: control.enabled ? gConfig.comboBoxDefaultBackgroundColor : gConfig.comboBoxUnenabledBackgroundColor
        Image {
            id: image
            height: parent.height * 2 / 3
            width: height
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            source: control.currentEntry ? control.getImage(control.currentEntry.imageOn) : ""
        }
    }

    indicator: Image {
        width: control.height * 3 / 4
        height: width
        anchors.right: control.right
        anchors.rightMargin: control.height / 6
        anchors.bottom: control.bottom
        anchors.bottomMargin: control.height / 8
        fillMode: Image.Stretch
        source: "qrc:/imgs/MotorTreeView/pulldown.png"
        rotation: control.popup.visible ? 180 : 0
        Behavior on rotation { PropertyAnimation { duration: 100; easing.type: Easing.Linear } }
    }

    contentItem: Text {
        textFormat: Text.PlainText
        leftPadding: control.textLeftPadding
        rightPadding: control.textRightPadding
        topPadding: 5
        bottomPadding: 5
        text: control.displayText
        font.pixelSize: 12
        font.bold: false
        verticalAlignment: Text.AlignVCenter
        color: control.enabled ? gConfig.contentDefaultTextColor : gConfig.contentUnenabledTextColor
    }

    delegate: ItemDelegate {
        id: row
        width: control.width
        height: control.height
        highlighted: control.highlightedIndex === index
        property string imageOn: model.imageOn
        property string imageOff: model.imageOff

        contentItem: Text {
            textFormat: Text.PlainText
            text: model.key
            leftPadding: 3 + image.width
            font.pixelSize: 12
            color: gConfig.contentDefaultTextColor
            elide: Text.ElideNone
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            color: "transparent"
            width: row.width - 2
            height: row.height
            Rectangle {
                id: pill
                width: parent.width
                height: row.height - 4
                radius: height / 2
                anchors.verticalCenter: parent.verticalCenter
                color: !control.enabled ? gConfig.comboBoxUnenabledBackgroundColor
                     : row.highlighted ? gConfig.comboBoxSelectedBackgroundColor
                     : gConfig.comboBoxDefaultBackgroundColor
                Image {
                    objectName: "rowImage"
                    height: pill.height * 2 / 3
                    width: height
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    source: control.getImage(row.highlighted ? row.imageOn : row.imageOff)
                }
            }
        }
    }

    popup: Popup {
        id: popup
        y: control.height + 2
        width: control.width
        implicitHeight: listview.contentHeight + topPadding + bottomPadding
        padding: 1
        background: Item {}
        contentItem: ListView {
            id: listview
            clip: true
            implicitHeight: contentHeight
            model: popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }
}
