import QtQuick
import "basic"

// Two numbers and one of three profile modes (sequential, immediate, relative) for one command.
MultSpinBoxBase {
    id: root

    property alias modeIndex: comboBox.currentIndex

    ListModel {
        id: modeModel
        ListElement { key: "顺序模式"; value: 0 }
        ListElement { key: "立即模式"; value: 1 }
        ListElement { key: "相对模式"; value: 2 }
    }
    CComboBox {
        id: comboBox
        objectName: "modeComboBox"
        model: modeModel
        x: root.padding
        width: root.width - 2 * root.padding
        height: 30
        anchors.bottom: root.firstTitle.top
        anchors.bottomMargin: root.padding
    }
}
