import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WindowTestSupport.js" as Support
import "qrc:/qml/js/FrictionRecord.js" as Friction

// The static friction test: the page's procedure against a recording facade (start writes, start
// positions, ramps, refusals, joint data, the record's CSV), the window's joint list and run of
// all pages, and end to end against simulated joints with a breakaway torque.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    readonly property string pageUrl: "qrc:/qml/UserDef/Dialog/PageFrictionTest.qml"
    readonly property string windowUrl: "qrc:/qml/UserDef/Dialog/DialogFrictionTest.qml"

    FakeFacade { id: fake }

    TestCase {
        id: testCase
        name: "Friction"
        when: windowShown && config.status === Loader.Ready

        property var page: null
        property var win: null

        function openPage(facade) {
            fake.clear()
            fake.results = {}
            page = Support.make(testCase, mainWindow.pageUrl, { dialogCtrlId: 5, dialogCtrlName: "J5" },
                                facade === undefined ? fake : facade, null)
            return page
        }
        function openWindow(facade) {
            fake.clear()
            fake.results = {}
            win = Support.make(testCase, mainWindow.windowUrl, {}, facade === undefined ? fake : facade, null)
            return win
        }
        function cleanup() {
            if (page)
                page.destroy()
            page = null
            if (win) {
                if (win.visible)
                    win.closed()
                win.destroy()
            }
            win = null
            wait(0)
        }
        function ptCalls() { return fake.named("setPTModePara") }
        function lastTorque() { var c = ptCalls(); return c[c.length - 1][7] }
        function reply(pos) { fake.sigPTModeChg(5, { pos: pos, speed: 0, current: 0 }) }
        // Starts and takes the start position `pos` (a reply before the wait runs out).
        function startAt(pos) {
            verify(page.startFrictionTest())
            reply(pos)
            page.onStartWaitExpired()
        }

        function test_pageReadsTheFrictionVariantOfTheActuatorTable() {
            openPage()
            compare(page.actTypeDescripeMap, CompositeSys.actuatorModelTable("frictionTest"))
            compare(page.actTypeDescripeMap["65"].description, "KPL-WJ100-120")
            compare(page.actTypeDescripeMap["66"].description, "KPL-WJ100-142")
        }

        function test_startWritesPtModeAndZeroGainsAndRestoresTheCommandModeAtTheStop() {
            openPage()
            fake.results = { getLocalPara: 1 }
            fake.clear()
            verify(page.startFrictionTest())
            var kept = [MotorTypeHelper.SET_ENCODER_COMMAND_MODE, MotorTypeHelper.SET_FORCE_KP, MotorTypeHelper.SET_FORCE_KD]
            compare(fake.calls, [
                ["ptRunLimits", 5, -10, 10, 10],
                ["keepJointSettings", 5, kept],
                ["setParameter", 5, MotorTypeHelper.SET_ENCODER_COMMAND_MODE, 0],
                ["setParameter", 5, MotorTypeHelper.SET_FORCE_KP, 0],
                ["setParameter", 5, MotorTypeHelper.SET_FORCE_KD, 0],
                ["setPTModePara", 5, 0, 0, 0, 0, 0, 0, 0.1, 101, -10, 10, -10, 10, 0, 0]
            ])
            compare(page.statusText, "开始第1组测试，获取初始位置中...")
            fake.clear()
            page.stopFrictionTest()
            // Every setting kept goes back, however the run ends (the joint's road writes what it kept).
            compare(fake.calls, [
                ["setPTModePara", 5, 0, 0, 0, 0, 0, 0, 0.1, 101, -10, 10, -10, 10, 0, 0],
                ["restoreJointSettings", 5]
            ])
            compare(fake.named("setParameter"), [], "the page writes nothing back itself")
            // Settings that cannot be kept: nothing is changed and no run starts.
            fake.results = { keepJointSettings: -1 }
            fake.clear()
            verify(!page.startFrictionTest())
            compare(fake.calls, [["ptRunLimits", 5, -10, 10, 10], ["keepJointSettings", 5, kept]])
            verify(!page.isTesting)
        }

        // The sets of a run carry the torque limits the joint's road gives for its ramp (on the
        // module's own protocol those the module unpacks with); the ramp still ends at the page's
        // maximum. A joint the road refuses is left as it was.
        function test_aRunsSetsCarryTheLimitsTheRoadGives() {
            openPage()
            fake.results = { ptRunLimits: { ok: true, minTorque: -50, maxTorque: 50 } }
            fake.clear()
            startAt(0.5)
            page.maxTorque = 0.25
            page.updateTest()
            reply(0.5)
            page.updateTest()
            page.updateTest()
            var sets = ptCalls()
            // The start, two steps, and the release once the third step passed the maximum.
            compare(sets.length, 4)
            compare(sets[2].slice(7), [0.2, 0.1, 101, -50, 50, -10, 10, 0, 0])
            compare(sets[3].slice(7, 12), [0, 0.1, 101, -50, 50])
            compare(page.frictionPositive, 0.25, "the ramp ends at the page's maximum")
            page.stopFrictionTest()
            compare(ptCalls().length, 5)
            compare(ptCalls()[4].slice(10, 12), [-50, 50], "the stop's release too")

            fake.results = { ptRunLimits: { ok: false } }
            fake.clear()
            verify(!page.startFrictionTest())
            compare(fake.calls, [["ptRunLimits", 5, -10, 0.25, 0.25]], "nothing kept, written or sent")
            compare(page.statusText, "关节未接受力位混合参数，测试未开始")
            verify(!page.isTesting)
            // A stop of a page that is not testing sends nothing.
            page.stopFrictionTest()
            compare(ptCalls().length, 0)
            fake.results = {}
        }

        // (position reported, direction) -> whether the ramp begins.
        function test_startPositionValidity_data() {
            return [
                { tag: "0 forward", pos: 0, forward: true, valid: true },
                { tag: "5e-5 forward", pos: 0.00005, forward: true, valid: false },
                { tag: "-0.3 forward", pos: -0.3, forward: true, valid: true },
                { tag: "6.5 forward", pos: 6.5, forward: true, valid: false },
                { tag: "6.5 reverse", pos: 6.5, forward: false, valid: true },
                { tag: "5e-5 reverse", pos: -0.00005, forward: false, valid: false }
            ]
        }
        function test_startPositionValidity(data) {
            openPage()
            verify(page.startFrictionTest())
            if (!data.forward) {
                page.testDirection = -1
                page.onResetExpired()
            }
            reply(data.pos)
            fake.clear()
            if (data.forward)
                page.onStartWaitExpired()
            else
                page.onReverseWaitExpired()
            if (data.valid) {
                compare(page.initialPosition, data.pos)
                compare(page.statusText, data.forward ? "第1组测试中..." : "第1组反向测试中...")
            } else {
                compare(page.statusText, data.forward ? "等待位置数据..." : "等待反向位置数据...")
                compare(ptCalls().length, data.forward ? 1 : 0, "only the forward wait asks again")
            }
            compare(Friction.startPositionValid(data.pos, data.forward), data.valid)
        }

        function test_rampEndsOneStepBeforeTheMovementInBothDirections() {
            openPage()
            startAt(0.5)
            for (var i = 0; i < 3; ++i) {
                page.updateTest()
                reply(0.5 + 0.001 * i)
            }
            fuzzyCompare(lastTorque(), 0.3, 1e-9)
            compare(page.progressText, "第1组 - 当前扭矩: 0.30 Nm, 位置变化: 0.0010 rad (正向)")
            page.updateTest() // 0.4 sent, sees 0.002
            reply(0.53)
            page.updateTest() // 0.5 sent, sees the movement
            compare(page.frictionPositive.toFixed(6), "0.400000")
            compare(page.testData.length, 5)
            compare(page.statusText, "第1组正向测试完成，复位中...")
            compare(lastTorque(), 0, "released")
            page.onResetExpired()
            compare(page.testDirection, -1)
            reply(0.53)
            page.onReverseWaitExpired()
            page.updateTest()
            fuzzyCompare(lastTorque(), -0.1, 1e-9)
            reply(0.4)
            page.updateTest()
            compare(page.frictionNegative.toFixed(6), "0.100000")
            compare(page.testGroupResults.length, 1)
            compare(page.avgFriction.toFixed(6), "0.250000")
            compare(page.testData[page.testData.length - 1].actualTorque.toFixed(6), "-0.200000")
        }

        // A PT set the joint's road refuses ends the run where it is, said on the page: the ramp
        // would otherwise climb to the torque limit with nothing reaching the joint and report
        // that limit as the friction.
        function test_aRefusedSetEndsTheRunAndSaysSo_data() {
            return [
                { tag: "at the start", refuseFrom: 0, samples: 0 },
                { tag: "in the ramp", refuseFrom: 2, samples: 1 }
            ]
        }
        function test_aRefusedSetEndsTheRunAndSaysSo(data) {
            openPage()
            var sets = 0
            fake.results = { setPTModePara: function () { return ++sets > data.refuseFrom ? -1 : 0 } }
            fake.clear()
            var started = page.startFrictionTest()
            if (data.refuseFrom > 0) {
                verify(started)
                reply(0.5)
                page.onStartWaitExpired()
                page.updateTest()
                page.updateTest()
            } else {
                verify(!started)
            }
            verify(!page.isTesting, "the run ends")
            compare(page.statusText, "关节未接受力位混合参数，测试已停止")
            compare(page.testGroupResults.length, 0, "no friction reported")
            compare(page.testData.length, data.samples, "no sample after the refusal")
            compare(fake.named("restoreJointSettings").length, 1, "the settings go back")
            fake.results = {}
        }

        function test_torqueLimitEndsADirectionWithoutASample() {
            openPage()
            page.testGroupCount = 1
            page.maxTorque = 0.05
            startAt(0)
            reply(0)
            fake.clear()
            page.updateTest()
            compare(page.frictionPositive, 0.05)
            compare(page.testData.length, 0)
            compare(ptCalls().length, 1, "only the release")
        }

        function test_aDirectionWithoutAnyReplyMeasuresNothing() {
            openPage()
            page.testGroupCount = 1
            page.maxTorque = 0.25
            verify(page.startFrictionTest())
            page.onStartWaitExpired() // no reply: 0 is taken
            for (var i = 0; i < 3; ++i)
                page.updateTest()
            verify(isNaN(page.frictionPositive))
            verify(page.warningText.indexOf("未收到关节应答") >= 0, page.warningText)
            page.onResetExpired()
            reply(0)
            page.onReverseWaitExpired()
            page.updateTest()
            reply(-0.1)
            page.updateTest()
            compare(page.frictionNegative.toFixed(6), "0.100000")
            compare(page.isTesting, false)
            compare(page.avgPositiveFriction.toString(), "NaN")
            compare(page.overallAvgFriction.toFixed(6), "0.100000", "the measured direction alone")
            compare(page.testGroupResults[0].avgFriction.toFixed(6), "0.100000")
        }

        function test_settingsThatCannotRunAreRefused_data() {
            return [
                { tag: "no group", set: { testGroupCount: 0 }, status: "测试组数必须至少为1" },
                { tag: "KT 0", set: { motorKT: 0 }, status: "KT与减速比的乘积必须大于0" },
                { tag: "ratio 0", set: { redecRatio: 0 }, status: "KT与减速比的乘积必须大于0" },
                { tag: "step 0", set: { torqueStep: 0 }, status: "测试参数无效" },
                { tag: "threshold NaN", set: { moveThreshold: NaN }, status: "测试参数无效" }
            ]
        }
        function test_settingsThatCannotRunAreRefused(data) {
            openPage()
            for (var key in data.set)
                page[key] = data.set[key]
            fake.clear()
            verify(!page.startFrictionTest())
            compare(page.statusText, data.status)
            compare(page.isTesting, false)
            compare(fake.calls, [])
        }

        // Actuator type -> model text, KT and torque limit, and whether the fallback is shown.
        function test_jointDataFromTheAnswers_data() {
            return [
                { tag: "9", type: "9", model: "KPL-WJ50-60", kt: 0.089, max: 13.2, warn: false },
                { tag: "5", type: "5", model: "KPL-WJ60-70", kt: 0.096, max: 39.6, warn: false },
                { tag: "26", type: "26", model: "KPL-WJ60-70", kt: 0.096, max: 39.6, warn: false },
                { tag: "65", type: "65", model: "KPL-WJ100-120", kt: 0.175, max: 188, warn: false },
                { tag: "30 fallback", type: "30", model: "KPL-WJ100-170", kt: 1.0, max: 10, warn: true },
                { tag: "14 fallback", type: "14", model: "KPL-WJ132-170", kt: 1.0, max: 10, warn: true },
                { tag: "7 unknown", type: "7", model: "", kt: 0.1, max: 10, warn: false },
                { tag: "无", type: "无", model: "", kt: 0.1, max: 10, warn: false }
            ]
        }
        function test_jointDataFromTheAnswers(data) {
            openPage()
            compare(fake.calls, [["getTreeViewLocalParameter", 5, 0]])
            fake.sigGetParameterRspToDialog(5, { MOTOR_ACTUATOR_TYPE: data.type, GET_REDUC_RATIO: "81" })
            fake.sigGetParameterRspToDialog(6, { MOTOR_ACTUATOR_TYPE: "9", GET_REDUC_RATIO: "51" })
            compare(page.redecRatio, 101, "applied on the next pass of the event loop")
            wait(20)
            compare(page.motorModel, data.model)
            compare(page.motorKT, data.kt)
            compare(page.maxTorque, data.max)
            compare(page.redecRatio, 81)
            compare(page.warningText !== "", data.warn, page.warningText)
            compare(page.getMotorInfoString(), data.model === "" ? "J5 (型号未获取)" : "J5 (" + data.model + ")")
        }

        function csvRow(cells) { return FileOper.csvRow(cells) }

        function test_csvOfAFinishedAndOfAStoppedRun() {
            var params = { motorModel: "", motorKT: 0.1, redecRatio: 101, minTorque: -10, maxTorque: 10,
                           minCurrent: -10, maxCurrent: 10, moveThreshold: 0.02, torqueStep: 0.1, sendInterval: 50,
                           testStartTime: "2025-03-07T09:05:02.045" }
            var groups = [{ groupNumber: 1, frictionPositive: 0.8, frictionNegative: NaN, avgFriction: 0.8,
                            testTime: "2025-03-07T09:05:05.000" }]
            var samples = [{ timestamp: "2025-03-07T09:05:03.100", currentTorque: 0.1, actualTorque: -0.1,
                             currentPosition: 0.5, initialPosition: 0.49, positionChange: 0.01, currentSpeed: -0.25,
                             testDirection: -1, isTesting: true }]
            var end = { avgPositiveFriction: 0.8, avgNegativeFriction: NaN, overallAvgFriction: 0.8,
                        overallAvgCurrent: 0.8 / 10.1, totalPositiveFriction: 0.8, totalNegativeFriction: 0,
                        testEndTime: "2025-03-07T09:05:06.000", totalDataPoints: 1 }
            var text = Friction.csvText(params, 3, groups, end, samples, "未知型号", csvRow)
            compare(text.split("\n"), [
                "测试参数",
                "电机型号,KT值,减速比,最小扭矩,最大扭矩,最小电流,最大电流,移动阈值,扭矩步长,下发间隔,测试组数,测试开始时间",
                "未知型号,0.1000,101.0000,-10.0000,10.0000,-10.0000,10.0000,0.0200,0.1000,50,3,2025-03-07T09:05:02.045",
                "",
                "各组测试结果",
                "组号,正向摩擦力,反向摩擦力,平均摩擦力,测试时间",
                "1,0.8000,,0.8000,2025-03-07T09:05:05.000",
                "",
                "总体测试结果",
                "平均正向摩擦力,平均反向摩擦力,总体平均摩擦力,总体平均电流(A),总正向摩擦力,总反向摩擦力,测试结束时间,数据点总数",
                "0.8000,,0.8000,0.0792,0.8000,0.0000,2025-03-07T09:05:06.000,1",
                "",
                "过程数据",
                "时间戳,当前扭矩,实际扭矩,当前位置,初始位置,位置变化,当前速度,测试方向,是否测试中",
                "2025-03-07T09:05:03.100,0.1000,-0.1000,0.5000,0.4900,0.0100,-0.2500,-1,true",
                ""
            ])
            var stopped = Friction.csvText(params, 3, groups, null, samples, "未知型号", csvRow).split("\n")
            compare(stopped[10], ",,,,,,未完成,1")
            // A model text with a comma, a quote or a formula start stays one cell.
            params.motorModel = "ZEM \"60,70\""
            compare(Friction.csvText(params, 3, groups, end, samples, "", csvRow).split("\n")[2],
                    "\"ZEM \"\"60,70\"\"\",0.1000,101.0000,-10.0000,10.0000,-10.0000,10.0000,0.0200,0.1000,50,3,2025-03-07T09:05:02.045")
            params.motorModel = "=HYPERLINK(1)"
            compare(Friction.csvText(params, 3, groups, end, samples, "", csvRow).split("\n")[2].split(",")[0],
                    "'=HYPERLINK(1)")
            compare(Friction.timeStamp(new Date(2025, 2, 7, 9, 5, 2, 45)), "2025-03-07T09:05:02.045")
            compare(Friction.fileStamp(new Date(2025, 2, 7, 9, 5, 2, 45)), "2025-03-07-09-05-02")
        }

        function test_exportsOfAStoppedRunWithAnAwkwardNameNeverOverwrite() {
            openPage(CompositeSys)
            page.dialogCtrlName = "../J/5"
            compare(page.exportAllDataToCSV(), "", "nothing recorded")
            compare(page.statusText, "没有测试数据可导出")
            // A stopped run with two samples.
            page.testParameters = { motorModel: "", motorKT: 0.1, redecRatio: 101, minTorque: -10, maxTorque: 10,
                                    minCurrent: -10, maxCurrent: 10, moveThreshold: 0.02, torqueStep: 0.1,
                                    sendInterval: 50, testStartTime: "t" }
            page.testData = [{ timestamp: "a", currentTorque: 0.1, actualTorque: 0.1, currentPosition: 0,
                               initialPosition: 0, positionChange: 0, currentSpeed: 0, testDirection: 1, isTesting: true },
                             { timestamp: "b", currentTorque: 0.2, actualTorque: 0.2, currentPosition: 0,
                               initialPosition: 0, positionChange: 0, currentSpeed: 0, testDirection: 1, isTesting: true }]
            var first = page.exportAllDataToCSV()
            var second = page.exportAllDataToCSV()
            verify(first.indexOf("frictionTest/") === 0, first)
            verify(first.slice("frictionTest/".length).indexOf("/") < 0, "the name stays in the folder: " + first)
            verify(first.indexOf("..") < 0, first)
            verify(second !== first, "a second export in the same second gets its own file")
            compare(page.statusText, "已导出到本地")
            compare(page.warningText, "警告：电机型号未获取，使用默认值")
            var lines = WindowHost.readFile(first).split("\n")
            compare(lines[2].split(",")[0], "未知型号")
            compare(lines[2].split(",")[10], "5", "the group count shown at the export")
            compare(lines[9], ",,,,,,未完成,2", "no group: the overall row follows its header")
            compare(lines.length, 16)
        }

        function test_dialogExportWritesTheTextPreparedAndReportsAFailure() {
            openPage()
            page.testParameters = { motorModel: "M", motorKT: 0.1, redecRatio: 101, minTorque: -10, maxTorque: 10,
                                    minCurrent: -10, maxCurrent: 10, moveThreshold: 0.02, torqueStep: 0.1,
                                    sendInterval: 50, testStartTime: "t" }
            page.testData = [{ timestamp: "a", currentTorque: 0.1, actualTorque: 0.1, currentPosition: 0,
                               initialPosition: 0, positionChange: 0, currentSpeed: 0, testDirection: 1, isTesting: true }]
            page.exportToCSV()
            compare(page.statusText, "准备导出数据...")
            compare(fake.named("ensureDirExists"), [["ensureDirExists", FileOper.getAppDirPath() + "/frictionTest"]])
            verify(page.saveExportTo("file:///tmp/x.csv"))
            compare(fake.named("saveTextToFile"), [["saveTextToFile", "/tmp/x.csv", page.exportCsvContent]])
            compare(page.statusText, "已导出到本地")
            fake.results = { saveTextToFile: false }
            verify(!page.saveExportTo("file:///tmp/x.csv"))
            compare(page.statusText, "导出失败")
            verify(!page.saveExportTo(""))
            compare(page.statusText, "未选择文件")
        }

        // The save dialog, opened by "导出数据", opens on URLs that lead back to the folder and the
        // file, whatever characters the joint's name brings into the file name, and shows that
        // folder and name (Qt's dialog left its name field empty on its first showing).
        function test_exportDialogUrlsLeadBackToThePaths() {
            openPage()
            page.dialogCtrlName = "J#5 100%"
            page.testData = [{ timestamp: "a", currentTorque: 0.1, actualTorque: 0.1, currentPosition: 0,
                               initialPosition: 0, positionChange: 0, currentSpeed: 0, testDirection: 1, isTesting: true }]
            page.parent = mainWindow // shown, for the pointer
            page.anchors.fill = mainWindow
            var exportButton = Support.findByName(testCase, page, "btnExport")
            waitForRendering(page)
            mouseClick(exportButton)
            var dialog = findChild(page, "dialog_export")
            verify(dialog !== null)
            var folder = FileOper.getAppDirPath() + "/frictionTest"
            compare(FileOper.toLocalFilePath(String(dialog.folder)), folder)
            var file = FileOper.toLocalFilePath(String(dialog.currentFile))
            verify(file.indexOf(folder + "/J#5 100%_") === 0, file)
            verify(/\.csv$/.test(file), file)
            var shown = []
            tryVerify(function () { shown = WidgetDialogs.shown(); return shown.length === 1 }, 3000, "the dialog shows")
            tryCompare(dialog, "visible", true)
            compare(WidgetDialogs.shownFolder(shown[0].widget), folder)
            compare(folder + "/" + WidgetDialogs.fileNameField(shown[0].widget), file)
            verify(WidgetDialogs.closeWithEscape(shown[0].widget), "Escape closes it")
        }

        function test_windowListsEachJointOnceAndAsksForTheLastAdded() {
            openWindow()
            win.addPage(3, "J3")
            win.addPage(5, "J5")
            win.addPage(3, "J3 again")
            compare(win.listModel.count, 2)
            compare(win.listModel.get(0).ctrlName, "J3")
            tryVerify(function () { return fake.named("getTreeViewLocalParameter").length === 3 }, 1000)
            compare(fake.named("getTreeViewLocalParameter"),
                    [["getTreeViewLocalParameter", 3, 0], ["getTreeViewLocalParameter", 5, 0],
                     ["getTreeViewLocalParameter", 5, 0]], "each page once, the timer for the last one")
            win.opened()
            compare(fake.named("getTreeViewLocalParameter").length, 5, "opening asks for every joint")
            win.opened()
            compare(fake.named("getTreeViewLocalParameter").length, 5, "once per opening")
            var period = Support.findByName(testCase, win.contentItem, "txtGlobalSendInterval")
            compare(period.text, "500")
            tryCompare(period, "text", "50", 2000, "the first page's period after a second")
            var step = Support.findByName(testCase, win.contentItem, "txtGlobalTorqueStep")
            step.text = "0.2"
            step.editingFinished()
            compare(win.pageAt(1).torqueStep, 0.2)
            compare(win.pageAt(1).sendInterval, 50, "the period as it stands")
            compare(win.pageAt(0).moveThreshold, 0.02)
            step.text = "abc"
            step.editingFinished()
            compare(win.pageAt(1).torqueStep, 0.2, "a field that is no number changes nothing")
            verify(Support.findByName(testCase, win.contentItem, "globalStatus").text !== "")
        }

        function test_stopWithinTheFirstSecondCancelsTheStart() {
            openWindow()
            win.addPage(3, "J3")
            win.addPage(5, "J5")
            win.opened()
            verify(win.startAllEnabled)
            win.startAll()
            verify(win.isGlobalTesting)
            verify(!win.startAllEnabled)
            wait(300)
            win.stopAll()
            fake.clear()
            wait(1200)
            compare(fake.named("setParameter"), [], "nothing started")
            verify(!win.pageAt(0).isTesting && !win.pageAt(1).isTesting)
            verify(win.startAllEnabled)
        }

        function test_closingDuringARunStopsEveryPageAndEmptiesTheList() {
            openWindow()
            win.addPage(3, "J3")
            win.addPage(5, "J5")
            win.opened()
            verify(win.pageAt(0).startFrictionTest())
            verify(win.pageAt(1).startFrictionTest())
            fake.clear()
            win.closed()
            compare(fake.named("setPTModePara").map(function (c) { return [c[1], c[7]] }), [[3, 0], [5, 0]])
            compare(win.listModel.count, 0)
            compare(win.pageCount(), 0)
            compare(win.isGlobalTesting, false)
            win.addPage(5, "J5")
            win.opened()
            compare(win.listModel.count, 1)
            verify(win.startAllEnabled)
        }

        function test_handleDroppedOutsideGoesHome() {
            openWindow()
            win.opened()
            var handle = Support.findByName(testCase, win.contentItem, "handle")
            compare(Qt.point(handle.x, handle.y), Qt.point(141, 328))
            handle.x = win.width - 20
            win.placeHandle()
            compare(Qt.point(handle.x, handle.y), Qt.point(141, 328))
            handle.x = 300
            handle.y = 100
            win.placeHandle()
            compare(Qt.point(handle.x, handle.y), Qt.point(300, 100))
        }

        // The simulated joint's PT frame limits set to the page's, so both read a frame alike.
        function matchPtLimits(moduleId, kt, torque, current) {
            function bits(v) { var f = new Float32Array([v]); return new Int32Array(f.buffer)[0] }
            verify(SimJoints.writeParam(moduleId, MotorTypeHelper.GET_FORCE_KT, bits(kt)))
            verify(SimJoints.writeParam(moduleId, MotorTypeHelper.GET_PTTORQUE_MAX, bits(torque)))
            verify(SimJoints.writeParam(moduleId, MotorTypeHelper.GET_PTTORQUE_MIN, bits(-torque)))
            verify(SimJoints.writeParam(moduleId, MotorTypeHelper.GET_PTINTENSITY_MAX, bits(current)))
            verify(SimJoints.writeParam(moduleId, MotorTypeHelper.GET_PTINTENSITY_MIN, bits(-current)))
        }

        function test_e2e_friction_findsTheBreakawayOfASimulatedJoint() {
            SimJoints.reset()
            SimJoints.setStaticFriction(5, 0.8, 0.8)
            matchPtLimits(5, 0.089, 23, 5) // KPL-WJ50-70, the model of type 19
            compare(SimJoints.param(5, MotorTypeHelper.GET_ENCODER_COMMAND_MODE), 1)
            var id = Support.connectJoint(testCase, 5, 0, "FJ5")
            openWindow(CompositeSys)
            win.addPage(id, "FJ5")
            win.opened()
            var p = win.pageAt(0)
            tryCompare(p, "motorModel", "KPL-WJ50-70", 2000)
            compare(p.motorKT, 0.089)
            // A 100 ms period through the global fields: room for a loaded machine to deliver
            // each reply before the next step looks at it.
            var period = Support.findByName(testCase, win.contentItem, "txtGlobalSendInterval")
            period.text = "100"
            period.editingFinished()
            compare(p.sendInterval, 100)
            win.startAll()
            tryCompare(p, "isTesting", true, 2000)
            compare(SimJoints.param(5, MotorTypeHelper.GET_ENCODER_COMMAND_MODE), 0, "PT frames during the run")
            tryCompare(win, "isGlobalTesting", false, 90000)
            compare(p.testGroupResults.length, 5)
            for (var i = 0; i < 5; ++i) {
                var g = p.testGroupResults[i]
                verify(Math.abs(g.frictionPositive - 0.8) <= 0.1 + 1e-6, "group " + (i + 1) + " forward " + g.frictionPositive)
                verify(Math.abs(g.frictionNegative - 0.8) <= 0.1 + 1e-6, "group " + (i + 1) + " reverse " + g.frictionNegative)
            }
            compare(p.statusText, "测试已停止，等待重新开始")
            // The stop sends the write and the save; the module takes them when the frames arrive.
            tryVerify(function () { return SimJoints.param(5, MotorTypeHelper.GET_ENCODER_COMMAND_MODE) === 1 }, 3000,
                      "command mode restored")
            tryVerify(function () { return SimJoints.savedParam(5, MotorTypeHelper.GET_ENCODER_COMMAND_MODE) === 1 }, 3000,
                      "and saved")
            var written = win.exportAll()
            compare(written.length, 1)
            var lines = WindowHost.readFile(written[0]).split("\n")
            compare(lines[0].replace("\uFEFF", ""), "测试参数")
            var groupLines = lines.slice(lines.indexOf("各组测试结果") + 2, lines.indexOf("总体测试结果") - 1)
            compare(groupLines.length, 5)
            verify(lines[lines.indexOf("总体测试结果") + 2].indexOf("未完成") < 0)
            CompositeSys.remove(id)
        }

        // A module unpacks the page's frames over the torque limits it holds: a ramp beyond them
        // is refused before anything is written or sent, and the page and the notice say so.
        function test_e2e_friction_aModuleHoldingNarrowerLimitsIsNotDriven() {
            SimJoints.reset()
            matchPtLimits(5, 0.089, 10, 5) // the model's ramp reaches 23 Nm
            var id = Support.connectJoint(testCase, 5, 0, "FJ5")
            openWindow(CompositeSys)
            win.addPage(id, "FJ5")
            win.opened()
            var p = win.pageAt(0)
            tryCompare(p, "motorModel", "KPL-WJ50-70", 2000)
            var before = SimJoints.pt(5).count
            var mark = SimJoints.wireMark()
            var said = []
            var listen = function (msg) { said.push(msg) }
            CompositeSys.needUserAction.connect(listen)
            win.startAll()
            tryCompare(p, "statusText", "关节未接受力位混合参数，测试未开始", 3000)
            CompositeSys.needUserAction.disconnect(listen)
            verify(!p.isTesting)
            compare(said.length, 1, said)
            verify(said[0].indexOf("超出模块保存的扭矩范围（-10 ~ 10 Nm）") >= 0 && said[0].indexOf("不超过 10 Nm") >= 0, said[0])
            wait(300)
            compare(SimJoints.pt(5).count, before, "no PT frame reached the module")
            compare(SimJoints.wire(5, mark).filter(function (f) { return f.msg === 2 }).length, 0, "nor a parameter write")
            compare(SimJoints.param(5, MotorTypeHelper.GET_ENCODER_COMMAND_MODE), 1)
            CompositeSys.remove(id)
        }

        function test_e2e_friction_twoJointsInParallelStopAtOnce() {
            SimJoints.reset()
            SimJoints.setStaticFriction(3, 0.8, 0.8)
            SimJoints.setStaticFriction(5, 0.8, 0.8)
            matchPtLimits(3, 0.1, 10, 10)
            matchPtLimits(5, 0.089, 23, 5)
            var a = Support.connectJoint(testCase, 3, 0, "FJ3")
            var b = Support.connectJoint(testCase, 5, 0, "FJ5")
            openWindow(CompositeSys)
            win.addPage(a, "FJ3")
            win.addPage(b, "FJ5")
            win.opened()
            win.startAll()
            tryVerify(function () { return win.pageAt(0).isTesting && win.pageAt(1).isTesting }, 2000)
            tryVerify(function () { return win.pageAt(0).testData.length > 2 && win.pageAt(1).testData.length > 2 },
                      5000, "both ramps run")
            win.stopAll()
            verify(!win.pageAt(0).isTesting && !win.pageAt(1).isTesting)
            tryVerify(function () { return Math.abs(SimJoints.pt(3).torque) < 0.01 && Math.abs(SimJoints.pt(5).torque) < 0.01 },
                      1000, "both joints released")
            tryVerify(function () {
                return SimJoints.param(3, MotorTypeHelper.GET_ENCODER_COMMAND_MODE) === 1
                        && SimJoints.param(5, MotorTypeHelper.GET_ENCODER_COMMAND_MODE) === 1
            }, 3000, "both command modes restored")
            var counts = [SimJoints.pt(3).count, SimJoints.pt(5).count]
            wait(300)
            compare([SimJoints.pt(3).count, SimJoints.pt(5).count], counts, "nothing sent after the stop")
            CompositeSys.remove(a)
            CompositeSys.remove(b)
        }
    }
}
