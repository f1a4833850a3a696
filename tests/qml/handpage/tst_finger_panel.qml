import QtQuick
import QtTest
import "qrc:/qml/components/hand"
import "HandTestSupport.js" as Support
import "../support"

// The finger command panel: row coupling with the settings card, the send timers per mode and
// the period limits, with every command recorded on its way into the real RobotHand.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    // The panel's timers run on the animation clock; each recorded command carries its time there.
    AnimationClock { id: animationClock }

    Component { id: panelComponent; HandFingerCommandPanel { width: 387; height: 700 } }

    TestCase {
        id: testCase
        name: "FingerCommandPanel"
        when: windowShown && config.status === Loader.Ready

        property var panel: null

        function init() {
            Support.requireHandRunner(testCase, typeof SimHands === "undefined" ? undefined : SimHands)
            panel = createTemporaryObject(panelComponent, mainWindow)
            SimHands.setAnimationClock(animationClock)
            SimHands.clearCalls()
        }

        function child(name) { return findChild(panel, name) }
        function fingerRows() {
            return [panel.thumbUpRow, panel.thumbDownRow, panel.indexRow, panel.middleRow, panel.ringRow,
                    panel.littleRow]
        }
        function checkAll(rows, value) {
            for (var i = 0; i < rows.length; ++i) {
                rows[i].checked = true
                rows[i].value = value
            }
        }
        function typeInto(spin, text) {
            var field = spin.children[1].contentItem
            field.forceActiveFocus()
            field.text = text
            keyClick(Qt.Key_Return)
        }
        function send() { child("buttonSend").clicked() }

        function test_startState() {
            compare(panel.settings.settingMode, 0)
            compare(child("spinboxSend").value, 50)
            verify(!child("checkbox_continous").checked)
            verify(!child("buttonSend").available)
            verify(!panel.sending)
            compare(child("row_send").sendcnt, 0)
            compare(panel.allRow.text, " 全部")
        }

        function test_sendInterval_data() {
            return [
                { tag: "finger 50", mode: 0, period: 50, interval: 400, finger: 50 },
                { tag: "location 50", mode: 1, period: 50, interval: 50, finger: 50 },
                { tag: "acceleration 200", mode: 2, period: 200, interval: 1300, finger: 200 },
                { tag: "speed 1000", mode: 3, period: 1000, interval: 6100, finger: 1000 },
                { tag: "torque 20", mode: 4, period: 20, interval: 220, finger: 20 }
            ]
        }
        function test_sendInterval(data) {
            panel.settings.settingMode = data.mode
            child("spinboxSend").value = data.period
            compare(child("timer_send").interval, data.interval)
            compare(child("timer_send_finger").interval, data.finger)
        }

        function test_periodLimits_data() {
            return [
                { tag: "above the top", typed: "2000", period: 1000 },
                { tag: "zero is refused", typed: "0", period: 20 },
                { tag: "below the line's minimum", typed: "10", period: 20 },
                { tag: "inside", typed: "130", period: 130 }
            ]
        }
        function test_periodLimits(data) {
            typeInto(child("spinboxSend"), data.typed)
            compare(child("spinboxSend").value, data.period)
        }

        function test_periodPlusSteps() {
            mouseClick(findChild(child("spinboxSend"), "plusArea"))
            compare(child("spinboxSend").value, 60)
        }

        function test_allRowSetsTheFingersAndTheLocationGrid() {
            panel.allRow.value = 30
            var grid = panel.settings.gridLocation
            var rows = fingerRows()
            for (var i = 0; i < 6; ++i) {
                compare(rows[i].value, 30)
                compare(grid["spinValue" + (i + 1)], 30)
            }
            mouseClick(findChild(panel.allRow, "rowCheckBox"))
            for (i = 0; i < 6; ++i)
                verify(rows[i].checked)
            verify(child("buttonSend").available)
            mouseClick(findChild(panel.indexRow, "rowCheckBox"))
            verify(!panel.indexRow.checked)
            verify(panel.allRow.checked, "a finger's own box leaves the All row")
        }

        function test_rowsAndLocationGridMirror() {
            panel.indexRow.value = 25
            compare(panel.settings.gridLocation.spinValue3, 25)
            compare(panel.settings.gridLocation.spinValue4, 0)
            panel.settings.gridLocation.spinValue4 = 40
            compare(panel.middleRow.value, 40)
            compare(panel.indexRow.value, 25)
            compare(SimHands.calls().length, 0, "nothing goes to the hand before a send")
        }

        function test_fingerModeSendsTheSequenceOnce() {
            checkAll(fingerRows(), 45)
            SimHands.clearCalls()
            send()
            tryVerify(function() { return SimHands.calls("movFinger").length >= 6 && !panel.sending }, 5000,
                      "the six fingers are moved and the sequence ends")
            var moves = SimHands.calls("movFinger")
            compare(Support.valuesOf(moves), [[1, 150, 45, 5000, 2000, 1000], [2, 150, 45, 5000, 2000, 1000],
                                              [3, 150, 45, 5000, 2000, 1000], [4, 150, 45, 5000, 2000, 1000],
                                              [5, 150, 45, 5000, 2000, 1000], [6, 150, 45, 5000, 2000, 1000]])
            // 400 ms to the sequence, then one move each period.
            verify(moves[0].anim >= 440 && moves[0].anim < 900, "first move at " + moves[0].anim)
            verify(moves[5].anim - moves[0].anim >= 150 && moves[5].anim - moves[0].anim < 700,
                   "moves span " + (moves[5].anim - moves[0].anim))
            verify(!panel.sending)
            compare(SimHands.calls().length, 6)
        }

        function test_fingerModeSkipsUncheckedRowsWithoutClosingUp() {
            panel.indexRow.checked = true
            panel.indexRow.value = 12.7
            send()
            tryVerify(function() { return !panel.sending }, 5000, "the sequence ends")
            var moves = SimHands.calls("movFinger")
            compare(Support.valuesOf(moves), [[4, 150, 12, 5000, 2000, 1000]])
            verify(moves[0].anim >= 580, "the index finger keeps its step: " + moves[0].anim)
        }

        function test_locationModeContinuousInFingerOrderUntilUnchecked() {
            panel.settings.settingMode = 1
            panel.setPosition(40, 90, 42, 0, 0, 0)
            panel.littleRow.checked = true
            child("checkbox_continous").checked = true
            send()
            tryVerify(function() { return SimHands.calls("mulMoveFinger").length >= 3 }, 5000,
                      "sent again and again")
            var sent = SimHands.calls("mulMoveFinger")
            // Rows thumb up 40, thumb down 90, index 42 in the hand's slots: little first, thumb up fifth.
            compare(sent[0].values, [0, 0, 0, 42, 40, 90])
            child("checkbox_continous").checked = false
            var before = SimHands.calls("mulMoveFinger").length
            tryVerify(function() { return !panel.sending }, 5000, "the send ends at the next tick")
            compare(SimHands.calls("mulMoveFinger").length, before + 1, "one more send at the next tick")
            wait(200)
            compare(SimHands.calls("mulMoveFinger").length, before + 1, "and none after it")
        }

        function test_settingModesSendTheirGrid_data() {
            return [
                { tag: "acceleration", mode: 2, grid: "gridAccelerate", call: "mulSetAccelerate" },
                { tag: "speed", mode: 3, grid: "gridSpeed", call: "mulSetSpeed" },
                { tag: "torque", mode: 4, grid: "gridTorque", call: "mulSetTorque" }
            ]
        }
        function test_settingModesSendTheirGrid(data) {
            panel.settings.settingMode = data.mode
            var grid = panel.settings[data.grid]
            for (var i = 1; i <= 6; ++i)
                grid["spinValue" + i] = 10 + i
            panel.ringRow.checked = true
            send()
            tryVerify(function() { return SimHands.calls(data.call).length >= 1 && !panel.sending }, 5000,
                      "the grid is sent")
            var sent = SimHands.calls(data.call)
            // The grid lists thumb up first, as the rows; the hand takes little first, thumb up fifth.
            compare(Support.valuesOf(sent), [[16, 15, 14, 13, 11, 12]])
            verify(sent[0].anim >= 380, "sent at " + sent[0].anim)
            compare(SimHands.calls().length, 1)
        }

        function test_noCheckedRowSendsNothing() {
            for (var mode = 0; mode < 5; ++mode) {
                panel.settings.settingMode = mode
                mouseClick(child("buttonSend"))
            }
            wait(500)
            verify(!panel.sending)
            compare(SimHands.calls().length, 0)
        }

        function test_stopSendingEndsARunningSend() {
            panel.settings.settingMode = 1
            panel.thumbUpRow.checked = true
            child("checkbox_continous").checked = true
            send()
            wait(120)
            panel.stopSending()
            var count = SimHands.calls().length
            wait(200)
            compare(SimHands.calls().length, count)
            panel.settings.settingMode = 0
            send()
            wait(500)
            panel.stopSending()
            compare(child("row_send").sendcnt, 0)
            count = SimHands.calls().length
            wait(400)
            compare(SimHands.calls().length, count, "a running finger sequence stops too")
        }

        function test_canHandDisablesTheSixFingerSettings_data() {
            return [
                { tag: "finger", mode: 0, blocked: false },
                { tag: "location", mode: 1, blocked: false },
                { tag: "acceleration", mode: 2, blocked: true },
                { tag: "speed", mode: 3, blocked: true },
                { tag: "torque", mode: 4, blocked: true }
            ]
        }
        function test_canHandDisablesTheSixFingerSettings(data) {
            panel.canHand = true
            panel.settings.aniopen()
            panel.settings.settingMode = data.mode
            panel.middleRow.checked = true
            compare(child("buttonSend").available, !data.blocked)
            compare(child("gridAccelerate").enabled, false)
            compare(findChild(panel, "sixFingerNoteArea").visible, data.blocked)
            verify(panel.canNote.length > 0)
            panel.canHand = false
            verify(child("buttonSend").available)
            verify(child("gridSpeed").enabled)
        }

        function test_narrowedPanelShrinksColumnRowsAndSend() {
            panel.width = 283
            compare(panel.correctWidth, -104)
            compare(child("columnOperation").width, 256)
            compare(panel.littleRow.correctWidth, -104)
            compare(child("buttonSend").width, 195)
            compare(panel.contentHeight, Math.trunc((700 - 166) / 7))
        }
    }
}
