import QtQuick
import "basic"

// Two numbers and the option "直接执行" for one run-mode command.
MultSpinBoxBase {
    id: root

    property alias checked: checkBox.checked

    CRCheckBox {
        id: checkBox
        objectName: "checkBox"
        text: qsTr("直接执行")
        x: 89
        y: root.padding
        width: root.width / 2
        height: 24
    }
}
