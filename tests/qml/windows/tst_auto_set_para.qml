import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WindowTestSupport.js" as Support
import "qrc:/qml/js/AutoSetPara.js" as AutoSetPara

// The one-step parameter setting: how cells are read and checked, the batch text of a table,
// the derivative step with the offsets read from the joints, and end to end on two named joints.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    readonly property string url: "qrc:/qml/UserDef/Dialog/DialogAutoSetPara.qml"
    readonly property var allHeaders: ["关节名", "CANID", "位置环比例", "位置环微分", "速度环比例", "速度环积分",
                                       "电流环比例", "电流环积分", "最大速度", "最小速度", "最大位置", "最小位置",
                                       "最大电流", "最小电流"]

    FakeFacade { id: fake }

    TestCase {
        id: testCase
        name: "AutoSetPara"
        when: windowShown && config.status === Loader.Ready

        property var dlg: null

        function open(facade) {
            fake.clear()
            fake.results = { ctrlIds: { "J3": 3, "J5": 5 } }
            dlg = Support.make(testCase, mainWindow.url, { offsetAnswerMs: 300 }, facade === undefined ? fake : facade, null)
            dlg.parent = mainWindow // the popup needs an item in a window
            return dlg
        }
        function cleanup() {
            if (dlg)
                dlg.destroy()
            dlg = null
            wait(0)
        }
        function table(headers, rows) {
            return { success: true, headers: headers, rows: rows, rowCount: rows.length, columnCount: headers.length }
        }
        function logLines() { return dlg.logText.split("\n").map(function (l) { return l.replace(/^\[[^\]]*\] /, "") }) }

        // Cell text -> number read.
        function test_cellReading_data() {
            return [
                { tag: "12abc", text: "12abc", value: 12 }, { tag: "1e3", text: "1e3", value: 1000 },
                { tag: "-2.5e-1x", text: "-2.5e-1x", value: -0.25 }, { tag: ".5", text: ".5", value: 0.5 },
                { tag: "1e", text: "1e", value: 1 }, { tag: "+7", text: "+7", value: 7 },
                { tag: "abc", text: "abc", value: NaN }, { tag: "-", text: "-", value: NaN }
            ]
        }
        function test_cellReading(data) {
            var v = AutoSetPara.readNumber(data.text)
            if (isNaN(data.value))
                verify(isNaN(v), data.text)
            else
                compare(v, data.value)
        }

        // One cell of row J3 -> the validation errors.
        function test_validation_data() {
            return [
                { tag: "gain 0", header: "位置环比例", cell: "0", errors: ["J3：位置环比例 必须为正数（当前值 0）"] },
                { tag: "gain 10000", header: "速度环比例", cell: "10000", errors: [] },
                { tag: "gain 10000.5", header: "速度环积分", cell: "10000.5", errors: ["J3：速度环积分 不能大于10000（当前值 10000.5）"] },
                { tag: "12abc", header: "电流环比例", cell: "12abc", errors: [] },
                { tag: "1e3", header: "位置环微分", cell: "1e3", errors: [] },
                { tag: "无", header: "电流环积分", cell: "无", errors: [] },
                { tag: "not a number", header: "位置环比例", cell: "x1", errors: ["J3：位置环比例 数值无效"] },
                { tag: "max speed 0", header: "最大速度", cell: "0", errors: ["J3：最大速度 必须为正数（当前值 0）"] },
                { tag: "min speed 0", header: "最小速度", cell: "0", errors: ["J3：最小速度 必须为负数（当前值 0）"] },
                { tag: "min current -5", header: "最小电流", cell: "-5", errors: [] }
            ]
        }
        function test_validation(data) {
            open()
            var row = mainWindow.allHeaders.map(function () { return "" })
            row[0] = "J3"
            row[mainWindow.allHeaders.indexOf(data.header)] = data.cell
            dlg.csvData = table(mainWindow.allHeaders, [row, ["", "", "0"]])
            compare(dlg.validateParaData(), data.errors)
        }

        function test_thirteenErrorsShowTwelveAndTheRest() {
            open()
            var rows = []
            for (var i = 0; i < 13; ++i)
                rows.push(["J" + i, "0"])
            dlg.csvData = table(["关节名", "最大位置"], rows)
            var errors = dlg.validateParaData()
            compare(errors.length, 13)
            var lines = dlg.formatValidationErrors(errors).split("\n")
            compare(lines[0], "参数校验未通过，请修正后再配置：")
            compare(lines.filter(function (l) { return l.indexOf("• ") === 0 }).length, 12)
            compare(lines[lines.length - 1], "... 还有 1 项错误")
            dlg.csvData = table(["CANID"], [["1"]])
            compare(dlg.validateParaData(), ["未找到必需的列：关节名"])
            dlg.csvData = { success: false, error: "文件为空" }
            compare(dlg.validateParaData(), ["CSV数据无效"])
            verify(!dlg.trySetPara())
            compare(fake.named("executeCommandList"), [], "nothing sent for a bad table")
        }

        function test_twoRowTableGivesTheExactBatch() {
            open()
            dlg.csvData = table(["关节名", "CANID", "位置环比例", "位置环微分", "最大速度", "最小位置"],
                                [["J3", "3", "12.50", "1e3", "100.0", "无"], ["J5", "5", "", "", "", "-20"],
                                 ["", "9", "1", "1", "1", "-1"], ["Nobody", "8", "1", "", "", ""]])
            var accepted = 0
            dlg.accepted.connect(function () { accepted += 1 })
            verify(dlg.trySetPara())
            compare(accepted, 1)
            compare(fake.named("executeCommandList"), [["executeCommandList",
                "SET POSITIONPARA: OBJECT=\"J3\", PARATYPE=\"PROPORTIONAL\", Proportional=12.5;\n" +
                "SET SPEEDPARA: OBJECT=\"J3\", PARATYPE=\"MAX_SPEED\", MaxSpeed=100;\n" +
                "SET SYSCMD: OBJECT=\"J3\", PARATYPE=\"STORE_FLASH\";\n" +
                "SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\", StayTime=200;\n" +
                "SET POSITIONPARA: OBJECT=\"J5\", PARATYPE=\"MIN_POS\", MinPosition=-20;\n" +
                "SET SYSCMD: OBJECT=\"J5\", PARATYPE=\"STORE_FLASH\";\n" +
                "SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\", StayTime=200;\n", 1, "autoSetPara"]])
            compare(dlg.positionKDData, [{ jointName: "J3", value: 1000 }])
            var log = logLines()
            verify(log.indexOf("正在处理第 3 / 4 行...") >= 0, "skipped rows are logged too")
            verify(log.indexOf("  [错误] 未找到关节: Nobody") >= 0, "a name outside the workspace is reported")
            compare(log[log.length - 1], "正在发送命令（共 7 条）...")
            verify(dlg.isProcessing)
        }

        function test_namesHoldingCommandSyntaxAreRefused() {
            open()
            fake.results.ctrlIds["J\"; SET SYSCMD: OBJECT=\"ALL"] = 7
            dlg.csvData = table(["关节名", "位置环比例"], [["J\"; SET SYSCMD: OBJECT=\"ALL", "5"]])
            dlg.trySetPara()
            compare(fake.named("executeCommandList"), [])
            verify(logLines().some(function (l) { return l.indexOf("命令无效") >= 0 }), dlg.logText)
            compare(logLines()[logLines().length - 1], "没有有效的参数需要设置")
            compare(dlg.isProcessing, false)
        }

        function test_derivativeStepReadsEachOffsetFirst() {
            open()
            dlg.csvData = table(["关节名", "位置环微分"], [["J3", "40"], ["J5", "50"], ["Gone", "60"]])
            fake.results.ctrlIds["Gone"] = 9
            dlg.open()
            dlg.trySetPara()
            delete fake.results.ctrlIds["Gone"]
            fake.clear()
            fake.sigBatchCmdRunFinshed("other")
            compare(fake.calls, [])
            fake.sigBatchCmdRunFinshed("autoSetPara")
            compare(fake.named("getParameter"), [["getParameter", 3, [MotorTypeHelper.GET_POSITION_OFFSET]]])
            compare(fake.named("setParameter"), [], "nothing written before the offset is known")
            fake.sigGetParameterRspToDialog(5, { GET_POSITION_OFFSET: "99" })
            fake.sigGetParameterRspToDialog(3, { GET_POSITION_OFFSET: "-1234" })
            compare(fake.named("setParameter"), [["setParameter", 3, MotorTypeHelper.SET_POSITION_KD, 40],
                                                 ["setParameter", 3, MotorTypeHelper.SET_POSITION_OFFSET, -1234]])
            compare(fake.named("getParameter").length, 2)
            // J5 never answers: it fails and is left untouched.
            tryVerify(function () { return !dlg.isProcessing }, 2000)
            compare(fake.named("setParameter").length, 2)
            var log = logLines()
            verify(log.indexOf("  [错误] 未读到位置偏移，未修改: J5") >= 0, dlg.logText)
            verify(log.indexOf("  [错误] 未找到关节: Gone") >= 0, dlg.logText)
            compare(log[log.length - 1], "参数配置完成（位置环微分: 成功 1 个，失败 2 个）")
            dlg.close()
            tryCompare(dlg, "logText", "", 1000, "closing empties the log")
        }

        function test_e2e_twoNamedJointsGetTheirTableWithTheirOffsetsKept() {
            SimJoints.reset()
            verify(SimJoints.writeParam(3, MotorTypeHelper.GET_POSITION_OFFSET, 1111))
            verify(SimJoints.writeParam(4, MotorTypeHelper.GET_POSITION_OFFSET, -2222))
            var a = Support.connectJoint(testCase, 3, 0, "AJ3")
            var b = Support.connectJoint(testCase, 4, 0, "AJ4")
            open(CompositeSys)
            var path = testDataDir + "/autoset.csv"
            verify(FileOper.saveToFile(path, "关节名,CANID,位置环比例,位置环微分,速度环比例,最大电流\n" +
                                             "AJ3,3,321,45,,9000\nAJ4,4,,46,77,\n"))
            var parsed = FileOper.parseCSVFile(path)
            verify(parsed.success)
            dlg.csvData = parsed
            dlg.open()
            verify(dlg.trySetPara())
            tryVerify(function () { return !dlg.isProcessing }, 10000, "batch and derivative step end")
            var log = logLines()
            compare(log[log.length - 1], "参数配置完成（位置环微分: 2 个）", dlg.logText)
            compare(SimJoints.param(3, MotorTypeHelper.GET_POSITION_KP), 321)
            compare(SimJoints.param(3, MotorTypeHelper.GET_MAX_CURR_VALUE), 9000)
            compare(SimJoints.param(4, MotorTypeHelper.GET_SPEED_KP), 77)
            // The step ends once the last save is sent; the module saves when the frame reaches it.
            var saved = function (module, type, value) {
                tryVerify(function () { return SimJoints.savedParam(module, type) === value }, 3000,
                          "module " + module + " saved " + value + ", has " + SimJoints.savedParam(module, type))
            }
            saved(3, MotorTypeHelper.GET_POSITION_KD, 45)
            saved(4, MotorTypeHelper.GET_POSITION_KD, 46)
            saved(3, MotorTypeHelper.GET_POSITION_OFFSET, 1111)
            saved(4, MotorTypeHelper.GET_POSITION_OFFSET, -2222)
            dlg.close()
            CompositeSys.remove(a)
            CompositeSys.remove(b)
        }
    }
}
