import QtQuick
import "../basic"

// A titled drop-down: the title over a themed combo box; rows carry `key` (shown) and `value`.
Item {
    id: root

    property string title: ""
    property real titleWidth: titleText.implicitWidth
    property color titleColor: gConfig.handTextColor
    property alias model: box.model
    property alias textRole: box.textRole
    property alias currentIndex: box.currentIndex
    readonly property alias currentText: box.currentText
    readonly property alias comboBox: box

    function getValue() {
        if (!box.model || box.currentIndex < 0 || box.currentIndex >= box.count)
            return undefined
        return box.model.get(box.currentIndex).value
    }
    function getText() { return box.currentText }

    height: parent ? parent.height : 50

    Column {
        width: parent.width
        spacing: 5
        Text {
            id: titleText
            objectName: "frameTitle"
            textFormat: Text.PlainText
            width: root.titleWidth
            text: root.title
            color: root.titleColor
        }
        Item {
            width: root.width
            height: 32
            CComboBox {
                id: box
                objectName: "frameComboBox"
                textRole: "key"
                // Rows that arrive in an empty list: the first is chosen, as with a filled one.
                onCountChanged: if (currentIndex < 0 && count > 0) currentIndex = 0
            }
        }
    }
}
