import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WindowTestSupport.js" as Support
import "qrc:/qml/js/PromptDialog.js" as PromptDialog

// The parameter window: which rows a reply brings, what an edit sends (a write, or the CAN ID
// command lines composed from the joint's name), and end to end against a simulated joint.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item
    property var model: ({ connectType: 0, canType: 0, name: "J3", appId: 3 })

    readonly property string url: "qrc:/qml/UserDef/Pannel/WinParameter.qml"

    FakeFacade { id: fake }
    QtObject { id: record; property string name: "J5"; property int appId: 5 }

    // The workspace as the version check reads it: objects in order and the menu of each.
    ListModel { id: workspace }
    QtObject {
        id: menus
        property var entries: []
        function itemAt(i) { return i < entries.length ? { item: entries[i] } : null }
    }

    // A full reply of an own-protocol joint as the facade formats it.
    function ownReply(overrides) {
        var r = {
            GET_POSITION_KP: "100", GET_POSITION_KD: "10", GET_SPEED_KP: "200", GET_SPEED_KI: "20",
            GET_CURRENT_KP: "30", GET_CURRENT_KI: "3", GET_TORQUE_KP: "1", GET_TORQUE_KI: "2", GET_TORQUE_KD: "3",
            GET_CIRCUIT_TEMP_PROTECTION: "80", GET_MOTOR_TEMP_PROTECTION: "90", GET_MAX_VOLTAGE: "55",
            GET_MIN_VOLTAGE: "20", GET_MAX_APP_ACCEL: "50", GET_MIN_APP_ACCEL: "-50", GET_CONTOUR_ACCEL: "1000",
            GET_CONTOUR_ACCEL_ACCEL: "2000", GET_MAX_CURR_VALUE: "10000", GET_MIN_CURR_VALUE: "-10000",
            GET_MAX_CURR_ABSOLUTE: "15000", GET_MAX_APP_SPEED: "5000", GET_MIN_APP_SPEED: "-5000",
            GET_POSITION_OFFSET: "0", GET_MAX_APP_POSITION: "100000", GET_MIN_APP_POSITION: "-100000",
            GET_ENCODER_OFFSET: "12", GET_OUT_POSITION_OFFSET: "0", GET_OUT_MAX_APP_POSITION: "1",
            GET_OUT_MIN_APP_POSITION: "-1", GET_NTC_TYPE: "1", GET_REDUC_RATIO: "101", GET_ENCODER_WORK_MODE: "1",
            GET_ENCODER_COMMAND_MODE: "1", GET_HARDWARE_VERSION: "01020003", GET_SOFTWARE_VERSION: "00020108",
            GET_BATTERY_VOLTAGE: "24.75", MOTOR_ACTUATOR_TYPE: "9", MOTOR_POLE_PAIR: "14", MOTOR_RESISTOR: "2",
            MOTOR_BRAKE_TYPE: "24V"
        }
        for (var k in overrides)
            r[k] = overrides[k]
        return r
    }

    TestCase {
        id: testCase
        name: "Parameter"
        when: windowShown && config.status === Loader.Ready

        property var win: null
        property var prompts: []

        function open(canType, reply, sn) {
            fake.clear()
            fake.results = { sn: sn === undefined ? "" : sn }
            win = Support.make(testCase, mainWindow.url, { dialogCtrlId: 5, dialogCanType: canType, dialogCtrlName: "J5" },
                               fake, record)
            win.opened()
            fake.sigParameterRspToRequester(5, "WinParameter", reply)
            return findChild(win.contentItem, "treeView_setting")
        }
        function cleanup() {
            if (win)
                win.destroy()
            win = null
            wait(0) // the deferred deletion, before the next window hears the facade
        }
        function titles(tree, group) {
            var g = tree.findIndex(group)
            if (g < 0)
                return null
            var rows = tree.model.get(g).subNode
            var out = []
            for (var i = 0; i < rows.count; ++i)
                out.push(rows.get(i).titleName)
            return out
        }
        function rowCount(tree) {
            var n = 0
            for (var g = 0; g < tree.model.count; ++g)
                n += tree.model.get(g).subNode.count
            return n
        }
        function row(tree, group, title) {
            var g = tree.findIndex(group)
            var rows = tree.model.get(g).subNode
            for (var i = 0; i < rows.count; ++i) {
                if (rows.get(i).titleName === title)
                    return rows.get(i)
            }
            return null
        }

        function test_readsTheJointVariantOfTheActuatorTable() {
            open(0, {})
            compare(win.actTypeDescripeMap, CompositeSys.actuatorModelTable("joint"))
            compare(win.actTypeDescripeMap["65"].typeMax, "number0-7000")
            compare(win.actTypeDescripeMap["66"], undefined)
        }

        function test_openingReadsTheCacheOnce() {
            var tree = open(0, ownReply({}))
            compare(fake.named("getTreeViewLocalParameter"), [["getTreeViewLocalParameter", 5, 0, "WinParameter"]])
            compare(tree.treeViewCtrlId, 5)
            compare(tree.name, "J5", "the workspace's object name")
            compare(win.title, "参数设置 J5")
        }

        // Replies that other windows asked for, or that go to every window, leave the rows as
        // they are: 41 rows stay 41 with their values.
        function test_repliesForOthersLeaveTheRows_data() {
            var small = { GET_I_Q_KALMAN: "12" }
            return [
                { tag: "another joint's reply", send: function () {
                    fake.sigParameterRspToRequester(6, "WinParameter", ownReply({ GET_CURRENT_KP: "无" })) } },
                { tag: "a sample for another window", send: function () {
                    fake.sigParameterRspToRequester(5, "WinResponseTimeAnalysis", small) } },
                { tag: "a broadcast reply", send: function () { fake.sigGetParameterRspToDialog(5, small) } },
                { tag: "an export's tree of another kind", send: function () {
                    fake.sigGetParameterRspToDialog(5, ownReply({ GET_POSITION_KP: "无", GET_MAX_VOLTAGE: "无" })) } }
            ]
        }
        function test_repliesForOthersLeaveTheRows(data) {
            var tree = open(0, ownReply({}))
            var before = rowCount(tree)
            compare(before, 41)
            data.send()
            compare(rowCount(tree), before)
            compare(row(tree, "PID", "位置环比例").value, "100")
            compare(titles(tree, "电压"), ["最大电压(V)", "最小电压(V)"])
        }

        // Groups and rows keep their source texts and are shown in the chosen language; a switch
        // retranslates the open tree without a new reply.
        function test_captionsFollowTheLanguage() {
            var tree = open(0, ownReply({}))
            tryVerify(function () { return findChild(tree, "group_温度保护") !== null }, 1000)
            var header = findChild(findChild(tree, "group_温度保护"), "caption")
            compare(header.text, "温度保护")
            tryVerify(function () { return findChild(tree, "row_位置环比例") !== null }, 1000)
            var caption = findChild(findChild(tree, "row_位置环比例"), "caption")
            compare(caption.text, "位置环比例")
            CTranslator.updateLanguage(1)
            try {
                compare(header.text, "Temperature protection")
                compare(caption.text, "Position loop P")
                compare(row(tree, "PID", "位置环比例").value, "100", "values stay")
            } finally {
                CTranslator.updateLanguage(0)
            }
            compare(caption.text, "位置环比例")
        }

        // The EtherCAT joint's window, which shares the registry: its own reply adds its rows, a
        // reply it did not ask for (an export's tree, another window's read) no second set, and
        // its captions follow a language switch.
        function test_ethercatWindowTakesOnlyItsOwnReply() {
            fake.clear()
            win = Support.make(testCase, "qrc:/qml/dialogs/DialogMotorECATParameter.qml",
                               { dialogCtrlId: 5, dialogCanType: 1, dialogCtrlName: "E5" }, fake, null)
            win.opened()
            compare(fake.named("getTreeViewLocalParameter"),
                    [["getTreeViewLocalParameter", 5, 1, "DialogMotorECATParameter"]])
            var tree = findChild(win.contentItem, "treeView")
            var reply = { GET_POSITION_KP: "10", GET_TORQUE_SLOPE: "3" }
            fake.sigParameterRspToRequester(5, "DialogMotorECATParameter", reply)
            var rows = rowCount(tree)
            compare(rows, 17)
            fake.sigGetParameterRspToDialog(5, reply)
            fake.sigParameterRspToRequester(5, "WinParameter", reply)
            fake.sigParameterRspToRequester(6, "DialogMotorECATParameter", reply)
            compare(rowCount(tree), rows)
            tryVerify(function () { return findChild(tree, "group_温度保护") !== null }, 1000)
            var header = findChild(findChild(tree, "group_温度保护"), "caption")
            CTranslator.updateLanguage(1)
            try {
                compare(header.text, "Temperature protection")
            } finally {
                CTranslator.updateLanguage(0)
            }
            compare(header.text, "温度保护")
        }

        // (reply changes, serial number) -> the rows of a group, or the group absent (null).
        function test_rowsOfTheOwnProtocolTree_data() {
            var fullPid = ["位置环比例", "位置环微分", "速度环比例", "速度环积分", "电流环比例", "电流环积分",
                           "扭矩环比例", "扭矩环积分", "扭矩环微分"]
            var fullBasic = ["CAN ID", "电机型号", "温度传感器类型", "减速比", "编码器工作模式", "8字节指令控制模式",
                             "硬件版本号", "软件版本号", "电池电压", "刹车类型", "电机极对数", "采样电阻"]
            return [
                { tag: "all present", over: {}, group: "PID", rows: fullPid },
                { tag: "0a05 drops the speed loop", over: { GET_HARDWARE_VERSION: "01020A05" }, group: "PID",
                  rows: ["位置环比例", "位置环微分", "电流环比例", "电流环积分", "扭矩环比例", "扭矩环积分", "扭矩环微分"] },
                { tag: "version 无 keeps it", over: { GET_HARDWARE_VERSION: "无" }, group: "PID", rows: fullPid },
                { tag: "no current loop", over: { GET_CURRENT_KP: "无" }, group: "PID",
                  rows: ["位置环比例", "位置环微分", "速度环比例", "速度环积分", "扭矩环比例", "扭矩环积分", "扭矩环微分"] },
                { tag: "no torque loop", over: { GET_TORQUE_KP: "无" }, group: "PID", rows: fullPid.slice(0, 6) },
                { tag: "no temperature group", over: { GET_CIRCUIT_TEMP_PROTECTION: "无" }, group: "温度保护", rows: null },
                { tag: "no voltage group", over: { GET_MAX_VOLTAGE: "无" }, group: "电压", rows: null },
                { tag: "output limits drop, offset stays", over: { GET_OUT_MAX_APP_POSITION: "无" }, group: "位置",
                  rows: ["位置偏移(cnt)", "最大正向位置(cnt)", "最大反向位置(cnt)", "编码偏移", "输出端位置偏移(cnt)"] },
                { tag: "basic with SN below CAN ID", over: {}, sn: "  SN0042 ", group: "基本",
                  rows: ["CAN ID", "SN码"].concat(fullBasic.slice(1)) },
                { tag: "blank SN gives no row", over: {}, sn: "   ", group: "基本", rows: fullBasic },
                { tag: "no pole pair drops brake, pole pair and resistor", over: { MOTOR_POLE_PAIR: "无" }, group: "基本",
                  rows: fullBasic.slice(0, 9) },
                { tag: "unknown actuator type keeps every row", over: { MOTOR_ACTUATOR_TYPE: "无" }, group: "速度",
                  rows: ["最大正向允许速度(0.01Hz)", "最大反向允许速度(0.01Hz)"] }
            ]
        }
        function test_rowsOfTheOwnProtocolTree(data) {
            var tree = open(0, ownReply(data.over), data.sn)
            compare(titles(tree, data.group), data.rows)
        }

        function test_rowValues() {
            var tree = open(5, ownReply({}), "SN0042")
            compare(row(tree, "基本", "CAN ID").value, "5", "the workspace's CAN ID, not the reply's")
            compare(row(tree, "基本", "SN码").prompt, "SN0042")
            compare(row(tree, "基本", "电机型号").prompt, "KPL-WJ50-60", "type 9")
            compare(row(tree, "速度", "最大正向允许速度(0.01Hz)").inputType, "number40")
            compare(row(tree, "基本", "刹车类型").prompt, "24V")
            compare(row(tree, "电流", "最大电流绝对值(mA)").type, "text")
            win.destroy()
            wait(0)
            tree = open(5, ownReply({ MOTOR_ACTUATOR_TYPE: "5", GET_MAX_APP_SPEED: "无" }), "SN0042")
            compare(row(tree, "速度", "最大正向允许速度(0.01Hz)").inputType, "number0-7000")
            compare(row(tree, "基本", "电机型号").prompt, "KPL-WJ60-70")
            verify(isNaN(Number(row(tree, "速度", "最大正向允许速度(0.01Hz)").value)), "无 is not a number")
        }

        function test_canOpenTree() {
            var tree = open(2, { GET_POSITION_KP: "1", GET_MAX_CURR_ABSOLUTE: "15000", GET_TORQUE_SLOPE: "9" })
            compare(tree.model.count, 7, "PID, temperature, profile speed, current, torque, speed, position")
            compare(tree.findIndex("基本"), -1)
            compare(titles(tree, "轮廓速度"), ["轮廓加速度", "轮廓减速度"])
            compare(titles(tree, "扭矩"), ["最大扭矩", "扭矩斜率"])
            compare(row(tree, "电流", "最大电流绝对值").prompt, "15000")
            compare(fake.named("getMotorModuleSn").length, 0)
        }

        function fieldOf(tree, title) {
            var found = null
            tryVerify(function () {
                found = findChild(findChild(tree, "row_" + title), "valueField")
                return found !== null
            }, 1000, title)
            return found
        }
        function edit(tree, title, text) {
            var field = fieldOf(tree, title)
            field.text = text
            field.editingFinished()
            return field
        }

        // An edit -> the facade call, or the two command lines addressed by the joint's name.
        function test_editsWriteThroughTheFacade() {
            var tree = open(0, ownReply({}))
            tree.openPrompt.connect(function (ret, type) { prompts.push(type + ":" + ret) })
            prompts = []
            fake.clear()
            edit(tree, "位置环比例", "321")
            compare(fake.calls, [["setParameter", 5, MotorTypeHelper.SET_POSITION_KP, 321]])
            fake.clear()
            edit(tree, "最大正电流(mA)", "")
            compare(fake.calls, [], "an emptied field writes nothing")
            compare(prompts, ["warning:请输入数值"])

            fake.clear()
            edit(tree, "CAN ID", "9")
            compare(fake.calls, [["executeCommandList",
                                  "SET COMMUPARA: OBJECT=\"J5\", PARATYPE=\"CAN_ID\", CanId=9;", 1, "setCanId"]])
            tryCompare(fake, "calls", [["executeCommandList",
                                        "SET COMMUPARA: OBJECT=\"J5\", PARATYPE=\"CAN_ID\", CanId=9;", 1, "setCanId"],
                                       ["executeCommandList", "SET SYSCMD: OBJECT=\"J5\", PARATYPE=\"STORE_FLASH\";",
                                        1, "STORE_FLASH"]], 2000)
        }

        function test_canIdEditRefusesNamesHoldingCommandSyntax_data() {
            return [
                { tag: "quote", name: 'J5", PARATYPE="STORE_FLASH' },
                { tag: "semicolon", name: "J5;SET SYSCMD" },
                { tag: "blank", name: "J 5" }
            ]
        }
        function test_canIdEditRefusesNamesHoldingCommandSyntax(data) {
            record.name = data.name
            var tree = open(0, ownReply({}))
            record.name = "J5"
            tree.openPrompt.connect(function (ret, type) { prompts.push(type + ":" + ret) })
            prompts = []
            fake.clear()
            var field = edit(tree, "CAN ID", "9")
            compare(field.text, "5", "the old CAN ID is shown again")
            wait(1200)
            compare(fake.calls, [], "no command line")
            compare(prompts.length, 1)
            verify(prompts[0].indexOf("warning:") === 0 && prompts[0].indexOf(data.name) > 0, prompts[0])
        }

        // Every row as the window shows it: group, caption, value and shown text.
        function snapshot(tree) {
            var out = []
            for (var g = 0; g < tree.model.count; ++g) {
                var group = tree.model.get(g)
                for (var i = 0; i < group.subNode.count; ++i) {
                    var r = group.subNode.get(i)
                    out.push(group.groupName + "/" + r.titleName + "=" + r.value + "|" + r.prompt)
                }
            }
            return out
        }
        function openOnSimulatedJoint(id, canType, name, appId) {
            mainWindow.model = { connectType: 0, canType: canType, name: name, appId: appId }
            var w = PromptDialog.openMotorParameter(testCase, id, canType, name)
            verify(w)
            win = w
            return findChild(w.contentItem, "treeView_setting")
        }
        function closeParameterWindow(id) {
            win.closeSafely()
            win = null
            CompositeSys.remove(id)
        }

        // Against the real facade, on one simulated joint: with the parameter window open, the
        // response-time window samples, the electrical-angle window runs, the version check
        // compares and the one-click setting reads the offset; the tree keeps every row and value.
        function test_endToEndOtherWindowsLeaveTheTree() {
            SimJoints.reset()
            var id = Support.connectJoint(testCase, 3, 0, "J3")
            var P = MotorTypeHelper
            // The cache fill after connecting has answered every key that decides a row.
            var missing = []
            var probe = function (ctrlId, requester, object) {
                if (ctrlId !== id || requester !== "test")
                    return
                missing = ["GET_CURRENT_KP", "GET_TORQUE_KP", "GET_CIRCUIT_TEMP_PROTECTION", "GET_MAX_VOLTAGE",
                           "GET_CONTOUR_ACCEL", "GET_CONTOUR_ACCEL_ACCEL", "GET_OUT_POSITION_OFFSET",
                           "GET_OUT_MAX_APP_POSITION", "GET_NTC_TYPE", "GET_REDUC_RATIO", "GET_ENCODER_WORK_MODE",
                           "GET_HARDWARE_VERSION", "GET_BATTERY_VOLTAGE", "MOTOR_POLE_PAIR", "GET_POSITION_KP",
                           "GET_MAX_APP_SPEED", "GET_SOFTWARE_VERSION"].filter(function (k) { return object[k] === "无" })
            }
            CompositeSys.sigParameterRspToRequester.connect(probe)
            try {
                tryVerify(function () {
                    missing = ["none yet"]
                    CompositeSys.getTreeViewLocalParameter(id, 0, "test")
                    return missing.length === 0
                }, 8000, "the cache fill has answered")
            } finally {
                CompositeSys.sigParameterRspToRequester.disconnect(probe)
            }
            var tree = openOnSimulatedJoint(id, 0, "J3", 3)
            var before = snapshot(tree)
            verify(before.length === 41, before.length + " rows:\n" + before.join("\n"))
            var find = function (w, name) { return Support.findByName(testCase, w.contentItem, name) }

            var rt = WindowHost.create("qrc:/qml/UserDef/Pannel/WinResponseTimeAnalysis.qml", testCase, {},
                                       { dialogCtrlId: id, dialogCtrlName: "J3" })
            rt.opened()
            find(rt, "comboBox_runMode_can").currentIndex = 1
            find(rt, "spinbox_time").value = 5
            find(rt, "spinbox_range").value = 5
            find(rt, "spinBox_speed").value = 200
            mouseClick(find(rt, "button_run"))
            tryVerify(function () { return find(rt, "text_duration").duration > 0 }, 5000, "response time measured")
            CompositeSys.setRunMode(id, P.MODE_STOP, 0)
            rt.destroy()
            tryVerify(function () { return Math.abs(SimJoints.speed(3)) < 1 }, 3000, "stopped")
            compare(snapshot(tree), before, "after the response-time sampling")

            var ea = WindowHost.create("qrc:/qml/UserDef/Dialog/WinElectricalAngleAlignment.qml", testCase, {},
                                       { dialogCtrlId: id, dialogCtrlName: "J3" })
            ea.opened()
            tryVerify(function () { return SimJoints.param(3, P.GET_MAX_APP_SPEED) === 2000 }, 3000, "test limits set")
            mouseClick(find(ea, "button_start"))
            tryVerify(function () { return find(ea, "text_status").text.indexOf("电角度差值") === 0 }, 15000)
            mouseClick(find(ea, "button_close"))
            tryVerify(function () { return SimJoints.param(3, P.GET_MAX_APP_SPEED) !== 2000 }, 3000, "limits back")
            ea.destroy()
            compare(snapshot(tree), before, "after the electrical-angle run")

            workspace.clear()
            workspace.append({ type: "Joint", name: "J3", appId: 3 })
            menus.entries = [{ ctrlId: id, isConnected: true }]
            var vc = WindowHost.create("qrc:/qml/UserDef/Pannel/PannelVersionCompare.qml", testCase,
                                       { listModel_3dmodel: workspace, repeater_menu: menus }, {})
            vc.compareHardware = true
            vc.compareReducRatio = true
            vc.opened()
            tryVerify(function () { return findChild(vc, "versionTableModel").count === 1 }, 3000, "compared")
            tryVerify(function () { return findChild(vc, "versionTableModel").get(0).reducRatio !== "无" }, 3000)
            vc.destroy()
            compare(snapshot(tree), before, "after the version check")

            // The derivative step reads the joint's offset before it writes the gain.
            var path = testDataDir + "/parameter_window_kd.csv"
            verify(FileOper.saveToFile(path, "关节名,位置环微分\nJ3,40\n"))
            var dlg = WindowHost.create("qrc:/qml/UserDef/Dialog/DialogAutoSetPara.qml", testCase, {}, {})
            dlg.parent = mainWindow
            dlg.csvData = FileOper.parseCSVFile(path)
            dlg.open()
            verify(dlg.trySetPara())
            tryVerify(function () { return !dlg.isProcessing }, 10000, "the derivative step ends")
            var log = dlg.logText
            dlg.close()
            dlg.destroy()
            verify(log.indexOf("位置环微分: 1 个") >= 0, log)
            tryVerify(function () { return SimJoints.param(3, P.GET_POSITION_KD) === 40 }, 3000, "the gain was written")
            compare(snapshot(tree), before, "after the one-click offset read")
            closeParameterWindow(id)
        }

        // A CANopen joint's window: the own-protocol tree that the friction window and the
        // export of all parameters ask for (CAN type 0) leaves its rows as they are.
        function test_endToEndCanOpenTreeKeepsItsRows() {
            SimJoints.reset()
            var id = Support.connectJoint(testCase, 7, 2, "C7")
            var tree = openOnSimulatedJoint(id, 2, "C7", 7)
            var before = snapshot(tree)
            compare(before.length, 17)
            verify(row(tree, "扭矩", "扭矩斜率") !== null)
            compare(CompositeSys.getTreeViewLocalParameter(id, 0), 0)
            compare(snapshot(tree), before)
            closeParameterWindow(id)
        }

        // As the workspace opens it, against the real facade: the tree shows the joint's cached
        // values; a gain edit reaches the module, is saved there and confirmed in the window.
        function test_endToEndGainEditIsSaved() {
            SimJoints.reset()
            var id = Support.connectJoint(testCase, 3, 0, "J3")
            tryVerify(function () { return CompositeSys.getLocalPara(id, MotorTypeHelper.GET_POSITION_KP) > 0 }, 3000)
            mainWindow.model = { connectType: 0, canType: 0, name: "J3", appId: 3 }
            var w = PromptDialog.openMotorParameter(testCase, id, 0, "J3")
            verify(w)
            win = w
            var tree = findChild(w.contentItem, "treeView_setting")
            compare(row(tree, "PID", "位置环比例").value, String(SimJoints.param(3, MotorTypeHelper.GET_POSITION_KP)))
            compare(row(tree, "基本", "CAN ID").value, "3")
            var shown = []
            tree.openPrompt.connect(function (ret, type) { shown.push(type + ":" + ret) })
            edit(tree, "位置环比例", "345")
            tryVerify(function () { return SimJoints.savedParam(3, MotorTypeHelper.GET_POSITION_KP) === 345 }, 3000,
                      "saved in the module")
            // The write check answers in the window: success, or (when its read-backs run out on a
            // loaded host) the value the module reports.
            tryVerify(function () { return shown.length > 0 }, 3000, "write check reported")
            if (shown[0] !== "success:设置成功1")
                compare(row(tree, "PID", "位置环比例").value, "345", shown[0])
            w.closeSafely()
            compare(PromptDialog.motorParameterWindows[id], undefined)
            win = null
            CompositeSys.remove(id)
        }
    }
}
