import QtQuick
import QtTest
import "JointTestSupport.js" as Support

// The joint page end to end: the real joint search and manager against simulated joint
// modules 3, 4 and 5 (1000 kbit/s) and 12 (500 kbit/s).
Item {
    id: mainWindow
    width: 1400
    height: 900

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    TestCase {
        id: testCase
        name: "JointPage"
        when: windowShown && config.status === Loader.Ready

        property var page: null

        // One page for all tests, as in the application: prompts it opened outlive a test.
        function initTestCase() {
            if (typeof SimJoints === "undefined")
                return
            var component = Qt.createComponent("qrc:/qml/contents/MotorControlPage.qml")
            verify(component.status === Component.Ready, component.errorString())
            page = component.createObject(mainWindow, { width: 1400, height: 900 })
        }
        function init() {
            Support.requireJointRunner(testCase, typeof SimJoints === "undefined" ? undefined : SimJoints)
            SimJoints.reset()
        }
        function cleanup() {
            if (!page)
                return
            MotorSearch.stopSearch()
            findChild(page, "dialog_motor_error").close()
            findChild(page, "dialog_baudRate_detection").close()
            if (page.state === "run")
                findChild(page, "btn_motor_control").clicked()
            MotorOperMng.rmvAll()
            table().clear()
            page.state = "default"
            wait(50)
        }

        function table() { return findChild(page, "tableModel_motor") }
        function rowIds() {
            var ids = []
            for (var i = 0; i < table().rowCount; ++i)
                ids.push(table().getRow(i).ID)
            return ids.sort(function (a, b) { return a - b })
        }
        function searchBus() {
            page.search_startID = 1
            page.search_endID = 13
            page.search_timeOut = 50
            page.search()
            compare(page.state, "search_device")
            tryCompare(page, "state", "run_idle", 3000)
        }
        function select(appId) {
            var view = findChild(findChild(page, "tableView_motorSelect"), "tableView")
            for (var i = 0; i < table().rowCount; ++i) {
                if (table().getRow(i).ID === appId) {
                    view.selectionModel.setCurrentIndex(view.model.index(i, 0), 0)
                    return
                }
            }
            fail("no row for " + appId)
        }
        function treeRow(getTypeStr) {
            var groups = findChild(page, "treeView_setting").model
            for (var g = 0; g < groups.count; ++g) {
                var rows = groups.get(g).subNode
                for (var r = 0; r < rows.count; ++r) {
                    if (rows.get(r).getTypeStr === getTypeStr)
                        return rows.get(r)
                }
            }
            return null
        }

        function test_pageReadsTheJointVariantOfTheActuatorTable() {
            compare(page.actTypeDescripeMap, CompositeSys.actuatorModelTable("joint"))
            compare(page.actTypeDescripeMap["13"].rangeMax, "0~9999")
        }

        function test_searchFindsTheJointsAtTheSearchedRate() {
            searchBus()
            compare(rowIds(), [3, 4, 5])
            compare(table().getRow(0).TypeName, "Can")
            var names = {}
            for (var i = 0; i < table().rowCount; ++i)
                names[table().getRow(i).ID] = table().getRow(i).Name
            compare(names[4], "KPL-WJ60-70-PRO-B")
            compare(names[3], "KPL-WJ80-110-PRO")
            verify(findChild(page, "btn_motor_control").enabled)
            compare(findChild(page, "tableView_motorSelect").currentRow, -1, "no row chosen for the user")
        }

        function test_selectingAJointFillsTheTreeWithTheModulesValues() {
            searchBus()
            select(5)
            // The tree is built at once from the cache and again a second later.
            var complete = function () {
                var row = treeRow("GET_POSITION_KP")
                return row !== null && Number(row.value) === SimJoints.param(5, Support.Request.GET_POSITION_KP)
                        && treeRow("GET_REDUC_RATIO") !== null
            }
            for (var waited = 0; waited < 4000 && !complete(); waited += 50)
                wait(50)
            var kp = treeRow("GET_POSITION_KP")
            verify(complete(), "kp row " + (kp ? kp.value : "none") + ", module " + SimJoints.param(5, Support.Request.GET_POSITION_KP)
                   + ", cached ratio " + MotorOperMng.getLocalPara(page.getCtrlId(), Support.Request.GET_REDUC_RATIO)
                   + ", ctrl " + page.getCtrlId() + ", connected " + MotorOperMng.isConnected(page.getCtrlId())
                   + ", groups " + findChild(page, "treeView_setting").model.count)
            var ratio = treeRow("GET_REDUC_RATIO")
            compare(Number(ratio.value), SimJoints.param(5, Support.Request.GET_REDUC_RATIO))
            var speed = treeRow("GET_MAX_APP_SPEED")
            compare(speed.inputType, "number40", "actuator type 19 is speed class A")

            // A language switch retranslates the tree as it stands, without a new search.
            var tree = findChild(page, "treeView_setting")
            // The view makes its rows when it next lays itself out, which may come after the model
            // is complete on a loaded machine.
            tryVerify(function () {
                return findChild(findChild(tree, "row_位置环比例"), "caption") !== null
                        && findChild(findChild(tree, "group_基本"), "caption") !== null
            }, 5000, "the tree's rows are made")
            var captions = function () {
                return [findChild(findChild(tree, "row_位置环比例"), "caption").text,
                        findChild(findChild(tree, "group_基本"), "caption").text]
            }
            compare(captions(), ["位置环比例", "基本"])
            CTranslator.updateLanguage(1)
            try {
                compare(captions(), ["Position loop P", "Basic"])
                compare(Number(treeRow("GET_POSITION_KP").value), SimJoints.param(5, Support.Request.GET_POSITION_KP))
            } finally {
                CTranslator.updateLanguage(0)
            }
            compare(captions(), ["位置环比例", "基本"])
        }

        function test_speedRunDrawsTheChartsAndStopReachesTheModule() {
            searchBus()
            select(3)
            var ctrlId = page.getCtrlId()
            verify(ctrlId >= 0)
            tryVerify(function () { return MotorOperMng.isConnected(ctrlId) }, 3000)
            mouseClick(findChild(page, "btn_motor_control"))
            compare(page.state, "run")
            findChild(page, "comboBox_runMode_can").currentIndex = 1
            findChild(page, "spinBox_speed").enterPressed(500)
            tryVerify(function () { return SimJoints.runModeIndex(3) === 1 }, 2000, "speed mode at the module")
            tryVerify(function () { return SimJoints.speed(3) > 100 }, 3000)
            var chart = page.chartView_speed
            tryVerify(function () { return chart.valueSeries.count > 20 && chart.dataMax > 100 }, 4000, "speed chart rises")
            compare(chart.targetSeries.at(chart.targetSeries.count - 1).y, 500)
            mouseClick(findChild(page, "btn_motor_control"))
            compare(page.state, "run_idle")
            verify(page.isExportFile)
            tryVerify(function () { return SimJoints.runModeIndex(3) === Support.Request.MODE_STOP - 1500 }, 2000,
                      "stop at the module")

            // Its save dialog opens on the desktop (the home folder without one), named by the row
            // and the time.
            mouseClick(findChild(page, "button_exportData"))
            var shown = []
            tryVerify(function () { shown = WidgetDialogs.shown(); return shown.length === 1 }, 5000, "the save dialog opens")
            var dialog = shown[0].widget
            tryVerify(function () { return WidgetDialogs.shownFolder(dialog) === FileOper.desktopFolder() }, 3000,
                      "on the desktop, not in " + WidgetDialogs.shownFolder(dialog))
            var proposed = WidgetDialogs.fileNameField(dialog)
            verify(/^KPL-WJ80-110-PRO.*_\d{4}(_\d\d){5}\.csv$/.test(proposed), "proposes " + proposed)
            verify(WidgetDialogs.closeWithEscape(dialog), "Escape closes it")

            var samples = MotorOperMng.getCollectDataCount(ctrlId)
            verify(samples > 0)
            page.exportTo("file://" + testDataDir + "/run.csv")
            var text = FileOper.loadFromFile(testDataDir + "/run.csv")
            var lines = text.split("\n").filter(function (l) { return l.trim() !== "" })
            compare(lines.length, samples + 2, "title, header and one row per sample")
            compare(lines[0].indexOf("KPL-WJ80-110-PRO"), 0, "titled with the selected row's name")
        }

        // A recording file that cannot be made (here a name no file system takes) is said on the
        // page while the run starts; the collection goes on in memory, and the next run starts clean.
        function test_aRecordingThatCannotBeMadeIsShownOnThePage() {
            searchBus()
            select(3)
            var ctrlId = page.getCtrlId()
            tryVerify(function () { return MotorOperMng.isConnected(ctrlId) }, 3000)
            var name = MotorOperMng.getMotorName(ctrlId)
            MotorOperMng.setMotorName(ctrlId, new Array(301).join("n"))
            var field = findChild(page, "text_recording")
            verify(!field.visible)
            mouseClick(findChild(page, "btn_motor_control"))
            compare(page.state, "run")
            compare(field.value, "写入失败", "shown as the run starts")
            verify(field.visible)
            var prompt = findChild(mainWindow, "dialogPrompt")
            verify(prompt !== null && prompt.text.indexOf("无法创建记录文件") >= 0, prompt ? prompt.text : "no prompt")
            tryVerify(function () { return MotorOperMng.getCollectDataCount(ctrlId) > 5 }, 3000, "the samples are kept")
            mouseClick(findChild(page, "btn_motor_control"))
            compare(field.value, "写入失败", "it stays after the stop")
            MotorOperMng.setMotorName(ctrlId, name)
            mouseClick(findChild(page, "btn_motor_control"))
            verify(!field.visible, "a run that records clears it")
            mouseClick(findChild(page, "btn_motor_control"))
        }

        function test_modeBoxSendsEachPanelsMode_data() {
            return [
                { tag: "current", index: 0, frame: "spinBox_current", value: 300, mode: 0 },
                { tag: "speed", index: 1, frame: "spinBox_speed", value: 200, mode: 1 },
                { tag: "position", index: 2, frame: "spinBox_position", value: 5000, mode: 2 },
                { tag: "torque", index: 4, frame: "spinBox_torque", value: 50, mode: 4 }
            ]
        }
        function test_modeBoxSendsEachPanelsMode(data) {
            searchBus()
            select(4)
            tryVerify(function () { return MotorOperMng.isConnected(page.getCtrlId()) }, 3000)
            findChild(page, "comboBox_runMode_can").currentIndex = data.index
            findChild(page, data.frame).enterPressed(data.value)
            wait(150)
            verify(SimJoints.runModeIndex(4) !== data.mode, "nothing is sent outside a run")
            mouseClick(findChild(page, "btn_motor_control"))
            findChild(page, data.frame).enterPressed(data.value)
            tryVerify(function () { return SimJoints.runModeIndex(4) === data.mode }, 2000)
            mouseClick(findChild(page, "btn_motor_control"))
        }

        function test_injectedErrorBitsShowInTheErrorDialog() {
            SimJoints.raiseError(4, 0x41)
            searchBus()
            select(4)
            var dialog = findChild(page, "dialog_motor_error")
            tryVerify(function () { return dialog.visible }, 4000)
            var rows = findChild(dialog, "model_errorStatus")
            tryCompare(rows, "count", 2)
            compare(rows.get(0).name, "软件错误 00000041")
            compare(rows.get(1).name, "电流过大 00000041")
            findChild(dialog, "btn_clear").clicked()
            compare(rows.count, 0)
            tryVerify(function () { return SimJoints.errorWord(4) === 0 }, 2000, "cleared at the module that reported")
        }

        function test_bitRateDetectionFindsTheSlowModuleOnlyAtItsRate() {
            var dialog = findChild(page, "dialog_baudRate_detection")
            dialog.open()
            findChild(dialog, "spinBox_timeOut").value = 10
            findChild(dialog, "btn_detection").clicked()
            verify(dialog.searching)
            var model = findChild(dialog, "tableModel_device")
            tryVerify(function () {
                for (var i = 0; i < model.rowCount; ++i)
                    if (model.getRow(i).ID === 12)
                        return true
                return false
            }, 15000, "module 12 found")
            var seen = []
            for (var i = 0; i < model.rowCount; ++i)
                seen.push(model.getRow(i).ID + "@" + model.getRow(i).BaudRate)
            verify(seen.indexOf("12@500") >= 0, JSON.stringify(seen))
            verify(seen.indexOf("3@1000") >= 0, JSON.stringify(seen))
            compare(seen.filter(function (s) { return s.indexOf("12@") === 0 }), ["12@500"])
            dialog.close()
            tryVerify(function () { return !dialog.searching }, 1000, "closing stops the detection")
            compare(MotorSearch.startSearch(0, 0, 0, 1000, 10, 1, 1), 1, "the search object is free again")
        }

        function test_refusedSearchSaysWhy() {
            verify(MotorSearch.startBaudRateDetection(0, 0, 10) === 0)
            page.search()
            compare(page.state, "default")
            MotorSearch.stopDetection()
            compare(page.searchFailureText(-5) !== "", true)
            compare(page.searchFailureText(1234).indexOf("1234") >= 0, true)
        }
    }
}
