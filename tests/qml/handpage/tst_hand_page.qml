import QtQuick
import QtTest
import "HandTestSupport.js" as Support
import "../support"
import "../support/WindowChecks.js" as Checks

// The hand page: its pure parts (correctPos, gestures, views and switch across opens and page
// switches, the debug burst, the state query and tiles, chart points), then end to end against
// the simulated hand on the pseudo-terminal and the one on CAN.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Item {
        id: view3dImageQuality
        function getAntialiasingQuality() { return 1 }
        function getAntialiasingMode() { return 0 }
    }

    ListModel {
        id: globalRemoteParamsListModel
        Component.onCompleted: append({ key: "", value: "", ip: "", localip: "", targetPort: 0, localPort: 0 })
    }

    // The page's timers run on the animation clock; each recorded command carries its time there.
    AnimationClock { id: animationClock }

    SignalSpy { id: scanFinished; target: HandSearch; signalName: "sigSearchFinished" }

    TestCase {
        id: testCase
        name: "HandPage"
        when: windowShown && config.status === Loader.Ready

        property var page: null

        function initTestCase() {
            if (typeof SimHands === "undefined")
                return
            SimHands.setAnimationClock(animationClock)
            var component = Qt.createComponent("qrc:/qml/contents/HandControlPage.qml")
            verify(component.status === Component.Ready, component.errorString())
            page = component.createObject(mainWindow, { width: 1280, height: 800, connectTimeoutMs: 1000 })
            // The split views lay out on the first frames; the tests press buttons where they stand.
            tryVerify(function () {
                return child("rec_left_up").height > 0 && child("rec_left_down").height === page.recChartHeight
                        && child("gesture7").width > 0
            }, 2000, "the page is laid out")
            waitForRendering(page)
        }
        function init() {
            Support.requireHandRunner(testCase, typeof SimHands === "undefined" ? undefined : SimHands)
            SimHands.setAnswering(true)
            SimHands.clearCalls()
        }
        function cleanup() {
            if (!page)
                return
            page.visible = true
            // A closing dialog fades out, and its modal overlay takes clicks until it is gone.
            var dialogs = ["dialogSearchHand", "dialogHandDebug"]
            for (var i = 0; i < dialogs.length; ++i)
                child(dialogs[i]).close()
            for (i = 0; i < dialogs.length; ++i)
                tryCompare(child(dialogs[i]), "visible", false, 2000)
            if (child("btn_close").visible)
                child("btn_close").clicked()
            page.fingerPanel.stopSending()
            if (child("btnStartCheck").isHold)
                toggle(child("btnStartCheck"))
            if (child("btnStartdraw").isHold)
                toggle(child("btnStartdraw"))
            if (child("btnAppear").visible)
                child("btnAppear").clicked()
            HandSearch.stopSearch()
            gConfig.currentTheme = 0
            while (takeToast() !== null) {}
            wait(50)
        }

        function child(name) { return findChild(page, name) }
        // Lets `ms` pass on the clock the page's timers run on.
        function waitAnimationMs(ms) {
            var until = animationClock.ms + ms
            tryVerify(function () { return animationClock.ms >= until }, 10 * ms + 2000, "animation time passes")
        }
        // The latest time, on the animation clock, at which the `fires`-th fire of a timer with
        // `intervalMs` may come when `nominalMs` is the bound on a machine whose clock steps
        // finely: each fire waits for the clock's next step, one longer than the interval
        // stretches every fire to the step.
        function latestMs(nominalMs, fires, intervalMs) {
            var step = animationClock.longestStepMs
            return nominalMs + fires * Math.max(0, step - intervalMs) + step
        }
        // A press and click of a hold button, also while its view is not shown.
        function toggle(button) {
            button.isHold = !button.isHold
            button.clicked()
        }
        function takeToast() {
            var prompt = findChild(mainWindow, "dialogPrompt")
            if (!prompt)
                return null
            var text = prompt.text
            prompt.destroy()
            wait(0)
            return text
        }
        function fingerValues() {
            var p = page.fingerPanel
            return [p.thumbUpRow.value, p.thumbDownRow.value, p.indexRow.value, p.middleRow.value,
                    p.ringRow.value, p.littleRow.value]
        }
        function shoot(item, name) {
            var image = grabImage(item)
            image.save(name + (gConfig.currentTheme ? "_light" : "_dark") + ".png")
        }

        // Presses the dialog's RS-485 Open; waits until the hand has answered and the dialog has
        // faded out (its overlay would take the next click).
        function pressOpenRs485(dialog) {
            findChild(dialog, "buttonOpenRs485").clicked()
            tryCompare(child("btn_close"), "visible", true, 3000)
            tryCompare(dialog, "visible", false, 2000)
        }
        // Opens the hand on the pseudo-terminal through the search dialog; waits for its answer.
        function openSerialHand() {
            child("btn_search").clicked()
            var dialog = child("dialogSearchHand")
            tryVerify(function () { return dialog.opened })
            findChild(dialog, "pageSwitch").index = 0
            findChild(dialog, "buttonSearchRs485").clicked()
            var ports = dialog.portList
            var row = -1
            for (var i = 0; i < ports.count; ++i)
                if (ports.get(i).value === SimHands.portName)
                    row = i
            verify(row >= 0, "the bench's port is listed: " + SimHands.portName)
            findChild(dialog, "framePort").currentIndex = row
            pressOpenRs485(dialog)
        }
        function openCanHand() {
            child("btn_search").clicked()
            var dialog = child("dialogSearchHand")
            tryVerify(function () { return dialog.opened })
            findChild(dialog, "pageSwitch").index = 1
            // 20 ms per id: a wide range leaves a loaded machine time to answer.
            findChild(dialog, "spinEndId").value = 100
            // A user searches again when a loaded machine answered after the scan.
            for (var attempt = 0; attempt < 3 && dialog.idList.count === 0; ++attempt) {
                findChild(dialog, "buttonSearchCan").clicked()
                var finished = scanFinished.count
                tryVerify(function () { return scanFinished.count > finished }, 5000)
            }
            compare(dialog.idList.count, 1)
            findChild(dialog, "buttonOpenCan").clicked()
            tryCompare(child("btn_close"), "visible", true, 3000)
            tryCompare(dialog, "visible", false, 2000)
        }

        function test_correctPos_data() {
            return [
                { tag: "-5", pos: -5, folded: 0 },
                { tag: "45", pos: 45, folded: 45 },
                { tag: "100", pos: 100, folded: 90 },
                { tag: "180", pos: 180, folded: 90 },
                { tag: "200", pos: 200, folded: 0 },
                { tag: "400", pos: 400, folded: 40 },
                { tag: "-400 folds into the travel", pos: -400, folded: 0 },
                { tag: "-300", pos: -300, folded: 60 }
            ]
        }
        function test_correctPos(data) {
            compare(child("rec_left_up").correctPos(data.pos), data.folded)
        }

        function test_gestures_data() {
            return [
                // Rows thumb up, thumb down, index, middle, ring, little: what the hand takes.
                { tag: "StretchMove", action: 1, rows: [0, 0, 0, 0, 0, 0] },
                { tag: "GripMove", action: 2, rows: [90, 90, 90, 90, 90, 90] },
                { tag: "ForeMove", action: 3, rows: [90, 90, 0, 90, 90, 90] },
                { tag: "MiddleMove", action: 4, rows: [90, 90, 90, 0, 90, 90] },
                { tag: "RingMove", action: 5, rows: [90, 90, 90, 90, 0, 90] },
                { tag: "LittleMove", action: 6, rows: [90, 90, 90, 90, 90, 0] },
                { tag: "OKMove", action: 7, rows: [90, 45, 45, 0, 0, 0] }
            ]
        }
        function test_gestures(data) {
            mouseClick(child("gesture" + data.action))
            compare(Support.valuesOf(SimHands.calls("execAction")), [[data.action]])
            compare(fingerValues(), data.rows)
            compare(SimHands.calls().length, 1, "the rows send nothing themselves")
        }

        // The gesture and page buttons speak the chosen language: their English source texts are
        // translated into Chinese as well as into English.
        function test_buttonNamesInBothLanguages_data() {
            return [
                { tag: "Chinese", language: 0, names: ["张开", "握拳", "食指", "中指", "无名指", "小指", "OK 手势",
                                                       "搜索", "关闭", "调试", "开始查询"] },
                { tag: "English", language: 1, names: ["Stretch", "Grip", "Index", "Middle", "Ring", "Little", "OK",
                                                       "Search", "Close", "Debug", "Start querying"] }
            ]
        }
        function test_buttonNamesInBothLanguages(data) {
            CTranslator.updateLanguage(data.language)
            try {
                var shown = []
                for (var i = 1; i <= 7; ++i)
                    shown.push(child("gesture" + i).text)
                for (var name of ["btn_search", "btn_close", "btn_debug", "btnStartCheck"])
                    shown.push(child(name).text)
                compare(shown, data.names)
            } finally {
                CTranslator.updateLanguage(0)
            }
        }

        function test_modelFollowsTheRowsUntilAHandAnswers() {
            var model = child("node_3d").handModel
            page.fingerPanel.setPosition(90, 30, 20, 10, 5, 45)
            // The model animates each change over 500 ms.
            tryVerify(function () {
                return [model.thumbupPos, model.thumbdownPos, model.indexPos, model.midPos, model.ringPos,
                        model.littlePos].join() === [40, 30, 20, 10, 5, 45].join()
            }, 2000, "the upper thumb joint gets 4/9")
            RobotHand.sigHandFingerPos(1, 2, 3, 4, 5, 6)
            wait(600)
            compare(model.littlePos, 45, "no hand open: the rows, not the reports")
            page.fingerPanel.setPosition(0, 0, 0, 0, 0, 0)
        }

        function test_debugAndViewsFollowTheLastOpenAndThePage_data() {
            // steps: "can"/"rs485" set what the last Open was, "hide"/"show" the page,
            // "draw" picks the chart view, "collapse" folds the lower area.
            return [
                { tag: "CAN open", steps: ["can"], debug: false, index: 1, sw: false },
                { tag: "CAN then RS-485", steps: ["can", "rs485"], debug: true, index: 0, sw: true },
                { tag: "Draw, away and back", steps: ["draw", "hide", "show"], debug: true, index: 0, sw: true },
                { tag: "CAN, away and back", steps: ["can", "hide", "show"], debug: false, index: 1, sw: false },
                { tag: "collapsed, then RS-485", steps: ["can", "collapse", "rs485"], debug: true, index: 0, sw: true },
                { tag: "collapsed", steps: ["collapse"], debug: true, index: 0, sw: false }
            ]
        }
        function test_debugAndViewsFollowTheLastOpenAndThePage(data) {
            var dialog = child("dialogSearchHand")
            dialog.debugable = true
            for (var i = 0; i < data.steps.length; ++i) {
                switch (data.steps[i]) {
                case "can": dialog.debugable = false; break
                case "rs485": dialog.debugable = true; break
                case "hide": page.visible = false; break
                case "show": page.visible = true; break
                case "draw": child("recSwitch_leftdown").index = 1; break
                case "collapse": child("btnHide").clicked(); break
                }
            }
            compare(child("btn_debug").visible, data.debug)
            compare(child("stackLayout").currentIndex, data.index)
            compare(child("recSwitch_leftdown").visible, data.sw)
            dialog.debugable = true
        }

        function test_collapseAndExpand() {
            var area = child("rec_left_down")
            child("btnHide").clicked()
            verify(child("btnAppear").visible)
            tryCompare(area, "height", 0, 1500)
            child("btnAppear").clicked()
            tryCompare(area, "height", page.recChartHeight, 1500)
            verify(child("recSwitch_leftdown").visible)
        }

        function test_debugBurstsUntilTheDialogCloses() {
            var debugDialog = child("dialogHandDebug")
            child("btn_debug").clicked()
            verify(debugDialog.visible)
            verify(child("node_3d") === null || !child("node_3d").isDrag)
            // Closed while the first burst is under way: that burst ends, nothing follows.
            tryVerify(function () { return SimHands.calls("debugGet").length >= 1 }, 2000)
            debugDialog.close()
            tryVerify(function () { return SimHands.calls("debugGet").length >= 5 }, 5000, "the burst ends")
            waitAnimationMs(700) // past the next 500 ms refresh on the page's clock
            var requests = SimHands.calls("debugGet")
            compare(requests.map(function (c) { return c.sub }), [2, 3, 4, 5, 6], "one burst, then nothing")
            // The 500 ms refresh starts the 50 ms burst.
            verify(requests[0].anim >= 530 && requests[0].anim < latestMs(900, 2, 50), "first at " + requests[0].anim
                   + " (clock steps up to " + animationClock.longestStepMs + " ms)")
            verify(requests[4].anim - requests[0].anim >= 120 && requests[4].anim - requests[0].anim < latestMs(450, 4, 50),
                   "burst at " + Support.timesOf(requests) + " (clock steps up to " + animationClock.longestStepMs + " ms)")
            for (var i = 0; i < requests.length; ++i)
                compare(requests[i].values, [1])
        }

        function test_debugRequestsFollowTheChosenFinger() {
            var debugDialog = child("dialogHandDebug")
            child("btn_debug").clicked()
            findChild(debugDialog, "fingerSwitch").index = 4
            tryVerify(function () { return SimHands.calls("debugGet").length >= 5 }, 3000)
            debugDialog.close()
            var requests = SimHands.calls("debugGet")
            compare(requests[0].values, [5])
            compare(debugDialog.fingerID, 5)
            findChild(debugDialog, "fingerSwitch").index = 0
        }

        function test_stateQueryAsksTheFingersInTurn() {
            child("recSwitch_leftdown").index = 0
            mouseClick(child("btnStartCheck"))
            compare(child("btnStartCheck").text, "停止查询")
            tryVerify(function () { return SimHands.calls("debugGet").length >= 3 }, 5000, "three queries")
            mouseClick(child("btnStartCheck"))
            var asked = SimHands.calls("debugGet")
            var first = asked.map(function (c) { return c.values[0] })
            compare(first.slice(0, 3), [1, 2, 3], "the fingers in turn")
            // One query every 200 ms: a fire comes on the clock's first step at or after its time.
            for (var i = 1; i < asked.length; ++i)
                verify(asked[i].anim - asked[i - 1].anim > 200 - animationClock.longestStepMs,
                       "asked at " + Support.timesOf(asked))
            SimHands.clearCalls()
            mouseClick(child("btnStartCheck"))
            tryVerify(function () { return SimHands.calls("debugGet").length >= 1 }, 5000, "a query after the restart")
            mouseClick(child("btnStartCheck"))
            var next = SimHands.calls("debugGet")
            compare(next[0].values[0], first.length % 6 + 1, "the order goes on after a restart")
            compare(next[0].sub, 0)
        }

        function test_stateAnswersFillTheirTile_data() {
            return [
                { tag: "ring", finger: 2, voltage: 123, tile: "finger_panel2", vol: "12.3" },
                { tag: "whole volts", finger: 5, voltage: 120, tile: "finger_panel5", vol: "12" },
                { tag: "half a volt", finger: 6, voltage: 5, tile: "finger_panel6", vol: "0.5" },
                { tag: "above 12.7 V", finger: 1, voltage: -126, tile: "finger_panel1", vol: "13" }
            ]
        }
        function test_stateAnswersFillTheirTile(data) {
            RobotHand.sigHandFingerStateDebug(data.finger, data.voltage, 35, 410, 47)
            var tile = child(data.tile)
            compare([tile.temValue, tile.posValue, tile.volValue, tile.loadValue], ["35", "47", data.vol, "410"])
        }

        function test_stateAnswerForAnUnknownFingerChangesNoTile() {
            var before = []
            for (var f = 1; f <= 6; ++f)
                before.push(child("finger_panel" + f).temValue)
            RobotHand.sigHandFingerStateDebug(7, 100, 99, 1, 1)
            for (f = 1; f <= 6; ++f)
                compare(child("finger_panel" + f).temValue, before[f - 1])
        }

        function test_drawAddsTheLastReportEveryTick() {
            var chart = child("chartView_fingers")
            child("btnClear").clicked()
            child("recSwitch_leftdown").index = 1
            RobotHand.sigHandFingerPos(10, 20, 100, 40, 50, 60)
            compare(page.handPos.foreFingerPos, 100, "stored as reported")
            toggle(child("btnStartdraw"))
            tryVerify(function () { return chart.pointCount >= 2 && SimHands.calls("getHandPos").length >= 2 }, 5000,
                      "points are drawn, and the position asked for, every 100 ms")
            toggle(child("btnStartdraw"))
            var expected = [10, 20, 0, 40, 50, 60] // beyond the travel: drawn as 0
            for (var i = 0; i < 6; ++i)
                compare(chart.allSeries[i].at(0).y, expected[i])
            child("btnClear").clicked()
            compare(chart.pointCount, 0)
        }

        // Every finger's line stands out from the ground the page draws the chart on, in both
        // themes, by the 3:1 a line needs to be seen (the little finger's was near black on the
        // dark one, the upper thumb's a faint gold on the light one).
        function test_fingerLinesStandOutInBothThemes_data() {
            return [{ tag: "dark", theme: 0 }, { tag: "light", theme: 1 }]
        }
        function test_fingerLinesStandOutInBothThemes(data) {
            gConfig.currentTheme = data.theme
            var chart = child("chartView_fingers")
            var ground = chart.parent.color
            for (var i = 0; i < chart.allSeries.length; ++i) {
                var c = chart.allSeries[i].color
                var ratio = Checks.contrast(c, ground)
                verify(ratio >= 3, chart.allSeries[i].name + " " + c + " on " + ground + ": " + ratio.toFixed(2))
            }
        }

        function test_gridCheckBoxShowsTheVerticalGridLines() {
            child("recSwitch_leftdown").index = 1
            var chart = child("chartView_fingers")
            verify(!chart.axisXVisible)
            mouseClick(child("checkbox_grid"))
            verify(chart.axisXVisible)
            verify(chart.axisYVisible)
            mouseClick(child("checkbox_grid"))
            verify(!chart.axisXVisible)
        }

        function test_e2e_serialHand() {
            openSerialHand()
            verify(!child("btn_search").visible)
            verify(!page.fingerPanel.canHand)
            verify(child("btn_debug").visible)

            // A gesture plays on the hand.
            mouseClick(child("gesture7"))
            tryCompare(SimHands, "serialLastActionValue", 7, 2000)

            // Finger mode at period 50: the moves go out 450 to 700 ms after Send.
            var panel = page.fingerPanel
            panel.allRow.value = 45
            mouseClick(findChild(panel.allRow, "rowCheckBox"))
            SimHands.clearCalls()
            findChild(panel, "buttonSend").clicked()
            tryVerify(function () { return SimHands.calls("movFinger").length >= 6 }, 3000, "six finger moves")
            var moves = SimHands.calls("movFinger")
            compare(moves.map(function (c) { return c.values[0] }), [1, 2, 3, 4, 5, 6])
            verify(moves[0].anim >= 430 && moves[5].anim <= latestMs(1100, 6, 50), "moves at " + Support.timesOf(moves)
                   + " (clock steps up to " + animationClock.longestStepMs + " ms)")
            tryVerify(function () { return SimHands.serialPosition(4) > 40 }, 3000, "the index finger moved")
            // The 3D fingers follow the hand's reports (fingers 1..4 straight from the report).
            var model = child("node_3d").handModel
            tryVerify(function () { return model.indexPos > 30 && model.littlePos > 30 }, 4000,
                      "bent 3D fingers: " + model.indexPos)
            compare(SimHands.calls("movFinger").length, 6, "one move per finger, nothing after")

            // Five seconds of drawing give moving curves.
            child("recSwitch_leftdown").index = 1
            child("btnClear").clicked()
            toggle(child("btnStartdraw"))
            panel.settings.settingMode = 1
            findChild(panel, "checkbox_continous").checked = true
            findChild(panel, "spinboxSend").value = 200
            findChild(panel, "buttonSend").clicked()
            // Each step lasts ten points of the chart, a second of its 100 ms ticks.
            var chart = child("chartView_fingers")
            for (var step = 0; step < 5; ++step) {
                panel.allRow.value = step % 2 ? 10 : 80
                var points = (step + 1) * 10
                tryVerify(function () { return chart.pointCount >= points }, 10000, "points " + chart.pointCount)
            }
            toggle(child("btnStartdraw"))
            var little = chart.allSeries[5]
            var low = 1000, high = -1000
            for (var i = 0; i < little.count; ++i) {
                low = Math.min(low, little.at(i).y)
                high = Math.max(high, little.at(i).y)
            }
            verify(high - low > 30, "the curve moves: " + low + ".." + high)
            shoot(mainWindow.parent, "hand_page")
            gConfig.currentTheme = 1
            wait(100)
            shoot(mainWindow.parent, "hand_page")
            gConfig.currentTheme = 0

            // Location mode sends continuously and Close stops it.
            verify(panel.sending)
            child("btn_close").clicked()
            verify(!panel.sending)
            SimHands.clearCalls()
            wait(500)
            compare(SimHands.calls("mulMoveFinger").length, 0)
            findChild(panel, "checkbox_continous").checked = false
            findChild(panel, "spinboxSend").value = 50
            panel.settings.settingMode = 0
            verify(!panel.allRow.checked && !panel.littleRow.checked, "Close leaves no row checked for the next hand")
        }

        // A port another program holds is told as in use, not by a code.
        function test_e2e_aPortInUseIsToldAsInUse() {
            verify(SimHands.holdSerialPort(true), "the other program has the port")
            try {
                child("btn_search").clicked()
                var dialog = child("dialogSearchHand")
                tryVerify(function () { return dialog.opened })
                findChild(dialog, "pageSwitch").index = 0
                findChild(dialog, "buttonSearchRs485").clicked()
                var ports = dialog.portList
                var row = -1
                for (var i = 0; i < ports.count; ++i)
                    if (ports.get(i).value === SimHands.portName)
                        row = i
                verify(row >= 0)
                findChild(dialog, "framePort").currentIndex = row
                findChild(dialog, "buttonOpenRs485").clicked()
                var toast = takeToast()
                verify(toast !== null && toast.indexOf("占用") >= 0 && toast.indexOf(SimHands.portName) >= 0, String(toast))
                verify(!child("btn_close").visible, "not shown open")
                dialog.close()
            } finally {
                SimHands.holdSerialPort(false)
            }
        }

        function rowsOf(panel) {
            return [panel.thumbUpRow, panel.thumbDownRow, panel.indexRow, panel.middleRow, panel.ringRow, panel.littleRow]
        }
        function sendOnce(panel) {
            var send = findChild(panel, "buttonSend")
            tryVerify(function () { return send.available }, 3000, "Send available")
            send.clicked()
            tryVerify(function () { return panel.sending }, 1000)
            tryVerify(function () { return !panel.sending }, 5000, "the send ends")
        }
        // The finger (1..6 on the hand) that stands at `position`, the others at 0; 0 when none.
        function fingerAt(position) {
            var found = 0
            for (var f = 1; f <= 6; ++f) {
                var p = SimHands.serialPosition(f)
                if (Math.abs(p - position) <= 1)
                    found = found === 0 ? f : -1
                else if (Math.abs(p) > 1)
                    return 0
            }
            return found
        }

        // Each row moves the same finger of the hand in Finger mode (one finger) and in Location
        // mode (all six rows at once), and the hand reports it back into the same row.
        function test_e2e_locationAndFingerModesReachTheSameFinger() {
            openSerialHand()
            var panel = page.fingerPanel
            var rows = rowsOf(panel)
            var names = ["thumb up", "thumb down", "index", "middle", "ring", "little"]
            var expectedFinger = [5, 6, 4, 3, 2, 1]
            for (var r = 0; r < 6; ++r) {
                var row = r
                // Location: every row 0 but this one at 30.
                panel.settings.settingMode = 1
                for (var k = 0; k < 6; ++k)
                    rows[k].value = k === row ? 30 : 0
                rows[row].checked = true
                sendOnce(panel)
                tryVerify(function () { return fingerAt(30) !== 0 }, 4000, names[row] + ": one finger at 30")
                var byLocation = fingerAt(30)
                // Finger mode: only this row, at 60.
                panel.settings.settingMode = 0
                rows[row].value = 60
                sendOnce(panel)
                tryVerify(function () { return fingerAt(60) !== 0 }, 4000, names[row] + ": one finger at 60")
                var byFinger = fingerAt(60)
                compare(byLocation, byFinger, names[row] + ": the same finger both ways")
                compare(byFinger, expectedFinger[row], names[row] + ": the hand's finger for that row")
                rows[row].checked = false
                rows[row].value = 0
                panel.settings.settingMode = 1
                rows[row].checked = true
                sendOnce(panel)
                tryVerify(function () { return SimHands.serialPosition(byFinger) < 1 }, 4000)
                rows[row].checked = false
            }
            panel.settings.settingMode = 0
        }

        // After one hand is closed and another opened, the rows show the new hand's positions,
        // and Send stays unavailable until the new hand has said where it stands.
        function test_e2e_rowsFollowTheHandNowOpen() {
            openCanHand()
            var panel = page.fingerPanel
            panel.setPosition(90, 90, 90, 90, 90, 90)
            panel.indexRow.checked = true
            child("btn_close").clicked()
            verify(!panel.indexRow.checked, "no row stays checked after Close")
            // The serial hand stands elsewhere: little 80, ring 60, middle 40, index 20, thumb up 10, thumb down 0.
            var at = [80, 60, 40, 20, 10, 0]
            for (var f = 1; f <= 6; ++f)
                SimHands.bendSerialFinger(f, at[f - 1])
            openSerialHand()
            tryVerify(function () { return fingerValues().join() === [10, 0, 20, 40, 60, 80].join() }, 3000,
                      "rows show the new hand: " + fingerValues())
            panel.indexRow.checked = true
            verify(findChild(panel, "buttonSend").available)
            panel.indexRow.checked = false
        }

        function test_e2e_debugReadsTheCardsAndAWriteReadsBack() {
            openSerialHand()
            var debugDialog = child("dialogHandDebug")
            findChild(debugDialog, "fingerSwitch").index = 2
            child("btn_debug").clicked()
            var cards = ["frame_one", "frame_two", "frame_three", "frame_four", "frame_five"]
            var settings = SimHands.serialSettings(3)
            tryVerify(function () {
                return debugDialog.workRead && debugDialog.posRead && debugDialog.torqueRead
                        && debugDialog.currentRead && debugDialog.uninstallRead
            }, 3000, "all five cards read")
            compare(findChild(debugDialog, "frame_two").textValue2, String(settings.maxPos))
            compare(findChild(debugDialog, "frame_one").textValue4, String(settings.maxVoltage))
            compare(findChild(debugDialog, "frame_three").textValue1, String(settings.protTorque))
            verify(!findChild(findChild(debugDialog, "frame_two"), "sendButton").available, "not editable yet")
            findChild(debugDialog, "editSwitch").index = 0
            var frame = findChild(debugDialog, "frame_two")
            frame.minpos = 321
            findChild(frame, "sendButton").clicked()
            tryCompare(frame, "textValue1", "321", 3000)
            compare(SimHands.serialSettings(3).minPos, 321)
            shoot(mainWindow.parent, "hand_debug")
            gConfig.currentTheme = 1
            wait(100)
            shoot(mainWindow.parent, "hand_debug")
            gConfig.currentTheme = 0
            findChild(debugDialog, "editSwitch").index = 1
            debugDialog.close()
            findChild(debugDialog, "fingerSwitch").index = 0
        }

        // A hand on a port of another PC: the agent server (here on 127.0.0.1, in this process)
        // lists the simulated hand's pty, and Open goes through the agent, not to a local file.
        function test_e2e_remoteOpenThroughTheAgentServer() {
            var serverPort = SimHands.startAgentServer()
            verify(serverPort > 0, "the agent server listens")
            globalRemoteParamsListModel.append({ key: "pc2", value: "pc2", ip: "127.0.0.1", localip: "127.0.0.1",
                                                 targetPort: serverPort, localPort: SimHands.freeUdpPort() })
            var dialog = child("dialogSearchHand")
            try {
                child("btn_search").clicked()
                tryVerify(function () { return dialog.opened })
                findChild(dialog, "pageSwitch").index = 0
                findChild(dialog, "frameRemote").currentIndex = 1
                verify(dialog.udp_mode)
                // The first press asks; the agent's reply is listed by a later press. Each press asks
                // anew on a fresh socket, which drops an answer still on its way: the second press
                // comes once the answer is in, as a user presses again after a moment.
                var search = findChild(dialog, "buttonSearchRs485")
                search.clicked()
                compare(dialog.portList.count, 0, "nothing listed before the agent answered")
                tryVerify(function () { return RobotHand.searchTargetHandRes().length > 0 }, 3000,
                          "the agent's port list arrives")
                search.clicked()
                verify(dialog.portList.count > 0, "the second press lists the agent's ports")
                var row = -1
                for (var i = 0; i < dialog.portList.count; ++i)
                    if (dialog.portList.get(i).value === SimHands.ptyPath)
                        row = i
                verify(row >= 0, "the agent lists the simulated hand's port " + SimHands.ptyPath)
                verify(dialog.portsAreRemote)
                compare(SimHands.agentLinks(), 0)
                findChild(dialog, "framePort").currentIndex = row
                pressOpenRs485(dialog)
                compare(SimHands.agentLinks(), 1, "the hand is opened by the agent server")

                mouseClick(child("gesture5"))
                tryCompare(SimHands, "serialLastActionValue", 5, 3000)
                // The hand's reports come back through the agent and keep the link up.
                wait(1000)
                verify(child("btn_close").visible)
                child("btn_close").clicked()
                tryVerify(function () { return SimHands.agentLinks() === 0 }, 3000, "Close ends the agent's link")
            } finally {
                dialog.close()
                findChild(dialog, "frameRemote").currentIndex = 0
                globalRemoteParamsListModel.remove(1)
                SimHands.stopAgentServer()
            }
        }

        function test_e2e_aSilentHandIsShownAsLost() {
            openSerialHand()
            SimHands.setAnswering(false)
            tryCompare(child("btn_search"), "visible", true, 4000)
            verify(takeToast() !== null, "the loss is shown")
            verify(child("dialogSearchHand").available)
        }

        // The open state is the page's own, not a button's visibility: a link lost while
        // another page is shown closes the hand, stops the continuous send and says so.
        function test_e2e_aHandLostWhileThePageIsHiddenIsClosed() {
            openSerialHand()
            var panel = page.fingerPanel
            panel.littleRow.checked = true
            panel.settings.settingMode = 1
            var continuous = findChild(panel, "checkbox_continous")
            continuous.checked = true
            try {
                findChild(panel, "buttonSend").clicked()
                verify(panel.sending)
                page.visible = false
                verify(page.handOpen, "hiding the page closes nothing")
                SimHands.setAnswering(false)
                tryCompare(page, "handOpen", false, 4000)
                verify(!panel.sending, "the continuous send stopped with the link")
                verify(takeToast() !== null, "the loss is shown")
                SimHands.clearCalls()
                wait(200)
                compare(SimHands.calls("mulMoveFinger").length, 0, "nothing more is sent")
                page.visible = true
                verify(child("btn_search").visible)
                verify(!child("btn_close").visible)
                verify(child("dialogSearchHand").available)
            } finally {
                continuous.checked = false
                panel.settings.settingMode = 0
                panel.littleRow.checked = false
            }
        }

        function test_e2e_aHandThatNeverAnswersIsNotShownOpen() {
            SimHands.setAnswering(false)
            child("btn_search").clicked()
            var dialog = child("dialogSearchHand")
            findChild(dialog, "pageSwitch").index = 0
            findChild(dialog, "buttonSearchRs485").clicked()
            for (var i = 0; i < dialog.portList.count; ++i)
                if (dialog.portList.get(i).value === SimHands.portName)
                    findChild(dialog, "framePort").currentIndex = i
            findChild(dialog, "buttonOpenRs485").clicked()
            verify(page.connecting)
            verify(!child("btn_close").visible)
            tryCompare(page, "connecting", false, 3000)
            verify(child("btn_search").visible)
            verify(takeToast() !== null)
        }

        function test_e2e_settingsPanelScreenshots() {
            var button = findChild(page.fingerPanel, "buttonSetting")
            mouseClick(button)
            tryCompare(page.fingerPanel.settings, "height", 320, 1000)
            shoot(mainWindow.parent, "hand_settings")
            gConfig.currentTheme = 1
            wait(100)
            shoot(mainWindow.parent, "hand_settings")
            gConfig.currentTheme = 0
            mouseClick(button)
        }

        function test_e2e_canHand() {
            openCanHand()
            verify(!child("btn_debug").visible)
            compare(child("stackLayout").currentIndex, 1)
            verify(!child("recSwitch_leftdown").visible)
            var panel = page.fingerPanel
            verify(panel.canHand)
            panel.littleRow.checked = true
            panel.settings.settingMode = 2
            verify(!findChild(panel, "buttonSend").available)
            panel.settings.settingMode = 1
            verify(findChild(panel, "buttonSend").available)
            panel.littleRow.value = 60
            findChild(panel, "buttonSend").clicked()
            tryVerify(function () { return SimHands.canPosition(1) > 20 }, 3000, "the CAN hand moves")
            child("btn_close").clicked()
            verify(!child("btn_debug").visible, "Debug stays hidden until the next RS-485 open")
            panel.littleRow.checked = false
            panel.settings.settingMode = 0
            child("dialogSearchHand").debugable = true
        }
    }
}
