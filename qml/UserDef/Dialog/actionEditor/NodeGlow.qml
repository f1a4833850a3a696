import QtQuick

// The glow around a running graph node, 16 px beyond it on every side, behind it; made while the
// node runs (see I_Node).
Canvas {
    id: glow

    required property I_Node node
    property real glowOpacity: 0

    objectName: "nodeGlow"
    x: -16
    y: -16
    z: -1
    width: node.width + 32
    height: node.height + 32
    onGlowOpacityChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    Component.onCompleted: glowAnimation.restart()
    Connections {
        target: glow.node
        function onTitleBarColorChanged() { glow.requestPaint() }
    }
    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var c = node.titleBarColor
        var cx = width / 2
        var cy = height / 2
        var gradient = ctx.createRadialGradient(cx, cy, Math.max(node.width, node.height) / 2,
                                                cx, cy, Math.max(width, height) / 2)
        gradient.addColorStop(0, Qt.rgba(c.r, c.g, c.b, glowOpacity))
        gradient.addColorStop(1, Qt.rgba(c.r, c.g, c.b, 0))
        ctx.shadowBlur = 16
        ctx.shadowColor = Qt.rgba(c.r, c.g, c.b, glowOpacity)
        ctx.fillStyle = gradient
        var r = 16
        var x0 = 16, y0 = 16, x1 = 16 + node.width, y1 = 16 + node.height
        ctx.beginPath()
        ctx.moveTo(x0 + r, y0)
        ctx.arcTo(x1, y0, x1, y1, r)
        ctx.arcTo(x1, y1, x0, y1, r)
        ctx.arcTo(x0, y1, x0, y0, r)
        ctx.arcTo(x0, y0, x1, y0, r)
        ctx.closePath()
        ctx.fill()
    }
    NumberAnimation {
        id: glowAnimation
        target: glow
        property: "glowOpacity"
        from: 0
        to: 1
        duration: 500
        easing.type: Easing.OutCubic
    }
}
