import QtQuick
import "../basic"
import "../basic/hand"

// Title above a combo box whose entries carry a key and a value.
Column {
    id: control
    spacing: 8

    property string title: qsTr("Command")
    property bool showTitle: true
    property int titleSize: 12
    property alias model: combobox.model
    property alias currentIndex: combobox.currentIndex
    property alias comboboxHeight: combobox.height
    property alias comboboxWidth: combobox.width

    function getValue() { return combobox.model.get(combobox.currentIndex).value }

    HandText {
        text: control.title
        visible: control.showTitle
        font.pixelSize: control.titleSize
        color: gConfig.cmdTitleColor
    }
    CComboBox {
        id: combobox
        width: 150
        height: 32
        radiusMain: 4
        textRole: "key"
        contentHeight: Math.trunc(height * 0.9)
    }
}
