import QtQuick
import QtCharts
import ChartDataHelper 1.0
import ChartPlotItem 1.0
import ChartValueAxis 1.0
import "basic/hand"

// Time-series plot of one quantity: value, filtered value and target over a sample-counting X
// axis that scrolls as samples arrive; wheel zoom, drag pan, click read-out, and a stored use
// in which only a decimated window of up to 1,000,000 points is drawn. The series hold the
// points; the chart draws them as scene-graph line strips once a frame.
ChartPlotItem {
    id: root
    width: parent ? parent.width : 400
    height: parent ? parent.height : 230
    backgroundColor: gConfig.chartColor
    legendLabelColor: gConfig.rectTextColor
    margin: 0
    axisX: valueAxisX
    axisY: valueAxisY

    property alias titleText: valueAxisY.titleText
    property alias lineName: lineSeriesValue.name
    property alias lineColor: lineSeriesValue.color
    property alias lineVisible: lineSeriesValue.visible
    property alias lineName1: lineSeriesValue1.name
    property alias lineColor1: lineSeriesValue1.color
    property alias lineVisible1: lineSeriesValue1.visible
    property alias lineNameTar: lineSeriesTarValue.name
    property alias lineColorTar: lineSeriesTarValue.color
    property alias lineVisibleTar: lineSeriesTarValue.visible
    property alias checkTarVisible: checkboxTar.visible
    property alias axisMin: valueAxisY.min
    property alias axisMax: valueAxisY.max
    property alias axisXMin: valueAxisX.min
    property alias axisXMax: valueAxisX.max
    property alias axisXVisible: valueAxisX.gridVisible
    property alias axisYVisible: valueAxisY.gridVisible
    property bool alignRangeEnable: true
    property real pointsVisibleThreshold: 150
    property bool onlyZoomXAxis: true
    property double currentPlotX: 0
    property double stepSizeX: 0.04
    property int pointMaxCount: 2000
    property int dataMin: 0
    property int dataMax: 0
    property int currentValue: 0
    property int currentValue1: 0
    property int maxValTmp: 1000000
    property int minValTmp: -1000000
    property bool resetViewEnable: false
    property point clickedPoint: Qt.point(0, 0)
    property bool showPointInfo: false
    readonly property alias valueSeries: lineSeriesValue
    readonly property alias value1Series: lineSeriesValue1
    readonly property alias targetSeries: lineSeriesTarValue
    readonly property bool pointMarkersShown: (valueAxisX.max - valueAxisX.min) < pointsVisibleThreshold * stepSizeX

    signal axisRangeChanged(real xmin, real xmax, real ymin, real ymax)

    state: "normal"
    // qmllint disable type
    // (Qt 6.4's qmllint takes the script strings below for the values they assign.)
    states: [
        State {
            name: "normal"
            PropertyChanges { target: root; stepSizeX: 0.04; pointMaxCount: 2000 }
            PropertyChanges { target: valueAxisX; labelFormat: "%.2fs" }
            StateChangeScript { script: valueAxisX.max = 40 }
        },
        State {
            name: "high-precision"
            PropertyChanges { target: root; stepSizeX: 1; pointMaxCount: 10000 }
            PropertyChanges { target: valueAxisX; labelFormat: "%d" }
            StateChangeScript { script: valueAxisX.max = 10000 }
        }
    ]
    // qmllint enable type

    function init() { updateAxisRange(100) }

    // The Y range is rewritten only when a value leaves it (and by the first update, which
    // replaces the initial range): every change makes the chart lay out and draw itself again, and
    // a rising position would change it on every sample. A tenth of the span is left above the
    // highest value, and below the lowest one once it is negative, so that a ramp changes the
    // range once every tenth of its span rather than on every sample.
    property bool yRangeApplied: false

    function updateAxisRange(value) {
        var v = Number(value)
        if (!isNaN(v)) {
            if (v < dataMin)
                dataMin = v
            if (v > dataMax)
                dataMax = v
        }
        if (yRangeApplied && (isNaN(v) || (v >= valueAxisY.min && v <= valueAxisY.max)))
            return
        yRangeApplied = true
        var room = 0.1 * (dataMax - dataMin)
        var lo = dataMin < 0 ? dataMin - room : dataMin
        var hi = dataMax + room
        // Values that are all alike (a joint at rest reads 0) would give no span, and every tick
        // and its label would lie on the one line: a step of 1 between the labels instead.
        if (hi - lo < 1e-9)
            hi = lo + valueAxisY.tickCount - 1
        // A range about as far below 0 as above puts a tick a hair below 0, labelled "-0":
        // such a range starts 3 lower, which moves that tick past -0.5.
        var ticks = valueAxisY.tickCount - 1
        for (var k = 1; k < ticks; ++k) {
            var t = lo + k * (hi - lo) / ticks
            if (t >= -0.5 && t < 0) {
                lo -= 3
                break
            }
        }
        valueAxisY.min = lo
        valueAxisY.max = hi
    }

    function followNewest(pixels) {
        if (currentPlotX > valueAxisX.max)
            root.scrollLeft(-pixels)
    }

    // Live samples go to the series' rings in chartHelper, which keeps the newest pointMaxCount
    // and hands them to the series once a frame.
    function addValue(value) {
        chartHelper.appendLivePoint(lineSeriesValue, currentPlotX, value, pointMaxCount)
        currentValue = value
        updateAxisRange(value)
        followNewest(200)
        currentPlotX += stepSizeX
    }

    function addValue1(value) {
        chartHelper.appendLivePoint(lineSeriesValue1, currentPlotX, value, pointMaxCount)
        currentValue1 = value
        updateAxisRange(value)
    }

    function addValueTar(value) {
        chartHelper.appendLivePoint(lineSeriesTarValue, currentPlotX, value, pointMaxCount)
        updateAxisRange(value)
    }

    function pointsFrom(x, values) {
        var points = []
        for (var i = 0; i < values.length; ++i)
            points.push(Qt.point(x + i * stepSizeX, values[i]))
        return points
    }

    function addValueMul(values) {
        if (!values || values.length === 0)
            return
        chartHelper.appendLivePoints(lineSeriesValue, pointsFrom(currentPlotX, values), pointMaxCount)
        currentPlotX += stepSizeX * values.length
        currentValue = values[values.length - 1]
        updateAxisRange(values[values.length - 1])
        followNewest(800)
    }

    function addValueMul1(values) {
        if (!values || values.length === 0)
            return
        chartHelper.appendLivePoints(lineSeriesValue1, pointsFrom(currentPlotX, values), pointMaxCount)
        currentValue1 = values[values.length - 1]
        updateAxisRange(values[values.length - 1])
        followNewest(800)
    }

    function addValueTarMul(values, type) {
        if (!values || values.length === 0)
            return
        var y = 0
        var targets = []
        for (var i = 0; i < values.length; ++i) {
            y = values[i][0] === type ? values[i][1] : 0
            targets.push(y)
        }
        chartHelper.appendLivePoints(lineSeriesTarValue, pointsFrom(currentPlotX, targets), pointMaxCount)
        updateAxisRange(y)
    }

    function appendSeriesData(values) {
        if (!values || values.length === 0)
            return
        var points = []
        var hi = 0, lo = 0
        for (var i = 0; i < values.length; ++i) {
            points.push(Qt.point(currentPlotX, values[i]))
            currentPlotX += stepSizeX
            hi = Math.max(hi, values[i])
            lo = Math.min(lo, values[i])
        }
        updateAxisRange(hi)
        updateAxisRange(lo)
        followNewest(800)
        chartHelper.appendSeriesData(lineSeriesValue, points)
        if (lineSeriesValue.count > pointMaxCount)
            lineSeriesValue.removePoints(0, Math.min(points.length, lineSeriesValue.count))
    }

    function appendList(valueList) {
        if (!valueList || valueList.length === 0)
            return
        var actual = [], target = [], filt = []
        for (var i = 0; i < valueList.length; ++i) {
            var rec = valueList[i]
            actual.push(Qt.point(currentPlotX, rec.actual))
            target.push(Qt.point(currentPlotX, rec.target))
            if (rec.filt !== undefined)
                filt.push(Qt.point(currentPlotX, rec.filt))
            currentPlotX += stepSizeX
        }
        chartHelper.appendSeriesData(lineSeriesValue, actual)
        chartHelper.appendSeriesData(lineSeriesTarValue, target)
        if (valueList[0].filt !== undefined)
            chartHelper.appendSeriesData(lineSeriesValue1, filt)
        if (lineSeriesValue.count > pointMaxCount)
            lineSeriesValue.removePoints(0, Math.min(valueList.length, lineSeriesValue.count))
    }

    function storeSeriesData(values) {
        if (!values || values.length === 0)
            return
        var points = []
        var hi = 0, lo = 0
        for (var i = 0; i < values.length; ++i) {
            points.push(Qt.point(currentPlotX, values[i]))
            currentPlotX += stepSizeX
            hi = Math.max(hi, values[i])
            lo = Math.min(lo, values[i])
        }
        updateAxisRange(hi)
        updateAxisRange(lo)
        maxValTmp = hi
        minValTmp = lo
        if (chartHelper.isCleared()) {
            valueAxisX.min = 0
            valueAxisX.max = pointMaxCount
        }
        chartHelper.storeSeriesData(points)
        var span = valueAxisX.max - valueAxisX.min
        if (span > 0 && (currentPlotX - valueAxisX.min) / span > 0.98)
            root.scrollLeft(-Math.round(0.98 * root.plotArea.width))
        resetViewEnable = true
        updateChartDisplay()
    }

    function updateChartDisplay() {
        var visibleCount = Math.ceil((valueAxisX.max - valueAxisX.min) / stepSizeX)
        var step = Math.max(1, Math.floor(visibleCount / pointMaxCount))
        extractSeriesData(valueAxisX.min - 1, valueAxisX.max + 1, step)
    }

    function extractSeriesData(startIdx, endIdx, step) {
        chartHelper.extractSeriesData(lineSeriesValue, Math.trunc(startIdx), Math.trunc(endIdx), step)
    }

    function clearData() {
        currentPlotX = 0
        chartHelper.clearSeries(lineSeriesValue)
        chartHelper.clearSeries(lineSeriesValue1)
        chartHelper.clearSeries(lineSeriesTarValue)
        currentValue = 0
        currentValue1 = 0
        root.zoomReset()
        var span = valueAxisX.max - valueAxisX.min
        valueAxisX.min = 0
        valueAxisX.max = span
        xEdge = span
        dataMin = 0
        dataMax = 0
        yRangeApplied = false
        chartHelper.clearStoredSeries()
        init()
    }

    function setVisibleAll(value) { lineSeriesValue.visible = value }
    function exportToCSV(path) { chartHelper.exportToCSV(path) }
    function storedLine() { return chartHelper.getLine() }

    // A coordinate of the read-out in its shortest text: an X to the decimals of the series' step,
    // a Y to a double's 15 significant digits.
    function readoutText(value, step) {
        return numberText(Number(value), step)
    }

    function hidePointInfo() {
        showPointInfo = false
        pointMarker.clear()
    }

    function placePointInfo() {
        if (!showPointInfo)
            return
        var p = root.mapToPosition(clickedPoint, lineSeriesValue)
        pointInfoRect.x = p.x + 10
        pointInfoRect.y = p.y - pointInfoRect.height
    }

    function clickAt(x, y) {
        chartHelper.handOver()
        var v = root.mapToValue(Qt.point(x, y), lineSeriesValue)
        var best = -1, bestDist = 0
        for (var i = 0; i < lineSeriesValue.count; ++i) {
            var d = Math.abs(lineSeriesValue.at(i).x - v.x)
            if (best < 0 || d < bestDist) {
                best = i
                bestDist = d
            }
        }
        if (best >= 0 && bestDist < 5) {
            clickedPoint = lineSeriesValue.at(best)
            showPointInfo = true
            pointMarker.clear()
            pointMarker.append(clickedPoint.x, clickedPoint.y)
            placePointInfo()
        } else {
            hidePointInfo()
        }
    }

    // The time the X window may show: from the first sample's time 0 to the newest sample, or to
    // the farthest right edge the window has had while that lies ahead of it (a live chart shows
    // the time to come).
    property double xEdge: 0
    function xWindowLimit() {
        return { lo: 0, hi: Math.max(currentPlotX, xEdge, valueAxisX.max - valueAxisX.min) }
    }
    // The X window moved or widened back inside the limit, keeping its span where it fits.
    function setXWindow(newMin, newSpan) {
        var limit = xWindowLimit()
        newSpan = Math.min(newSpan, limit.hi - limit.lo)
        newMin = Math.max(limit.lo, Math.min(newMin, limit.hi - newSpan))
        valueAxisX.setRange(newMin, newMin + newSpan)
    }

    function zoomAt(x, y, angleDeltaY) {
        var factor = angleDeltaY > 0 ? 1.1 : 0.9
        var m = root.mapToValue(Qt.point(x, y), lineSeriesValue)
        var span = valueAxisX.max - valueAxisX.min
        var newSpan = span / factor
        var ratio = (m.x - valueAxisX.min) / span
        setXWindow(m.x - newSpan * ratio, newSpan)
        if (!onlyZoomXAxis) {
            var spanY = valueAxisY.max - valueAxisY.min
            var newSpanY = spanY / factor
            var ratioY = (m.y - valueAxisY.min) / spanY
            var newMinY = m.y - newSpanY * ratioY
            valueAxisY.min = newMinY
            valueAxisY.max = newMinY + newSpanY
        }
    }

    ChartValueAxis {
        id: valueAxisX
        min: 0
        max: 40
        tickCount: 9
        lineVisible: true
        color: Qt.lighter(gConfig.rectTextColor, 2)
        labelsColor: gConfig.rectTextColor
        gridLineColor: gConfig.chartGridLineColor
        onMinChanged: root.onXRange()
        onMaxChanged: root.onXRange()
    }
    ChartValueAxis {
        id: valueAxisY
        tickCount: 7
        labelFormat: "%.0f"
        lineVisible: false
        labelsColor: gConfig.rectTextColor
        gridLineColor: gConfig.chartGridLineColor
        onMinChanged: root.onYRange()
        onMaxChanged: root.onYRange()
    }

    function onXRange() {
        xEdge = Math.max(xEdge, valueAxisX.max)
        placePointInfo()
        if (resetViewEnable)
            updateChartDisplay()
        if (alignRangeEnable)
            axisRangeChanged(valueAxisX.min, valueAxisX.max, valueAxisY.min, valueAxisY.max)
    }
    function onYRange() {
        placePointInfo()
        if (alignRangeEnable)
            axisRangeChanged(valueAxisX.min, valueAxisX.max, valueAxisY.min, valueAxisY.max)
    }

    // The series in drawing order; the legend lists the visible line series.
    LineSeries {
        id: lineSeriesValue
        width: 1.5
        pointsVisible: root.pointMarkersShown
    }
    LineSeries {
        id: lineSeriesValue1
        width: 1.5
        visible: false
    }
    LineSeries {
        id: lineSeriesTarValue
        width: 1.5
        visible: checkboxTar.checked
    }
    ScatterSeries {
        id: pointMarker
        visible: root.showPointInfo
        markerSize: 8
        color: lineSeriesValue.color
        borderColor: gConfig.chartMarkerBorderColor
        borderWidth: 1.5
    }

    ChartDataHelper {
        id: chartHelper
    }

    MouseArea {
        id: mosuearea
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        property point last: Qt.point(0, 0)
        onPressed: function (mouse) { last = Qt.point(mouse.x, mouse.y) }
        onPositionChanged: function (mouse) {
            if (!pressed)
                return
            var dx = Math.max(-30, Math.min(30, mouse.x - last.x))
            var dy = Math.max(-30, Math.min(30, mouse.y - last.y))
            root.scrollLeft(dx)
            // Dragged past the first sample, the window stops at time 0.
            if (valueAxisX.min < 0)
                root.setXWindow(0, valueAxisX.max - valueAxisX.min)
            root.scrollUp(dy)
            last = Qt.point(mouse.x, mouse.y)
        }
        onWheel: function (wheel) { root.zoomAt(wheel.x, wheel.y, wheel.angleDelta.y) }
        onClicked: function (mouse) {
            if (mouse.button === Qt.RightButton) {
                if (root.showPointInfo)
                    root.hidePointInfo()
                return
            }
            root.clickAt(mouse.x, mouse.y)
        }
        onDoubleClicked: {
            if (!root.resetViewEnable)
                return
            root.yRangeApplied = false
            root.updateAxisRange(root.maxValTmp)
            root.updateAxisRange(root.minValTmp)
            valueAxisX.max = root.currentPlotX
            valueAxisX.min = Math.max(root.currentPlotX - root.pointMaxCount, 0)
            root.hidePointInfo()
        }
    }

    HandCheckBox {
        id: checkboxTar
        text: qsTr("目标值")
        checkHeight: 10
        visible: false
        checked: false
        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 40
    }

    Rectangle {
        id: pointInfoRect
        visible: root.showPointInfo
        color: gConfig.chartReadoutColor
        border.color: gConfig.chartReadoutBorderColor
        border.width: 1
        radius: 5
        opacity: 0.9
        width: infoColumn.width + 20
        height: infoColumn.height + 10
        Column {
            id: infoColumn
            anchors.centerIn: parent
            spacing: 2
            Row {
                spacing: 4
                Text { text: "X:"; color: gConfig.chartReadoutLabelColor; font.pixelSize: 12; font.weight: Font.Medium }
                Text { objectName: "pointInfoX"; textFormat: Text.PlainText; text: root.readoutText(root.clickedPoint.x, root.stepSizeX); color: gConfig.chartReadoutValueColor; font.pixelSize: 12; font.bold: true }
            }
            Row {
                spacing: 4
                Text { text: "Y:"; color: gConfig.chartReadoutLabelColor; font.pixelSize: 12; font.weight: Font.Medium }
                Text { objectName: "pointInfoY"; textFormat: Text.PlainText; text: root.readoutText(root.clickedPoint.y, 0); color: gConfig.chartReadoutValueColor; font.pixelSize: 12; font.bold: true }
            }
        }
    }

    Component.onCompleted: {
        chartHelper.setSeriesName(lineSeriesValue.name)
        xEdge = valueAxisX.max
    }
}
