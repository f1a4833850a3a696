import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WindowTestSupport.js" as Support
import "qrc:/qml/js/PromptDialog.js" as PromptDialog

// The two force-position (PT) test windows: what their fields send, the model label, the reply
// handling, stopping, and end to end against a simulated joint and the CANopen drive.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item
    property var model: ({ connectType: 0, canType: 0, name: "J3", appId: 3 })

    readonly property string canUrl: "qrc:/qml/UserDef/Pannel/PTMode.qml"
    readonly property string canOpenUrl: "qrc:/qml/UserDef/Pannel/PTModeCanOpen.qml"

    FakeFacade { id: fake }

    // The joint's PT set as the facade reports it (force and PT values in 1/100000).
    readonly property var ptSet: ({ GET_FORCE_KT: "50000", GET_FORCE_KP_MAX: "50000000", GET_FORCE_KD_MAX: "500000",
                                    GET_REDUC_RATIO: "101", GET_PTTORQUE_MIN: "-3000000", GET_PTTORQUE_MAX: "3000000",
                                    GET_PTINTENSITY_MIN: "-1000000", GET_PTINTENSITY_MAX: "1000000",
                                    MOTOR_ACTUATOR_TYPE: "9" })

    TestCase {
        id: testCase
        name: "PtMode"
        when: windowShown && config.status === Loader.Ready

        property var win: null

        function open(url, props) {
            fake.clear()
            fake.results = {}
            var p = props === undefined ? { dialogCtrlId: 5, dialogCanType: 0, dialogCtrlName: "J5" } : props
            win = Support.make(testCase, url, p, fake, null)
            win.opened()
            return win
        }
        function child(name) { return Support.findByName(testCase, win.contentItem, name) }
        function cleanup() {
            if (win)
                win.destroy()
            win = null
            wait(0) // the deferred deletion, before the next window hears the facade
        }
        function sets() { return fake.named("setPTModePara") }

        function test_openingAsksForThePtSet() {
            open(mainWindow.canUrl)
            compare(win.title, "力位混合测试 J5")
            compare(fake.calls, [["getLocalPTParam", 5, [418, 419, 420, 421, 416, 417, 413, 414, 415, 63, 34]]])
            cleanup()
            open(mainWindow.canOpenUrl, { dialogCtrlId: 5, dialogCanType: 2, dialogCtrlName: "J5" })
            compare(win.title, "CanOpen力位混合测试 J5")
            compare(fake.calls, [["getLocalPTParam", 5, [418, 419, 420, 421, 416, 417, 413, 63]]])
            verify(!win.timeRead.running, "the CANopen window sends nothing until asked")
        }

        // Both PT windows read the PT variant of the one actuator-type table.
        function test_bothWindowsReadThePtVariantOfTheActuatorTable() {
            for (var url of [mainWindow.canUrl, mainWindow.canOpenUrl]) {
                open(url, { dialogCtrlId: 5, dialogCanType: url === mainWindow.canUrl ? 0 : 2, dialogCtrlName: "J5" })
                compare(win.actTypeDescripeMap, CompositeSys.actuatorModelTable("ptTest"), url)
                compare(win.actTypeDescripeMap["65"].description, "KPL-WJ100-180")
                compare(win.actTypeDescripeMap["25"], undefined)
                cleanup()
            }
        }

        // (window, actuator type) -> model label and the motor type kept.
        function test_modelLabel_data() {
            return [
                { tag: "CAN 9", url: mainWindow.canUrl, type: "9", label: "KPL-WJ50-60", tmv: 9 },
                { tag: "CAN 66 (added row)", url: mainWindow.canUrl, type: "66", label: "KPL-WJ100-142", tmv: 66 },
                { tag: "CAN 65 (changed row)", url: mainWindow.canUrl, type: "65", label: "KPL-WJ100-180", tmv: 65 },
                { tag: "CAN unknown 25", url: mainWindow.canUrl, type: "25", label: "未知类型", tmv: 25 },
                { tag: "CAN 无 changes nothing", url: mainWindow.canUrl, type: "无", label: "", tmv: 0 },
                { tag: "CANopen 9", url: mainWindow.canOpenUrl, type: "9", label: "KPL-WJ50-60", tmv: 9 },
                { tag: "CANopen unknown 25", url: mainWindow.canOpenUrl, type: "25", label: "", tmv: 25 }
            ]
        }
        function test_modelLabel(data) {
            open(data.url)
            fake.sigPtiDataChg(5, { MOTOR_ACTUATOR_TYPE: data.type })
            compare(win.labTMVType.text, data.label)
            compare(win.tmvType, data.tmv)
            fake.sigPtiDataChg(6, { MOTOR_ACTUATOR_TYPE: "66" })
            compare(win.tmvType, data.tmv, "another joint's set is ignored")
        }

        function test_parameterReplies() {
            open(mainWindow.canUrl)
            fake.sigPtiDataChg(5, mainWindow.ptSet)
            compare(win.kt.text, "0.5")
            compare(win.reducRatio.text, "101")
            compare(win.kpmax.text, "500")
            compare(win.turmin.text, "-30")
            fake.sigGetParameterRspToDialog(5, { GET_FORCE_KT: "无", GET_FORCE_KP_MAX: "40000000" })
            compare(win.kt.text, "0.5", "无 leaves the field")
            compare(win.kpmax.text, "400")
            fake.sigPtiDataChg(5, { GET_REDUC_RATIO: "101" })
            compare(win.kt.text, "", "a PT set without the value empties the field")
        }

        function test_ptRepliesShownOnlyForTheWindowsProtocol() {
            var reply = { pos: 1.23456, speed: -0.5, current: 1.005, Coil_Temp: 30, Board_Temp: 31.25, motor_error: 0 }
            open(mainWindow.canUrl, { dialogCtrlId: 5, dialogCanType: 4, dialogCtrlName: "J5" })
            fake.sigPTModeChg(5, reply)
            compare(child("angle").numtxt, "1.235")
            compare(child("speed_rads").numtxt, "-0.50")
            compare(child("boardtemp").numtxt, "31.25")
            fake.sigPTModeChg(6, { pos: 9, speed: 9, current: 9, Coil_Temp: 9, Board_Temp: 9 })
            compare(child("angle").numtxt, "1.235")
            cleanup()
            open(mainWindow.canUrl, { dialogCtrlId: 5, dialogCanType: 2, dialogCtrlName: "J5" })
            fake.sigPTModeChg(5, reply)
            compare(child("angle").numtxt, "0", "a CAN window of a CANopen joint shows nothing")
        }

        // Field texts -> the PT set of one tick; a text that is no number, or an empty command
        // value, sends nothing and names the field.
        function test_tickSendsTheFields_data() {
            return [
                { tag: "before any reply", fields: {}, set: [5, 0, 10, 2.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0] },
                { tag: "with the PT set", pt: true, fields: { kp: "20", kd: "1", targetspeed_rads: "-3",
                                                               targettorque_NM: "4" },
                  set: [5, 9, 20, 1, 0, -3, 4, 0.5, 101, -30, 30, -10, 10, 500, 5] },
                { tag: "position from the slider", position: 0.567, fields: {},
                  set: [5, 0, 10, 2.5, 0.57, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0] },
                { tag: "kd not a number", fields: { kd: "2,5" }, set: null, notice: "阻尼KD(0~50)" },
                { tag: "empty kp", fields: { kp: "" }, set: null, notice: "Kp(0~500)" },
                { tag: "KT not a number", fields: { kt: "abc" }, set: null, notice: "力矩KT(0~50)" }
            ]
        }
        function test_tickSendsTheFields(data) {
            open(mainWindow.canUrl)
            if (data.pt)
                fake.sigPtiDataChg(5, mainWindow.ptSet)
            for (var name in data.fields)
                win[name].text = data.fields[name]
            if (data.position !== undefined) {
                child("slider").value = data.position
                child("slider").moved()
                compare(win.positionText, "0.57")
                compare(child("spinbox").value, 0.57)
            }
            var prompts = 0
            verify(win.timeRead.running, "the CAN window's timer runs from its creation")
            win.tick()
            compare(sets().length, 0, "a tick while sending is off sends nothing")
            child("btn_SendKp").clicked()
            compare(win.sendKP, true)
            compare(child("btn_SendKp").txt, "停止发送")
            fake.clear()
            win.tick()
            if (data.set === null) {
                compare(sets().length, 0)
                verify(win.lastRefusal.indexOf(data.notice) >= 0, win.lastRefusal)
            } else {
                compare(sets(), [["setPTModePara"].concat(data.set)])
                compare(win.lastRefusal, "")
            }
            child("btn_SendKp").clicked()
            compare(win.sendKP, false)
            verify(!win.timeRead.running)
        }

        function test_positionControlsStopAtTheirRange() {
            open(mainWindow.canUrl)
            var spin = child("spinbox")
            spin.value = 1
            child("slider").value = 1
            compare(win.positionText, "1.00")
            cleanup()
            open(mainWindow.canOpenUrl, { dialogCtrlId: 5, dialogCanType: 2, dialogCtrlName: "J5" })
            compare(child("slider").to, 3)
            compare(child("slider").from, -3)
            child("slider").value = -3
            compare(win.positionText, "-3.00")
        }

        // Stop ends continuous sending first: the next tick must not command the joint again.
        function test_stopEndsSending_data() {
            return [ { tag: "CAN", url: mainWindow.canUrl, canType: 0 },
                     { tag: "CANopen", url: mainWindow.canOpenUrl, canType: 2 } ]
        }
        function test_stopEndsSending(data) {
            open(data.url, { dialogCtrlId: 5, dialogCanType: data.canType, dialogCtrlName: "J5" })
            child("btn_SendKp").clicked()
            verify(win.sendKP)
            tryVerify(function () { return fake.calls.length > 2 }, 1000, "ticks send while on")
            fake.clear()
            child("btn_stop").clicked()
            compare(fake.calls, [["setRunMode", 5, 1505, 0]])
            verify(!win.sendKP)
            verify(!win.timeRead.running)
            wait(150)
            compare(fake.calls.length, 1, "no tick after the stop")
        }

        function test_enterWritesAParameterInItsUnits() {
            open(mainWindow.canUrl)
            win.kt.text = "0.5"
            win.kt.accepted()
            compare(fake.named("setParameter"), [["setParameter", 5, MotorTypeHelper.SET_FORCE_KT, 0.5]])
            fake.clear()
            win.imin.text = ""
            win.imin.accepted()
            win.kdmax.text = "x"
            win.kdmax.accepted()
            compare(fake.named("setParameter"), [], "empty and non-numeric texts are not written")
            win.kp.accepted()
            compare(fake.named("setParameter"), [], "the command fields have no Enter action")
        }

        function test_canOpenButtons() {
            open(mainWindow.canOpenUrl, { dialogCanType: 2, dialogCtrlName: "J" })
            compare(win.dialogCtrlId, -1)
            child("btn_SendKp").clicked()
            verify(!win.sendKP, "without a joint the toggle does nothing")
            compare(child("btn_SendKp").txt, "连续发送")
            cleanup()

            open(mainWindow.canOpenUrl, { dialogCtrlId: 5, dialogCanType: 2, dialogCtrlName: "J5" })
            child("btn_sendOnce").clicked()
            compare(fake.calls.slice(1), [["sendPTControlCommand", 5, 50, 2.5, 0, 0, 0]])

            fake.clear()
            fake.results = { activatePTMode: false }
            child("btn_activate").clicked()
            compare(fake.calls, [["activatePTMode", 5]], "no power after a refused PT mode")
            fake.clear()
            fake.results = { activatePTMode: true }
            child("btn_activate").clicked()
            compare(fake.calls, [["activatePTMode", 5], ["sendControlCommand", 5, 1000]])

            fake.clear()
            fake.sigPtiDataChg(5, mainWindow.ptSet)
            win.kt.text = ""
            child("btn_config").clicked()
            compare(fake.calls, [], "an empty field: nothing written")
            win.kt.text = "0.4"
            child("btn_config").clicked()
            var P = MotorTypeHelper
            compare(fake.calls, [["setParameter", 5, P.SET_REDUC_RATIO, 101], ["setParameter", 5, P.SET_FORCE_KT, 0.4],
                                 ["setParameter", 5, P.SET_FORCE_KP_MAX, 500], ["setParameter", 5, P.SET_FORCE_KD_MAX, 5],
                                 ["setParameter", 5, P.SET_PTTORQUE_MAX, 30], ["setParameter", 5, P.SET_PTTORQUE_MIN, -30],
                                 ["setParameter", 5, P.SET_PTINTENSITY_MAX, 10], ["setParameter", 5, P.SET_PTINTENSITY_MIN, -10]])
        }

        // The CAN window as the workspace opens it, streaming to a simulated joint in PT mode: a
        // torque beyond the joint's limit is refused once and ends the streaming; then the module
        // decodes what the fields say, the joint moves toward the target, and stop halts it within
        // one tick.
        function test_endToEndStreamingToTheSimulatedJoint() {
            SimJoints.reset()
            var id = Support.connectJoint(testCase, 3, 0, "J3")
            verify(CompositeSys.activatePTMode(id))
            tryVerify(function () { return SimJoints.runModeIndex(3) === 21 }, 2000, "module in PT mode")
            var w = PromptDialog.openPtTestMode(testCase, id, 0, "J3")
            verify(w)
            win = w
            tryVerify(function () { return w.kt.text !== "" && w.turmax.text !== "" }, 5000, "PT set shown")
            w.kp.text = "20"
            w.kd.text = "1"
            // A torque beyond the joint's limit is refused in words, once: the streaming ends.
            w.targettorque_NM.text = "1000"
            child("slider").value = 0.5
            var asks = []
            var collect = function (msg) { asks.push(msg) }
            CompositeSys.needUserAction.connect(collect)
            var before = SimJoints.pt(3).count
            child("btn_SendKp").clicked()
            tryVerify(function () { return asks.length === 1 }, 2000, "the refusal")
            verify(asks[0].indexOf("1000") >= 0, asks[0])
            tryCompare(w, "sendKP", false)
            wait(200)
            compare(asks.length, 1, "said once")
            compare(SimJoints.pt(3).count, before, "nothing reached the joint")
            CompositeSys.needUserAction.disconnect(collect)
            w.targettorque_NM.text = "3"
            child("btn_SendKp").clicked()
            tryVerify(function () { return SimJoints.pt(3).count >= before + 5 }, 2000, "frames at the tick rate")
            var pt = SimJoints.pt(3)
            verify(Math.abs(pt.kp - 20) < 0.5, "kp " + pt.kp)
            verify(Math.abs(pt.kd - 1) < 0.05, "kd " + pt.kd)
            verify(Math.abs(pt.position - 0.5) < 0.01, "position " + pt.position)
            verify(Math.abs(pt.torque - 3) < 0.1, "torque " + pt.torque)
            tryVerify(function () { return Math.abs(SimJoints.pt(3).outputPosition) > 0.01 }, 3000, "the joint moves")
            child("btn_stop").clicked()
            tryVerify(function () { return SimJoints.runModeIndex(3) === 5 }, 100, "stopped within one tick")
            var after = SimJoints.pt(3).count
            wait(200)
            compare(SimJoints.pt(3).count, after, "no PT frame after the stop")
            compare(SimJoints.runModeIndex(3), 5)
            w.closeSafely()
            win = null
            CompositeSys.remove(id)
        }

        // Replaces a field's text as a user does: click, select all, type.
        function typeInto(field, text) {
            // A separate window: keys reach the window that has the focus. The field is given the
            // focus directly: offscreen, a click into the separate window does not focus it.
            field.Window.window.requestActivate()
            tryVerify(function () { return field.Window.window.active }, 2000, "the window is active")
            field.forceActiveFocus()
            tryVerify(function () { return field.activeFocus }, 2000, "the field has the focus")
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
            compare(field.text, text)
        }

        // The module unpacks PT frames over the Kp maximum it holds: one typed but not yet written
        // is refused in words and nothing is sent (packed over 200, Kp 150 arrived as 375); Enter
        // in the field writes it, and then the typed gains arrive as given.
        function test_endToEndATypedKpMaximumIsWrittenBeforeFramesUseIt() {
            SimJoints.reset()
            var id = Support.connectJoint(testCase, 3, 0, "J3")
            verify(CompositeSys.activatePTMode(id))
            tryVerify(function () { return SimJoints.runModeIndex(3) === 21 }, 2000, "module in PT mode")
            // Both replies to the window's opening ask fill the fields; typing waits for them.
            var replies = 0
            var count = function (ctrlId) { if (ctrlId === id) ++replies }
            CompositeSys.sigPtiDataChg.connect(count)
            CompositeSys.sigGetParameterRspToDialog.connect(count)
            var w = PromptDialog.openPtTestMode(testCase, id, 0, "J3")
            win = w
            var asks = []
            var collect = function (msg) { asks.push(msg) }
            CompositeSys.needUserAction.connect(collect)
            try {
                tryVerify(function () { return replies >= 2 }, 5000, "PT set shown")
                compare(Number(w.kpmax.text), 500, "the module's own maximum")
                typeInto(w.kpmax, "200")
                typeInto(w.kp, "150")
                typeInto(w.kd, "1")
                typeInto(w.targettorque_NM, "0")
                child("slider").value = 0.25
                var before = SimJoints.pt(3).count
                child("btn_SendKp").clicked()
                tryVerify(function () { return asks.length === 1 }, 2000, "the refusal")
                verify(asks[0].indexOf("200") >= 0 && asks[0].indexOf("500") >= 0, asks[0])
                tryCompare(w, "sendKP", false)
                compare(SimJoints.pt(3).count, before, "nothing reached the joint")

                w.kpmax.forceActiveFocus()
                tryVerify(function () { return w.kpmax.activeFocus }, 2000, "the field has the focus")
                keyClick(Qt.Key_Return)
                child("btn_SendKp").clicked()
                tryVerify(function () { return SimJoints.pt(3).count >= before + 3 }, 2000, "frames at the tick rate")
                var pt = SimJoints.pt(3)
                verify(Math.abs(pt.kp - 150) < 0.1, "kp " + pt.kp)
                verify(Math.abs(pt.kd - 1) < 0.05, "kd " + pt.kd)
                compare(asks.length, 1, "nothing more refused")
                child("btn_stop").clicked()
            } finally {
                CompositeSys.sigPtiDataChg.disconnect(count)
                CompositeSys.sigGetParameterRspToDialog.disconnect(count)
                CompositeSys.needUserAction.disconnect(collect)
                w.closeSafely()
                win = null
                CompositeSys.remove(id)
            }
        }

        // An implausible PT scaling typed into the window is replaced by the defaults (Kp maximum
        // 500, Kd maximum 5), which the simulated joint also holds: the joint decodes the typed Kp
        // and Kd. Packed with the typed maximum, Kp 20 would be clamped to 0.5, full scale.
        function test_endToEndImplausibleScalingSendsWithTheDefaults_data() {
            return [
                { tag: "Kp maximum below 1", field: "kpmax", text: "0.5" },
                { tag: "Kd maximum below 0.1", field: "kdmax", text: "0.05" }
            ]
        }
        function test_endToEndImplausibleScalingSendsWithTheDefaults(data) {
            SimJoints.reset()
            var id = Support.connectJoint(testCase, 3, 0, "J3")
            verify(CompositeSys.activatePTMode(id))
            tryVerify(function () { return SimJoints.runModeIndex(3) === 21 }, 2000, "module in PT mode")
            var w = PromptDialog.openPtTestMode(testCase, id, 0, "J3")
            win = w
            try {
                tryVerify(function () { return w.kpmax.text !== "" && w.kdmax.text !== "" }, 5000, "PT set shown")
                compare([Number(w.kpmax.text), Number(w.kdmax.text)], [500, 5], "the joint's own scaling")
                w[data.field].text = data.text
                w.kp.text = "20"
                w.kd.text = "1"
                w.targettorque_NM.text = "0"
                child("slider").value = 0.25
                var before = SimJoints.pt(3).count
                child("btn_SendKp").clicked()
                tryVerify(function () { return SimJoints.pt(3).count >= before + 3 }, 2000, "frames at the tick rate")
                var pt = SimJoints.pt(3)
                verify(Math.abs(pt.kp - 20) < 0.5, "kp " + pt.kp)
                verify(Math.abs(pt.kd - 1) < 0.05, "kd " + pt.kd)
                verify(Math.abs(pt.position - 0.25) < 0.01, "position " + pt.position)
                compare(w.lastRefusal, "")
                child("btn_stop").clicked()
            } finally {
                w.closeSafely()
                win = null
                CompositeSys.remove(id)
            }
        }

        // The CANopen window against the simulated drive: configure, activate, send.
        function test_endToEndCanOpenConfigureActivateSend() {
            SimJoints.reset()
            var id = Support.connectJoint(testCase, 7, 2, "D7")
            var w = PromptDialog.openPtTestMode(testCase, id, 2, "D7")
            verify(w)
            win = w
            compare(w.dialogCanType, 2)
            tryVerify(function () { return w.kpmax.text !== "" && w.turmax.text !== "" }, 5000, "PT set shown")
            w.kpmax.text = "400"
            child("btn_config").clicked()
            child("btn_activate").clicked()
            tryVerify(function () { return SimJoints.runModeIndex(7) === 21 }, 3000, "drive in PT mode")
            wait(300) // the power-on sequence that follows the mode switch
            w.kp.text = "40"
            child("slider").value = -0.25
            child("btn_sendOnce").clicked()
            tryVerify(function () {
                var p = SimJoints.pt(7)
                return Math.abs(p.kp - 40) < 0.5 && Math.abs(p.position + 0.25) < 0.01
            }, 2000, "the drive decoded the sent values: " + JSON.stringify(SimJoints.pt(7)))
            wait(100)
            var before = SimJoints.pt(7).count
            w.kp.text = "1500"
            child("btn_sendOnce").clicked()
            wait(150)
            compare(SimJoints.pt(7).count, before, "out of the facade's range: not sent")
            child("btn_stop").clicked()
            w.closeSafely()
            win = null
            CompositeSys.remove(id)
        }
    }
}
