import QtQuick
import QtTest
import "WorkspaceSupport.js" as W

// The assembly menus: paste suffixes, paste pose and records, delete alone or with children,
// replace keeping name, pose and children, a transmission on a transmission after load, paste or
// replace, material change, and clear all.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }

    TestCase {
        name: "AssemblyMenus"
        when: windowShown

        property var host: null
        property var page: null
        property var saveLoad: null
        property var mouseMain: null
        property var menu: null

        function init() {
            host = createTemporaryObject(hostComponent, root)
            page = host.page
            saveLoad = findChild(page, "item_SaveLoad")
            mouseMain = findChild(page, "mouseMain")
            menu = findChild(page, "assembleView").item_menu
            findChild(page, "comboBox_Mode").currentIndex = 0
        }
        function pick(obj) { return { objectHit: W.boxes(obj)[0] } }
        function names() {
            var out = []
            for (var i = 0; i < page.listModel_3dmodel.count; ++i)
                out.push(page.listModel_3dmodel.get(i).name)
            return out
        }
        function robot() {
            var j = W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "Joint0", appId: 5,
                                              canType: 2, reduceRatio: 51 }, "originnode", [0, 0, 0, 0, 90, 0])
            var l = W.place(page, saveLoad, { type: "Link", subtype: "LinkModel", name: "Link0", linkLength: 120 },
                            "Joint0", [0, 0, 0, 0, 0, 90])
            var h = W.place(page, saveLoad, { type: "Hand", subtype: "HandRight", name: "Hand0" }, "Link0",
                            [5, 0, 0, 0, 0, 0])
            return { j: j, l: l, h: h }
        }

        function test_paste_suffixes() {
            var r = robot()
            menu.copyObj(pick(r.j))
            menu.pasteObj(menu.copyResult.objectHit, Qt.vector3d(100, 0, 0))
            menu.pasteObj(menu.copyResult.objectHit, Qt.vector3d(200, 0, 0))
            compare(names(), ["Joint0", "Link0", "Hand0", "Joint0_1", "Joint0_2"])
            menu.pasteObj(menu.copyResult.objectHit, Qt.vector3d(300, 0, 0), false)
            compare(names().slice(5), ["Joint0_3", "Link0_3", "Hand0_3"])
            var op = page.originPoint
            compare(op.get3dModelObj(6).parent, op.get3dModelObj(5).interFace)
            compare(op.get3dModelObj(7).parent, op.get3dModelObj(6).interFace)
            compare(op.get3dModelObj(7).position, Qt.vector3d(5, 0, 0), "attached copies keep their local pose")
        }

        function test_paste_suffix_skips_taken_child_names() {
            var r = robot()
            W.place(page, saveLoad, { type: "Link", subtype: "LinkModel", name: "Link0_1" }, "originnode")
            menu.copyObj(pick(r.j))
            menu.pasteObj(menu.copyResult.objectHit, Qt.vector3d(0, 0, 0), false)
            compare(names().slice(4), ["Joint0_2", "Link0_2", "Hand0_2"])
        }

        function test_pasted_top_copy_takes_scene_orientation_and_full_record() {
            var r = robot()
            menu.copyObj(pick(r.l))
            menu.pasteObj(menu.copyResult.objectHit, Qt.vector3d(40, 50, 60))
            var copy = page.originPoint.get3dModelObj(3)
            compare(copy.parent, page.originPoint)
            compare(copy.position, Qt.vector3d(40, 50, 60))
            verify(copy.sceneRotation.fuzzyEquals(r.l.sceneRotation, 1e-4),
                   "scene rotation of a link on a turned joint: " + copy.eulerRotation)
            compare(copy.linkLength, 120)

            menu.copyObj(pick(r.j))
            menu.pasteObj(menu.copyResult.objectHit, Qt.vector3d(0, 0, 0))
            var row = page.listModel_3dmodel.get(4)
            compare([row.reduceRatio, row.baudRate, row.cycleTime, row.appId], [51, 1000, 1000000, 1],
                    "a top-level copy takes the ratio, and defaults for what it does not copy")
            menu.pasteObj(menu.copyResult.objectHit, Qt.vector3d(0, 0, 0), false)
            var attached = page.listModel_3dmodel.get(6) // Link0_2 under Joint0_2
            compare(attached.name, "Link0_2")
        }

        function test_delete_only_this_keeps_children_in_place() {
            var r = robot()
            var where = r.l.scenePosition
            var turn = r.l.sceneRotation
            var handWhere = r.h.scenePosition
            menu.deleteObj(W.boxes(r.j)[0], true)
            compare(names(), ["Link0", "Hand0"])
            compare(r.l.parent, page.originPoint)
            verify(W.vecNear(r.l.scenePosition, where, 1e-3))
            verify(r.l.sceneRotation.fuzzyEquals(turn, 1e-4))
            verify(W.vecNear(r.h.scenePosition, handWhere, 1e-3), "what hangs below moves along")
            compare(page.originPoint.nameList, ["Link0", "Hand0"])
            compare(mouseMain.pickResult, null)
        }

        function test_delete_with_children_removes_subtree() {
            var r = robot()
            W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ30-40", name: "Other" }, "originnode")
            menu.deleteObj(W.boxes(r.l)[0], false)
            compare(names(), ["Joint0", "Other"])
            compare(page.originPoint.nameList, ["Joint0", "Other"])
        }

        function test_replace_keeps_name_pose_and_children() {
            var r = robot()
            r.j.position = Qt.vector3d(7, 8, 9)
            mouseMain.pickResult = pick(r.j)
            menu.copyReObj(mouseMain.pickResult)
            menu.replaceObj(menu.replaceResult, 0, 6)
            var n = page.originPoint.get3dModelObj(0)
            verify(n !== r.j)
            compare([n.subtype, n.objName], ["KPL-WJ100-120", "Joint0"])
            compare(n.position, Qt.vector3d(7, 8, 9))
            compare(n.eulerRotation.y, 90)
            compare(r.l.parent, n.interFace)
            compare(r.l.eulerRotation.z, 90)
            compare(page.originPoint.nameList, ["Joint0", "Link0", "Hand0"])
            compare(page.listModel_3dmodel.get(0).subtype, "KPL-WJ50-60", "the record's subtype stays")
            compare(mouseMain.pickResult, null)

            // The saved file names the new model.
            verify(saveLoad.itemSave(testDataDir + "/replaced.json"))
            compare(JSON.parse(WorkspaceProbe.readFile(testDataDir + "/replaced.json"))[0].subtype, "KPL-WJ100-120")
        }

        function test_replace_entries_by_type_data() {
            return [
                { tag: "joint", row: { type: "Joint", subtype: "KPL-WJ50-60" }, count: 7, first: "KPL-WJ30-40" },
                { tag: "hand", row: { type: "Hand", subtype: "HandRight" }, count: 2, first: "右手" },
                { tag: "link", row: { type: "Link", subtype: "LinkModel" }, count: 5, first: "连杆" }
            ]
        }
        function test_replace_entries_by_type(d) {
            var row = { name: "X" }
            row.type = d.row.type
            row.subtype = d.row.subtype
            var obj = W.place(page, saveLoad, row, "originnode")
            mouseMain.pickResult = pick(obj)
            menu.makeEntries()
            var sub = findChild(page, "menu_replace")
            sub.aboutToShow()
            compare(sub.count, d.count)
            compare(sub.itemAt(0).text, d.first)
        }

        // A transmission hung on another transmission takes its angle from the joint the first one
        // hangs on, however the chain came to be: loaded from a file, pasted, or a link replaced.
        function test_transmission_on_a_transmission_follows_the_joint_data() {
            return [{ tag: "load" }, { tag: "paste" }, { tag: "replace" }]
        }
        function test_transmission_on_a_transmission_follows_the_joint(d) {
            var op = page.originPoint
            var j = W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "J" }, "originnode")
            var t1 = W.place(page, saveLoad, { type: "Link", subtype: "Transmission", name: "T1", transRate: 2 }, "J")
            var t2 = W.place(page, saveLoad, { type: "Link", subtype: d.tag === "replace" ? "LinkModel" : "Transmission",
                                               name: "T2" }, "T1")
            if (d.tag === "load") {
                verify(saveLoad.itemSave(testDataDir + "/chain.json"))
                compare(saveLoad.itemLoad(testDataDir + "/chain.json"), 0)
                j = op.get3dModelObj(0)
                t1 = op.get3dModelObj(1)
                t2 = op.get3dModelObj(2)
            } else if (d.tag === "paste") {
                menu.copyObj(pick(j))
                menu.pasteObj(menu.copyResult.objectHit, Qt.vector3d(300, 0, 0), false)
                compare(names().slice(3), ["J_1", "T1_1", "T2_1"])
                j = op.get3dModelObj(3)
                t1 = op.get3dModelObj(4)
                t2 = op.get3dModelObj(5)
            } else {
                mouseMain.pickResult = pick(t2)
                menu.copyReObj(mouseMain.pickResult)
                menu.replaceObj(menu.replaceResult, 2, 3)
                t2 = op.get3dModelObj(2)
                compare(t2.subtype, "Transmission")
            }
            compare(t1.motorObj, j)
            compare(t2.motorObj, t1)
            j.motorAngle = 30
            tryCompare(t1, "motorAngle", 30)
            tryCompare(t2, "motorAngle", 30, 5000, "the second transmission turns with the joint")
        }

        // Both menus get their entries when either first opens, in the order they show them.
        function test_entries_are_made_when_a_menu_first_opens() {
            var model = menu.operateMenu_model
            var blank = menu.operateMenu_blank
            compare([model.count, blank.count], [0, 0], "no entries before the first opening")
            verify(findChild(page, "menu_replace") === null)
            blank.popup()
            tryCompare(blank, "opened", true)
            var texts = []
            for (var i = 0; i < blank.count; ++i)
                texts.push(blank.itemAt(i).text)
            compare(texts, ["粘贴（仅此项）", "粘贴（含子项）", undefined, "另存为", "加载", "全部清除"])
            verify(blank.height >= 5 * 30, "the open menu is as high as its entries")
            compare(model.count, 5)
            compare(model.itemAt(1).subMenu, findChild(page, "menu_replace"))
            compare(model.itemAt(1).iconSource, "qrc:/imgs/DiyImgs/menu/replace.png")
            blank.close()
            tryCompare(blank, "visible", false)
            model.popup()
            tryCompare(model, "opened", true)
            compare(model.count, 5, "made once")
            model.close()
            tryCompare(model, "visible", false)
        }

        function test_change_material_only_for_links() {
            var r = robot()
            menu.makeEntries()
            var item = findChild(page, "changeMaterialItem")
            mouseMain.pickResult = pick(r.j)
            verify(!item.enabled)
            mouseMain.pickResult = pick(r.h)
            verify(!item.enabled)
            mouseMain.pickResult = pick(r.l)
            mouseMain.pickResultLast = mouseMain.pickResult
            verify(item.enabled)
            item.triggered()
            compare(r.l.materialIndex, 1)
            item.triggered()
            compare(r.l.materialIndex, 0)
        }

        function test_paste_disabled_after_copied_object_goes_data() {
            return [{ tag: "clear all", clear: true }, { tag: "deleted", clear: false }]
        }
        function test_paste_disabled_after_copied_object_goes(d) {
            var r = robot()
            var blank = findChild(page, "operateMenu_blank")
            menu.copyObj(pick(r.h))
            blank.aboutToShow()
            verify(blank.pasteAvailable)
            compare(page.originPoint.getName("Hand"), "Hand1")
            if (d.clear)
                page.originPoint.itemClear()
            else
                menu.deleteObj(W.boxes(r.h)[0], true)
            wait(0)
            blank.aboutToShow()
            verify(!blank.pasteAvailable)
            compare(page.originPoint.getName("Hand"), "Hand2", "the counters go on")
        }
    }
}
