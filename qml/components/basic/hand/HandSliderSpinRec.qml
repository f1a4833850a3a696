import QtQuick

// One finger's target row: check box, label, value readout and a slider lying between the
// minus and plus buttons of a spin box; slider and spin box keep each other in step.
Rectangle {
    id: root

    property string text: qsTr("position")
    property alias value: slider.value
    property alias checked: checkBox.checked
    property bool bottomLine: true
    property int correctWidth: 0

    signal sliderValueChanged()
    signal checkboxValueChanged()

    color: "transparent"

    HandCheckBox {
        id: checkBox
        objectName: "rowCheckBox"
        x: 12 * gConfig.sizeRate
        anchors.verticalCenter: parent.verticalCenter
        text: ""
        checkHeight: 21 * gConfig.sizeRate
        onCheckboxcheckChanged: root.checkboxValueChanged()
    }

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.left: spinBox.left
        anchors.bottom: spinBox.top
        anchors.bottomMargin: 7 * gConfig.sizeRate
        text: root.text
        font.pixelSize: 12 * gConfig.sizeRate
        color: gConfig.handTextColor
    }

    Text {
        objectName: "readout"
        textFormat: Text.PlainText
        anchors.horizontalCenter: slider.horizontalCenter
        anchors.bottom: label.bottom
        text: " " + spinBox.value
        font.pixelSize: 16 * gConfig.sizeRate
        font.bold: true
        color: gConfig.handSpinBoxCharacterColor
    }

    HandSpinBox {
        id: spinBox
        objectName: "rowSpinBox"
        x: checkBox.x + checkBox.checkWidth + 27 * gConfig.sizeRate
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * gConfig.sizeRate
        width: (232 + 2 * 28) * gConfig.sizeRate + root.correctWidth
        height: 28 * gConfig.sizeRate
        from: 0
        to: 90
        stepSize: 1
        textVisible: false
        // Each side takes the other's value only when it differs, so one change runs once.
        onValueChanged: if (slider.value !== value) slider.value = value
    }

    HandSlider {
        id: slider
        objectName: "rowSlider"
        anchors.centerIn: spinBox
        z: 1
        width: 211 * gConfig.sizeRate + root.correctWidth
        height: 5 * gConfig.sizeRate
        from: 0
        to: 90
        stepSize: 1
        value: 0
        handleRadius: 17 * gConfig.sizeRate
        onValueChanged: {
            if (spinBox.value !== value)
                spinBox.value = value
            root.sliderValueChanged()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: gConfig.handSpinBoxBackgroundColor
        visible: root.bottomLine
    }
}
