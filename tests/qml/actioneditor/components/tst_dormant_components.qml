import QtQuick
import QtTest
import "qrc:/qml/UserDef/Dialog/actionEditor"

// The components no screen shows: the script node, the motion table, the action library list
// and its tile, and the early stand-alone graph editor window.
Item {
    id: mainWindow
    width: 1200
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Item {
        id: controlView
        signal sig3DObjSelected(var obj3d)
    }
    QtObject {
        id: dialog_warning
        property var toasts: []
        function popUp(text, isWarn, time) { toasts.push(text) }
    }

    Component { id: jsComponent; JSNode { } }
    Component { id: tableComponent; SetMotionTable { } }
    Component { id: libraryComponent; NodeLibrary { width: 240; height: 400 } }
    Component { id: itemComponent; NodeLibraryItem { width: 240 } }
    Component { id: windowComponent; EditorWindow { } }

    TestCase {
        id: testCase
        name: "DormantComponents"
        when: windowShown && config.status === Loader.Ready

        function test_scriptNode() {
            var n = createTemporaryObject(jsComponent, mainWindow, { nodeId: "j", cmdText: "a = 1" })
            compare(n.width, 120)
            compare(n.title, "JS 节点")
            var r = n.serialize()
            compare(r.xmlTag, "jsnode")
            compare(r.isCDATA, true)
            findChild(n, "scriptEdit").text = "b = 2"
            compare(n.serialize().cmdText, "b = 2", "every change is written")
            verify(n.getPort("in0") !== null && n.getPort("out0") !== null)
        }

        function test_motionTable() {
            var t = createTemporaryObject(tableComponent, mainWindow)
            compare(t.title, "运动位置")
            compare(t.width, 600)
            compare(t.rows.count, 1, "one row of empty cells")
            t.addRow()
            compare(t.rows.count, 2)
            t.opened()
            waitForRendering(t.contentItem)
            var asked = 0
            var finished = 0
            t.toSelectJointModel.connect(function () { ++asked })
            t.selectJointFinished.connect(function () { ++finished })
            var cell = findChild(t.table, "jointCell")
            mouseDoubleClickSequence(cell)
            compare(asked, 1)
            verify(cell.isPicking)
            controlView.sig3DObjSelected({ objectHit: { root: { type: "Joint", objName: "J4" } } })
            compare(finished, 1)
            compare(cell.text, "J4")
            compare(t.rows.get(0).jointName, "J4")
            compare(dialog_warning.toasts[dialog_warning.toasts.length - 1], "选中3D模型: J4")
            cell.isPicking = true
            controlView.sig3DObjSelected({ objectHit: { root: { type: "Link" } } })
            compare(cell.text, "", "no joint: the cell empties")
            compare(dialog_warning.toasts[dialog_warning.toasts.length - 1], "未选中3D模型!")
            t.finishClose()
        }

        function test_libraryList() {
            ActionFiles.remove("lib.xml")
            ActionFiles.remove("editor.xml")
            ActionFiles.remove("roundtrip.xml")
            verify(ActionFiles.write("lib.xml", "<root><action name=\"A\"><command>X;</command></action>"
                                              + "<action name=\"B\"><command>Y;</command></action></root>"))
            var lib = createTemporaryObject(libraryComponent, mainWindow)
            verify(lib.fileNames.count >= 1)
            var rows = []
            for (var i = 0; i < lib.actionNames.count; ++i)
                rows.push(lib.actionNames.get(i).type + ":" + lib.actionNames.get(i).name)
            var file = lib.fileNames.get(lib.fileBox.currentIndex).key
            compare(file, lib.fileNames.get(0).key, "the first file is selected")
            var expected = CompositeSys.readAllActionNames(file).map(function (n) { return "action:" + n })
            expected.push("delay:延时")
            compare(rows, expected)
        }

        function test_libraryTile() {
            var tile = createTemporaryObject(itemComponent, mainWindow, {
                title: "Wait", ports: [{ type: "input", dataType: "number" }, { type: "output", dataType: "other" }] })
            var got = null
            tile.selected.connect(function (d) { got = d })
            mouseClick(tile)
            compare(got.title, "Wait")
            compare(got.ports.length, 2)
            compare(tile.markerColor("number"), "#4ec9b0")
            compare(tile.markerColor("string"), "#ce9178")
            compare(tile.markerColor("boolean"), "#569cd6")
            compare(tile.markerColor("other"), "#dcdcaa")
            compare(createTemporaryObject(itemComponent, mainWindow).title, "节点")
        }

        function test_editorWindow() {
            var w = createTemporaryObject(windowComponent, mainWindow)
            compare(w.title, "动作编辑器")
            compare(w.width, 1000)
            w.opened()
            w.addCmdNode()
            w.addCmdNode()
            w.addRefNode()
            var c1 = w.cmdNodeRepeater.itemAt(0)
            var c2 = w.cmdNodeRepeater.itemAt(1)
            var r = w.refNodeRepeater.itemAt(0)
            compare(c1.x, 200)
            compare(c1.y, 100)
            compare(c1.title, "Command Node")
            compare(r.y, 200)
            compare(r.title, "Reference Node")
            verify(c1.nodeId !== c2.nodeId)
            // The window's own ids count as taken by the graph's id rule.
            var taken = w.generateNodeId()
            w.nodeStart.nodeId = taken
            verify(w.generateNodeId() !== taken)
            w.connPorts(w.nodeStart.getPort("out0"), c1.getPort("in0"), true)
            w.connPorts(c1.getPort("out0"), r.getPort("in0"), false)
            w.connPorts(c1.getPort("out0"), r.getPort("in0"), false)
            compare(w.connectionModel.count, 2, "an existing pair is not added again")
            w.connPorts(c1.getPort("out0"), c2.getPort("in0"), false)
            compare(w.connectionModel.count, 2, "an output keeps one connection")
            var ids = w.nodeSerialize().map(function (n) { return n.id })
            compare(ids, [w.nodeStart.nodeId, c2.nodeId, c1.nodeId, r.nodeId], "commands and references last first")
            compare(w.nodeSerialize()[2].nextId, c2.nodeId)
            c1.duplicate()
            compare(w.cmdNodeModel.count, 3)
            compare(w.cmdNodeRepeater.itemAt(2).x, 300, "copied 100 right and below")
            compare(w.cmdNodeRepeater.itemAt(2).title, "Command Node")

            ActionFiles.remove("test.xml")
            verify(!w.saveTestAction(), "no test.xml: nothing written")
            verify(CompositeSys.createActionFile("test.xml"))
            verify(w.saveTestAction())
            compare(CompositeSys.readAllActionNames("test.xml"), ["testAction"])

            c2.aboutToDelete()
            compare(w.cmdNodeModel.count, 2)
            compare(w.connectionModel.count, 1)
            w.clearCommands()
            compare(w.cmdNodeModel.count, 0)
            compare(w.refNodeModel.count, 1, "references stay")
            compare(w.connectionModel.count, 0)
            compare(w.startNodeModel.count, 0)
            compare(w.ifNodeModel.count, 0)
            ignoreWarning(/^GraphSerializer is not available: nothing loaded from/)
            w.loadFileDialog.accepted()
            w.finishClose()
        }
    }
}
