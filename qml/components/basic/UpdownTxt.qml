import QtQuick
import "text"

// A value above its caption.
Column {
    id: column
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    // The caption keeps the height its text needs and the value takes what is left, so in a low
    // column the caption does not run out below it onto what follows.
    spacing: Math.max(0, Math.min(10, height - caption.height - valueText.implicitHeight))

    property string numtxt: qsTr("0")
    property string detailtxt: "起使值"

    DesignTxt {
        id: valueText
        width: column.width
        height: Math.max(0, column.height - column.spacing - caption.height)
        text: column.numtxt
        fontLevel: 3
        fontbold: true
        // A long number, or a low column, shrinks the number to its box rather than letting it
        // run into the next column or onto its caption.
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        color: gConfig.ptmodeTitle
    }
    DesignTxt {
        id: caption
        width: column.width
        height: Math.min(implicitHeight, column.height)
        text: column.detailtxt
        fontLevel: 5
        color: gConfig.ptdark
    }
}
