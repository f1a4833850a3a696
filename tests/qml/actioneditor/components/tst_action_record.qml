import QtQuick
import QtTest
import "qrc:/qml/UserDef/Dialog"
import "../host/ActionTestSupport.js" as Support

// The record window on the real facade and action store: the checks of "录制" and their order,
// the groups it hands on, file and action management with their refusals, and what hiding the
// window clears. What the workspace's scene menu does with its signals (the joints freed and
// stopped, the pose written) is tested through the real menu in the workspace's tests.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Item { id: controlView; width: 1200; height: 700 }
    Item {
        id: userDefinedPage
        signal pageSwitch(bool enter)
    }

    Component { id: windowComponent; DialogActionRecord { } }

    TestCase {
        id: testCase
        name: "ActionRecord"
        when: windowShown && config.status === Loader.Ready

        property var win: null

        function init() {
            Support.removeAllFiles()
            clearPrompts()
            win = createTemporaryObject(windowComponent, mainWindow)
        }

        function cleanup() {
            if (win)
                win.visible = false
            clearPrompts()
        }

        function clearPrompts() { Support.clearPrompts(testCase, mainWindow) }
        function promptText() { return Support.promptText(testCase, mainWindow) }
        // As the scene menu opens it: the group of every placed joint and hand, in placing order.
        function open() {
            Support.showAndReload(testCase, win, function () {
                var groups = ["legs", "legs", "hands", "arms"]
                for (var i = 0; i < groups.length; ++i)
                    win.appendGroupListModel(groups[i])
                win.show()
            })
        }
        // A list's rows are made when the window next lays it out (on the threaded loop, at its
        // next frame): wait for the item as a user waits to see it.
        function shown(name) {
            var item = null
            tryVerify(function () {
                item = findChild(win.contentItem, name)
                return item !== null && item.visible && item.width > 0
            }, 3000, name)
            return item
        }
        function tick(group) {
            var box = shown("group_" + group)
            mouseClick(box, 10, box.height / 2)
        }
        function click(name) {
            mouseClick(shown(name))
        }
        function typeName(field, text) {
            field.value = text
        }
        function writeFile(name, actions) { Support.writeFile(testCase, name, actions) }
        function rowNames(model) { return Support.rowNames(model) }

        // The first failing check speaks; a name is checked before the groups.
        function test_recordChecks_data() {
            return [
                { tag: "no name, no group", name: "", groups: [], text: "请输入保存的动作名称!" },
                { tag: "reserved name", name: "延时", groups: ["legs"], text: "请重新输入保存的动作名称!" },
                { tag: "name in the file", name: "Wave", groups: ["legs"], text: "请重新输入保存的动作名称!" },
                { tag: "name of another file", name: "Other", groups: [], text: "请至少选择一组!" },
                { tag: "no group", name: "New", groups: [], text: "请至少选择一组!" },
                { tag: "ticked and unticked", name: "New", groups: ["legs", "-legs"], text: "请至少选择一组!" },
                { tag: "name as typed", name: " Wave", groups: ["legs"], text: "" }
            ]
        }
        function test_recordChecks(data) {
            writeFile("a.xml", ["Wave"])
            writeFile("b.xml", ["Other"])
            open()
            compare(win.fileBox.getText(), "a.xml")
            var spy = signalSpy.createObject(testCase, { target: win, signalName: "sigRecord" })
            for (var i = 0; i < data.groups.length; ++i)
                tick(data.groups[i].replace("-", ""))
            typeName(win.nameField, data.name)
            clearPrompts()
            click("btnRecord")
            if (data.text === "") {
                compare(spy.count, 1)
                compare(spy.signalArguments[0][0], data.name)
                compare(spy.signalArguments[0][1], ["legs"])
                compare(spy.signalArguments[0][2], "a.xml")
                compare(promptText(), "")
            } else {
                compare(promptText(), data.text + "|warning")
                compare(spy.count, 0)
                compare(CompositeSys.readAllActionNames("a.xml"), ["Wave"])
            }
            spy.destroy()
        }

        // Order of ticking, each once; unticking leaves no trace; Start sends the list.
        function test_groupSelection() {
            open()
            var groups = []
            for (var i = 0; i < win.groupModel.count; ++i)
                groups.push(win.groupModel.get(i).group)
            compare(groups, ["legs", "hands", "arms"], "each group once, in placing order")
            var spy = signalSpy.createObject(testCase, { target: win, signalName: "sigStart" })
            click("btnStart")
            compare(promptText(), "请至少选择一组!|warning")
            compare(spy.count, 0)
            tick("arms"); tick("legs"); tick("arms"); tick("arms")
            compare(win.selectedItems, ["legs", "arms"])
            click("btnStart")
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], ["legs", "arms"])
            spy.destroy()
        }

        function test_newFile_data() {
            return [
                { tag: "plain", name: "poses", ok: true, file: "poses.xml" },
                { tag: "ending kept", name: "Moves.XML", ok: true, file: "Moves.XML" },
                { tag: "exists", name: "a", ok: false },
                { tag: "exists with ending", name: "a.xml", ok: false },
                { tag: "separator", name: "sub/poses", ok: false },
                { tag: "backslash", name: "sub\\poses", ok: false },
                { tag: "parent", name: "..", ok: false },
                { tag: "parent inside", name: "x..y", ok: false },
                { tag: "empty", name: "", ok: false }
            ]
        }
        function test_newFile(data) {
            writeFile("a.xml", ["Wave"])
            open()
            typeName(win.fileNameField, data.name)
            click("btnNewFile")
            if (data.ok) {
                compare(promptText(), "新建成功！|success")
                verify(rowNames(win.fileModel).indexOf(data.file) >= 0)
                compare(ActionFiles.read(data.file), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n</root>\n")
                compare(win.fileBox.currentIndex, 0, "the first file is selected")
            } else {
                compare(promptText(), "创建失败！请检查名称是否重复等问题！|warning")
                compare(rowNames(win.fileModel), ["a.xml"])
            }
            compare(ActionFiles.read("../poses.xml"), "", "nothing outside the folder")
        }

        function test_deleteFile() {
            writeFile("a.xml", ["Wave"])
            writeFile("b.xml", ["Other"])
            open()
            win.fileBox.currentIndex = 1
            compare(rowNames(win.actionModel), ["Other"])
            click("btnDeleteFile")
            tryCompare(win.fileDeleteQuestion, "opened", true)
            compare(win.fileDeleteQuestion.text, "请确认是否删除当前动作集?")
            mouseClick(findChild(win.fileDeleteQuestion.contentItem, "btnCancel"))
            tryCompare(win.fileDeleteQuestion, "opened", false)
            compare(rowNames(win.fileModel), ["a.xml", "b.xml"], "cancel keeps the file")
            click("btnDeleteFile")
            tryCompare(win.fileDeleteQuestion, "opened", true)
            mouseClick(findChild(win.fileDeleteQuestion.contentItem, "btnConfirm"))
            compare(rowNames(win.fileModel), ["a.xml"])
            compare(win.fileBox.getText(), "a.xml")
            compare(rowNames(win.actionModel), ["Wave"])
            win.deleteSelectedFile()
            compare(win.fileModel.count, 0)
            compare(win.actionModel.count, 0, "no file, no actions")
            win.deleteSelectedFile()
            compare(promptText(), "", "with no file OK does nothing")
        }

        function openMenu(name) {
            var row = shown("action_" + name)
            mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton)
            tryCompare(win.actionMenu, "opened", true)
        }
        function menuItem(name) { return Support.menuItem(win.actionMenu, name) }

        function test_deleteAction() {
            writeFile("a.xml", ["Wave", "Bow"])
            open()
            openMenu("Bow")
            menuItem("menuDelete").triggered()
            win.actionMenu.close()
            tryCompare(win.actionDeleteQuestion, "opened", true)
            verify(win.actionDeleteQuestion.text.indexOf("Bow") >= 0, win.actionDeleteQuestion.text)
            mouseClick(findChild(win.actionDeleteQuestion.contentItem, "btnCancel"))
            compare(CompositeSys.readAllActionNames("a.xml"), ["Wave", "Bow"], "asked first")
            openMenu("Bow")
            menuItem("menuDelete").triggered()
            win.actionMenu.close()
            tryCompare(win.actionDeleteQuestion, "opened", true)
            mouseClick(findChild(win.actionDeleteQuestion.contentItem, "btnConfirm"))
            compare(CompositeSys.readAllActionNames("a.xml"), ["Wave"])
            compare(rowNames(win.actionModel), ["Wave"])
            // An action that left the file meanwhile: no failure, the list follows the file.
            writeFile("a.xml", ["Other"])
            win.deleteAction("Wave")
            compare(promptText(), "")
            compare(rowNames(win.actionModel), ["Other"])
            verify(ActionFiles.write("a.xml", "not xml"))
            win.deleteAction("Other")
            compare(promptText(), "删除失败！|warning")
        }

        function test_runningRowAndEdit() {
            writeFile("a.xml", ["Wave"])
            open()
            win.actionModel.setRunning("Wave", true)
            openMenu("Wave")
            verify(!menuItem("menuEdit").enabled)
            verify(!menuItem("menuDelete").enabled)
            win.actionMenu.close()
            CompositeSys.sigBatchCmdRunFinshed("Wave")
            compare(win.actionModel.get(0).running, false)
            openMenu("Wave")
            verify(menuItem("menuEdit").enabled)
            menuItem("menuEdit").triggered()
            win.actionMenu.close()
            tryCompare(win.actionEditor, "visible", true)
            compare(win.actionEditor.actionName, "Wave")
            compare(win.actionEditor.fileName, "a.xml")
            verify(win.actionEditor.cmdShowArea.text.indexOf("RUNMODE=STOP") >= 0)
            win.actionEditor.visible = false
        }

        // The refresh after a recording adds the new row and leaves the others' items as they
        // were; a file changed behind the window is followed row for row all the same.
        function test_refreshChangesOnlyTheRowsThatDiffer() {
            writeFile("a.xml", ["Wave", "Bow"])
            open()
            var list = findChild(win.contentItem, "actionList")
            var wave = shown("action_Wave")
            compare(list.itemAtIndex(0), wave)
            verify(CompositeSys.writeAction("Nod", {}, {}, "a.xml"))
            win.updateActionListModel()
            compare(rowNames(win.actionModel), ["Wave", "Bow", "Nod"])
            waitForRendering(list)
            compare(list.itemAtIndex(0), wave, "the kept row keeps its item")
            win.actionModel.setRunning("Bow", true)
            verify(CompositeSys.writeAction("Sit", {}, {}, "a.xml"))
            win.updateActionListModel()
            compare(win.actionModel.get(1).running, true, "a kept row keeps its state")
            compare(win.actionModel.get(3).running, false)
            writeFile("a.xml", ["Wave", "Sit", "Nod", "Wave"])
            win.updateActionListModel()
            compare(rowNames(win.actionModel), ["Wave", "Sit", "Nod", "Wave"])
            verify(win.checkName("Bow"), "a name that left the file is free again")
            verify(!win.checkName("Sit"))
            verify(ActionFiles.write("a.xml", "not xml"))
            win.updateActionListModel()
            compare(win.actionModel.count, 0, "a broken file lists nothing")
        }

        // Hiding clears the groups; a window shown again on return to the page has none.
        function test_hidingClearsGroups() {
            writeFile("a.xml", ["Wave"])
            open()
            tick("legs")
            win.fileBox.currentIndex = 0
            userDefinedPage.pageSwitch(false)
            compare(win.visible, false)
            tryCompare(win.groupModel, "count", 0)
            compare(win.selectedItems, [])
            Support.showAndReload(testCase, win, function () { userDefinedPage.pageSwitch(true) })
            compare(win.visible, true)
            compare(win.groupModel.count, 0)
            compare(win.fileBox.getText(), "a.xml")
        }

        // Centred over the control view: x = (1200 - 640 + 12 + 60) / 2, y = (700 - 480 + 12 + 50) / 2.
        function test_placement() {
            open()
            compare(win.width, 640)
            compare(win.height, 480)
            compare(win.x, 316)
            compare(win.y, 141)
        }
    }

    Component { id: signalSpy; SignalSpy { } }
}
