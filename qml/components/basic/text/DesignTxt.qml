import QtQuick

// Centred text sized by a numbered level (1 largest .. 6 smallest) times a rate.
Text {
    id: control
    textFormat: Text.PlainText

    property real txsize: 18 * rate
    property int fontLevel: 3
    property real rate: 1
    property bool fontbold: false

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    font.bold: fontbold
    font.pixelSize: Math.trunc(txsize)

    function levelSize(level) {
        switch (level) {
        case 1: return 32
        case 2: return 24
        case 3: return 18
        case 4: return 16
        case 5: return 14
        case 6: return 12
        default: return 18
        }
    }

    onFontLevelChanged: txsize = levelSize(fontLevel) * rate
}
