import QtQuick
import QtTest
import "qrc:/qml/UserDef/Dialog"

// The action play window on real action files and the real facade: the limit confirmation it asks
// for, the row captions while runs report their repetitions, rows back to idle whoever ends a
// run, "全部停止", and deletion only after a question.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    // The main window's limit confirmation, recording what it is asked to show.
    QtObject {
        id: appMainWidget
        property var calls: []
        function openActionLimitConfirm(text, violationCount, onAccept, window) {
            calls.push({ text: text, count: violationCount, accept: onAccept, window: window })
        }
    }

    Component { id: playComponent; DialogActionPlay { } }

    TestCase {
        id: testCase
        name: "ActionPlay"
        when: windowShown && config.status === Loader.Ready

        readonly property string file: "play.xml"
        property int jointId: -1

        function initTestCase() {
            jointId = CompositeSys.createMotor()
            CompositeSys.setName(jointId, "J1")
            CompositeSys.appendCtrlId(jointId)
            compare(CompositeSys.connectMotor(jointId, 0, 0, 0, 1000, 5), 0, "connect J1")
            tryVerify(function () { return CompositeSys.getLocalPara(jointId, 63) > 0 }, 5000, "reduction ratio read")
            compare(CompositeSys.modMotionPara(jointId, { MAX_ANGLE: 90, MIN_ANGLE: -90 }), 0)
        }

        // An action of `lines` (each "Angle=" + angle of J1, or a raw line) and an optional repeat count.
        function actionXml(name, lines, repeat) {
            var text = ""
            for (var i = 0; i < lines.length; ++i)
                text += (typeof lines[i] === "number"
                         ? "SET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=" + lines[i] + ";" : lines[i]) + "\n"
            return "<action name=\"" + name + "\"><command>" + text + "</command>"
                + (repeat === undefined ? "" : "<repeat>" + repeat + "</repeat>") + "</action>\n"
        }
        function writeFile(name, actions) {
            verify(ActionFiles.write(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n" + actions + "</root>\n"))
        }
        readonly property string pause: "SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\", StayTime=8000;"

        function init() {
            var names = CompositeSys.readAllFileNames()
            for (var i = 0; i < names.length; ++i)
                ActionFiles.remove(names[i])
            appMainWidget.calls = []
        }
        function cleanup() {
            CompositeSys.urgentStop()
            wait(150)
        }

        function openWindow() {
            var win = createTemporaryObject(playComponent, mainWindow)
            win.opened()
            tryCompare(win, "visible", true)
            waitForRendering(win.contentItem)
            return win
        }
        function rowIndex(win, name) {
            for (var i = 0; i < win.listModel_action.count; ++i)
                if (win.listModel_action.get(i).name === name)
                    return i
            return -1
        }
        function row(win, name) {
            var index = rowIndex(win, name)
            verify(index >= 0, "no row " + name)
            var item = null
            tryVerify(function () { item = findChild(win.contentItem, "actionRow_" + index); return item !== null })
            return item
        }

        function test_limitConfirmation_data() {
            return [
                { tag: "one", angles: [120], text: "有关节角度超出限位，是否继续播放？\n\n"
                  + "J1: 120.00000° (限位 [-90.00, 90.00])\nSET MOTIONPARA: OBJECT=\"J1\", PARATYPE=\"ANGLE\", Angle=120;\n" },
                { tag: "three, one inside", angles: [-100.5, 45, 91, 200], count: 3 },
                { tag: "seven", angles: [91, 92, 93, 94, 95, 96, 97], count: 7 },
                { tag: "eight", angles: [91, 92, 93, 94, 95, 96, 97, 98], count: 8 }
            ]
        }
        function test_limitConfirmation(data) {
            writeFile(file, actionXml("Over", data.angles))
            var win = openWindow()
            mouseClick(row(win, "Over"))
            compare(appMainWidget.calls.length, 1, "confirmation asked")
            var call = appMainWidget.calls[0]
            compare(call.window, win)
            compare(call.count, data.count === undefined ? 1 : data.count)
            if (data.text !== undefined)
                compare(call.text, data.text)
            var lines = call.text.split("\n")
            compare(lines.length, 2 + 3 * call.count, "title, blank, three lines per violation")
            if (data.tag === "three, one inside")
                compare(lines[2], "J1: -100.50000° (限位 [-90.00, 90.00])")
            verify(!win.listModel_action.get(0).running, "idle while the confirmation is pending")
            // Confirming starts the run.
            call.accept()
            verify(win.listModel_action.get(0).running)
            verify(win.isRunning)
            tryCompare(win, "isRunning", false, 5000)
        }

        function test_violationWithoutCommandTextAddsOnlyTheBlankLine() {
            var win = openWindow()
            compare(win.formatLimitWarning([{ joint: "J2", angle: 120, minLimit: -90, maxLimit: 90, cmd: "" }]),
                    "有关节角度超出限位，是否继续播放？\n\nJ2: 120.00000° (限位 [-90.00, 90.00])\n")
        }

        function test_playWithoutViolationStartsAtOnce() {
            writeFile(file, actionXml("Fine", [10, pause]))
            var win = openWindow()
            mouseClick(row(win, "Fine"))
            compare(appMainWidget.calls.length, 0)
            verify(win.listModel_action.get(0).running)
            verify(!findChild(win.contentItem, "refreshButton").enabled, "no refresh under a run")
            verify(!win.comboBox_fileNames.enabled)
            mouseClick(row(win, "Fine"))
            tryVerify(function () { return !win.listModel_action.get(0).running }, 3000, "its own stop")
            verify(!win.isRunning)
        }

        // Captions from the repeat count the file gives and the facade's repetition reports.
        function test_captions_data() {
            return [
                { tag: "idle", repeat: 5, reports: [], running: false, caption: "wave" },
                { tag: "seeded by the repeat count", repeat: 5, reports: [], caption: "wave(停止)--(1/5)" },
                { tag: "second of five", repeat: 5, reports: [[2, 5]], caption: "wave(停止)--(2/5)" },
                { tag: "count 0", repeat: 0, reports: [], caption: "wave(停止)" },
                { tag: "negative count", repeat: -3, reports: [], caption: "wave(停止)" },
                { tag: "no count", reports: [], caption: "wave(停止)" },
                { tag: "no count, then a report", reports: [[1, 3]], caption: "wave(停止)--(1/3)" },
                { tag: "total of one", repeat: 1, reports: [[1, 1]], caption: "wave(停止)" }
            ]
        }
        function test_captions(data) {
            writeFile(file, actionXml("wave", [pause], data.repeat))
            var win = openWindow()
            var button = row(win, "wave")
            if (data.running !== false)
                mouseClick(button)
            for (var i = 0; i < data.reports.length; ++i)
                CompositeSys.sigBatchProgress("wave", data.reports[i][0], data.reports[i][1])
            compare(button.text, data.caption)
        }

        // A repeat count edited through the window's text editor is the next run's total.
        function test_editedRepeatCountIsTheNextTotal() {
            writeFile(file, actionXml("wave", [pause], 2))
            var win = openWindow()
            win.editAction("wave")
            var editor = win.dialog_actionEditor
            editor.setText(editor.cmdShowArea.text.replace("<repeat>2</repeat>", "<repeat>4</repeat>"))
            mouseClick(findChild(editor.contentItem, "save_btn"))
            editor.close()
            mouseClick(row(win, "wave"))
            compare(row(win, "wave").text, "wave(停止)--(1/4)")
        }

        // Runs ended elsewhere: each row goes back to idle on its own name's end only.
        function test_rowsBackToIdleOnAnExternalStop() {
            writeFile(file, actionXml("A", [pause]) + actionXml("B", [pause]) + actionXml("C", [pause]))
            var win = openWindow()
            mouseClick(row(win, "A"))
            mouseClick(row(win, "B"))
            verify(win.listModel_action.get(rowIndex(win, "A")).running)
            verify(win.listModel_action.get(rowIndex(win, "B")).running)
            CompositeSys.sigBatchCmdRunFinshed("C")
            verify(win.listModel_action.get(rowIndex(win, "A")).running, "another name's end leaves A running")
            CompositeSys.urgentStop()
            tryCompare(win, "isRunning", false, 3000)
            for (var i = 0; i < win.listModel_action.count; ++i)
                verify(!win.listModel_action.get(i).running, win.listModel_action.get(i).name)
            compare(row(win, "A").text, "A")
        }

        function test_stopAllStopsEveryListedAction() {
            writeFile(file, actionXml("A", [pause]) + actionXml("B", [10]))
            var win = openWindow()
            var stops = 0
            win.sigStop.connect(function () { ++stops })
            var ended = []
            var onEnd = function (name) { ended.push(name) }
            CompositeSys.sigBatchCmdRunFinshed.connect(onEnd)
            mouseClick(findChild(win.contentItem, "stopAllButton"))
            compare(stops, 1, "emitted with nothing running")
            compare(ended.sort(), ["A", "B"], "stopAction for every listed action")
            ended = []
            mouseClick(row(win, "A"))
            verify(win.isRunning)
            mouseClick(findChild(win.contentItem, "stopAllButton"))
            CompositeSys.sigBatchCmdRunFinshed.disconnect(onEnd)
            verify(!win.isRunning)
            compare(stops, 2)
            compare(ended.filter(function (n) { return n === "A" }).length, 2, "A: once as running, once as listed")
            compare(row(win, "A").text, "A")
        }

        function test_deleteAsksFirst() {
            writeFile(file, actionXml("Keep", [10]) + actionXml("Gone", [20]))
            var win = openWindow()
            win.askDeleteAction("Gone")
            var confirm = win.deleteConfirm
            tryVerify(function () { return confirm.opened })
            compare(confirm.text, "确定删除动作“Gone”吗？")
            confirm.cancel()
            confirm.close()
            compare(CompositeSys.readAllActionNames(file), ["Keep", "Gone"], "cancel deletes nothing")
            win.askDeleteAction("Gone")
            tryVerify(function () { return confirm.opened })
            confirm.accept()
            confirm.close()
            compare(CompositeSys.readAllActionNames(file), ["Keep"])
            compare(win.listModel_action.count, 1, "the list reloaded")
        }

        function test_failedDeleteShowsTheWarning() {
            writeFile(file, actionXml("A", [10]))
            var win = openWindow()
            verify(ActionFiles.write(file, "<root><action name=\"A\">"))
            win.deleteAction("A")
            var prompt = null
            tryVerify(function () { prompt = findChild(mainWindow, "dialogPrompt"); return prompt !== null })
            compare(findChild(prompt, "promptText").text, "删除失败！")
            compare(win.listModel_action.count, 1, "the list stays as it was")
            compare(ActionFiles.read(file), "<root><action name=\"A\">", "the file is left alone")
            prompt.destroy()
        }

        function test_rowMenuIsOffWhileRunning() {
            writeFile(file, actionXml("A", [pause]))
            var win = openWindow()
            var button = row(win, "A")
            var menu = findChild(button, "rowMenu")
            mouseClick(button, 10, 10, Qt.RightButton)
            tryVerify(function () { return menu.opened })
            verify(findChild(menu.contentItem, "editItem").enabled)
            menu.close()
            mouseClick(button)
            verify(!findChild(menu.contentItem, "editItem").enabled, "no editing under a run")
            verify(!findChild(menu.contentItem, "deleteItem").enabled, "no deleting under a run")
        }

        function test_editOpensTheStoredText() {
            writeFile(file, actionXml("A", [10]))
            var win = openWindow()
            win.editAction("A")
            var editor = win.dialog_actionEditor
            tryCompare(editor, "visible", true)
            compare(editor.actionName, "A")
            compare(editor.fileName, file)
            verify(editor.cmdShowArea.text.indexOf("Angle=10;") >= 0, editor.cmdShowArea.text)
            editor.close()
        }

        // The first opening loads the files; later ones reload nothing until "刷新", which keeps
        // the chosen file while it exists.
        function test_openingAndRefresh() {
            writeFile("a.xml", actionXml("InA", [1]))
            writeFile("b.xml", actionXml("InB", [2]))
            var win = openWindow()
            compare(win.listModel_actionFileName.count, 2)
            win.comboBox_fileNames.currentIndex = 1
            compare(win.comboBox_fileNames.getText(), "b.xml")
            compare(win.listModel_action.get(0).name, "InB")
            writeFile("c.xml", actionXml("InC", [3]))
            win.close()
            win.opened()
            compare(win.listModel_actionFileName.count, 2, "a second opening reloads nothing")
            mouseClick(findChild(win.contentItem, "refreshButton"))
            compare(win.listModel_actionFileName.count, 3)
            compare(win.comboBox_fileNames.getText(), "b.xml", "the chosen file stays chosen")
            verify(ActionFiles.remove("b.xml"))
            mouseClick(findChild(win.contentItem, "refreshButton"))
            compare(win.comboBox_fileNames.currentIndex, 0, "a vanished file: the first is chosen")
            compare(win.listModel_action.get(0).name, "InA")
        }
    }
}
