import QtQuick
import QtTest
import "qrc:/qml/UserDef/Dialog/actionEditor"

// Load, edit, save and reload through the real action store: the records come back equal, and
// what the editor does not show (a script node, an mml element's attr child, unknown attributes
// and elements, the repeat count) is written back unchanged.
Item {
    id: mainWindow
    width: 1200
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Component { id: editorComponent; ActionNodeEditor { width: 1200; height: 800 } }

    TestCase {
        id: testCase
        name: "GraphRoundTrip"
        when: windowShown && config.status === Loader.Ready

        readonly property string file: "roundtrip.xml"
        property var editor: null

        function init() {
            verify(ActionFiles.write(file, ActionFiles.data("graph_roundtrip.xml")))
            editor = createTemporaryObject(editorComponent, mainWindow)
        }

        function open(name) {
            editor.loadAction(name, file)
            editor.actionName = name
            editor.fileName = file
        }

        function test_loadShowsWhatItCan() {
            ignoreWarning("无效的节点类型 ")
            ignoreWarning("无法获取节点模型 JavaScriptNode")
            ignoreWarning(new RegExp("^无法找到节点: c1 或 js$"))
            ignoreWarning(new RegExp("^无法找到节点: js 或 k$"))
            open("G")
            compare(editor.nodeStart.nodeId, "s")
            compare(editor.getAllNodes().length, 7, "start, command, condition, wait, random, reference, mml")
            compare(editor.connectionModel.count, 3, "the script node's two connections are held aside")
            compare(editor.heldRecords.length, 3, "jsnode, the unknown element, repeat")
            var k = editor.getNode("k")
            compare(k.targetObject, "J1")
            compare(k.cmdText, "position > 10")
            compare(editor.getNode("w").tol, "0.5")
            compare(editor.getNode("r").rmax, 4)
            compare(editor.getNode("ref").refAction, "Rec")
            compare(editor.getNode("c1").x, 200)
        }

        function test_editedGraphMatchesTheGoldenFile() {
            ignoreWarning("无效的节点类型 ")
            ignoreWarning("无法获取节点模型 JavaScriptNode")
            ignoreWarning(new RegExp("^无法找到节点: c1 或 js$"))
            ignoreWarning(new RegExp("^无法找到节点: js 或 k$"))
            open("G")
            editor.getNode("c1").x = 210.5
            editor.getNode("k").title = "If2"
            editor.connRepeater.connPorts(editor.getNode("m").getPort("out0"), editor.getNode("w").getPort("in0"))
            verify(editor.saveAction())
            var written = ActionFiles.read(file)
            if (written !== ActionFiles.data("graph_roundtrip.golden.xml"))
                ActionFiles.keep("graph_roundtrip.actual.xml", written)
            compare(written, ActionFiles.data("graph_roundtrip.golden.xml"))

            var nodes = editor.nodeSerialize()
            var conns = editor.connSerialize()
            ignoreWarning("无效的节点类型 ")
            ignoreWarning("无法获取节点模型 JavaScriptNode")
            ignoreWarning(new RegExp("^无法找到节点: c1 或 js$"))
            ignoreWarning(new RegExp("^无法找到节点: js 或 k$"))
            open("G")
            compare(editor.nodeSerialize(), nodes, "reloaded records equal the saved ones")
            compare(editor.connSerialize(), conns)
            verify(editor.saveAction())
            compare(ActionFiles.read(file), ActionFiles.data("graph_roundtrip.golden.xml"), "a second save changes nothing")
        }

        // A user drawing from an output that fed a hidden node replaces that connection.
        function test_heldConnectionGivesWayToANewOne() {
            ignoreWarning("无效的节点类型 ")
            ignoreWarning("无法获取节点模型 JavaScriptNode")
            ignoreWarning(new RegExp("^无法找到节点: c1 或 js$"))
            ignoreWarning(new RegExp("^无法找到节点: js 或 k$"))
            open("G")
            var c1 = editor.nodeSerialize().filter(function (r) { return r.id === "c1" })[0]
            compare(c1.nextId, "js", "still leads to the script node")
            editor.connRepeater.connPorts(editor.getNode("c1").getPort("out0"), editor.getNode("r").getPort("in0"))
            c1 = editor.nodeSerialize().filter(function (r) { return r.id === "c1" })[0]
            compare(c1.nextId, "r")
            compare(editor.connSerialize().filter(function (c) { return c.fromNodeId === "c1" }).length, 1)
            editor.deleteNode(editor.getNode("k"))
            compare(editor.connSerialize().filter(function (c) { return c.toNodeId === "k" }).length, 0,
                    "a deleted node takes its held connections along")
        }

        // A recorded action: a command without id or position, and a repeat count.
        function test_recordedActionStillPlaysAfterASave() {
            open("Rec")
            var nodes = editor.getAllNodes()
            compare(nodes.length, 2)
            var cmd = nodes[1]
            compare(cmd.x, 0)
            compare(cmd.title, "Node")
            compare(cmd.cmdText, "SET RUNMODE: OBJECT=\"J1\", RUNMODE=STOP;")
            var start = editor.nodeSerialize()[0]
            compare(start.nextId, cmd.nodeId, "the start node leads to the recorded command")
            verify(editor.saveAction())
            compare(CompositeSys.getActionRepeatCount("Rec", file), 2, "the repeat count is kept")
            var stored = CompositeSys.readActionNodes("Rec", file)
            compare(stored.filter(function (r) { return r.xmlTag === "repeat" })[0].cmdText, "2")
            compare(stored.filter(function (r) { return r.nodeType === "StartNode" })[0].nextId, cmd.nodeId)
        }

        function test_missingActionOrFile() {
            var id = editor.nodeStart.nodeId
            editor.loadAction("nobody", file)
            compare(editor.getAllNodes().length, 1)
            compare(editor.nodeStart.nodeId, id)
            editor.loadAction("G", "none.xml")
            compare(editor.getAllNodes().length, 1)
            compare(editor.actionName, "")
            verify(!editor.saveActionTo("G", "none.xml"), "no file: nothing written")
            verify(!editor.saveActionTo("", file))
        }
    }
}
