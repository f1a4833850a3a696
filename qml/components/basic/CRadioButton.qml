// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// Radio button drawn with the theme's radio images.
RadioButton {
    id: control

    indicator: Image {
        width: 20
        height: 20
        fillMode: Image.Stretch
        source: control.checked ? gConfig.radioBoxChecked : gConfig.radioBoxUnchecked
    }

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.enabled ? gConfig.contentDefaultTextColor : gConfig.contentUnenabledTextColor
        opacity: control.enabled ? 1.0 : 0.3
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.indicator.width + control.spacing
    }
}
