import QtQuick
import QtTest
import "qrc:/qml/js/ModelFields.js" as ModelFields

// The one-click search against the bench: ControlCAN adapter 0 (ids 3, 4 on channel 0; id 3 on
// channel 1), ControlCAN adapter 1 (id 5), the PCAN adapter (ids 3, 6), two drives behind the
// USB EtherCAT master box and two on the PCIe card.
ControlToolsHost {
    id: host

    SignalSpy { id: matchSpy; signalName: "matchFinished" }
    SignalSpy { id: cancelSpy; signalName: "matchCancelled" }

    // The GUI thread's longest pause while a search runs: a 20 ms tick that notes its gaps.
    Timer {
        id: heartbeat
        property real last: 0
        property real longestGap: 0
        interval: 20
        repeat: true
        onTriggered: {
            var now = ControlToolsProbe.nowMs()
            if (last > 0)
                longestGap = Math.max(longestGap, now - last)
            last = now
        }
        function restart() { last = 0; longestGap = 0; start() }
    }

    TestCase {
        name: "OneClickSearch"
        when: windowShown

        property var win: host.page.search
        property var list: host.page.listModel_3dmodel
        readonly property var allNames: ["Joint0", "Joint1", "Joint0_2", "Joint1_2",
                                         "Joint_dev0_cha0_id3", "Joint_dev0_cha0_id4", "Joint_dev0_cha1_id3",
                                         "Joint_dev1_cha0_id5", "Joint_dev-1_cha0_id3", "Joint_dev-1_cha0_id6"]

        function names() {
            var out = []
            for (var i = 0; i < list.count; ++i)
                out.push(list.get(i).name)
            return out
        }
        function rowNamed(name) {
            for (var i = 0; i < list.count; ++i) {
                if (list.get(i).name === name)
                    return list.get(i)
            }
            return null
        }
        function addJoint(name, fields) {
            var row = ModelFields.createDefaultData("Joint")
            row.addMethod = "read"
            row.type = "Joint"
            row.subtype = "KPL-WJ50-60"
            row.name = name
            for (var f in fields)
                row[f] = fields[f]
            list.append(row)
        }
        function button(name) { return findChild(win.contentItem, name) }
        function waitIdle() {
            tryVerify(function () { return !CompositeSys.autoSearchBusy }, 60000, "the worker is done")
        }

        function init() {
            matchSpy.target = win
            matchSpy.clear()
            cancelSpy.target = win
            cancelSpy.clear()
            SearchBench.setMasters(2, 2)
        }
        function cleanup() {
            if (win.visible)
                win.finishClose()
            waitIdle()
            host.page.originPoint.itemClear()
        }

        function test_searchPlacesEveryDeviceOnceWithUniqueNames() {
            addJoint("Old", {})
            win.opened()
            tryVerify(function () { return win.visible })
            compare(findChild(win.contentItem, "stateText").text,
                    "搜索将断开所有已连接的设备并清除场上的所有模型，请谨慎操作！")
            var start = ControlToolsProbe.nowMs()
            var progress = []
            heartbeat.restart()
            mouseClick(button("btn_ok"))
            compare(win.dState, 1)
            tryVerify(function () {
                var v = findChild(win.contentItem, "progressBar").value
                if (progress.length === 0 || progress[progress.length - 1] !== v)
                    progress.push(v)
                return win.dState === 2
            }, 60000)
            var wall = ControlToolsProbe.nowMs() - start
            heartbeat.stop()
            ControlToolsProbe.print("one-click search: wall " + Math.round(wall) + " ms, longest GUI pause "
                                    + Math.round(heartbeat.longestGap) + " ms, " + progress.length
                                    + " progress steps (the search in one GUI-thread call froze the window for its whole time)")
            verify(heartbeat.longestGap < 2000, "the window stays live: longest pause " + heartbeat.longestGap + " ms")
            verify(progress.length >= 3, "the progress moved during the search: " + progress)
            compare(findChild(win.contentItem, "stateText").text, "搜索完成！")
            compare(findChild(win.contentItem, "progressBar").value, 100)
            // The knob at the bar's end lies inside the window and holds its whole "100%".
            var knob = findChild(win.contentItem, "progressKnob")
            var label = findChild(knob, "progressText")
            compare(label.text, "100%")
            var k = knob.mapToItem(win.contentItem, 0, 0)
            verify(k.x >= 0 && k.x + knob.width <= win.width - 2, "the knob " + [k.x, knob.width] + " in " + win.width)
            verify(label.contentWidth <= knob.width - 8, label.contentWidth + " in " + knob.width)

            var got = names()
            compare(got.slice().sort(), allNames.slice().sort(), "the scene was emptied, then each device placed once")
            compare(win.motorCnt, 10)
            compare(got.slice(0, 4), ["Joint0", "Joint1", "Joint0_2", "Joint1_2"],
                    "EtherCAT first, Joint + index; the PCIe card's repeat the indexes with a suffix")

            var usb1 = rowNamed("Joint1")
            compare([usb1.connectType, usb1.devType, usb1.slvId, usb1.cycleTime, usb1.masterIndex, usb1.encoderNum],
                    [1, 0, 1, 1000000, 0, 2])
            compare([rowNamed("Joint0_2").devType, rowNamed("Joint0_2").slvId], [1, 0])
            var can = rowNamed("Joint_dev1_cha0_id5")
            compare([can.connectType, can.deviceIndex, can.canType, can.canIndex, can.baudRate, can.appId, can.group],
                    [0, 1, 4, 0, 1000, 5, "nogroup"])
            var pcan = rowNamed("Joint_dev-1_cha0_id6")
            compare([pcan.deviceIndex, pcan.canType, pcan.canIndex, pcan.appId], [-1, 5, 0, 6])

            // Five to a row, 500 apart, in the order placed.
            for (var i = 0; i < list.count; ++i) {
                var obj = host.page.originPoint.get3dModelObj(i)
                verify(obj, "model " + i + " loaded")
                compare(obj.parent, host.page.originPoint)
                compare([obj.position.x, obj.position.y, obj.position.z], [(i % 5) * 500, 0, Math.floor(i / 5) * 500])
            }
            verify(!SearchBench.anyAdapterOpen(), "the search closed what it opened")
            compare(matchSpy.count, 0)
        }

        // What matching adds to the scene it keeps, and the table it hands to "连接所有".
        function test_matchingMode_data() {
            return [
                { tag: "empty scene", scene: [],
                  added: ["Joint0", "Joint1", "Joint0_2", "Joint1_2"] },
                { tag: "a placed USB slave is not placed twice",
                  scene: [{ name: "Joint0", connectType: 1, devType: 0, slvId: 0 }],
                  added: ["Joint1", "Joint0_2", "Joint1_2"] },
                { tag: "a name in use gets a suffix",
                  scene: [{ name: "Joint0", connectType: 0, appId: 3 }, { name: "Joint0_2", connectType: 0 }],
                  added: ["Joint0_3", "Joint1", "Joint0_4", "Joint1_2"] },
            ]
        }
        function test_matchingMode(data) {
            var before = []
            data.scene.forEach(function (r) { addJoint(r.name, r); before.push(r.name) })
            win.startSearch(true)
            tryVerify(function () { return matchSpy.count > 0 }, 60000)
            wait(500)
            compare(matchSpy.count, 1, "one finish")
            compare(names(), before.concat(data.added), "the scene is kept and nothing is there twice")
            var map = win.searchedDevicesMap
            compare(Object.keys(map).sort(), ["3", "4", "5", "6"])
            compare([map[3].deviceIndex, map[3].canIndex, map[3].canType], [-1, 0, 5], "the PCAN find, found last, wins")
            compare([map[4].deviceIndex, map[4].canIndex, map[4].canType], [0, 0, 4])
            compare([map[5].deviceIndex, map[5].canIndex, map[5].canType], [1, 0, 4])
            compare([map[6].deviceIndex, map[6].canType], [-1, 5])
        }

        function test_stopOrCloseDuringTheStartDelayCancelsTheSearch_data() {
            return [{ tag: "停止", close: false }, { tag: "closing", close: true }]
        }
        function test_stopOrCloseDuringTheStartDelayCancelsTheSearch(data) {
            win.opened()
            tryVerify(function () { return win.visible })
            mouseClick(button("btn_ok"))
            if (data.close) {
                win.finishClose()
                compare(win.dState, 0)
            } else {
                mouseClick(button("btn_stop"))
                compare(win.dState, 2)
                compare(findChild(win.contentItem, "stateText").text, "搜索已停止！")
            }
            wait(1500)
            verify(!CompositeSys.autoSearchBusy, "no search was started")
            compare(list.count, 0, "nothing placed")
            compare(win.motorCnt, 0)
        }

        // A matching run ended early says so once, and never reports a finish afterwards.
        function test_stoppedMatchingIsCancelledNotFinished_data() {
            return [{ tag: "停止 in the start delay", running: false, close: false },
                    { tag: "停止 while running", running: true, close: false },
                    { tag: "closing while running", running: true, close: true }]
        }
        function test_stoppedMatchingIsCancelledNotFinished(data) {
            win.opened()
            tryVerify(function () { return win.visible })
            win.startSearch(true)
            if (data.running)
                tryVerify(function () { return CompositeSys.autoSearchBusy }, 3000)
            if (data.close)
                win.finishClose()
            else
                mouseClick(button("btn_stop"))
            compare(cancelSpy.count, 1)
            verify(!win.matchPending)
            waitIdle()
            wait(1000)
            compare(matchSpy.count, 0, "no finish after the cancel")
            compare(cancelSpy.count, 1, "one cancel")
        }

        function test_stopWhileRunningDropsTheRest() {
            win.opened()
            mouseClick(button("btn_ok"))
            tryVerify(function () { return CompositeSys.autoSearchBusy }, 3000)
            var placed = list.count
            mouseClick(button("btn_stop"))
            waitIdle()
            wait(300)
            compare(list.count, placed, "nothing placed after the stop")
            compare(findChild(win.contentItem, "stateText").text, "搜索已停止！")
            // The adapters are free again: the next search finds everything.
            mouseClick(button("btn_close"))
            win.opened()
            mouseClick(button("btn_ok"))
            tryVerify(function () { return win.dState === 2 }, 60000)
            compare(names().length, allNames.length)
        }

        function test_noMasterNoAdapterJointEndsNormally() {
            SearchBench.setMasters(0, 0)
            win.opened()
            mouseClick(button("btn_ok"))
            tryVerify(function () { return win.dState === 2 }, 60000)
            compare(names().filter(function (n) { return /^Joint\d/.test(n) }), [])
            compare(win.motorCnt, 6)
            compare(win.handCnt, 0)
        }

        // Sixteen joints found: the camera brings them all into view, and their labels stand
        // apart, inside the page and clear of the control button and the command panel, instead
        // of piling up under them.
        function test_labelsOfTheFoundJointsDoNotPileUp() {
            SearchBench.setMasters(5, 5)
            findChild(host.page, "comboBox_Mode").currentIndex = 1
            win.opened()
            tryVerify(function () { return win.visible })
            mouseClick(button("btn_ok"))
            tryVerify(function () { return win.dState === 2 }, 60000)
            compare(list.count, 16)
            win.finishClose()
            var indicators = findChild(host.page, "controlView").repeaterIndicator
            var boxes = []
            tryVerify(function () {
                boxes = []
                for (var i = 0; i < indicators.count; ++i) {
                    var text = findChild(indicators.itemAt(i), "label")
                    if (text && text.visible && indicators.itemAt(i).visible && text.text !== "") {
                        var p = text.mapToItem(host.page, 0, 0)
                        boxes.push({ name: list.get(i).name, x: p.x, y: p.y, w: text.width, h: text.height })
                    }
                }
                return boxes.length === 16
            }, 5000, "every label is shown")
            wait(100) // the spread of the last move
            var piled = []
            tryVerify(function () {
                piled = []
                for (var i = 0; i < indicators.count; ++i) {
                    var a = findChild(indicators.itemAt(i), "label")
                    var pa = a.mapToItem(host.page, 0, 0)
                    for (var j = i + 1; j < indicators.count; ++j) {
                        var b = findChild(indicators.itemAt(j), "label")
                        var pb = b.mapToItem(host.page, 0, 0)
                        if (pa.x < pb.x + b.width && pb.x < pa.x + a.width && pa.y < pb.y + b.height && pb.y < pa.y + a.height)
                            piled.push(list.get(i).name + " over " + list.get(j).name)
                    }
                }
                return piled.length === 0
            }, 2000)
            compare(piled, [])
            var view = findChild(host.page, "controlView")
            var covers = [findChild(view, "btn_ctrl"), findChild(view, "mmlView")]
            for (var i = 0; i < indicators.count; ++i) {
                var t = findChild(indicators.itemAt(i), "label")
                var p = t.mapToItem(host.page, 0, 0)
                verify(p.x >= 0 && p.y >= 0 && p.x + t.width <= host.page.width && p.y + t.height <= host.page.height,
                       list.get(i).name + " lies outside the page")
                for (var c = 0; c < covers.length; ++c) {
                    var q = covers[c].mapToItem(host.page, 0, 0)
                    verify(!(p.x < q.x + covers[c].width && q.x < p.x + t.width && p.y < q.y + covers[c].height
                             && q.y < p.y + t.height), list.get(i).name + " lies under " + covers[c].objectName)
                }
            }
        }

        function test_shotsInBothThemes() {
            for (var theme = 0; theme < 2; ++theme) {
                host.theme.currentTheme = theme
                win.opened()
                tryVerify(function () { return win.visible })
                wait(150)
                verify(ControlToolsProbe.grab(win, "search_ready_" + (theme === 0 ? "dark" : "light") + ".png"))
                mouseClick(button("btn_ok"))
                tryVerify(function () { return win.dState === 2 }, 60000)
                wait(150)
                verify(ControlToolsProbe.grab(win, "search_done_" + (theme === 0 ? "dark" : "light") + ".png"))
                win.finishClose()
            }
            host.theme.currentTheme = 0
        }
    }
}
