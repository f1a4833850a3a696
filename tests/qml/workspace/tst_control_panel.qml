import QtQuick
import QtTest
import "WorkspaceSupport.js" as W

// The control view's settings panel: named camera views, the camera mode across a restart, the
// display rows and units it shows and writes, and the image quality.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }

    TestCase {
        name: "ControlPanel"
        when: windowShown

        property var host: null
        property var page: null
        property var panel: null
        property var view: null
        property var warning: null

        function makeHost() {
            host = createTemporaryObject(hostComponent, root)
            page = host.page
            panel = findChild(page, "controlPannel")
            // The assembly view has a panel of the same name; this is the control view's.
            panel = findChild(findChild(page, "controlView"), "controlPannel")
            view = findChild(page, "modelView3D")
            warning = findChild(page, "dialog_warning")
            waitForRendering(panel)
        }
        // The panel open and one section unfolded, so its controls take clicks.
        function openSection(name) {
            panel.popUp()
            tryCompare(panel, "width", 330)
            var fold = findChild(panel, name)
            if (!fold.content.visible)
                mouseClick(fold, 100, 24)
            verify(fold.content.visible)
            waitForRendering(panel)
        }
        function init() { makeHost() }

        function cameraKeys() {
            var out = []
            for (var i = 0; i < view.listModel_camera.count; ++i)
                out.push(view.listModel_camera.get(i).key)
            return out
        }
        function typeName(text) {
            panel.popUp()
            var input = findChild(panel, "input_camera")
            input.text = text
            input.forceActiveFocus()
            keyClick(Qt.Key_Return)
        }

        function test_new_views_data() {
            return [
                { tag: "empty", name: "", added: false, toast: "视角名称不能为空", warn: true },
                { tag: "blanks only", name: "   ", added: false, toast: "视角名称不能为空", warn: true },
                { tag: "taken", name: "正面视角", added: false, toast: "正面视角 视角名称已存在", warn: true },
                { tag: "trailing blank is another name", name: "正面视角 ", added: true,
                  toast: "正面视角  视角添加成功", warn: false },
                { tag: "new", name: "mine", added: true, toast: "mine 视角添加成功", warn: false }
            ]
        }
        function test_new_views(d) {
            panel.popUp()
            var before = cameraKeys()
            typeName(d.name)
            verify(warning.visible)
            compare(warning.handTxt, d.toast)
            compare(warning.warn, d.warn)
            compare(cameraKeys().length, before.length + (d.added ? 1 : 0))
            if (d.added) {
                var combo = findChild(panel, "combobox_camera")
                compare(combo.currentIndex, before.length, "the new view is selected")
                compare(findChild(panel, "input_camera").text, d.name, "the text stays")
            }
        }

        function test_views_keep_and_restore_the_camera() {
            var cam = view.camera
            cam.position = Qt.vector3d(111, 222, 333)
            cam.eulerRotation = Qt.vector3d(-10, 20, 0)
            typeName("here")
            var combo = findChild(panel, "combobox_camera")
            var at = combo.currentIndex
            cam.position = Qt.vector3d(0, 0, 0)
            cam.eulerRotation = Qt.vector3d(0, 0, 0)
            combo.activated(at)
            verify(W.vecNear(cam.position, Qt.vector3d(111, 222, 333)))
            verify(W.vecNear(cam.eulerRotation, Qt.vector3d(-10, 20, 0)))
            // The input refuses a 31st character.
            var input = findChild(panel, "input_camera")
            input.text = ""
            input.forceActiveFocus()
            for (var i = 0; i < 31; ++i)
                keyClick(Qt.Key_A)
            compare(input.text.length, 30)
        }

        function test_deleting_views_moves_the_selection_up_only() {
            panel.popUp()
            var combo = findChild(panel, "combobox_camera")
            var cam = view.camera
            var pos = cam.position
            compare(combo.currentIndex, 1)
            combo.deleteEntry(1)
            compare(combo.currentIndex, 0, "the row above")
            compare(cameraKeys(), ["正面视角", "左侧视角", "右侧视角", "俯视视角"])
            combo.deleteEntry(0)
            compare(combo.currentIndex, 0, "never below row 0")
            compare(combo.currentText, "左侧视角")
            verify(W.vecNear(cam.position, pos), "the camera stays")
        }

        function test_orbit_mode_survives_a_restart() {
            openSection("foldCamera")
            var orbit = findChild(panel, "checkOrbitCamera")
            verify(!orbit.checked)
            compare(view.state, "wasdCamera")
            mouseClick(orbit)
            verify(orbit.checked)
            compare(view.state, "orbitCamera")
            verify(!findChild(panel, "combobox_camera").enabled)
            verify(!findChild(panel, "cameraNameField").enabled)
            compare(ConfigFile.readCameraOrbitCamera(), true)

            host.destroy()
            wait(0)
            makeHost()
            openSection("foldCamera")
            orbit = findChild(panel, "checkOrbitCamera")
            verify(orbit.checked, "read back at creation")
            compare(view.state, "orbitCamera")
            mouseClick(orbit)
            compare(view.state, "wasdCamera")
            compare(ConfigFile.readCameraOrbitCamera(), false)
            verify(findChild(panel, "combobox_camera").enabled)
        }

        function test_display_rows() {
            openSection("foldInfo")
            var info = findChild(page, "infoSetting")
            var model = info.infoSettingModel_checkbox
            var all = findChild(panel, "checkAll")
            info.setCheckboxValue(2, true) // checked before "全部"
            compare(findChild(panel, "infoCheck_2").checked, true, "the panel follows the settings")
            mouseClick(all)
            for (var i = 0; i < model.count; ++i)
                verify(model.get(i).value, "row " + i + " on")
            mouseClick(all)
            for (i = 0; i < model.count; ++i)
                verify(!model.get(i).value, "row " + i + " off")
            compare(findChild(panel, "infoCheck_4").checked, false)

            var row = findChild(panel, "infoCheck_3")
            mouseClick(row)
            verify(model.get(3).value)
            compare(ConfigFile.readSettingDisplayReduceRatio(), true)
        }

        function test_units() {
            panel.popUp()
            var info = findChild(page, "infoSetting")
            var speed = findChild(panel, "unitCombo_1")
            compare(speed.count, 4)
            compare(speed.textAt(3), "赫兹(Hz)")
            speed.activated(3)
            compare(info.infoSettingModel_combobox.get(1).value, 3)
            compare(ConfigFile.readSettingSpeedUnit(), 3)
            info.setComboboxValue(0, 2)
            info.updateInfoSetting()
            compare(findChild(panel, "unitCombo_0").currentIndex, 2)
            info.setComboboxValue(1, 0)
            info.setComboboxValue(0, 0)
        }

        // Folded away at start, the sections are made when the panel first opens, by its arrow as
        // by popUp(), and are the same ones when it opens again; the stored orbit mode reaches the
        // scene without them.
        function test_sections_are_made_when_the_panel_first_opens() {
            compare(panel.body, null, "nothing made at start")
            compare(findChild(panel, "combobox_camera"), null)
            var arrow = findChild(panel, "arrow")
            mouseClick(arrow)
            verify(panel.body !== null, "made by the first opening")
            var box = findChild(panel, "combobox_camera")
            verify(box !== null)
            tryCompare(panel, "width", 330)
            mouseClick(arrow)
            tryCompare(panel, "width", 0)
            panel.popUp()
            compare(findChild(panel, "combobox_camera"), box, "made once")

            ConfigFile.updateCameraOrbitCamera(true)
            host.destroy()
            wait(0)
            makeHost()
            compare(panel.body, null)
            compare(view.state, "orbitCamera", "the stored mode without the panel opened")
            findChild(page, "cameraSetting").orbitCamera = false
            compare(view.state, "wasdCamera", "and a later change")
            panel.popUp()
            verify(!findChild(panel, "checkOrbitCamera").checked)
        }

        function test_parse_string_array_data() {
            return [
                { tag: "single quotes", text: "['a','b']", keys: ["a", "b"] },
                { tag: "double quotes and blanks", text: "[ \"x\" , 'y z' ]", keys: ["x", "y z"] },
                { tag: "no brackets", text: "a,b", keys: ["a", "b"] },
                { tag: "unit names", text: "['角度(°)','弧度(rad)','脉冲值(cnt)']", keys: ["角度(°)", "弧度(rad)", "脉冲值(cnt)"] }
            ]
        }
        function test_parse_string_array(d) {
            compare(panel.parseStringArray(d.text).map(function (r) { return r.key }), d.keys)
        }

        function test_image_quality_and_fold() {
            var quality = host.imageQuality
            compare(panel.width, 0, "folded away at start")
            panel.popUp()
            var grid = findChild(panel, "checkGrid")
            verify(!grid.checked)
            verify(!findChild(panel, "colQuality").visible, "sections start folded")
            openSection("foldQuality")
            mouseClick(grid)
            compare(quality.gridVisibleNum, 1)
            findChild(panel, "comboAntiMode").activated(2)
            compare(quality.antiModeNum, 2)
            findChild(panel, "comboQuality").activated(1)
            compare(quality.antiQualityNum, 1)

            var arrow = findChild(panel, "arrow")
            mouseClick(arrow)
            tryCompare(panel, "width", 0)
            verify(String(arrow.source).indexOf("arrowL") >= 0)
            mouseClick(arrow)
            tryCompare(panel, "width", 330)
            verify(String(arrow.source).indexOf("arrowR") >= 0)
            mouseClick(arrow)
            tryCompare(panel, "width", 0)
        }
    }
}
