import QtQuick
import QtCharts
import ChartDataHelper 1.0
import ChartPlotItem 1.0
import ChartValueAxis 1.0

// Six finger curves over a point counter: one point per addValue, at most pointMaxCount kept
// per curve (in liveFeed's rings, handed to the curves once a frame, and the view scrolled with
// them); the wheel zooms and a drag scrolls. The curves are drawn as scene-graph line strips.
ChartPlotItem {
    id: root
    axisX: axisHorizontal
    axisY: axisVertical

    property alias lineName_Stretch: seriesStretch.name
    property alias lineName_Grip: seriesGrip.name
    property alias lineName_Fore: seriesFore.name
    property alias lineName_Middle: seriesMiddle.name
    property alias lineName_Ring: seriesRing.name
    property alias lineName_Little: seriesLittle.name
    property alias lineColor_Stretch: seriesStretch.color
    property alias lineColor_Grip: seriesGrip.color
    property alias lineColor_Fore: seriesFore.color
    property alias lineColor_Middle: seriesMiddle.color
    property alias lineColor_Ring: seriesRing.color
    property alias lineColor_Little: seriesLittle.color
    property alias axisMin: axisVertical.min
    property alias axisMax: axisVertical.max
    property alias axisXVisible: axisHorizontal.gridVisible
    property alias axisYVisible: axisVertical.gridVisible
    readonly property alias horizontalAxis: axisHorizontal
    property int currentPlotX: 0
    property int pointCount: 0
    readonly property int pointMaxCount: 2000
    readonly property var allSeries: [seriesStretch, seriesGrip, seriesFore, seriesMiddle, seriesRing, seriesLittle]
    // Pixels to scroll right by when the points are handed over: a scroll redraws every curve
    // over all the points it shows, so it is done once a frame, not in the sample that needs it.
    property real pendingScroll: 0

    // A report beyond the fingers' travel (0..90) is no position: it is drawn as 0, not at the top.
    function addValue(value_Stretch, value_Grip, value_Fore, value_Middle, value_Ring, value_Little) {
        var values = [value_Stretch, value_Grip, value_Fore, value_Middle, value_Ring, value_Little]
        for (var i = 0; i < 6; ++i)
            liveFeed.appendLivePoint(allSeries[i], currentPlotX, values[i] > 90 ? 0 : values[i], pointMaxCount)
        // Before the first layout the plot area has no width, and a scroll would spoil the axis.
        if (plotArea.width > 0 && currentPlotX > axisHorizontal.max + pendingScroll * (axisHorizontal.max - axisHorizontal.min) / plotArea.width)
            pendingScroll += 200
        currentPlotX += 1
        pointCount += 1
    }

    function clearData() {
        pointCount = 0
        currentPlotX = 0
        pendingScroll = 0
        for (var i = 0; i < 6; ++i)
            liveFeed.clearSeries(allSeries[i])
        zoomReset()
        scrollLeft(axisHorizontal.min * (plotArea.width / 1000))
    }

    legendVisible: true
    legendLabelColor: gConfig.handTextColor
    legendFont: Qt.font({ pixelSize: 12 * gConfig.sizeRate })

    ChartValueAxis {
        id: axisHorizontal
        min: 0
        max: 1000
        tickCount: 15
        labelFormat: "%.0f"
        lineVisible: true
        color: gConfig.handTextColor
        labelsColor: gConfig.handTextColor
        gridLineColor: gConfig.handTextColor
    }
    ChartValueAxis {
        id: axisVertical
        tickCount: 5
        labelFormat: "%.0f"
        lineVisible: true
        color: gConfig.handTextColor
        labelsColor: gConfig.handTextColor
        gridLineColor: gConfig.handTextColor
    }

    LineSeries { id: seriesStretch; width: 1.5 }
    LineSeries { id: seriesGrip; width: 1.5 }
    LineSeries { id: seriesFore; width: 1.5 }
    LineSeries { id: seriesMiddle; width: 1.5 }
    LineSeries { id: seriesRing; width: 1.5 }
    LineSeries { id: seriesLittle; width: 1.5 }

    ChartDataHelper {
        id: liveFeed
        onSigHandedOver: {
            if (root.pendingScroll > 0) {
                root.scrollRight(root.pendingScroll)
                root.pendingScroll = 0
            }
        }
    }

    MouseArea {
        property point last: Qt.point(0, 0)
        anchors.fill: parent
        onWheel: function (wheel) { root.zoom(wheel.angleDelta.y > 0 ? 1.1 : 0.9) }
        onPressed: function (mouse) { last = Qt.point(mouse.x, mouse.y) }
        onPositionChanged: function (mouse) {
            var dx = Math.max(-30, Math.min(30, mouse.x - last.x))
            var dy = Math.max(-30, Math.min(30, mouse.y - last.y))
            root.scrollLeft(dx)
            root.scrollUp(dy)
            last = Qt.point(mouse.x, mouse.y)
        }
    }
}
