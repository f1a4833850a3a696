import QtQuick

// Theme-coloured text of the hand-style family.
Text {
    textFormat: Text.PlainText
    color: gConfig.handTextColor
    font.pixelSize: 16
    verticalAlignment: Text.AlignVCenter
}
