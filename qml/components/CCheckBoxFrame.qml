import QtQuick
import "basic"

// A round-ended box with one round check box (e.g. "全部开关" under the run-mode inputs).
Rectangle {
    id: root
    width: 260
    height: 42
    radius: 57
    color: gConfig.motorModeSetRectangleColor
    border.width: 1
    border.color: gConfig.motorModeSetRectangleBorderColor

    property alias checked: checkBox.checked
    property alias text: checkBox.text
    property int padding: 9

    CRCheckBox {
        id: checkBox
        x: 89
        y: root.padding
        width: root.width / 2
        height: 24
    }
}
