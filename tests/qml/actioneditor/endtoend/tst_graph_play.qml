import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/qml/UserDef/Dialog/actionEditor"

// A graph played from the editor through the real interpreter against a simulated joint: a
// command, a wait for the joint, a condition on its position and a reference with a repeat
// count. The glow follows the running nodes; stop and clearing mid-run leave nothing running.
// Then the editor in both themes, drawn for a look.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Window {
        id: shotWindow
        width: 1100
        height: 700
        visible: true
        color: gConfig ? gConfig.dialogBackgroundColor : "black"
        ActionNodeEditor {
            id: editor
            anchors.fill: parent
            color: gConfig ? gConfig.dialogRectangleColor : "#1e1e1e"
        }
    }

    TestCase {
        id: testCase
        name: "GraphPlay"
        when: windowShown && config.status === Loader.Ready

        readonly property string file: "play.xml"
        property int jointId: -1
        property var glowed: []

        function initTestCase() {
            jointId = CompositeSys.createMotor()
            CompositeSys.setName(jointId, "J1")
            CompositeSys.appendCtrlId(jointId)
            compare(CompositeSys.connectMotor(jointId, 0, 0, 0, 1000, 5), 0, "connect J1")
            tryVerify(function () { return CompositeSys.getLocalPara(jointId, 63) > 0 }, 5000, "cache filled")
        }

        function init() {
            ActionFiles.remove(file)
            verify(CompositeSys.createActionFile(file))
            editor.clearScene()
            glowed = []
        }

        function node(type, fields) {
            fields.nodeType = type
            editor.addNode(fields)
            var n = editor.getNode(fields.id)
            n.isRunningChanged.connect(function () {
                if (n.isRunning && testCase.glowed.indexOf(n.nodeId) < 0)
                    testCase.glowed.push(n.nodeId)
            })
            return n
        }
        function link(from, to, portId) {
            editor.connRepeater.connPorts(from.getPort(portId === undefined ? "out0" : portId), to.getPort("in0"))
        }

        // The demonstration graph, saved under `name` through the editor.
        function buildGraph(name, angle) {
            verify(CompositeSys.updateAction("Sub", "<action><start id=\"s2\" nextId=\"c2\"/>"
                + "<command id=\"c2\" nextId=\"c3\">SET RUNMODE: OBJECT=\"J1\", RUNMODE=STOP;</command>"
                + "<command id=\"c3\" nextId=\"\">SET RUNMODE: OBJECT=\"J1\", RUNMODE=STOP;</command>"
                + "<repeat>2</repeat></action>", file))
            var cmd = node("CommandNode", { id: "cmd", x: 180, y: 80, name: "Move",
                cmdText: "SET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=" + angle + ";" })
            var wait = node("WaitNode", { id: "wait", x: 360, y: 80, name: "Arrive", tol: "1", timeOut: "8000" })
            var cond = node("ConditionNode", { id: "cond", x: 540, y: 80, name: "Far enough",
                cmdText: "position > 20", targetObject: "J1" })
            var ref = node("ReferenceNode", { id: "ref", x: 760, y: 60, name: "Sub", refAction: "Sub" })
            var late = node("CommandNode", { id: "late", x: 760, y: 220, name: "Else",
                cmdText: "SET RUNMODE: OBJECT=\"J1\", RUNMODE=STOP;" })
            link(editor.nodeStart, cmd)
            link(cmd, wait)
            link(wait, cond)
            link(cond, ref, "outTrue")
            link(cond, late, "outFalse")
            verify(editor.saveActionTo(name, file))
            editor.actionName = name
            editor.fileName = file
        }

        function test_playFollowsTheGraph() {
            buildGraph("Play", 30)
            var subRuns = 0
            var onNodes = function (ids) { if (ids.indexOf("c2") >= 0) ++subRuns }
            CompositeSys.sigRunningNodeChanged.connect(onNodes)
            mouseClick(findChild(editor.sideMenu, "playButton"))
            verify(editor.isRunning)
            compare(String(findChild(editor.sideMenu, "playButton").iconSource),
                    "qrc:/icons/actionEditor/dark/StopPlay.png")
            tryCompare(editor, "isRunning", false, 20000)
            CompositeSys.sigRunningNodeChanged.disconnect(onNodes)
            compare(subRuns, 2, "the referenced action ran its two repetitions")
            compare(glowed, ["cmd", "wait", "cond", "ref"], "the glow followed the run; position 30 > 20 took the true branch")
            var nodes = editor.getAllNodes()
            for (var i = 0; i < nodes.length; ++i)
                verify(!nodes[i].isRunning, "no glow left on " + nodes[i].nodeId)
        }

        // A wait whose joint never arrives says so in the editor, naming the node and the joint.
        function test_aWaitThatTimesOutIsToldInTheEditor() {
            var cmd = node("CommandNode", { id: "cmd", x: 180, y: 80, name: "Move and stop",
                cmdText: "SET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=90;\n"
                         + "SET RUNMODE: OBJECT=\"J1\", RUNMODE=STOP;" })
            var wait = node("WaitNode", { id: "wait", x: 360, y: 80, name: "Arrive", tol: "0.01", timeOut: "1000" })
            link(editor.nodeStart, cmd)
            link(cmd, wait)
            verify(editor.saveActionTo("Never", file))
            editor.actionName = "Never"
            editor.fileName = file
            mouseClick(findChild(editor.sideMenu, "playButton"))
            tryCompare(editor, "isRunning", false, 20000)
            var dialog = editor.notRunDialog
            tryCompare(dialog, "opened", true)
            var shown = findChild(dialog.contentItem, "warningMessage").text
            verify(shown.indexOf("等待节点“Arrive”") >= 0 && shown.indexOf("J1 90°") >= 0, shown)
            mouseClick(findChild(dialog.contentItem, "btnConfirm"))
            tryCompare(dialog, "opened", false)
        }

        function test_conditionReadsThePosition() {
            buildGraph("Near", 5)
            editor.playAction()
            tryCompare(editor, "isRunning", false, 20000)
            compare(glowed, ["cmd", "wait", "cond", "late"], "position 5 is not > 20: the false branch")
        }

        function test_stopEndsTheRun() {
            var cmd = node("CommandNode", { id: "long", x: 200, y: 100, name: "Pause",
                cmdText: "SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\", StayTime=8000;" })
            var after = node("CommandNode", { id: "after", x: 400, y: 100, name: "After", cmdText: "" })
            link(editor.nodeStart, cmd)
            link(cmd, after)
            verify(editor.saveActionTo("Long", file))
            editor.actionName = "Long"
            editor.fileName = file
            editor.playAction()
            tryVerify(function () { return cmd.isRunning }, 5000)
            mouseClick(findChild(editor.sideMenu, "playButton"))
            tryCompare(editor, "isRunning", false, 3000)
            tryVerify(function () { return !cmd.isRunning }, 3000)
            verify(glowed.indexOf("after") < 0, "the run did not go on")
        }

        function test_clearMidRunLeavesNothingStuck() {
            var cmd = node("CommandNode", { id: "long", x: 200, y: 100, name: "Pause",
                cmdText: "SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\", StayTime=8000;" })
            link(editor.nodeStart, cmd)
            verify(editor.saveActionTo("Long", file))
            editor.actionName = "Long"
            editor.fileName = file
            editor.playAction()
            tryVerify(function () { return glowed.indexOf("long") >= 0 }, 5000)
            editor.clearScene()
            verify(editor.isRunning, "still running after the clear")
            mouseClick(findChild(editor.sideMenu, "playButton"))
            tryCompare(editor, "isRunning", false, 3000)
            compare(editor.actionName, "")
        }

        // A reference to its own action may be drawn; the interpreter's bound ends the run and
        // the editor shows the log line.
        function test_referenceCycleEndsWithItsLogLine() {
            var ref = node("ReferenceNode", { id: "self", x: 200, y: 100, name: "Again", refAction: "Cycle" })
            link(editor.nodeStart, ref)
            verify(editor.saveActionTo("Cycle", file))
            editor.actionName = "Cycle"
            editor.fileName = file
            editor.playAction()
            tryCompare(editor, "isRunning", false, 20000)
            verify(/^Reference "Cycle" nested deeper than \d+ levels: skipped$/.test(findChild(editor, "logText").text),
                   findChild(editor, "logText").text)
        }

        // The node frame and the curve as the real renderer draws them: the bar with its icon,
        // rounded outer corners, the bar's lower corners square over content and rounded on the
        // start node, the border around the box, and a curve through its middle point.
        function test_framesAndCurvesAsDrawn() {
            var w = node("WaitNode", { id: "w", x: 300, y: 200, name: "W" })
            editor.nodeStart.x = 50
            editor.nodeStart.y = 300
            link(editor.nodeStart, w)
            waitForRendering(editor)
            var image = grabImage(editor)
            var near = function (c, want) {
                return Math.abs(c.r - want.r) < 0.025 && Math.abs(c.g - want.g) < 0.025 && Math.abs(c.b - want.b) < 0.025
            }
            var at = function (item, x, y) {
                var p = item.mapToItem(editor, x, y)
                return image.pixel(Math.round(p.x), Math.round(p.y))
            }
            var bar = w.titleBarColor
            var box = gConfig.backgroundDefaultColor
            var cases = [
                { x: 60, y: 3, want: bar, is: true, what: "the bar" },
                { x: 1, y: 29, want: bar, is: true, what: "the bar's square lower corner" },
                { x: 0, y: 0, want: bar, is: false, what: "the rounded top left corner" },
                { x: w.width - 1, y: 0, want: bar, is: false, what: "the rounded top right corner" },
                { x: 0, y: 60, want: bar, is: true, what: "the left border" },
                { x: w.width - 1, y: 60, want: bar, is: true, what: "the right border" },
                { x: 60, y: w.height - 1, want: bar, is: true, what: "the bottom border" },
                { x: 2, y: 60, want: box, is: true, what: "the box" },
                { x: 0, y: w.height - 1, want: bar, is: false, what: "the rounded bottom corner" },
                { x: 15, y: 15, want: bar, is: false, what: "the icon" }
            ]
            for (var i = 0; i < cases.length; ++i) {
                var c = cases[i]
                compare(near(at(w, c.x, c.y), c.want), c.is, c.what + ": " + at(w, c.x, c.y))
            }
            // A field's 1 px outline, its corners cut round, around an inside left to the box.
            var f = findChild(w, "wait_delay")
            var outline = gConfig.borderDefaultColor
            var fieldCases = [
                { x: f.width / 2, y: 0, is: true, what: "the field's top edge" },
                { x: 0, y: f.height / 2, is: true, what: "its left edge" },
                { x: f.width - 1, y: f.height / 2, is: true, what: "its right edge" },
                { x: f.width / 2, y: f.height - 1, is: true, what: "its bottom edge" },
                { x: 0, y: 0, is: false, what: "its cut corner" },
                { x: f.width - 4, y: f.height / 2, is: false, what: "its inside" }
            ]
            for (var k = 0; k < fieldCases.length; ++k) {
                var fc = fieldCases[k]
                compare(near(at(f, fc.x, fc.y), outline), fc.is, fc.what + ": " + at(f, fc.x, fc.y))
            }
            var s = editor.nodeStart
            verify(near(at(s, 40, 3), s.titleBarColor), "the start node's bar")
            verify(!near(at(s, 1, 29), s.titleBarColor), "its lower corners are rounded: " + at(s, 1, 29))
            var a = s.getPort("out0").mapToItem(editor, 12, 12)
            var b = w.getPort("in0").mapToItem(editor, 12, 12)
            var mx = Math.round((a.x + b.x) / 2)
            var my = Math.round((a.y + b.y) / 2)
            var line = Qt.color("#4ec9b0")
            var onLine = false
            for (var dy = -1; dy <= 1; ++dy)
                onLine = onLine || near(image.pixel(mx, my + dy), line)
            verify(onLine, "the curve passes its middle point: " + image.pixel(mx, my))
            verify(!near(image.pixel(mx, my - 6), line) && !near(image.pixel(mx, my + 6), line), "2 px wide, not more")
        }

        function test_screenshots() {
            buildGraph("Shot", 30)
            editor.getNode("wait").setIsRunning(true)
            editor.nodeStart.setIsRunning(true)
            editor.showInfo()
            var themes = ["dark", "light"]
            for (var i = 0; i < themes.length; ++i) {
                gConfig.currentTheme = i
                wait(700)
                waitForRendering(editor)
                verify(ActionFiles.grab(shotWindow, "graph_editor_" + themes[i] + ".png"))
            }
            // Nodes far to the right, drawn once a pan brings them into the view, with a curve from
            // a node left behind.
            var far = node("WaitNode", { id: "far", x: 2900, y: 300, name: "Far", tol: "2" })
            var farther = node("RandNode", { id: "farther", x: 3150, y: 420, name: "Farther", rmax: 9 })
            link(editor.getNode("late"), far)
            link(far, farther)
            verify(!far.visible, "not drawn before the pan")
            editor.panBy(-2400, 0)
            verify(far.visible && farther.visible, "drawn once in view")
            for (var j = 0; j < themes.length; ++j) {
                gConfig.currentTheme = j
                wait(700)
                waitForRendering(editor)
                verify(ActionFiles.grab(shotWindow, "graph_editor_panned_" + themes[j] + ".png"))
            }
            editor.resetOffset()
            gConfig.currentTheme = 0
            editor.getNode("wait").setIsRunning(false)
            editor.nodeStart.setIsRunning(false)
        }
    }
}
