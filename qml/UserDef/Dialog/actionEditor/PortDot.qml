import QtQuick
import QtQuick.Controls
import GraphPortItem 1.0

// A port's dot and tooltip while shown: the cursor is over the port or the port is a drag's snap
// target (see Port). The dot grows in as it appears.
Item {
    id: shown

    required property GraphPortItem port

    anchors.fill: parent
    ToolTip.visible: port.hovered && !port.dragging
    ToolTip.text: port.label

    Rectangle {
        id: dot
        objectName: "portDot"
        width: 12
        height: 12
        radius: 6
        anchors.verticalCenter: parent.verticalCenter
        x: shown.port.portType === Port.PortType.Input ? 0
         : shown.port.portType === Port.PortType.Output ? shown.port.width - width : (shown.port.width - width) / 2
        color: shown.port.portType === Port.PortType.Input ? gConfig.portInputColor
             : shown.port.portType === Port.PortType.Output ? gConfig.portOutputColor : gConfig.portUndefinedColor
        border.width: 1
        border.color: gConfig.portBorderColor
        NumberAnimation on scale { from: 1.0; to: 1.5; duration: 150; easing.type: Easing.OutCubic }
    }
}
