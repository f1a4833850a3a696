import QtQuick
import QtQuick.Controls
import "text"

// A value with a raised unit and a caption below it.
Item {
    id: block
    width: 140
    height: 66

    property string numtxt: qsTr("0")
    property string unittxt: qsTr("°")
    property string detailtxt: qsTr("角度")

    DesignTxt {
        id: valueText
        width: 50
        height: 30
        anchors.left: block.left
        anchors.leftMargin: 10
        anchors.top: block.top
        anchors.topMargin: 8
        text: block.numtxt
        txsize: 15
        fontbold: true
        color: gConfig.ptmodeTitle
        horizontalAlignment: Text.AlignLeft
    }
    // The unit and the caption are as wide as their texts (in any language), the unit raised
    // just right of the value, the caption under it, centred on the value where it has room.
    DesignTxt {
        id: unitText
        width: implicitWidth
        height: 30
        anchors.left: valueText.right
        anchors.leftMargin: 1 + Math.max(0, (5 - width) / 2)
        anchors.top: block.top
        anchors.topMargin: 1
        text: block.unittxt
        txsize: 12
        color: gConfig.ptmodeTitle
    }
    DesignTxt {
        id: captionText
        width: Math.min(implicitWidth, block.width - 1)
        height: implicitHeight
        anchors.top: valueText.bottom
        anchors.topMargin: 1
        anchors.left: block.left
        anchors.leftMargin: Math.max(1, Math.min(26 - width / 2, block.width - width))
        elide: Text.ElideRight
        text: block.detailtxt
        // An elided caption shows whole under the pointer.
        ToolTip.visible: captionHover.hovered && truncated
        ToolTip.text: text
        HoverHandler { id: captionHover }
        txsize: 10
        color: gConfig.ptdark
    }
}
