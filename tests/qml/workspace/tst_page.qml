import QtQuick
import QtTest
import "WorkspaceSupport.js" as W

// The workspace page: display settings from and to config.ini (each row under its own key), the
// preset model list from the model folder, choosing a preset, the mode switch and the toast on
// leaving the page.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }
    SignalSpy { id: preModelSpy; signalName: "preModelUpdata" }

    TestCase {
        name: "WorkspacePage"
        when: windowShown

        readonly property var checkKeys: ["DisplayName", "DisplaySubtype", "DisplayCommu", "DisplayReduceRatio",
                                          "DisplayAngle", "DisplayAngleLimit", "DisplaySpeedLimit",
                                          "DisplayTemperature", "DisplayPosition", "DisplayRotation"]

        function makePage() {
            var host = createTemporaryObject(hostComponent, root)
            return host.page
        }
        function checkValues(info) {
            var out = []
            for (var i = 0; i < 10; ++i)
                out.push(info.infoSettingModel_checkbox.get(i).value)
            return out
        }
        function iniText() { return WorkspaceProbe.readFile(testDataDir + "/config.ini") }

        // Runs first (alphabetical): the configuration still holds only its defaults.
        function test_a_defaults_without_configuration() {
            var page = makePage()
            var info = findChild(page, "infoSetting")
            compare(checkValues(info), [true, false, false, false, true, false, false, false, false, false])
            compare(info.infoSettingModel_combobox.get(0).value, 0)
            compare(info.infoSettingModel_combobox.get(1).value, 0)
            verify(info.flag)
            compare(findChild(page, "cameraSetting").orbitCamera, false)
            compare(info.checkAngle, 4)
            compare(info.infoSettingModel_checkbox.get(info.checkReduceRatio).text, "减速比")
        }

        function test_settings_survive_a_restart_under_their_own_keys_data() {
            return [
                { tag: "angle hidden", row: 4, key: "DisplayAngle", value: false },
                { tag: "ratio shown", row: 3, key: "DisplayReduceRatio", value: true },
                { tag: "speed limit shown", row: 6, key: "DisplaySpeedLimit", value: true },
                { tag: "rotation shown", row: 9, key: "DisplayRotation", value: true }
            ]
        }
        function test_settings_survive_a_restart_under_their_own_keys(d) {
            var page = makePage()
            var info = findChild(page, "infoSetting")
            var before = checkValues(info)
            info.setCheckboxValue(d.row, d.value)
            tryVerify(function () { return iniText().indexOf(d.key + "=" + d.value) >= 0 }, 3000, iniText())
            compare(ConfigFile["readSetting" + d.key](), d.value)
            page.parent.destroy()
            wait(0)

            var again = findChild(makePage(), "infoSetting")
            var expected = before.slice()
            expected[d.row] = d.value
            compare(checkValues(again), expected)
            again.setCheckboxValue(d.row, before[d.row]) // back for the next case
        }

        function test_units_and_camera_persist() {
            var page = makePage()
            var info = findChild(page, "infoSetting")
            info.setComboboxValue(info.comboBoxAngelUnit, 2)
            info.setComboboxValue(info.comboBoxSpeedUnit, 3)
            findChild(page, "cameraSetting").orbitCamera = true
            compare([ConfigFile.readSettingAngelUnit(), ConfigFile.readSettingSpeedUnit(),
                     ConfigFile.readCameraOrbitCamera()], [2, 3, true])
            var again = makePage()
            var info2 = findChild(again, "infoSetting")
            compare(info2.infoSettingModel_combobox.get(0).value, 2)
            compare(info2.infoSettingModel_combobox.get(1).value, 3)
            compare(findChild(again, "cameraSetting").orbitCamera, true)
            info2.setComboboxValue(0, 0)
            info2.setComboboxValue(1, 0)
            findChild(again, "cameraSetting").orbitCamera = false
        }

        function test_preset_list_from_model_folder() {
            var dir = testDataDir + "/model"
            WorkspaceProbe.removeDir(dir)
            var page = makePage()
            var pre = findChild(page, "listModel_preModel")
            compare(pre.count, 2, "no model folder: the two fixed rows")
            WorkspaceProbe.writeFile(dir + "/B.json", "[]")
            WorkspaceProbe.writeFile(dir + "/a.json", "[]")
            WorkspaceProbe.writeFile(dir + "/notes.txt", "x")
            preModelSpy.target = page
            preModelSpy.clear()
            page.choosePreModel(pre.count - 1) // "点击刷新模型" rebuilds
            compare(preModelSpy.count, 1)
            var keys = []
            for (var i = 0; i < pre.count; ++i)
                keys.push(pre.get(i).key)
            compare(keys, ["模型:空", "模型: a", "模型: B", "点击刷新模型"])
            compare(pre.get(1).source, appDir + "/model/a.json")
            compare(pre.get(0).source, "")
            WorkspaceProbe.removeDir(dir)
        }

        function test_choosing_a_preset_loads_it() {
            var dir = testDataDir + "/model"
            WorkspaceProbe.writeFile(dir + "/one.json",
                '[{"type":"Joint","subtype":"KPL-WJ50-60","name":"J1","parentName":"originnode","x":0,"y":0,"z":0,"rx":0,"ry":0,"rz":0}]')
            WorkspaceProbe.writeFile(dir + "/broken.json", '[{"type":')
            var page = makePage()
            var pre = findChild(page, "listModel_preModel")
            compare(pre.get(1).key, "模型: broken")
            page.choosePreModel(0)
            compare(page.listModel_3dmodel.count, 0)
            page.choosePreModel(2)
            compare(page.listModel_3dmodel.count, 1)
            compare(page.currentModel, "模型: one")
            page.choosePreModel(1)
            compare(page.listModel_3dmodel.count, 1, "a file that does not parse leaves the workspace")
            compare(page.currentModel, "模型: one")
            WorkspaceProbe.removeDir(dir)
        }

        // In English the mode switch shows its whole name clear of its arrow, the model list
        // beside it speaks English too ("模型:空" translated) and starts right of the switch.
        function test_english_mode_switch_and_model_list() {
            var page = makePage()
            var mode = findChild(page, "comboBox_Mode")
            var models = findChild(page, "combobox_preModel")
            CTranslator.updateLanguage(1)
            try {
                tryCompare(models, "displayText", "Model: none")
                compare(mode.displayText, "Control mode")
                waitForRendering(mode)
                for (var i = 0; i < mode.count; ++i) {
                    mode.currentIndex = i
                    var text = mode.contentItem
                    var end = text.mapToItem(mode, text.leftPadding + text.contentWidth, 0).x
                    verify(end <= mode.indicator.x, mode.displayText + " ends at " + end + ", the arrow starts at "
                           + mode.indicator.x)
                    var start = text.mapToItem(mode, text.leftPadding, 0).x
                    verify(start >= mode.background.children[0].x + mode.background.children[0].width,
                           mode.displayText + " starts on the image")
                }
                mode.currentIndex = 1
                verify(mode.mapToItem(page, mode.width, 0).x < models.mapToItem(page, 0, 0).x,
                       "the model list starts right of the switch")
            } finally {
                CTranslator.updateLanguage(0)
            }
        }

        function test_mode_switch_makes_links_pickable_and_clears_highlight() {
            var page = makePage()
            var view = findChild(page, "modelView3D")
            var mode = findChild(page, "comboBox_Mode")
            var saveLoad = findChild(page, "item_SaveLoad")
            compare(mode.currentIndex, 1, "starts in control mode")
            compare(view.linkenable, false)
            var link = W.place(page, saveLoad, { type: "Link", subtype: "LinkModel", name: "L" }, "originnode")
            compare(link.pickable, false)
            mode.currentIndex = 0
            compare(view.linkenable, true)
            compare(link.pickable, true)
            var mouseMain = findChild(page, "mouseMain")
            var box = link.children[0]
            verify(box.isSelect !== undefined)
            mouseMain.pickResultLast = { objectHit: box }
            mouseMain.foucs(mouseMain.pickResultLast, false)
            verify(box.isSelect)
            mode.currentIndex = 1
            verify(!box.isSelect, "switching clears the selection's highlight")
            compare(link.pickable, false)
        }

        function test_toast_hides_while_away() {
            var page = makePage()
            var toast = findChild(page, "dialog_warning")
            toast.popUp("hello", false, 60000)
            verify(toast.visible)
            page.pageSwitch(false)
            verify(!toast.visible)
            page.pageSwitch(true)
            verify(toast.visible)
            toast.visible = false
            page.pageSwitch(false)
            page.pageSwitch(true)
            verify(!toast.visible, "a toast that had gone stays gone")
        }
    }
}
