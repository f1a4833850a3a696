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
            fake.sigGetParameterRspToDialog(5, reply)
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
        function row(tree, group, title) {
            var g = tree.findIndex(group)
            var rows = tree.model.get(g).subNode
            for (var i = 0; i < rows.count; ++i) {
                if (rows.get(i).titleName === title)
                    return rows.get(i)
            }
            return null
        }

        function test_openingReadsTheCacheOnce() {
            var tree = open(0, ownReply({}))
            compare(fake.named("getTreeViewLocalParameter"), [["getTreeViewLocalParameter", 5, 0]])
            compare(tree.treeViewCtrlId, 5)
            compare(tree.name, "J5", "the workspace's object name")
            compare(win.title, "参数设置 J5")
            fake.sigGetParameterRspToDialog(6, ownReply({ GET_CURRENT_KP: "无" }))
            compare(titles(tree, "PID").length, 9, "a reply of another joint is ignored")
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
            tree.clearListModel()
            fake.sigGetParameterRspToDialog(5, ownReply({ MOTOR_ACTUATOR_TYPE: "5", GET_MAX_APP_SPEED: "无" }))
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
