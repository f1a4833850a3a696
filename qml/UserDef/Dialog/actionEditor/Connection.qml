import QtQuick
import QtQuick.Shapes
import GraphConnectionItem 1.0
import "ActionGraph.js" as Graph

// One drawn connection (or the editor's preview) from an output to an input: a Bézier curve
// that leaves to the right and enters from the left, with an arrow head. The item covers the
// editor; the curve is drawn on a shape the size of the curve's box.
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
    // costs no more memory than a short one. `paint` tells each time the geometry is redone.
    function update() {
        surface.paint()
    }

    onLineColorChanged: update()

    Shape {
        id: surface
        objectName: "connectionSurface"
        signal paint()
        readonly property real boxWidth: Math.abs(conn.localEnd.x - conn.localStart.x) + 2 * conn.controlOffset
        readonly property real boxHeight: Math.abs(conn.localEnd.y - conn.localStart.y) + conn.arrowSize
        // The curve's ends and the arrow's corners in this item.
        readonly property real sx: conn.localStart.x - x
        readonly property real sy: conn.localStart.y - y
        readonly property real ex: conn.localEnd.x - x
        readonly property real ey: conn.localEnd.y - y
        // The curve enters horizontally, so the arrow points along +x.
        readonly property real arrowBackX: ex - conn.arrowSize * Math.cos(Math.PI / 6)
        readonly property real arrowHalf: conn.arrowSize * Math.sin(Math.PI / 6)
        readonly property real boxLeft: Math.min(conn.localStart.x, conn.localEnd.x) - conn.controlOffset
        readonly property real boxTop: Math.min(conn.localStart.y, conn.localEnd.y) - conn.arrowSize / 2
        x: conn.bounded ? Math.max(boxLeft, 0) : boxLeft
        y: conn.bounded ? Math.max(boxTop, 0) : boxTop
        width: conn.bounded ? Math.min(boxWidth, conn.width) : boxWidth
        height: conn.bounded ? Math.min(boxHeight, conn.height) : boxHeight
        visible: conn.drawn
        asynchronous: false

        ShapePath {
            strokeColor: conn.lineColor
            strokeWidth: 2
            fillColor: "transparent"
            startX: surface.sx
            startY: surface.sy
            onShapePathChanged: surface.paint()
            PathCubic {
                x: surface.ex
                y: surface.ey
                control1X: surface.sx + conn.controlOffset
                control1Y: surface.sy
                control2X: surface.ex - conn.controlOffset
                control2Y: surface.ey
            }
        }
        ShapePath {
            strokeColor: "transparent"
            strokeWidth: 0
            fillColor: conn.lineColor
            PathPolyline {
                path: [Qt.point(surface.ex, surface.ey), Qt.point(surface.arrowBackX, surface.ey - surface.arrowHalf),
                       Qt.point(surface.arrowBackX, surface.ey + surface.arrowHalf), Qt.point(surface.ex, surface.ey)]
            }
        }
    }
}
