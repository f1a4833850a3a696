import QtQuick
import QtTest
import "qrc:/qml/components/basic/hand"

// The finger chart: values drawn as given up to the travel's end, the cap of 2000 points per
// curve, the scroll past the first screen (once a frame) and the reset of clearData.
Item {
    id: mainWindow
    width: 1280
    height: 600

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Component { id: chartComponent; HandChartView { width: 1000; height: 400; axisMin: -10; axisMax: 120 } }

    TestCase {
        name: "HandChartView"
        when: windowShown && config.status === Loader.Ready

        function fill(chart, calls) {
            for (var i = 0; i < calls; ++i)
                chart.addValue(i % 90, 1, 2, 3, 4, 5)
        }

        function test_valuesAsDrawn_data() {
            return [
                { tag: "inside", values: [10, 0, 45, 90, 1, 89], drawn: [10, 0, 45, 90, 1, 89] },
                { tag: "above the travel", values: [95, 91, 1000, 90.5, 0, 200], drawn: [0, 0, 0, 0, 0, 0] },
                { tag: "negatives", values: [-5, -1, -200, 0, 0, 0], drawn: [-5, -1, -200, 0, 0, 0] }
            ]
        }
        function test_valuesAsDrawn(data) {
            var chart = createTemporaryObject(chartComponent, mainWindow)
            chart.addValue(data.values[0], data.values[1], data.values[2], data.values[3], data.values[4],
                           data.values[5])
            tryCompare(chart.allSeries[5], "count", 1)
            for (var i = 0; i < 6; ++i) {
                compare(chart.allSeries[i].count, 1)
                compare(chart.allSeries[i].at(0).x, 0)
                compare(chart.allSeries[i].at(0).y, data.drawn[i])
            }
            compare(chart.currentPlotX, 1)
        }

        function test_capKeepsTheNewestPoints_data() {
            return [
                { tag: "2000", calls: 2000, count: 2000, firstX: 0 },
                { tag: "2001", calls: 2001, count: 2000, firstX: 1 },
                { tag: "2500", calls: 2500, count: 2000, firstX: 500 }
            ]
        }
        function test_capKeepsTheNewestPoints(data) {
            var chart = createTemporaryObject(chartComponent, mainWindow)
            fill(chart, data.calls)
            tryCompare(chart.allSeries[5], "count", data.count)
            for (var i = 0; i < 6; ++i) {
                compare(chart.allSeries[i].count, data.count)
                compare(chart.allSeries[i].at(0).x, data.firstX)
                compare(chart.allSeries[i].at(data.count - 1).x, data.calls - 1)
            }
            compare(chart.pointCount, data.calls)
        }

        function test_scrollsOnlyPastTheFirstScreen() {
            var chart = createTemporaryObject(chartComponent, mainWindow)
            fill(chart, 1001)
            tryCompare(chart.allSeries[5], "count", 1001)
            compare(chart.horizontalAxis.min, 0, "x = 1000 still fits")
            chart.addValue(1, 1, 1, 1, 1, 1)
            tryVerify(function () { return chart.horizontalAxis.min > 0 }, 5000, "x = 1001 scrolls right")
            var range = chart.horizontalAxis.max - chart.horizontalAxis.min
            compare(Math.round(range), 1000)
        }

        // A scroll redraws every curve: samples that come between two frames scroll the view once,
        // by the 200 pixels each of them that passed the right edge asked for.
        function test_scrollsOnceAFrame() {
            var chart = createTemporaryObject(chartComponent, mainWindow)
            tryVerify(function () { return chart.plotArea.width > 0 }, 5000, "laid out")
            fill(chart, 1001)
            tryCompare(chart.allSeries[5], "count", 1001)
            var step = 200 * 1000 / chart.plotArea.width
            var scrolls = 0
            var counter = function () { ++scrolls }
            chart.horizontalAxis.maxChanged.connect(counter)
            fill(chart, 600) // x 1001 to 1600, one call after the other
            compare(scrolls, 0, "nothing scrolls before the frame")
            tryCompare(chart.allSeries[5], "count", 1601)
            tryVerify(function () { return scrolls > 0 }, 5000)
            wait(50)
            chart.horizontalAxis.maxChanged.disconnect(counter)
            compare(scrolls, 1, "one scroll")
            var max = 1000, steps = 0
            for (var x = 1001; x <= 1600; ++x) {
                if (x > max) {
                    max += step
                    ++steps
                }
            }
            verify(steps > 1)
            compare(chart.horizontalAxis.max.toFixed(6), (1000 + steps * step).toFixed(6), steps + " steps of 200 pixels")
        }

        function test_clearDataReturnsToTheStart() {
            var chart = createTemporaryObject(chartComponent, mainWindow)
            fill(chart, 1200)
            chart.zoom(1.1)
            chart.clearData()
            compare(chart.pointCount, 0)
            compare(chart.currentPlotX, 0)
            for (var i = 0; i < 6; ++i)
                compare(chart.allSeries[i].count, 0)
            compare(Math.round(chart.horizontalAxis.min), 0)
            compare(Math.round(chart.horizontalAxis.max), 1000)
            chart.addValue(7, 7, 7, 7, 7, 7)
            tryCompare(chart.allSeries[0], "count", 1)
            compare(chart.allSeries[0].at(0).x, 0)
        }
    }
}
