import QtQuick
import QtTest
import "ControlSupport.js" as S
import "../workspace/WorkspaceSupport.js" as W
import "../workspace"
import "../windowwalk"
import "qrc:/qml/js/ModelFields.js" as ModelFields

// 质量检测自动化 opens the joint's wave chart window with the quality test. Through the joint's
// menu as a user goes: the quality test's standard chosen, its run declined and its CSV report
// saved through the save dialog, the quality test closed; the wave chart window stays open, and
// 波形展示 shows that same window; once it is closed, 波形展示 opens a new one.
Item {
    id: root
    width: 1280
    height: 720

    Component { id: hostComponent; WorkspaceHost { width: 1280; height: 720 } }

    WalkCase {
        name: "QualityTestCharts"
        mainItem: root

        property var host: null
        property var page: null
        property var control: null

        function init() {
            SimJoints.reset()
            host = createTemporaryObject(hostComponent, root)
            page = host.page
            control = findChild(page, "controlView")
            findChild(page, "comboBox_Mode").currentIndex = 1
            ControlProbe.useSceneOf(host)
        }
        function cleanup() {
            page.listModel_3dmodel.clear()
            wait(0)
        }

        function connectedJoint() {
            var row = ModelFields.completeRow("Joint", { addMethod: "read", type: "Joint", subtype: "KPL-WJ50-60",
                                                         name: "Shoulder", appId: 3, canType: 0, deviceIndex: 0,
                                                         canIndex: 0, baudRate: 1000 })
            W.place(page, findChild(page, "item_SaveLoad"), row, "originnode", [0, 0, 0, 0, 0, 0])
            tryVerify(function () { return control.menuAt(0) !== null }, 3000, "the joint's menu loads")
            var j = control.menuAt(0)
            compare(j.connectDevice(), 0, "the simulated module answers")
            return j
        }
        function shown(type, ctrlId) {
            var wins = S.windowsOf(ControlProbe, type, ctrlId)
            return wins.length === 1 ? wins[0] : null
        }
        function openChartsFromMenu(j) {
            clickEntry(j.ensureOperateMenu(), control, "itemWave", 560, 160, "itemWave")
            var charts = null
            tryVerify(function () { charts = shown("WinChartViews", j.ctrlId); return charts !== null }, 3000,
                      "波形展示 shows the joint's wave chart window")
            return charts
        }
        function closeWithEscape(win, what) {
            for (var k = 0; k < 3 && win.visible; ++k) {
                verify(ControlProbe.keyClickIn(win, Qt.Key_Escape), what + " takes the keyboard")
                wait(100)
            }
            verify(!win.visible, what + " closes on Escape")
        }
        // The standard chosen, the run started and its first question declined: the report of
        // the declined run can be saved.
        function declinedRun(win) {
            var dialog = win.importDialog
            tryVerify(function () { return dialog.opened }, 3000, "the quality test asks for its standard")
            var fields = [["fieldModelRaw", "KPL-WJ50-70-PRO-101"], ["fieldSerialNum", "SN-CHARTS"]]
            for (var f = 0; f < fields.length; ++f) {
                mouseClick(findChild(dialog.contentItem, fields[f][0]))
                verify(ControlProbe.keyClicksIn(win, fields[f][1]), fields[f][0] + " takes the keyboard")
            }
            mouseClick(findChild(dialog.contentItem, "btn_confirmImport"))
            tryVerify(function () { return !dialog.visible && TestController.testItems.length > 0 }, 3000,
                      "the standard gives the test items")
            mouseClick(findChild(win.contentItem, "btn_startStop"))
            var prompt = findChild(win, "dialogPowerOff")
            tryVerify(function () { return prompt.opened }, 3000, "the run asks before it starts")
            mouseClick(findChild(prompt.contentItem, "btnCancel"))
            tryVerify(function () { return !TestController.running }, 3000, "declined, the run ends")
            // The question's modal shade takes clicks until it has closed.
            tryVerify(function () { return !prompt.visible }, 3000, "the question closes")
        }
        function saveCsvReport(win, path) {
            var button = findChild(win.contentItem, "btn_export")
            tryVerify(function () { return button.enabled }, 3000, "the report can be exported")
            var before = widgetDialogs()
            mouseClick(button)
            var entry = null
            tryVerify(function () { entry = findChild(win.contentItem, "menu_csv"); return entry !== null && entry.menu },
                      2000, "导出报告 opens its menu")
            clickOpenMenuEntry(entry.menu, "menu_csv", "btn_export")
            var fresh = []
            tryVerify(function () {
                fresh = widgetDialogs().filter(function (w) { return before.indexOf(w) < 0 })
                return fresh.length === 1
            }, 5000, "导出CSV opens its save dialog")
            verify(WidgetDialogs.pressKey(fresh[0], Qt.Key_A, Qt.ControlModifier))
            verify(WidgetDialogs.typeIn(fresh[0], path), "the save dialog takes the name")
            // The name's completion list may take the first Return, the dialog the next.
            for (var k = 0; k < 3 && widgetDialogs().indexOf(fresh[0]) >= 0; ++k) {
                verify(WidgetDialogs.pressKey(fresh[0], Qt.Key_Return))
                wait(200)
            }
            verify(widgetDialogs().indexOf(fresh[0]) < 0, "the save dialog takes the file")
            tryVerify(function () { return ControlProbe.readFile(path).indexOf("SN-CHARTS") >= 0 }, 3000,
                      "the report is written with the serial")
        }

        function test_the_wave_chart_opens_after_the_quality_test_saved_its_report() {
            var j = connectedJoint()
            clickEntry(j.ensureOperateMenu(), control, "itemQualityTest", 560, 160, "itemQualityTest")
            var quality = null
            tryVerify(function () { quality = shown("WinAutoQualityTest", j.ctrlId); return quality !== null }, 3000,
                      "the quality test opens")
            var withQuality = shown("WinChartViews", j.ctrlId)
            verify(withQuality !== null, "the joint's wave chart window opens with it")
            declinedRun(quality)
            var path = FileOper.dataFolder() + "/quality_report_charts.csv"
            ControlProbe.removeFile(path)
            saveCsvReport(quality, path)
            closeWithEscape(quality, "the quality test")

            verify(withQuality.visible, "the wave chart window stays open when the quality test closes")
            compare(openChartsFromMenu(j), withQuality, "波形展示 shows the window that is open")
            tryVerify(function () { return withQuality.active }, 3000, "and brings it to the front")
            closeWithEscape(withQuality, "the wave chart window")
            tryVerify(function () { return S.windowsOf(ControlProbe, "WinChartViews", j.ctrlId).length === 0 }, 3000,
                      "the wave chart window is gone")

            var fresh = openChartsFromMenu(j)
            verify(fresh !== withQuality, "a new wave chart window")
            waitForRendering(fresh.contentItem, 3000)
            var start = findChild(fresh.contentItem, "btn_start")
            mouseClick(start)
            tryVerify(function () { return findChild(fresh.contentItem, "btn_stop").enabled }, 3000,
                      "the new window collects")
            mouseClick(findChild(fresh.contentItem, "btn_stop"))
            closeWithEscape(fresh, "the new wave chart window")
            ControlProbe.removeFile(path)
        }
    }
}
