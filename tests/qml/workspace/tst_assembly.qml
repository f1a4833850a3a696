import QtQuick
import QtTest
import "WorkspaceSupport.js" as W

// The assembly view with real picks in the rendered scene: select, clear, the blank menu's paste
// point, hold-drag linking onto attach nodes, refused self-ancestry, transmissions following
// their joint, and the panel following a held object.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }

    TestCase {
        id: testCase
        name: "AssemblyView"
        when: windowShown

        property var host: null
        property var page: null
        property var view: null
        property var saveLoad: null
        property var mouseMain: null
        property var panel: null

        function init() {
            host = createTemporaryObject(hostComponent, root)
            page = host.page
            view = findChild(page, "modelView3D")
            saveLoad = findChild(page, "item_SaveLoad")
            mouseMain = findChild(page, "mouseMain")
            panel = findChild(page, "controlPannel")
            findChild(page, "comboBox_Mode").currentIndex = 0
        }
        function placeAt(row, x, z) {
            return W.place(page, saveLoad, row, "originnode", [x, 0, z, 0, 0, 0])
        }
        function at(node) {
            var p = W.mousePoint(view, node)
            verify(p.x > 0 && p.x < mouseMain.width - panel.width && p.y > 0 && p.y < mouseMain.height,
                   "on screen left of the panel: " + p.x + ", " + p.y)
            return p
        }
        function click(node, button) {
            var p = at(node)
            mouseClick(mouseMain, p.x, p.y, button === undefined ? Qt.LeftButton : button)
        }
        // Press on `from`, hold past the hold interval, drag to `to` (a node or a point), release.
        function holdDrag(from, to) {
            var a = at(from)
            var toNode = !(to.x !== undefined && to.scenePosition === undefined)
            var b = toNode ? at(to) : to
            W.waitPicked(testCase, mouseMain, a, from, "press point")
            if (toNode)
                W.waitPicked(testCase, mouseMain, b, to, "drop point")
            mousePress(mouseMain, a.x, a.y)
            // The hold fires from the mouse area's own timer, late on a loaded machine.
            tryVerify(function () { return mouseMain.holdFlag }, 5000, "press-and-hold took")
            for (var i = 1; i <= 4; ++i)
                mouseMove(mouseMain, a.x + (b.x - a.x) * i / 4, a.y + (b.y - a.y) * i / 4, -1, Qt.LeftButton)
            mouseRelease(mouseMain, b.x, b.y)
            compare(mouseMain.holdFlag, false)
        }

        function test_click_selects_and_empty_click_clears() {
            var joint = placeAt({ type: "Joint", subtype: "KPL-WJ50-60", name: "J0" }, 0, 0)
            var link = placeAt({ type: "Link", subtype: "LinkModel", name: "L0" }, -300, 0)
            waitForRendering(view)
            var jb = W.boxes(joint)[0]
            var lb = W.boxes(link)[0]
            click(jb)
            verify(jb.isSelect && !jb.isPoint)
            compare(panel.modelName, "J0")
            compare(panel.objType, "Joint")
            compare(panel.modelParentName, "originnode")
            click(lb)
            verify(lb.isSelect && !jb.isSelect, "the highlight moves")
            compare([panel.objType, panel.objSubType, panel.modelName], ["Link", "LinkModel", "L0"])
            click(lb)
            verify(lb.isSelect, "clicking the selection again changes nothing")

            mouseClick(mouseMain, 400, 80) // empty scene above the objects
            verify(!lb.isSelect)
            compare(panel.objType, "")
            compare(panel.modelName, "")
            verify(!findChild(panel, "col_postureAdjust").visible)
        }

        function test_right_click_on_empty_keeps_selection() {
            var joint = placeAt({ type: "Joint", subtype: "KPL-WJ50-60", name: "J0" }, 0, 0)
            waitForRendering(view)
            var jb = W.boxes(joint)[0]
            click(jb)
            var menuBlank = findChild(page, "operateMenu_blank")
            mouseClick(mouseMain, 40, 300, Qt.RightButton)
            verify(jb.isSelect)
            compare(mouseMain.pickResultLast.objectHit, jb)
            tryVerify(function () { return menuBlank.opened })
            var expected = view.mapTo3DScene(Qt.vector3d(52, 312, 600))
            verify(W.vecNear(menuBlank.pastePos, expected, 0.01))
            menuBlank.close()

            click(jb, Qt.RightButton)
            tryVerify(function () { return findChild(page, "operateMenu_model").opened })
            findChild(page, "operateMenu_model").close()
        }

        function test_hold_drag_links_onto_attach_node() {
            var joint = placeAt({ type: "Joint", subtype: "KPL-WJ50-60", name: "J0" }, 0, 0)
            var link = placeAt({ type: "Link", subtype: "LinkModel", name: "L0" }, -300, 200)
            waitForRendering(view)
            holdDrag(W.boxes(link)[0], W.boxes(joint)[0])
            compare(link.parent, joint.interFace)
            compare(link.position, Qt.vector3d(0, 0, 0))
            compare(link.eulerRotation, Qt.vector3d(0, 0, 0))
            verify(W.boxes(joint)[0].isPoint, "the target shows as link target")
            compare(panel.modelParentName, "J0")

            // The link now turns with the joint.
            var r = link.sceneRotation
            var before = Qt.quaternion(r.scalar, r.x, r.y, r.z)
            joint.animationDuration = 0
            joint.motorAngle = 90
            tryVerify(function () { return !before.fuzzyEquals(link.sceneRotation, 1e-3) })
        }

        function test_drop_on_empty_or_hand_links_nothing() {
            var link = placeAt({ type: "Link", subtype: "LinkModel", name: "L0" }, -300, 200)
            var hand = placeAt({ type: "Hand", subtype: "HandRight", name: "H0" }, 200, 0)
            waitForRendering(view)
            var lb = W.boxes(link)[0]
            holdDrag(lb, { x: 5, y: 5 })
            compare(link.parent, page.originPoint)
            verify(!lb.isSelect)
            holdDrag(lb, W.boxes(hand)[0])
            compare(link.parent, page.originPoint)
            verify(!lb.isSelect && !W.boxes(hand)[0].isSelect, "both highlights go")
        }

        function test_self_ancestor_refused() {
            var joint = placeAt({ type: "Joint", subtype: "KPL-WJ50-60", name: "J0" }, 0, 0)
            var link = W.place(page, saveLoad, { type: "Link", subtype: "LinkModel", name: "L0" }, "J0",
                               [0, 0, 0, 0, 0, 90])
            var j2 = W.place(page, saveLoad, { type: "Joint", subtype: "KPL-WJ50-60", name: "J1" }, "L0",
                             [0, 0, 0, 0, 0, 0])
            waitForRendering(view)
            holdDrag(W.boxes(joint)[0], W.boxes(j2)[0])
            compare(joint.parent, page.originPoint, "the parent stays")
            compare(j2.parent, link.interFace)
        }

        function test_transmission_follows_its_joint() {
            var joint = placeAt({ type: "Joint", subtype: "KPL-WJ50-60", name: "J0" }, 0, 0)
            var other = placeAt({ type: "Link", subtype: "LinkModel", name: "L0" }, 250, 0)
            var trans = placeAt({ type: "Link", subtype: "Transmission", name: "T0" }, -300, 150)
            waitForRendering(view)
            holdDrag(W.boxes(trans)[0], W.boxes(joint)[0])
            compare(trans.motorObj, joint)
            waitForRendering(view)
            holdDrag(W.boxes(trans)[0], W.boxes(other)[0])
            compare(trans.parent, other.interFace)
            compare(trans.motorObj, null, "on a link it follows no joint")
        }

        function test_hold_on_other_object_moves_panel_and_edits_with_it() {
            var a = placeAt({ type: "Joint", subtype: "KPL-WJ50-60", name: "A" }, 0, 0)
            var b = placeAt({ type: "Joint", subtype: "KPL-WJ50-60", name: "B" }, -300, 100)
            waitForRendering(view)
            click(W.boxes(a)[0])
            compare(panel.modelName, "A")
            var p = at(W.boxes(b)[0])
            mousePress(mouseMain, p.x, p.y)
            tryVerify(function () { return mouseMain.holdFlag }, 5000, "press-and-hold took")
            mouseRelease(mouseMain, p.x, p.y)
            compare(panel.modelName, "B", "the panel follows the held object")
            var bx = b.position.x
            var spin = findChild(panel, "labspin_x")
            spin.value = spin.value + 5
            compare(b.position.x, bx + 5, "the edit lands on the held object")
            compare(a.position.x, 0)
        }
    }
}
