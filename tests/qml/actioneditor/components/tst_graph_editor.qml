import QtQuick
import QtTest
import "qrc:/qml/UserDef/Dialog/actionEditor"
import "qrc:/qml/UserDef/Dialog/actionEditor/sideToolBar"
import "../../support/WindowChecks.js" as Checks

// The graph editor against the real action store: connections, copies, deletion, ids, the
// side tool bar's saves with the name dialog, panning and the running state.
Item {
    id: mainWindow
    width: 1200
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Component { id: editorComponent; ActionNodeEditor { width: 1200; height: 800 } }
    Component { id: groupComponent
        SideMenuButtonGroup {
            layout.spacing: 0
            SideMenuButton { objectName: "top"; position: "top" }
            SideMenuButton { objectName: "middle"; position: "middle" }
            SideMenuButton { objectName: "middle2"; position: "middle" }
            SideMenuButton { objectName: "bottom"; position: "bottom" }
        }
    }

    TestCase {
        id: testCase
        name: "GraphEditor"
        when: windowShown && config.status === Loader.Ready

        property var editor: null
        readonly property string file: "editor.xml"

        function init() {
            ActionFiles.remove(file)
            verify(CompositeSys.createActionFile(file))
            editor = createTemporaryObject(editorComponent, mainWindow)
            verify(editor !== null)
            closePrompts()
        }

        // The prompts opened so far, oldest first: on the name dialog's layer in the editor's
        // window, where the side tool bar shows them.
        property var promptTexts: []
        property var promptItems: []
        function prompts() {
            if (!editor)
                return promptTexts.slice()
            var p
            var layer = editor.sideMenu.nameDialog.parent
            verify(layer !== null)
            verify(findChild(mainWindow, "dialogPrompt") === null, "none on the main window")
            while ((p = findChild(layer, "dialogPrompt")) !== null) {
                p.objectName = "seenPrompt"
                promptItems.push(p)
                promptTexts.push(p.text)
            }
            return promptTexts.slice()
        }
        function closePrompts() {
            prompts()
            for (var i = 0; i < promptItems.length; ++i) {
                if (promptItems[i])
                    promptItems[i].close()
            }
            promptItems = []
            promptTexts = []
        }

        function added(type, fields) {
            var info = fields === undefined ? {} : fields
            info.nodeType = type
            editor.addNode(info)
            var view = editor.getNodeRepeater(type)
            return view.itemAt(view.count - 1)
        }
        function link(from, to, portId) {
            editor.connRepeater.connPorts(from.getPort(portId === undefined ? "out0" : portId), to.getPort("in0"))
        }
        function pairs() {
            return editor.connSerialize().map(function (c) { return c.fromNodeId + "." + c.fromPortId + ">" + c.toNodeId })
        }

        // Requests on one output: at most one connection, replaced by the next.
        function test_connectionRequests() {
            var a = added("CommandNode", { id: "a" })
            var b = added("CommandNode", { id: "b" })
            var c = added("CommandNode", { id: "c" })
            link(a, b)
            link(c, b)
            compare(pairs(), ["a.out0>b", "c.out0>b"], "an input takes any number")
            link(a, c)
            compare(pairs(), ["c.out0>b", "a.out0>c"], "the new connection replaces the old, at the end")
            link(a, c)
            compare(pairs(), ["c.out0>b", "a.out0>c"], "an existing pair is left alone (Connection exists!)")
            editor.connRepeater.connPorts(a.getPort("out0"), null)
            compare(pairs(), ["c.out0>b"], "a drop off every input disconnects")
            link(a, a)
            compare(pairs(), ["c.out0>b", "a.out0>a"], "a node may feed itself")
            compare(editor.nodeSerialize()[1].nextId, "a")
        }

        function test_dragInTheEditorConnects() {
            var a = added("CommandNode", { id: "a", x: 100, y: 300 })
            var b = added("CommandNode", { id: "b", x: 500, y: 300 })
            var out = a.getPort("out0")
            var target = out.mapFromItem(null, b.getPort("in0").globalCenter.x, b.getPort("in0").globalCenter.y)
            mousePress(out, 12, 12)
            mouseMove(out, 60, 20)
            verify(editor.connGuid.visible, "the preview shows while dragging")
            mouseMove(out, target.x, target.y)
            mouseRelease(out, target.x, target.y)
            verify(!editor.connGuid.visible)
            compare(pairs(), ["a.out0>b"])
        }

        function test_deleteRemovesItsConnections() {
            var a = added("CommandNode", { id: "a" })
            var cond = added("ConditionNode", { id: "k" })
            var b = added("CommandNode", { id: "b" })
            var c = added("CommandNode", { id: "c" })
            link(a, b)
            link(cond, b, "outTrue")
            link(cond, c, "outFalse")
            link(b, c)
            editor.deleteNode(b)
            compare(editor.getNode("b"), null)
            compare(pairs(), ["k.outFalse>c"])
            var records = editor.nodeSerialize()
            var byId = {}
            records.forEach(function (r) { byId[r.id] = r })
            compare(byId.a.nextId, "")
            compare(byId.k.trueBranch, "$quit$")
            compare(byId.k.falseBranch, "c")
            editor.deleteNode(c)
            verify(!("falseBranch" in editor.nodeSerialize().filter(function (r) { return r.id === "k" })[0]))
        }

        function test_copyLiesBesideWithANewId() {
            var a = added("WaitNode", { id: "w", x: 100, y: 80, name: "Wait" })
            var b = added("CommandNode", { id: "b" })
            link(a, b)
            a.x = 140
            a.tol = "0.5"
            a.title = "Renamed"
            editor.duplicateNode(a)
            compare(editor.waitNodeModel.count, 2)
            var copy = editor.getNodeRepeater("WaitNode").itemAt(1)
            verify(copy.nodeId !== "w")
            verify(/^node_[0-9a-z]{1,8}$/.test(copy.nodeId), copy.nodeId)
            compare(copy.x, 190)
            compare(copy.y, 130)
            compare(copy.tol, "0.5", "the copy carries what the node shows")
            compare(copy.title, "Renamed")
            compare(pairs(), ["w.out0>b"], "the copy is unconnected")
            editor.duplicateNode(editor.nodeStart)
            compare(editor.getAllNodes().length, 4, "the start node is never copied")
        }

        function test_uniqueIdsForIdlessRecords() {
            for (var i = 0; i < 5; ++i)
                editor.addNode({ nodeType: "CommandNode", cmdText: "L" + i })
            var ids = {}
            var nodes = editor.getAllNodes()
            for (var j = 0; j < nodes.length; ++j) {
                verify(!(nodes[j].nodeId in ids), "unique " + nodes[j].nodeId)
                verify(/^node_[0-9a-z]{1,8}$/.test(nodes[j].nodeId))
                ids[nodes[j].nodeId] = true
            }
            var lone = editor.getNodeRepeater("CommandNode").itemAt(0)
            compare(lone.x, 0, "no position: (0, 0)")
            compare(lone.title, "Node", "no name: \"Node\"")
        }

        // Lookup by id follows the nodes: a new id, a deletion, a clear; where two nodes share an
        // id (a file may hold that) the first in getAllNodes order is found, and the other once
        // the first is gone.
        function test_lookupByIdFollowsTheNodes() {
            var a = added("CommandNode", { id: "a" })
            var w = added("WaitNode", { id: "w" })
            compare(editor.getNode("a"), a)
            compare(editor.getNode(editor.nodeStart.nodeId), editor.nodeStart)
            a.nodeId = "a2"
            compare(editor.getNode("a"), null, "the old id is gone")
            compare(editor.getNode("a2"), a)
            editor.addNode({ nodeType: "StartNode", id: "s9" })
            compare(editor.getNode("s9"), editor.nodeStart, "the start node under the id a record gave it")
            var twin = added("RandNode", { id: "w" })
            var first = added("CommandNode", { id: "w" })
            compare(editor.getNode("w"), first, "the command view comes first in getAllNodes")
            editor.deleteNode(first)
            compare(editor.getNode("w"), twin, "then the random view")
            editor.deleteNode(twin)
            compare(editor.getNode("w"), w, "then the wait view")
            editor.deleteNode(w)
            compare(editor.getNode("w"), null)
            editor.clearScene()
            compare(editor.getNode("a2"), null, "a clear empties the index")
            compare(editor.getNode("s9"), editor.nodeStart)
        }

        function test_refusedRecords_data() {
            return [
                { tag: "no type", record: { name: "x" }, warning: "未指定节点类型" },
                { tag: "unknown type", record: { nodeType: "Bogus" }, warning: "无效的节点类型 Bogus" },
                { tag: "empty type", record: { nodeType: "" }, warning: "无效的节点类型 " },
                { tag: "script node", record: { nodeType: "JavaScriptNode" }, warning: "无法获取节点模型 JavaScriptNode" },
                { tag: "a number of no kind", record: { nodeType: 42 }, warning: "无法获取节点模型 42" }
            ]
        }
        function test_refusedRecords(data) {
            ignoreWarning(data.warning)
            editor.addNode(data.record)
            compare(editor.getAllNodes().length, 1)
        }

        function test_startRecordMovesTheStartNode() {
            editor.addNode({ nodeType: "StartNode", x: "12.5", y: "-3", id: "s1", name: "ignored" })
            compare(editor.nodeStart.x, 12.5)
            compare(editor.nodeStart.nodeId, "s1")
            compare(editor.nodeStart.title, "开始", "a loaded start node keeps its own title")
            var start = editor.nodeSerialize()[0]
            compare(start.x, 13)
            compare(start.xmlTag, "start")
        }

        function test_saveTwiceGivesTheSameRecords() {
            var a = added("ConditionNode", { id: "k", cmdText: "position > 1", targetObject: "J1" })
            var b = added("RandNode", { id: "r", rmax: 3 })
            link(a, b, "outTrue")
            compare(editor.nodeSerialize(), editor.nodeSerialize())
            compare(editor.connSerialize(), editor.connSerialize())
        }

        function test_clearKeepsTheStartId() {
            var id = editor.nodeStart.nodeId
            added("CommandNode", {})
            editor.canvasOffsetX = 30
            editor.actionName = "A"
            editor.fileName = file
            editor.nodeStart.x = 300
            editor.clearScene()
            compare(editor.getAllNodes().length, 1)
            compare(editor.connectionModel.count, 0)
            compare(editor.nodeStart.nodeId, id)
            compare(editor.nodeStart.x, 50)
            compare(editor.canvasOffsetX, 0)
            compare(editor.actionName, "")
            compare(editor.fileName, "")
        }

        function test_panningAndMenuPlacement() {
            var pan = findChild(editor, "panArea")
            mousePress(pan, 600, 400)
            mouseMove(pan, 640, 380)
            mouseMove(pan, 650, 370)
            mouseRelease(pan, 650, 370)
            compare(editor.canvasOffsetX, 50)
            compare(editor.canvasOffsetY, -30)
            compare(editor.nodesContainer.x, 50)
            compare(findChild(editor, "offsetText").text, "offset:(50,-30)")
            compare(findChild(editor, "scaleText").text, "scale: 1.00")
            tryCompare(editor.infoRow, "opacity", 1, 1000)
            tryCompare(editor.infoRow, "opacity", 0, 3000)
            mouseClick(pan, 300, 200, Qt.RightButton)
            tryVerify(function () { return editor.editorMenu.opened })
            compare(editor.editorMenu.x, 250, "the menu opens where clicked, in node-layer terms")
            compare(editor.editorMenu.y, 230)
            mouseClick(findChild(editor.editorMenu.contentItem, "addWaitNode"))
            var wait = editor.getNodeRepeater("WaitNode").itemAt(0)
            compare(wait.x, 250)
            compare(wait.y, 230)
            compare(wait.timeOut, "10000")
            editor.resetOffset()
            compare(findChild(editor, "offsetText").text, "offset:(0,0)")
        }

        function test_pressOnANodeNeverPans() {
            var a = added("CommandNode", { id: "a", x: 100, y: 100 })
            mousePress(a, 10, 45)
            mouseMove(a, 80, 90)
            mouseRelease(a, 80, 90)
            compare(editor.canvasOffsetX, 0)
            compare(editor.canvasOffsetY, 0)
            compare(a.x, 100, "nor does a press on the body drag the node")
        }

        // What a pan and a node drag repaint, counted per surface over several rendered frames:
        // a pan none, a drag only the dragged node's connections; the curves' ends stay
        // on their ports' centres in the window throughout.
        function test_repaintsOfPanAndDrag() {
            var a = added("CommandNode", { id: "a", x: 100, y: 100 })
            var b = added("CommandNode", { id: "b", x: 400, y: 100 })
            var c = added("CommandNode", { id: "c", x: 400, y: 400 })
            var d = added("CommandNode", { id: "d", x: 700, y: 400 })
            link(a, b)
            link(b, c)
            link(c, d)
            var paints = {}
            var count = function (name, surface) {
                paints[name] = 0
                surface.paint.connect(function () { paints[name] += 1 })
            }
            count("guide", editor.connGuid.surface)
            for (var i = 0; i < editor.connRepeater.count; ++i) {
                var conn = editor.connRepeater.itemAt(i)
                count(conn.fromNodeId + ">" + conn.toNodeId, conn.surface)
            }
            var endsOnPorts = function (when) {
                for (var i = 0; i < editor.connRepeater.count; ++i) {
                    var conn = editor.connRepeater.itemAt(i)
                    var s = conn.mapToItem(null, conn.localStart.x, conn.localStart.y)
                    var e = conn.mapToItem(null, conn.localEnd.x, conn.localEnd.y)
                    compare(s, conn.fromPort.mapToItem(null, 12, 12), when + ": start of " + conn.fromNodeId)
                    compare(e, conn.toPort.mapToItem(null, 12, 12), when + ": end of " + conn.fromNodeId)
                    compare(conn.startPoint, s, when + ": the output's window centre")
                    compare(conn.endPoint, e, when + ": the input's window centre")
                }
            }
            var reset = function () {
                wait(100)
                for (var key in paints)
                    paints[key] = 0
            }
            // A press on `item`, then moves by `steps` from there (in the editor: the item moves).
            var frames = function (item, x0, y0, steps) {
                var p = item.mapToItem(editor, x0, y0)
                mousePress(item, x0, y0)
                for (var k = 0; k < steps.length; ++k) {
                    mouseMove(editor, p.x + steps[k].x, p.y + steps[k].y)
                    wait(30)
                }
                var last = steps[steps.length - 1]
                mouseRelease(editor, p.x + last.x, p.y + last.y)
                wait(100)
            }
            reset()
            frames(findChild(editor, "panArea"), 600, 700, [Qt.point(-20, -10), Qt.point(-60, -30), Qt.point(-150, -70)])
            compare(editor.canvasOffsetX, -150)
            compare(paints, { guide: 0, "a>b": 0, "b>c": 0, "c>d": 0 },
                    "a pan repaints no connection: " + JSON.stringify(paints))
            endsOnPorts("after the pan")

            reset()
            frames(findChild(b, "nodeTitleBar"), 20, 10, [Qt.point(15, 20), Qt.point(40, 50), Qt.point(60, 90)])
            compare(b.x, 460)
            verify(paints["a>b"] >= 3 && paints["b>c"] >= 3, JSON.stringify(paints))
            compare(paints, { guide: 0, "a>b": paints["a>b"], "b>c": paints["b>c"], "c>d": 0 },
                    "a drag repaints only the dragged node's connections: " + JSON.stringify(paints))
            endsOnPorts("after the drag")
        }

        // The grid's lines lie at (offset remainder 20) + 20·k, dashed 2 on 3 off from the view's
        // edge, with the red x axis at y = offsetY and the green y axis at x = offsetX; a pan
        // shifts them as a repaint would, by whole and by part pixels.
        function test_gridLinesFollowTheOffset_data() {
            return [
                { tag: "at rest", dx: 0, dy: 0 },
                { tag: "right and down", dx: 47, dy: 133 },
                { tag: "left and up", dx: -150, dy: -70 },
                { tag: "a step apart", dx: 20, dy: -40 },
                { tag: "far", dx: -4013, dy: 2291 },
                { tag: "half pixels", dx: 10.5, dy: 7.5 },
                { tag: "quarter pixels", dx: -30.25, dy: 41.75 }
            ]
        }
        function test_gridLinesFollowTheOffset(data) {
            editor.panBy(data.dx, data.dy)
            wait(50)
            var image = grabImage(editor)
            var phase = function (offset) { return ((offset % 20) + 20) % 20 }
            var px = phase(data.dx)
            var py = phase(data.dy)
            // Lines are drawn smoothed across a pixel's edge: a grey lighter than the canvas.
            var grey = function (x, y) {
                var c = image.pixel(x, y)
                return c.r === c.g && c.g === c.b && c.r > 0.13 && c.r < 0.25
            }
            var red = function (x, y) { var c = image.pixel(x, y); return c.r > 0.3 && c.g < 0.2 && c.b < 0.2 }
            var green = function (x, y) { var c = image.pixel(x, y); return c.g > c.r + 0.1 && c.g > c.b + 0.1 }
            // A column between the start node and the side bar; rows clear of both.
            var vx = 200 + px
            verify(grey(vx, 600) && grey(vx, 601), "a vertical line where the remainder puts it, on a dash: " + image.pixel(vx, 600))
            verify(!grey(vx, 602), "and its gap")
            verify(!grey(vx + 10, 600 + (py === 0 ? 1 : 0)), "nothing between the lines")
            var hy = 500 + py
            verify(grey(250, hy), "a horizontal line, dashes from the left edge")
            verify(!grey(252, hy))
            if (data.dy > 0 && data.dy < editor.height) {
                verify(red(300, data.dy), "the x axis")
                verify(!red(302, data.dy))
            }
            if (data.dx > 0 && data.dx < editor.width)
                verify(green(data.dx, 700), "the y axis")
            editor.resetOffset()
            wait(50)
            image = grabImage(editor)
            verify(grey(200, 600), "back at rest after the reset")
        }

        // A curve longer than the view lies on a surface over its whole box (vector geometry:
        // the area costs no memory), which a pan carries along unchanged.
        function test_longConnectionCoversItsBox() {
            var a = added("CommandNode", { id: "a", x: -300, y: 100 })
            var b = added("CommandNode", { id: "b", x: 1400, y: 160 })
            link(a, b)
            var conn = editor.connRepeater.itemAt(0)
            var s = conn.surface
            var start = a.getPort("out0").mapToItem(conn, 12, 12)
            var end = b.getPort("in0").mapToItem(conn, 12, 12)
            var box = Qt.rect(start.x - 60, start.y - 5, end.x - start.x + 120, end.y - start.y + 10)
            verify(box.width > editor.width)
            compare(Qt.rect(s.x, s.y, s.width, s.height), box)
            editor.panBy(-800, 0)
            compare(Qt.rect(s.x, s.y, s.width, s.height), box, "a pan leaves it as it is")
            var seen = s.mapToItem(editor, s.width, 0)
            compare(seen.x, b.getPort("in0").mapToItem(editor, 12, 12).x + 60, "and moves it with the ports")
        }

        // Nodes and curves far outside the view are not drawn, a pan step within the view's
        // margin changes no item, and a pan that brings them near draws them.
        function test_farItemsAreNotDrawn() {
            var near = added("CommandNode", { id: "near", x: 100, y: 100 })
            var far = added("CommandNode", { id: "far", x: 6000, y: 100 })
            var farther = added("CommandNode", { id: "farther", x: 6400, y: 100 })
            link(near, far)
            link(far, farther)
            var toFar = editor.connRepeater.itemAt(0)
            var beyond = editor.connRepeater.itemAt(1)
            verify(near.visible && toFar.surface.visible, "in the view")
            verify(!far.visible && !farther.visible, "far right of the view")
            verify(!beyond.surface.visible, "a curve between two far nodes")
            verify(toFar.visible && beyond.visible, "the connections keep their own visibility")
            var changes = 0
            var counted = [near, far, farther, toFar.surface, beyond.surface]
            for (var i = 0; i < counted.length; ++i)
                counted[i].visibleChanged.connect(function () { ++changes })
            for (var k = 0; k < 20; ++k)
                editor.panBy(-10, 0)
            compare(changes, 0, "small pan steps change no item")
            editor.panBy(-5700, 0)
            verify(far.visible && farther.visible && beyond.surface.visible, "brought into the view")
            verify(!near.visible, "and the first node left behind")
            compare(editor.nodeSerialize().length, 4, "a node not drawn is still saved")
            editor.resetOffset()
            verify(near.visible && !far.visible)
        }

        function test_editingOffKeepsPanning() {
            var a = added("CommandNode", { id: "a", x: 100, y: 100 })
            editor.editEnabled = false
            var bar = findChild(a, "nodeTitleBar")
            mousePress(bar, 20, 10)
            mouseMove(bar, 60, 40)
            mouseRelease(bar, 60, 40)
            compare(a.x, 100, "the node does not move")
            compare(editor.canvasOffsetX, 40, "the press pans instead")
            verify(!editor.editorMenu.enabled)
        }

        // The side tool bar's name dialog.
        function test_nameDialog_data() {
            return [
                { tag: "blank refused", typed: "   ", accepted: false },
                { tag: "empty refused", typed: "", accepted: false },
                { tag: "surrounding blanks kept", typed: "  Wave ", accepted: true }
            ]
        }
        function test_nameDialog(data) {
            var dialog = editor.sideMenu.nameDialog
            var accepted = 0
            dialog.accepted.connect(function () { ++accepted })
            dialog.visible = true
            tryVerify(function () { return dialog.opened })
            dialog.newActionName = data.typed
            mouseClick(findChild(dialog.contentItem, "confirmButton"))
            compare(accepted, data.accepted ? 1 : 0)
            if (!data.accepted) {
                verify(dialog.visible, "stays open, no message")
                dialog.close()
                return
            }
            tryVerify(function () { return !dialog.visible })
            dialog.visible = true
            compare(dialog.newActionName, data.typed, "the field keeps its text")
            dialog.close()
        }

        function saveAsThroughDialog(name) {
            var dialog = editor.sideMenu.nameDialog
            mouseClick(findChild(editor.sideMenu, "saveAsButton"))
            tryVerify(function () { return dialog.opened })
            dialog.newActionName = name
            mouseClick(findChild(dialog.contentItem, "confirmButton"))
        }

        function test_saveAsNewAction() {
            var saved = []
            editor.actionSaved.connect(function (n) { saved.push(n) })
            editor.fileName = file
            added("CommandNode", { id: "c", cmdText: "SET RUNMODE: OBJECT=\"J1\", RUNMODE=STOP;" })
            saveAsThroughDialog(" Wave ")
            compare(saved, [" Wave "])
            compare(editor.actionName, " Wave ")
            verify(CompositeSys.readAllActionNames(file).indexOf(" Wave ") >= 0)
            compare(prompts(), [])
        }

        function test_saveAsOverAnExistingActionAsks() {
            verify(CompositeSys.updateAction("Old", "<action><command>OLD;</command></action>", file))
            editor.fileName = file
            added("CommandNode", { id: "c", cmdText: "NEW;" })
            saveAsThroughDialog("Old")
            var confirm = editor.sideMenu.replaceDialog
            tryVerify(function () { return confirm.opened })
            verify(CompositeSys.readAction("Old", file).indexOf("OLD;") >= 0, "nothing replaced yet")
            confirm.cancel()
            confirm.close()
            compare(editor.actionName, "")
            verify(CompositeSys.readAction("Old", file).indexOf("OLD;") >= 0, "cancel keeps the action")
            saveAsThroughDialog("Old")
            tryVerify(function () { return confirm.opened })
            confirm.accept()
            confirm.close()
            compare(editor.actionName, "Old")
            verify(CompositeSys.readAction("Old", file).indexOf("NEW;") >= 0, "confirmed: replaced")
        }

        function test_saveWithoutFile() {
            added("CommandNode", {})
            mouseClick(findChild(editor.sideMenu, "saveButton"))
            var dialog = editor.sideMenu.nameDialog
            tryVerify(function () { return dialog.opened }, 1000, "no name yet: the dialog asks")
            dialog.newActionName = "A"
            mouseClick(findChild(dialog.contentItem, "confirmButton"))
            tryCompare(testCase, "promptCount", 2)
            compare(prompts(), ["文件名为空!", "保存动作失败!"])
            compare(editor.actionName, "")
        }
        property int promptCount: 0
        Timer {
            interval: 20
            running: true
            repeat: true
            onTriggered: testCase.promptCount = testCase.prompts().length
        }

        function test_failedPlainSaveIsShown() {
            editor.fileName = "missing.xml"
            editor.actionName = "A"
            mouseClick(findChild(editor.sideMenu, "saveButton"))
            tryCompare(testCase, "promptCount", 1)
            compare(prompts(), ["保存动作失败!"])
            closePrompts()
            editor.fileName = file
            mouseClick(findChild(editor.sideMenu, "saveButton"))
            wait(100)
            compare(prompts(), [])
            verify(CompositeSys.readAllActionNames(file).indexOf("A") >= 0)
        }

        function test_playNeedsBothNames() {
            editor.actionName = "A"
            editor.playAction()
            verify(!editor.isRunning, "no file: nothing plays")
            editor.clearScene()
            editor.fileName = file
            editor.playAction()
            verify(!editor.isRunning, "no action name after a clear")
        }

        // The finish report of the run that was started, even after the names changed.
        function test_runningStateFollowsTheStartedRun() {
            verify(CompositeSys.updateAction("Run", "<action><start id=\"s\" nextId=\"\"/></action>", file))
            editor.actionName = "Run"
            editor.fileName = file
            editor.playAction()
            verify(editor.isRunning)
            compare(findChild(editor.sideMenu, "saveButton").enabled, false)
            editor.clearScene()
            CompositeSys.sigNodeRunningFinished("Other")
            verify(editor.isRunning, "another action's end changes nothing")
            tryCompare(editor, "isRunning", false, 5000)
            compare(editor.runningActionName, "")
            compare(findChild(editor.sideMenu, "saveButton").enabled, true)
        }

        function test_runningGlowFollowsReportedIds() {
            var a = added("CommandNode", { id: "a" })
            var b = added("CommandNode", { id: "b" })
            CompositeSys.sigRunningNodeChanged(["a", editor.nodeStart.nodeId])
            verify(a.isRunning)
            verify(!b.isRunning)
            verify(editor.nodeStart.isRunning)
            CompositeSys.sigRunningNodeChanged(["b"])
            verify(!a.isRunning)
            verify(b.isRunning)
            CompositeSys.sigRunningNodeChanged([])
            verify(!b.isRunning)
            CompositeSys.sigCmdMachineLogUpdated("line 7")
            compare(findChild(editor, "logText").text, "line 7")
            tryCompare(editor.infoRow, "opacity", 1, 1000)
        }

        function test_sideButtonCorners() {
            var group = createTemporaryObject(groupComponent, mainWindow)
            var squares = function (name) {
                var b = findChild(group, name)
                return [findChild(b, "squareTop").visible, findChild(b, "squareBottom").visible]
            }
            compare(squares("top"), [false, true], "top: rounded above only")
            compare(squares("middle"), [true, true], "middle: square all round")
            compare(squares("bottom"), [true, false], "bottom: rounded below only")
            compare(group.width, 34)
            compare(group.height, 4 * 30)
        }

        function test_sideMenuIconsFollowTheTheme() {
            var play = findChild(editor.sideMenu, "playButton")
            compare(String(play.iconSource), "qrc:/icons/actionEditor/dark/Play.png")
            gConfig.currentTheme = 1
            compare(String(play.iconSource), "qrc:/icons/actionEditor/light/Play.png")
            gConfig.currentTheme = 0
            editor.isRunning = true
            compare(String(play.iconSource), "qrc:/icons/actionEditor/dark/StopPlay.png")
            editor.isRunning = false
        }

        // The side tool bar in the theme's strip and hover colours, its icons readable on the
        // strip as drawn, in both themes; a hovered button under the real pointer.
        function test_sideToolBarTakesTheThemesColours() {
            var group = findChild(editor.sideMenu, "sideMenuGroup")
            var undo = findChild(editor.sideMenu, "undoButton")
            for (var theme = 1; theme >= 0; --theme) {
                gConfig.currentTheme = theme
                mouseMove(editor, 10, 10)
                tryCompare(undo, "hovered", false)
                verify(Qt.colorEqual(group.color, gConfig.sideMenuGroupColor), "strip " + group.color)
                waitForRendering(editor)
                var shot = grabImage(editor)
                var at = undo.mapToItem(editor, 1, undo.height / 2)
                var strip = shot.pixel(Math.round(at.x), Math.round(at.y))
                var icons = ["playButton", "undoButton", "redoButton", "clearButton", "saveButton", "saveAsButton", "helpButton"]
                for (var i = 0; i < icons.length; ++i) {
                    var icon = findChild(findChild(editor.sideMenu, icons[i]), "buttonIcon")
                    verify(Checks.bestContrastIn(shot, icon, editor, strip) >= Checks.kReadableContrast,
                           icons[i] + " on " + strip + " in theme " + theme)
                }
                mouseMove(undo, undo.width / 2, undo.height / 2)
                tryCompare(undo, "hovered", true)
                verify(Qt.colorEqual(findChild(undo, "buttonBackground").color, gConfig.sideMenuHoveredColor))
            }
            mouseMove(editor, 10, 10)
        }
    }
}
