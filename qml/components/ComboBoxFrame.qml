import QtQuick
import "basic"

// A title and a combo box in a row; the rows of its model carry `key` (shown) and `value`.
Item {
    id: frame

    property alias title: titleText.text
    property alias titleWidth: titleText.width
    property alias titleColor: titleText.color
    property alias model: combo.model
    property alias textRole: combo.textRole
    property alias currentIndex: combo.currentIndex
    property alias currentText: combo.currentText
    property int distance: 0
    readonly property alias comboBox: combo

    function getValue() {
        if (!combo.model || combo.currentIndex < 0)
            return undefined
        return combo.model.get(combo.currentIndex).value
    }

    height: parent ? parent.height : 30

    Row {
        anchors.fill: parent
        CText {
            id: titleText
            height: frame.height
            color: gConfig.titleIconColor
        }
        CComboBox {
            id: combo
            height: frame.height
            width: frame.width - titleText.width + frame.distance
            textRole: "key"
        }
    }
}
