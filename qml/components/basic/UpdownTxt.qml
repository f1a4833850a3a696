import QtQuick
import "text"

// A value above its caption.
Column {
    id: column
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    spacing: 10

    property string numtxt: qsTr("0")
    property string detailtxt: "起使值"

    DesignTxt {
        width: column.width
        height: column.height * 0.6
        text: column.numtxt
        fontLevel: 3
        fontbold: true
        // A long number shrinks to its column rather than running into the next one.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        color: gConfig.ptmodeTitle
    }
    DesignTxt {
        width: column.width
        height: column.height * 0.3
        text: column.detailtxt
        fontLevel: 5
        color: gConfig.ptdark
    }
}
