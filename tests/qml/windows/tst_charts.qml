import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WindowTestSupport.js" as Support
import "qrc:/qml/js/PromptDialog.js" as PromptDialog
import "../support/WindowChecks.js" as Checks

// The wave chart window, the joint monitor's chart page and the joint monitor: collection
// control, targets, buffering of hidden pages, exports, and end to end against a joint.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item
    property var model: ({ connectType: 0, canType: 0, name: "J3", appId: 3 })

    readonly property string chartUrl: "qrc:/qml/UserDef/Dialog/WinChartViews.qml"
    readonly property string pageUrl: "qrc:/qml/UserDef/Dialog/PageChartView.qml"
    readonly property string monitorUrl: "qrc:/qml/UserDef/Dialog/WinMulChartView.qml"
    FakeFacade { id: fake }

    function sample(code, value, value1) {
        return { current: 100, currentKalman: 90, speed: 200, position: 3000, torque: 7, motorTemp: 30,
                 driveTemp: 31, busVoltage: 48, runModePara: [code, value, value1 === undefined ? 0 : value1] }
    }

    TestCase {
        id: testCase
        name: "Charts"
        when: windowShown && config.status === Loader.Ready

        property var win: null
        function make(url, props) {
            fake.clear()
            fake.results = {}
            win = Support.make(testCase, url, props, fake, null)
            return win
        }
        function child(name) { return Support.findByName(testCase, win.contentItem ? win.contentItem : win, name) }
        function cleanup() {
            if (win)
                win.destroy()
            win = null
            wait(0) // the deferred deletion, before the next window hears the facade
        }

        function test_waveChartCollectionStates() {
            make(mainWindow.chartUrl, { dialogCtrlId: 5, dialogCtrlName: "J5" })
            win.opened()
            compare(win.title, "波形展示 J5")
            verify(!child("btn_export").enabled)
            child("btn_stop").clicked()
            compare(fake.calls, [], "stop before any start does nothing")
            child("btn_start").clicked()
            child("btn_start").clicked()
            compare(fake.calls, [["clearData", 5], ["setCollectTorque", 5, false], ["startCollectData", 5]],
                    "started once")
            verify(win.isRun)
            verify(!child("btn_export").enabled)
            fake.clear()
            child("btn_stop").clicked()
            compare(fake.calls, [["stopCollectData", 5]])
            verify(child("btn_export").enabled && child("btn_clear").enabled)
            fake.clear()
            child("check_showTorque").checked = true
            compare(fake.calls, [["setCollectTorque", 5, true]])
        }

        // A recording the core cannot write is said in the window of its joint, and only there.
        function test_aRecordingErrorIsShownInItsJointsWindows_data() {
            return [
                { tag: "wave chart window", url: mainWindow.chartUrl },
                { tag: "joint monitor's page", url: mainWindow.pageUrl }
            ]
        }
        function test_aRecordingErrorIsShownInItsJointsWindows(data) {
            make(data.url, { dialogCtrlId: 5, dialogCtrlName: "J5" })
            if (win.opened)
                win.opened()
            var root = win.contentItem ? win.contentItem : win
            fake.sigRecordingError(6, "other joint")
            verify(findChild(root, "dialogPrompt") === null, "another joint's error is not shown here")
            fake.sigRecordingError(5, "记录文件 x 无法写入")
            var prompt = findChild(root, "dialogPrompt")
            verify(prompt !== null, "shown at once")
            compare(prompt.text + "|" + prompt.level, "记录文件 x 无法写入|warning")
        }

        // (code, value) -> the target points added to current, speed, position (none for 0).
        function test_waveChartTargets_data() {
            return [
                { tag: "current", code: 1, value: 50, tar: [50, 0, 0] },
                { tag: "speed", code: 2, value: 60, tar: [0, 60, 0] },
                { tag: "position", code: 3, value: 70, tar: [0, 0, 70] },
                { tag: "cyclic position", code: 13, value: 80, tar: [0, 0, 80] },
                { tag: "cyclic speed", code: 14, value: 90, tar: [0, 90, 0] },
                { tag: "cyclic torque", code: 15, value: 11, tar: [11, 0, 0] },
                { tag: "stopped", code: 0, value: 5, tar: null },
                { tag: "8-byte profile: none here", code: 8, value: 5, tar: null }
            ]
        }
        function test_waveChartTargets(data) {
            make(mainWindow.chartUrl, { dialogCtrlId: 5, dialogCtrlName: "J5" })
            win.opened()
            fake.sigMotorDataRspToDialog(6, mainWindow.sample(1, 1))
            compare(win.chartView_current.valueSeries.count, 0, "another joint's sample is ignored")
            fake.sigMotorDataRspToDialog(5, mainWindow.sample(data.code, data.value))
            var charts = [win.chartView_current, win.chartView_speed, win.chartView_position]
            for (var i = 0; i < 3; ++i)
                tryCompare(charts[i].valueSeries, "count", 1)
            compare(win.chartView_torque.valueSeries.count, 0, "torque unchecked: not plotted")
            for (i = 0; i < 3; ++i) {
                compare(charts[i].targetSeries.count, data.tar === null ? 0 : 1)
                if (data.tar !== null)
                    compare(charts[i].targetSeries.at(0).y, data.tar[i])
            }
            compare(win.chartView_current.lineName, "电流 =100mA")
            compare(child("temp_text").text, "电机温度: 30°C  驱动温度: 31°C  电压: 48v")
            if (data.tar !== null)
                compare(win.chartView_position.lineNameTar, "目标位置 = " + data.tar[2] + " cnt")
        }

        // A legend rewrite lays the chart out again: a burst of samples shows the first at once and
        // then only the newest, whose readings the legends end on, in both chart windows.
        function test_legendsEndOnTheNewestSampleWithoutARewriteEach_data() {
            return [ { tag: "wave chart window", page: false }, { tag: "joint chart page", page: true } ]
        }
        function test_legendsEndOnTheNewestSampleWithoutARewriteEach(data) {
            var w = data.page ? make(mainWindow.pageUrl, { dialogCtrlId: 5, dialogCtrlName: "J5", width: 900, height: 600 })
                              : make(mainWindow.chartUrl, { dialogCtrlId: 5, dialogCtrlName: "J5" })
            if (!data.page)
                w.opened()
            var renames = 0, targetRenames = 0
            w.chartView_position.valueSeries.nameChanged.connect(function () { ++renames })
            w.chartView_position.targetSeries.nameChanged.connect(function () { ++targetRenames })
            for (var i = 1; i <= 10; ++i) {
                var s = mainWindow.sample(3, 70 + i)
                s.position = 1000 * i
                fake.sigMotorDataRspToDialog(5, s)
            }
            compare(w.chartView_position.lineName, "位置 =1000  cnt", "the first sample at once")
            tryCompare(w.chartView_position, "lineName", "位置 =10000  cnt")
            tryCompare(w.chartView_position, "lineNameTar", "目标位置 = 80 cnt")
            compare(renames, 2)
            compare(targetRenames, 2)
            compare(w.chartView_position.valueSeries.count, 10, "every sample drawn")
        }

        // The wave chart window and the joint monitor's page write the same legends for the same
        // sample; only the window shows the torque ("扭矩" checked), only the page a profile speed.
        function test_windowAndPageWriteTheSameLegends_data() {
            return [
                { tag: "no targets", code: 0, value: 5, tar: null },
                { tag: "current target", code: 1, value: -12, tar: ["目标电流 =-12 mA", "目标速度 = 0 0.01Hz", "目标位置 = 0 cnt"] },
                { tag: "speed target", code: 14, value: 36.5, tar: ["目标电流 =0 mA", "目标速度 = 36.5 0.01Hz", "目标位置 = 0 cnt"] },
                { tag: "position target", code: 3, value: 1000000, tar: ["目标电流 =0 mA", "目标速度 = 0 0.01Hz", "目标位置 = 1000000 cnt"] }
            ]
        }
        function test_windowAndPageWriteTheSameLegends(data) {
            make(mainWindow.chartUrl, { dialogCtrlId: 5, dialogCtrlName: "J5" })
            win.opened()
            var page = Support.make(testCase, mainWindow.pageUrl, { dialogCtrlId: 5, dialogCtrlName: "J5",
                                                                    width: 900, height: 600 }, fake, null)
            var names = ["chartView_current", "chartView_speed", "chartView_position", "chartView_torque"]
            var legends = function (view) {
                return names.map(function (n) { return [view[n].lineName, view[n].lineNameTar] })
            }
            var before = legends(win)
            compare(legends(page), before)
            var s = mainWindow.sample(data.code, data.value)
            s.current = 1.5
            s.speed = -200
            fake.sigMotorDataRspToDialog(5, s)
            var fromWindow = legends(win), fromPage = legends(page)
            compare(fromWindow, fromPage)
            // Without targets the target legends keep their names; the torque's is not written.
            var tar = data.tar === null ? [before[0][1], before[1][1], before[2][1]] : data.tar
            compare(fromWindow, [["电流 =1.5mA", tar[0]], ["速度 =-200  0.01Hz", tar[1]],
                                 ["位置 =3000  cnt", tar[2]], before[3]])

            child("check_showTorque").checked = true
            s = mainWindow.sample(8, 4500, 33)
            s.torque = -0.25
            fake.sigMotorDataRspToDialog(5, s)
            tryCompare(win.chartView_torque, "lineName", "扭矩 = -0.25")
            tryCompare(page.chartView_speed, "lineNameTar", "轮廓速度 = 33 0.01Hz")
            compare(page.chartView_position.lineNameTar, "目标位置 = 4500 cnt")
            compare(page.chartView_torque.lineName, before[3][0], "the page never shows the torque")
            compare(win.chartView_speed.lineNameTar, tar[1], "no profile target in the window")
            page.destroy()
        }

        // The wheel over the window's charts zooms out no farther than the collected time: no
        // chart's time axis reaches below 0.
        function test_waveChartWheelStaysWithinTheCollectedTime() {
            make(mainWindow.chartUrl, { dialogCtrlId: 5, dialogCtrlName: "J5" })
            win.opened()
            win.visible = true
            for (var i = 0; i < 100; ++i)
                fake.sigMotorDataRspToDialog(5, mainWindow.sample(2, 200))
            var charts = [win.chartView_current, win.chartView_speed, win.chartView_position]
            waitForRendering(win.contentItem)
            for (var k = 0; k < charts.length; ++k) {
                var c = charts[k]
                var px = c.plotArea.x + c.plotArea.width * 0.1
                mouseWheel(c, px, c.height / 2, 0, 120)
                for (i = 0; i < 20; ++i)
                    mouseWheel(c, px, c.height / 2, 0, -120)
                compare(c.axisXMin, 0, "chart " + k)
                fuzzyCompare(c.axisXMax, 40, 1e-9, "chart " + k)
            }
        }

        // A click on a point reads out its time and value. The time is a count of 0.04 s steps
        // added up, which drifts off the decimal ("4.000000000000003" after a hundred): the
        // read-out writes both in the shortest text that reads back to them.
        function test_waveChartReadOutHasNoFloatNoise_data() {
            return [
                { tag: "3 steps", step: 3, speed: 200, x: "0.12", y: "200" },
                { tag: "25 steps", step: 25, speed: -35, x: "1", y: "-35" },
                { tag: "100 steps", step: 100, speed: 36.5, x: "4", y: "36.5" },
                { tag: "101 steps", step: 101, speed: 0.1 + 0.2, x: "4.04", y: "0.3" },
                { tag: "250 steps", step: 250, speed: 123456789, x: "10", y: "123456789" }
            ]
        }
        function test_waveChartReadOutHasNoFloatNoise(data) {
            make(mainWindow.chartUrl, { dialogCtrlId: 5, dialogCtrlName: "J5" })
            win.opened()
            win.visible = true
            for (var i = 0; i <= data.step + 2; ++i) {
                var s = mainWindow.sample(2, 200)
                s.speed = i === data.step ? data.speed : 0
                fake.sigMotorDataRspToDialog(5, s)
            }
            var c = win.chartView_speed
            tryCompare(c.valueSeries, "count", data.step + 3)
            var point = c.valueSeries.at(data.step)
            compare(point.y, data.speed)
            // Zoomed in (as the wheel does) until the points lie pixels apart, then clicked.
            c.axisXMin = Math.max(0, point.x - 0.5)
            c.axisXMax = point.x + 0.5
            waitForRendering(win.contentItem)
            var p = c.mapToPosition(Qt.point(point.x, c.axisMin + (c.axisMax - c.axisMin) / 2))
            mouseClick(c, p.x, p.y)
            tryCompare(c, "showPointInfo", true)
            compare(c.clickedPoint.x, point.x, "the point clicked")
            compare(findChild(c, "pointInfoX").text, data.x)
            compare(findChild(c, "pointInfoY").text, data.y)
        }

        // A colour with alpha as drawn over an opaque ground.
        function over(c, ground) {
            return Qt.rgba(c.r * c.a + ground.r * (1 - c.a), c.g * c.a + ground.g * (1 - c.a),
                           c.b * c.a + ground.b * (1 - c.a), 1)
        }

        // In either theme every series stands out from the chart's ground and from the other
        // series of its chart, and the clicked point's read-out is readable on its own ground.
        function test_waveChartSeriesAndReadOutReadInBothThemes_data() {
            return [ { tag: "dark", theme: 0 }, { tag: "light", theme: 1 } ]
        }
        function test_waveChartSeriesAndReadOutReadInBothThemes(data) {
            make(mainWindow.chartUrl, { dialogCtrlId: 5, dialogCtrlName: "J5" })
            win.opened()
            win.visible = true
            gConfig.currentTheme = data.theme
            try {
                var charts = [win.chartView_current, win.chartView_speed, win.chartView_position, win.chartView_torque]
                for (var i = 0; i < charts.length; ++i) {
                    var c = charts[i]
                    var lines = [c.lineColor]
                    if (i === 0)
                        lines.push(c.lineColor1)
                    if (i < 3)
                        lines.push(c.lineColorTar)
                    for (var l = 0; l < lines.length; ++l) {
                        var k = Checks.contrast(lines[l], c.backgroundColor)
                        verify(k >= 3, c.lineName + " series " + l + ": " + lines[l] + " on " + c.backgroundColor
                               + " (contrast " + k.toFixed(1) + ")")
                        for (var m = 0; m < l; ++m)
                            verify(!Qt.colorEqual(lines[l], lines[m]), c.lineName + " series " + l + " and " + m)
                    }
                }
                for (var s = 0; s < 200; ++s) {
                    var sample = mainWindow.sample(2, 200)
                    sample.current = Math.round(100 * Math.sin(s / 10))
                    sample.speed = Math.round(150 * Math.cos(s / 15))
                    sample.position = 30 * s
                    sample.torque = Math.round(7 * Math.sin(s / 20))
                    fake.sigMotorDataRspToDialog(5, sample)
                }
                var chart = win.chartView_speed
                tryCompare(chart.valueSeries, "count", 200)
                chart.axisXMin = 0
                chart.axisXMax = 0.2
                waitForRendering(win.contentItem)
                var point = chart.valueSeries.at(1)
                var p = chart.mapToPosition(Qt.point(point.x, chart.axisMin + (chart.axisMax - chart.axisMin) / 2))
                mouseClick(chart, p.x, p.y)
                tryCompare(chart, "showPointInfo", true)
                var value = findChild(chart, "pointInfoX")
                var ground = over(value.parent.parent.parent.color, chart.backgroundColor)
                var label = value.parent.children[0]
                for (var t = 0; t < 2; ++t) {
                    var text = t === 0 ? label : value
                    var r = Checks.contrast(text.color, ground)
                    verify(r >= Checks.kReadableContrast, "\"" + text.text + "\" " + text.color + " on " + ground
                           + " (contrast " + r.toFixed(1) + ")")
                }
                // For a look at the series and the read-out (wave_chart_series_<theme>.png).
                WindowHost.grab(win, "wave_chart_series_" + data.tag + ".png")
            } finally {
                gConfig.currentTheme = 0
            }
        }

        // The texts of the window's top row, each with its box, in the item's coordinates.
        function rowTexts(item, root, out) {
            for (var i = 0; i < item.children.length; ++i) {
                var k = item.children[i]
                if (!k.visible)
                    continue
                if (k.truncated !== undefined && k.contentWidth !== undefined && k.text !== "")
                    out.push({ item: k, box: k.mapToItem(root, 0, 0, k.width, k.height) })
                rowTexts(k, root, out)
            }
            return out
        }

        // Opened from the joint's menu as a user opens it, with a collecting joint's readings:
        // every text of the top row is whole and none overlaps another, in both languages; where
        // the window is made narrower the readings give way, elided, and show whole under the
        // pointer. Screenshots in both themes and languages for a look (wave_chart_*.png).
        function test_waveChartTopRowFitsInBothLanguages_data() {
            // At the narrowest window the Chinese readings still fit on two lines; the English elide.
            return [ { tag: "中文", language: 0, name: "zh", elidesWhenNarrow: false },
                     { tag: "English", language: 1, name: "en", elidesWhenNarrow: true } ]
        }
        function test_waveChartTopRowFitsInBothLanguages(data) {
            SimJoints.reset()
            var id = Support.connectJoint(testCase, 3, 0, "J3")
            CTranslator.updateLanguage(data.language)
            try {
                PromptDialog.openChartView(mainWindow, id, "J3")
                var w = PromptDialog.chartViewWindows[id]
                verify(w)
                win = w
                child("btn_start").clicked()
                var readings = child("temp_text")
                tryVerify(function () { return readings.text !== "" }, 3000, "the readings are shown")
                verify(readings.text.indexOf(data.language === 0 ? "电压" : "Voltage") >= 0, readings.text)
                child("btn_stop").clicked()
                // The window at its own size: the test's screen is narrower than a user's.
                w.width = 1240
                var row = child("topRow")
                for (var theme = 0; theme < 2; ++theme) {
                    gConfig.currentTheme = theme
                    waitForRendering(w.contentItem)
                    var texts = rowTexts(row, row, [])
                    verify(texts.length >= 10, "texts of the row: " + texts.length)
                    for (var i = 0; i < texts.length; ++i) {
                        var t = texts[i]
                        var used = t.item.contentWidth + t.item.leftPadding + t.item.rightPadding
                        verify(!t.item.truncated && used <= t.item.width + 0.5,
                               "\"" + t.item.text + "\" whole: " + used + " in " + t.item.width)
                        verify(t.box.x >= 0 && t.box.x + t.box.width <= row.width + 0.5,
                               "\"" + t.item.text + "\" inside the row")
                        for (var j = 0; j < i; ++j) {
                            var u = texts[j]
                            var apart = t.box.x >= u.box.x + u.box.width || u.box.x >= t.box.x + t.box.width
                                        || t.box.y >= u.box.y + u.box.height || u.box.y >= t.box.y + t.box.height
                            verify(apart || t.item.parent === u.item || u.item.parent === t.item,
                                   "\"" + t.item.text + "\" apart from \"" + u.item.text + "\"")
                        }
                    }
                    WindowHost.grab(w, "wave_chart_" + data.name + "_" + (theme === 0 ? "dark" : "light") + ".png")
                }
                gConfig.currentTheme = 0
                // At its narrowest the window keeps the controls in the row; readings that no
                // longer fit elide and show whole under the pointer.
                w.width = w.minimumWidth
                var clear = child("btn_clear")
                tryVerify(function () { return clear.mapToItem(row, 0, 0).x + clear.width <= row.width + 0.5 }, 2000,
                          "the last button inside the row")
                waitForRendering(w.contentItem)
                compare(readings.truncated, data.elidesWhenNarrow, "elided at " + w.width)
                var tip = findChild(readings, "readingsTip")
                verify(tip !== null, "the readings have a tooltip")
                mouseMove(readings, readings.width / 2, readings.height / 2)
                if (data.elidesWhenNarrow) {
                    tryVerify(function () { return tip.visible }, 3000, "the tooltip shows")
                    compare(tip.text, readings.text)
                } else {
                    verify(!tip.visible, "no tooltip over whole readings")
                }
                mouseMove(w.contentItem, 5, 5)
            } finally {
                CTranslator.updateLanguage(0)
                gConfig.currentTheme = 0
                if (win) {
                    win.closeSafely()
                    win = null
                }
                CompositeSys.remove(id)
            }
        }

        // A reading made of float arithmetic is written in its legend as the read-out writes it,
        // without the noise past a double's precision.
        function test_waveChartLegendsHaveNoFloatNoise() {
            make(mainWindow.chartUrl, { dialogCtrlId: 5, dialogCtrlName: "J5" })
            win.opened()
            var s = mainWindow.sample(2, 0.1 + 0.2)
            s.current = 0.1 + 0.2
            s.speed = 36.300000000000004
            fake.sigMotorDataRspToDialog(5, s)
            tryCompare(win.chartView_current, "lineName", "电流 =0.3mA")
            compare(win.chartView_speed.lineName, "速度 =36.3  0.01Hz")
            compare(win.chartView_speed.lineNameTar, "目标速度 = 0.3 0.01Hz")
        }

        function test_waveChartExportReportsTheResult() {
            make(mainWindow.chartUrl, { dialogCtrlId: 5, dialogCtrlName: "J5" })
            win.opened()
            fake.results = { exportFile: -2 }
            compare(win.exportTo("file:///tmp/x.csv"), -2)
            compare(fake.named("exportFile"), [["exportFile", 5, "/tmp/x.csv", "J5"]])
        }

        function test_waveChartClosingStopsAndClears() {
            make(mainWindow.chartUrl, { dialogCtrlId: 5, dialogCtrlName: "J5" })
            win.opened()
            child("btn_start").clicked()
            fake.clear()
            win.closed()
            compare(fake.calls, [["stopCollectData", 5], ["clearData", 5]])
        }

        // Destroyed with its joint (no closing steps), a collecting window still stops it.
        function test_waveChartDestroyedWhileCollectingStops() {
            make(mainWindow.chartUrl, { dialogCtrlId: 5, dialogCtrlName: "J5" })
            win.opened()
            child("btn_start").clicked()
            fake.clear()
            win.destroy()
            win = null
            wait(0)
            compare(fake.calls, [["stopCollectData", 5]])
        }

        // A hidden page flushes its buffer at 2000 and 4000 samples and the rest when shown.
        function test_hiddenPageBuffersAndFlushesInBlocks() {
            var page = make(mainWindow.pageUrl, { dialogCtrlId: 5, dialogCtrlName: "J5", width: 900, height: 600,
                                                  isShow: false })
            var chart = page.chartView_position
            for (var i = 1; i <= 4500; ++i) {
                fake.sigMotorDataRspToDialog(5, mainWindow.sample(8, i, 33))
                if (i === 1999) {
                    compare(page.storedMotorData.length, 1999)
                    compare(chart.valueSeries.count, 0, "nothing plotted while buffering")
                }
                if (i === 2000 || i === 4000)
                    compare(page.storedMotorData.length, 0, "flushed at " + i)
            }
            compare(page.storedMotorData.length, 500)
            compare(chart.valueSeries.count, 2000, "bounded to 2000 points")
            page.isShow = true
            page.onChgShowToEnable()
            compare(page.storedMotorData.length, 0)
            compare(chart.valueSeries.at(chart.valueSeries.count - 1).y, 3000)
            compare(chart.targetSeries.at(chart.targetSeries.count - 1).y, 4500, "code 8 targets the position")
            compare(page.chartView_speed.targetSeries.at(page.chartView_speed.targetSeries.count - 1).y, 33,
                    "and the profile speed")
            page.onChgShowToEnable()
            compare(chart.valueSeries.count, 2000, "an empty buffer adds nothing")
        }

        function test_pageTargetsMatchShownAndBuffered() {
            var page = make(mainWindow.pageUrl, { dialogCtrlId: 5, dialogCtrlName: "J5", width: 900, height: 600 })
            var codes = [[8, 10, 20], [13, 11, 0], [14, 12, 0], [15, 13, 0]]
            for (var i = 0; i < codes.length; ++i)
                fake.sigMotorDataRspToDialog(5, mainWindow.sample(codes[i][0], codes[i][1], codes[i][2]))
            tryCompare(page.chartView_current.targetSeries, "count", 4)
            tryCompare(page.chartView_speed.targetSeries, "count", 4)
            tryCompare(page.chartView_position.targetSeries, "count", 4)
            var shown = [page.chartView_current.targetSeries, page.chartView_speed.targetSeries,
                         page.chartView_position.targetSeries].map(function (s) {
                var out = []
                for (var k = 0; k < s.count; ++k) out.push(s.at(k).y)
                return out
            })
            compare(shown, [[0, 0, 0, 13], [20, 0, 12, 0], [10, 11, 0, 0]])
            tryCompare(page.chartView_speed, "lineNameTar", "目标速度 = 0 0.01Hz")
            for (i = 0; i < codes.length; ++i) {
                var t = page.getTarValue(codes[i][0], codes[i][1], codes[i][2])
                compare([t.current, t.speed, t.position], [shown[0][i], shown[1][i], shown[2][i]])
            }
            page.pureMode = true
            fake.sigMotorDataRspToDialog(5, mainWindow.sample(3, 1))
            wait(50)
            compare(page.chartView_current.valueSeries.count, 4, "pure mode ignores samples")
            compare(page.storedMotorData.length, 0)
        }

        function test_monitorPagesAndCollection() {
            var m = make(mainWindow.monitorUrl, {})
            m.addPage(5, "J5")
            m.addPage(6, "J6")
            m.addPage(5, "renamed")
            compare(m.listModel.count, 2, "a joint gets one page")
            compare(m.listModel.get(0).ctrlName, "J5")
            m.opened()
            tryVerify(function () { return m.pageAt(1) !== null })
            m.pageAt(1).startCollect()
            compare(m.isRunInt, 1)
            verify(m.isRun)
            fake.clear()
            child("btnStartCollect").clicked()
            compare(fake.calls, [["clearData", 5], ["startCollectData", 5]], "only the page not yet collecting starts")
            compare(m.isRunInt, 2)
            child("btnStartCollect").clicked()
            compare(m.isRunInt, 2, "not available while all collect")
            fake.clear()
            child("btnStopCollect").clicked()
            compare(fake.calls, [["stopCollectData", 5], ["stopCollectData", 6]])
            compare(m.isRunInt, 0)
            m.showPage(1)
            verify(!m.pageAt(0).isShow && m.pageAt(1).isShow)
            child("chkPureMode").checked = true
            verify(m.pageAt(0).pureMode && m.pageAt(1).pureMode)
            fake.clear()
            m.closed()
            compare(fake.calls, [["stopCollectData", 5], ["stopCollectData", 6]])
            compare(m.listModel.count, 0)
            compare(m.isRunInt, 0)
        }

        // Two joints of one name in one export of all joints: two files, both in the folder.
        function test_monitorExportKeepsSameNameJointsApart() {
            var m = make(mainWindow.monitorUrl, {})
            m.addPage(5, "J/..")
            m.addPage(6, "J/..")
            m.addPage(7, "empty")
            fake.results = { getCollectDataCount: 3, exportFile: 1 }
            var folder = testDataDir + "/export_all"
            var written = m.exportAllJointsToDir(folder + "/")
            var exports = fake.named("exportFile")
            compare(exports.length, 3)
            verify(exports[0][2] !== exports[1][2], "distinct files: " + exports[0][2] + " " + exports[1][2])
            for (var i = 0; i < 2; ++i) {
                verify(exports[i][2].indexOf(folder + "/J__") === 0, exports[i][2])
                verify(exports[i][2].indexOf("//") < 0, "no doubled separator")
            }
        }

        // Two simulated joints of one name, collected in the monitor and exported by the real
        // facade: two files in the chosen folder, each holding its own joint's samples.
        function test_endToEndMonitorExportOfSameNameJoints() {
            SimJoints.reset()
            var a = Support.connectJoint(testCase, 3, 0, "J/..")
            var b = Support.connectJoint(testCase, 4, 0, "J/..")
            var folder = testDataDir
            try {
                compare(CompositeSys.setRunMode(a, MotorTypeHelper.MODE_SPEED, 2000), 0)
                // Collected once it turns: the samples then show which file holds which joint.
                tryVerify(function () { return Math.abs(SimJoints.speed(3)) > 100 }, 5000, "joint 3 turns")
                var m = Support.make(testCase, mainWindow.monitorUrl, {}, null, null) // the real facade
                win = m
                m.addPage(a, "J/..")
                m.addPage(b, "J/..")
                m.opened()
                tryVerify(function () { return m.pageAt(1) !== null })
                child("btnStartCollect").clicked()
                compare(m.isRunInt, 2)
                tryVerify(function () {
                    return CompositeSys.getCollectDataCount(a) >= 10 && CompositeSys.getCollectDataCount(b) >= 10
                }, 5000, "both joints collect")
                child("btnStopCollect").clicked()
                // The folder as the folder dialog hands it over: a file URL.
                var written = m.exportAllJointsToDir(FileOper.toLocalFilePath("file://" + folder))
                compare(written.length, 2, "two files: " + written)
                verify(written[0] !== written[1])
                compare(WindowHost.listDir(folder).filter(function (f) { return f.indexOf("J__") === 0 }).length, 2,
                        "both on disk: " + WindowHost.listDir(folder))
                var speeds = []
                for (var i = 0; i < 2; ++i) {
                    compare(written[i].indexOf(folder + "/J__"), 0, written[i])
                    var lines = WindowHost.readFile(written[i]).split("\n").filter(function (l) { return l.length > 0 })
                    verify(lines.length > 10, written[i] + ": " + lines.length + " lines")
                    verify(lines[1].indexOf("时间,电流,") >= 0, lines[1])
                    var last = lines[lines.length - 1].split(",")
                    speeds.push(Number(last[4]))
                }
                // The first page is the moving joint, the second the one at rest.
                verify(Math.abs(speeds[0]) > 100 && Math.abs(speeds[1]) < 50, "speeds " + speeds)
            } finally {
                CompositeSys.setRunMode(a, MotorTypeHelper.MODE_STOP, 0)
                if (win)
                    win.closed()
                CompositeSys.remove(a)
                CompositeSys.remove(b)
            }
        }

        // A joint of the simulated bus collected through the wave chart window and exported:
        // the CSV has its header, rising times and about one row per 40 ms.
        function test_endToEndWaveChartExport() {
            SimJoints.reset()
            var id = Support.connectJoint(testCase, 3, 0, "J3")
            CompositeSys.setRunMode(id, MotorTypeHelper.MODE_SPEED, 2000)
            PromptDialog.openChartView(testCase, id, "J3")
            var w = PromptDialog.chartViewWindows[id]
            verify(w)
            win = w
            child("btn_start").clicked()
            var started = Date.now()
            tryVerify(function () { return w.chartView_speed.valueSeries.count >= 5 }, 3000, "samples plotted")
            wait(1200)
            child("btn_stop").clicked()
            var duration = Date.now() - started
            // A file that cannot be written says why, not a code.
            compare(w.exportTo("file://" + testDataDir + "/no/such/folder/wave_J3.csv"), -2)
            var prompt = findChild(w.contentItem, "dialogPrompt")
            tryVerify(function () { prompt = findChild(w.contentItem, "dialogPrompt"); return prompt !== null && prompt.visible },
                      2000, "the failure is told")
            compare(String(prompt.text), "导出失败：文件夹不存在：" + testDataDir + "/no/such/folder")
            prompt.destroy()
            var path = testDataDir + "/wave_J3.csv"
            compare(w.exportTo("file://" + path), 1)
            var lines = WindowHost.readFile(path).split("\n").filter(function (l) { return l.length > 0 })
            verify(lines[0].indexOf("J3,") >= 0 || lines[0].indexOf(",J3") >= 0 || lines[0].indexOf("J3") >= 0, lines[0])
            compare(lines[1].replace(/^\uFEFF/, ""), "时间,电流,目标电流,滤波电流,速度,目标速度,位置,目标位置,外圈位置,扭矩,总线电压,驱动温度,电机温度")
            var rows = lines.slice(2)
            // About one row per 40 ms of the time the rows span (a loaded host delays ticks, and
            // the rows' own times show it).
            var ms = function (row) {
                var m = row.split(",")[0].match(/(\d+):(\d+):(\d+):(\d+)$/)
                return ((Number(m[1]) * 60 + Number(m[2])) * 60 + Number(m[3])) * 1000 + Number(m[4])
            }
            var span = ms(rows[rows.length - 1]) - ms(rows[0])
            verify(span > 0 && span <= duration + 100, "rows span " + span + " ms of " + duration)
            var expected = span / 40 + 1
            verify(rows.length > expected * 0.5 && rows.length < expected * 1.3, rows.length + " rows over " + span + " ms")
            var last = ""
            for (var i = 0; i < rows.length; ++i) {
                var t = rows[i].split(",")[0]
                verify(t >= last, "times rise: " + last + " then " + t)
                last = t
            }
            CompositeSys.setRunMode(id, MotorTypeHelper.MODE_STOP, 0)
            w.closeSafely()
            win = null
            CompositeSys.remove(id)
        }
    }
}
