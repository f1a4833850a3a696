import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WindowTestSupport.js" as Support

// The electrical-angle window: verdicts per reading pair, the run's commands and bar, every close
// path stopping the joint and putting its speed limits back, and names that are no plain word.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    readonly property string url: "qrc:/qml/UserDef/Dialog/WinElectricalAngleAlignment.qml"
    FakeFacade { id: fake }

    TestCase {
        id: testCase
        name: "ElectricalAngle"
        when: windowShown && config.status === Loader.Ready

        property var win: null
        // What the joint answers: its limits and the filtered current.
        property int maxSpeed: 3000
        property int minSpeed: -2500
        property int current: 0

        function open(name) {
            fake.clear()
            fake.results = {
                getLocalPara: function (ctrlId, type) {
                    if (type === MotorTypeHelper.GET_MAX_APP_SPEED) return testCase.maxSpeed
                    if (type === MotorTypeHelper.GET_MIN_APP_SPEED) return testCase.minSpeed
                    return testCase.current
                }
            }
            win = Support.make(testCase, mainWindow.url, { dialogCtrlId: 4, dialogCtrlName: name === undefined ? "J4" : name }, fake, null)
            win.opened()
            return win
        }
        function item(name) { return Support.findByName(testCase, win.contentItem, name) }
        function lines() { return fake.named("executeCommandList").map(function (c) { return c[1] }) }
        function cleanup() {
            if (win)
                win.destroy()
            win = null
            wait(0)
            maxSpeed = 3000
            minSpeed = -2500
            current = 0
        }

        // (forward, backward) -> status text; 0 is no answer and -1 a joint the facade lost.
        function test_verdict_data() {
            return [
                { tag: "100 passes", c1: 1500, c2: -1400, text: "电角度差值 100,测试成功" },
                { tag: "200 passes", c1: 1500, c2: -1700, text: "电角度差值 200,测试成功" },
                { tag: "300 fails", c1: 1500, c2: 1200, text: "电角度差值 300,测试失败" },
                { tag: "opposite signs are equal", c1: -900, c2: 900, text: "电角度差值 0,测试成功" },
                { tag: "no answer forward", c1: 0, c2: -1400, text: "电角度差值 -- ,测试失败" },
                { tag: "no answer backward", c1: 1500, c2: 0, text: "电角度差值 -- ,测试失败" },
                { tag: "joint gone", c1: -1, c2: -1, text: "电角度差值 -- ,测试失败" }
            ]
        }
        function test_verdict(data) {
            open()
            compare(win.verdictText(data.c1, data.c2), data.text)
        }

        // One run against readings of 1500 forward and -1400 backward: the limits once at
        // opening, forward, backward, stop; the bar at 41 in the pause, 100 with the result.
        function test_runSendsItsLinesAndFillsTheBar() {
            open()
            compare(lines(), ["SET SPEEDPARA: OBJECT=\"J4\", PARATYPE=\"MAX_SPEED\", MaxSpeed=2000, StayTime=100;\n"
                              + "SET SPEEDPARA: OBJECT=\"J4\", PARATYPE=\"MIN_SPEED\", MinSpeed=-2000, StayTime=100;"])
            compare(fake.named("executeCommandList")[0][2], 1)
            current = 1500
            mouseClick(item("button_start"))
            verify(!item("button_start").visible)
            compare(lines()[1], "SET RUNMODE: OBJECT=\"J4\", RUNMODE=\"SPEED\", SPEED=2000;")
            tryVerify(function () { return lines().length === 3 }, 8000, "backward command")
            compare(item("progressBar").value, 41)
            compare(win.current1, 1500)
            compare(lines()[2], "SET RUNMODE: OBJECT=\"J4\", RUNMODE=\"SPEED\", SPEED=-2000;")
            current = -1400
            tryVerify(function () { return lines().length === 4 }, 8000, "stop at the end")
            compare(lines()[3], "SET RUNMODE: OBJECT=\"J4\", RUNMODE=\"STOP\";")
            compare(item("progressBar").value, 100)
            compare(item("text_status").text, "电角度差值 100,测试成功")
            verify(item("button_start").visible)
            var asks = fake.named("getParameter")
            compare(asks.length, 80)
            compare(asks[0], ["getParameter", 4, [MotorTypeHelper.GET_I_Q_KALMAN]])
        }

        // Every way out while a test runs stops the joint and puts the limits read before
        // opening back; an idle close only restores; unread limits are not written.
        function test_closePaths_data() {
            var restore = ["SET SPEEDPARA: OBJECT=\"J4\", PARATYPE=\"MAX_SPEED\", MaxSpeed=3000;\n"
                           + "SET SPEEDPARA: OBJECT=\"J4\", PARATYPE=\"MIN_SPEED\", MinSpeed=-2500;"]
            var stop = "SET RUNMODE: OBJECT=\"J4\", RUNMODE=\"STOP\";"
            return [
                { tag: "close button mid-test", how: "button", running: true, tail: [stop].concat(restore) },
                { tag: "title bar mid-test", how: "titleBar", running: true, tail: [stop].concat(restore) },
                { tag: "destroyed mid-test", how: "destroy", running: true, tail: [stop].concat(restore) },
                { tag: "close button idle", how: "button", running: false, tail: restore },
                { tag: "limits never read", how: "button", running: false, unread: true, tail: [] }
            ]
        }
        function test_closePaths(data) {
            if (data.unread) {
                maxSpeed = 0
                minSpeed = 0
            }
            open()
            if (data.running) {
                mouseClick(item("button_start"))
                wait(250)
            }
            var before = lines().length
            var closed = 0
            win.sigDelete.connect(function () { ++closed })
            if (data.how === "button")
                mouseClick(item("button_close"))
            else if (data.how === "titleBar")
                win.closeSafely()
            else {
                win.destroy()
                win = null
                wait(0)
            }
            compare(lines().slice(before), data.tail)
            if (data.how !== "destroy") {
                compare(closed, 1)
                verify(!win.visible)
                win.destroy()
                win = null
                wait(0)
            }
            compare(lines().slice(before), data.tail, "destruction after a close sends nothing more")
            var asked = fake.named("getParameter").length
            wait(300)
            compare(fake.named("getParameter").length, asked, "no timer outlives the close")
        }

        // A name that is no plain word never reaches a command line: nothing is sent and the
        // status line says why.
        function test_nameWithCommandSyntaxIsRefused() {
            open("J4\";SET RUNMODE")
            compare(lines(), [])
            verify(item("text_status").text.indexOf("J4") >= 0, item("text_status").text)
            mouseClick(item("button_start"))
            compare(lines(), [])
            verify(item("button_start").visible)
            wait(300)
            compare(fake.named("getParameter").length, 0)
        }

        // Against a simulated joint: the currents of both directions agree, the joint ends
        // stopped, and closing puts its own speed limits back.
        function test_simulatedJoint() {
            var id = Support.connectJoint(testCase, 3, 0, "EJ3")
            var maxBefore = SimJoints.param(3, MotorTypeHelper.GET_MAX_APP_SPEED)
            var minBefore = SimJoints.param(3, MotorTypeHelper.GET_MIN_APP_SPEED)
            verify(maxBefore !== 2000 && minBefore !== -2000, maxBefore + " " + minBefore)
            win = WindowHost.create(mainWindow.url, testCase, {}, { dialogCtrlId: id, dialogCtrlName: "EJ3" })
            win.opened()
            tryVerify(function () { return SimJoints.param(3, MotorTypeHelper.GET_MAX_APP_SPEED) === 2000 }, 3000, "test limits set")
            mouseClick(item("button_start"))
            tryVerify(function () { return item("text_status").text.indexOf("电角度差值") === 0 }, 15000)
            verify(item("text_status").text.indexOf(",测试成功") > 0, item("text_status").text)
            verify(Math.abs(win.current1) > 100, "a real current forward: " + win.current1)
            verify(Math.abs(win.current2) > 100, "a real current backward: " + win.current2)
            tryVerify(function () { return Math.abs(SimJoints.speed(3)) < 1 }, 3000, "stopped at the end")
            mouseClick(item("button_close"))
            tryVerify(function () { return SimJoints.param(3, MotorTypeHelper.GET_MAX_APP_SPEED) === maxBefore }, 3000, "maximum back")
            tryVerify(function () { return SimJoints.param(3, MotorTypeHelper.GET_MIN_APP_SPEED) === minBefore }, 3000, "minimum back")
        }
    }
}
