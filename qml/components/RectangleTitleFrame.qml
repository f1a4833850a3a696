import QtQuick
import DesignCode 1.0
import "basic"

// A section heading with a line along its bottom edge.
Rectangle {
    id: root
    width: 200
    height: 33
    color: "transparent"

    property alias text: heading.text

    CText {
        id: heading
        type: DesignCode.SmallTitle
        color: gConfig.rectTitleColor
        // A heading longer than the frame (English) widens it rather than running past its line.
        width: Math.max(root.width, implicitWidth)
        height: 21
        anchors.top: parent.top
    }
    Rectangle {
        objectName: "underline"
        width: heading.width
        height: 1
        anchors.bottom: parent.bottom
        color: gConfig.rectTitleBoderColor
    }
}
