import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "qrc:/qml/js/ModelFields.js" as ModelFields
import "WorkspaceSupport.js" as W
import "../control/ControlSupport.js" as S

// The scene menu's "动作任务" over the real control view: each entry opens its window, and a pose
// taught on the simulated joints and hand placed in the workspace lands in the action file and
// plays back through the play window.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }

    TestCase {
        id: testCase
        name: "ActionWindowsFromTheScene"
        when: windowShown

        readonly property string file: "teach.xml"
        property var host: null
        property var page: null
        property var control: null
        property var menu: null

        function filePath(name) { return WorkspaceProbe.folder() + "/xml/" + name }
        function init() {
            WorkspaceProbe.removeFile(filePath(file))
            WorkspaceProbe.removeFile(filePath("action.xml"))
            host = createTemporaryObject(hostComponent, root)
            page = host.page
            control = findChild(page, "controlView")
            menu = control.operateMenu_blank
            waitForRendering(control)
        }
        function cleanup() {
            // Each is made on its first opening: a test that opened none has none to hide.
            [menu.actionRecordWindow, menu.actionSequenceWindow, menu.actionPlayWindow].forEach(function (w) {
                if (w)
                    w.visible = false
            })
            CTranslator.updateLanguage(0)
        }

        function place(type, given) {
            var row = ModelFields.completeRow(type, given)
            row.type = type
            W.place(page, findChild(page, "item_SaveLoad"), row, "originnode")
            return control.menuAt(page.listModel_3dmodel.count - 1)
        }
        // A joint on module `moduleId` of the simulated CAN bus, connected through its own menu.
        function joint(moduleId, group) {
            var m = place("Joint", { name: "Joint" + moduleId, subtype: "KPL-WJ50-60", group: group, appId: moduleId,
                                     canType: 4, deviceIndex: 0, canIndex: 0, baudRate: 1000, encoderNum: 1 })
            compare(m.connectDevice(), 0, "connect Joint" + moduleId)
            tryVerify(function () { return CompositeSys.getLocalPara(m.ctrlId, 63) > 0 }, 5000, "parameters read")
            return m
        }
        function hand(group) {
            verify(SimHand.portName !== "", "the bench lists the hand's port")
            var m = place("Hand", { name: "Hand1", subtype: "HandRight", group: group, rs485PortName: SimHand.portName,
                                    rs485BaudRate: 115200, rs485DataBit: 8, rs485StopBit: 1, rs485CheckBit: false })
            compare(m.connectDevice(), 0, "connect the hand")
            tryVerify(function () { return m.isConnected }, 5000, "the hand answers")
            return m
        }
        function tick(group) {
            var box = null
            tryVerify(function () { box = findChild(menu.actionRecordWindow.contentItem, "group_" + group); return box !== null },
                      3000, "the row of group " + group)
            mouseClick(box, 10, box.height / 2)
        }
        function click(win, name) {
            var item = findChild(win.contentItem, name)
            verify(item !== null, name)
            mouseClick(item)
        }
        function near(a, b, tol) { return Math.abs(a - b) <= tol }
        function playRow(player, name) {
            for (var i = 0; i < player.listModel_action.count; ++i) {
                if (player.listModel_action.get(i).name === name) {
                    var item = null
                    tryVerify(function () { item = findChild(player.contentItem, "actionRow_" + i); return item !== null })
                    return item
                }
            }
            fail("no row " + name)
        }

        function test_entries_open_their_windows() {
            var actions = S.entry(menu, "menuActions")
            verify(actions !== null)
            var items = ["itemActionRecord", "itemActionSequence", "itemActionPlay"]
            ;[menu.actionRecordWindow, menu.actionSequenceWindow, menu.actionPlayWindow].forEach(function (w) {
                compare(w, null, "no action window is made before its first opening")
            })
            items.forEach(function (name) {
                verify(!S.entry(menu, name).enabled, name + " off in an empty workspace")
            })
            place("Joint", { name: "Joint1", subtype: "KPL-WJ50-60", group: "arm" })
            place("Hand", { name: "Hand1", subtype: "HandRight", group: "hand" })
            place("Joint", { name: "Joint2", subtype: "KPL-WJ50-60", group: "arm" })
            place("Joint", { name: "Joint3", subtype: "KPL-WJ50-60", group: "leg" })

            S.entry(menu, "itemActionRecord").triggered()
            tryCompare(menu.actionRecordWindow, "visible", true)
            var groups = []
            for (var i = 0; i < menu.actionRecordWindow.groupModel.count; ++i)
                groups.push(menu.actionRecordWindow.groupModel.get(i).group)
            compare(groups, ["arm", "hand", "leg"], "each group once, in placing order, the hand's too")

            S.entry(menu, "itemActionSequence").triggered()
            tryCompare(menu.actionSequenceWindow, "visible", true)
            S.entry(menu, "itemActionPlay").triggered()
            tryCompare(menu.actionPlayWindow, "visible", true)

            var recorder = menu.actionRecordWindow
            menu.actionRecordWindow.visible = false
            tryCompare(menu.actionRecordWindow.groupModel, "count", 0, 3000, "hiding forgets the groups")
            S.entry(menu, "itemActionRecord").triggered()
            compare(menu.actionRecordWindow, recorder, "made once and opened again")
            compare(menu.actionRecordWindow.groupModel.count, 3, "and the next opening lists them afresh")
        }

        // A joint of no group is listed under "nogroup", its stored name, which the row shows in
        // the language shown, also when the language changes while the window is open; ticking
        // it chooses the stored group.
        function test_no_group_reads_in_the_language_shown() {
            CTranslator.updateLanguage(0)
            place("Joint", { name: "Joint1", subtype: "KPL-WJ50-60", group: "nogroup" })
            place("Joint", { name: "Joint2", subtype: "KPL-WJ50-60", group: "arm" })
            S.entry(menu, "itemActionRecord").triggered()
            var win = menu.actionRecordWindow
            tryCompare(win, "visible", true)
            var none = null
            tryVerify(function () { none = findChild(win.contentItem, "group_nogroup"); return none !== null }, 3000)
            var arm = findChild(win.contentItem, "group_arm")
            compare([none.text, arm.text], ["无分组", "arm"])
            CTranslator.updateLanguage(1)
            tryCompare(none, "text", "No group")
            compare(arm.text, "arm")
            tick("nogroup")
            compare(win.selectedItems, ["nogroup"])
            win.visible = false
            S.entry(menu, "itemActionRecord").triggered()
            tryCompare(win, "visible", true)
            tryVerify(function () { none = findChild(win.contentItem, "group_nogroup"); return none !== null }, 3000)
            compare(none.text, "No group", "a fresh opening in English")
        }

        // On EtherCAT "启动" releases the joint's holding brake on the drive; "结束" stops the joint
        // and leaves the brake as it is.
        function test_start_releases_the_brake_of_an_ethercat_joint() {
            var m = place("Joint", { name: "Joint9", subtype: "KPL-WJ50-60", group: "arm", connectType: 1, devType: 1,
                                     masterIndex: 0, slvId: 0, cycleTime: 1000000 })
            place("Joint", { name: "Joint1", subtype: "KPL-WJ50-60", group: "leg" })
            compare(m.connectECATDevice(), 0, "the drive behind the card")
            verify(WorkspaceProbe.ecatBrakeEngaged(), "engaged before 启动")
            verify(!WorkspaceProbe.ecatMoveByHand(5000), "the brake holds the output")
            S.entry(menu, "itemActionRecord").triggered()

            var rec = menu.actionRecordWindow
            tryCompare(rec, "visible", true)
            tick("leg")
            click(rec, "btnStart")
            wait(300)
            verify(WorkspaceProbe.ecatBrakeEngaged(), "a group without the joint leaves its brake alone")
            tick("arm")
            click(rec, "btnStart")
            tryVerify(function () { return !WorkspaceProbe.ecatBrakeEngaged() }, 3000, "released by 启动")
            verify(WorkspaceProbe.ecatMoveByHand(5000), "and the joint turns by hand")

            CompositeSys.setRunMode(m.ctrlId, MotorTypeHelper.MODE_CYCLIC_SYNCHRONOUS_SPEED, 50)
            tryVerify(function () { return WorkspaceProbe.ecatPosition() > 6000 }, 5000, "the joint turning")
            click(rec, "btnStop")
            tryVerify(function () { return (WorkspaceProbe.ecatControlword() & 0x0100) !== 0 }, 3000,
                      "结束 halts the drive")
            var at = WorkspaceProbe.ecatPosition()
            wait(200)
            compare(WorkspaceProbe.ecatPosition(), at, "standing")
            verify(!WorkspaceProbe.ecatBrakeEngaged(), "结束 does not engage the brake")
        }

        // The submenu over the workspace, in both themes, for a look.
        function test_menu_screenshots() {
            place("Joint", { name: "Joint1", subtype: "KPL-WJ50-60", group: "arm" })
            var themes = ["dark", "light"]
            for (var t = 0; t < 2; ++t) {
                host.theme.currentTheme = t
                menu.popup(control, 200, 150)
                tryCompare(menu, "opened", true)
                // Entries made at this first opening take their places at the menu's first frame.
                waitForRendering(control)
                var humanoid = S.entry(menu, "menuHumanoid")
                mouseMove(humanoid, humanoid.width / 2, humanoid.height / 2)
                tryCompare(humanoid.subMenu, "opened", true)
                var actions = S.entry(humanoid.subMenu, "menuActions")
                mouseMove(actions, actions.width / 2, actions.height / 2)
                tryCompare(actions.subMenu, "opened", true)
                wait(300)
                verify(WorkspaceProbe.grab(control, "action_menu_" + themes[t] + ".png"))
                menu.close()
                tryCompare(menu, "visible", false)
            }
            host.theme.currentTheme = 0
        }

        function openRecordWindow() {
            S.entry(menu, "itemActionRecord").triggered()
            var rec = menu.actionRecordWindow
            tryCompare(rec, "visible", true)
            return rec
        }

        // A record the store refuses (a broken file) says so and leaves the file as it was;
        // without any file the pose goes to action.xml, which the window then lists and selects.
        function test_record_refused_or_without_a_file() {
            place("Joint", { name: "Joint5", subtype: "KPL-WJ50-60", group: "legs", appId: 5, canType: 4,
                             deviceIndex: 0, canIndex: 0, baudRate: 1000, encoderNum: 1 })
            WorkspaceProbe.removeFile(filePath(file))
            var rec = openRecordWindow()
            compare(rec.fileModel.count, 0)
            tick("legs")
            rec.nameField.value = "First"
            click(rec, "btnRecord")
            tryCompare(rec.fileBox, "currentIndex", 0)
            compare(rec.fileBox.getText(), "action.xml")
            compare(rec.actionModel.count, 1)
            compare(rec.actionModel.get(0).name, "First")

            var broken = WorkspaceProbe.readFile(filePath("action.xml")).replace("</root>", "")
            verify(WorkspaceProbe.writeFile(filePath("action.xml"), broken))
            rec.nameField.value = "Second"
            click(rec, "btnRecord")
            var prompt = null
            tryVerify(function () { prompt = findChild(host, "dialogPrompt"); return prompt !== null }, 2000, "a refusal")
            compare(prompt.text, "录制失败！请检查名称是否重复等问题！")
            compare(WorkspaceProbe.readFile(filePath("action.xml")), broken, "the file as it was")
            compare(findChild(rec.contentItem, "storeErrorText").visible, false, "no reason of the store's own")

            // A file at the store's bound of 50,000 elements: the pose would pass it, and the
            // store's reason is what the user reads, in the prompt and in the record window.
            prompt.objectName = "seen"
            var full = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n<action name=\"First\"><command/></action>\n"
                       + "<action name=\"Filler\">" + new Array(50000 - 4 + 1).join("<x/>") + "</action>\n</root>\n"
            verify(WorkspaceProbe.writeFile(filePath("action.xml"), full))
            rec.updateActionListModel()
            compare(rec.actionModel.count, 2)
            rec.nameField.value = "Third"
            click(rec, "btnRecord")
            tryVerify(function () { prompt = findChild(host, "dialogPrompt"); return prompt !== null }, 2000, "a refusal")
            verify(prompt.text.indexOf("action.xml") >= 0 && prompt.text.indexOf("50000") >= 0, prompt.text)
            var label = findChild(rec.contentItem, "storeErrorText")
            verify(label.visible)
            compare(label.text, prompt.text)
            compare(WorkspaceProbe.readFile(filePath("action.xml")), full, "the file as it was")
        }

        // A hand's fingers are recorded only as the hand reported them on its current link: a hand
        // that is not connected, or one connected again and not yet heard from, refuses the record
        // with a message and the file stays as it was.
        function test_a_hand_without_a_report_on_its_link_refuses_the_record() {
            var h = hand("arm")
            verify(CompositeSys.createActionFile(file))
            tryVerify(function () { return CompositeSys.reportedHandPose(h.ctrlId) !== "" }, 8000, "the hand reported")
            h.disConnDevice()
            compare(CompositeSys.reportedHandPose(h.ctrlId), "", "a closed link keeps no values")
            S.entry(menu, "itemActionRecord").triggered()
            var rec = menu.actionRecordWindow
            tryCompare(rec, "visible", true)
            tryCompare(rec.fileBox, "currentIndex", 0)
            tick("arm")
            var before = WorkspaceProbe.readFile(filePath(file))
            rec.nameField.value = "Stale"
            click(rec, "btnRecord")
            var prompt = null
            tryVerify(function () { prompt = findChild(host, "dialogPrompt"); return prompt !== null }, 2000, "a refusal")
            verify(prompt.text.indexOf("Hand1") >= 0, prompt.text)
            compare(prompt.level, "warning")
            compare(WorkspaceProbe.readFile(filePath(file)), before, "nothing recorded")
            compare(rec.actionModel.count, 0)
            // Connected again, the hand records once it has reported on the new link.
            compare(h.connectDevice(), 0)
            tryVerify(function () { return CompositeSys.reportedHandPose(h.ctrlId) !== "" }, 8000, "reported again")
            click(rec, "btnRecord")
            tryCompare(rec.actionModel, "count", 1)
        }

        function test_taught_pose_lands_in_the_file_and_plays_back() {
            var j5 = joint(5, "arm")
            var j3 = joint(3, "leg")
            var j4 = joint(4, "spare")
            var h = hand("arm")
            verify(CompositeSys.createActionFile(file))
            CompositeSys.setRunMode(j4.ctrlId, 1501, 0)
            tryVerify(function () { return SimJoints.runModeIndex(4) === 1 }, 3000, "Joint4 in speed mode")
            S.entry(menu, "itemActionRecord").triggered()

            var rec = menu.actionRecordWindow
            tryCompare(rec, "visible", true)
            tryCompare(rec.fileBox, "currentIndex", 0)
            compare(rec.fileBox.getText(), file)
            verify(!SimJoints.moveByHand(5, 10), "a joint that was not freed holds")
            tick("arm")
            tick("leg")
            click(rec, "btnStart")
            tryVerify(function () { return SimJoints.runModeIndex(5) === 0 && SimJoints.runModeIndex(3) === 0 }, 3000,
                      "the chosen groups' joints in current mode")
            compare(SimJoints.runModeIndex(4), 1, "the other group's joint is left alone")

            verify(SimJoints.moveByHand(5, 20.5))
            verify(SimJoints.moveByHand(3, -12.25))
            var fingers = [12, 24, 36, 48, 60, 72]
            for (var f = 0; f < 6; ++f)
                SimHand.bendFinger(f + 1, fingers[f])
            tryVerify(function () {
                return near(j5.jointRptData.curAngle, 20.5, 0.001) && near(j3.jointRptData.curAngle, -12.25, 0.001)
            }, 5000, "the joint menus hold the new angles")
            tryVerify(function () { return CompositeSys.reportedHandPose(h.ctrlId) === fingers.join(",") }, 8000,
                      "the hand reported its fingers")
            var model = page.originPoint.get3dModelObj(3)
            compare(Math.round(model.thumbupPos), Math.round(72 * 4 / 9), "the model draws finger 6 at 4/9")

            // The limits read from the modules reach their menus, so a pose inside them asks nothing.
            tryVerify(function () {
                return j5.jointRptData.maxAngle > 360 && j5.jointRptData.minAngle < -360
                        && j3.jointRptData.maxAngle > 360 && j3.jointRptData.minAngle < -360
            }, 5000, "the joint menus hold the modules' angle limits")

            rec.nameField.value = "Wave"
            click(rec, "btnRecord")
            var asked = function (m) { return m.limitQuestion !== null && m.limitQuestion.visible }
            verify(!asked(j5) && !asked(j3), "no limit question for a pose within limits")
            var names = []
            for (var r = 0; r < rec.actionModel.count; ++r)
                names.push(rec.actionModel.get(r).name)
            compare(names, ["Wave"], "the window lists the new action")
            compare(WorkspaceProbe.readFile(filePath(file)),
                    WorkspaceProbe.readFile(WorkspaceProbe.sourceDir() + "/data/scene_pose.golden.xml"),
                    "the stored pose, finger 6 as reported")

            click(rec, "btnStop")
            tryVerify(function () {
                return SimJoints.runModeIndex(5) === 5 && SimJoints.runModeIndex(3) === 5 && SimJoints.runModeIndex(4) === 5
            }, 3000, "every joint stopped, the untouched group's too")

            // Somewhere else, then the play window brings the devices back to the pose.
            click(rec, "btnStart")
            tryVerify(function () { return SimJoints.runModeIndex(5) === 0 && SimJoints.runModeIndex(3) === 0 }, 3000,
                      "both joints are free to be moved by hand")
            verify(SimJoints.moveByHand(5, 0))
            verify(SimJoints.moveByHand(3, 0))
            for (var g = 1; g <= 6; ++g)
                SimHand.bendFinger(g, 0)
            rec.visible = false
            S.entry(menu, "itemActionPlay").triggered()

            var player = menu.actionPlayWindow
            tryCompare(player, "visible", true)
            player.refresh()
            player.comboBox_fileNames.currentIndex = 0
            mouseClick(playRow(player, "Wave"))
            tryCompare(player, "isRunning", false, 10000)
            tryVerify(function () { return near(j5.jointRptData.curAngle, 20.5, 0.1) }, 10000,
                      "Joint5 back at 20.5")
            tryVerify(function () { return near(j3.jointRptData.curAngle, -12.25, 0.1) }, 10000,
                      "Joint3 back at -12.25")
            tryVerify(function () {
                for (var i = 0; i < 6; ++i) {
                    if (!near(SimHand.position(i + 1), fingers[i], 1))
                        return false
                }
                return true
            }, 8000, "the fingers back within one unit")

            // The play window's stop reaches every joint through the scene menu.
            CompositeSys.setRunMode(j4.ctrlId, 1501, 0)
            tryVerify(function () { return SimJoints.runModeIndex(4) === 1 }, 3000)
            mouseClick(findChild(player.contentItem, "stopAllButton"))
            tryVerify(function () {
                return SimJoints.runModeIndex(5) === 5 && SimJoints.runModeIndex(3) === 5 && SimJoints.runModeIndex(4) === 5
            }, 3000, "全部停止 stops every joint")
        }
    }
}
