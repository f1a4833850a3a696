import QtQuick
import GraphPortItem 1.0
import "ActionGraph.js" as Graph

// A connection point on a node's edge. Drags start from outputs; the editor decides what a
// request does. Scene coordinates are the sum of the positions up to the window's root; the
// base computes `globalCenter` from them when read, so a pan re-evaluates nothing per port.
GraphPortItem {
    id: port

    enum PortType {
        Input,
        Output,
        Undefined
    }

    property int portType: Port.PortType.Undefined
    property string label: "port"
    property string portId: ""
    property var parentNode: null

    property bool isSnapTarget: false
    readonly property bool dragging: mouse.dragging

    signal connectionGuid(var fromPort, var globalPos)
    signal connectionRequested(var fromPort, var toPort)

    width: 24
    height: 24

    function setVisible(isVisble) {
        isSnapTarget = isVisble
    }

    function mapPosToScreen(positionX, positionY) {
        var o = Graph.sceneOrigin(port)
        return Qt.point(o.x + positionX, o.y + positionY)
    }

    function pointInRect(rect, px, py) {
        return px >= rect.x && px <= rect.x + rect.width && py >= rect.y && py <= rect.y + rect.height
    }

    function findPortAt(x, y, portType) {
        if (portType === undefined)
            portType = Port.PortType.Input
        if (!parentNode || !parentNode.parent)
            return null
        var nodes = parentNode.parent.children
        for (var i = 0; i < nodes.length; ++i) {
            var n = nodes[i]
            if (typeof n.getPorts !== "function")
                continue
            var ports = n.getPorts(portType)
            for (var j = 0; j < ports.length; ++j) {
                var corner = ports[j].mapPosToScreen(0, 0)
                if (pointInRect(Qt.rect(corner.x, corner.y, ports[j].width, ports[j].height), x, y))
                    return ports[j]
            }
        }
        return null
    }

    // The dot and the tooltip exist only while shown: made with every port they were most of
    // the cost of building a large graph. The dot grows in as it appears and goes at once.
    readonly property bool dotShown: mouse.containsMouse || isSnapTarget
    property Item dot: null
    onDotShownChanged: {
        if (dotShown && !dot) {
            dot = Qt.createComponent("PortDot.qml").createObject(port, { port: port, pointer: mouse })
        } else if (!dotShown && dot) {
            dot.visible = false
            dot.destroy()
            dot = null
        }
    }

    MouseArea {
        id: mouse
        objectName: "portMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        preventStealing: true
        property bool dragging: false
        property var snapTarget: null

        function targetUnder(mx, my) {
            var screen = port.mapPosToScreen(mx, my)
            var found = port.findPortAt(screen.x, screen.y, Port.PortType.Input)
            if (found && found !== port && port.portType === Port.PortType.Output)
                return found
            return null
        }

        onPressed: function (m) {
            dragging = port.portType !== Port.PortType.Input
        }
        onPositionChanged: function (m) {
            if (!dragging)
                return
            var target = targetUnder(m.x, m.y)
            if (snapTarget && snapTarget !== target)
                snapTarget.setVisible(false)
            snapTarget = target
            if (target) {
                target.setVisible(true)
                port.connectionGuid(port, target.globalCenter)
            } else {
                port.connectionGuid(port, port.mapPosToScreen(m.x, m.y))
            }
        }
        onReleased: function (m) {
            if (!dragging)
                return
            dragging = false
            var target = targetUnder(m.x, m.y)
            if (snapTarget && snapTarget !== target)
                snapTarget.setVisible(false)
            snapTarget = null
            if (target) {
                console.log("Ports about to connect!")
                target.setVisible(false)
                port.connectionGuid(null, null)
                port.connectionRequested(port, target)
            } else {
                port.connectionGuid(null, null)
                port.connectionRequested(port, null)
            }
        }
        onCanceled: {
            if (!dragging)
                return
            dragging = false
            if (snapTarget)
                snapTarget.setVisible(false)
            snapTarget = null
            port.connectionGuid(null, null)
        }
    }
}
