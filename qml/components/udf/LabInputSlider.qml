import QtQuick
import "../basic/hand"

// Label, whole-number input box and slider for an angle from -180 to 180.
Row {
    id: control
    width: 330
    height: 48
    leftPadding: 18
    spacing: 8

    property alias value: slider.value
    property alias text: text.text
    property alias textColor: text.color
    property alias bgDarkColor: slider.bgDarkColor
    property alias bgHiLiColor: slider.bgHiLiColor
    property alias handleOutColor: slider.handleOutColor
    property alias handleInColor: slider.handleInColor

    HandText {
        id: text
        height: control.height
        font.bold: true
        text: "RX"
        color: gConfig.handTextHightlightColor
    }

    Rectangle {
        id: input
        width: 66
        height: 38
        radius: 4
        color: gConfig.comboBoxDefaultBackgroundColor
        border.width: 1
        border.color: gConfig.comboBoxBorderColor
        anchors.verticalCenter: parent.verticalCenter

        TextInput {
            id: textInput
            anchors.fill: parent
            text: slider.value
            color: gConfig.handTextColor
            font.bold: true
            selectByMouse: true
            selectionColor: gConfig.handSpinBoxBackgroundColor
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            validator: IntValidator { bottom: -180; top: 180 }
            inputMethodHints: Qt.ImhDigitsOnly
            onEditingFinished: {
                slider.value = Number(textInput.text)
                textInput.text = Qt.binding(function() { return slider.value })
            }
        }
    }

    HandSlider {
        id: slider
        width: control.width - text.contentWidth - input.width - 18 * 2 - 8 * 2
        height: 8
        from: -180
        to: 180
        stepSize: 1
        value: 0
        anchors.verticalCenter: parent.verticalCenter
    }
}
