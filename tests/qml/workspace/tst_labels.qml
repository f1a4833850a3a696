import QtQuick
import QtTest
import QtQuick.Controls.Material as Style
import "WorkspaceSupport.js" as W

// The control mode's object labels: which lines a joint or hand shows for the display settings,
// how angles and speeds are written per unit, the remote prefixes, and when a label hides.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }
    Component { id: plainText; Text { textFormat: Text.PlainText } }
    // Reads the style's colours as an item of the window gets them.
    Item { id: styled; readonly property color accent: Style.Material.accentColor }
    // What a joint menu offers the label: its controller and the joint's reported values.
    Component {
        id: menuComponent
        QtObject {
            property int ctrlId: -1
            property var jointRptData: ({ reduceRatio: 101, encoderNum: 2, curAngle: 0, minAngle: 0, maxAngle: 0,
                                          minSpeed: 0, maxSpeed: 0 })
        }
    }

    TestCase {
        name: "JointLabels"
        when: windowShown

        property var host: null
        property var page: null
        property var control: null
        property var info: null
        readonly property var keys: ["checkName", "checkSubtype", "checkCommu", "checkReduceRatio", "checkAngle",
                                     "checkAngleLimit", "checkSpeedLimit", "checkTemperature", "checkPosition",
                                     "checkRotation"]

        function init() {
            host = createTemporaryObject(hostComponent, root)
            page = host.page
            control = findChild(page, "controlView")
            info = findChild(page, "infoSetting")
        }

        // Only the named settings on, with the given units.
        function show(on, angleUnit, speedUnit) {
            for (var i = 0; i < keys.length; ++i)
                info.setCheckboxValue(i, on.indexOf(keys[i]) >= 0)
            info.setComboboxValue(info.comboBoxAngelUnit, angleUnit || 0)
            info.setComboboxValue(info.comboBoxSpeedUnit, speedUnit || 0)
        }
        function placeJoint(fields) {
            var row = { type: "Joint", subtype: "KPL-WJ50-60", name: "J0" }
            for (var k in fields)
                row[k] = fields[k]
            W.place(page, findChild(page, "item_SaveLoad"), row, "originnode")
            return control.repeaterIndicator.itemAt(page.listModel_3dmodel.count - 1)
        }
        function menu(ctrlId, data) {
            var m = createTemporaryObject(menuComponent, root, { ctrlId: ctrlId })
            var d = { reduceRatio: 101, encoderNum: 2, curAngle: 0, minAngle: 0, maxAngle: 0, minSpeed: 0, maxSpeed: 0 }
            for (var k in data)
                d[k] = data[k]
            m.jointRptData = d
            return m
        }

        function test_joint_text_data() {
            var remote = { remote_target: "far", deviceIndex: 1, canIndex: 0, appId: 5 }
            return [
                { tag: "remote name and communication", on: ["checkName", "checkCommu"], fields: remote,
                  text: "Remote_J0<br>Remote_dev1_cha0_id5<br>" },
                { tag: "local name and communication", on: ["checkName", "checkCommu"],
                  fields: { deviceIndex: 0, canIndex: 1, appId: 5 }, text: "J0<br>dev0_cha1_id5<br>" },
                { tag: "degrees", on: ["checkAngle", "checkAngleLimit"], rpt: { curAngle: 12.345, minAngle: -90, maxAngle: 90 },
                  text: "12.35°<br>[-90.00°, 90.00°]<br>" },
                { tag: "radians", on: ["checkAngle"], angleUnit: 1, rpt: { curAngle: 90 }, text: "1.57 rad<br>" },
                { tag: "counts, two encoders", on: ["checkAngle"], angleUnit: 2, rpt: { curAngle: 90 },
                  text: "65536 cnt<br>" },
                { tag: "counts, one encoder ratio 101", on: ["checkAngle"], angleUnit: 2, fields: { encoderNum: 1 },
                  rpt: { curAngle: 90 }, text: (90 * 65536 * 101 / 360) + " cnt<br>" },
                { tag: "unknown angle unit", on: ["checkAngle"], angleUnit: 7, rpt: { curAngle: 90 }, text: "NULL<br>" },
                { tag: "speed rad/s", on: ["checkSpeedLimit"], speedUnit: 1, rpt: { minSpeed: -500, maxSpeed: 500 },
                  text: "[-0.31 rad/s, 0.31 rad/s]<br>" },
                { tag: "speed deg/s", on: ["checkSpeedLimit"], speedUnit: 0, rpt: { minSpeed: 0, maxSpeed: 500 },
                  text: "[0.00°/s, 17.82°/s]<br>" },
                { tag: "speed rpm", on: ["checkSpeedLimit"], speedUnit: 2, rpt: { minSpeed: 0, maxSpeed: 500 },
                  text: "[0.00 rpm, 2.97 rpm]<br>" },
                { tag: "speed Hz from counts of 0.01 Hz", on: ["checkSpeedLimit"], speedUnit: 3,
                  rpt: { minSpeed: -250, maxSpeed: 500 }, text: "[-2.5 Hz, 5 Hz]<br>" },
                { tag: "ratio and temperature of no joint", on: ["checkReduceRatio", "checkTemperature"], rpt: {},
                  ctrlId: 4711, text: "reduce:101<br>-1°C<br>" },
                { tag: "without a menu", on: keys, noMenu: true, fields: { deviceIndex: 0, canIndex: 0, appId: 1 },
                  text: "J0<br>None<br>dev0_cha0_id1<br>XYZ:(0.0,30.0,0.0)<br>RPY:(0.0,0.0,0.0)<br>" }, // the base, 30 above the node
                { tag: "no controller yet", on: ["checkSubtype"], ctrlId: -1, text: "None<br>" },
                { tag: "markup in a name is text", on: ["checkName"], fields: { name: "<b>J</b>" },
                  text: "&lt;b&gt;J&lt;/b&gt;<br>" }
            ]
        }
        function test_joint_text(d) {
            show(d.on, d.angleUnit, d.speedUnit)
            var label = placeJoint(d.fields || {})
            label.menuItem = d.noMenu ? null : menu(d.ctrlId === undefined ? 0 : d.ctrlId, d.rpt || {})
            compare(label.labelText, d.text)
            compare(control.dialogMotion, null, "the label converts speeds without the motion window")
        }

        // A name shows as its characters would in plain text: markup, entities, runs of spaces and
        // leading spaces as they are.
        function test_outside_values_show_as_written_data() {
            return [
                { tag: "markup in a name", on: ["checkName"], fields: { name: "<b>J</b>" }, plain: "<b>J</b>" },
                { tag: "an entity in a name", on: ["checkName"], fields: { name: "A&amp;B" }, plain: "A&amp;B" },
                { tag: "spaces in a name", on: ["checkName"], fields: { name: "  J   0" }, plain: "  J   0" }
            ]
        }
        function test_outside_values_show_as_written(d) {
            show(d.on)
            var label = placeJoint(d.fields)
            label.menuItem = menu(0, {})
            var shown = findChild(label, "label")
            verify(shown !== null)
            var plain = createTemporaryObject(plainText, root, { text: d.plain, "font.pixelSize": shown.font.pixelSize })
            tryCompare(shown, "implicitWidth", plain.implicitWidth)
            compare(shown.lineCount, 2, "one line and the break after it")
        }

        function test_first_controller_shows_its_model_text() {
            show(["checkSubtype"])
            var id = CompositeSys.createMotor()
            try {
                var label = placeJoint({})
                label.menuItem = menu(id, {})
                var expected = CompositeSys.getMotorActuatorTypeDescription(id)
                verify(expected !== "" && expected !== "None")
                compare(label.labelText, expected + "<br>")
            } finally {
                CompositeSys.remove(id)
            }
        }

        function test_text_follows_the_record_and_settings() {
            show(["checkName", "checkCommu"])
            var label = placeJoint({ remote_target: "far", appId: 3 })
            label.menuItem = menu(0, {})
            compare(label.labelText, "Remote_J0<br>Remote_dev0_cha0_id3<br>")
            page.listModel_3dmodel.setProperty(0, "remote_target", "")
            compare(label.labelText, "J0<br>dev0_cha0_id3<br>", "clearing the target drops both prefixes")
            page.listModel_3dmodel.setProperty(0, "appId", 8)
            compare(label.labelText, "J0<br>dev0_cha0_id8<br>")
            info.setCheckboxValue(info.checkCommu, false)
            compare(label.labelText, "J0<br>")
            var m = label.menuItem
            info.setCheckboxValue(info.checkAngle, true)
            m.jointRptData = { reduceRatio: 101, encoderNum: 2, curAngle: 30, minAngle: 0, maxAngle: 0,
                               minSpeed: 0, maxSpeed: 0 }
            compare(label.labelText, "J0<br>30.00°<br>")
        }

        function test_remote_target_from_a_workspace_file_shows_on_the_label() {
            show(["checkName", "checkCommu"])
            var path = appDir + "/remote-label.json"
            WorkspaceProbe.writeFile(path,
                '[{"addMethod":"read","type":"Joint","subtype":"KPL-WJ50-60","name":"R0","parentName":"originnode","remote_target":"far","appId":4},\n'
                + '{"type":"RemoteParams","remote_target":"far","remote_target_ip":"127.0.0.5","remote_local_ip":"127.0.0.1","remote_target_port":7001,"remote_local_port":7002}]\n')
            compare(findChild(page, "item_SaveLoad").itemLoad(path), 0)
            compare(control.repeaterIndicator.itemAt(0).labelText, "Remote_R0<br>Remote_dev0_cha0_id4<br>")
        }

        function test_hand_lines() {
            show(["checkName", "checkCommu", "checkPosition", "checkAngle"])
            W.place(page, findChild(page, "item_SaveLoad"),
                    { type: "Hand", subtype: "HandRight", name: "H0", rs485PortName: "ttyS3" }, "originnode",
                    [10, 20.25, -5, 0, 0, 0])
            var label = control.repeaterIndicator.itemAt(0)
            var p = page.originPoint.get3dModelObj(0).oriPosition // the hand's base, not its node
            compare(label.labelText, "H0<br>port_ttyS3<br>XYZ:(" + p.x.toFixed(1) + "," + p.y.toFixed(1) + ","
                    + p.z.toFixed(1) + ")<br>")
            compare(label.labelText.split("<br>").length - 1, 3, "three lines")
        }

        function test_rotation_in_degrees() {
            show(["checkRotation"])
            W.place(page, findChild(page, "item_SaveLoad"), { type: "Joint", subtype: "KPL-WJ50-60", name: "R" },
                    "originnode", [0, 0, 0, 0, 90, 0])
            compare(control.repeaterIndicator.itemAt(0).labelText, "RPY:(0.0,90.0,0.0)<br>")
        }

        function test_visibility() {
            show(["checkName"])
            var view = findChild(page, "modelView3D")
            var joint = placeJoint({})
            verify(joint.visible)
            verify(joint.isShow)
            W.place(page, findChild(page, "item_SaveLoad"), { type: "Link", subtype: "LinkModel", name: "L0" }, "originnode")
            var link = control.repeaterIndicator.itemAt(1)
            verify(!link.visible, "a link never shows a label")
            verify(!link.isShow)
            compare(link.labelText, "", "nor composes its text")
            compare(findChild(link, "label"), null, "nor holds a text item")
            compare(findChild(link, "rect"), null, "nor a ring")
            compare(findChild(joint, "rect").border.color, styled.accent, "the ring in the style's accent")
            verify(joint.labelText.indexOf("J0") >= 0, joint.labelText)

            // The label stands under the object's base and follows it.
            var obj = page.originPoint.get3dModelObj(0)
            var p = view.mapFrom3DScene(obj.oriPosition.minus(Qt.vector3d(0, obj.offset, 0)))
            var at = joint.mapToItem(view, 0, 0)
            verify(W.near(at.x, p.x, 0.5) && W.near(at.y, p.y + 10, 0.5), at + " vs " + p)
            obj.position = Qt.vector3d(200, 0, 0)
            var q = view.mapFrom3DScene(obj.oriPosition.minus(Qt.vector3d(0, obj.offset, 0)))
            tryVerify(function () { return W.near(joint.mapToItem(view, 0, 0).x, q.x, 0.5) }, 1000)

            // Turning the camera away puts the object behind it.
            view.camera.eulerRotation = Qt.vector3d(-15, 0, 0)
            tryVerify(function () { return !joint.visible }, 1000, "hidden behind the camera")
            view.camera.eulerRotation = Qt.vector3d(-15, 180, 0)
            tryVerify(function () { return joint.visible }, 1000)
        }

        function test_lost_frames_line_only_once_frames_were_lost() {
            show(["checkName"])
            var label = placeJoint({})
            compare(findChild(label, "lostFrames"), null, "no line while no frame was lost")
            label.lostFrames = 7
            var line = null
            tryVerify(function () { line = findChild(label, "lostFrames"); return line !== null })
            verify(line.visible)
            verify(line.text.indexOf(": 7") > 0, line.text)
            compare(line.color, host.theme.contentRedTextColor)
            var text = findChild(label, "label")
            compare(line.y, text.y + text.height, "right under the text")
            var ring = findChild(label, "rect")
            verify(W.near(line.x + line.width / 2, ring.x + ring.width / 2, 1), "centred under the ring")
            label.lostFrames = 9
            tryVerify(function () { return line.text.indexOf(": 9") > 0 }, 1000, "the count follows the joint")
            label.isShow = false
            tryVerify(function () { return findChild(label, "lostFrames") === null }, 1000, "gone with the text")
        }

        function test_label_colour_without_menu_is_the_text_colour() {
            placeJoint({})
            compare(control.getLabelColor(0, "Joint"), host.theme.rectTextColor)
            compare(control.getLabelColor(0, "Link"), host.theme.rectTextColor)
            compare(control.repeaterIndicator.itemAt(0).labelColor, host.theme.rectTextColor)
        }

        // Control mode with labels and the settings panel open, in both themes, for a look.
        function test_zz_screenshots() {
            show(["checkName", "checkCommu", "checkAngle", "checkPosition"])
            var saveLoad = findChild(page, "item_SaveLoad")
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "Shoulder", appId: 3 }, "originnode",
                    [-300, 0, 0, 0, 0, 0])
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ70-90", name: "Elbow", appId: 4,
                                      remote_target: "far" }, "originnode", [0, 0, 0, 0, 0, 0])
            W.place(page, saveLoad, { type: "Hand", subtype: "HandRight", name: "Hand0", rs485PortName: "ttyS3" },
                    "originnode", [300, 0, 0, 0, 0, 0])
            control.repeaterIndicator.itemAt(0).menuItem = menu(0, { curAngle: 12.5 })
            var panel = findChild(control, "controlPannel")
            panel.popUp()
            tryCompare(panel, "width", 330)
            mouseClick(findChild(panel, "foldInfo"), 100, 24)
            var themes = [["dark", 0], ["light", 1]]
            for (var i = 0; i < themes.length; ++i) {
                host.theme.currentTheme = themes[i][1]
                wait(300)
                waitForRendering(page)
                verify(WorkspaceProbe.grab(page, "ws_control_" + themes[i][0] + ".png"))
            }
            host.theme.currentTheme = 0
        }
    }
}
