import QtQuick

// The editor's dashed grid and its axes through the canvas origin. Each set of lines is painted
// once onto a layer a step wider than the view, and a pan only moves the layers by whole pixels:
// the lines lie at ((offset × scale) remainder step) + k·step as if repainted, and a pan step
// paints nothing. A layer repaints when the view's size, the step or the fraction of a pixel
// in its position changes.
Item {
    id: grid

    property real offsetX: 0
    property real offsetY: 0
    property real canvasScale: 1
    property bool showXYAxis: true
    property color lineColor: "#333333"

    readonly property real step: 20 * canvasScale
    readonly property int margin: Math.ceil(step)
    // The remainder keeps the sign of the offset.
    readonly property real phaseX: (offsetX * canvasScale) % step
    readonly property real phaseY: (offsetY * canvasScale) % step

    function requestPaint() {
        vertical.requestPaint()
        horizontal.requestPaint()
        xAxis.requestPaint()
        yAxis.requestPaint()
    }

    function dashed(ctx, color) {
        ctx.lineWidth = 1
        ctx.setLineDash([2, 3])
        ctx.strokeStyle = color
        ctx.beginPath()
    }

    Canvas {
        id: vertical
        objectName: "gridVertical"
        readonly property real fraction: grid.phaseX - Math.floor(grid.phaseX)
        x: Math.floor(grid.phaseX) - grid.margin
        width: grid.width + 2 * grid.margin
        height: grid.height
        onFractionChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            grid.dashed(ctx, grid.lineColor)
            for (var x = (fraction + grid.margin) % grid.step; x <= width; x += grid.step) {
                ctx.moveTo(x, 0)
                ctx.lineTo(x, height)
            }
            ctx.stroke()
        }
    }

    Canvas {
        id: horizontal
        objectName: "gridHorizontal"
        readonly property real fraction: grid.phaseY - Math.floor(grid.phaseY)
        y: Math.floor(grid.phaseY) - grid.margin
        width: grid.width
        height: grid.height + 2 * grid.margin
        onFractionChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            grid.dashed(ctx, grid.lineColor)
            for (var y = (fraction + grid.margin) % grid.step; y <= height; y += grid.step) {
                ctx.moveTo(0, y)
                ctx.lineTo(width, y)
            }
            ctx.stroke()
        }
    }

    // The x axis (red, across the view at y = offsetY) and the y axis (green, at x = offsetX).
    Canvas {
        id: xAxis
        objectName: "axisX"
        readonly property real fraction: grid.offsetY - Math.floor(grid.offsetY)
        visible: grid.showXYAxis
        y: Math.floor(grid.offsetY) - 1
        width: grid.width
        height: 3
        onFractionChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            grid.dashed(ctx, "red")
            ctx.moveTo(0, 1 + fraction)
            ctx.lineTo(width, 1 + fraction)
            ctx.stroke()
        }
    }

    Canvas {
        id: yAxis
        objectName: "axisY"
        readonly property real fraction: grid.offsetX - Math.floor(grid.offsetX)
        visible: grid.showXYAxis
        x: Math.floor(grid.offsetX) - 1
        width: 3
        height: grid.height
        onFractionChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            grid.dashed(ctx, "green")
            ctx.moveTo(1 + fraction, 0)
            ctx.lineTo(1 + fraction, height)
            ctx.stroke()
        }
    }
}
