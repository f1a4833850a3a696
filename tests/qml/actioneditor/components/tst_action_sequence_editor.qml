import QtQuick
import QtTest
import "qrc:/qml/UserDef/Dialog"
import "../host/ActionTestSupport.js" as Support

// The sequence editor window on the real facade and action store: file and action lists,
// dragging actions onto the graph, opening, starting and closing graphs (asking before edits are
// lost), deleting actions with a question, and the list after a save under a new name.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Item { id: controlView; width: 1200; height: 700 }

    Component { id: windowComponent; DialogActionSequenceEditor { } }

    TestCase {
        id: testCase
        name: "ActionSequenceEditor"
        when: windowShown && config.status === Loader.Ready

        property var win: null
        property var editor: null

        function init() {
            Support.removeAllFiles()
            Support.writeFile(testCase, "a.xml", ["Wave", "Bow"])
            Support.writeFile(testCase, "b.xml", ["Jump"])
            Support.clearPrompts(testCase, mainWindow)
            win = createTemporaryObject(windowComponent, mainWindow)
            editor = win.editor
            Support.showAndReload(testCase, win, function () { win.show() })
            waitForRendering(win.contentItem)
        }

        function cleanup() {
            if (win)
                win.visible = false
            Support.clearPrompts(testCase, mainWindow)
        }

        function row(name) {
            var item = findChild(win.actionList, "row_" + name)
            verify(item !== null, name)
            return item
        }
        function referenceNodes() {
            var out = []
            for (var i = 0; i < editor.refNodeModel.count; ++i)
                out.push(editor.refNodeModel.get(i))
            return out
        }
        // A real drag from a row to a point of the editor; gives where the proxy was dropped.
        function dragRow(name, toX, toY) {
            var r = row(name)
            var target = r.mapFromItem(editor, toX, toY)
            mousePress(r, 0, 0)
            mouseMove(r, 20, 5)
            mouseMove(r, target.x / 2, target.y / 2)
            mouseMove(r, target.x, target.y)
            mouseRelease(r, target.x, target.y)
            wait(0)
        }
        function answer(question, button) {
            tryCompare(question, "opened", true)
            mouseClick(findChild(question.contentItem, button))
            tryCompare(question, "opened", false)
        }
        // Hidden and shown again; the lists reload once the window reports itself shown.
        function reshow() {
            win.visible = false
            Support.showAndReload(testCase, win, function () { win.show() })
        }
        function clickClose() {
            mouseClick(findChild(win.contentItem, "closeTabButton"))
        }

        function test_layoutAndStates() {
            compare(win.width, 1050)
            compare(win.height, 640)
            compare(win.x, Math.floor((1200 - 1050 + 12 + 60) / 2))
            compare(findChild(win.contentItem, "leftPane").width, 200)
            compare(Support.rowNames(win.fileModel), ["a.xml", "b.xml"])
            compare(Support.rowNames(win.actionModel), ["Wave", "Bow"])
            compare(win.actionModel.get(0).type, "action")
            verify(win.mask.visible)
            verify(!editor.visible)
            verify(win.fileBox.enabled)
            compare(findChild(win.contentItem, "tabText").text, "已打开动作：")
            mouseDoubleClickSequence(row("Bow"))
            verify(!win.mask.visible)
            verify(editor.visible)
            verify(!win.fileBox.enabled, "the file cannot change while a graph is open")
            compare(editor.actionName, "Bow")
            compare(editor.fileName, "a.xml")
            compare(findChild(win.contentItem, "tabText").text, "已打开动作：Bow")
            // A recorded action: the start node joined to one command node with its lines.
            compare(editor.cmdNodeModel.count, 1)
            verify(editor.cmdNodeModel.get(0).cmdText.indexOf("RUNMODE=STOP") >= 0)
            compare(editor.getNextNode(editor.nodeStart).nodeType, 2)
        }

        // Showing again keeps the selected file while it exists, else takes the first.
        function test_reopenKeepsTheFile() {
            win.fileBox.currentIndex = 1
            compare(Support.rowNames(win.actionModel), ["Jump"])
            reshow()
            compare(win.fileBox.getText(), "b.xml")
            compare(Support.rowNames(win.actionModel), ["Jump"])
            verify(ActionFiles.remove("b.xml"))
            reshow()
            compare(win.fileBox.getText(), "a.xml")
            compare(Support.rowNames(win.actionModel), ["Wave", "Bow"])
        }

        function test_dragMakesReferenceNodes() {
            dragRow("Wave", 300, 200)
            compare(editor.refNodeModel.count, 0, "a drop on the mask adds nothing")
            mouseDoubleClickSequence(win.mask)
            verify(editor.visible)
            editor.panBy(-50, 20)
            dragRow("Wave", 300, 200)
            dragRow("Wave", 400, 260)
            var nodes = referenceNodes()
            compare(nodes.length, 2)
            for (var i = 0; i < 2; ++i) {
                compare(nodes[i].name, "Wave")
                compare(nodes[i].refAction, "Wave")
                verify(/^node_/.test(nodes[i].id), nodes[i].id)
            }
            verify(nodes[0].id !== nodes[1].id, "a fresh id each time")
            // The node lands where the proxy's corner was dropped, on the moved canvas.
            compare(Math.round(nodes[0].x), 350)
            compare(Math.round(nodes[0].y), 180)
            compare(Math.round(nodes[1].x), 450)
            compare(Math.round(nodes[1].y), 240)
            dragRow("Bow", -100, 10)
            compare(editor.refNodeModel.count, 2, "a drop on the list adds nothing")
        }

        function test_closeAsksOnlyAfterChanges() {
            mouseDoubleClickSequence(row("Wave"))
            clickClose()
            verify(!win.closeQuestion.opened, "unchanged: no question")
            verify(win.mask.visible)
            compare(editor.actionName, "")
            var before = ActionFiles.read("a.xml")
            mouseDoubleClickSequence(row("Wave"))
            win.dropReference({ nodeType: 3, name: "Bow", refAction: "Bow" }, 300, 100)
            clickClose()
            answer(win.closeQuestion, "btnCancel")
            verify(!win.mask.visible, "cancel keeps the graph")
            compare(editor.refNodeModel.count, 1)
            clickClose()
            answer(win.closeQuestion, "btnConfirm")
            verify(win.mask.visible)
            compare(ActionFiles.read("a.xml"), before, "nothing was saved")
            // A new graph asks once it holds something; saved, it closes without a question.
            mouseDoubleClickSequence(win.mask)
            clickClose()
            verify(!win.closeQuestion.opened)
            mouseDoubleClickSequence(win.mask)
            win.dropReference({ nodeType: 3, name: "Bow", refAction: "Bow" }, 200, 100)
            clickClose()
            answer(win.closeQuestion, "btnCancel")
            editor.sideMenu.saveUnder("Combo")
            clickClose()
            verify(!win.closeQuestion.opened, "saved: no question")
            verify(win.mask.visible)
        }

        // Every road that replaces or closes an edited graph asks first: cancel keeps the edits,
        // confirm takes the road. An unedited graph goes without a question.
        function test_everyRoadAsksBeforeDroppingEdits() {
            var roads = [
                { name: "double click on a row", go: function () { mouseDoubleClickSequence(row("Bow")) },
                  after: function () { compare(editor.actionName, "Bow") } },
                { name: "row menu 打开", go: function () { openRowMenu("Bow"); pick("menuOpen") },
                  after: function () { compare(editor.actionName, "Bow") } },
                { name: "tab ×", go: function () { clickClose() },
                  after: function () { verify(win.mask.visible) } },
                { name: "side bar clear", go: function () { mouseClick(findChild(editor.sideMenu, "clearButton")) },
                  question: function () { return editor.sideMenu.clearDialog },
                  after: function () { compare(editor.refNodeModel.count, 0); compare(editor.actionName, "") } }
            ]
            for (var i = 0; i < roads.length; ++i) {
                var road = roads[i]
                var question = road.question ? road.question() : win.closeQuestion
                mouseDoubleClickSequence(row("Wave"))
                compare(editor.actionName, "Wave", road.name)
                road.go()
                wait(50)
                verify(!question.opened, road.name + ": unedited, no question")
                road.after()
                mouseDoubleClickSequence(row("Wave"))
                compare(editor.actionName, "Wave", road.name)
                win.dropReference({ nodeType: 3, name: "Bow", refAction: "Bow" }, 300, 100)
                road.go()
                answer(question, "btnCancel")
                compare(editor.actionName, "Wave", road.name + ": cancel keeps the graph")
                compare(editor.refNodeModel.count, 1, road.name + ": and its edit")
                verify(!win.mask.visible, road.name)
                road.go()
                answer(question, "btnConfirm")
                road.after()
                if (!win.mask.visible) {
                    clickClose()
                    if (editor.hasUnsavedEdits())
                        answer(win.closeQuestion, "btnConfirm")
                }
                verify(win.mask.visible, road.name)
            }
        }

        // The save failures show in the editor's own window, over the name dialog's layer, not
        // on the main window behind it.
        function test_saveFailureShowsInTheEditorsWindow() {
            Support.removeAllFiles()
            reshow()
            mouseDoubleClickSequence(win.mask)
            compare(editor.fileName, "")
            mouseClick(findChild(editor.sideMenu, "saveButton"))
            var dialog = editor.sideMenu.nameDialog
            tryCompare(dialog, "opened", true)
            dialog.newActionName = "A"
            mouseClick(findChild(dialog.contentItem, "confirmButton"))
            var texts = []
            tryVerify(function () {
                var p
                while ((p = findChild(dialog.parent, "dialogPrompt")) !== null) {
                    p.objectName = "seen"
                    verify(p.parent.Window.window === win, "in the editor's window")
                    texts.push(p.text)
                }
                return texts.length === 2
            })
            compare(texts, ["文件名为空!", "保存动作失败!"])
            compare(Support.promptText(testCase, mainWindow), "", "nothing on the main window")
        }

        function test_saveAsListsAndSelects() {
            mouseDoubleClickSequence(win.mask)
            compare(editor.fileName, "a.xml")
            win.dropReference({ nodeType: 3, name: "Wave", refAction: "Wave" }, 200, 100)
            editor.sideMenu.saveUnder("Combo")
            compare(Support.rowNames(win.actionModel), ["Wave", "Bow", "Combo"])
            compare(win.actionList.currentIndex, 2)
            compare(editor.actionName, "Combo")
            compare(win.getActionIndex("Nope"), -1)
        }

        function openRowMenu(name) {
            var r = row(name)
            mouseClick(r, r.width / 2, r.height / 2, Qt.RightButton)
            tryCompare(win.rowMenu, "opened", true)
        }
        function pick(name) {
            Support.menuItem(win.rowMenu, name).triggered()
            win.rowMenu.close()
        }

        function test_deleteFlows() {
            openRowMenu("Bow")
            pick("menuOpen")
            compare(editor.actionName, "Bow")
            openRowMenu("Wave")
            pick("menuDelete")
            answer(win.deleteQuestion, "btnCancel")
            compare(CompositeSys.readAllActionNames("a.xml"), ["Wave", "Bow"], "asked first")
            openRowMenu("Wave")
            pick("menuDelete")
            answer(win.deleteQuestion, "btnConfirm")
            compare(Support.rowNames(win.actionModel), ["Bow"])
            verify(!win.mask.visible, "another action: the graph stays open")
            compare(editor.actionName, "Bow")
            openRowMenu("Bow")
            pick("menuDelete")
            answer(win.deleteQuestion, "btnConfirm")
            compare(win.actionModel.count, 0)
            verify(win.mask.visible, "the open action went: the graph closes")
            // An action the file no longer holds: no failure; a broken file: the warning.
            win.deleteAction("Gone")
            compare(Support.promptText(testCase, mainWindow), "")
            verify(ActionFiles.write("a.xml", "broken"))
            win.deleteAction("Gone")
            compare(Support.promptText(testCase, mainWindow), "删除失败！|warning")
        }

        function test_rowsIdleDuringARun() {
            editor.isRunning = true
            mouseDoubleClickSequence(row("Wave"))
            verify(win.mask.visible, "no opening")
            var r = row("Wave")
            mouseClick(r, r.width / 2, r.height / 2, Qt.RightButton)
            wait(50)
            verify(!win.rowMenu.opened, "no row menu")
            verify(!findChild(r, "rowMouse").enabled, "no drag")
            editor.isRunning = false
            verify(findChild(r, "rowMouse").enabled)
        }

        function test_withoutFiles() {
            Support.removeAllFiles()
            reshow()
            compare(win.fileModel.count, 0)
            compare(win.actionModel.count, 0)
            mouseDoubleClickSequence(win.mask)
            compare(editor.fileName, "")
        }
    }
}
