import QtQuick
import QtQuick.Controls

// An icon button that stacks seamlessly: corners touching a neighbour are squared.
ToolButton {
    id: sideMenuButton

    property string position: "only"
    property url iconSource: ""
    property color hoveredColor: gConfig.sideMenuHoveredColor

    width: 30
    height: 30
    padding: 0
    hoverEnabled: true

    onClicked: pulse.restart()

    background: Rectangle {
        objectName: "buttonBackground"
        implicitWidth: sideMenuButton.width
        implicitHeight: sideMenuButton.height
        radius: 5
        color: sideMenuButton.hovered ? sideMenuButton.hoveredColor : "transparent"
        Rectangle {
            objectName: "squareTop"
            visible: sideMenuButton.position === "bottom" || sideMenuButton.position === "middle"
            width: parent.width
            height: 5
            anchors.top: parent.top
            color: parent.color
        }
        Rectangle {
            objectName: "squareBottom"
            visible: sideMenuButton.position === "top" || sideMenuButton.position === "middle"
            width: parent.width
            height: 5
            anchors.bottom: parent.bottom
            color: parent.color
        }
    }

    contentItem: Item {
        Image {
            id: icon
            objectName: "buttonIcon"
            anchors.fill: parent
            source: sideMenuButton.iconSource
            fillMode: Image.PreserveAspectFit
            scale: sideMenuButton.hovered ? 1.1 : 1.0
            Behavior on scale {
                enabled: !pulse.running
                NumberAnimation { duration: 100 }
            }
        }
    }

    SequentialAnimation {
        id: pulse
        NumberAnimation { target: icon; property: "scale"; to: 0.8; duration: 120; easing.type: Easing.InOutQuad }
        NumberAnimation { target: icon; property: "scale"; to: 1.1; duration: 120; easing.type: Easing.OutBack }
    }
}
