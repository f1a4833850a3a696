import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WindowTestSupport.js" as Support

// The encoder calibration window: opening, the answers and their log lines, the FOC picker, the
// confirmed open-loop current, the kept-alive capture, and end to end against a simulated joint.
Item {
    id: mainWindow
    width: 1280
    height: 900

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    readonly property string url: "qrc:/qml/UserDef/Dialog/WinDev3EncoderCalib.qml"

    FakeFacade { id: fake }

    TestCase {
        id: testCase
        name: "EncoderCalib"
        when: windowShown && config.status === Loader.Ready

        property var win: null

        function open(facade, props) {
            fake.clear()
            fake.results = {}
            win = Support.make(testCase, mainWindow.url,
                               props === undefined ? { dialogCtrlId: 5, dialogCanType: 0, dialogCtrlName: "J5", dialogMotorId: 2 } : props,
                               facade === undefined ? fake : facade, null)
            win.opened()
            return win
        }
        // A warning of the window's own QML (a binding loop among them) fails the test.
        function init() {
            failOnWarning(/^qrc:\/qml\//)
        }
        function cleanup() {
            if (win)
                win.destroy()
            win = null
            wait(0)
        }
        function child(name) { return Support.findByName(testCase, win.contentItem, name) }
        function logLines() { return win.logText.split("\n").slice(1).map(function (l) { return l.slice(11) }) }

        function test_openingLogsReadyCaptureFailureAndTheQueryInOrder() {
            fake.results = {}
            fake.clear()
            win = Support.make(testCase, mainWindow.url, { dialogCtrlId: 5, dialogCtrlName: "J5", dialogMotorId: 2 }, fake, null)
            fake.results = { rawCanTriggerCapture: -3 }
            win.opened()
            compare(win.title, "DEV3编码器标定 J5")
            compare(logLines(), ["就绪：ctrlId=5 idOffset=2", "启动监听失败 ret=-3", "查询FOC模式 ret=0"])
            compare(fake.calls, [["rawCanTriggerCapture", 5, 600000], ["sendRaw6Query", 5, 2, 0x50, 0x40, 0, 0, 0, 0]])
            compare(child("offsetSpin").value, 2)
        }

        // The shown target follows the offset; no CAN id (other links, no joint) shows a dash.
        function test_targetCanIdFollowsTheOffset() {
            open()
            compare(child("targetCanId").text, "目标CAN ID: —")
            fake.results = { rawCanTargetId: function (ctrlId, motorId) { return ctrlId === 5 ? 0x140 + 5 + motorId : -1 } }
            win.dialogMotorId = 0
            compare(child("targetCanId").text, "目标CAN ID: 0x145")
            child("offsetSpin").value = 11
            child("offsetSpin").valueModified()
            compare(child("targetCanId").text, "目标CAN ID: 0x150")
        }

        // An answer -> the state it sets and the log line after the RX line.
        function test_answers_data() {
            return [
                { tag: "FOC 3", emit: function () { fake.sigDev3FocMode(5, 3) }, prop: "focModeName", value: "开环+编码器待标定",
                  line: "FOC模式回包: 开环+编码器待标定" },
                { tag: "FOC 7", emit: function () { fake.sigDev3FocMode(5, 7) }, prop: "focModeName", value: "未知模式(0x07)",
                  line: "FOC模式回包: 未知模式(0x07)" },
                { tag: "2550 state 1", emit: function () { fake.sigDev3Ips2550Status(5, 1) }, prop: "ips2550State", value: 1,
                  line: "2550标定状态 = ✅ 成功" },
                { tag: "2550 state 3", emit: function () { fake.sigDev3Ips2550Status(5, 3) }, prop: "ips2550State", value: 3,
                  line: "2550标定状态 = ⏳ 等待" },
                { tag: "gain 2", emit: function () { fake.sigDev3Ips2550Gain(5, 2, 1020) }, prop: "gainInnerAux", value: 1020,
                  line: "2550增益[内环辅码道增益] X=2 = 1020" },
                { tag: "gain 5", emit: function () { fake.sigDev3Ips2550Gain(5, 5, 1050) }, prop: "gainOuterAux", value: -1,
                  line: "2550增益[未定义参数] X=5 = 1050" },
                { tag: "C0 2", emit: function () { fake.sigDev3EncCalibRunning(5, 2) }, prop: "encCalibRunningState", value: 2,
                  line: "编码器校准进行状态(C0) = ❌ 失败" },
                { tag: "C2 1", emit: function () { fake.sigDev3EncCalibResult(5, 1) }, prop: "encCalibResultState", value: 1,
                  line: "编码器校准结果(C2) = ✅ 成功" },
                { tag: "C3 0", emit: function () { fake.sigDev3C3Value(5, 0, 7) }, prop: "c3LastName", value: "C3参数",
                  line: "C3[C3参数] X=0 = 7" },
                { tag: "C3 16", emit: function () { fake.sigDev3C3Value(5, 16, 2304) }, prop: "c3LastName", value: "外环辅Cos中心",
                  line: "C3[外环辅Cos中心] X=16 = 2304" },
                { tag: "C4 0", emit: function () { fake.sigDev3C4Value(5, 0, 0) }, prop: "c4LastName", value: "故障标志位",
                  line: "C4[故障标志位] X=0 = 0" }
            ]
        }
        function test_answers(data) {
            open()
            fake.sigRawCanFrameForUI(5, 0x105, 6, [0x51, 0x60, 0xC3, 0x10, 0x00, 0x09])
            data.emit()
            compare(win[data.prop], data.value)
            var lines = logLines()
            compare(lines.slice(-2), ["RX 0x105 DLC=6 51 60 C3 10 00 09 ", data.line])
            var count = lines.length
            fake.sigDev3FocMode(6, 1)
            fake.sigDev3C3Value(6, 1, 1)
            fake.sigRawCanFrameForUI(6, 0x106, 6, [1, 2, 3, 4, 5, 6])
            compare(logLines().length, count, "another joint's answers are ignored")
        }

        function test_focAnswerMovesThePickerWithoutSendingAndAUserChangeIsConfirmed() {
            open()
            var combo = child("focCombo")
            compare(combo.currentIndex, 3)
            compare(child("focCurrent").text, "当前: —")
            fake.clear()
            fake.sigDev3FocMode(5, 1)
            compare(combo.currentIndex, 1)
            compare(fake.calls, [], "a reported mode sends nothing")
            compare(child("focCurrent").text, "当前: 开环+正常编码器")
            combo.activated(0)
            compare(fake.calls, [["sendRaw6Setting", 5, 2, 0x50, 0x20, 0, 0, 0, 0],
                                 ["sendRaw6Query", 5, 2, 0x50, 0x40, 0, 0, 0, 0]])
            verify(win.focModeConfirmPending)
            fake.sigDev3FocMode(5, 0)
            compare(win.focModeConfirmState, 1)
            fake.results = { sendRaw6Setting: -1 }
            combo.activated(2)
            compare(win.focModeConfirmState, 2)
            verify(!win.focModeConfirmPending)
        }

        function test_firstOpenLoopCurrentWaitsForTheConfirmation() {
            open()
            var spin = child("currentSpin")
            var confirm = Support.findByName(testCase, win.contentItem, "currentConfirm")
            fake.clear()
            spin.value = 3000
            spin.valueModified()
            compare(fake.named("setRunMode"), [], "nothing before the confirmation")
            tryCompare(confirm, "opened", true)
            verify(confirm.text.indexOf("3000") >= 0, confirm.text)
            confirm.cancel()
            confirm.close()
            compare(fake.named("setRunMode"), [])
            compare(spin.value, 1000, "the field returns to the current in effect")
            spin.value = 2000
            spin.valueModified()
            tryCompare(confirm, "opened", true)
            confirm.accept()
            confirm.close()
            compare(fake.named("setRunMode"), [["setRunMode", 5, MotorTypeHelper.MODE_CURRENT, 2000, 0, 0]])
            spin.value = 2500
            spin.valueModified()
            compare(fake.named("setRunMode").length, 2, "later values go at once")
            verify(logLines().indexOf("开环电流发送 mA=2500 ret=0") >= 0)
            compare(spin.to, 8000)
        }

        function test_captureIsRenewedBeforeItEndsAndTakesANewLength() {
            open()
            compare(child("captureSpin").value, 600000, "the box holds the default")
            var capture = child("captureSpin")
            capture.value = 400
            capture.valueModified()
            fake.sigRawCanCaptureFinished(5) // the renewal with the new length
            fake.clear()
            wait(600)
            verify(fake.named("rawCanTriggerCapture").length >= 2, JSON.stringify(fake.calls))
            compare(fake.named("rawCanTriggerCapture")[0], ["rawCanTriggerCapture", 5, 400])
            var index = child("gainIndexSpin")
            index.value = 255
            fake.clear()
            child("btnReadGain").clicked()
            compare(fake.calls, [["dev3Query2550ByIndex", 5, 2, 255]])
            compare(logLines()[logLines().length - 1], "读2550参数索引 X=255 ret=0")
        }

        function test_e2e_calibrationAgainstTheSimulatedJoint() {
            SimJoints.reset()
            var id = Support.connectJoint(testCase, 3, 0, "EJ3")
            open(CompositeSys, { dialogCtrlId: id, dialogCanType: 0, dialogCtrlName: "EJ3", dialogMotorId: 0 })
            tryCompare(win, "focModeByte", 0, 3000, "the opening query is answered")
            var target = CompositeSys.rawCanTargetId(id, 0)
            verify(target >= 3, "the joint's CAN id is part of it: " + target)
            compare(child("targetCanId").text, "目标CAN ID: 0x" + target.toString(16).toUpperCase())
            compare(CompositeSys.rawCanTargetId(id, 15), target + 15)
            compare(CompositeSys.rawCanTargetId(-99, 0), -1, "no joint")
            child("focCombo").activated(3)
            tryCompare(win, "focModeConfirmState", 1, 3000)
            compare(win.focModeName, "开环+编码器待标定")
            child("btnStart2550").clicked()
            child("btnQuery2550").clicked()
            tryCompare(win, "ips2550State", 1, 3000)
            for (var x = 1; x <= 5; ++x) {
                child("gainIndexSpin").value = x
                child("btnReadGain").clicked()
            }
            tryCompare(win, "gainOuterAux", 1040, 3000)
            compare([win.gainInnerMain, win.gainInnerAux, win.gainOuterMain], [1010, 1020, 1030])
            tryVerify(function () { return logLines().indexOf("2550增益[未定义参数] X=5 = 1050") >= 0 }, 3000)
            child("btnStartCalib").clicked()
            child("btnQueryC0").clicked()
            tryCompare(win, "encCalibRunningState", 1, 3000)
            child("c3IndexSpin").value = 2
            child("btnReadC3").clicked()
            tryCompare(win, "c3LastValue", 2048 + 32, 3000)
            compare(child("c3Last").text, "C3最近值: X=2 内环主Sin中心 = 2080")
            child("c4IndexSpin").value = 0
            child("btnReadC4").clicked()
            tryCompare(win, "c4LastName", "故障标志位", 3000)
            verify(logLines().some(function (l) { return l.indexOf("RX 0x3 DLC=6 51 60 C4 00 00 00") === 0 }), win.logText)
            child("btnClosedLoop").clicked()
            child("btnRefresh").clicked()
            tryCompare(win, "focModeByte", 0, 3000)
            CompositeSys.remove(id)
        }
    }
}
