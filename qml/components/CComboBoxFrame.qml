import QtQuick
import "basic"

// A title beside a combo box over rows {key: text shown, value: integer handed on}.
Item {
    id: root
    height: parent ? parent.height : 32

    property alias title: titleText.text
    property alias titleWidth: titleText.width
    property alias titleColor: titleText.color
    property alias model: comboBox.model
    property alias textRole: comboBox.textRole
    property alias currentIndex: comboBox.currentIndex
    readonly property alias currentText: comboBox.currentText

    function getValue() {
        var m = comboBox.model
        if (!m || comboBox.currentIndex < 0)
            return undefined
        if (typeof m.get === "function")
            return m.get(comboBox.currentIndex).value
        return m[comboBox.currentIndex].value
    }
    function getText() { return comboBox.currentText }

    Row {
        anchors.fill: parent
        CText {
            id: titleText
            height: root.height
            color: gConfig.contentDefaultTextColor
        }
        CComboBox {
            id: comboBox
            width: root.width - titleText.width
            height: root.height
        }
    }
}
