import QtQuick
import QtQuick.Layouts
import Qt.labs.platform as Platform
import "../../components"
import "../../components/basic"
import "../../components/basic/hand"
import "../../components/udf"
import "../../dialogs"
import "../../js/PromptDialog.js" as PromptDialog
import "../../js/ChartTargets.js" as ChartTargets

// One joint's page of the joint monitor: the four live charts with start, stop, export and
// clear. A page that is not shown buffers its joint's samples and hands them to the charts in
// blocks; in pure mode it ignores them.
Rectangle {
    id: pageChartView
    radius: 10
    color: gConfig.dialogBackgroundColor

    property int dialogCtrlId: 0
    property string dialogCtrlName: ""
    property bool isRun: false
    property bool isExportFile: false
    property bool isShow: true
    property bool pureMode: false
    property var storedMotorData: []
    readonly property int maxStoreDataPoints: 2000
    property alias chartView_current: wChart.chartView_current
    property alias chartView_speed: wChart.chartView_speed
    property alias chartView_position: wChart.chartView_position
    property alias chartView_torque: wChart.chartView_torque
    // The time stamp of the proposed export name, taken when the page is made or renamed.
    property string fileStamp: stamp()

    // +1 when the page starts collecting, -1 when a running page stops: the host's count.
    signal sigRunCountChanged(int delta)

    function stamp() {
        return Qt.formatDateTime(new Date(), "yyyy_MM_dd_hh_mm_ss")
    }
    onDialogCtrlNameChanged: fileStamp = stamp()

    function init() {
        chartView_current.init()
        chartView_speed.init()
        chartView_torque.init()
    }
    function startCollect() {
        if (isRun)
            return
        isRun = true
        sigRunCountChanged(1)
        isExportFile = false
        CompositeSys.clearData(dialogCtrlId)
        CompositeSys.startCollectData(dialogCtrlId)
        btn_start.enabled = false
    }
    function stopCollect() {
        if (btn_start.enabled)
            return
        if (isRun)
            sigRunCountChanged(-1)
        isRun = false
        isExportFile = true
        CompositeSys.stopCollectData(dialogCtrlId)
        btn_start.enabled = true
    }
    function setVisibleAll(value) { wChart.setVisibleAll(value) }
    function onChgShowToEnable() { loadStoredDataToChart() }
    function clearAll() {
        chartView_current.clearData()
        chartView_speed.clearData()
        chartView_position.clearData()
        chartView_torque.clearData()
        CompositeSys.clearData(dialogCtrlId)
    }
    function exportTo(fileUrl) {
        var path = FileOper.toLocalFilePath(String(fileUrl))
        var result = CompositeSys.exportFile(dialogCtrlId, path, dialogCtrlName)
        if (result === 1)
            PromptDialog.openPrompt(pageChartView, qsTr("导出成功"), "success")
        else
            PromptDialog.openPrompt(pageChartView, qsTr("导出失败：%1").arg(CompositeSys.exportFileFailure(result, path)),
                                    "warning")
        return result
    }

    function getTarValue(code, value, value1) {
        var t = ChartTargets.targets(code, value, value1, true)
        return t === null ? { current: 0, speed: 0, position: 0 } : t
    }
    function addTarValue(code, value, value1) {
        var t = ChartTargets.targets(code, value, value1, true)
        if (t === null)
            return
        chartView_current.addValueTar(t.current)
        chartView_speed.addValueTar(t.speed)
        chartView_position.addValueTar(t.position)
        targetReadings = t
    }
    // The targets last added, for their legends (null until a sample brings targets).
    property var targetReadings: null
    // The page never shows the torque reading.
    function writeLegends(motorData, t) {
        legendReadings.writeSample(pageChartView, motorData, false, t)
    }
    function saveMotorData(motorData) {
        var para = motorData.runModePara
        storedMotorData.push({ current: motorData.current, currentKalman: motorData.currentKalman,
                               speed: motorData.speed, position: motorData.position, torque: motorData.torque,
                               code: Number(para[0]), value: Number(para[1]),
                               value1: para.length > 2 ? Number(para[2]) : 0 })
        if (storedMotorData.length >= maxStoreDataPoints)
            loadStoredDataToChart()
    }
    // Four list calls for the whole buffer instead of about four chart calls per sample.
    function loadStoredDataToChart() {
        if (storedMotorData.length === 0)
            return
        var withFilt = check_i_kalman.checked
        var cur = [], spd = [], pos = [], tq = []
        for (var i = 0; i < storedMotorData.length; ++i) {
            var d = storedMotorData[i]
            var t = getTarValue(d.code, d.value, d.value1)
            var c = { actual: d.current, target: t.current }
            if (withFilt)
                c.filt = d.currentKalman
            cur.push(c)
            spd.push({ actual: d.speed, target: t.speed })
            pos.push({ actual: d.position, target: t.position })
            tq.push({ actual: d.torque, target: 0 })
        }
        chartView_current.appendList(cur)
        chartView_speed.appendList(spd)
        chartView_position.appendList(pos)
        chartView_torque.appendList(tq)
        storedMotorData = []
    }
    function onSample(motorData) {
        if (!isShow) {
            saveMotorData(motorData)
            return
        }
        if (check_i_kalman.checked)
            chartView_current.addValue1(motorData.currentKalman)
        var para = motorData.runModePara
        addTarValue(Number(para[0]), Number(para[1]), para.length > 2 ? Number(para[2]) : 0)
        chartView_current.addValue(motorData.current)
        chartView_speed.addValue(motorData.speed)
        chartView_position.addValue(motorData.position)
        chartView_torque.addValue(motorData.torque)
        var t = targetReadings
        legendReadings.show(function () { pageChartView.writeLegends(motorData, t) })
        temp_text.text = qsTr(" 电机温度(℃):") + motorData.motorTemp + qsTr(" 驱动温度(℃):") + motorData.driveTemp
                         + qsTr(" 母线电压(V):") + motorData.busVoltage
    }

    Component.onCompleted: init()

    LegendReadings { id: legendReadings }

    Connections {
        target: CompositeSys
        function onSigMotorDataRspToDialog(ctrlId, motorData) {
            if (ctrlId === pageChartView.dialogCtrlId && !pageChartView.pureMode)
                pageChartView.onSample(motorData)
        }
        function onSigRecordingError(ctrlId, message) {
            if (ctrlId === pageChartView.dialogCtrlId)
                PromptDialog.openPrompt(pageChartView, message, "warning")
        }
    }

    DialogFile {
        id: dialog_export
        title: qsTr("导出文件")
        nameFilters: ["csv files (*.csv)"]
        fileMode: Platform.FileDialog.SaveFile
        onAccepted: pageChartView.exportTo(file)
    }

    Item {
        x: 13
        y: 13
        width: pageChartView.width - 26
        height: pageChartView.height - 26

        RowLayout {
            id: topRow
            width: parent.width
            height: 53
            spacing: 8
            CBasicButton {
                id: btn_start
                objectName: "btn_start"
                Layout.preferredWidth: 107
                text: qsTr("开始采集")
                onClicked: pageChartView.startCollect()
            }
            CBasicButton {
                id: btn_stop
                objectName: "btn_stop"
                Layout.preferredWidth: 107
                enabled: !btn_start.enabled
                text: qsTr("结束采集")
                onClicked: pageChartView.stopCollect()
            }
            HandText { text: qsTr("电机:"); font.pixelSize: 12 }
            HandText { objectName: "nameText"; text: pageChartView.dialogCtrlName; textFormat: Text.PlainText; font.pixelSize: 12; font.italic: true }
            // The readings give way (elided) on a narrow page, so that the buttons at the right
            // end of the row stay on screen.
            HandText {
                id: temp_text
                objectName: "temp_text"
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                elide: Text.ElideRight
                text: ""
                font.pixelSize: 12
            }
            CCheckBox { id: check_axis; objectName: "check_axis"; Layout.preferredWidth: Math.max(80, implicitWidth); text: qsTr("Axis") }
            CCheckBox { id: check_i_kalman; objectName: "check_i_kalman"; Layout.preferredWidth: Math.max(80, implicitWidth); text: qsTr("滤波电流") }
            CBasicButton {
                objectName: "btn_export"
                Layout.preferredWidth: 107
                text: qsTr("导出数据")
                enabled: pageChartView.isExportFile
                onClicked: dialog_export.openIn(FileOper.dataFolder(), [pageChartView.dialogCtrlName, pageChartView.fileStamp],
                                                "csv")
            }
            CRedButton {
                id: btn_clear
                objectName: "btn_clear"
                Layout.preferredWidth: 107
                text: qsTr("清除数据")
                enabled: pageChartView.isExportFile
                onClicked: pageChartView.clearAll()
            }
        }
        UdfWaveChartView {
            id: wChart
            anchors.top: topRow.bottom
            width: parent.width
            anchors.bottom: parent.bottom
        }
    }
}
