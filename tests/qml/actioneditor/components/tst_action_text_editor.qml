import QtQuick
import QtTest
import "qrc:/qml/UserDef/Dialog"

// The action text editor the Command node uses, on a real action file: load, save, a refused
// save shown, and the node's use without names touching no file.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Component { id: editorComponent; DialogActionEditor { } }

    TestCase {
        id: testCase
        name: "ActionTextEditor"
        when: windowShown && config.status === Loader.Ready

        readonly property string file: "text.xml"

        function init() {
            verify(ActionFiles.write(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
                + "<action name=\"A\"><command>L1;</command></action>\n</root>\n"))
        }

        function test_loadAndSave() {
            var win = createTemporaryObject(editorComponent, mainWindow)
            var saved = []
            win.textToSave.connect(function (t) { saved.push(t) })
            win.updateCmdShowArea("A", file)
            verify(win.cmdShowArea.text.indexOf("<command>L1;</command>") >= 0, win.cmdShowArea.text)
            win.setText("<action name=\"B\"><command>L2;</command></action>")
            win.save()
            compare(saved.length, 1)
            verify(CompositeSys.readAction("A", file).indexOf("L2;") >= 0, "saved under the window's name")
            compare(CompositeSys.readAllActionNames(file), ["A"], "the name in the text does not rename")
            win.setText("edited")
            mouseClick(findChild(win.contentItem, "reset_btn"))
            verify(win.cmdShowArea.text.indexOf("L2;") >= 0, "reset reloads the stored text")
        }

        function test_refusedSaveIsShown() {
            var win = createTemporaryObject(editorComponent, mainWindow)
            win.updateCmdShowArea("A", file)
            win.setText("L1; only lines, no markup")
            var saved = []
            win.textToSave.connect(function (t) { saved.push(t) })
            win.save()
            var prompt = findChild(win.contentItem, "dialogPrompt")
            verify(prompt !== null, "the failure is shown")
            compare(prompt.text, "保存失败!")
            compare(saved, ["L1; only lines, no markup"])
            verify(CompositeSys.readAction("A", file).indexOf("<command>L1;</command>") >= 0, "file unchanged")
        }

        // An edit nested far deeper than any action file is refused with the store's reason.
        function test_aTooDeepEditSaysWhy() {
            var win = createTemporaryObject(editorComponent, mainWindow)
            win.updateCmdShowArea("A", file)
            var before = ActionFiles.read(file)
            win.setText("<action>" + new Array(1001).join("<a>") + new Array(1001).join("</a>") + "</action>")
            win.save()
            var prompt = findChild(win.contentItem, "dialogPrompt")
            verify(prompt !== null, "the failure is shown")
            verify(prompt.text.indexOf("“A”") >= 0 && prompt.text.indexOf("64") >= 0, prompt.text)
            compare(ActionFiles.read(file), before, "file unchanged")
        }

        // Another window deleted the action: the editor opens empty, and a save puts it back.
        function test_deletedMeanwhile() {
            var win = createTemporaryObject(editorComponent, mainWindow)
            win.updateCmdShowArea("A", file)
            var kept = win.cmdShowArea.text
            verify(CompositeSys.deleteAction("A", file))
            win.updateCmdShowArea("A", file)
            compare(win.cmdShowArea.text, "", "nothing stored under that name")
            win.setText(kept)
            win.save()
            compare(findChild(win.contentItem, "dialogPrompt"), null)
            compare(CompositeSys.readAllActionNames(file), ["A"], "the edited element is added again")
        }

        function test_withoutNamesNoFileIsTouched() {
            var before = ActionFiles.read(file)
            var win = createTemporaryObject(editorComponent, mainWindow)
            win.setText("X;")
            var saved = []
            win.textToSave.connect(function (t) { saved.push(t) })
            win.save()
            compare(saved, ["X;"])
            compare(findChild(win.contentItem, "dialogPrompt"), null, "nothing to report")
            compare(ActionFiles.read(file), before)
            win.updateCmdShowArea("", "")
            compare(win.cmdShowArea.text, "", "reset with empty names empties the area")
        }
    }
}
