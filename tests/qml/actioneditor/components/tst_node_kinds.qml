import QtQuick
import QtTest
import "qrc:/qml/UserDef/Dialog/actionEditor"

// What each node kind puts into its record at save, what it shows, and the condition node's
// joint picking from the control view's pick signal.
Item {
    id: mainWindow
    width: 1200
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    // The workspace's ids the condition node reaches.
    Item {
        id: controlView
        signal sig3DObjSelected(var obj3d)
    }
    QtObject {
        id: dialog_warning
        property var toasts: []
        function popUp(text, isWarn, time) { toasts.push({ text: text, isWarn: isWarn, time: time }) }
    }
    Item { id: dialog_actionSequenceEditor; visible: true }

    Component { id: editorComponent; ActionNodeEditor { width: 1200; height: 800 } }
    Component { id: cmdKind; CmdNode { } }
    Component { id: refKind; RefNode { } }
    Component { id: ifKind; IfNode { } }
    Component { id: waitKind; WaitNode { } }
    Component { id: randKind; RandNode { } }
    Component { id: mmlKind; MMLNode { } }
    Component { id: startKind; StartNode { } }
    Item { id: looseLayer; width: 1200; height: 800 }

    TestCase {
        id: testCase
        name: "NodeKinds"
        when: windowShown && config.status === Loader.Ready

        property var editor: null

        function init() {
            editor = createTemporaryObject(editorComponent, mainWindow)
            verify(editor !== null)
            dialog_warning.toasts = []
            dialog_actionSequenceEditor.visible = true
        }

        function added(type, fields) {
            var info = fields === undefined ? {} : fields
            info.nodeType = type
            editor.addNode(info)
            var view = editor.getNodeRepeater(type)
            return view.itemAt(view.count - 1)
        }

        function recordOf(node) {
            var records = editor.nodeSerialize()
            for (var i = 0; i < records.length; ++i) {
                if (records[i].id === node.nodeId)
                    return records[i]
            }
            return null
        }

        function connect(from, portId, to) {
            editor.connRepeater.connPorts(from.getPort(portId), to.getPort("in0"))
        }

        // Sizes, tags and the fields each kind's record carries at a save of unconnected nodes.
        function test_recordPerKind_data() {
            return [
                { tag: "command", type: "CommandNode", w: 120, h: 60, xmlTag: "command",
                  has: { nextId: "", cmdText: "" }, lacks: ["trueBranch", "isCDATA"] },
                { tag: "reference", type: "ReferenceNode", fields: { refAction: "Wave" }, w: 120, h: 60,
                  xmlTag: "reference", has: { refAction: "Wave", nextId: "" }, lacks: ["trueBranch"] },
                { tag: "condition", type: "ConditionNode", w: 150, h: 90, xmlTag: "condition",
                  has: { isCDATA: true, trueBranch: "$quit$" }, lacks: ["falseBranch", "targetObject", "nextId"] },
                { tag: "wait", type: "WaitNode", w: 120, h: 100, xmlTag: "wait",
                  has: { tol: "0.1", delay: "0", timeOut: "10000", nextId: "" }, lacks: ["rmax"] },
                { tag: "random", type: "RandNode", w: 120, h: 60, xmlTag: "rand",
                  has: { rmax: 0, nextId: "", cmdText: "" }, lacks: ["tol"] },
                { tag: "mml", type: "MMLNode", fields: { cmdText: "A;" }, w: 120, h: 60, xmlTag: "mml",
                  has: { cmdText: "A;", nextId: "" }, lacks: ["isCDATA"] }
            ]
        }
        function test_recordPerKind(data) {
            var node = added(data.type, data.fields)
            compare(node.width, data.w)
            compare(node.height, data.h)
            var record = recordOf(node)
            compare(record.xmlTag, data.xmlTag)
            for (var key in data.has)
                compare(record[key], data.has[key], key)
            for (var i = 0; i < data.lacks.length; ++i)
                verify(!(data.lacks[i] in record), data.lacks[i] + " absent")
        }

        // One record rule: a node's serialize() in the editor is what the save writes, and a node
        // of no graph with the same fields writes the same, less the connection fields.
        function test_itemRecordIsTheSavedRecord_data() {
            return [
                { tag: "start", type: "StartNode", kind: startKind },
                { tag: "command", type: "CommandNode", kind: cmdKind,
                  fields: { name: "C", cmdText: "A;\nB;", x: 10.5, y: -3 } },
                { tag: "reference", type: "ReferenceNode", kind: refKind, fields: { refAction: "Wave" } },
                { tag: "condition", type: "ConditionNode", kind: ifKind,
                  fields: { targetObject: "J1", cmdText: "a > 1" } },
                { tag: "wait", type: "WaitNode", kind: waitKind, fields: { tol: "0.5", delay: "20", timeOut: "300" } },
                { tag: "random", type: "RandNode", kind: randKind, fields: { rmax: 7 } },
                { tag: "mml", type: "MMLNode", kind: mmlKind, fields: { cmdText: "T120" } }
            ]
        }
        function test_itemRecordIsTheSavedRecord(data) {
            var fields = data.fields === undefined ? {} : data.fields
            var node = data.type === "StartNode" ? editor.nodeStart : added(data.type, Object.assign({}, fields))
            var next = added("CommandNode", { id: "after" })
            connect(node, data.type === "ConditionNode" ? "outTrue" : "out0", next)
            var saved = recordOf(node)
            compare(node.serialize(), saved, "serialize()")
            compare(node.getAllProperties(), saved, "getAllProperties()")
            verify(node.serialize().nextId === "after" || node.serialize().trueBranch === "after",
                   "the item's record knows its connections")

            var props = { title: node.title, nodeId: node.nodeId, x: node.x, y: node.y, cmdText: node.cmdText }
            for (var key in fields) {
                if (["name", "x", "y", "cmdText"].indexOf(key) < 0)
                    props[key] = fields[key]
            }
            var loose = createTemporaryObject(data.kind, looseLayer, props)
            verify(loose !== null)
            var own = {}
            for (var field in saved) {
                if (["nextId", "trueBranch", "falseBranch"].indexOf(field) < 0)
                    own[field] = saved[field]
            }
            compare(loose.serialize(), own, "a node of no graph")
        }

        function test_conditionBranchesFollowEachSave() {
            var cond = added("ConditionNode", { targetObject: "J1" })
            var a = added("CommandNode", { id: "a" })
            var b = added("CommandNode", { id: "b" })
            connect(cond, "outFalse", b)
            var first = recordOf(cond)
            compare(first.trueBranch, "$quit$")
            compare(first.falseBranch, "b")
            compare(first.targetObject, "J1")
            connect(cond, "outTrue", a)
            editor.connRepeater.connPorts(cond.getPort("outFalse"), null)
            cond.targetObject = ""
            var second = recordOf(cond)
            compare(second.trueBranch, "a")
            verify(!("falseBranch" in second), "a disconnected false output leaves no falseBranch")
            verify(!("targetObject" in second), "an emptied joint leaves no targetObject")
        }

        function test_lineCounts_data() {
            return [
                { tag: "empty", text: "", lines: "0" },
                { tag: "one line", text: "A;", lines: "1" },
                { tag: "two lines", text: "A;\nB;", lines: "2" },
                { tag: "one line and a feed", text: "A;\n", lines: "2" },
                { tag: "two lines each with a feed", text: "A;\nB;\n", lines: "3" }
            ]
        }
        function test_lineCounts(data) {
            var cmd = added("CommandNode", { cmdText: data.text })
            var mml = added("MMLNode", { cmdText: data.text })
            compare(findChild(cmd, "lineCount").text, data.lines)
            compare(findChild(mml, "lineCount").text, data.lines)
        }

        // Typed and loaded bounds: whole numbers only.
        function test_randomBound_data() {
            return [
                { tag: "whole", typed: "7", want: 7 },
                { tag: "blanks around", typed: " 12 ", want: 12 },
                { tag: "negative", typed: "-3", want: -3 },
                { tag: "fraction keeps the last", typed: "12.5", want: 5 },
                { tag: "letters keep the last", typed: "7a", want: 5 },
                { tag: "empty keeps the last", typed: "", want: 5 }
            ]
        }
        function test_randomBound(data) {
            var r = added("RandNode", { rmax: 5 })
            r.setRmaxText(data.typed)
            compare(r.rmax, data.want)
            compare(recordOf(r).rmax, data.want)
            compare(typeof recordOf(r).rmax, "number")
        }
        function test_randomLoadedBound() {
            compare(added("RandNode", { rmax: "abc" }).rmax, 0)
            compare(added("RandNode", { rmax: "9" }).rmax, 9)
            compare(recordOf(added("RandNode", { cmdText: "ignored" })).cmdText, "", "a random node has no text")
        }
        function test_randomTyping() {
            var r = added("RandNode", { x: 100, y: 100, rmax: 4 })
            var input = findChild(r, "rmaxInput")
            mouseClick(input)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_2)
            compare(r.rmax, 42)
            keyClick(Qt.Key_Period)
            keyClick(Qt.Key_5)
            compare(r.rmax, 42, "\"42.5\" keeps 42")
        }

        // The editable texts of the items below `item` (a text input, a text edit or a control's field).
        function editableTexts(item) {
            var found = []
            var walk = function (it) {
                for (var i = 0; i < it.children.length; ++i) {
                    var c = it.children[i]
                    if (c.visible && "cursorPosition" in c && "selectByMouse" in c)
                        found.push(c)
                    walk(c)
                }
            }
            walk(item)
            return found
        }

        // A node's fields show their values as plain labels; a press makes the one editable text,
        // which takes what is typed and goes again when another field takes the focus, keeping the edit.
        function test_fieldsAreEditedInPlace_data() {
            return [
                { tag: "wait tolerance", type: "WaitNode", fields: { tol: "0.1" }, field: "wait_tol",
                  shown: "0.1", key: Qt.Key_5, property: "tol", want: "0.15" },
                { tag: "wait time-out", type: "WaitNode", fields: { timeOut: "300" }, field: "wait_timeOut",
                  shown: "300", key: Qt.Key_0, property: "timeOut", want: "3000" },
                { tag: "random bound", type: "RandNode", fields: { rmax: 4 }, field: "rmaxInput",
                  shown: "4", key: Qt.Key_2, property: "rmax", want: 42 },
                { tag: "condition", type: "ConditionNode", fields: { cmdText: "a > 1" }, field: "conditionTextEdit",
                  shown: "a > 1", key: Qt.Key_0, property: "cmdText", want: "a > 10" },
                { tag: "joint", type: "ConditionNode", fields: { targetObject: "J1" }, field: "targetObjTextField",
                  shown: "J1", key: Qt.Key_2, property: "targetObject", want: "J12" }
            ]
        }
        function test_fieldsAreEditedInPlace(data) {
            var node = added(data.type, Object.assign({ x: 100, y: 100 }, data.fields))
            var other = added("WaitNode", { x: 400, y: 100 })
            compare(editableTexts(node).length, 0, "no editable text before a press")
            var field = findChild(node, data.field)
            compare(field.label.text, data.shown)
            verify(field.label.visible)
            mouseClick(field)
            var editors = editableTexts(node)
            compare(editors.length, 1, "one editable text while editing")
            verify(editors[0].activeFocus)
            compare(editors[0].text, data.shown)
            keyClick(Qt.Key_End)
            keyClick(data.key)
            mouseClick(findChild(other, "wait_delay"))
            compare(editableTexts(node).length, 0, "gone when another field takes the focus")
            compare(editableTexts(other).length, 1)
            compare(node[data.property], data.want)
            compare(recordOf(node)[data.property], data.want)
            compare(field.label.text, String(data.want), "the label shows the edit")
        }

        // An empty joint field shows its hint; a value set on the node shows at once.
        function test_fieldLabelsFollowTheNode() {
            var cond = added("ConditionNode", { x: 100, y: 100 })
            var joint = findChild(cond, "targetObjTextField")
            compare(joint.label.text, "双击此处选择")
            cond.targetObject = "J3"
            compare(joint.label.text, "J3")
            var w = added("WaitNode", { x: 300, y: 100 })
            w.delay = "25"
            compare(findChild(w, "wait_delay").label.text, "25")
        }

        // Each row of a kind's content: its caption at the left padding, the field after it at the
        // row's spacing and as wide as the rest of the row, both centred in the row on whole
        // pixels; the captions take the theme's text colour.
        function test_contentRowsAsLaidOut_data() {
            return [
                { tag: "wait", type: "WaitNode", padding: 4, rowHeight: 20, rowSpacing: 2, spacing: 2,
                  captions: ["误差(°):", "延迟(ms):", "超时(ms):"], fields: ["wait_tol", "wait_delay", "wait_timeOut"], fieldHeight: 18 },
                { tag: "random", type: "RandNode", padding: 8, rowHeight: 14, rowSpacing: 0, spacing: 4,
                  captions: ["max:"], fields: ["rmaxInput"], fieldHeight: 20 },
                { tag: "condition", type: "ConditionNode", padding: 6, rowHeight: 24, rowSpacing: 4, spacing: 4,
                  captions: ["if:", "关节:"], fields: ["conditionTextEdit", "targetObjTextField"], fieldHeight: 24 },
                { tag: "command", type: "CommandNode", padding: 8, rowHeight: 14, rowSpacing: 0, spacing: 4,
                  captions: ["lines:"], fields: ["lineCount"], fieldHeight: 0 }
            ]
        }

        function test_contentRowsAsLaidOut(data) {
            var n = added(data.type, { x: 100, y: 100 })
            var content = n.contentItem
            compare(content.y, 30, "below the title bar")
            compare(content.width, n.width)
            var centre = function (h) { return Math.floor(h) % 2 ? (h + 1) / 2 : h / 2 }
            for (var i = 0; i < data.fields.length; ++i) {
                var caption = content.captionItem(i)
                var field = findChild(n, data.fields[i])
                var rowY = data.padding + i * (data.rowHeight + data.rowSpacing)
                compare(caption.text, data.captions[i])
                compare(caption.x, data.padding, data.fields[i] + ": the caption at the left")
                compare(caption.y, rowY + centre(data.rowHeight) - centre(caption.height), data.fields[i] + ": caption centred")
                verify(caption.width > 0)
                compare(field.parent, content)
                compare(field.x, data.padding + caption.implicitWidth + data.spacing, data.fields[i] + ": after its caption")
                compare(field.x + field.width, content.width - data.padding, data.fields[i] + ": to the right padding")
                if (data.fieldHeight > 0)
                    compare(field.height, data.fieldHeight)
                compare(field.y, rowY + centre(data.rowHeight) - centre(field.height), data.fields[i] + ": field centred")
                compare(caption.color, gConfig.handTextColor)
            }
            verify(content.captionItem(data.fields.length) === null, "no caption without a row")
            var theme = gConfig.currentTheme
            gConfig.currentTheme = theme === 0 ? 1 : 0
            compare(content.captionItem(0).color, gConfig.handTextColor, "the captions follow the theme")
            gConfig.currentTheme = theme
        }

        // A node off the drawn area makes its title's layout and its content only when it first
        // enters the area (by a pan or a move), showing the node's values of that moment; it keeps
        // them when it leaves again. Its record is complete all along.
        function test_farNodeMakesItsContentWhenDrawn() {
            var w = added("WaitNode", { x: 6000, y: 100, tol: "2.5" })
            var moved = added("RandNode", { x: 6400, y: 100, rmax: 7 })
            verify(!w.visible && !moved.visible, "off the drawn area")
            compare(w.contentItem, null)
            compare(findChild(w, "wait_tol"), null)
            var title = findChild(w, "nodeTitleText")
            compare(title.implicitWidth, 0, "the title is not laid out yet")
            w.delay = "25"
            var record = recordOf(w)
            compare(record.tol, "2.5")
            compare(record.delay, "25")
            var made = 0
            w.contentItemChanged.connect(function () { ++made })
            editor.panBy(-5700, 0)
            verify(w.visible)
            compare(made, 1)
            var content = w.contentItem
            verify(content !== null)
            compare(content.y, 30, "below the title bar")
            compare(content.width, w.width)
            compare(findChild(w, "wait_tol").label.text, "2.5")
            compare(findChild(w, "wait_delay").label.text, "25")
            verify(findChild(w, "wait_tol").width > 0, "the fields are laid out")
            verify(title.implicitWidth > 0, "the title is laid out")
            editor.resetOffset()
            verify(!w.visible)
            compare(w.contentItem, content, "the content stays when the node leaves")
            compare(made, 1)
            moved.x = 300
            verify(moved.visible)
            compare(findChild(moved, "rmaxInput").label.text, "7", "made when moved into the area")
        }

        function test_waitFieldsAreTexts() {
            var w = added("WaitNode", { x: 10, y: 10 })
            w.tol = "abc"
            w.timeOut = "0"
            var record = recordOf(w)
            compare(record.tol, "abc", "the node does not check its texts")
            compare(record.timeOut, "0")
            compare(record.delay, "0")
        }

        function test_referenceKeepsItsAction() {
            var ref = added("ReferenceNode", { name: "Wave", refAction: "Wave" })
            ref.title = "Other"
            var record = recordOf(ref)
            compare(record.name, "Other")
            compare(record.refAction, "Wave")
            ref.portsVisbile = false
            verify(!ref.getPort("in0").visible)
        }

        // A double click on the line count opens the Command node's text window and nothing on an
        // MML node, though the click reaches the MML node's line count.
        function test_lineCountDoubleClick_data() {
            return [
                { tag: "command", type: "CommandNode", windows: 1 },
                { tag: "mml", type: "MMLNode", windows: 0 }
            ]
        }
        function test_lineCountDoubleClick(data) {
            var n = added(data.type, { x: 200, y: 200, cmdText: "A;" })
            var area = findChild(n, "lineCountArea")
            verify(area !== null)
            var spy = signalSpy.createObject(testCase, { target: area, signalName: "doubleClicked" })
            var before = ActionFiles.visibleWindowCount()
            mouseDoubleClickSequence(findChild(n, "lineCount"))
            compare(spy.count, 1, "the double click reached the line count")
            wait(100)
            compare(ActionFiles.visibleWindowCount() - before, data.windows)
            compare(n.cmdText, "A;")
            if (n.textWindow)
                n.textWindow.visible = false
            spy.destroy()
        }

        function test_commandTextWindow() {
            var c = added("CommandNode", { x: 100, y: 100, cmdText: "A;" })
            compare(c.textWindow, null, "no window until it is first opened")
            mouseDoubleClickSequence(findChild(c, "lineCount"))
            var win = c.textWindow
            verify(win !== null)
            tryVerify(function () { return win.visible })
            compare(win.cmdShowArea.text, "A;", "the window starts from the node's text")
            win.setText("B;\nC;")
            win.save()
            compare(c.cmdText, "B;\nC;", "Save hands the text to the node")
            compare(findChild(c, "lineCount").text, "2")
            win.setText("unsaved")
            win.finishClose()
            compare(c.cmdText, "B;\nC;", "closing without Save changes nothing")
            compare(win.cmdShowArea.text, "unsaved", "the window keeps its text")
            mouseDoubleClickSequence(findChild(c, "lineCount"))
            compare(c.textWindow, win, "the same window at the next opening")
            tryVerify(function () { return win.visible })
            compare(win.cmdShowArea.text, "unsaved")
            win.finishClose()
        }

        // Picks reported by the control view while a condition node picks.
        function test_conditionPicking_data() {
            return [
                { tag: "a joint", pick: { objectHit: { root: { type: "Joint", objName: "J2" } } },
                  target: "J2", field: "J2", toast: "选中3D模型: J2", warn: false },
                { tag: "a hand", pick: { objectHit: { root: { type: "Hand", objName: "H1" } } },
                  target: "J1", field: "请输入或选择模型", toast: "未选中3D模型!", warn: true },
                { tag: "nothing hit", pick: { objectHit: null },
                  target: "J1", field: "请输入或选择模型", toast: "未选中3D模型!", warn: true },
                { tag: "no pick result", pick: null,
                  target: "J1", field: "请输入或选择模型", toast: "未选中3D模型!", warn: true },
                { tag: "a joint without a name", pick: { objectHit: { root: { type: "Joint", objName: "" } } },
                  target: "", field: "", toast: "选中3D模型: ", warn: false, warning: true }
            ]
        }
        function test_conditionPicking(data) {
            var cond = added("ConditionNode", { x: 100, y: 100, targetObject: "J1" })
            var other = added("ConditionNode", { x: 400, y: 100, targetObject: "K" })
            var field = findChild(cond, "targetObjTextField")
            controlView.sig3DObjSelected({ objectHit: { root: { type: "Joint", objName: "X" } } })
            compare(cond.targetObject, "J1", "a node that is not picking ignores picks")
            mouseDoubleClickSequence(field)
            verify(cond.isPicking)
            verify(!dialog_actionSequenceEditor.visible, "the sequence editor hides for the pick")
            if (data.warning)
                ignoreWarning("Property 'objName' not found in selected 3D model")
            controlView.sig3DObjSelected(data.pick)
            verify(!cond.isPicking)
            verify(dialog_actionSequenceEditor.visible)
            compare(cond.targetObject, data.target)
            compare(field.text, data.field)
            compare(other.targetObject, "K")
            var last = dialog_warning.toasts[dialog_warning.toasts.length - 1]
            compare(last.text, data.toast)
            compare(last.isWarn, data.warn)
            compare(last.time, 3000)
        }

        function test_conditionTextOnFocusLoss() {
            var cond = added("ConditionNode", { x: 100, y: 100 })
            var edit = findChild(cond, "conditionTextEdit")
            mouseClick(edit)
            keyClick(Qt.Key_P)
            compare(cond.cmdText, "", "taken when the edit finishes")
            edit.focus = false
            compare(cond.cmdText, "p")
            compare(recordOf(cond).cmdText, "p")
        }
    }

    Component { id: signalSpy; SignalSpy { } }
}
