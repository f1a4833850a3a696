// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import "../../basic"

// One line of icon, check box, slider and four combo boxes showing the role `name`; nothing is
// coupled. Sized from the width of its parent.
Row {
    id: root

    readonly property int comboboxWidth: parent ? Math.trunc(parent.width / 6.5) : 0
    readonly property int imageWidth: parent ? Math.trunc(parent.width / 40) : 0
    property alias checkboxtext: checkBox.text
    property alias checkboxcheck: checkBox.checked
    property alias checkboxenabled: checkBox.enabled
    property alias slidervalue: slider.value
    property alias comboboxmodel1: box1.model
    property alias comboboxmodel2: box2.model
    property alias comboboxmodel3: box3.model
    property alias comboboxmodel4: box4.model
    readonly property alias comboboxCurrentText1: box1.currentText
    readonly property alias comboboxCurrentText2: box2.currentText
    readonly property alias comboboxCurrentText3: box3.currentText
    readonly property alias comboboxCurrentText4: box4.currentText

    spacing: 12
    height: imageWidth

    Image {
        width: root.imageWidth
        height: root.imageWidth
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.Stretch
        source: "qrc:/imgs/thandwhite.png"
    }
    HandCheckBox {
        id: checkBox
        objectName: "checkBox"
        width: root.comboboxWidth / 2 + 10
        checkHeight: root.imageWidth
        checkWidth: 0.8 * root.imageWidth
    }
    Slider {
        id: slider
        objectName: "slider"
        width: root.comboboxWidth
        anchors.verticalCenter: parent.verticalCenter
        from: 0; to: 90; stepSize: 1; value: 0
    }
    CComboBox { id: box1; objectName: "box1"; width: root.comboboxWidth; height: root.height; anchors.verticalCenter: parent.verticalCenter; textRole: "name" }
    CComboBox { id: box2; objectName: "box2"; width: root.comboboxWidth; height: root.height; anchors.verticalCenter: parent.verticalCenter; textRole: "name" }
    CComboBox { id: box3; objectName: "box3"; width: root.comboboxWidth; height: root.height; anchors.verticalCenter: parent.verticalCenter; textRole: "name" }
    CComboBox { id: box4; objectName: "box4"; width: root.comboboxWidth; height: root.height; anchors.verticalCenter: parent.verticalCenter; textRole: "name" }
}
