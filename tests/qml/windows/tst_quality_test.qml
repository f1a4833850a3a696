import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WindowTestSupport.js" as Support
import "../support/WindowChecks.js" as Checks

// The quality test window against a recording stand-in of the test: start-up calls, the start
// button's label and colour through a run, the operator prompt, refused starts, the list position
// across updates, destruction.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    readonly property string url: "qrc:/qml/UserDef/Dialog/WinAutoQualityTest.qml"
    FakeFacade { id: fake }
    FakeTestController { id: controller }

    TestCase {
        id: testCase
        name: "QualityTestWindow"
        when: windowShown && config.status === Loader.Ready

        property var win: null

        function items(groups) {
            var out = []
            for (var g = 0; g < groups; ++g)
                out.push({ id: 4 + g, item: "Item " + g, test: [
                    { id: 4 + g, subId: 1, description: "d1", log: "a;b;c", result: "OK", startTime: "10:00:00.000", endTime: "10:00:01.000" },
                    { id: 4 + g, subId: 2, description: "d2", log: "x", result: "NG", startTime: "10:00:02.000", endTime: "" }] })
            return out
        }
        function open(props, busy) {
            fake.clear()
            controller.clear()
            controller.running = busy === true
            controller.paused = false
            controller.accepts = true
            controller.testItems = items(2)
            var p = { dialogCtrlId: 6, dialogCtrlName: "J6" }
            for (var k in props)
                p[k] = props[k]
            win = WindowHost.create(mainWindow.url, testCase, { CompositeSys: fake, TestController: controller }, p)
            verify(win !== null)
            win.opened()
            tryVerify(function () { return win.importDialog.opened }, 2000, "the import dialog opens by itself")
            win.importDialog.close()
            tryVerify(function () { return !win.importDialog.visible })
            return win
        }
        function item(name) { return Support.findByName(testCase, win.contentItem, name) }
        function button() { return item("btn_startStop") }
        function cleanup() {
            if (win)
                win.destroy()
            win = null
            gConfig.currentTheme = 0
            wait(0)
        }

        function test_startUpCalls_data() {
            return [
                { tag: "CAN", connectType: 0, canType: 4 },
                { tag: "EtherCAT", connectType: 1, canType: 0 }
            ]
        }
        function test_startUpCalls(data) {
            open({ dialogCanType: data.canType, dialogConnectType: data.connectType })
            compare(controller.calls.slice(0, 6), [["getConfigPath"], ["setMotorId", 6],
                    ["setProtocolFromQML", data.canType, data.connectType], ["setAcuType", ""],
                    ["setSerialNumber", ""], ["getMotorInfo", 6, false]])
            compare(fake.named("sendControlCommand"), [["sendControlCommand", 6, MotorTypeHelper.SERVO_POSER_ON]])
            compare(win.title, "质量检测自动化 J6")
            compare(win.importDialog.currentConnectType, data.connectType, "the dialog follows the joint's connection")
            verify(!item("backgroundImage").visible)
        }

        // Signal sequences -> the label and its colour, the export and the stamp.
        function test_label_data() {
            var red = "#ef3c3e"
            return [
                { tag: "idle", steps: [], label: "开始检测", red: false, run: false },
                { tag: "start prompt", steps: ["click"], label: "继续检测", red: false, run: true },
                { tag: "confirmed", steps: ["click", "resume"], label: "暂停检测", red: true, run: true },
                { tag: "paused by the button", steps: ["click", "resume", "click"], label: "继续检测", red: false, run: true },
                { tag: "resumed by the button", steps: ["click", "resume", "click", "click"], label: "暂停检测", red: true, run: true },
                { tag: "completed ok", steps: ["click", "resume", "complete:ok"], label: "重新测试", red: true, run: false, stamp: "qrc:/imgs/btn_OK.png" },
                { tag: "completed ng", steps: ["click", "resume", "complete:ng"], label: "重新测试", red: true, run: false, stamp: "qrc:/imgs/btn_NG.png" },
                { tag: "paused signal after completion", steps: ["click", "resume", "complete:ok", "pausedSignal"], label: "重新测试", red: true, run: false, stamp: "qrc:/imgs/btn_OK.png" },
                { tag: "stopped", steps: ["click", "resume", "stop"], label: "开始检测", red: false, run: false, export: true },
                { tag: "retest confirmed", steps: ["click", "resume", "complete:ok", "click", "confirmRetest"], label: "继续检测", red: false, run: true },
                { tag: "retest cancelled", steps: ["click", "resume", "complete:ok", "click", "cancelRetest"], label: "重新测试", red: true, run: false }
            ]
        }
        function test_label(data) {
            open()
            for (var s of data.steps) {
                if (s === "click") {
                    mouseClick(button())
                } else if (s === "resume") {
                    controller.paused = false
                } else if (s === "complete:ok" || s === "complete:ng") {
                    controller.running = false
                    controller.testCompleted(s === "complete:ok")
                } else if (s === "pausedSignal") {
                    controller.paused = true
                    controller.paused = false
                } else if (s === "stop") {
                    controller.running = false
                } else if (s === "confirmRetest" || s === "cancelRetest") {
                    var dialog = findChild(win, "dialogRetestPara")
                    tryVerify(function () { return dialog.opened })
                    compare(dialog.text, "确认要重新测试吗？")
                    if (s === "confirmRetest")
                        dialog.accept()
                    else
                        dialog.cancel()
                    dialog.close()
                }
            }
            compare(button().text, data.label)
            compare(String(button().contentDefaultTextColor) === "#ef3c3e", data.red)
            compare(win.isRun, data.run)
            if (data.stamp) {
                verify(item("backgroundImage").visible)
                compare(String(item("backgroundImage").source), data.stamp)
                verify(win.isExportFile)
            } else {
                verify(!item("backgroundImage").visible)
            }
            if (data.export)
                verify(win.isExportFile)
        }

        // The prompt's confirm resumes; its cancel stops before the first item, pauses after.
        function test_prompt_data() {
            return [
                { tag: "confirm", progress: 0, confirm: true, call: "resumeTest" },
                { tag: "cancel before the first item", progress: 0, confirm: false, call: "stopTest" },
                { tag: "cancel later", progress: 40, confirm: false, call: "pauseTest" }
            ]
        }
        function test_prompt(data) {
            open()
            mouseClick(button())
            controller.progressChanged(data.progress)
            controller.needUserAction("请下电10秒后上电，并点击确认继续测试")
            var dialog = findChild(win, "dialogPowerOff")
            tryVerify(function () { return dialog.opened })
            compare(dialog.text, "请下电10秒后上电，并点击确认继续测试")
            controller.clear()
            mouseClick(findChild(dialog.contentItem, data.confirm ? "btnConfirm" : "btnCancel"))
            tryVerify(function () { return !dialog.visible })
            wait(0)
            compare(controller.names(), [data.call])
        }

        // A start the controller refuses does not read as running; a run of another window
        // is not started over.
        function test_refusedStart_data() {
            return [
                { tag: "joint unknown", accepts: false, busy: false },
                { tag: "another run", accepts: true, busy: true }
            ]
        }
        function test_refusedStart(data) {
            // a run already under way when this window came up
            open({}, data.busy)
            controller.accepts = data.accepts
            controller.clear()
            fake.clear()
            compare(button().text, "开始检测")
            mouseClick(button())
            compare(controller.named("startTest").length, data.busy ? 0 : 1)
            compare(win.isRun, false)
            compare(button().text, "开始检测")
            verify(!win.isExportFile)
            var prompt = findChild(win.contentItem, "dialogPrompt")
            verify(prompt !== null, "the refusal is explained")
            compare(prompt.text, data.busy ? "另一个检测正在进行，无法开始" : "检测未能开始：未找到该电机，请确认电机已连接")
        }

        // The operator's place in the list survives every replacement of the items.
        // After a run the report is saved from the export menu: both formats open on the desktop
        // (the home folder where there is none) named by the serial number, and by the joint and
        // the time while the joint gave none, never as a bare ".pdf".
        function test_reportDialogsProposeANamedFileOnTheDesktop_data() {
            return [
                { tag: "csv with a serial", serial: "SN0042", entry: "menu_csv", name: /^SN0042\.csv$/ },
                { tag: "pdf with a serial", serial: "SN0042", entry: "menu_pdf", name: /^SN0042\.pdf$/ },
                { tag: "pdf without one", serial: "", entry: "menu_pdf", name: /^J6_\d{4}(_\d\d){5}\.pdf$/ }
            ]
        }
        function test_reportDialogsProposeANamedFileOnTheDesktop(data) {
            open()
            controller.serialNumber = data.serial
            controller.testCompleted(true)
            var exportButton = item("btn_export")
            tryVerify(function () { return exportButton.enabled }, 2000, "the report can be exported")
            mouseClick(exportButton)
            var entry = null
            tryVerify(function () {
                entry = findChild(win.contentItem, data.entry)
                return entry !== null && entry.visible && entry.width > 0
            }, 2000, "the export menu opens")
            wait(250) // the menu's enter transition
            mouseClick(entry)
            var shown = []
            tryVerify(function () { shown = WidgetDialogs.shown(); return shown.length === 1 }, 5000, "the save dialog opens")
            var dialog = shown[0].widget
            tryVerify(function () { return WidgetDialogs.shownFolder(dialog) === FileOper.desktopFolder() }, 3000,
                      "on the desktop, not in " + WidgetDialogs.shownFolder(dialog))
            var proposed = WidgetDialogs.fileNameField(dialog)
            verify(data.name.test(proposed), "proposes " + proposed)
            verify(WidgetDialogs.closeWithEscape(dialog), "Escape closes it")
        }

        function test_listPositionKept() {
            open()
            controller.testItems = items(12)
            var list = item("listView")
            waitForRendering(list)
            list.positionViewAtIndex(5, ListView.Beginning)
            list.contentY += 7
            list.remember()
            var before = list.contentY
            var first = list.indexAt(0, list.contentY + 1)
            controller.testItems = items(12)
            wait(50)
            compare(list.indexAt(0, list.contentY + 1), first)
            fuzzyCompare(list.contentY, before, 1)
            compare(list.count, 12)
        }

        function test_subTestRows() {
            open()
            var log = findChild(item("listView"), "subLog")
            compare(log.text, "a\nb\nc")
            compare(String(log.color), "#0cc306")
            // A passed line reads on the list's ground in the light theme too.
            gConfig.currentTheme = 1
            verify(Checks.contrast(log.color, gConfig.dialogBackgroundColor) >= Checks.kReadableContrast,
                   log.color + " on " + gConfig.dialogBackgroundColor)
            var list = item("listView")
            waitForRendering(list)
            var time = findChild(list, "subTime")
            compare(time.text, "  10:00:00.000 ~ 10:00:01.000")
        }

        function test_destructionStopsTheRun_data() {
            return [
                { tag: "running", running: true, calls: ["stopTest", "stopTimmer", "setCurrentTestId"] },
                { tag: "idle", running: false, calls: ["stopTimmer", "setCurrentTestId"] }
            ]
        }
        function test_destructionStopsTheRun(data) {
            open()
            controller.running = data.running
            controller.clear()
            win.destroy()
            win = null
            wait(0)
            compare(controller.names(), data.calls)
            compare(controller.currentTestId, -1)
        }
    }
}
