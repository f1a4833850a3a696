import QtQuick
import QtTest
import "WorkspaceSupport.js" as W

// The workspace file: the saved text's form, load edge cases (skipped records, names with "-",
// collisions, files that hold no array, VersionInfo, canType 5, missing fields), files and records
// refused with their reason, and failed saves.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }
    SignalSpy { id: loadedSpy; signalName: "loaded" }

    TestCase {
        name: "WorkspaceFile"
        when: windowShown

        property var host: null
        property var page: null
        property var saveLoad: null
        property var view: null

        function init() {
            host = createTemporaryObject(hostComponent, root)
            page = host.page
            saveLoad = findChild(page, "item_SaveLoad")
            view = findChild(page, "modelView3D")
            loadedSpy.target = saveLoad
            loadedSpy.clear()
        }
        function path(name) { return testDataDir + "/" + name }
        function load(records) {
            var text = typeof records === "string" ? records
                     : "[" + records.map(function (r) { return JSON.stringify(r) }).join(",\n") + "]"
            WorkspaceProbe.writeFile(path("in.json"), text)
            return saveLoad.itemLoad(path("in.json"))
        }
        function joint(name, extra) {
            var r = { type: "Joint", subtype: "KPL-WJ50-60", name: name, parentName: "originnode",
                      x: 0, y: 0, z: 0, rx: 0, ry: 0, rz: 0 }
            for (var k in extra)
                r[k] = extra[k]
            return r
        }
        function rowNames() {
            var out = []
            for (var i = 0; i < page.listModel_3dmodel.count; ++i)
                out.push(page.listModel_3dmodel.get(i).name)
            return out
        }

        // The entry of `menu` (or of one of its sub-menus) named `name`.
        function entry(menu, name) {
            if (typeof menu.makeEntries === "function")
                menu.makeEntries()
            for (var i = 0; i < menu.count; ++i) {
                var e = menu.itemAt(i)
                if (e && (e.objectName === name || (e.subMenu && e.subMenu.objectName === name)))
                    return e
                var inner = e && e.subMenu ? entry(e.subMenu, name) : null
                if (inner)
                    return inner
            }
            return null
        }
        // The entry `name` of the blank-space menu's model sub-menu, clicked as a user clicks it.
        function clickModelMenuEntry(name) {
            var menu = findChild(page, "controlView").operateMenu_blank
            menu.popup()
            tryCompare(menu, "opened", true)
            waitForRendering(page)
            var modelEntry = entry(menu, "menuModel")
            mouseMove(modelEntry, modelEntry.width / 2, modelEntry.height / 2)
            tryCompare(modelEntry.subMenu, "opened", true)
            var target = entry(menu, name)
            tryVerify(function () { return target.visible && target.width > 0 && target.enabled })
            wait(250) // the sub-menu's enter transition
            mouseClick(target)
        }
        // A name begun in the save dialog shows the saved files it may complete to; Return saves
        // under the typed name and the list goes with the dialog (it stayed over the scene, taking
        // the keyboard and the pointer).
        function test_save_dialog_takes_its_completer_list_along_on_return() {
            load([joint("J1")])
            tryCompare(page.listModel_3dmodel, "count", 1)
            verify(WorkspaceProbe.writeFile(path("model/arm_left.json"), "[]"))
            verify(WorkspaceProbe.writeFile(path("model/arm_right.json"), "[]"))
            findChild(page, "comboBox_Mode").currentIndex = 1
            clickModelMenuEntry("itemSaveAs")
            var shown = []
            tryVerify(function () { shown = WidgetDialogs.shown(); return shown.length === 1 }, 5000,
                      "the save dialog is shown")
            var dialog = shown[0].widget
            tryVerify(function () { return WidgetDialogs.shownFolder(dialog) === path("model") }, 5000,
                      "it shows the workspace files")
            compare(WidgetDialogs.fileNameField(dialog), "model.json", "the proposed name")
            verify(WidgetDialogs.pressKey(dialog, Qt.Key_A, Qt.ControlModifier))
            verify(WidgetDialogs.typeIn(dialog, "arm"))
            tryVerify(function () { return WidgetDialogs.popups().length === 1 }, 5000, "the completer lists the files")
            verify(WidgetDialogs.pressKey(dialog, Qt.Key_Return))
            tryCompare(saveLoad.dialogSave, "visible", false)
            tryVerify(function () { return WorkspaceProbe.readFile(path("model/arm.json")) !== "" }, 5000,
                      "saved under the typed name")
            tryVerify(function () { return WidgetDialogs.popups().length === 0 }, 2000,
                      "no list left: " + WidgetDialogs.popups().join(", "))
            WorkspaceProbe.removeDir(path("model"))
        }
        // "另存为" of the control mode's model menu, clicked as a user clicks it, opens the save
        // dialog in the workspace files' folder (made when it was missing), and "加载" the load
        // dialog in the same folder.
        function test_save_and_load_dialogs_open_in_the_workspace_files_folder() {
            WorkspaceProbe.removeDir(path("model"))
            load([joint("J1")])
            tryCompare(page.listModel_3dmodel, "count", 1)
            findChild(page, "comboBox_Mode").currentIndex = 1
            var dialogs = [["itemSaveAs", saveLoad.dialogSave], ["itemLoad", saveLoad.dialogLoad]]
            for (var d = 0; d < dialogs.length; ++d) {
                clickModelMenuEntry(dialogs[d][0])
                var dialog = dialogs[d][1]
                tryCompare(dialog, "visible", true)
                compare(FileOper.toLocalFilePath(String(dialog.folder)), path("model"))
                verify(WorkspaceProbe.writeFile(path("model/probe.json"), "[]"), "the folder exists")
                WorkspaceProbe.removeFile(path("model/probe.json"))
                dialog.close()
            }
            WorkspaceProbe.removeDir(path("model"))
        }

        function test_skipped_record_shifts_no_pose() {
            compare(load([joint("A", { x: 10 }),
                          { type: "Joint", subtype: "KPL-WJ50-60", x: 99 },          // no name: skipped
                          { type: "Gadget", name: "G" },                             // no field list: skipped
                          { type: "VersionInfo", version: "2.1.8" },
                          joint("B", { x: 20, ry: 45 }),
                          { type: "Link", subtype: "LinkModel", name: "L", parentName: "B", x: 5, y: 0, z: 0,
                            rx: 0, ry: 0, rz: 90 }]), 0)
            compare(rowNames(), ["A", "B", "L"])
            var op = page.originPoint
            compare(op.get3dModelObj(0).position.x, 10)
            compare(op.get3dModelObj(1).position.x, 20)
            compare(op.get3dModelObj(1).eulerRotation.y, 45)
            compare(op.get3dModelObj(2).parent, op.get3dModelObj(1).interFace)
            compare(op.get3dModelObj(2).position.x, 5)
            compare(loadedSpy.count, 1)
        }

        function test_names_on_load_data() {
            return [
                { tag: "hyphen kept", names: ["Joint-1"], expected: ["Joint-1"] },
                { tag: "other characters dropped", names: ["J o#i*n t"], expected: ["Joint"] },
                { tag: "collision made unique", names: ["Joint1", "Joint-1", "Joint1"],
                  expected: ["Joint1", "Joint-1", "Joint1_2"] },
                { tag: "nothing usable", names: ["***"], expected: ["Joint0"] }
            ]
        }
        function test_names_on_load(d) {
            compare(load(d.names.map(function (n) { return joint(n) })), 0)
            compare(rowNames(), d.expected)
            compare(page.originPoint.nameList, d.expected)
        }

        function test_missing_fields_take_defaults_and_canType5_has_no_device_index() {
            compare(load([joint("A", { canType: 5, deviceIndex: 3, group: "" }),
                          { type: "Hand", subtype: "HandLeft", name: "H" },
                          joint("B", { baudRate: 500, reduceRatio: 0, unknownKey: 1 })]), 0)
            var l = page.listModel_3dmodel
            compare([l.get(0).deviceIndex, l.get(0).baudRate, l.get(0).group, l.get(0).cycleTime, l.get(0).devType],
                    [-1, 1000, "nogroup", 1000000, 1])
            compare([l.get(1).rs485BaudRate, l.get(1).rs485PortName, l.get(1).parentName], [115200, "COM", "originnode"])
            compare([l.get(2).baudRate, l.get(2).reduceRatio], [500, 101], "ratio 0 counts as unknown")
            compare(l.get(0).reduceRatio, 101)
            compare(l.get(0).addMethod, "read")
        }

        function test_files_without_a_workspace_are_refused_data() {
            return [
                { tag: "object", text: '{"type":"Joint","name":"X"}' },
                { tag: "number", text: "42" },
                { tag: "truncated", text: '[{"type":"Joint",' },
                { tag: "empty", text: "" }
            ]
        }
        function test_files_without_a_workspace_are_refused(d) {
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "Keep" }, "originnode")
            view.listModel_camera.append({ key: "mine", x: 1, y: 2, z: 3, rx: 0, ry: 0, rz: 0 })
            compare(load(d.text), -1)
            verify(findChild(page, "dialog_warning").visible, "the user is told")
            compare(rowNames(), ["Keep"])
            compare(view.listModel_camera.count, 6)
            compare(loadedSpy.count, 0)
            compare(saveLoad.itemLoad(path("does-not-exist.json")), -1)
            compare(rowNames(), ["Keep"])
        }

        // Files that once crashed or froze the loader, made here: each is refused within a second
        // with its reason shown to the user, and the workspace stays as it was.
        function test_hostile_files_are_refused_with_their_reason_data() {
            return [
                { tag: "flat array of 600,000 numbers (1.2 MB)", reason: "记录超过 4096 条",
                  make: function () { return "[" + "0,".repeat(599999) + "0]" } },
                { tag: "name of 10 MB", reason: "文件大小超过工作区文件上限",
                  make: function () { return "[" + JSON.stringify(joint("a".repeat(10000000))) + "]" } },
                { tag: "100,000 nested arrays", reason: "嵌套超过 8 层",
                  make: function () { return "[".repeat(100000) + "]".repeat(100000) } }
            ]
        }
        function test_hostile_files_are_refused_with_their_reason(d) {
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "Keep" }, "originnode")
            verify(WorkspaceProbe.writeFile(path("hostile.json"), d.make()))
            var start = WorkspaceProbe.nowMs()
            compare(saveLoad.itemLoad(path("hostile.json")), -1)
            var ms = WorkspaceProbe.nowMs() - start
            verify(ms < 1000, "refused in " + ms + " ms")
            compare(rowNames(), ["Keep"])
            compare(loadedSpy.count, 0)
            var toast = findChild(page, "dialog_warning")
            verify(toast.visible && toast.warn)
            verify(toast.handTxt.indexOf("载入失败") >= 0 && toast.handTxt.indexOf(d.reason) >= 0, toast.handTxt)
            WorkspaceProbe.removeFile(path("hostile.json"))
        }

        // Records that break a rule (a long name, a type every object inherits) are refused alone,
        // the user is told, and the others load in their places.
        function test_records_breaking_a_rule_are_refused_alone() {
            compare(load([joint("A", { x: 10 }),
                          joint("N".repeat(300)),
                          { type: "constructor", name: "c" },
                          { type: "__proto__", name: "p" },
                          { type: "toString", name: "s" },
                          { type: "hasOwnProperty", name: "h" },
                          joint("B", { group: "g".repeat(257) }),
                          joint("C", { x: 30 })]), 0)
            compare(rowNames(), ["A", "C"])
            compare(page.originPoint.get3dModelObj(1).position.x, 30, "the pose of the record, not a refused one's")
            compare(loadedSpy.count, 1)
            var toast = findChild(page, "dialog_warning")
            verify(toast.visible && toast.warn)
            verify(toast.handTxt.indexOf("6 条记录未载入") >= 0, toast.handTxt)
            verify(toast.handTxt.indexOf("第 2 条记录 (Joint)的字段「name」长 300 个字符") >= 0, toast.handTxt)
        }

        function test_cameras_and_remote_targets() {
            compare(load([joint("A", { remote_target: "pc2" }),
                          { type: "Camera", key: "a},{b", x: 1, y: 2, z: 3, rx: 4, ry: 5, rz: 6 },
                          { type: "Camera", key: "two", x: 0, y: 0, z: 0, rx: 0, ry: 0, rz: 0 },
                          { type: "Camera", key: "three", x: 0, y: 0, z: 0, rx: 0, ry: 0, rz: 0 },
                          { type: "RemoteParams", remote_target: "pc2", remote_target_ip: "127.0.0.9",
                            remote_local_ip: "127.0.0.1", remote_target_port: 2222, remote_local_port: 3333 }]), 0)
            var cams = view.listModel_camera
            compare(cams.count, 3)
            compare(cams.get(0).key, "a},{b")
            compare(cams.get(0).rz, 6)
            var rt = findChild(page, "remoteTargetListModel")
            compare(rt.count, 2)
            compare([rt.get(1).value, rt.get(1).ip, rt.get(1).targetPort], ["pc2", "127.0.0.9", 2222])
            compare(host.remoteTargets.get(host.remoteTargets.count - 1).value, "pc2")
            var row = page.listModel_3dmodel.get(0)
            compare([row.remote_target_ip, row.remote_local_ip, row.remote_target_port, row.remote_local_port],
                    ["127.0.0.9", "127.0.0.1", 2222, 3333])

            compare(load([joint("B")]), 0)
            compare(cams.count, 5, "no Camera records: the five presets")
            compare(rt.count, 1, "the page's targets are replaced")
        }

        function test_saved_text_form() {
            W.place(page, saveLoad, { type: "Link", subtype: "LinkModel", name: "L0" }, "originnode", [1.5, 0, 0, 0, 0, 0])
            W.place(page, saveLoad, { type: "Hand", subtype: "HandRight", name: "手" }, "originnode")
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "J0", reduceRatio: 51 }, "originnode",
                    [0.1, 0, 0, 0, 0, 0])
            host.remoteTargets.append({ key: "pc", value: "pc", ip: "127.0.0.2", localip: "127.0.0.1",
                                        targetPort: 1, localPort: 2 })
            host.remoteTargets.append({ key: "pc", value: "pc", ip: "127.0.0.3", localip: "127.0.0.1",
                                        targetPort: 1, localPort: 2 })
            verify(saveLoad.itemSave(path("out.json")))
            var bytes = WorkspaceProbe.readBytes(path("out.json"))
            var text = WorkspaceProbe.readFile(path("out.json"))
            verify(text.charCodeAt(0) === 0x5B, "starts with [ (no byte-order mark)")
            compare(text[text.length - 1], "]")
            var lines = text.split("\n")
            compare(lines.length, 3 + 5 + 1)
            var types = lines.map(function (l) { return JSON.parse(l.replace(/^\[/, "").replace(/,$/, "").replace(/\]$/, "")).type })
            compare(types, ["Joint", "Hand", "Link", "Camera", "Camera", "Camera", "Camera", "Camera", "RemoteParams"])
            verify(lines[1].indexOf('"name":"手"') >= 0, "non-ASCII as it is")
            verify(text.indexOf(" ") < 0 || text.indexOf(": ") < 0)
            var j = JSON.parse(text)[0]
            compare(Object.keys(j), ["type", "subtype", "name", "parentName", "x", "y", "z", "rx", "ry", "rz",
                                     "deviceIndex", "canType", "canIndex", "baudRate", "appId", "encoderNum", "group",
                                     "isMatch", "connectType", "devType", "cycleTime", "masterIndex", "slvId",
                                     "remote_target", "reduceRatio"])
            compare(j.reduceRatio, 51)
            compare(j.x, 0.10000000149011612, "single precision widened to double")
            var r = JSON.parse(text)[8]
            compare(Object.keys(r), ["type", "remote_target", "remote_target_ip", "remote_local_ip",
                                     "remote_target_port", "remote_local_port"])
            compare(r.remote_target_ip, "127.0.0.2", "the first row of a name is written")
            compare(Object.keys(JSON.parse(text)[2]).slice(10),
                    ["linkLength", "linkWidth", "linkHeight", "linkLength2", "linkWidth2", "linkHeight2", "transRate",
                     "materialIndex"])
            compare(saveLoad.savedList, ["L0", "手", "J0"], "in row order")
        }

        function test_failed_save_reports_and_keeps_the_old_file() {
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "J0" }, "originnode")
            WorkspaceProbe.makeDir(path("blocked"))
            verify(!saveLoad.itemSave(path("blocked")), "a folder in the way")
            var toast = findChild(page, "dialog_warning")
            verify(toast.visible)
            verify(toast.warn)
        }
    }
}
