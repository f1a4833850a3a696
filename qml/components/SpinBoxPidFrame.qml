import QtQuick
import "basic"

// One piecewise-PID row: a speed and a gain, each an unsigned 16-bit half of the written word,
// and the button that writes them.
Row {
    id: root
    width: 550
    height: 28
    spacing: 10

    property alias title: caption0.text
    property alias title1: caption1.text
    property alias value: spin0.value
    property alias value1: spin1.value
    readonly property alias text: spin0.shownText
    readonly property alias text1: spin1.shownText
    property alias btnEnabled: btnSet.enabled
    property int titleWidth: 80

    signal clicked()

    CText {
        id: caption0
        width: root.titleWidth
        height: root.height
        color: gConfig.contentDefaultTextColor
    }
    CSpinBox {
        id: spin0
        objectName: "spinBox"
        width: (root.width - 100) / 2 - root.titleWidth
        height: root.height
        from: 0
        to: 65535
        stepSize: 100
        value: 100
        editable: true
    }
    CText {
        id: caption1
        width: root.titleWidth
        height: root.height
        color: gConfig.contentDefaultTextColor
    }
    CSpinBox {
        id: spin1
        objectName: "spinBox1"
        width: (root.width - 100) / 2 - root.titleWidth
        height: root.height
        from: 0
        to: 65535
        stepSize: 100
        value: 100
        editable: true
    }
    CBasicButton {
        id: btnSet
        objectName: "btnSet"
        width: 60
        height: root.height
        text: qsTr("设置")
        onClicked: root.clicked()
    }
}
