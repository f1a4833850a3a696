import QtQuick
import "ActionGraph.js" as Graph

// One drawn connection (or the editor's preview) from an output to an input: a Bézier curve
// that leaves to the right and enters from the left, with an arrow head. The item covers the
// editor; it paints only a surface the size of the curve's box, since every drag step repaints.
// The ends are taken from the ports in the item's own coordinates, not through the scene: where
// the item moves with the nodes, a pan changes neither end and repaints nothing.
Item {
    id: conn

    property var fromPort: null
    property var toPort: null
    readonly property string fromNodeId: fromPort && fromPort.parentNode ? fromPort.parentNode.nodeId : ""
    readonly property string fromPortId: fromPort ? fromPort.portId : ""
    readonly property string toNodeId: toPort && toPort.parentNode ? toPort.parentNode.nodeId : ""
    readonly property string toPortId: toPort ? toPort.portId : ""
    property point startPoint: fromPort ? fromPort.globalCenter : Qt.point(0, 0)
    property point endPoint: toPort ? toPort.globalCenter : Qt.point(0, 0)
    property real controlOffset: 60
    property real arrowSize: 10
    property color lineColor: "#4ec9b0"

    // The part of this item that can be seen, in its own coordinates: a surface longer than
    // the view covers only that. The editor sets it when the item lies in its node layer.
    property rect viewRect: Qt.rect(0, 0, width, height)

    // Where this item lies in the scene, to map scene points (the preview's end) into it.
    readonly property point origin: Graph.sceneOrigin(conn)
    readonly property point localStart: fromPort ? Graph.centreIn(fromPort, conn)
                                                 : Qt.point(startPoint.x - origin.x, startPoint.y - origin.y)
    readonly property point localEnd: toPort ? Graph.centreIn(toPort, conn)
                                             : Qt.point(endPoint.x - origin.x, endPoint.y - origin.y)
    readonly property alias surface: canvas

    visible: fromPort !== null && fromPort !== undefined

    function serialize() {
        return { fromNodeId: fromNodeId, fromPortId: fromPortId, toNodeId: toNodeId, toPortId: toPortId }
    }

    function update() {
        canvas.requestPaint()
    }

    // The drawn ends, not the scene points: those change at every pan step.
    onLocalStartChanged: update()
    onLocalEndChanged: update()
    onLineColorChanged: update()

    Canvas {
        id: canvas
        objectName: "connectionSurface"
        readonly property real boxWidth: Math.abs(conn.localEnd.x - conn.localStart.x) + 2 * conn.controlOffset
        readonly property real boxHeight: Math.abs(conn.localEnd.y - conn.localStart.y) + conn.arrowSize
        x: Graph.surfaceStart(Math.min(conn.localStart.x, conn.localEnd.x) - conn.controlOffset, boxWidth,
                              conn.viewRect.width, conn.viewRect.x)
        y: Graph.surfaceStart(Math.min(conn.localStart.y, conn.localEnd.y) - conn.arrowSize / 2, boxHeight,
                              conn.viewRect.height, conn.viewRect.y)
        width: Math.min(boxWidth, conn.viewRect.width)
        height: Math.min(boxHeight, conn.viewRect.height)
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            if (!conn.visible)
                return
            var sx = conn.localStart.x - x
            var sy = conn.localStart.y - y
            var ex = conn.localEnd.x - x
            var ey = conn.localEnd.y - y
            var c1x = sx + conn.controlOffset
            var c2x = ex - conn.controlOffset
            ctx.strokeStyle = conn.lineColor
            ctx.lineWidth = 2
            ctx.beginPath()
            ctx.moveTo(sx, sy)
            ctx.bezierCurveTo(c1x, sy, c2x, ey, ex, ey)
            ctx.stroke()
            var a = Math.atan2(ey - ey, ex - c2x)
            ctx.fillStyle = conn.lineColor
            ctx.beginPath()
            ctx.moveTo(ex, ey)
            ctx.lineTo(ex - conn.arrowSize * Math.cos(a - Math.PI / 6), ey - conn.arrowSize * Math.sin(a - Math.PI / 6))
            ctx.lineTo(ex - conn.arrowSize * Math.cos(a + Math.PI / 6), ey - conn.arrowSize * Math.sin(a + Math.PI / 6))
            ctx.closePath()
            ctx.fill()
        }
        onXChanged: requestPaint()
        onYChanged: requestPaint()
    }
}
