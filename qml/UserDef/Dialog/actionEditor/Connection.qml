import QtQuick
import GraphConnectionItem 1.0
import GraphCurveItem 1.0
import "ActionGraph.js" as Graph

// One drawn connection (or the editor's preview) from an output to an input: a Bézier curve
// that leaves to the right and enters from the left, with an arrow head. The item covers the
// editor; the curve is drawn on an item the size of the curve's box.
// The ends are taken from the ports in the item's own coordinates, not through the scene: where
// the item moves with the nodes, a pan changes neither end and repaints nothing. The base keeps
// `fromPort`, `toPort`, and `startPoint` and `endPoint` in window coordinates, read when asked.
GraphConnectionItem {
    id: conn

    readonly property string fromNodeId: fromPort && fromPort.parentNode ? fromPort.parentNode.nodeId : ""
    readonly property string fromPortId: fromPort ? fromPort.portId : ""
    readonly property string toNodeId: toPort && toPort.parentNode ? toPort.parentNode.nodeId : ""
    readonly property string toPortId: toPort ? toPort.portId : ""
    property real controlOffset: 60
    property real arrowSize: 10
    property color lineColor: "#4ec9b0"

    // True: the surface is the curve's box clamped to this item, which covers the editor. False
    // for a connection in the node layer, which has no edge: the surface is the whole box, and
    // so follows neither a pan nor the view's size (vector geometry costs nothing per area).
    property bool bounded: true
    // False while the curve lies outside what the host draws: the curve is then not drawn, and
    // the item keeps its visibility.
    property bool drawn: true

    // Where this item lies in the scene, to map scene points (the preview's end) into it. A
    // connection between two ports needs none, and so does not follow every pan step.
    readonly property point origin: fromPort && toPort ? Qt.point(0, 0) : Graph.sceneOrigin(conn)
    readonly property point localStart: fromPort ? Graph.centreIn(fromPort, conn)
                                                 : Qt.point(startPoint.x - origin.x, startPoint.y - origin.y)
    readonly property point localEnd: toPort ? Graph.centreIn(toPort, conn)
                                             : Qt.point(endPoint.x - origin.x, endPoint.y - origin.y)
    readonly property alias surface: surface

    visible: fromPort !== null && fromPort !== undefined

    function serialize() {
        return { fromNodeId: fromNodeId, fromPortId: fromPortId, toNodeId: toNodeId, toPortId: toPortId }
    }

    // The curve is vector geometry: nothing is rasterised per connection, so a long curve
    // costs no more memory than a short one. The surface's `paint` tells each time the geometry
    // is redone.
    function update() {
        surface.paint()
    }

    GraphCurveItem {
        id: surface
        objectName: "connectionSurface"
        start: conn.localStart
        end: conn.localEnd
        controlOffset: conn.controlOffset
        arrowSize: conn.arrowSize
        color: conn.lineColor
        bounded: conn.bounded
        visible: conn.drawn
    }
}
