import QtQuick

// Text whose size and weight follow a font type of the theme (DesignCode.FontType).
Text {
    id: control
    textFormat: Text.PlainText

    // -1: no type; 0 Title, 1 SmallTitle, 2 Content, 3 About
    property int type: -1

    font.pixelSize: gConfig.font_content.pixelSize
    font.bold: gConfig.font_content.bold
    verticalAlignment: Text.AlignVCenter
    // Without a colour of its own the text would be black on the dark theme.
    color: gConfig.contentDefaultTextColor

    function themeFont(t) {
        switch (t) {
        case 0: return gConfig.font_title
        case 1: return gConfig.font_smallTitle
        case 3: return gConfig.font_about
        default: return gConfig.font_content
        }
    }

    onTypeChanged: {
        var f = themeFont(type)
        font.pixelSize = f.pixelSize
        font.bold = f.bold
    }
}
