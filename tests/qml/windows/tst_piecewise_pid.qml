import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WindowTestSupport.js" as Support
import "qrc:/qml/js/PromptDialog.js" as PromptDialog

// The piecewise PID window: replies fill the rows, each row writes its (gain, threshold) pair,
// refusals are reported, and a pair round-trips through a simulated joint.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    readonly property string url: "qrc:/qml/UserDef/Dialog/WinPiecewisePid.qml"
    FakeFacade { id: fake }

    function reply(base) {
        var names = ["GET_SPEED_KP", "GET_SPEED_KI", "GET_SPEED_KP_SLOW", "GET_SPEED_KI_SLOW", "GET_SPEED_KP_HIGH",
                     "GET_SPEED_KI_HIGH"]
        var r = {}
        for (var i = 0; i < names.length; ++i) {
            r[names[i] + "_SPEED"] = base + i
            r[names[i] + "_VALUE"] = 1000 * (i + 1)
        }
        return r
    }

    TestCase {
        id: testCase
        name: "PiecewisePid"
        when: windowShown && config.status === Loader.Ready

        property var win: null
        function open() {
            fake.clear()
            fake.results = {}
            win = Support.make(testCase, mainWindow.url, { dialogCtrlId: 5, dialogCtrlName: "J5" }, fake, null)
            win.opened()
            return Support.findByName(testCase, win.contentItem, "pidRows")
        }
        function frame(name) { return Support.findByName(testCase, win.contentItem, name) }
        function cleanup() {
            if (win)
                win.destroy()
            win = null
            wait(0) // the deferred deletion, before the next window hears the facade
        }

        function test_replyFillsTheRowsAndEnablesThem() {
            var rows = open()
            compare(win.title, "分段式PID J5")
            compare(fake.calls, [["getPiecewisePIDParameter", 5]])
            compare(frame("pid_slow_ki").btnEnabled, false)
            compare(frame("pid_slow_ki").value, 100)
            fake.sigGetPiecewisePIDRspToDialog(6, mainWindow.reply(300))
            compare(frame("pid_slow_ki").btnEnabled, false, "another joint's reply is ignored")
            compare(frame("pid_slow_ki").value, 100)
            fake.sigGetPiecewisePIDRspToDialog(5, mainWindow.reply(300))
            compare(frame("pid_zero_kp").value, 300)
            compare(frame("pid_zero_kp").value1, 1000)
            compare(frame("pid_high_ki").value, 305)
            compare(frame("pid_high_ki").value1, 6000)
            verify(frame("pid_high_ki").btnEnabled)
        }

        // (row, threshold, gain) -> the write with the gain in the low half.
        function test_rowWritesItsPair_data() {
            var P = MotorTypeHelper
            return [
                { tag: "zero Kp", row: "pid_zero_kp", key: P.SET_SPEED_KP, speed: 300, gain: 2000 },
                { tag: "zero Ki", row: "pid_zero_ki", key: P.SET_SPEED_KI, speed: 0, gain: 0 },
                { tag: "low Kp", row: "pid_slow_kp", key: P.SET_SPEED_KP_SLOW, speed: 65535, gain: 65535 },
                { tag: "low Ki", row: "pid_slow_ki", key: P.SET_SPEED_KI_SLOW, speed: 1, gain: 65535 },
                { tag: "high Kp", row: "pid_high_kp", key: P.SET_SPEED_KP_HIGH, speed: 65535, gain: 0 },
                { tag: "high Ki", row: "pid_high_ki", key: P.SET_SPEED_KI_HIGH, speed: 7, gain: 8 }
            ]
        }
        function test_rowWritesItsPair(data) {
            open()
            var f = frame(data.row)
            f.value = data.speed
            f.value1 = data.gain
            fake.clear()
            f.clicked()
            compare(fake.calls, [["setPiecewisePIDParameter", 5, data.key, data.gain, data.speed]])
        }

        function test_negativeEntriesCannotBeMade() {
            open()
            var f = frame("pid_zero_kp")
            f.value = -10000
            f.value1 = -1
            compare(f.value, 0, "the threshold box stops at 0")
            compare(f.value1, 0, "the gain box stops at 0")
        }

        function test_refusedWriteIsReported() {
            open()
            var shown = []
            fake.results = { setPiecewisePIDParameter: 3 }
            var rows = frame("pidRows")
            rows.writeRequested.connect(function (type, gain, speed, failure) { shown.push(failure) })
            frame("pid_slow_ki").clicked()
            compare(shown, ["速度环积分Ki低速设置失败"])
            fake.clear()
            frame("btn_save").clicked()
            compare(fake.calls, [["sendControlCommand", 5, MotorTypeHelper.SAVE_PARAMETER]])
        }

        // A pair round-trips through a simulated joint, 0 and 65535 included.
        function test_endToEndPairsRoundTrip() {
            SimJoints.reset()
            var id = Support.connectJoint(testCase, 3, 0, "J3")
            PromptDialog.openPiecewisePID(testCase, id, "J3")
            var w = PromptDialog.piecewisePIDWindows[id]
            verify(w)
            win = w
            tryVerify(function () { return frame("pid_zero_kp").btnEnabled }, 5000, "reply arrived")
            var f = frame("pid_high_ki")
            f.value = 65535
            f.value1 = 0
            f.clicked()
            var g = frame("pid_slow_kp")
            g.value = 0
            g.value1 = 65535
            g.clicked()
            wait(300)
            w.closeSafely()
            PromptDialog.openPiecewisePID(testCase, id, "J3")
            w = PromptDialog.piecewisePIDWindows[id]
            win = w
            tryVerify(function () { return frame("pid_zero_kp").btnEnabled }, 5000, "second reply arrived")
            compare(frame("pid_high_ki").value, 65535)
            compare(frame("pid_high_ki").value1, 0)
            compare(frame("pid_slow_kp").value, 0)
            compare(frame("pid_slow_kp").value1, 65535)
            w.closeSafely()
            win = null
            CompositeSys.remove(id)
        }
    }
}
