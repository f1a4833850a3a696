import QtQuick
import "../basic/hand"

// Capsule progress bar with moving stripes and a knob that shows the percentage.
Rectangle {
    id: control
    implicitWidth: 300
    implicitHeight: 16
    radius: height / 2
    color: gConfig.handSliderBackgroundColor

    property int value: 0
    property int from: 0
    property int to: 100
    property string text: value + "%"
    property alias recMoveVisible: rec_move.visible
    property alias recMoveWidth: rec_move.width

    readonly property int clampedValue: rangeValue(value)

    function rangeValue(v) { return Math.min(to, Math.max(from, v)) }

    state: "VeryHigh"
    states: [
        State { name: "VeryHigh"; PropertyChanges { target: timer_stripe1; interval: 200; running: true } },
        State { name: "High"; PropertyChanges { target: timer_stripe1; interval: 1000; running: true } },
        State { name: "Medium"; PropertyChanges { target: timer_stripe1; running: false } }
    ]

    Item {
        id: item_background
        anchors.fill: parent
        visible: control.clampedValue !== 0

        Rectangle {
            id: rec_gradient
            anchors.fill: parent
            radius: Math.trunc(control.radius)
            gradient: Gradient {
                GradientStop { position: 0.0; color: gConfig.handTextHightlightColor }
                GradientStop { position: 1.0; color: gConfig.progressFillEndColor }
            }
        }

        Canvas {
            id: canvas_stripe
            width: Math.max(control.width, control.height)
            height: width
            anchors.centerIn: parent
            onPaint: {
                var ctx = getContext("2d")
                var w = control.width, h = control.height
                var cx = width / 2, cy = height / 2, r = h / 2
                ctx.clearRect(0, 0, width, height)
                ctx.save()
                ctx.beginPath()
                ctx.arc(cx - w / 2 + r, cy, r, Math.PI / 2, -Math.PI / 2, false)
                ctx.lineTo(cx + w / 2 - r, cy - r)
                ctx.arc(cx + w / 2 - r, cy, r, -Math.PI / 2, Math.PI / 2, false)
                ctx.lineTo(cx - w / 2 + r, cy + r)
                ctx.closePath()
                ctx.clip()
                ctx.translate(cx, cy)
                ctx.rotate(40 * Math.PI / 180)
                ctx.translate(-cx, -cy)
                ctx.fillStyle = "rgba(255, 255, 255, 0.15)"
                for (var x = timer_stripe1.offset; x < 2 * width; x += 16)
                    ctx.fillRect(x, 0, 6, height)
                ctx.restore()
            }
        }

        Timer {
            id: timer_stripe1
            objectName: "stripeTimer"
            property int offset: 0
            interval: 1000
            repeat: true
            running: control.clampedValue !== 0
            onTriggered: {
                offset = (offset + 4) % 16
                canvas_stripe.requestPaint()
            }
        }
    }

    Rectangle {
        id: rec_mask
        height: parent.height
        width: control.width * (100 - control.clampedValue) / 100
        anchors.right: parent.right
        radius: control.radius
        color: control.color
    }

    Rectangle {
        id: rec_move
        objectName: "progressKnob"
        width: 40
        height: control.height + 6
        radius: height / 2
        color: gConfig.handTextHightlightColor
        border.width: 1
        border.color: gConfig.progressBarRecBorderColor
        anchors.verticalCenter: parent.verticalCenter
        x: rec_mask.x - width / 2
        visible: control.clampedValue !== 0

        HandText {
            objectName: "progressText"
            anchors.fill: parent
            text: control.text
            font.bold: true
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            color: gConfig.progressKnobTextColor
        }
    }
}
