import QtQuick
import QtTest
import "JointTestSupport.js" as Support

// The chart view's Y range, its X window and the cap on drawn points.
Item {
    id: mainWindow
    width: 900
    height: 600

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    TestCase {
        id: testCase
        name: "JointChart"
        when: windowShown && config.status === Loader.Ready

        function init() {
            Support.requireJointRunner(testCase, typeof SimJoints === "undefined" ? undefined : SimJoints)
        }
        function chart() {
            return Support.make(testCase, "qrc:/qml/components/CChartView.qml", { width: 800, height: 230 })
        }

        function test_yRangeFromTheFirstSamples_data() {
            return [
                { tag: "5 then -3", values: [5, -3], min: -3.8, max: 5.8 },
                { tag: "37 alone", values: [37], min: 0, max: 40.7 },
                { tag: "0 alone: one label a tick", values: [0], min: 0, max: 6 },
                { tag: "0 again and again", values: [0, 0, 0], min: 0, max: 6 },
                { tag: "not a number", values: [10, NaN], min: 0, max: 11 }
            ]
        }
        function test_yRangeFromTheFirstSamples(data) {
            var c = chart()
            for (var i = 0; i < data.values.length; ++i)
                c.addValue(data.values[i])
            fuzzyCompare(c.axisMin, data.min, 1e-9)
            fuzzyCompare(c.axisMax, data.max, 1e-9)
        }

        // Labels are "%.0f": no tick may lie a hair below 0, where it would read "-0".
        function test_noTickReadsMinusZero_data() {
            return [
                { tag: "sine", values: [0, 799.99, -800] },
                { tag: "half below", values: [1000, -1001] },
                { tag: "ramp down", values: [-5, -10, -20] }
            ]
        }
        function test_noTickReadsMinusZero(data) {
            var c = chart()
            for (var i = 0; i < data.values.length; ++i)
                c.addValue(data.values[i])
            var ticks = 6
            for (var k = 0; k <= ticks; ++k) {
                var t = c.axisMin + k * (c.axisMax - c.axisMin) / ticks
                verify(!(t >= -0.5 && t < 0), "tick " + k + " at " + t)
            }
        }

        // Every range change lays the chart out and draws it again: a value inside the range
        // leaves it alone, and a ramp, up or down, changes it once per tenth of its span.
        function test_yRangeChangesOnlyWhenAValueLeavesIt_data() {
            return [ { tag: "rising", sign: 1 }, { tag: "falling", sign: -1 } ]
        }
        function test_yRangeChangesOnlyWhenAValueLeavesIt(data) {
            var c = chart()
            var changed = false
            c.axisRangeChanged.connect(function () { changed = true })
            var changes = 0
            for (var n = 1; n <= 1000; ++n) {
                var v = data.sign * n * 1000
                changed = false
                c.addValue(v)
                verify(v >= c.axisMin && v <= c.axisMax, v + " outside " + c.axisMin + " .. " + c.axisMax)
                if (changed)
                    ++changes
            }
            verify(changes < 100, changes + " of 1000 samples changed the range")
            var min = c.axisMin, max = c.axisMax
            changed = false
            c.addValue(data.sign * 500)
            verify(!changed)
            compare(c.axisMin, min)
            compare(c.axisMax, max)
        }

        function test_liveSeriesKeepsTwoThousandPoints() {
            var c = chart()
            for (var i = 0; i < 2001; ++i)
                c.addValue(i % 100)
            // The samples reach the series once a frame, all of them in one hand-over.
            compare(c.valueSeries.count, 0)
            tryCompare(c.valueSeries, "count", 2000)
            fuzzyCompare(c.valueSeries.at(0).x, 0.04, 1e-9)
            fuzzyCompare(c.currentPlotX, 80.04, 1e-6)
            verify(c.axisXMax > 80, "the window followed the newest sample")
        }

        function test_windowMovesFirstAfterTheSampleBeyondItsEdge() {
            var c = chart()
            for (var i = 0; i < 1001; ++i)
                c.addValue(1)
            compare(c.axisXMin, 0)
            c.addValue(1)
            verify(c.axisXMin > 0)
            fuzzyCompare(c.axisXMax - c.axisXMin, 40, 1e-6)
        }

        function test_targetsAndFilteredValuesShareTheCurrentX() {
            var c = chart()
            c.addValueTar(300)
            c.addValue1(20)
            c.addValue(10)
            tryCompare(c.targetSeries, "count", 1)
            compare(c.value1Series.count, 1)
            compare(c.targetSeries.at(0).x, 0)
            compare(c.value1Series.at(0).x, 0)
            compare(c.currentValue1, 20)
            c.addValueTarMul([[1, 300], [2, 50]], 1)
            tryCompare(c.targetSeries, "count", 3)
            compare(c.targetSeries.at(1).y, 300)
            compare(c.targetSeries.at(2).y, 0)
        }

        function test_clearReturnsToTheStartView() {
            var c = chart()
            for (var i = 0; i < 1900; ++i)
                c.addValue(i)
            verify(c.axisXMin > 0)
            c.addValueTar(5)
            c.clearData()
            compare(c.axisXMin, 0)
            fuzzyCompare(c.axisXMax, 40, 1e-6)
            compare(c.axisMin, 0)
            fuzzyCompare(c.axisMax, 110, 1e-9)
            compare(c.valueSeries.count, 0)
            compare(c.currentPlotX, 0)
            // Samples that waited for the frame went with the clear.
            wait(50)
            waitForRendering(c)
            compare(c.valueSeries.count, 0)
            compare(c.targetSeries.count, 0)
        }

        // The wheel keeps the X value under the pointer in place while the window stays within
        // the samples' time (from 0 to the newest sample or the window's right edge); a drag
        // moves at most 30 px a move event and stops at time 0; a click near a point opens the
        // read-out on it, a right click closes it.
        function test_wheelKeepsTheValueUnderThePointer_data() {
            return [ { tag: "wheel up", delta: 120, factor: 1.1 },
                     { tag: "wheel down after two wheels up", delta: -120, factor: 0.9, first: 2 } ]
        }
        function test_wheelKeepsTheValueUnderThePointer(data) {
            var c = chart()
            waitForRendering(c)
            // The pointer on the pixel nearest X 20 of the window 0 .. 40.
            var px = Math.round(c.mapToPosition(Qt.point(20, 0), c.valueSeries).x)
            for (var i = 0; i < (data.first || 0); ++i)
                mouseWheel(c, px, c.height / 2, 0, 120)
            var before = { min: c.axisXMin, span: c.axisXMax - c.axisXMin }
            var m = c.mapToValue(Qt.point(px, 0), c.valueSeries).x
            verify(Math.abs(m - 20) < 0.1, m)
            mouseWheel(c, px, c.height / 2, 0, data.delta)
            var span = before.span / data.factor
            fuzzyCompare(c.axisXMin, m - span * (m - before.min) / before.span, 1e-9)
            fuzzyCompare(c.axisXMax - c.axisXMin, span, 1e-9)
            fuzzyCompare(c.mapToValue(Qt.point(px, 0), c.valueSeries).x, m, 1e-9)
        }
        // Zoomed out as far as the wheel goes, the window shows the time from 0 to the newest
        // sample and never a negative time.
        function test_wheelNeverZoomsIntoNegativeTime_data() {
            return [ { tag: "fresh chart", samples: 0, at: 0.5, hi: 40 },
                     { tag: "pointer near the left edge", samples: 0, at: 0.05, hi: 40 },
                     { tag: "after the window moved on", samples: 1500, at: 0.2 } ]
        }
        function test_wheelNeverZoomsIntoNegativeTime(data) {
            var c = chart()
            for (var i = 0; i < data.samples; ++i)
                c.addValue(i % 100)
            waitForRendering(c)
            var hi = data.hi !== undefined ? data.hi : c.axisXMax
            verify(hi >= c.currentPlotX)
            var px = c.plotArea.x + c.plotArea.width * data.at
            for (i = 0; i < 30; ++i)
                mouseWheel(c, px, c.height / 2, 0, -120)
            compare(c.axisXMin, 0)
            fuzzyCompare(c.axisXMax, hi, 1e-9)
        }
        function test_dragAndReadOut() {
            var c = chart()
            for (var i = 0; i < 300; ++i)
                c.addValue(i)
            tryCompare(c.valueSeries, "count", 300)
            waitForRendering(c)
            var span = c.axisXMax - c.axisXMin
            var perPixel = span / c.plotArea.width
            mousePress(c, 400, 100)
            mouseMove(c, 300, 100)
            mouseRelease(c, 300, 100)
            fuzzyCompare(c.axisXMin, 30 * perPixel, 1e-6)
            // Dragged back farther than it went, the window stops at time 0.
            mousePress(c, 300, 100)
            mouseMove(c, 330, 100)
            mouseMove(c, 360, 100)
            mouseRelease(c, 360, 100)
            compare(c.axisXMin, 0)
            fuzzyCompare(c.axisXMax - c.axisXMin, span, 1e-9)
            c.hidePointInfo()
            var p = c.mapToPosition(c.valueSeries.at(100), c.valueSeries)
            mouseClick(c, p.x, p.y)
            verify(c.showPointInfo)
            fuzzyCompare(c.clickedPoint.x, 4, perPixel)
            compare(c.clickedPoint.y, Math.round(c.clickedPoint.x / 0.04), "a point of the series")
            mouseClick(c, p.x, p.y, Qt.RightButton)
            verify(!c.showPointInfo)
        }

        function test_storedUseDrawsADecimatedWindow() {
            var c = chart()
            var values = []
            for (var i = 0; i < 10000; ++i)
                values.push(i % 50)
            c.storeSeriesData(values)
            verify(c.resetViewEnable)
            compare(c.axisXMin, 0)
            verify(c.valueSeries.count <= 2000 + 2, c.valueSeries.count)
            verify(c.valueSeries.count > 0)
        }
    }
}
