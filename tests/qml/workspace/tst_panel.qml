import QtQuick
import QtTest
import "WorkspaceSupport.js" as W

// The assembly panel: palette drops counted or not (and with full records), a real drag from
// the palette, the rename rule with the device's name, and link size and ratio edits.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }

    TestCase {
        name: "AssemblyPanel"
        when: windowShown

        property var host: null
        property var page: null
        property var saveLoad: null
        property var mouseMain: null
        property var panel: null
        property var toast: null

        function init() {
            host = createTemporaryObject(hostComponent, root)
            page = host.page
            saveLoad = findChild(page, "item_SaveLoad")
            mouseMain = findChild(page, "mouseMain")
            panel = findChild(page, "controlPannel")
            toast = findChild(page, "dialog_warning")
            findChild(page, "comboBox_Mode").currentIndex = 0
        }

        function test_drop_counts_only_wholly_left_of_panel_data() {
            // The view is 1256 x 776, the panel 330 wide: x in (-926, -88), y in (-118, 570).
            return [
                { tag: "inside", x: -400, y: 100, counts: true },
                { tag: "touching panel edge", x: -88, y: 100, counts: false },
                { tag: "one pixel clear of panel", x: -89, y: 100, counts: true },
                { tag: "over left border", x: -926, y: 100, counts: false },
                { tag: "one pixel clear of left border", x: -925, y: 100, counts: true },
                { tag: "over top border", x: -400, y: -118, counts: false },
                { tag: "over bottom border", x: -400, y: 570, counts: false },
                { tag: "one pixel clear of bottom", x: -400, y: 569, counts: true },
                { tag: "on the palette", x: 20, y: 20, counts: false }
            ]
        }
        function test_drop_counts_only_wholly_left_of_panel(d) {
            compare([mouseMain.width, mouseMain.height, panel.width], [1256, 776, 330])
            compare(panel.dropTile("Joint", "KPL-WJ50-60", d.x, d.y), d.counts)
            compare(page.listModel_3dmodel.count, d.counts ? 1 : 0)
        }

        function test_dropped_rows_are_complete_data() {
            return [
                { tag: "joint", type: "Joint", subtype: "KPL-WJ50-60", name: "Joint0", dy: 132,
                  fields: { reduceRatio: 101, encoderNum: 2, group: "nogroup", baudRate: 1000, cycleTime: 1000000,
                            appId: 1, remote_target: "", remote_target_port: 0 } },
                { tag: "hand", type: "Hand", subtype: "HandRight", name: "Hand0", dy: 132,
                  fields: { rs485BaudRate: 115200, rs485PortName: "COM", remote_local_port: 0 } },
                { tag: "link", type: "Link", subtype: "LinkModel", name: "Link0", dy: 88,
                  fields: { transRate: 1 } }
            ]
        }
        function test_dropped_rows_are_complete(d) {
            verify(panel.dropTile(d.type, d.subtype, -400, 100))
            var row = page.listModel_3dmodel.get(0)
            compare([row.addMethod, row.type, row.subtype, row.name], ["drag", d.type, d.subtype, d.name])
            compare([row.x2d, row.y2d], [-400 + 1256 - 330 + 44, 100 + 70 + d.dy])
            for (var k in d.fields)
                compare(row[k], d.fields[k], k)
            var obj = page.originPoint.get3dModelObj(0)
            if (d.type === "Link")
                compare(obj.linkLength, 200, "a dropped link keeps its model's sizes")
            verify(!W.boxes(obj)[0].isSelect, "not selected")
        }

        function test_real_drag_from_palette() {
            var shadow = findChild(panel, "scr_motor_shadow")
            var tile = findChild(panel, "scr_motor")
            var start = shadow.mapToItem(root, 44, 44)
            mousePress(root, start.x, start.y)
            for (var i = 1; i <= 10; ++i)
                mouseMove(root, start.x - 50 * i, start.y + 30 * i, 10)
            mouseRelease(root, start.x - 500, start.y + 300)
            compare(page.listModel_3dmodel.count, 1)
            compare(page.listModel_3dmodel.get(0).name, "Joint0")
            tryCompare(shadow, "x", tile.x + 20)
            // A drop back on the palette adds nothing.
            mousePress(root, start.x, start.y)
            for (i = 1; i <= 5; ++i)
                mouseMove(root, start.x + 5 * i, start.y + 5 * i, 10)
            mouseRelease(root, start.x + 25, start.y + 25)
            compare(page.listModel_3dmodel.count, 1)
        }

        function selectByPick(obj) {
            mouseMain.pickResult = { objectHit: W.boxes(obj)[0] }
            mouseMain.pickResultLast = mouseMain.pickResult
            panel.init()
            panel.objType = obj.type
            panel.objSubType = obj.subtype
        }

        function test_rename_rule_data() {
            return [
                { tag: "plain", name: "Elbow_2", ok: true },
                { tag: "hyphen", name: "arm-1", ok: true },
                { tag: "init", name: "init", ok: false },
                { tag: "ALL", name: "ALL", ok: false },
                { tag: "taken", name: "Other", ok: false },
                { tag: "own name", name: "Joint0", ok: false },
                { tag: "space", name: "my joint", ok: false },
                { tag: "empty", name: "", ok: false },
                { tag: "non-ASCII", name: "关节", ok: false }
            ]
        }
        function test_rename_rule(d) {
            var j = W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "Joint0" }, "originnode")
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "Other" }, "originnode")
            // the placed joint's own menu made its controller under the joint's name
            var ctrlId = CompositeSys.getCtrlId("Joint0")
            verify(ctrlId >= 0)
            selectByPick(j)
            compare(panel.reName(d.name), d.ok)
            verify(toast.visible)
            compare(toast.warn, !d.ok)
            if (d.ok) {
                compare(j.objName, d.name)
                compare(page.listModel_3dmodel.get(0).name, d.name)
                compare(page.originPoint.nameList, [d.name, "Other"])
                compare(CompositeSys.getName(ctrlId), d.name, "the device follows")
                compare(panel.modelName, d.name)
                compare(toast.handTxt, "名称 '" + d.name + "' 修改成功")
            } else {
                compare(j.objName, "Joint0")
                compare(page.originPoint.nameList, ["Joint0", "Other"])
                compare(CompositeSys.getName(ctrlId), "Joint0")
                compare(toast.handTxt, "名称 '" + d.name + "' 已存在，请避免重复")
            }
            CompositeSys.remove(ctrlId)
        }

        function test_pose_and_size_edits_land_on_the_object() {
            var link = W.place(page, saveLoad, { type: "Link", subtype: "LinkLModel", name: "L" }, "originnode",
                               [10, 20, 30, 0, 45, 0])
            selectByPick(link)
            compare(findChild(panel, "labspin_y").value, 20)
            compare(findChild(panel, "slider_ry").value, 45)
            findChild(panel, "labspin_x").value = 15
            compare(link.position, Qt.vector3d(15, 20, 30))
            findChild(panel, "slider_rz").value = -30
            compare(link.eulerRotation, Qt.vector3d(0, 45, -30))
            findChild(panel, "spBox_len2").value = 250
            compare(link.linkLength2, 250)
            verify(findChild(panel, "spBox_len2").visible, "an L link shows both groups")
            findChild(panel, "spBox_rate").value = 2.5
            compare(link.transRate, 2.5)

            // Nothing selected: edits go nowhere.
            mouseMain.pickInit()
            panel.init()
            verify(!findChild(panel, "col_postureAdjust").visible)
            findChild(panel, "labspin_x").value = 99
            compare(link.position.x, 15)
        }

        function test_size_block_by_link_kind_data() {
            return [
                { tag: "joint", type: "Joint", subtype: "KPL-WJ50-60", sizes: false, second: false, rate: false },
                { tag: "plain", type: "Link", subtype: "LinkModel", sizes: true, second: false, rate: false, label: "横杆" },
                { tag: "cylinder", type: "Link", subtype: "CylinderModel", sizes: true, second: false, rate: false, label: "圆柱" },
                { tag: "U", type: "Link", subtype: "LinkUModel", sizes: true, second: true, rate: false, label: "横杆" },
                { tag: "transmission", type: "Link", subtype: "Transmission", sizes: true, second: true, rate: true, label: "横杆" }
            ]
        }
        function test_size_block_by_link_kind(d) {
            panel.objType = d.type
            panel.objSubType = d.subtype
            compare(findChild(panel, "sizeRows").visible, d.sizes)
            compare(findChild(panel, "spBox_hei2").visible, d.second)
            compare(findChild(panel, "rateRow").visible, d.rate)
            if (d.label)
                compare(findChild(panel, "spBox_len1").text, d.label)
        }

        // In the control mode of the start the panel has no palette and fields; they are made when
        // the assembly mode first shows it, then filled from the object an earlier init() showed,
        // and no edit lands on the object while they are made.
        function test_fields_are_made_when_the_panel_first_shows() {
            var other = createTemporaryObject(hostComponent, root)
            var p = findChild(other.page, "controlPannel")
            var mm = findChild(other.page, "mouseMain")
            compare(p.body, null)
            compare(findChild(p, "labspin_x"), null)
            compare(findChild(p, "scr_motor"), null)
            var link = W.place(other.page, findChild(other.page, "item_SaveLoad"),
                               { type: "Link", subtype: "LinkLModel", name: "L" }, "originnode", [10, 20, 30, 0, 45, 0])
            mm.pickResult = { objectHit: W.boxes(link)[0] }
            mm.pickResultLast = mm.pickResult
            p.init()
            compare(p.modelName, "L")
            findChild(other.page, "comboBox_Mode").currentIndex = 0
            verify(p.body !== null)
            compare(findChild(p, "labspin_y").value, 20)
            compare(findChild(p, "slider_ry").value, 45)
            verify(findChild(p, "scr_motor") !== null)
            compare(link.position, Qt.vector3d(10, 20, 30))
            findChild(p, "labspin_x").value = 15
            compare(link.position, Qt.vector3d(15, 20, 30), "the made fields edit the object")
            var made = p.body
            findChild(other.page, "comboBox_Mode").currentIndex = 1
            findChild(other.page, "comboBox_Mode").currentIndex = 0
            compare(p.body, made, "made once")
        }

        function test_arrow_folds_the_panel() {
            var arrow = findChild(panel, "arrow")
            mouseClick(arrow)
            tryCompare(panel, "width", 0)
            verify(String(arrow.source).indexOf("arrowL") >= 0)
            mouseClick(arrow)
            tryCompare(panel, "width", 330)
            verify(String(arrow.source).indexOf("arrowR") >= 0)
        }
    }
}
