import QtQuick
import QtTest
import "qrc:/qml/components"
import "JointTestSupport.js" as Support

// The parameter tree's commit rules, against the application's joint manager and a simulated
// joint module (id 3): refused edits send nothing, a written gain reaches the module and is
// saved, the module's confirmation is reported once per write.
Item {
    id: mainWindow
    width: 800
    height: 600

    GlobalConfig { id: gConfig }

    TestCase {
        id: testCase
        name: "JointTree"
        when: windowShown

        property var tree: null
        property var prompts: []
        property int ctrlId: -1

        function init() {
            Support.requireJointRunner(testCase, typeof SimJoints === "undefined" ? undefined : SimJoints)
            prompts = []
            tree = Support.make(testCase, "qrc:/qml/components/CTreeView.qml", { width: 320, height: 560 })
            tree.openPrompt.connect(function (ret, type) { prompts.push(type + ":" + ret) })
        }
        function cleanup() {
            MotorOperMng.rmvAll()
            ctrlId = -1
        }

        function connectJoint(appId) {
            ctrlId = MotorOperMng.createMotor()
            verify(ctrlId >= 0)
            compare(MotorOperMng.connectMotor(ctrlId, 0, 0, 0, 1000, appId), 0)
            tryVerify(function () { return MotorOperMng.isConnected(ctrlId) }, 3000)
            tree.treeViewCtrlId = ctrlId
        }

        // Delegates come with the list's next layout.
        function rowOf(groupName, title) {
            var found = null
            tryVerify(function () {
                var group = findChild(tree, "group_" + groupName)
                found = group ? findChild(group, "row_" + title) : null
                return found !== null
            }, 1000, title)
            return found
        }
        function fieldOf(title) {
            rowOf("PID", title)
            var group = findChild(tree, "group_PID")
            var header = findChild(group, "header")
            if (!rowOf("PID", title).visible)
                mouseClick(header)
            var field = findChild(findChild(group, "row_" + title), "valueField")
            verify(field !== null, title)
            return field
        }
        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charCodeAt(i))
            keyClick(Qt.Key_Return)
        }
        function addGainRow(value, validator) {
            tree.addModelData("PID", gConfig.treeGroupIconPid, "位置环比例", Support.Request.SET_POSITION_KP,
                              Support.Request.GET_POSITION_KP, "GET_POSITION_KP", "textField", value,
                              validator === undefined ? "number50" : validator, "0~10000")
        }

        function test_groupsStartCollapsedAndRowsKeepTheirOrder() {
            tree.addModelData("PID", "", "a", 1, 1, "GET_A", "textField", 1, "", "")
            tree.addModelData("电流", "", "b", 2, 2, "GET_B", "textField", 2, "", "")
            tree.addModelData("PID", "", "c", 3, 3, "GET_C", "textField", 3, "", "")
            tree.insertModelDataAfter("PID", "GET_A", "", "d", 4, 4, "GET_D", "textField", 4, "", "")
            tree.insertModelDataAfter("PID", "NONE", "", "e", 5, 5, "GET_E", "textField", 5, "", "")
            compare(tree.model.count, 2)
            var rows = tree.model.get(0).subNode
            var titles = []
            for (var i = 0; i < rows.count; ++i)
                titles.push(rows.get(i).titleName)
            compare(titles, ["a", "d", "c", "e"])
            compare(tree.findIndex("电流"), 1)
            verify(!rowOf("PID", "a").visible)
            mouseClick(findChild(findChild(tree, "group_PID"), "header"))
            verify(rowOf("PID", "a").visible)
            tree.removeModelDataByGetTypeStr("GET_D")
            verify(!tree.hasModelDataByGetTypeStr("GET_D"))
            tree.clearListModel()
            compare(tree.model.count, 0)
            verify(tree.isFirst)
        }

        // Hovering an editable row shows its range beside the field, over no other row's value.
        function test_rangeTipLeavesTheOtherRowsUncovered() {
            tree.addModelData("PID", gConfig.treeGroupIconPid, "位置环积分", 2, 2, "GET_POSITION_KI", "textField", 5,
                              "number50", "0~500")
            addGainRow(100)
            tree.addModelData("PID", gConfig.treeGroupIconPid, "速度环比例", 3, 3, "GET_SPEED_KP", "textField", 7,
                              "number50", "0~900")
            var field = fieldOf("位置环比例")
            waitForRendering(tree)
            mouseMove(field, field.width / 2, field.height / 2)
            var tip = findChild(field, "rangeTip")
            verify(tip !== null)
            tryCompare(tip, "opened", true)
            compare(tip.text, "0~10000")
            var box = tip.contentItem.parent
            var t = box.mapToItem(tree, 0, 0)
            var others = [fieldOf("位置环积分"), fieldOf("速度环比例")]
            for (var i = 0; i < others.length; ++i) {
                var o = others[i].mapToItem(tree, 0, 0)
                var apart = t.x >= o.x + others[i].width || o.x >= t.x + box.width
                            || t.y >= o.y + others[i].height || o.y >= t.y + box.height
                verify(apart, "the range tip " + JSON.stringify([t.x, t.y, box.width, box.height]) + " covers "
                       + JSON.stringify([o.x, o.y, others[i].width, others[i].height]))
            }
            mouseMove(tree, 1, tree.height - 1)
            tryCompare(tip, "visible", false)
        }

        function test_refusedEditsSendNothing_data() {
            return [
                { tag: "while running", submit: false, text: "150", prompt: "warning:运行中不允许设置" },
                // "number60" accepts an empty text: refused instead of writing 0 to flash.
                { tag: "emptied field", submit: true, text: "", prompt: "warning:请输入数值", validator: "number60" },
                { tag: "unchanged number", submit: true, text: "100", prompt: "" },
                { tag: "unknown joint", submit: true, text: "150", prompt: "warning:*", noJoint: true }
            ]
        }
        function test_refusedEditsSendNothing(data) {
            if (!data.noJoint)
                connectJoint(3)
            else
                tree.treeViewCtrlId = 99
            var before = SimJoints.param(3, Support.Request.GET_POSITION_KP)
            addGainRow("100", data.validator)
            tree.setSubmitState(data.submit)
            var field = fieldOf("位置环比例")
            type(field, data.text)
            if (data.prompt === "warning:*") {
                compare(prompts.length, 1)
                verify(prompts[0].indexOf("warning:") === 0 && prompts[0].length > "warning:".length, prompts[0])
            } else {
                compare(prompts, data.prompt === "" ? [] : [data.prompt])
            }
            compare(field.text, "100")
            compare(tree.model.get(0).subNode.get(0).value, "100")
            compare(tree.setTypeList.length, 0)
            wait(100)
            compare(SimJoints.param(3, Support.Request.GET_POSITION_KP), before)
        }

        function test_writtenGainReachesTheModuleSavedAndConfirmed() {
            connectJoint(3)
            var forward = function (id, setType, audit, value) {
                if (id === ctrlId)
                    tree.updateSetResult(setType, audit, value)
            }
            MotorOperMng.sigSetParaAuditRslt.connect(forward)
            var before = String(SimJoints.param(3, Support.Request.GET_POSITION_KP))
            addGainRow(before)
            var field = fieldOf("位置环比例")
            type(field, "321")
            // The row takes the value the joint read back.
            tryCompare(tree.model.get(0).subNode.get(0), "value", "321", 3000)
            tryVerify(function () { return SimJoints.param(3, Support.Request.GET_POSITION_KP) === 321 }, 2000)
            tryVerify(function () { return SimJoints.savedParam(3, Support.Request.GET_POSITION_KP) === 321 }, 2000,
                      "saved to the module's flash")
            tryCompare(testCase, "prompts", ["success:设置成功1"], 3000)
            compare(tree.setTypeList.length, 0)
            // A late second confirmation of the same type is not reported again.
            tree.updateSetResult(Support.Request.SET_POSITION_KP, 1, 321)
            compare(prompts.length, 1)
            MotorOperMng.sigSetParaAuditRslt.disconnect(forward)
        }

        function test_unconfirmedWriteShowsTheReportedValue() {
            addGainRow("100")
            tree.setTypeList = [Support.Request.SET_POSITION_KP, Support.Request.SET_POSITION_KP]
            tree.updateSetResult(Support.Request.SET_POSITION_KP, 0, 77)
            compare(prompts, ["warning:设置失败: 关节回读值为 77"])
            compare(tree.model.get(0).subNode.get(0).value, "77")
            compare(fieldOf("位置环比例").text, "77")
            compare(tree.setTypeList, [Support.Request.SET_POSITION_KP])
            tree.updateSetResult(Support.Request.SET_CAN_ID, 1, 5)
            compare(prompts.length, 1, "a type not awaited is ignored")
        }

        // The EtherCAT joint's window builds its rows for either drive kind and leaves out
        // the features a drive reports as absent.
        function test_ethercatWindowRows() {
            var win = Support.make(testCase, "qrc:/qml/dialogs/DialogMotorECATParameter.qml",
                                   { visible: false, dialogCtrlId: 7, dialogCanType: 1 })
            win.addRows({ "GET_POSITION_KP": "10" })
            var treeItem = findChild(win.contentItem, "treeView")
            verify(treeItem !== null)
            verify(treeItem.isCompositeSys)
            compare(treeItem.model.count, 7, "PID, temperature, profile speed, current, torque, speed, position")
            treeItem.clearListModel()
            win.dialogCanType = 0
            win.addRows({ "GET_CURRENT_KP": "无", "GET_TORQUE_KP": "无", "GET_CIRCUIT_TEMP_PROTECTION": "无",
                          "GET_MAX_VOLTAGE": "无", "GET_OUT_POSITION_OFFSET": "无", "GET_OUT_MAX_APP_POSITION": "无",
                          "GET_BATTERY_VOLTAGE": "无" })
            var pidRows = treeItem.model.get(treeItem.findIndex("PID")).subNode.count
            compare(pidRows, 4, "no current or torque loop rows")
            compare(treeItem.findIndex("温度保护"), -1)
            compare(treeItem.findIndex("电压"), -1)
        }
}
}
