// Kept as a described component: nothing in the app creates it.
import QtQuick
import "basic"

// Titled switch.
Item {
    id: frame
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    property alias title: titleText.text
    property alias titleWidth: titleText.width
    property alias text: sw.text
    property alias checked: sw.checked

    Row {
        anchors.fill: parent
        CText {
            id: titleText
            height: parent.height
            color: gConfig.rectTextColor
        }
        CSwitch {
            id: sw
            width: parent.width - titleText.width
            height: parent.height
        }
    }
}
