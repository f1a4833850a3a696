import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// Slider with a thin track, a filled part and a two-circle handle.
Slider {
    id: control

    property alias handleRadius: outer.width
    property alias bgDarkColor: track.color
    property alias bgHiLiColor: filled.color
    property alias handleOutColor: outer.color
    property alias handleInColor: inner.color

    readonly property bool isHorizontal: orientation === Qt.Horizontal

    background: Rectangle {
        id: track
        x: control.isHorizontal ? control.leftPadding
                              : control.leftPadding + (control.availableWidth - width) / 2
        y: control.isHorizontal ? control.topPadding + control.availableHeight / 2 - height / 2
                              : control.topPadding
        implicitWidth: control.isHorizontal ? 200 : 6
        implicitHeight: control.isHorizontal ? 6 : 200
        width: control.isHorizontal ? control.availableWidth : 6
        height: control.isHorizontal ? 6 : control.availableHeight
        radius: 3
        color: gConfig.handSliderBackgroundColor
        transform: Scale {
            xScale: control.isHorizontal && control.mirrored ? -1 : 1
            origin.x: track.width / 2
        }

        Rectangle {
            id: filled
            y: control.isHorizontal ? 0 : control.visualPosition * track.height
            width: control.isHorizontal ? control.position * track.width : 6
            height: control.isHorizontal ? 6 : control.position * track.height
            radius: 3
            color: gConfig.handSliderHighlightColor
        }
    }

    // Measured over the whole width: left edge at `from`, right edge at `to`.
    handle: Rectangle {
        id: outer
        width: 16 * gConfig.sizeRate
        height: width
        radius: width / 2
        x: (control.width - width) / (control.to - control.from) * (control.value - control.from)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        color: gConfig.handSliderHandleColor

        Rectangle {
            id: inner
            x: outer.width / 8
            y: outer.width / 8
            width: outer.width * 3 / 4
            height: width
            radius: width / 2
            color: gConfig.handSliderHandleColor2
        }
    }
}
