import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "../../control"
import "../../control/ControlSupport.js" as S
import "../TypedSupport.js" as Typed

// The joint windows as a user reaches them: opened through the joint's menu in the workspace,
// made the active window, keys typed into their real fields, then what the simulated module
// received. Each row gives the exact value at the module, or a refusal the user reads (in the
// window, or the facade's notice the main window shows) with nothing at the module.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; MenuHost {} }

    TestCase {
        id: testCase
        name: "JointWindowsTyped"
        when: windowShown

        property var host: null
        property var asks: []

        function init() {
            SimJoints.reset()
            asks = []
            host = createTemporaryObject(hostComponent, root)
        }
        function cleanup() {
            var opened = ["WinWorkMode", "PTMode", "PTModeCanOpen", "WinParameter", "WinPiecewisePid"]
            ControlProbe.openWindows().forEach(function (w) {
                if (opened.indexOf(w.type) >= 0)
                    w.window.close()
            })
            host.list.clear()
            wait(0)
        }
        Connections {
            target: CompositeSys
            function onNeedUserAction(msg) { testCase.asks = testCase.asks.concat([msg]) }
        }

        // A connected own-protocol joint of the simulated bus (module `appId`).
        function joint(given) {
            var g = { name: "Joint0", appId: 3, canType: 0, deviceIndex: 0, canIndex: 0, baudRate: 1000, encoderNum: 1 }
            for (var k in given)
                g[k] = given[k]
            var m = host.add("Joint", g)
            compare(m.connectDevice(), 0, "the simulated module answers")
            tryVerify(function () { return CompositeSys.getLocalPara(m.ctrlId, MotorTypeHelper.GET_REDUC_RATIO) > 0
                                           || given.ratioUnknown === true }, 5000, "the connect's reads")
            return m
        }
        // The window an entry of the joint's menu opens, made the active window.
        function openThroughMenu(m, entry, type) {
            var item = S.entry(m.ensureOperateMenu(), entry)
            verify(item !== null && item.enabled, entry)
            item.triggered()
            var wins = []
            tryVerify(function () { wins = S.windowsOf(ControlProbe, type, m.ctrlId); return wins.length === 1 }, 3000, type)
            var w = wins[0]
            w.requestActivate()
            tryVerify(function () { return w.active }, 3000, type + " is the active window")
            return w
        }
        // The refusal the user reads: a prompt in the window or the facade's notice.
        function waitRefusal(w) {
            tryVerify(function () { return findChild(w.contentItem, "dialogPrompt") !== null || asks.length > 0 }, 3000,
                      "a refusal is shown")
            var prompt = findChild(w.contentItem, "dialogPrompt")
            if (prompt) {
                verify(prompt.text.length > 0)
                prompt.objectName = "seen"
            }
        }
        function paramWritesSince(moduleId, mark) {
            return SimJoints.wire(moduleId, mark).filter(function (f) { return f.msg === Typed.Msg.ParamWrite })
        }
        function loseJoint(m, moduleId) {
            SimJoints.unplug(moduleId)
            tryVerify(function () { return !CompositeSys.checkText(m.ctrlId, MotorTypeHelper.MODE_SPEED, 0, "1").ok }, 15000,
                      "the joint's link is down")
        }

        // --- work-mode window ---
        function test_workModeFields_data() {
            var W = Typed.Msg
            return [
                { tag: "position in range", entry: 2, field: "spinBox_position", keys: "50000", msg: W.TargetPosition, at: { position: 50000 } },
                { tag: "position, top end", entry: 2, field: "spinBox_position", keys: "2147483647", msg: W.TargetPosition, at: { position: 2147483647 } },
                { tag: "position, bottom end", entry: 2, field: "spinBox_position", keys: "-2147483647", msg: W.TargetPosition, at: { position: -2147483647 } },
                { tag: "position, one past the top", entry: 2, field: "spinBox_position", keys: "2147483648", refused: true },
                { tag: "position, + at the top end", entry: 2, field: "spinBox_position", keys: "2147483647", step: "up", refused: true },
                { tag: "position, - at the bottom end", entry: 2, field: "spinBox_position", keys: "-2147483647", step: "down", refused: true },
                { tag: "position emptied", entry: 2, field: "spinBox_position", keys: "", refused: true },
                { tag: "position \"-\"", entry: 2, field: "spinBox_position", keys: "-", refused: true },
                { tag: "position letters", entry: 2, field: "spinBox_position", keys: "abc", refused: true },
                { tag: "speed in range", entry: 1, field: "spinBox_speed", keys: "-250", msg: W.TargetSpeed, at: { speed: -250 } },
                { tag: "speed emptied", entry: 1, field: "spinBox_speed", keys: "", refused: true },
                { tag: "current \"-\"", entry: 0, field: "spinBox_current", keys: "-", refused: true },
                { tag: "lost joint", entry: 1, field: "spinBox_speed", keys: "200", lost: true, refused: true }
            ]
        }
        function test_workModeFields(data) {
            var m = joint({})
            var w = openThroughMenu(m, "itemWorkMode", "WinWorkMode")
            verify(findChild(w.contentItem, "column_workMode_can").visible)
            findChild(w.contentItem, "comboBox_runMode_can").currentIndex = data.entry
            var frame = findChild(w.contentItem, data.field)
            tryVerify(function () { return frame.visible }, 1000)
            if (data.lost)
                loseJoint(m, 3)
            var mark = SimJoints.wireMark()
            Typed.typeInto(testCase, frame, 0, data.keys)
            if (data.step)
                Typed.step(testCase, frame, 0, data.step)
            else
                keyClick(Qt.Key_Return)
            if (data.refused) {
                waitRefusal(w)
                Typed.noTargetSince(testCase, SimJoints, 3, mark)
            } else {
                Typed.waitTarget(testCase, SimJoints, 3, mark, data.msg, data.at)
            }
            findChild(w.contentItem, "btn_stop").clicked()
        }

        // The window of an EtherCAT joint, made on first use through the menu, offers that joint's
        // modes, and its fields refuse what they cannot carry.
        function test_workModeOfAnEthercatJointOffersItsModes() {
            var m = host.add("Joint", { name: "E0", connectType: 1, devType: 1, masterIndex: 0, slvId: 0,
                                        cycleTime: 1000000, encoderNum: 2 })
            S.entry(m.ensureOperateMenu(), "itemConnect").triggered()
            verify(m.isConnected, "the simulated drive behind the PCIe card")
            var w = openThroughMenu(m, "itemWorkMode", "WinWorkMode")
            verify(findChild(w.contentItem, "column_workMode_eCAT").visible, "the EtherCAT modes")
            verify(!findChild(w.contentItem, "column_workMode_can").visible)
            findChild(w.contentItem, "comboBox_runMode_eCAT").currentIndex = 2
            Typed.typeInto(testCase, findChild(w.contentItem, "spinBox_cyc_speed"), 0, "-")
            keyClick(Qt.Key_Return)
            waitRefusal(w)
        }

        // The same for a CANopen joint: its profile modes, and its torque in mA reaches 0x6071 in
        // per mille of the drive's rated current.
        function test_workModeOfACanOpenJointOffersItsModes() {
            SimJoints.addCanOpenDrive(9)
            var m = joint({ name: "C9", appId: 9, canType: 2, encoderNum: 2 })
            var w = openThroughMenu(m, "itemWorkMode", "WinWorkMode")
            verify(findChild(w.contentItem, "column_canopen_control").visible, "the CANopen modes")
            verify(!findChild(w.contentItem, "column_workMode_can").visible)
            findChild(w.contentItem, "comboBox_runMode_canopen").currentIndex = 0
            var frame = findChild(w.contentItem, "spinBox_currentopen")
            var mark = SimJoints.wireMark()
            Typed.typeInto(testCase, frame, 0, "")
            keyClick(Qt.Key_Return)
            waitRefusal(w)
            Typed.noTargetSince(testCase, SimJoints, 9, mark)
            var rated = CompositeSys.getLocalPara(m.ctrlId, MotorTypeHelper.GET_RATED_CURRENT)
            verify(rated > 0, "the drive reported its rated current")
            mark = SimJoints.wireMark()
            Typed.typeInto(testCase, frame, 0, "40000")
            keyClick(Qt.Key_Return)
            Typed.waitDriveWrite(testCase, SimJoints, 9, mark, 0x6071, Math.round(40000 * 1000 / rated))
            findChild(w.contentItem, "btn_stop").clicked()
        }

        // --- force-position (PT) window ---
        // (field, keys, how it is sent) -> the PT command or parameter at the module, or a refusal.
        function test_ptWindowFields_data() {
            var P = MotorTypeHelper
            return [
                { tag: "Kp 500, the top of its range", field: "kp", keys: "500", stream: true, pt: { kp: 500 } },
                { tag: "Kp 800", field: "kp", keys: "800", stream: true, refused: true },
                { tag: "Kd 5", field: "kd", keys: "5", stream: true, pt: { kd: 5 } },
                { tag: "Kd 60", field: "kd", keys: "60", stream: true, refused: true },
                { tag: "speed 20 rad/s", field: "targetspeed_rads", keys: "20", stream: true, refused: true },
                { tag: "Kp emptied", field: "kp", keys: "", stream: true, refused: true },
                { tag: "Kp \"-\"", field: "kp", keys: "-", stream: true, refused: true },
                { tag: "ratio 100", field: "reducRatio", keys: "100", param: P.GET_REDUC_RATIO, value: 100 },
                { tag: "ratio 0", field: "reducRatio", keys: "0", param: P.GET_REDUC_RATIO, refused: true },
                { tag: "ratio -3", field: "reducRatio", keys: "-3", param: P.GET_REDUC_RATIO, refused: true },
                { tag: "ratio 50.7", field: "reducRatio", keys: "50.7", param: P.GET_REDUC_RATIO, refused: true },
                { tag: "ratio letters", field: "reducRatio", keys: "abc", param: P.GET_REDUC_RATIO, refused: true },
                { tag: "KT 80", field: "kt", keys: "80", param: P.GET_FORCE_KT, refused: true },
                { tag: "lost joint", field: "kp", keys: "20", stream: true, lost: true, refused: true }
            ]
        }
        function test_ptWindowFields(data) {
            var m = joint({})
            verify(CompositeSys.activatePTMode(m.ctrlId))
            var w = openThroughMenu(m, "itemPtTest", "PTMode")
            tryVerify(function () { return w.kt.text !== "" && w.turmax.text !== "" }, 5000, "the joint's PT set shown")
            if (data.lost)
                loseJoint(m, 3)
            var beforePt = SimJoints.pt(3).count
            var beforeParam = data.param !== undefined ? SimJoints.param(3, data.param) : 0
            var mark = SimJoints.wireMark()
            Typed.scrollTo(testCase, findChild(w.contentItem, "scroller"), w[data.field])
            Typed.typeInto(testCase, w[data.field], 0, data.keys)
            if (data.stream) {
                mouseClick(findChild(w.contentItem, "btn_SendKp"))
            } else {
                keyClick(Qt.Key_Return)
            }
            if (data.refused) {
                waitRefusal(w)
                wait(300)
                compare(SimJoints.pt(3).count, beforePt, "no PT command reached the joint")
                compare(paramWritesSince(3, mark).length, 0, "no parameter was written")
                if (data.param !== undefined)
                    compare(SimJoints.param(3, data.param), beforeParam)
            } else if (data.stream) {
                tryVerify(function () { return SimJoints.pt(3).count > beforePt }, 2000, "PT commands at the module")
                var pt = SimJoints.pt(3)
                for (var k in data.pt)
                    verify(Math.abs(pt[k] - data.pt[k]) < 0.01 * Math.max(1, data.pt[k]), k + " " + pt[k])
            } else {
                tryVerify(function () { return SimJoints.param(3, data.param) === data.value }, 3000, "written: " + SimJoints.param(3, data.param))
            }
            if (w.sendKP)
                mouseClick(findChild(w.contentItem, "btn_SendKp"))
            mouseClick(findChild(w.contentItem, "btn_stop"))
        }

        // --- force-position (PT) window of a CANopen joint ---
        // (field, keys) -> the PT command the drive (node 9) took, or a refusal with none. The
        // frame packs each value over the joint's stored PT scaling: what lies beyond it (the
        // torque past the maximum torque, a Kp past a Kp maximum set with "配置SDO参数") is
        // refused by the joint's road, never clamped.
        function test_canOpenPtWindowFields_data() {
            return [
                { tag: "Kp 300", field: "kp", keys: "300", pt: { kp: 300 } },
                { tag: "Kp 500, the top end", field: "kp", keys: "500", pt: { kp: 500 } },
                { tag: "Kd 4.5", field: "kd", keys: "4.5", pt: { kd: 4.5 } },
                { tag: "torque -20 Nm", field: "targettorque_NM", keys: "-20", pt: { torque: -20 } },
                { tag: "Kp 800", field: "kp", keys: "800", refused: true },
                { tag: "Kd 60", field: "kd", keys: "60", refused: true },
                { tag: "Kd 10, past the stored maximum 5", field: "kd", keys: "10", refused: true },
                { tag: "speed 20 rad/s", field: "targetspeed_rads", keys: "20", refused: true },
                { tag: "torque 60 Nm, past the stored maximum 50", field: "targettorque_NM", keys: "60", refused: true },
                { tag: "Kp emptied", field: "kp", keys: "", refused: true },
                { tag: "Kp \"-\"", field: "kp", keys: "-", refused: true },
                { tag: "Kp letters", field: "kp", keys: "abc", refused: true },
                { tag: "Kp 300 past a Kp maximum of 100", field: "kp", keys: "300", kpMax: "100", refused: true },
                { tag: "Kp 80 within a Kp maximum of 100", field: "kp", keys: "80", kpMax: "100", pt: { kp: 80 } },
                { tag: "lost joint", field: "kp", keys: "20", lost: true, refused: true },
                // Streaming: the road's refusal is said once and ends the streaming.
                { tag: "streaming, torque 60 Nm", field: "targettorque_NM", keys: "60", stream: true, refused: true },
                { tag: "streaming, Kp 200", field: "kp", keys: "200", stream: true, pt: { kp: 200 } }
            ]
        }
        function test_canOpenPtWindowFields(data) {
            SimJoints.addCanOpenDrive(9)
            var m = joint({ name: "C9", appId: 9, canType: 2, encoderNum: 2 })
            var w = openThroughMenu(m, "itemPtTest", "PTModeCanOpen")
            tryVerify(function () { return w.kt.text !== "" && w.turmax.text !== "" && w.kpmax.text !== "" }, 5000,
                      "the joint's PT set shown")
            mouseClick(findChild(w.contentItem, "btn_activate"))
            // Powered once the enable (controlword 0x0F) has come after the PT-mode setting.
            tryVerify(function () {
                var cw = SimJoints.driveWrites(0x6040)
                return SimJoints.runModeIndex(9) === 21 && cw.length > 0 && (cw[cw.length - 1].value & 0x0F) === 0x0F
            }, 3000, "the drive is powered in PT mode")
            var scroller = findChild(w.contentItem, "scroller")
            if (data.kpMax !== undefined) {
                // The Kp maximum typed and configured: it reaches the drive and the frames' scaling.
                Typed.scrollTo(testCase, scroller, w.kpmax)
                Typed.typeInto(testCase, w.kpmax, 0, data.kpMax)
                mouseClick(findChild(w.contentItem, "btn_config"))
                var bits = new Int32Array(new Float32Array([Number(data.kpMax)]).buffer)[0]
                tryVerify(function () { return SimJoints.param(9, MotorTypeHelper.GET_FORCE_KP_MAX) === bits }, 3000,
                          "the drive's Kp maximum, as float bits: " + SimJoints.param(9, MotorTypeHelper.GET_FORCE_KP_MAX))
            }
            if (data.lost) {
                SimJoints.setAdapterPresent(false)
                tryVerify(function () { return !CompositeSys.checkText(m.ctrlId, MotorTypeHelper.MODE_SPEED, 0, "1").ok }, 15000,
                          "the joint's link is down")
            }
            asks = []
            var before = SimJoints.pt(9).count
            Typed.scrollTo(testCase, scroller, w[data.field])
            Typed.typeInto(testCase, w[data.field], 0, data.keys)
            mouseClick(findChild(w.contentItem, data.stream ? "btn_SendKp" : "btn_sendOnce"))
            if (data.refused) {
                waitRefusal(w)
                wait(300)
                compare(SimJoints.pt(9).count, before, "no PT command reached the drive")
                if (data.stream) {
                    verify(!w.sendKP, "the streaming ended at the refusal")
                    compare(asks.length, 1, "said once: " + asks)
                }
            } else {
                tryVerify(function () { return SimJoints.pt(9).count > before }, 2000, "a PT command at the drive; notices " + asks)
                var pt = SimJoints.pt(9)
                for (var k in data.pt)
                    verify(Math.abs(pt[k] - data.pt[k]) < 0.01 * Math.max(1, Math.abs(data.pt[k])), k + " " + pt[k])
            }
            if (data.lost)
                SimJoints.setAdapterPresent(true)
            if (w.sendKP)
                mouseClick(findChild(w.contentItem, "btn_SendKp"))
            mouseClick(findChild(w.contentItem, "btn_stop"))
        }

        // --- joint motion window ---
        function test_motionWindowAngle_data() {
            return [
                { tag: "10° of a one-encoder joint of ratio 101", keys: "10", counts: 10 / 360 * 65536 * 101 },
                { tag: "-45°", keys: "-45", counts: -45 / 360 * 65536 * 101 },
                { tag: "emptied", keys: "", refused: true },
                { tag: "\"-\"", keys: "-", refused: true },
                { tag: "letters", keys: "abc", refused: true },
                { tag: "one encoder, ratio unknown", keys: "10", ratioUnknown: true, refused: true },
                { tag: "lost joint", keys: "10", lost: true, refused: true }
            ]
        }
        function test_motionWindowAngle(data) {
            if (data.ratioUnknown)
                verify(SimJoints.writeParam(3, MotorTypeHelper.GET_REDUC_RATIO, 0), "the module knows no ratio")
            var m = joint({ ratioUnknown: data.ratioUnknown === true })
            S.entry(m.ensureOperateMenu(), "itemMotion").triggered()
            var w = host.motion
            tryVerify(function () { return w.visible }, 2000)
            compare(w.ctrlId, m.ctrlId)
            w.requestActivate()
            tryVerify(function () { return w.active }, 3000, "the motion window is the active window")
            if (data.ratioUnknown)
                compare([w.reduceRatio, w.encoderNum, CompositeSys.getLocalPara(m.ctrlId, MotorTypeHelper.GET_REDUC_RATIO)], [0, 1, 0],
                        "neither the window nor the module knows the ratio")
            if (data.lost)
                loseJoint(m, 3)
            var mark = SimJoints.wireMark()
            Typed.typeInto(testCase, findChild(w.contentItem, "spin_control"), 0, data.keys)
            keyClick(Qt.Key_Return)
            if (data.refused) {
                waitRefusal(w)
                Typed.noTargetSince(testCase, SimJoints, 3, mark)
            } else {
                var targets = []
                tryVerify(function () {
                    targets = SimJoints.wire(3, mark).filter(function (f) { return f.msg === Typed.Msg.TargetPosition })
                    return targets.length > 0
                }, 3000, "a position target")
                verify(Math.abs(targets[0].position - data.counts) <= 1, targets[0].position + " for " + data.counts)
            }
            w.close()
        }

        // --- parameter window (its tree) ---
        // The row's field, its group opened with a click on the group's header as a user does.
        function fieldOfRow(w, group, title) {
            var row = null
            tryVerify(function () { row = findChild(w.contentItem, "row_" + title); return row !== null }, 5000, title)
            if (!row.visible)
                mouseClick(findChild(findChild(w.contentItem, "group_" + group), "header"))
            tryVerify(function () { return row.visible }, 2000, title + " shown")
            return findChild(row, "valueField")
        }
        function test_parameterWindowFields_data() {
            var P = MotorTypeHelper
            return [
                { tag: "position Kp 40", group: "PID", row: "位置环比例", keys: "40", param: P.GET_POSITION_KP, value: 40 },
                { tag: "ratio 0", group: "基本", row: "减速比", keys: "0", param: P.GET_REDUC_RATIO, refused: true },
                { tag: "emptied", row: "位置环比例", group: "PID", keys: "", param: P.GET_POSITION_KP, refused: true },
                { tag: "\"-\"", row: "位置环比例", group: "PID", keys: "-", param: P.GET_POSITION_KP, refused: true },
                { tag: "letters", row: "位置环比例", group: "PID", keys: "abc", param: P.GET_POSITION_KP, refused: true },
                { tag: "lost joint", row: "位置环比例", group: "PID", keys: "40", param: P.GET_POSITION_KP, lost: true, refused: true }
            ]
        }
        function test_parameterWindowFields(data) {
            var m = joint({})
            var w = openThroughMenu(m, "itemMotorParameter", "WinParameter")
            var field = fieldOfRow(w, data.group, data.row)
            var shown = field.text
            var before = SimJoints.param(3, data.param)
            if (data.lost)
                loseJoint(m, 3)
            var mark = SimJoints.wireMark()
            Typed.typeInto(testCase, field, 0, data.keys)
            keyClick(Qt.Key_Return)
            if (data.refused) {
                waitRefusal(w)
                wait(300)
                compare(paramWritesSince(3, mark).length, 0, "nothing written")
                compare(SimJoints.param(3, data.param), before)
                compare(field.text, shown, "the row shows the joint's value again")
            } else {
                var writes = []
                tryVerify(function () { writes = paramWritesSince(3, mark); return writes.length > 0 }, 3000, "written")
                compare(writes[0].value, data.value)
                tryVerify(function () { return SimJoints.param(3, data.param) === data.value }, 3000)
                tryCompare(field, "text", String(data.value), 3000)
            }
        }

        // --- piecewise PID window ---
        function test_piecewisePidRow_data() {
            return [
                { tag: "speed 100, gain 20", speed: "100", gain: "20", value: (100 << 16) | 20 },
                { tag: "both at the top, 65535", speed: "65535", gain: "65535", value: -1 },
                { tag: "speed one past the top", speed: "65536", gain: "20", refused: true },
                { tag: "gain emptied", speed: "100", gain: "", refused: true },
                { tag: "speed \"-\"", speed: "-", gain: "20", refused: true },
                { tag: "gain letters", speed: "100", gain: "abc", refused: true },
                { tag: "lost joint", speed: "100", gain: "20", lost: true, refused: true }
            ]
        }
        function test_piecewisePidRow(data) {
            var m = joint({})
            var w = openThroughMenu(m, "itemPiecewisePid", "WinPiecewisePid")
            var row = findChild(w.contentItem, "pid_zero_kp")
            var set = findChild(row, "btnSet")
            tryVerify(function () { return set.enabled }, 5000, "the joint's gains were read")
            if (data.lost)
                loseJoint(m, 3)
            Typed.typeInto(testCase, row, 0, data.speed)
            Typed.typeInto(testCase, row, 1, data.gain)
            var mark = SimJoints.wireMark()
            mouseClick(set)
            if (data.refused) {
                waitRefusal(w)
                wait(300)
                compare(paramWritesSince(3, mark).length, 0, "nothing written")
            } else {
                var writes = []
                tryVerify(function () { writes = paramWritesSince(3, mark); return writes.length > 0 }, 3000, "written")
                compare(writes[0].value, data.value)
            }
        }


        // --- friction test (the scene menu's 静摩擦力测试) ---
        // Module 5 reports the model KPL-WJ50-70, whose ramp reaches 23 Nm. The module unpacks
        // the page's PT frames over the torque limits it holds: a ramp within them runs over
        // them, so a typed torque step arrives as typed; one beyond them is refused in words,
        // nothing written or sent, until the page's maximum is typed within them.
        function frictionJoint(heldTorque) {
            SimJoints.reset()
            var bits = function (v) { var f = new Float32Array([v]); return new Int32Array(f.buffer)[0] }
            verify(SimJoints.writeParam(5, MotorTypeHelper.GET_PTTORQUE_MAX, bits(heldTorque)))
            verify(SimJoints.writeParam(5, MotorTypeHelper.GET_PTTORQUE_MIN, bits(-heldTorque)))
            // Held still well past the steps a test looks at.
            SimJoints.setStaticFriction(5, 40, 40)
            var m = joint({ appId: 5 })
            tryVerify(function () { return CompositeSys.getLocalPara(m.ctrlId, MotorTypeHelper.GET_PTTORQUE_MAX)
                                           === Math.round(heldTorque * 100000) }, 5000, "the module's limits were read")
            return m
        }
        function openFriction() {
            var item = S.entry(host.sceneMenu, "itemFriction")
            verify(item !== null && item.enabled, "itemFriction")
            item.triggered()
            var w = host.friction
            tryVerify(function () { return w.visible && w.pageCount() === 1 }, 3000, "the friction test shows the joint")
            var page = w.pageAt(0)
            tryCompare(page, "motorModel", "KPL-WJ50-70", 3000)
            w.requestActivate()
            tryVerify(function () { return w.active }, 3000, "the friction test is the active window")
            return { w: w, page: page, start: findChild(page, "btnStart"), stop: findChild(page, "btnStop") }
        }
        function typeField(f, name, keys) {
            Typed.typeInto(testCase, findChild(f.page, name), 0, keys)
            keyClick(Qt.Key_Return)
        }
        function ptFramesSince(count) { return SimJoints.pt(5).count - count }
        // The first step of a ramp, held for the 1000 ms period typed, arrives as typed.
        function checkFirstStep(f, step, resolution) {
            typeField(f, "fieldSendInterval", "1000")
            typeField(f, "fieldTorqueStep", String(step))
            compare([f.page.sendInterval, f.page.torqueStep], [1000, step])
            mouseClick(f.start)
            tryCompare(f.page, "isTesting", true, 2000)
            tryVerify(function () { return f.page.testData.length === 1 }, 4000, "the first step")
            tryVerify(function () { return Math.abs(SimJoints.pt(5).torque - step) <= resolution }, 900,
                      "the module got " + step + " Nm, not " + SimJoints.pt(5).torque)
            compare(SimJoints.param(5, MotorTypeHelper.GET_ENCODER_COMMAND_MODE), 0, "PT frames during the run")
        }
        function stopRun(f) {
            var frames = SimJoints.pt(5).count
            mouseClick(f.stop)
            verify(!f.page.isTesting)
            // Taken in PT frame mode, before the command mode goes back: zero within the frame's step.
            tryVerify(function () { return SimJoints.pt(5).count > frames && Math.abs(SimJoints.pt(5).torque) <= 100 / 4095 },
                      2000, "the joint is released")
            tryVerify(function () { return SimJoints.param(5, MotorTypeHelper.GET_ENCODER_COMMAND_MODE) === 1 }, 3000,
                      "command mode restored")
        }

        function test_frictionRunsOverTheLimitsTheModuleHolds() {
            var m = frictionJoint(50)
            var f = openFriction()
            compare(f.page.maxTorque, 23)
            // Packed over the page's 23 Nm and unpacked over the module's 50, 1.7 would arrive as 3.7.
            checkFirstStep(f, 1.7, 100 / 4095)
            verify(asks.length === 0, asks.join("\n"))
            stopRun(f)
        }

        function test_frictionRampBeyondTheModulesLimitsIsRefusedUntilTypedWithin() {
            var m = frictionJoint(10)
            var f = openFriction()
            var frames = SimJoints.pt(5).count
            var mark = SimJoints.wireMark()
            mouseClick(f.start)
            tryVerify(function () { return asks.length === 1 }, 3000, "the refusal is said")
            verify(asks[0].indexOf("测试扭矩 -23 ~ 23 Nm 超出模块保存的扭矩范围（-10 ~ 10 Nm）") >= 0, asks[0])
            verify(asks[0].indexOf("请将本页的最大扭矩改为不超过 10 Nm") >= 0, asks[0])
            compare(f.page.statusText, "关节未接受力位混合参数，测试未开始")
            verify(!f.page.isTesting)
            wait(300)
            compare(ptFramesSince(frames), 0, "no PT frame")
            compare(paramWritesSince(5, mark).length, 0, "nothing written")

            // Emptied, the field changes nothing; 10.5 is still beyond what the module holds.
            typeField(f, "fieldMaxTorque", "")
            compare(f.page.statusText, "请输入数字")
            compare(f.page.maxTorque, 23)
            typeField(f, "fieldMaxTorque", "10.5")
            compare(f.page.maxTorque, 10.5)
            mouseClick(f.start)
            tryVerify(function () { return asks.length === 2 }, 3000, "refused again")
            verify(asks[1].indexOf("测试扭矩 -10.5 ~ 10.5 Nm") >= 0, asks[1])
            compare(ptFramesSince(frames), 0, "no PT frame")

            typeField(f, "fieldMaxTorque", "10")
            compare(f.page.maxTorque, 10)
            checkFirstStep(f, 1.7, 20 / 4095)
            verify(asks.length === 2, asks.length + " questions:\n" + asks.join("\n"))
            stopRun(f)
        }

        function test_frictionOnALostModule() {
            var m = frictionJoint(50)
            var f = openFriction()
            checkFirstStep(f, 0.5, 100 / 4095)
            // Lost during the ramp: the next step is refused and the run ends, saying so.
            loseJoint(m, 5)
            tryCompare(f.page, "statusText", "关节未接受力位混合参数，测试已停止", 3000)
            verify(!f.page.isTesting)
            verify(asks.some(function (a) { return a.indexOf("连接已断开或模块未应答") >= 0 }), asks.join("\n"))
            // A start on the lost module is refused before anything is sent.
            asks = []
            mouseClick(f.start)
            tryVerify(function () { return asks.length === 1 }, 3000, "the refusal is said")
            verify(asks[0].indexOf("连接已断开或模块未应答") >= 0, asks[0])
            compare(f.page.statusText, "关节未接受力位混合参数，测试未开始")
            verify(!f.page.isTesting)
        }
    }
}
