import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WindowTestSupport.js" as Support
import "qrc:/qml/js/PromptDialog.js" as PromptDialog

// The work-mode window: the section the joint's connection selects, the exact facade call of
// every field, the stop button, and end to end against a simulated joint.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item
    // The workspace record the factory's windows see through their creation context.
    property var model: ({ connectType: 0, canType: 0, name: "J3", appId: 3 })

    readonly property string url: "qrc:/qml/UserDef/Pannel/WinWorkMode.qml"

    FakeFacade { id: fake }
    QtObject { id: record; property int connectType: 0; property int canType: 0 }

    TestCase {
        id: testCase
        name: "WorkMode"
        when: windowShown && config.status === Loader.Ready

        property var win: null

        function open(connectType, canType) {
            record.connectType = connectType
            record.canType = canType
            fake.clear()
            win = Support.make(testCase, mainWindow.url, { dialogCtrlId: 5, dialogCtrlName: "J5" }, fake, record)
            win.opened()
            return win
        }
        function frame(name) { return Support.findByName(testCase, win.contentItem, name) }
        function cleanup() {
            if (win)
                win.destroy()
            win = null
            wait(0) // the deferred deletion, before the next window hears the facade
        }

        function test_sectionFollowsTheConnection_data() {
            return [
                { tag: "CAN 0", connectType: 0, canType: 0, section: "can" },
                { tag: "CAN 4", connectType: 0, canType: 4, section: "can" },
                { tag: "PCAN 5", connectType: 0, canType: 5, section: "can" },
                { tag: "CANopen", connectType: 0, canType: 2, section: "canopen" },
                { tag: "EtherCAT", connectType: 1, canType: 0, section: "ecat" },
                { tag: "EtherCAT whatever the CAN type", connectType: 1, canType: 2, section: "ecat" },
                { tag: "CAN type 1", connectType: 0, canType: 1, section: "" },
                { tag: "CAN type 3", connectType: 0, canType: 3, section: "" }
            ]
        }
        function test_sectionFollowsTheConnection(data) {
            open(data.connectType, data.canType)
            compare(win.title, "工作模式 J5")
            compare(frame("column_workMode_can").visible, data.section === "can")
            compare(frame("column_canopen_control").visible, data.section === "canopen")
            compare(frame("column_workMode_eCAT").visible, data.section === "ecat")
            verify(frame("btn_stop").visible)
            compare(fake.calls.length, 0, "opening sends and reads nothing")
        }

        function test_sectionSwitchesLive() {
            open(0, 0)
            verify(frame("column_workMode_can").visible)
            record.canType = 2
            verify(frame("column_canopen_control").visible)
            record.connectType = 1
            verify(frame("column_workMode_eCAT").visible)
            verify(!frame("column_canopen_control").visible)
        }

        // (section, entry, field, signal, value) -> the calls, in order, with their exact arguments.
        function test_fieldSendsItsMode_data() {
            var M = { CURRENT: 1500, SPEED: 1501, POSITION: 1502, POSITION_OUT: 1503, TORQUE: 1504,
                      PROFILE_POSITION: 1506, PROFILE_SPEED: 1507, PROFILE_TORQUE: 1508, CSP: 1510, CSS: 1511,
                      CST: 1512, PP8: 1519, SERVO_ON: 1000 }
            return [
                { tag: "current", c: 0, t: 0, list: "comboBox_runMode_can", entry: 0, field: "spinBox_current", row: 0, val: 120,
                  calls: [["setRunMode", 5, M.CURRENT, 120]] },
                { tag: "speed", c: 0, t: 0, list: "comboBox_runMode_can", entry: 1, field: "spinBox_speed", row: 0, val: -40,
                  calls: [["setRunMode", 5, M.SPEED, -40]] },
                { tag: "position", c: 0, t: 5, list: "comboBox_runMode_can", entry: 2, field: "spinBox_position", row: 0, val: 101000,
                  calls: [["setRunMode", 5, M.POSITION, 101000]] },
                { tag: "output position", c: 0, t: 4, list: "comboBox_runMode_can", entry: 3, field: "spinBox_position_out", row: 0, val: 99000,
                  calls: [["setRunMode", 5, M.POSITION_OUT, 99000]] },
                { tag: "torque", c: 0, t: 0, list: "comboBox_runMode_can", entry: 4, field: "spinBox_torque", row: 0, val: 20,
                  calls: [["setRunMode", 5, M.TORQUE, 20]] },
                { tag: "profile from the speed row", c: 0, t: 0, list: "comboBox_runMode_can", entry: 5,
                  field: "spinBox_profile_position", row: 0, val: 30, modeIndex: 1,
                  calls: [["setRunMode", 5, M.PP8, 100000, 30, 1]] },
                { tag: "profile from the position row", c: 0, t: 0, list: "comboBox_runMode_can", entry: 5,
                  field: "spinBox_profile_position", row: 1, val: 5000, modeIndex: 2,
                  calls: [["setRunMode", 5, M.PP8, 5000, 15, 2]] },
                { tag: "CANopen torque", c: 0, t: 2, list: "comboBox_runMode_canopen", entry: 0, field: "spinBox_currentopen", row: 0, val: 300,
                  calls: [["sendControlCommand", 5, M.SERVO_ON], ["setRunMode", 5, M.PROFILE_TORQUE, 300]] },
                { tag: "CANopen speed", c: 0, t: 2, list: "comboBox_runMode_canopen", entry: 1, field: "spinBox_speedopen", row: 0, val: 800,
                  calls: [["sendControlCommand", 5, M.SERVO_ON], ["setRunMode", 5, M.PROFILE_SPEED, 800]] },
                { tag: "CANopen profile, speed row", c: 0, t: 2, list: "comboBox_runMode_canopen", entry: 2,
                  field: "spinBox_profile_position_canopen", row: 0, val: 1200, checked: false,
                  calls: [["sendControlCommand", 5, M.SERVO_ON], ["setRunMode", 5, M.PROFILE_POSITION, 100000, 1200, 0]] },
                { tag: "CANopen profile, position row, direct", c: 0, t: 2, list: "comboBox_runMode_canopen", entry: 2,
                  field: "spinBox_profile_position_canopen", row: 1, val: 70000, checked: true,
                  calls: [["sendControlCommand", 5, M.SERVO_ON], ["setRunMode", 5, M.PROFILE_POSITION, 70000, 1000, 1]] },
                { tag: "CANopen force-position, typed Kp", c: 0, t: 2, list: "comboBox_runMode_canopen", entry: 3,
                  field: "spinBox_pt_mode_canopen", row: 0, val: 150,
                  calls: [["setPTKp", 5, 150]] },
                { tag: "EtherCAT profile speed field", c: 1, t: 0, list: "comboBox_runMode_eCAT", entry: 0, field: "spinBox_proSpd", row: 0, val: 6000,
                  calls: [] },
                { tag: "EtherCAT profile position", c: 1, t: 0, list: "comboBox_runMode_eCAT", entry: 0, field: "spinBox_pro_position", row: 0, val: 110000,
                  calls: [["setRunMode", 5, M.PROFILE_POSITION, 110000, 5000]] },
                { tag: "EtherCAT cyclic position", c: 1, t: 0, list: "comboBox_runMode_eCAT", entry: 1, field: "spinBox_cyc_position", row: 0, val: 120000,
                  calls: [["setRunMode", 5, M.CSP, 120000, 5000]] },
                { tag: "EtherCAT cyclic speed", c: 1, t: 0, list: "comboBox_runMode_eCAT", entry: 2, field: "spinBox_cyc_speed", row: 0, val: 1020,
                  calls: [["setRunMode", 5, M.CSS, 1020]] },
                { tag: "EtherCAT cyclic torque", c: 1, t: 0, list: "comboBox_runMode_eCAT", entry: 3, field: "spinBox_cyc_torque", row: 0, val: -20,
                  calls: [["setRunMode", 5, M.CST, -20]] }
            ]
        }
        function test_fieldSendsItsMode(data) {
            open(data.c, data.t)
            var list = frame(data.list)
            list.currentIndex = data.entry
            compare(fake.calls.length, 0, "choosing an entry sends nothing")
            var f = frame(data.field)
            verify(f.visible)
            if (data.modeIndex !== undefined)
                f.modeIndex = data.modeIndex
            if (data.checked !== undefined)
                f.checked = data.checked
            if (data.row === 0)
                f.enterPressed(data.val)
            else
                f.enterPressed1(data.val)
            compare(fake.calls, data.calls)
        }

        // An EtherCAT speed field sends nothing, but the next position command carries its value.
        function test_ethercatSpeedFieldFeedsThePositionCommand() {
            open(1, 0)
            var speed = frame("spinBox_cycPos_proSpd")
            speed.value = 7000
            frame("comboBox_runMode_eCAT").currentIndex = 1
            frame("spinBox_cyc_position").enterPressed(50000)
            compare(fake.calls, [["setRunMode", 5, 1510, 50000, 7000]])
        }

        // The stop button is always usable: any command before it may have moved the joint.
        function test_stopIsAlwaysEnabled() {
            open(0, 2)
            var stop = frame("btn_stop")
            verify(stop.enabled)
            stop.clicked()
            compare(fake.calls, [["setRunMode", 5, 1505, 0]])
            verify(stop.enabled, "after a stop")
            frame("comboBox_runMode_canopen").currentIndex = 2
            frame("spinBox_profile_position_canopen").enterPressed(100)
            verify(stop.enabled, "after a CANopen profile move")
            frame("comboBox_runMode_canopen").currentIndex = 3
            frame("spinBox_pt_mode_canopen").enterPressed(100)
            verify(stop.enabled, "after a force-position command")
            fake.clear()
            stop.clicked()
            compare(fake.calls, [["setRunMode", 5, 1505, 0]])
        }

        // The window as the workspace opens it, against the real facade and a simulated joint:
        // an 8-byte profile move while the module is in PT command mode is refused with the
        // warning and nothing reaches the module; a position command moves it; stop stops it.
        function test_endToEndAgainstTheSimulatedJoint() {
            SimJoints.reset()
            // An unread parameter also reads as 0 from the cache: see a 1 arrive first, then the 0.
            var mode = MotorTypeHelper.GET_ENCODER_COMMAND_MODE
            verify(SimJoints.writeParam(3, mode, 1))
            var id = Support.connectJoint(testCase, 3, 0, "J3")
            tryVerify(function () { return CompositeSys.getLocalPara(id, mode) === 1 }, 3000, "the connect's cache fill")
            verify(SimJoints.writeParam(3, mode, 0))
            CompositeSys.getParameter(id, [mode])
            tryVerify(function () { return CompositeSys.getLocalPara(id, mode) === 0 }, 3000, "PT command mode read")
            var warnings = []
            var collect = function (msg) { warnings.push(msg) }
            CompositeSys.needUserAction.connect(collect)
            mainWindow.model = { connectType: 0, canType: 0, name: "J3", appId: 3 }
            var w = PromptDialog.openMotorWorkMode(testCase, id, 0, "J3")
            verify(w)
            compare(PromptDialog.openMotorWorkMode(testCase, id, 0, "J3"), w, "one window per joint")
            win = w
            verify(frame("column_workMode_can").visible)

            frame("comboBox_runMode_can").currentIndex = 5
            frame("spinBox_profile_position").enterPressed1(300000)
            compare(warnings.length, 1)
            verify(warnings[0].indexOf("（PT模式）") > 0, warnings[0])
            wait(200)
            compare(SimJoints.runModeIndex(3), 5, "the module was not commanded")
            compare(SimJoints.position(3), 0)

            frame("comboBox_runMode_can").currentIndex = 2
            frame("spinBox_position").enterPressed(131072)
            tryVerify(function () { return Math.abs(SimJoints.position(3) - 131072) < 2000 }, 5000, "position reached")
            frame("btn_stop").clicked()
            tryVerify(function () { return SimJoints.runModeIndex(3) === 5 }, 2000, "stopped")
            CompositeSys.needUserAction.disconnect(collect)
            w.closeSafely()
            compare(PromptDialog.workModeWindows[id], undefined, "closing destroys the window")
            win = null
            CompositeSys.remove(id)
        }
    }
}
