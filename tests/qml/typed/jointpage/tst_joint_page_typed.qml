import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "../TypedSupport.js" as Typed

// The joint page's target fields as a user drives them: keys typed into the real field, Enter or
// a step button pressed with the pointer, then what the simulated module received on the bus.
// Each row gives the exact value at the module, or a refusal the user reads and no target on
// the wire.
Item {
    id: mainWindow
    width: 1400
    height: 900

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    TestCase {
        id: testCase
        name: "JointPageTyped"
        when: windowShown && config.status === Loader.Ready

        property var page: null

        function initTestCase() {
            var component = Qt.createComponent("qrc:/qml/contents/MotorControlPage.qml")
            verify(component.status === Component.Ready, component.errorString())
            page = component.createObject(mainWindow, { width: 1400, height: 900 })
        }
        function init() {
            SimJoints.reset()
            Typed.forgetPrompts(testCase, mainWindow)
        }
        function cleanup() {
            if (page.state === "run")
                mouseClick(findChild(page, "btn_motor_control"))
            MotorSearch.stopSearch()
            findChild(page, "dialog_motor_error").close()
            MotorOperMng.rmvAll()
            findChild(page, "tableModel_motor").clear()
            page.state = "default"
            wait(50)
        }

        function table() { return findChild(page, "tableModel_motor") }
        function searchBus() {
            page.search_startID = 1
            page.search_endID = 13
            page.search_timeOut = 50
            page.search()
            tryCompare(page, "state", "run_idle", 3000)
        }
        function select(appId, waitMs) {
            var view = findChild(findChild(page, "tableView_motorSelect"), "tableView")
            for (var i = 0; i < table().rowCount; ++i) {
                if (table().getRow(i).ID === appId) {
                    view.selectionModel.setCurrentIndex(view.model.index(i, 0), 0)
                    tryVerify(function () { return MotorOperMng.isConnected(page.getCtrlId()) }, waitMs || 3000, "joint connected")
                    return
                }
            }
            fail("no row for " + appId)
        }
        function startRun() {
            mouseClick(findChild(page, "btn_motor_control"))
            tryCompare(page, "state", "run", 2000)
        }

        // (field, row, keys, step) -> the module's target, or a refusal with no target at all.
        function test_ownProtocolTargets_data() {
            var W = Typed.Msg
            return [
                { tag: "position in range", mode: 2, field: "spinBox_position", keys: "50000", msg: W.TargetPosition, at: { position: 50000 } },
                { tag: "position, top end", mode: 2, field: "spinBox_position", keys: "2147483647", msg: W.TargetPosition, at: { position: 2147483647 } },
                { tag: "position, bottom end", mode: 2, field: "spinBox_position", keys: "-2147483647", msg: W.TargetPosition, at: { position: -2147483647 } },
                { tag: "position, one past the top", mode: 2, field: "spinBox_position", keys: "2147483648", refused: true },
                { tag: "position, + at the top end", mode: 2, field: "spinBox_position", keys: "2147483647", step: "up", refused: true },
                { tag: "position, - at the bottom end", mode: 2, field: "spinBox_position", keys: "-2147483647", step: "down", refused: true },
                { tag: "position, + in range", mode: 2, field: "spinBox_position", keys: "1000", step: "up", msg: W.TargetPosition, at: { position: 2000 } },
                { tag: "position emptied", mode: 2, field: "spinBox_position", keys: "", refused: true },
                { tag: "position \"-\"", mode: 2, field: "spinBox_position", keys: "-", refused: true },
                { tag: "position letters", mode: 2, field: "spinBox_position", keys: "abc", refused: true },
                { tag: "speed in range", mode: 1, field: "spinBox_speed", keys: "-300", msg: W.TargetSpeed, at: { speed: -300 } },
                { tag: "speed emptied", mode: 1, field: "spinBox_speed", keys: "", refused: true },
                { tag: "current in range", mode: 0, field: "spinBox_current", keys: "120", msg: W.TargetCurrent, at: { current: 120 } },
                { tag: "current \"-\"", mode: 0, field: "spinBox_current", keys: "-", refused: true },
                { tag: "output position emptied", mode: 3, field: "spinBox_position_out", keys: "", refused: true }
            ]
        }
        function test_ownProtocolTargets(data) {
            searchBus()
            select(5)
            startRun()
            findChild(page, "comboBox_runMode_can").currentIndex = data.mode
            var frame = findChild(page, data.field)
            tryVerify(function () { return frame.visible }, 1000)
            var mark = SimJoints.wireMark()
            Typed.typeInto(testCase, frame, 0, data.keys)
            if (data.step)
                Typed.step(testCase, frame, 0, data.step)
            else
                keyClick(Qt.Key_Return)
            if (data.refused) {
                var prompt = Typed.waitPrompt(testCase, mainWindow)
                compare(prompt.level, "warning")
                verify(prompt.text.length > 0)
                Typed.noTargetSince(testCase, SimJoints, 5, mark)
            } else {
                Typed.waitTarget(testCase, SimJoints, 5, mark, data.msg, data.at)
            }
        }

        // The 8-byte profile position (module in its 8-byte command mode 1): the speed row travels
        // in 16 unsigned bits, so a negative speed is refused, never sent as 65521 or 55536.
        function test_profilePosition8Byte_data() {
            var W = Typed.Msg
            return [
                { tag: "speed 15, position 100000", speed: "15", position: "100000", msg: W.ProfilePosition8,
                  at: { position: 100000, speed: 15, controlWord: 0x1F } },
                { tag: "speed 10000, the top end", speed: "10000", position: "-5000", msg: W.ProfilePosition8,
                  at: { position: -5000, speed: 10000 } },
                { tag: "speed -15", speed: "-15", position: "100000", refused: true },
                { tag: "speed -10000", speed: "-10000", position: "100000", refused: true },
                { tag: "speed 0", speed: "0", position: "100000", refused: true },
                { tag: "speed emptied", speed: "", position: "100000", refused: true },
                { tag: "speed \"-\"", speed: "-", position: "100000", refused: true },
                { tag: "position emptied", speed: "15", position: "", refused: true },
                { tag: "position letters", speed: "15", position: "abc", refused: true }
            ]
        }
        function test_profilePosition8Byte(data) {
            verify(SimJoints.writeParam(5, MotorTypeHelper.GET_ENCODER_COMMAND_MODE, 1))
            searchBus()
            select(5)
            tryVerify(function () {
                return MotorOperMng.getLocalPara(page.getCtrlId(), MotorTypeHelper.GET_ENCODER_COMMAND_MODE) === 1
            }, 3000, "the page read the command mode")
            startRun()
            findChild(page, "comboBox_runMode_can").currentIndex = 5
            var frame = findChild(page, "spinBox_profile_position")
            tryVerify(function () { return frame.visible }, 1000)
            Typed.typeInto(testCase, frame, 1, data.position)
            var mark = SimJoints.wireMark()
            Typed.typeInto(testCase, frame, 0, data.speed)
            keyClick(Qt.Key_Return)
            if (data.refused) {
                compare(Typed.waitPrompt(testCase, mainWindow).level, "warning")
                Typed.noTargetSince(testCase, SimJoints, 5, mark)
            } else {
                Typed.waitTarget(testCase, SimJoints, 5, mark, data.msg, data.at)
            }
        }

        // A row whose CAN adapter went away and came back: "启动电机" connects it again, and the
        // joint then gets the target typed on the page.
        function test_aRowWhoseAdapterCameBackReconnectsOnStart() {
            searchBus()
            select(5)
            var ctrlId = page.getCtrlId()
            SimJoints.setAdapterPresent(false)
            tryVerify(function () { return !MotorOperMng.isConnected(ctrlId) }, 15000, "the adapter loss reached the joint")
            SimJoints.setAdapterPresent(true)
            startRun()
            tryVerify(function () { return MotorOperMng.isConnected(page.getCtrlId()) }, 5000, "the start connected the row again")
            findChild(page, "comboBox_runMode_can").currentIndex = 1
            var mark = SimJoints.wireMark()
            Typed.typeInto(testCase, findChild(page, "spinBox_speed"), 0, "200")
            keyClick(Qt.Key_Return)
            Typed.waitTarget(testCase, SimJoints, 5, mark, Typed.Msg.TargetSpeed, { speed: 200 })
            tryVerify(function () { return SimJoints.runModeIndex(5) === 1 }, 3000, "the joint runs in speed mode")
        }

        // The CANopen drive (node 7): the page's torque in mA reaches 0x6071 in per mille of the
        // drive's rated current, never wrapped to 16 bits; the force-position frame (only while no
        // run goes) and the profile position give 0x607A the position row, whatever the speed row.
        function test_canOpenTargets_data() {
            return [
                { tag: "torque 40000 mA", mode: 0, field: "spinBox_torque_canopen", keys: "40000", run: true, sdo: 0x6071, mA: 40000 },
                { tag: "torque -100000 mA, the bottom end", mode: 0, field: "spinBox_torque_canopen", keys: "-100000", run: true, sdo: 0x6071, mA: -100000 },
                { tag: "torque emptied", mode: 0, field: "spinBox_torque_canopen", keys: "", run: true, refused: true },
                { tag: "force-position 2000, speed row 0", mode: 3, field: "spinBox_cyclic_position_canopen", row: 1, keys: "2000",
                  other: "0", sdo: 0x607A, value: 2000 },
                { tag: "force-position 50000, speed row 300", mode: 3, field: "spinBox_cyclic_position_canopen", row: 1, keys: "50000",
                  other: "300", sdo: 0x607A, value: 50000 },
                { tag: "force-position emptied", mode: 3, field: "spinBox_cyclic_position_canopen", row: 1, keys: "", other: "0", refused: true },
                { tag: "profile position 70000", mode: 2, field: "spinBox_profile_position_canopen", row: 1, keys: "70000", run: true,
                  sdo: 0x607A, value: 70000 },
                { tag: "profile position \"-\"", mode: 2, field: "spinBox_profile_position_canopen", row: 1, keys: "-", run: true, refused: true },
                // The drive would keep moving at its old profile speed: refused in words, not dropped.
                { tag: "profile position, speed row 0", mode: 2, field: "spinBox_profile_position_canopen", row: 1, keys: "70000",
                  other: "0", run: true, refused: true, says: "轮廓速度" },
                { tag: "profile position, speed row -5", mode: 2, field: "spinBox_profile_position_canopen", row: 1, keys: "70000",
                  other: "-5", run: true, refused: true, says: "轮廓速度" }
            ]
        }
        property var asks: []
        Connections {
            target: MotorOperMng
            function onNeedUserAction(msg) { testCase.asks = testCase.asks.concat([msg]) }
        }
        function test_canOpenTargets(data) {
            page.search_canType = 2
            try {
                searchBus()
                select(7)
                if (data.run)
                    startRun()
                // The torque converts with the rated current the drive reports after the connect;
                // until it is read the target is refused (rightly), which is not this row's case.
                if (data.mA !== undefined)
                    tryVerify(function () {
                        return MotorOperMng.getLocalPara(page.getCtrlId(), MotorTypeHelper.GET_RATED_CURRENT) > 0
                    }, 5000, "the drive reported its rated current")
                findChild(page, "comboBox_runMode_canopen").currentIndex = data.mode
                var frame = findChild(page, data.field)
                tryVerify(function () { return frame.visible }, 1000)
                if (data.other !== undefined)
                    Typed.typeInto(testCase, frame, 0, data.other)
                var mark = SimJoints.wireMark()
                Typed.typeInto(testCase, frame, data.row === 1 ? 1 : 0, data.keys)
                verify(!findChild(page, "pageController").allJoints, "the selected drive only")
                keyClick(Qt.Key_Return)
                if (data.refused) {
                    var prompt = Typed.waitPrompt(testCase, mainWindow)
                    compare(prompt.level, "warning")
                    if (data.says !== undefined)
                        verify(prompt.text.indexOf(data.says) >= 0, prompt.text)
                    Typed.noTargetSince(testCase, SimJoints, 7, mark)
                } else if (data.mA !== undefined) {
                    var rated = MotorOperMng.getLocalPara(page.getCtrlId(), MotorTypeHelper.GET_RATED_CURRENT)
                    verify(rated > 0, "the drive reported its rated current")
                    Typed.waitDriveWrite(testCase, SimJoints, 7, mark, data.sdo, Math.round(data.mA * 1000 / rated))
                } else {
                    var shown = findChild(mainWindow, "dialogPrompt")
                    Typed.waitDriveWrite(testCase, SimJoints, 7, mark, data.sdo, data.value,
                                         asks.concat(shown ? [shown.text] : []))
                }
            } finally {
                page.search_canType = 0
            }
        }

        // A joint whose link is down gets nothing: the refusal says so on the page.
        function test_aLostJointIsRefusedAtTheField() {
            searchBus()
            select(5)
            startRun()
            findChild(page, "comboBox_runMode_can").currentIndex = 1
            var ctrlId = page.getCtrlId()
            SimJoints.unplug(5)
            tryVerify(function () { return !MotorOperMng.isConnected(ctrlId) }, 15000, "the page's manager lost the joint")
            var mark = SimJoints.wireMark()
            Typed.typeInto(testCase, findChild(page, "spinBox_speed"), 0, "200")
            keyClick(Qt.Key_Return)
            var prompt = Typed.waitPrompt(testCase, mainWindow)
            compare(prompt.level, "warning")
            Typed.noTargetSince(testCase, SimJoints, 5, mark)
            SimJoints.plug(5)
        }

        // A search while a joint runs is refused in words: the joint keeps its row and can be
        // stopped from the page.
        function test_aSearchDuringARunIsRefused() {
            searchBus()
            select(5)
            startRun()
            findChild(page, "comboBox_runMode_can").currentIndex = 1
            Typed.typeInto(testCase, findChild(page, "spinBox_speed"), 0, "800")
            keyClick(Qt.Key_Return)
            tryVerify(function () { return SimJoints.runModeIndex(5) === 1 }, 2000, "the joint runs in speed mode")
            page.search()
            compare(Typed.waitPrompt(testCase, mainWindow).level, "warning")
            compare(page.state, "run")
            compare(table().rowCount, 3, "the rows stay")
            mouseClick(findChild(page, "btn_motor_control"))
            tryVerify(function () { return SimJoints.runModeIndex(5) === 5 }, 2000, "stopped from the page")
        }

        // "丢帧" shows the selected joint's own count.
        function test_lostFramesAreTheSelectedJoints() {
            searchBus()
            select(5)
            var label = findChild(page, "text_lostFrames")
            var ctrl5 = page.getCtrlId()
            for (var i = 0; i < 10000; ++i)
                MotorOperMng.rawCanWrite(ctrl5, 0, [0x30, i & 0xff, (i >> 8) & 0xff], 0)
            tryVerify(function () { return label.value !== "0" }, 3000, "frames of joint 5 were lost")
            // The burst is still on the bus: joint 3's connect waits behind it.
            select(3, 10000)
            compare(label.value, "0", "joint 3 lost none")
            verify(!label.visible)
        }
    }
}
