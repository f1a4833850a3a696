import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/components/basic"

// The arm page's own widgets: jog row timing and signal order, track group drag order, the toast,
// the round check box and the pill buttons' settable looks.
Item {
    id: mainWindow
    width: 800
    height: 600

    GlobalConfig { id: gConfig }

    Component {
        id: jointRow
        RjointBtn {
            width: 300
            height: 30
            property var events: []
            onSigspinUp: events.push("up")
            onSigspinDown: events.push("down")
            onSigStopSend: events.push("stop")
        }
    }
    Component {
        id: group
        GroupCheckbox {
            width: 300
            height: 60
            property var seen: []
            onSigPlay: seen.push("play")
            onSigSave: seen.push("save")
            onSigDrag: seen.push("drag:" + drag_state)
            onSigDelete: seen.push("delete")
        }
    }
    Component { id: tip; TipAdd {} }
    Component { id: check; RCheckBox { width: 120; height: 50 } }
    Component { id: addButton; RBtnAdd { width: 120; height: 30 } }
    Component { id: connectButton; ConnectBtn { width: 120; height: 30 } }
    Component { id: xlab; Xlab {} }
    Component { id: module; RectModule { width: 300; height: 200 } }

    TestCase {
        name: "ArmWidgets"
        when: windowShown

        function init() { gConfig.currentTheme = 0 }

        function test_jointRowLabelAndGeometry() {
            var row = createTemporaryObject(jointRow, mainWindow, { jointid: 6 })
            compare(row.children[0].text, "关节6")
            row.autotext = false
            compare(row.children[0].text, "")
            // 300 x 30: a 39-wide label, the minus button at 160, the plus button 275 to 305.
            compare(row.children[0].width, 39)
            var minus = findChild(row, "btn_binus"), plus = findChild(row, "btn_add")
            compare(minus.x, 160)
            compare(findChild(row, "boxtx").x, 195)
            compare(plus.x, 275)
            row.boxValue = 12.30
            compare(findChild(row, "boxtx").text, "12.3")
        }

        function test_jointRowSetValue_data() {
            return [
                { tag: "down from 0", start: 0, step: 0.3, add: false, result: -0.3 },
                { tag: "zero rounds", start: 12.3456, step: 0, add: true, result: 12.35 },
                { tag: "up", start: 1.1, step: 0.15, add: true, result: 1.25 },
            ]
        }
        function test_jointRowSetValue(data) {
            var row = createTemporaryObject(jointRow, mainWindow, { boxValue: data.start })
            row.setValue(data.step, data.add)
            compare(row.boxValue, data.result)
        }

        function test_jointRowClickIsOneStepAfterOneStop() {
            var row = createTemporaryObject(jointRow, mainWindow)
            mouseClick(findChild(row, "btn_add"))
            compare(row.events, ["stop", "up"])
        }

        // Qt's own auto-repeat: the first repeat at delay + interval, then every interval, one more
        // step on release over the button; every step right after a stop. A loaded machine can
        // only delay timers, so the counts are bounded from above and each repeat's time from below.
        function test_jointRowHeldButtonRepeats() {
            var row = createTemporaryObject(jointRow, mainWindow)
            var minus = findChild(row, "btn_binus")
            var times = []
            var t0 = Date.now()
            row.sigspinDown.connect(function () { times.push(Date.now() - t0) })
            mousePress(minus)
            wait(1000)
            var held = Date.now() - t0
            var beforeRelease = times.length
            mouseRelease(minus)
            verify(beforeRelease >= 8 && beforeRelease <= Math.floor((held - 250) / 50) + 1,
                   "repeats " + beforeRelease + " for " + held + " ms held")
            verify(times[0] >= 240, "the first repeat after delay and interval, not at " + times[0] + " ms")
            // A late repeat is followed by one that keeps the schedule, so single gaps can be
            // short; no repeat comes before its slot (less 5 % for coarse timers).
            for (var k = 1; k < beforeRelease; ++k)
                verify(times[k] >= 240 + 47 * k, "repeat " + k + " too early: " + times)
            compare(times.length, beforeRelease + 1, "one more step on release")
            for (var i = 0; i < row.events.length; i += 2)
                compare(row.events.slice(i, i + 2), ["stop", "down"])
        }

        function test_jointRowReleaseOutsideAndNoRepeat() {
            var row = createTemporaryObject(jointRow, mainWindow)
            var plus = findChild(row, "btn_add")
            mousePress(plus)
            mouseMove(row, 2, 2)
            mouseRelease(row, 2, 2)
            compare(row.events.length, 0, "released outside: nothing")

            row.auRepeat = false
            mousePress(plus)
            wait(600)
            compare(row.events.length, 0)
            mouseRelease(plus)
            compare(row.events, ["stop", "up"])
        }

        function test_groupDragReportsBeforeItFlips() {
            var g = createTemporaryObject(group, mainWindow)
            compare(g.titletxt, "轨迹 1")
            var drag = findChild(g, "btn_drag")
            compare(findChild(drag, "caption").text, "拖动")
            mouseClick(drag)
            compare(findChild(drag, "caption").text, "结束")
            mouseClick(drag)
            compare(g.seen, ["drag:true", "drag:false"])
            compare(findChild(drag, "caption").text, "拖动")
            mouseClick(findChild(g, "btn_2"))
            mouseClick(findChild(g, "btn_3"))
            mouseClick(findChild(g, "btn_del"))
            compare(g.seen, ["drag:true", "drag:false", "play", "save", "delete"])
        }

        function test_groupWithoutImportKeepsOnlyPlayAndDelete() {
            var g = createTemporaryObject(group, mainWindow, { importenanble: false })
            mouseClick(findChild(g, "btn_3"))
            mouseClick(findChild(g, "btn_drag"))
            verify(g.drag_state, "a disabled drag button does not flip")
            verify(Qt.colorEqual(findChild(findChild(g, "btn_3"), "caption").color, gConfig.armTrackUnenableColor))
            mouseClick(findChild(g, "btn_2"))
            mouseClick(findChild(g, "btn_del"))
            compare(g.seen, ["play", "delete"])
            verify(Qt.colorEqual(findChild(findChild(g, "btn_del"), "caption").color, gConfig.redtxtColor))
        }

        function test_toastHidesOneSecondAfterItFirstShowed() {
            var t = createTemporaryObject(tip, mainWindow)
            compare(t.handTxt, "成功添加点")
            t.visible = true
            wait(500)
            t.visible = true // no change: the second is not extended
            t.handTxt = "成功添加夹爪"
            compare(findChild(t, "root_txt").text, "成功添加夹爪")
            tryCompare(t, "visible", false, 800)
            // Cancel hides at once; the next show runs a full second again.
            t.visible = true
            mouseClick(findChild(t, "btn_cancel"))
            verify(!t.visible)
            t.visible = true
            wait(700)
            verify(t.visible, "a fresh second after cancel")
            tryCompare(t, "visible", false, 800)
        }

        function test_checkBoxFillAndTick_data() {
            return [
                { tag: "checked", state: Qt.Checked, red: true, tick: 1 },
                { tag: "partial", state: Qt.PartiallyChecked, red: true, tick: 0 },
                { tag: "unchecked", state: Qt.Unchecked, red: false, tick: 0 },
            ]
        }
        function test_checkBoxFillAndTick(data) {
            var c = createTemporaryObject(check, mainWindow, { tristate: true, checkState: data.state })
            var ind = findChild(c, "indicatorItem")
            verify(Qt.colorEqual(ind.color, data.red ? "#FF6465" : "transparent"))
            tryCompare(findChild(c, "checkImage"), "scale", data.tick, 500)
            compare(ind.width, 35)
            compare(ind.y, 10)
        }

        function test_checkBoxBorderFollowsTheThemeOver100ms() {
            var c = createTemporaryObject(check, mainWindow)
            var ind = findChild(c, "indicatorItem")
            verify(Qt.colorEqual(ind.border.color, "#606060"))
            gConfig.currentTheme = 1
            verify(!Qt.colorEqual(ind.border.color, "#DCDCDC"), "animated, not at once")
            tryVerify(function () { return Qt.colorEqual(ind.border.color, "#DCDCDC") }, 500)
        }

        function test_pillButtonsSettableLooks() {
            var b = createTemporaryObject(addButton, mainWindow)
            compare(findChild(b, "root_txt").text, "添加点")
            verify(Qt.colorEqual(findChild(b, "root_img").color, gConfig.armtitleTextColor))
            verify(Qt.colorEqual(b.background.border.color, gConfig.armrectBackgroundColor))
            mousePress(b)
            verify(Qt.colorEqual(b.background.border.color, gConfig.armStepBorderDownColor))
            mouseRelease(b)
            compare(b.background.radius, 15, "85 is limited to half the height")
            b.bradius = 5
            compare(b.background.radius, 5)
            b.borcolor = "#123456"
            mousePress(b)
            verify(Qt.colorEqual(b.background.border.color, "#123456"), "a set border stays when pressed")
            mouseRelease(b)
            b.imgVisible = false
            verify(!findChild(b, "root_img").visible)

            var c = createTemporaryObject(connectButton, mainWindow)
            verify(Qt.colorEqual(findChild(c, "root_img").color, gConfig.linkBadTextColor))
            c.imgColor = "green"
            verify(Qt.colorEqual(findChild(c, "root_img").color, "green"))
            compare(String(c.imgSource), "qrc:/icons/ui/dark/insert_point.svg")
            gConfig.currentTheme = 1
            compare(String(c.imgSource), "qrc:/icons/ui/light/insert_point.svg")
        }

        function test_readOutAndFrame() {
            var x = createTemporaryObject(xlab, mainWindow)
            x.lab_mm = Number((12.30).toFixed(1))
            compare(findChild(x, "xvalue").text, "12.3")
            x.lab_mm = Number((120.04).toFixed(1))
            compare(findChild(x, "xvalue").text, "120")
            var m = createTemporaryObject(module, mainWindow)
            compare(findChild(m, "title_tcp").text, "TCP")
            compare(findChild(m, "title_tcp").width, 295)
            compare(findChild(m, "redBar").width, 72.5)
            compare(findChild(m, "greyRule").width, 285)
        }
    }
}
