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
    // The width the heading's text takes, for hosts that size the frame to it.
    readonly property real implicitHeadingWidth: heading.implicitWidth

    CText {
        id: heading
        type: DesignCode.SmallTitle
        color: gConfig.rectTitleColor
        width: root.width
        height: 21
        anchors.top: parent.top
    }
    Rectangle {
        objectName: "underline"
        width: root.width
        height: 1
        anchors.bottom: parent.bottom
        color: gConfig.rectTitleBoderColor
    }
}
