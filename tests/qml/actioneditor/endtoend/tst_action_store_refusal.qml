import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/qml/UserDef/Dialog"
import "../host/ActionTestSupport.js" as Support

// Action files the store refuses (nested far deeper, or holding far more elements, than any it
// writes) opened through the record, sequence editor and play windows: each window shows the store's
// reason where the user looks, lists nothing of the file and leaves it as it was on disk; a save
// that would make a file too large says so on the editor's name dialog layer.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Item { id: controlView; width: 1200; height: 700 }

    Component { id: recordComponent; DialogActionRecord { } }
    Component { id: sequenceComponent; DialogActionSequenceEditor { } }
    Component { id: playComponent; DialogActionPlay { } }

    TestCase {
        id: testCase
        name: "ActionStoreRefusal"
        when: windowShown && config.status === Loader.Ready

        readonly property int elementBound: 50000
        readonly property int depthBound: 64
        property var files: ({})

        function repeated(text, count) {
            return new Array(count + 1).join(text)
        }

        function initTestCase() {
            files = {
                // A depth that took the DOM parser seconds, in fewer elements than the bound.
                "deep.xml": "<root><action name=\"A\">" + repeated("<a>", 30000) + repeated("</a>", 30000)
                            + "</action></root>\n",
                "wide.xml": "<root>\n" + repeated("<action name=\"w\"/>\n", elementBound) + "</root>\n",
                // Exactly at the bound: it opens, but one more element is refused.
                "full.xml": "<root>\n<action name=\"Filler\">" + repeated("<x/>", elementBound - 4)
                            + "</action>\n<action name=\"Small\"><command>SET RUNMODE: OBJECT=\"Joint2\", RUNMODE=STOP;</command></action>\n</root>\n"
            }
        }

        function init() {
            Support.removeAllFiles()
            for (var name in files)
                verify(ActionFiles.write(name, files[name]), name)
            Support.writeFile(testCase, "ok.xml", ["Wave"])
            Support.clearPrompts(testCase, mainWindow)
        }

        function filesUnchanged() {
            for (var name in files)
                verify(ActionFiles.read(name) === files[name], name + " is as it was")
        }

        // The play window names its lists as its own Part does.
        function fileModel(win) { return win.fileModel !== undefined ? win.fileModel : win.listModel_actionFileName }
        function actionModel(win) { return win.actionModel !== undefined ? win.actionModel : win.listModel_action }
        function fileBox(win) { return win.fileBox !== undefined ? win.fileBox : win.comboBox_fileNames }

        function open(component) {
            var win = createTemporaryObject(component, mainWindow)
            fileModel(win).append({ key: "stale row" })
            win.show()
            win.opened()
            tryVerify(function () { return Support.rowNames(fileModel(win)).indexOf("stale row") < 0 }, 3000, "lists reloaded")
            return win
        }

        function select(win, file) {
            var index = Support.rowNames(fileModel(win)).indexOf(file)
            verify(index >= 0, file)
            fileBox(win).currentIndex = index
            waitForRendering(win.contentItem)
        }

        function reasonShown(win) {
            var label = findChild(win.contentItem, "storeErrorText")
            verify(label !== null)
            return label.visible ? label.text : ""
        }

        function test_windowsShowWhyAFileIsRefused_data() {
            return [
                { tag: "record window, too deep", window: recordComponent, file: "deep.xml", bound: depthBound },
                { tag: "record window, too wide", window: recordComponent, file: "wide.xml", bound: elementBound },
                { tag: "sequence editor, too deep", window: sequenceComponent, file: "deep.xml", bound: depthBound },
                { tag: "sequence editor, too wide", window: sequenceComponent, file: "wide.xml", bound: elementBound },
                { tag: "play window, too deep", window: playComponent, file: "deep.xml", bound: depthBound },
                { tag: "play window, too wide", window: playComponent, file: "wide.xml", bound: elementBound }
            ]
        }

        function test_windowsShowWhyAFileIsRefused(data) {
            var win = open(data.window)
            select(win, "ok.xml")
            compare(reasonShown(win), "")
            compare(Support.rowNames(actionModel(win)), ["Wave"])

            select(win, data.file)
            var reason = reasonShown(win)
            verify(reason.indexOf(data.file) >= 0, reason)
            verify(reason.indexOf(String(data.bound)) >= 0, reason)
            compare(actionModel(win).count, 0)
            compare(Support.promptText(testCase, mainWindow), "", "said in the window, not behind it")

            select(win, "ok.xml")
            compare(reasonShown(win), "", "gone with a file that opens")
            compare(Support.rowNames(actionModel(win)), ["Wave"])
            win.visible = false
            filesUnchanged()
        }

        // The graph of a file at the bound opens; saving it would pass the bound, and the name
        // dialog's layer says so instead of the bare "保存动作失败!".
        function test_aSaveBeyondTheBoundSaysWhy() {
            var win = open(sequenceComponent)
            select(win, "full.xml")
            compare(reasonShown(win), "")
            compare(Support.rowNames(win.actionModel), ["Filler", "Small"])
            // The list makes its rows at its next layout, which a loaded machine may not have reached.
            var row = null
            tryVerify(function () { row = findChild(win.actionList, "row_Small"); return row !== null }, 5000, "row_Small")
            mouseDoubleClickSequence(row)
            compare(win.editor.actionName, "Small")
            compare(reasonShown(win), "")

            var sideMenu = win.editor.sideMenu
            mouseClick(findChild(sideMenu, "saveButton"))
            var layer = sideMenu.nameDialog.parent
            var prompt = null
            tryVerify(function () { prompt = findChild(layer, "dialogPrompt"); return prompt !== null })
            verify(prompt.text.indexOf("full.xml") >= 0, prompt.text)
            verify(prompt.text.indexOf(String(elementBound)) >= 0, prompt.text)
            verify(prompt.parent.Window.window === win, "in the editor's window")
            win.visible = false
            filesUnchanged()
        }
    }
}
