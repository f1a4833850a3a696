import QtQuick
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/dialogs"
import "qrc:/qml/dialogs/arm"

// The arm's jog tools: the joint and Cartesian step pickers, the track import dialog (against
// the real RobotArm and a simulated arm on 127.0.0.39 at the run's arm port) and the jog widgets
// no page places.
Item {
    id: mainWindow
    width: 1280
    height: 720

    GlobalConfig { id: gConfig }

    Component { id: stepComponent; DialogStep { width: 300; height: 189 } }
    Component { id: stepRpyComponent; DialogStepRpy { width: 300; height: 200; visible: true } }
    Component {
        id: importComponent
        Item {
            property alias dialog: dialogImport
            x: 100
            y: 50
            width: 600
            height: 500
            DialogImport { id: dialogImport; width: 300; height: 360 }
        }
    }
    Component { id: xyComponent; PosBtnXY {} }
    Component { id: zComponent; PosBtnZ {} }
    Component { id: jointComponent; Jointbtn { width: 400 } }
    Component { id: spinComponent; PosBtn { from: 10; to: -10; value: 0; editable: true } }
    Component { id: rpyComponent; Item { width: 400; height: 40; RpyTextfield { objectName: "rpy" } } }

    SignalSpy { id: spy }
    SignalSpy { id: linkState; signalName: "sigTcpState" }

    TestCase {
        name: "ArmTools"
        when: windowShown

        property var made: null

        function make(component, props) {
            made = createTemporaryObject(component, mainWindow, props || {})
            verify(made)
            waitForRendering(made)
            return made
        }
        function cleanup() { spy.clear(); spy.target = null; made = null }

        // --- joint step picker

        function test_stepPickerSendsTheShownStep_data() {
            return [
                { tag: "0.3", button: "btn_1", index: 0, step: 0.3 },
                { tag: "0.1", button: "btn_2", index: 1, step: 0.1 },
                { tag: "0.15", button: "btn_3", index: 2, step: 0.15 },
                { tag: "0.5", button: "btn_4", index: 3, step: 0.5 },
                { tag: "1.05", button: "btn_5", index: 4, step: 1.05 },
                { tag: "6.05", button: "btn_6", index: 5, step: 6.05 },
            ]
        }
        function test_stepPickerSendsTheShownStep(data) {
            var card = make(stepComponent, { visible: true })
            compare(card.jStep, 0)
            compare(card.choose, 0, "0.3 is marked before any choice")
            spy.target = card
            spy.signalName = "sigJstep"
            mouseClick(findChild(card, data.button))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], data.step)
            compare(card.choose, data.index)
            verify(!card.visible)
            compare([card.width, card.height], [300, 189], "hidden at full size")
            verify(RobotArm.jogStepTravels(data.step, 100), "every offered step reaches the arm as shown")
        }

        function test_stepPickerAnimationsStartFromFixedSizes() {
            var card = make(stepComponent, { visible: true, preWidth: 240, width: 77, height: 33 })
            card.aniopen()
            compare([card.width, card.height], [0, 0], "opening starts at 0 x 0")
            tryVerify(function () { return card.width === 240 && card.height === 189 }, 2000)
            card.width = 12
            card.aniclose()
            compare([card.width, card.height], [240, 189], "closing starts at the full size")
            tryVerify(function () { return card.width === 0 && card.height === 0 }, 2000)
        }

        function test_stepPickerMarksTheChoiceAndThePressedButton() {
            var card = make(stepComponent, { visible: true })
            var marked = function (name) {
                return Qt.colorEqual(findChild(card, name).background.border.color, gConfig.armStepBorderDownColor)
            }
            verify(marked("btn_1") && !marked("btn_4"))
            mousePress(findChild(card, "btn_4"))
            verify(marked("btn_4") && marked("btn_1"), "pressed and chosen both show")
            mouseRelease(findChild(card, "btn_4"))
            verify(marked("btn_4") && !marked("btn_1"))
        }

        // --- Cartesian step picker

        function test_cartesianPickerReportsEveryChange() {
            var panel = make(stepRpyComponent)
            var text = findChild(panel, "valueText")
            compare(text.text, "5mm")
            var changes = []
            panel.xyzStepChanged.connect(function () { changes.push(panel.xyzStep) })
            mouseClick(findChild(panel, "btn_add"))
            mouseClick(findChild(panel, "btn_binus"))
            mouseClick(findChild(panel, "btn_binus"))
            compare(changes, [6, 5, 4])
            compare(findChild(panel, "slider").value, 5, "the buttons leave the slider")
            spy.target = panel
            spy.signalName = "sigXyzStep"
            mouseClick(findChild(panel, "btn_ok"))
            compare(spy.signalArguments[0][0], 4)
            verify(!panel.visible)
        }

        function test_cartesianSliderYieldsWholeMillimetres() {
            var panel = make(stepRpyComponent)
            var slider = findChild(panel, "slider")
            var seen = []
            panel.xyzStepChanged.connect(function () { seen.push(panel.xyzStep) })
            for (var x = 0; x <= slider.width; x += 7) {
                mousePress(slider, 0, slider.height / 2)
                mouseMove(slider, x, slider.height / 2)
                mouseRelease(slider, x, slider.height / 2)
            }
            verify(seen.length > 5, seen)
            for (var i = 0; i < seen.length; ++i)
                verify(Number.isInteger(seen[i]) && seen[i] >= 0 && seen[i] <= 90, seen[i])
            panel.xyzStep = -1
            compare(findChild(panel, "valueText").text, "-1mm")
        }

        // --- track import dialog

        function connectArm() {
            if (ArmBench.clientCount() > 0)
                return
            verify(ArmBench.listen("127.0.0.39", 0))
            linkState.target = RobotArm
            RobotArm.connectArm("127.0.0.39")
            tryVerify(function () {
                for (var i = 0; i < linkState.count; ++i)
                    if (linkState.signalArguments[i][0] === 0)
                        return ArmBench.clientCount() > 0
                return false
            }, 5000)
        }
        function cleanupTestCase() {
            RobotArm.disconnectArm()
            ArmBench.close()
        }
        function rows(dialog) {
            var list = findChild(dialog, "listView")
            var names = []
            for (var i = 0; i < list.count; ++i)
                names.push(list.model.get(i).txtname)
            return names
        }

        function test_importDialog() {
            var host = make(importComponent)
            var dialog = host.dialog
            dialog.visible = true
            tryVerify(function () { return dialog.opened })
            compare(dialog.x, Math.round((host.width - dialog.width) / 2), "centred in the item it lives in")
            compare(dialog.y, Math.round((host.height - dialog.height) / 2))
            compare(rows(dialog), ["demo.txt", "demo1.txt", "demo2.txt"])
            verify(!findChild(dialog, "ok_btn").enabled, "OK needs a picked row")
            var list = findChild(dialog, "listView")
            mouseClick(list.itemAtIndex(1))
            compare([dialog.chooseIndex, dialog.selectTxt], [1, "demo1.txt"])

            // Arrow keys move the current row only.
            list.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 2)
            verify(findChild(list.itemAtIndex(2), "bar_line").visible)
            compare([dialog.chooseIndex, dialog.selectTxt], [1, "demo1.txt"])
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            compare(list.currentIndex, 0)

            spy.target = dialog
            spy.signalName = "trackIDSig"
            mouseClick(findChild(dialog, "ok_btn"))
            compare([spy.signalArguments[0][0], spy.signalArguments[0][1]], [1, "demo1.txt"])
            tryVerify(function () { return !dialog.visible })

            // The arm's report refills the list while hidden, and drops the pick.
            connectArm()
            ArmBench.addStoredTrack(2024, 10, 16, 15, 30)
            ArmBench.addStoredTrack(2025, 1, 2, 8, 4)
            RobotArm.trackImport(0)
            // The simulated arm keeps tracks of its own besides these two.
            tryVerify(function () { return rows(dialog).indexOf("2025012_0804.txt") >= 0 }, 5000,
                      JSON.stringify(rows(dialog)))
            compare(rows(dialog), RobotArm.getImportTxts())
            verify(rows(dialog).indexOf("20241016_1530.txt") >= 0)
            verify(rows(dialog).indexOf("demo.txt") < 0)
            compare([dialog.chooseIndex, dialog.selectTxt], [-1, ""])
            dialog.visible = true
            tryVerify(function () { return dialog.opened })
            verify(!findChild(dialog, "ok_btn").enabled)
            tryVerify(function () { return list.itemAtIndex(1) !== null })
            waitForItemPolished(list)
            mouseClick(findChild(list.itemAtIndex(1), "txtid"))
            wait(Qt.styleHints.mouseDoubleClickInterval + 10) // two clicks, not one double click
            verify(findChild(dialog, "ok_btn").enabled)
            mouseClick(findChild(dialog, "ok_btn"))
            compare([spy.signalArguments[1][0], spy.signalArguments[1][1]], [1, rows(dialog)[1]])
        }

        // --- jog widgets

        // Signal times after the press, with the press held for holdMs.
        function holdAndCount(widget, button, signalName, holdMs) {
            var times = []
            var pressedAt = 0
            widget[signalName].connect(function () { times.push(Date.now() - pressedAt) })
            pressedAt = Date.now()
            mousePress(button)
            wait(holdMs)
            var whileHeld = times.length
            mouseRelease(button)
            return { times: times, whileHeld: whileHeld }
        }

        function test_jogRepeatTiming_data() {
            return [
                { tag: "XY pad", component: xyComponent, button: "btn_xadd", signal: "sigXadd", first: 450, interval: 50, hold: 700 },
                { tag: "Z bar", component: zComponent, button: "btn_zbinus", signal: "sigZbinus", first: 450, interval: 50, hold: 700 },
                { tag: "joint row", component: jointComponent, button: "btn_plus", signal: "sigspinUp", first: 60, interval: 30, hold: 250 },
            ]
        }
        function test_jogRepeatTiming(data) {
            var widget = make(data.component)
            var r = holdAndCount(widget, findChild(widget, data.button), data.signal, data.hold)
            verify(r.whileHeld >= 2, r.times)
            // Qt's coarse timers may fire 5 % early; under load they come late (120 ms for a 60 ms
            // delay was seen with the suite at twice the cores): 100 ms of slack, still far below
            // the other widgets' first delay.
            verify(r.times[0] >= data.first * 0.94 && r.times[0] <= data.first + Math.max(data.interval, 100), r.times)
            // A late timer catches up, so single gaps vary; the count cannot exceed the schedule.
            verify(r.whileHeld <= Math.floor((data.hold - data.first) / data.interval) + 2, r.times)
            compare(r.times.length, r.whileHeld + 1, "one more on release")
        }

        function test_jogTapAndSlideOff_data() {
            return [
                { tag: "XY tap", component: xyComponent, button: "btn_yadd", signal: "sigYadd" },
                { tag: "joint minus tap", component: jointComponent, button: "btn_minus", signal: "sigspinDown" },
            ]
        }
        function test_jogTapAndSlideOff(data) {
            var widget = make(data.component)
            var button = findChild(widget, data.button)
            spy.target = widget
            spy.signalName = data.signal
            mouseClick(button)
            compare(spy.count, 1, "a tap is one signal")
            mousePress(button)
            if (data.component === xyComponent)
                verify(findChild(button, "highlight").visible, "the pressed button shows its arrow")
            mouseMove(button, button.width + 40, button.height + 40)
            mouseRelease(button, button.width + 40, button.height + 40)
            compare(spy.count, 1, "released off the button: nothing")
            if (data.component === xyComponent)
                verify(!findChild(button, "highlight").visible)
        }

        function test_padLabelsAndSize() {
            var pad = make(xyComponent, { width: 300 })
            compare(pad.height, 300, "the pad stays square")
            pad.txtXadd = "R"
            compare(findChild(findChild(pad, "btn_xadd"), "label").text, "R")
            compare(findChild(findChild(pad, "btn_xbinus"), "label").text, "-X")
            spy.target = pad
            spy.signalName = "sigXadd"
            mouseClick(findChild(pad, "btn_xadd"))
            compare(spy.count, 1, "the relabelled button still raises its signal")
            var z = make(zComponent, { isSelect: true })
            compare([z.width, z.height], [100, 250])
            verify(findChild(findChild(z, "btn_zadd"), "highlight").visible, "isSelect lights without a press")
        }

        function test_jointRow() {
            var row = make(jointComponent)
            verify(Qt.colorEqual(row.color, "#5f5f5f"))
            mouseClick(findChild(row, "btn_plus"))
            compare(row.boxValue, "0.00", "the page owns the value")
            var box = findChild(row, "rec_spin")
            mousePress(findChild(row, "boxtx"))
            verify(Qt.colorEqual(box.border.color, "#9fcda1"))
            mouseRelease(findChild(row, "boxtx"))
            verify(Qt.colorEqual(box.border.color, "#5f5f5f"))
            mousePress(findChild(row, "btn_plus"))
            verify(Qt.colorEqual(box.border.color, "#5f5f5f"), "the buttons leave the frame")
            mouseRelease(findChild(row, "btn_plus"))

            spy.target = row
            spy.signalName = "sigspinUp"
            row.enabled = false
            verify(Qt.colorEqual(row.color, row.backgroundUnenabledColor))
            verify(!Qt.colorEqual(row.color, "#5f5f5f"))
            mouseClick(findChild(row, "btn_plus"))
            compare(spy.count, 0, "disabled: nothing")
        }

        function test_spinBoxTakesIntegersBetweenItsBounds() {
            var spin = make(spinComponent)
            compare([spin.validator.bottom, spin.validator.top], [-10, 10], "from above to still bounds both ways")
            compare(spin.leftPadding, spin.down.indicator.width)
            compare(spin.rightPadding, spin.up.indicator.width)
            spin.contentItem.forceActiveFocus()
            spin.contentItem.selectAll()
            keyClick(Qt.Key_Minus); keyClick("7")
            keyClick(Qt.Key_Return)
            compare(spin.value, -7)
            keyClick(Qt.Key_A)
            compare(spin.contentItem.text, "-7", "letters are not taken")
        }

        function test_rpyFields() {
            var holder = make(rpyComponent)
            var rpy = findChild(holder, "rpy")
            var x = findChild(rpy, "txtfield_x")
            compare(x.width, (400 - 50) / 3)
            mouseClick(x)
            keyClick("a"); keyClick("b"); keyClick("c")
            compare(rpy.tvalue1, "abc")
        }
    }
}
