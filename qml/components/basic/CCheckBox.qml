import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// Check box drawn with the theme's check-box images.
CheckBox {
    id: control

    indicator: Image {
        width: 21
        height: 21
        x: control.leftPadding
        y: control.height / 2 - height / 2
        fillMode: Image.Stretch
        source: control.checked ? gConfig.checkBoxChecked : gConfig.checkBoxUnchecked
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
