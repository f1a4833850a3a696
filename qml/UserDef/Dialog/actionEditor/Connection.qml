import QtQuick
import "ActionGraph.js" as Graph

// One drawn connection (or the editor's preview) from an output to an input: a Bézier curve
// that leaves to the right and enters from the left, with an arrow head. The item covers the
// editor; it paints only a surface the size of the curve's box, since every drag step repaints.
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

    // Where this item lies in the scene, to map the scene points into it.
    readonly property point origin: Graph.sceneOrigin(conn)
    readonly property point localStart: Qt.point(startPoint.x - origin.x, startPoint.y - origin.y)
    readonly property point localEnd: Qt.point(endPoint.x - origin.x, endPoint.y - origin.y)
    readonly property alias surface: canvas

    visible: fromPort !== null && fromPort !== undefined

    function serialize() {
        return { fromNodeId: fromNodeId, fromPortId: fromPortId, toNodeId: toNodeId, toPortId: toPortId }
    }

    function update() {
        canvas.requestPaint()
    }

    onStartPointChanged: update()
    onEndPointChanged: update()
    onLineColorChanged: update()
    onOriginChanged: update()

    Canvas {
        id: canvas
        objectName: "connectionSurface"
        x: Math.max(Math.min(conn.localStart.x, conn.localEnd.x) - conn.controlOffset, 0)
        y: Math.max(Math.min(conn.localStart.y, conn.localEnd.y) - conn.arrowSize / 2, 0)
        width: Math.min(Math.abs(conn.localEnd.x - conn.localStart.x) + 2 * conn.controlOffset, conn.width)
        height: Math.min(Math.abs(conn.localEnd.y - conn.localStart.y) + conn.arrowSize, conn.height)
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
