import QtQuick
import QtTest
import "WorkspaceSupport.js" as W

// The control view: device reports turned into model movements and the angle bookkeeping, the
// zero-position guard, picking, the model chooser, the shared remote target list, the group panel
// and what the view writes back from its shared windows.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }

    TestCase {
        name: "ControlView"
        when: windowShown

        property var host: null
        property var page: null
        property var control: null
        property var saveLoad: null
        property var created: []

        function init() {
            host = createTemporaryObject(hostComponent, root)
            page = host.page
            control = findChild(page, "controlView")
            saveLoad = findChild(page, "item_SaveLoad")
            created = []
            waitForRendering(control) // the split view lays out on its first polish
        }
        function cleanup() {
            created.forEach(function (id) { CompositeSys.remove(id) })
            CTranslator.updateLanguage(0)
        }

        // A placed joint (or hand) with a controller of the facade under its name.
        function placeNamed(type, name, subtype) {
            var obj = W.place(page, saveLoad, { type: type, name: name,
                                                subtype: subtype || (type === "Hand" ? "HandRight" : "KPL-WJ50-60") },
                              "originnode")
            var id = type === "Hand" ? CompositeSys.createHand() : CompositeSys.createMotor()
            CompositeSys.setName(id, name)
            created.push(id)
            return { obj: obj, id: id }
        }

        // The prompts the view has opened over itself.
        function prompts() {
            var p = findChild(control, "dialogPrompt")
            return p ? [p] : []
        }

        // Each row's menu is made with the row, of the kind its type asks for, with its controller
        // named after the row; its label and the holder's `item` reach it, and it goes with its row.
        function test_each_row_gets_the_menu_of_its_type_with_its_controller() {
            var rows = [{ type: "Joint", name: "J0", subtype: "KPL-WJ50-60", joint: true },
                        { type: "Link", name: "L0", subtype: "LinkModel", joint: true },
                        { type: "Hand", name: "H0", subtype: "HandRight", joint: false,
                          rs485PortName: "zem-port-x", rs485BaudRate: 57600 }]
            rows.forEach(function (r) {
                var fields = { type: r.type, name: r.name, subtype: r.subtype }
                if (r.rs485PortName) {
                    fields.rs485PortName = r.rs485PortName
                    fields.rs485BaudRate = r.rs485BaudRate
                }
                W.place(page, saveLoad, fields, "originnode")
            })
            var ids = []
            for (var i = 0; i < rows.length; ++i) {
                var menu = control.menuAt(i)
                verify(menu !== null, rows[i].name)
                compare(control.repeater_menu.itemAt(i).item, menu, "the holder's item is the menu")
                compare(menu.jointRptData !== undefined, rows[i].joint, rows[i].name + ": a joint menu or a hand menu")
                compare(menu.commuSettings !== undefined, !rows[i].joint, rows[i].name)
                verify(menu.ctrlId >= 0, rows[i].name + " has its controller")
                compare(CompositeSys.getName(menu.ctrlId), rows[i].name)
                if (rows[i].type !== "Link")
                    compare(control.repeaterIndicator.itemAt(i).menuItem, menu, rows[i].name + ": its label knows it")
                ids.push(menu.ctrlId)
            }
            compare(control.menuAt(2).getCommuPara().slice(0, 2), ["zem-port-x", 57600],
                    "the hand's line is the record's from the start")
            page.listModel_3dmodel.remove(1)
            compare(CompositeSys.getName(ids[1]), "", "the link's controller goes with its row")
            compare(CompositeSys.getName(control.menuAt(1).ctrlId), "H0", "the rows after it keep their menus")
        }

        function test_angle_reports_turn_the_model_and_mark_out_of_range_joints() {
            var j = placeNamed("Joint", "J0")
            CompositeSys.sigAngleChg(j.id, 45, 300)
            compare(j.obj.animationDuration, 300)
            tryCompare(j.obj, "motorAngle", 45, 2000, "animated over 300 ms")
            var label = control.repeaterIndicator.itemAt(0)
            compare(label.jointAngle, 45)
            compare(control.invalidJoints, [])

            CompositeSys.sigAngleChg(j.id, 190, 0)
            compare(control.invalidJoints, [j.id])
            CompositeSys.sigAngleChg(j.id, 200, 0)
            compare(control.invalidJoints, [j.id], "listed once")
            CompositeSys.sigAngleChg(j.id, 180, 0)
            compare(control.invalidJoints, [], "exactly 180 is in range")
            CompositeSys.sigAngleChg(j.id, -181, 0)
            compare(control.invalidJoints, [j.id])
            CompositeSys.sigAngleChg(j.id, -180, 0)
            compare(control.invalidJoints, [])
        }

        function test_reports_for_unknown_controllers_change_nothing() {
            var j = placeNamed("Joint", "J0")
            var stray = CompositeSys.createMotor() // a controller no object is named after
            created.push(stray)
            CompositeSys.sigAngleChg(stray, 90, 0)
            CompositeSys.sigAngleChg(4711, 90, 0)
            CompositeSys.sigConnectStateChg(4711, true)
            CompositeSys.sigHandAngleChg(4711, 1, 50, 0)
            compare(j.obj.motorAngle, 0)
            compare(control.invalidJoints, [])
            compare(control.repeaterIndicator.itemAt(0).labelColor, host.theme.rectTextColor)
        }

        function test_zero_guard_lists_the_out_of_range_joints_by_record_index() {
            var a = placeNamed("Joint", "A")
            placeNamed("Joint", "B")
            placeNamed("Hand", "H")
            var d = placeNamed("Joint", "D")
            verify(control.checkAnglesBeforeSetZero())
            CompositeSys.sigAngleChg(a.id, 190, 0)
            CompositeSys.sigAngleChg(d.id, -200, 0)
            compare(prompts().length, 0)
            verify(!control.checkAnglesBeforeSetZero())
            var shown = prompts()
            compare(shown.length, 1)
            compare(shown[0].text, "以下关节角度超出范围[-180°, 180°]：\n0 3 请调整角度后再设置零位")
            compare(shown[0].level, "warning")
            CompositeSys.sigAngleChg(a.id, 0, 0)
            CompositeSys.sigAngleChg(d.id, 0, 0)
            verify(control.checkAnglesBeforeSetZero())
        }

        function test_finger_reports_data() {
            return [
                { tag: "little", finger: 1, pos: "littlePos", dur: "littlePosAnimatDuration", angle: 30, shown: 30 },
                { tag: "ring", finger: 2, pos: "ringPos", dur: "ringPosAnimatDuration", angle: 45.7, shown: 45 },
                { tag: "middle", finger: 3, pos: "midPos", dur: "midPosAnimatDuration", angle: 60, shown: 60 },
                { tag: "index", finger: 4, pos: "indexPos", dur: "indexPosAnimatDuration", angle: 70, shown: 70 },
                { tag: "thumb down", finger: 5, pos: "thumbdownPos", dur: "thumbDownPosAnimatDuration", angle: 80, shown: 80 },
                { tag: "thumb up 4/9", finger: 6, pos: "thumbupPos", dur: "thumbUpPosAnimatDuration", angle: 90, shown: 40 }
            ]
        }
        function test_finger_reports(d) {
            var h = placeNamed("Hand", "H0")
            CompositeSys.sigHandAngleChg(h.id, d.finger, d.angle, 1000)
            compare(h.obj[d.dur], 1000)
            tryCompare(h.obj, d.pos, d.shown, 3000)
        }

        function test_unknown_finger_changes_nothing() {
            var h = placeNamed("Hand", "H0")
            var fields = ["littlePos", "ringPos", "midPos", "indexPos", "thumbdownPos", "thumbupPos",
                          "littlePosAnimatDuration", "thumbUpPosAnimatDuration"]
            var before = fields.map(function (f) { return h.obj[f] })
            CompositeSys.sigHandAngleChg(h.id, 7, 90, 1000)
            CompositeSys.sigHandAngleChg(h.id, 0, 90, 1000)
            wait(50)
            compare(fields.map(function (f) { return h.obj[f] }), before)
        }

        function test_lookups_by_controller() {
            placeNamed("Joint", "A")
            var b = placeNamed("Joint", "B")
            compare(control.get3DModelList(), page.listModel_3dmodel)
            // The name is the link between a controller and its object.
            compare(page.listModel_3dmodel.get(1).name, "B")
            CompositeSys.sigAngleChg(b.id, 12, 0)
            compare(page.originPoint.get3dModelObj(1).motorAngle, 12)
            compare(page.originPoint.get3dModelObj(0).motorAngle, 0)
        }

        function test_right_click_on_empty_space_places_the_paste_point() {
            var mouse = findChild(control, "mouseMain")
            var menu = control.operateMenu_blank
            mouseClick(mouse, 200, 200, Qt.RightButton)
            var view = findChild(page, "modelView3D")
            var expected = view.mapTo3DScene(Qt.vector3d(212, 212, 600))
            verify(W.vecNear(menu.pastePos, expected, 0.01), menu.pastePos + " vs " + expected)
        }

        function test_click_highlight_rules() {
            var view = findChild(page, "modelView3D")
            var a = placeNamed("Joint", "A").obj
            var b = placeNamed("Joint", "B").obj
            a.position = Qt.vector3d(-300, 0, 0)
            b.position = Qt.vector3d(300, 0, 0)
            wait(50)
            var mouse = findChild(control, "mouseMain")
            var boxA = W.boxes(a)[0], boxB = W.boxes(b)[0]
            var pa = W.mousePoint(view, boxA), pb = W.mousePoint(view, boxB)
            var selections = []
            var spy = function (o) { selections.push(o && o.objectHit ? o.objectHit.root.objName : "") }
            control.sig3DObjSelected.connect(spy)

            mouseClick(mouse, pa.x, pa.y)
            verify(boxA.isSelect)
            mouseClick(mouse, pa.x, pa.y)
            verify(boxA.isSelect, "a second click keeps the highlight")
            mouseClick(mouse, pb.x, pb.y)
            verify(!boxA.isSelect)
            verify(boxB.isSelect, "the highlight moves")
            mouseClick(mouse, 60, 300)
            verify(!boxB.isSelect, "empty space clears it")
            mouseClick(mouse, pb.x, pb.y)
            verify(boxB.isSelect, "the same object highlights again")
            compare(selections, ["A", "A", "B", "", "B"])
            control.sig3DObjSelected.disconnect(spy)

            // Leaving control mode clears the highlight; clearing the list forgets the selection.
            findChild(page, "comboBox_Mode").currentIndex = 0
            verify(!boxB.isSelect)
            findChild(page, "comboBox_Mode").currentIndex = 1
            page.originPoint.itemClear()
            compare(mouse.pickResultLast, null)
            compare(mouse.pickResult, null)
        }

        function test_model_chooser() {
            WorkspaceProbe.makeDir(appDir + "/model")
            WorkspaceProbe.writeFile(appDir + "/model/saved.json",
                                     '[{"addMethod":"read","type":"Joint","subtype":"KPL-WJ50-60","name":"S0","parentName":"originnode"}]\n')
            var list = findChild(page, "listModel_preModel")
            list.updata()
            var chooser = findChild(control, "combobox_preModel")
            compare(list.get(1).key, "模型: saved")
            chooser.activated(0)
            compare(page.listModel_3dmodel.count, 0, "the empty row loads nothing")
            WorkspaceProbe.writeFile(appDir + "/model/later.json", "[]\n")
            chooser.activated(list.count - 1)
            compare(page.listModel_3dmodel.count, 0, "refresh loads nothing")
            compare(list.count, 4, "the new file is listed")
            var at = -1
            for (var i = 0; i < list.count; ++i)
                if (list.get(i).key === "模型: saved")
                    at = i
            chooser.activated(at)
            compare(page.listModel_3dmodel.count, 1)
            compare(page.currentModel, "模型: saved")
            compare(chooser.currentIndex, at)

            // A broken file keeps the current model.
            WorkspaceProbe.writeFile(appDir + "/model/later.json", "{broken")
            chooser.activated(list.get(1).key === "模型: later" ? 1 : 2)
            compare(page.currentModel, "模型: saved")
            WorkspaceProbe.removeFile(appDir + "/model/saved.json")
            WorkspaceProbe.removeFile(appDir + "/model/later.json")
        }

        function test_remote_targets_add_and_replace() {
            var list = host.remoteTargets
            compare(list.count, 1)
            control.addGlobalRemoteParam("agentA", "127.0.0.2", "127.0.0.1", 9000, 9001)
            control.addGlobalRemoteParam("agentB", "127.0.0.3", "127.0.0.1", 9100, 9101)
            control.addGlobalRemoteParam("agentA", "127.0.0.4", "127.0.0.1", 9200, 9201)
            compare(list.count, 3, "a second add of a name replaces its row")
            var a = control.findGlobalRemoteParam("agentA")
            compare([a.key, a.value, a.ip, a.localip, a.targetPort, a.localPort],
                    ["agentA", "agentA", "127.0.0.4", "127.0.0.1", 9200, 9201])
            compare(list.get(1).value, "agentA", "in place")
            compare(control.findGlobalRemoteParam("nobody"), null)
            compare(control.getGlobalRemoteParams(), list)
            // The empty name is the first row's, the one that stands for no remote target.
            control.addGlobalRemoteParam("", "127.0.0.9", "", 1, 2)
            compare(list.count, 3)
            compare(list.get(0).ip, "127.0.0.9")
        }

        function test_workspace_file_targets_reach_the_shared_list() {
            var path = appDir + "/remote.json"
            WorkspaceProbe.writeFile(path,
                '[{"addMethod":"read","type":"Joint","subtype":"KPL-WJ50-60","name":"R0","parentName":"originnode","remote_target":"far"}]\n'
                + '{"type":"RemoteParams","remote_target":"far","remote_target_ip":"127.0.0.5","remote_local_ip":"127.0.0.1","remote_target_port":7001,"remote_local_port":7002}\n')
            // The file format is one array; the remote record follows the object in the same array.
            WorkspaceProbe.writeFile(path,
                '[{"addMethod":"read","type":"Joint","subtype":"KPL-WJ50-60","name":"R0","parentName":"originnode","remote_target":"far"},\n'
                + '{"type":"RemoteParams","remote_target":"far","remote_target_ip":"127.0.0.5","remote_local_ip":"127.0.0.1","remote_target_port":7001,"remote_local_port":7002}]\n')
            compare(saveLoad.itemLoad(path), 0)
            tryVerify(function () { return control.findGlobalRemoteParam("far") !== null }, 2000)
            var r = control.findGlobalRemoteParam("far")
            compare([r.ip, r.localip, r.targetPort, r.localPort], ["127.0.0.5", "127.0.0.1", 7001, 7002])
        }

        function test_groups_create_data() {
            return [
                { tag: "letters digits underscore", name: "arm_1", ok: true },
                { tag: "hyphen", name: "arm-1", ok: false },
                { tag: "reserved", name: "nogroup", ok: false },
                { tag: "empty", name: "", ok: false },
                { tag: "non-ASCII", name: "臂", ok: false }
            ]
        }
        function test_groups_create(d) {
            var panel = findChild(control, "pannel_group")
            panel.visible = true
            compare(panel.createGroup(d.name), d.ok)
            compare(panel.nameWarning.visible, !d.ok)
            if (d.ok) {
                compare(panel.model_group.get(panel.model_group.count - 1).key, d.name)
                compare(panel.combo_group.currentIndex, panel.model_group.count - 1)
                compare(panel.namelist, ["nogroup", d.name])
                verify(!panel.createGroup(d.name), "a second time")
                verify(panel.nameWarning.visible)
                panel.nameInput.text = "x"
                panel.nameInput.textEdited()
                verify(!panel.nameWarning.visible, "an edit hides the warning")
            }
        }

        // "nogroup", the stored name of no group, reads in the language shown: in the closed box,
        // in the open list and beside the joint; the list keeps the stored name.
        function test_groups_show_no_group_in_the_language_shown() {
            var panel = findChild(control, "pannel_group")
            panel.visible = true
            panel.groupName = "nogroup"
            verify(panel.createGroup("arm"))
            var combo = panel.combo_group
            var current = null
            var texts = []
            var collect = function (item) {
                if (item.text !== undefined && item.visible)
                    texts.push(String(item.text))
                for (var i = 0; i < item.children.length; ++i)
                    collect(item.children[i])
            }
            var shown = [["无分组", "当前分组: 无分组", 0], ["No group", "Group: No group", 1]]
            for (var l = 0; l < shown.length; ++l) {
                CTranslator.updateLanguage(shown[l][2])
                combo.currentIndex = 0
                tryCompare(combo.contentItem, "text", shown[l][0])
                texts = []
                collect(panel)
                verify(texts.indexOf(shown[l][1]) >= 0, texts.join(" | "))
                combo.currentIndex = 1
                compare(combo.contentItem.text, "arm", "a group of the user's keeps its name")
                mouseClick(combo)
                tryVerify(function () { return combo.popup.opened }, 2000, "the list opens")
                var list = combo.popup.contentItem
                tryVerify(function () { return list.itemAtIndex(0) !== null }, 2000)
                compare(list.itemAtIndex(0).contentItem.text, shown[l][0])
                compare(list.itemAtIndex(1).contentItem.text, "arm")
                combo.popup.close()
                tryVerify(function () { return !combo.popup.visible }, 2000)
            }
            compare(panel.model_group.get(0).key, "nogroup")
            compare(panel.namelist, ["nogroup", "arm"])
        }

        function test_groups_refresh_after_a_file_and_assign() {
            var panel = findChild(control, "pannel_group")
            panel.visible = true
            verify(panel.createGroup("made"))
            verify(panel.createGroup("B"))
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "G0", group: "A" }, "originnode")
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "G1", group: "B" }, "originnode")
            control.groupPannelUpdate()
            var keys = []
            for (var i = 0; i < panel.model_group.count; ++i)
                keys.push(panel.model_group.get(i).key)
            compare(keys, ["nogroup", "made", "B", "A"])
            compare(panel.combo_group.currentIndex, 3)

            // "选择" puts the joint under the latest press into the chosen group.
            var view = findChild(page, "modelView3D")
            var g0 = page.originPoint.get3dModelObj(0)
            g0.position = Qt.vector3d(0, 0, 0)
            page.originPoint.get3dModelObj(1).position = Qt.vector3d(600, 0, 0)
            wait(50)
            panel.visible = true
            var p = W.mousePoint(view, W.boxes(g0)[0])
            mouseClick(findChild(control, "mouseMain"), p.x, p.y)
            compare(panel.jointName, "G0")
            compare(panel.groupName, "A")
            panel.combo_group.currentIndex = 1
            verify(panel.chooseGroup())
            compare(page.listModel_3dmodel.get(0).group, "made")
            compare(panel.groupName, "made")
            mouseClick(findChild(control, "mouseMain"), 60, 300)
            compare(panel.jointName, "")
            verify(!panel.chooseGroup(), "no joint under the press")
        }

        function test_communication_dialog_record_round_trip() {
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "C0", canType: 5, baudRate: 500,
                                      appId: 9, isMatch: true, remote_target: "far", remote_target_port: 7001 },
                    "originnode")
            var dialog = { name: "C0" }
            verify(control.commuDialogOpened(dialog))
            compare([dialog.canType, dialog.baudRate, dialog.appId, dialog.remote_target, dialog.remote_target_port,
                     dialog.matchSwitchIndex], [5, 500, 9, "far", 7001, 0])
            dialog.matchSwitchIndex = 1
            dialog.appId = 12
            dialog.remote_target = ""
            verify(control.commuDialogAccepted(dialog))
            var row = page.listModel_3dmodel.get(0)
            compare([row.appId, row.remote_target, row.isMatch, row.canType], [12, "", false, 5])

            var stray = { name: "nobody", appId: 3 }
            verify(!control.commuDialogOpened(stray))
            compare(stray.appId, 3, "keeps its previous values")
            verify(!control.commuDialogAccepted(stray))
        }

        function test_motion_window_close_writes_the_record() {
            var j = placeNamed("Joint", "M0")
            var motion = control.toolWindow("dialogMotion")
            motion.ctrlId = j.id
            motion.reduceRatio = 51
            motion.encoderNum = 1
            motion.maxPositionCnt = 65536 * 51 / 4 // 90 degrees at the output
            motion.closed()
            var row = page.listModel_3dmodel.get(0)
            compare(row.reduceRatio, 51)
            compare(row.encoderNum, 1)
            compare(row.maxAngle, 90)
            motion.ctrlId = 4711
            motion.reduceRatio = 7
            motion.closed()
            compare(page.listModel_3dmodel.get(0).reduceRatio, 51, "no record for that controller")
        }

        function test_simulator_gets_the_chosen_file_as_one_argument() {
            var program = appDir + "/external_programs/MUJOCO/basic.exe"
            var out = appDir + "/simulator-args.txt"
            WorkspaceProbe.writeFile(program, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + out + "'\n")
            verify(WorkspaceProbe.makeExecutable(program))
            WorkspaceProbe.removeFile(out)
            var model = appDir + "/model/my robot.xml"
            verify(control.launchSimulator("file://" + model))
            tryVerify(function () { return WorkspaceProbe.readFile(out) !== "" }, 5000)
            compare(WorkspaceProbe.readFile(out), "1|" + model + "|")
        }

        function test_command_panel_toggle() {
            var btn = findChild(control, "btn_ctrl")
            var mml = findChild(control, "mmlView")
            verify(mml.visible)
            verify(String(btn.source).indexOf("ctrlDown") >= 0)
            mouseClick(btn)
            verify(!mml.visible)
            verify(String(btn.source).indexOf("ctrlUp") >= 0)
            host.theme.currentTheme = 1
            verify(String(btn.source).indexOf("ctrlUpLight.png") >= 0)
            host.theme.currentTheme = 0
            mouseClick(btn)
            verify(mml.visible)
        }
    }
}
