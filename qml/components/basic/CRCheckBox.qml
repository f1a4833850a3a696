import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// Check box drawn with the round (radio) images; each one toggles on its own.
CheckBox {
    id: control

    indicator: Image {
        width: 21
        height: 21
        x: control.leftPadding
        y: control.height / 2 - height / 2
        fillMode: Image.Stretch
        source: control.checked ? gConfig.radioBoxChecked : gConfig.radioBoxUnchecked
    }

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: gConfig.contentDefaultTextColor
        opacity: control.enabled ? 1.0 : 0.3
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.indicator.width + control.spacing
    }
}
