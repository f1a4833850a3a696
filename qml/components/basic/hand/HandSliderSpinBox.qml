// Kept as a described component: nothing in the app creates it.
import QtQuick

// One line of icon, check box, slider and four spin boxes (position, acceleration, speed,
// torque); the slider drives the first spin box. Sized from the width of its parent.
Row {
    id: root

    readonly property int spinboxWidth: parent ? Math.trunc(parent.width / 6.5) : 0
    readonly property int imageWidth: parent ? Math.trunc(parent.width / 40) : 0
    property alias checkboxtext: checkBox.text
    property alias checkboxcheck: checkBox.checked
    property alias checkboxenabled: checkBox.enabled
    property alias slidervalue: slider.value
    property alias spinboxtext1: spin1.value
    property alias spinboxtext2: spin2.value
    property alias spinboxtext3: spin3.value
    property alias spinboxtext4: spin4.value
    property alias iconSource: icon.source
    property alias iconwidth: icon.width
    // Whether the first spin box takes input.
    property alias editable1: spin1.enabled

    spacing: 12
    height: imageWidth

    Image {
        id: icon
        width: root.imageWidth
        height: root.imageWidth
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.Stretch
        source: "qrc:/imgs/Thumb1.png"
    }
    HandCheckBox {
        id: checkBox
        objectName: "checkBox"
        width: root.spinboxWidth / 2 + 10
        checkHeight: root.imageWidth
        checkWidth: 0.8 * root.imageWidth
    }
    HandSlider {
        id: slider
        objectName: "slider"
        width: root.spinboxWidth
        height: root.height
        from: 0; to: 90; stepSize: 1; value: 0
        onValueChanged: spin1.value = value
    }
    HandSpinBox { id: spin1; objectName: "spin1"; width: root.spinboxWidth; height: root.height; anchors.verticalCenter: parent.verticalCenter; from: 0; to: 90 }
    HandSpinBox { id: spin2; objectName: "spin2"; width: root.spinboxWidth; height: root.height; anchors.verticalCenter: parent.verticalCenter; from: 0; to: 200 }
    HandSpinBox { id: spin3; objectName: "spin3"; width: root.spinboxWidth; height: root.height; anchors.verticalCenter: parent.verticalCenter; from: 0; to: 5000 }
    HandSpinBox { id: spin4; objectName: "spin4"; width: root.spinboxWidth; height: root.height; anchors.verticalCenter: parent.verticalCenter; from: 0; to: 2000 }
}
