import QtQuick

// One Cartesian read-out: axis letter, value, unit. The user rounds before writing lab_mm.
Row {
    id: root

    property alias lab_x: lab.text
    property double lab_mm: 0
    property alias lab_length: txt_length.text
    property color labColor: gConfig.armAxisXColor

    width: 100
    height: 50

    CText {
        id: lab
        width: Math.max(10 * gConfig.sizeRate, implicitWidth)
        height: root.height * gConfig.sizeRate
        text: qsTr("X")
        font.bold: true
        font.pixelSize: 12 * gConfig.sizeRate
        color: root.labColor
        horizontalAlignment: Text.AlignHCenter
    }
    CText {
        id: xvalue
        objectName: "xvalue"
        width: 50 * gConfig.sizeRate
        height: root.height * gConfig.sizeRate
        text: root.lab_mm
        font.pixelSize: 12 * gConfig.sizeRate
        color: gConfig.titleIconColor
        horizontalAlignment: Text.AlignHCenter
    }
    CText {
        id: txt_length
        width: Math.max(10 * gConfig.sizeRate, implicitWidth)
        height: root.height * gConfig.sizeRate
        text: qsTr("mm")
        font.pixelSize: 12 * gConfig.sizeRate
        color: gConfig.titleIconColor
        horizontalAlignment: Text.AlignLeft
    }
}
