import QtQuick
import QtTest

// The arm page against the application's RobotArm, with every record it hands to the arm's
// controller logged: the link-state handling, jogs, steps, origin, tracks, points and the
// connection dialog. No arm answers here; the end-to-end file has one.
Item {
    id: root
    width: 1280
    height: 720

    Component { id: hostComponent; ArmHost {} }

    SignalSpy { id: tcpSpy; signalName: "sigTcpState" }

    TestCase {
        id: testCase
        name: "ArmPage"
        when: windowShown

        property var host: null
        property var page: null

        function initTestCase() {
            host = hostComponent.createObject(root)
            page = host.page
            waitForRendering(host) // the positioners lay out before the first frame
            tcpSpy.target = RobotArm
        }
        function init() {
            RobotArm.sigTcpState(1) // not connected
            ArmBench.clearLog()
            page.jStep = 0.3
            page.posStep = 1
            page.jointState = false
            page.importTrackState = false
        }

        function lastOf(type) {
            var log = ArmBench.log()
            for (var i = log.length - 1; i >= 0; --i)
                if (log[i].type === type)
                    return log[i].args
            return null
        }
        function ofType(type) {
            return ArmBench.log().filter(function (r) { return r.type === type }).map(function (r) { return r.args })
        }

        // One link-up is reported twice: the load, the speed and the joint query go out once.
        function test_linkStateSequences_data() {
            return [
                { tag: "connected", states: [0], up: true, loads: 1, speeds: 1, queries: 1 },
                { tag: "connected twice", states: [0, 0], up: true, loads: 1, speeds: 1, queries: 1 },
                { tag: "then unconnected", states: [0, 0, 1], up: false, loads: 1, speeds: 1, queries: 1 },
                { tag: "then a socket error", states: [0, 2], up: false, loads: 1, speeds: 1, queries: 1 },
                { tag: "error only", states: [2], up: false, loads: 0, speeds: 0, queries: 0 },
                { tag: "a new connection", states: [0, 1, 0, 0], up: true, loads: 2, speeds: 2, queries: 2 },
            ]
        }
        function test_linkStateSequences(data) {
            host.wifi.kgValue = 2
            for (var i = 0; i < data.states.length; ++i) {
                RobotArm.sigTcpState(data.states[i])
                // An unanswered query is sent three times and then ends; let it end before the next.
                tryVerify(function () { return ofType(5).length % 3 === 0 }, 5000)
                wait(100)
            }
            compare(page.connectstate, data.up)
            compare(page.connectTip, data.up ? "连接成功2" : "未连接")
            compare(ArmBench.count(21), data.loads)
            compare(ArmBench.count(7), data.speeds)
            // An unanswered query goes out three times.
            compare(ofType(5).length, 3 * data.queries)
            verify(findChild(page, "time_mainget").running, "the refresh keeps running")
            if (data.loads > 0) {
                compare(lastOf(21), [0, 2], "channel 0, two kilograms")
                compare(lastOf(7), [2500], "the slider's speed")
            }
            compare(findChild(page, "kgBadge").visible, data.up)
            if (data.up)
                compare(page.kgTXT, "两公斤")
            var connect = findChild(page, "btn_connect")
            verify(Qt.colorEqual(connect.imgColor, data.up ? host.theme.linkGoodTextColor : host.theme.linkBadTextColor))
            compare(findChild(connect, "root_txt").text, data.up ? "断开连接" : "连接")
            host.wifi.kgValue = 1
        }

        function test_shownValuesAreRounded_data() {
            return [
                { tag: "12.346", joint: 12.346, shown: 12.35 },
                { tag: "30.499", joint: 30.499, shown: 30.5 },
                { tag: "12.5", joint: 12.5, shown: 12.5 },
                { tag: "0", joint: 0, shown: 0 },
                { tag: "-0.004", joint: -0.004, shown: 0 },
            ]
        }
        function test_shownValuesAreRounded(data) {
            compare(page.roundJoint(data.joint), data.shown)
            findChild(page, "jbtn_2").boxValue = page.roundJoint(data.joint)
            compare(findChild(findChild(page, "jbtn_2"), "boxtx").text, String(data.shown))
            compare(findChild(page, "node_3d").a22, data.shown, "the row passes its value to the 3D arm")
        }
        function test_positionIsRoundedToOneDecimal() {
            compare(page.roundPos(120.04), 120)
            compare(page.roundPos(-3.46), -3.5)
            page.changePos()
            compare(findChild(page, "lab_x").lab_mm, 0, "before any report")
        }

        function test_jogButtonsSendTheirCodes_data() {
            return [
                { tag: "btn_xadd", name: "btn_xadd", code: 1 }, { tag: "btn_xbinus", name: "btn_xbinus", code: 2 },
                { tag: "btn_yadd", name: "btn_yadd", code: 3 }, { tag: "btn_ybinus", name: "btn_ybinus", code: 4 },
                { tag: "btn_zadd", name: "btn_zadd", code: 5 }, { tag: "btn_zbinus", name: "btn_zbinus", code: 6 },
                { tag: "btn_rzadd", name: "btn_rzadd", code: 7 }, { tag: "btn_rzbinus", name: "btn_rzbinus", code: 8 },
                { tag: "btn_ryadd", name: "btn_ryadd", code: 9 }, { tag: "btn_rybinus", name: "btn_rybinus", code: 10 },
                { tag: "btn_rxadd", name: "btn_rxadd", code: 11 }, { tag: "btn_rxbinus", name: "btn_rxbinus", code: 12 },
                { tag: "joint 1 +", row: 1, plus: true, code: 1 }, { tag: "joint 1 -", row: 1, plus: false, code: 2 },
                { tag: "joint 2 +", row: 2, plus: true, code: 3 }, { tag: "joint 2 -", row: 2, plus: false, code: 4 },
                { tag: "joint 3 +", row: 3, plus: true, code: 5 }, { tag: "joint 3 -", row: 3, plus: false, code: 6 },
                { tag: "joint 4 +", row: 4, plus: true, code: 7 }, { tag: "joint 4 -", row: 4, plus: false, code: 8 },
                { tag: "joint 5 +", row: 5, plus: true, code: 9 }, { tag: "joint 5 -", row: 5, plus: false, code: 10 },
                { tag: "joint 6 +", row: 6, plus: true, code: 11 }, { tag: "joint 6 -", row: 6, plus: false, code: 12 },
            ]
        }
        function test_jogButtonsSendTheirCodes(data) {
            if (data.row) {
                mouseClick(findChild(page, "tab_joint"))
                verify(findChild(page, "jcolumn").visible)
                var row = findChild(page, "jbtn_" + data.row)
                mouseClick(findChild(row, data.plus ? "btn_add" : "btn_binus"))
                compare(ofType(2), [[data.code, 0.30000001192092896]], "one step of the current joint step")
            } else {
                mouseClick(findChild(page, "tab_pos"))
                mouseClick(findChild(page, data.name))
                compare(ofType(1), [[data.code, 1, 1]], "position step 1, attitude step 1")
            }
        }

        function test_aHeldJogButtonRepeats() {
            mouseClick(findChild(page, "tab_pos"))
            var button = findChild(page, "btn_zadd")
            var t0 = Date.now()
            mousePress(button)
            wait(600)
            verify(button.pressed, "still held")
            var held = Date.now() - t0
            var before = ofType(1).length
            mouseRelease(button)
            // Timers of a loaded machine come late, never early.
            verify(before >= 3 && before <= Math.floor((held - 250) / 50) + 1, before + " repeats in " + held + " ms")
            compare(ofType(1).length, before + 1, "one more on release")
        }

        // Steps that would reach the arm as another number are refused, not cut.
        function test_onlyStepsThatTravelAreSent_data() {
            return [
                { tag: "joint 6.05", joint: true, step: 6.05, sent: true },
                { tag: "joint 1.05", joint: true, step: 1.05, sent: true },
                { tag: "joint negative", joint: true, step: -0.3, sent: false },
                { tag: "90 mm", joint: false, step: 90, sent: true },
                { tag: "656 mm", joint: false, step: 656, sent: false },
                { tag: "-1 mm", joint: false, step: -1, sent: false },
            ]
        }
        function test_onlyStepsThatTravelAreSent(data) {
            if (data.joint) {
                page.jStep = data.step
                mouseClick(findChild(page, "tab_joint"))
                mouseClick(findChild(findChild(page, "jbtn_4"), "btn_add"))
                compare(ofType(2).length, data.sent ? 1 : 0)
            } else {
                page.posStep = data.step
                mouseClick(findChild(page, "tab_pos"))
                mouseClick(findChild(page, "btn_xadd"))
                compare(ofType(1).length, data.sent ? 1 : 0)
            }
        }

        function test_originSendsOnceAndReloadsTheCache() {
            mouseClick(findChild(page, "tab_joint"))
            findChild(page, "jbtn_3").boxValue = 44
            compare(findChild(page, "node_3d").a33, 44)
            mouseClick(findChild(page, "btn_orgin"))
            compare(ArmBench.count(3), 1)
            compare(findChild(page, "jbtn_3").boxValue, 0, "the cache holds no report yet")
            compare(findChild(page, "node_3d").a33, 0)
        }

        function test_addPointAndGripperButtons() {
            var points = []
            page.addPointsig.connect(function (p) { points.push(p) })
            var tip = findChild(page, "tipadd")
            mouseClick(findChild(page, "btn_addPoint"))
            compare(points, ["0 , 0 , 0 , 0 , 0 , 0"])
            verify(tip.visible)
            compare(tip.handTxt, "成功添加点")
            wait(Qt.styleHints.mouseDoubleClickInterval + 10)
            mouseClick(findChild(page, "btn_addJaw"))
            compare(tip.handTxt, "成功添加夹爪")
            var jaw = findChild(page, "page_jaw")
            tryCompare(jaw, "opened", true, 2000)
            tryCompare(tip, "visible", false, 1500)
            verify(!tip.visible, "opening the gripper dialog does not show the toast")
            keyClick(Qt.Key_Escape) // closes the modal dialog without handing anything on
            tryCompare(jaw, "visible", false, 2000)
            verify(!tip.visible)
            var table = findChild(page, "page_point")
            compare(table.model.rowCount, 1, "the hidden point table keeps the point")
        }

        function test_displaySwitches() {
            var node = findChild(page, "node_3d")
            verify(node.showJoint && node.showPos, "both switches start checked")
            mouseClick(findChild(page, "poscheck"))
            verify(!node.showPos)
            verify(!findChild(page, "lab_x").parent.visible)
            mouseClick(findChild(page, "poscheck"))
            verify(node.showPos)
            mouseClick(findChild(page, "jointcheck"))
            verify(!node.showJoint)
            mouseClick(findChild(page, "jointcheck"))
            verify(node.showJoint)
        }

        // The origin button and the two display switches show their whole texts in both
        // languages, the button's clear of its round ends, the switches' right of their round
        // indicators.
        function test_bottomRowTextsFitInBothLanguages_data() {
            return [ { tag: "Chinese", language: 0, origin: "回到原点" },
                     { tag: "English", language: 1, origin: "Return to origin" } ]
        }
        function test_bottomRowTextsFitInBothLanguages(data) {
            CTranslator.updateLanguage(data.language)
            try {
                var origin = findChild(page, "btn_orgin").contentItem
                compare(origin.text, data.origin)
                waitForRendering(host)
                // The text stands between the pill's round ends.
                var button = findChild(page, "btn_orgin")
                verify(origin.contentWidth + button.height <= button.width,
                       origin.text + ": " + origin.contentWidth + " wide in a pill " + button.width + " x " + button.height)
                var names = ["jointcheck", "poscheck"]
                for (var i = 0; i < names.length; ++i) {
                    var box = findChild(page, names[i])
                    var caption = findChild(box, "root_txt")
                    var indicator = findChild(box, "indicatorItem")
                    var captionLeft = caption.mapToItem(box, (caption.width - caption.contentWidth) / 2, 0).x
                    verify(captionLeft >= indicator.x + indicator.width,
                           caption.text + " starts at " + captionLeft + ", under the indicator ending at "
                           + (indicator.x + indicator.width))
                    verify(caption.contentWidth <= caption.width, caption.text + " is cut")
                }
            } finally {
                CTranslator.updateLanguage(0)
            }
        }

        function test_speedSliderSendsMultiplesOf50() {
            var slider = findChild(page, "control_slider")
            slider.increase()
            compare(lastOf(7), [2550])
            slider.value = 5000
            compare(lastOf(7), [5000])
            compare(findChild(page, "speedBubble").text, "5000")
            var speed = findChild(page, "speedBtn")
            mouseClick(speed)
            mouseClick(speed)
            compare(ArmBench.count(7), 2, "the speed-mode button sends nothing")
            slider.value = 2500
        }

        function test_dragTrackTwoStartsThenEnds() {
            var g = findChild(page, "gcheck_track2")
            mouseClick(findChild(g, "btn_drag"))
            mouseClick(findChild(g, "btn_drag"))
            compare(ofType(12), [[4, 2], [5, 2]])
            mouseClick(findChild(g, "btn_2"))
            mouseClick(findChild(g, "btn_3"))
            compare(ofType(12).slice(2), [[0, 2], [2, 2]])
        }

        function test_deletionsWaitForTheQuestion() {
            var ask = findChild(page, "pagedel_track")
            mouseClick(findChild(findChild(page, "gcheck_track3"), "btn_del"))
            tryCompare(ask, "visible", true, 2000)
            compare(ask.dia_txt, "确定删除 '3.txt' 的轨迹 吗")
            mouseClick(findChild(ask, "btn_cancel"))
            tryCompare(ask, "visible", false, 2000)
            compare(ofType(12).length, 0, "cancel sends nothing")
            mouseClick(findChild(findChild(page, "gcheck_track3"), "btn_del"))
            mouseClick(findChild(ask, "btn_ok"))
            compare(ofType(12), [[1, 3]])
        }

        // Local rows carry the arm's own track ids (RobotArm.tracks). No arm answers here: a row's
        // delete asks, chooses the track, and on "确定" says that nothing was deleted; the row stays.
        function test_localTracksByTheirIds() {
            var model = RobotArm.tracks
            RobotArm.clearImportTxts()
            dropPrompts()
            verify(model.addTrack(0, "a.txt"))
            verify(model.addTrack(1, "b.txt"))
            verify(model.addTrack(2, "b.txt"), "a second track of the same minute has its own row")
            verify(!model.addTrack(1, "b.txt"), "one row per id")
            mouseClick(findChild(page, "tab_importTrack"))
            var list = findChild(page, "listView_local")
            tryCompare(list, "count", 3)
            tryVerify(function () { return list.itemAtIndex(2) !== null }, 2000)
            waitForRendering(list)
            var ask = findChild(page, "pagedel_track")
            mouseClick(findChild(list.itemAtIndex(2), "btn_del"))
            compare(ofType(12), [[6, 2]], "the selection goes out at once")
            compare(ask.dia_txt, "确定删除当前轨迹 吗")
            mouseClick(findChild(ask, "btn_ok"))
            compare(ofType(12), [[6, 2], [6, 2]], "chosen again at the answer; without an arm no delete follows")
            compare(model.count, 3, "the arm did not delete it, so the row stays")
            shownPrompt()
            dropPrompts()
            mouseClick(findChild(list.itemAtIndex(1), "btn_2"))
            compare(ofType(12).slice(2), [[6, 1]], "without an arm the play stops at the choice")
            verify(findChild(page, "time_mainget").running, "playing keeps the refresh running")

            mouseClick(findChild(page, "btn_delall"))
            compare(ask.dia_txt, "确定删除全部轨迹 吗")
            mouseClick(findChild(ask, "btn_cancel"))
            compare(model.count, 3)
            mouseClick(findChild(page, "btn_delall"))
            mouseClick(findChild(ask, "btn_ok"))
            compare(lastOf(12), [1, 4])
            compare(model.count, 3, "nothing reached an arm, so the list stays as the arm has it")
            RobotArm.clearImportTxts()
            compare(RobotArm.getImportTxts(), [])
        }

        // At the default 1280 x 720 the Cartesian step button lies whole inside its panel, and the
        // imported-track rows do not reach into one another.
        function test_layoutAtTheDefaultWindowSize() {
            compare([host.width, host.height], [1280, 720])
            page.jointState = false
            var panel = findChild(page, "para_column")
            var button = findChild(page, "btn_step_p")
            waitForItemPolished(panel)
            var top = button.mapToItem(panel, 0, 0).y
            verify(button.height > 20, "a button, not a sliver: " + button.height)
            verify(top >= 0 && top + button.height <= panel.height,
                   "the step button " + top + ".." + (top + button.height) + " inside 0.." + panel.height)

            var model = RobotArm.tracks
            RobotArm.clearImportTxts()
            for (var i = 0; i < 3; ++i)
                model.addTrack(i, "2025012_080" + i + ".txt")
            page.importTrackState = true
            var list = findChild(page, "listView_local")
            tryVerify(function () { return list.itemAtIndex(2) !== null }, 2000)
            waitForRendering(list)
            for (i = 1; i < 3; ++i) {
                var above = list.itemAtIndex(i - 1)
                var row = list.itemAtIndex(i)
                var lowest = 0
                var del = findChild(above, "btn_del")
                var caption = findChild(del, "caption")
                lowest = caption.mapToItem(list.contentItem, 0, caption.height).y
                verify(lowest <= row.y, "row " + (i - 1) + "'s captions end at " + lowest + ", row " + i + " starts at " + row.y)
            }
            RobotArm.clearImportTxts()
            page.importTrackState = false
        }

        function test_pointTable() {
            var table = findChild(page, "page_point")
            table.clear()
            var cleared = 0
            table.clearResultsig.connect(function () { cleared++ })
            page.addPointsig("10 , 20 , 30 , 40 , 50 , 60")
            page.addPointsig("1 , 2 , 3 , 4 , 5 , 6")
            table.model.appendRow({ id: 3, type: "h", num: "x" })
            compare(table.model.getRow(1).id, 2)
            table.play()
            var moves = ofType(14)
            compare(moves.length, 2, "rows of other kinds are skipped")
            compare(moves[0], [175, 349, 524, 698, 873, 1047])
            verify(findChild(page, "time_mainget").running)
            table.clear()
            compare(cleared, 1)
            page.addPointsig("0 , 0 , 0 , 0 , 0 , 0")
            compare(table.model.getRow(0).id, 1)
            verify(!table.visible, "the table stays hidden")
        }

        // Prompts stay until they close themselves: the one to read is the one just opened.
        function dropPrompts() {
            var p
            while ((p = findChild(host, "dialogPrompt")) !== null) {
                p.objectName = "oldPrompt"
                p.close()
            }
        }
        function shownPrompt() {
            var p = null
            tryVerify(function () { p = findChild(host, "dialogPrompt"); return p !== null && p.visible }, 3000,
                      "a prompt is shown")
            return p
        }

        function test_connectionDialog_data() {
            return [
                { tag: "initial text", address: "192.168.", row: 0, accepted: false },
                { tag: "cut to another host", address: "192.168.100.1001", row: 1, accepted: false },
                { tag: "empty", address: "", row: 0, accepted: false },
                { tag: "a name", address: "arm.local", row: 0, accepted: false },
                // The arm listens on its own port alone: another port is refused, not silently
                // ignored.
                { tag: "another port", address: "127.0.0.9", port: "8080", row: 0, accepted: false,
                  says: "机械臂只在端口 " + RobotArm.armPort() + " 上连接，端口 8080 无法使用" },
                { tag: "two kilograms", address: "127.0.0.9", row: 1, accepted: true },
                { tag: "three kilograms", address: "127.0.0.9", row: 2, accepted: true },
            ]
        }
        function test_connectionDialog(data) {
            var dialog = host.wifi
            mouseClick(findChild(page, "btn_connect"))
            tryCompare(dialog, "opened", true, 2000)
            compare(findChild(dialog, "port_txt").text, "9999", "the dialog offers the arm's port")
            findChild(dialog, "ip_txt").text = data.address
            findChild(dialog, "port_txt").text = data.port || String(RobotArm.armPort())
            findChild(dialog, "combobox_kg").currentIndex = data.row
            var before = dialog.kgValue
            dropPrompts()
            tcpSpy.clear()
            page.kgTXT = "一公斤"
            mouseClick(findChild(dialog, "btn_ok"))
            tryCompare(dialog, "visible", !data.accepted, 2000) // a popup is visible until it has left
            compare(dialog.kgValue, data.accepted ? data.row + 1 : before)
            compare(page.kgTXT, "一公斤", "the load shows only once the arm is connected")
            findChild(dialog, "port_txt").text = "9999"
            if (data.accepted) {
                tcpSpy.wait(3000) // nothing listens there: the attempt fails, and the page says so
                compare(findChild(shownPrompt(), "promptText").text, "未能连接机械臂 " + data.address + ":" + RobotArm.armPort())
            } else {
                if (data.says !== undefined)
                    compare(findChild(shownPrompt(), "promptText").text, data.says)
                dialog.visible = false
            }
            dropPrompts()
            tryCompare(dialog, "visible", false, 2000)
            dialog.kgValue = 1
        }

        // A dialog as the content page makes it: it opens on "一公斤" and OK sends a load of 1 kg.
        function test_connectionDialogOpensOnOneKilogram() {
            var dialog = host.wifiComponent.createObject(host)
            dialog.visible = true
            tryCompare(dialog, "opened", true, 2000)
            var box = findChild(dialog, "combobox_kg")
            compare(box.currentIndex, 0)
            compare(box.displayText, "一公斤")
            findChild(dialog, "ip_txt").text = "127.0.0.9"
            findChild(dialog, "port_txt").text = String(RobotArm.armPort())
            mouseClick(findChild(dialog, "btn_ok"))
            tryCompare(dialog, "visible", false, 2000)
            compare(dialog.kgValue, 1)
            compare(dialog.kgText(dialog.kgValue), "一公斤")
            dialog.destroy()
            tcpSpy.wait(3000)
            dropPrompts()
        }
    }
}
