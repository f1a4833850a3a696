import QtQuick
import QtTest
import "WorkspaceSupport.js" as W

// End to end: build a robot of two joints, a link and a hand by dragging from the palette and
// linking by hold-drag in the rendered scene, save it, start a fresh page, load it: the file equals
// the golden one and the rebuilt scene matches. Screenshots of assembly mode in both themes.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }

    TestCase {
        id: testCase
        name: "WorkspaceEndToEnd"
        when: windowShown

        property var host: null
        property var page: null
        property var view: null
        property var mouseMain: null
        property var panel: null

        function makeHost() {
            host = hostComponent.createObject(root)
            page = host.page
            view = findChild(page, "modelView3D")
            mouseMain = findChild(page, "mouseMain")
            panel = findChild(page, "controlPannel")
            findChild(page, "comboBox_Mode").currentIndex = 0
            waitForRendering(view)
        }
        function dragTile(shadowName, dx, dy) {
            var shadow = findChild(panel, shadowName)
            var start = shadow.mapToItem(root, 44, 44)
            mousePress(root, start.x, start.y)
            for (var i = 1; i <= 10; ++i)
                mouseMove(root, start.x + dx * i / 10, start.y + dy * i / 10, 10)
            mouseRelease(root, start.x + dx, start.y + dy)
            tryCompare(shadow, "x", findChild(panel, shadowName.replace("_shadow", "")).x + 20)
        }
        function at(node) { return W.mousePoint(view, node) }
        function holdDrag(from, to) {
            waitForRendering(view)
            var a = at(W.boxes(from)[0])
            var b = at(W.boxes(to)[0])
            W.waitPicked(testCase, mouseMain, a, W.boxes(from)[0], "press point")
            W.waitPicked(testCase, mouseMain, b, W.boxes(to)[0], "drop point")
            mousePress(mouseMain, a.x, a.y)
            wait(400)
            for (var i = 1; i <= 4; ++i)
                mouseMove(mouseMain, a.x + (b.x - a.x) * i / 4, a.y + (b.y - a.y) * i / 4, -1, Qt.LeftButton)
            mouseRelease(mouseMain, b.x, b.y)
        }
        function byName(name) {
            for (var i = 0; i < page.listModel_3dmodel.count; ++i) {
                var o = page.originPoint.get3dModelObj(i)
                if (o && o.objName === name)
                    return o
            }
            return null
        }
        function fixed(v) { return [v.x, v.y, v.z].map(function (n) { return Math.round(n * 1000) / 1000 }) }
        function summary() {
            var out = []
            for (var i = 0; i < page.listModel_3dmodel.count; ++i) {
                var o = page.originPoint.get3dModelObj(i)
                var row = page.listModel_3dmodel.get(i)
                out.push({ name: o.objName, type: o.type, parent: o.parent.root.objName, pos: fixed(o.position),
                           rot: fixed(o.eulerRotation), scene: fixed(o.scenePosition),
                           group: row.type === "Hand" || row.type === "Joint" ? row.group : "",
                           ratio: row.type === "Joint" ? row.reduceRatio : 0,
                           remote: row.type === "Joint" ? row.remote_target + "@" + row.remote_target_ip : "" })
            }
            var cams = view.listModel_camera
            for (i = 0; i < cams.count; ++i)
                out.push({ camera: cams.get(i).key, at: [cams.get(i).x, cams.get(i).y, cams.get(i).z] })
            return out
        }

        function test_build_save_restart_load() {
            makeHost()
            dragTile("scr_motor_shadow", -700, 150)
            dragTile("scr_motor_shadow", -450, 300)
            dragTile("scr_link_shadow", -750, 350)
            dragTile("scr_hand_shadow", -300, 420)
            var names = []
            for (var i = 0; i < page.listModel_3dmodel.count; ++i)
                names.push(page.listModel_3dmodel.get(i).name)
            compare(names, ["Joint0", "Joint1", "Link0", "Hand0"])

            holdDrag(byName("Link0"), byName("Joint0"))
            compare(byName("Link0").parent, byName("Joint0").interFace)
            holdDrag(byName("Joint1"), byName("Link0"))
            compare(byName("Joint1").parent, byName("Link0").interFace)
            holdDrag(byName("Hand0"), byName("Joint1"))
            compare(byName("Hand0").parent, byName("Joint1").interFace)

            // Settings the control mode would make: a group, a ratio, a remote target, a view.
            var list = page.listModel_3dmodel
            list.setProperty(0, "group", "arm")
            list.setProperty(1, "group", "arm")
            list.setProperty(1, "reduceRatio", 51)
            list.setProperty(0, "remote_target", "pc2")
            host.remoteTargets.append({ key: "pc2", value: "pc2", ip: "127.0.0.9", localip: "127.0.0.1",
                                        targetPort: 2222, localPort: 3333 })
            view.listModel_camera.append({ key: "近景", x: 0, y: 500, z: 800, rx: -20, ry: 0, rz: 0 })
            byName("Link0").eulerRotation = Qt.vector3d(0, 0, 90)
            byName("Link0").linkLength = 150

            var file = testDataDir + "/robot.json"
            verify(findChild(page, "item_SaveLoad").itemSave(file))
            var saved = WorkspaceProbe.readFile(file)
            var golden = WorkspaceProbe.readFile(WorkspaceProbe.sourceDir() + "/data/robot.json")
            if (saved !== golden)
                WorkspaceProbe.print("saved workspace:\n" + saved)
            compare(saved, golden, "the saved file equals the golden file")
            var before = summary()

            host.destroy()
            wait(50)
            makeHost()
            compare(page.listModel_3dmodel.count, 0)
            compare(findChild(page, "item_SaveLoad").itemLoad(file), 0)
            waitForRendering(view)
            // The file lists joints, hands, then links, so rows are compared by name; the only
            // other difference: a loaded joint has its target's addresses from the file.
            before[0].remote = "pc2@127.0.0.9"
            var after = summary()
            var byKey = function (a, b) {
                var ka = a.name || ("~" + a.camera), kb = b.name || ("~" + b.camera)
                return ka < kb ? -1 : ka > kb ? 1 : 0
            }
            var cams = function (list) { return list.filter(function (e) { return e.camera !== undefined }) }
            compare(JSON.stringify(cams(after)), JSON.stringify(cams(before)), "camera views in order")
            before.sort(byKey)
            after.sort(byKey)
            for (var k = 0; k < Math.max(after.length, before.length); ++k)
                compare(JSON.stringify(after[k]), JSON.stringify(before[k]), "entry " + k)
            compare(byName("Link0").linkLength, 150)
            var rt = findChild(page, "remoteTargetListModel")
            compare(rt.get(rt.count - 1).value, "pc2")

            // A look at the built robot, selected, in both themes.
            mouseClick(mouseMain, at(W.boxes(byName("Link0"))[0]).x, at(W.boxes(byName("Link0"))[0]).y)
            host.theme.currentTheme = 0
            waitForRendering(view)
            verify(WorkspaceProbe.grab(page, "ws_assembly_dark.png"))
            host.theme.currentTheme = 1
            waitForRendering(view)
            verify(WorkspaceProbe.grab(page, "ws_assembly_light.png"))
            host.theme.currentTheme = 0
            host.destroy()
        }
    }
}
