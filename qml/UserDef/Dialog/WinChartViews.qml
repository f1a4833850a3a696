import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Qt.labs.platform as Platform
import "../../components"
import "../../components/basic"
import "../../components/udf"
import "../../dialogs"
import "../../js/PromptDialog.js" as PromptDialog
import "../../js/ChartTargets.js" as ChartTargets

// Live wave charts of one workspace joint: start and stop its collection, watch current, speed,
// position and torque with their targets, export the collected samples.
CWindow {
    id: winChartViews
    minimumWidth: 1060
    minimumHeight: 640
    // Wide enough for the whole top row with its readings.
    width: 1240
    height: 640
    visible: false
    havePrompt: true
    title: qsTr("波形展示") + " " + dialogCtrlName
    tcolor: gConfig.armtitleTextColor

    property int dialogCtrlId: 0
    property string dialogCtrlName: ""
    isRun: false
    property bool isExportFile: false
    property alias chartView_current: wChart.chartView_current
    property alias chartView_speed: wChart.chartView_speed
    property alias chartView_position: wChart.chartView_position
    property alias chartView_torque: wChart.chartView_torque
    // The joint's workspace record (`model` of the menu that opened the window).
    property var jointRecord: typeof model !== "undefined" ? model : null
    readonly property bool isEtherCat: jointRecord ? Number(jointRecord.connectType) === 1 : false

    function addTarValue(code, value) {
        var t = ChartTargets.targets(code, value, 0, false)
        if (t === null)
            return
        chartView_current.addValueTar(t.current)
        chartView_speed.addValueTar(t.speed)
        chartView_position.addValueTar(t.position)
        targetReadings = t
    }
    // The targets last added, for their legends (null until a sample brings targets).
    property var targetReadings: null
    function writeLegends(motorData, torqueShown, t) {
        legendReadings.writeSample(winChartViews, motorData, torqueShown, t)
    }
    function startCollect() {
        if (isRun)
            return
        text_startTime.value = "00:00:00"
        isRun = true
        isExportFile = false
        CompositeSys.clearData(dialogCtrlId)
        CompositeSys.setCollectTorque(dialogCtrlId, check_showTorque.checked)
        CompositeSys.startCollectData(dialogCtrlId)
    }
    function stopCollect() {
        if (!isRun)
            return
        isRun = false
        isExportFile = true
        CompositeSys.stopCollectData(dialogCtrlId)
    }
    function clearAll() {
        chartView_current.clearData()
        chartView_speed.clearData()
        chartView_position.clearData()
        chartView_torque.clearData()
        CompositeSys.clearData(dialogCtrlId)
    }
    // The user learns whether the file was written.
    function exportTo(fileUrl) {
        var path = FileOper.toLocalFilePath(String(fileUrl))
        var result = CompositeSys.exportFile(dialogCtrlId, path, dialogCtrlName)
        if (result === 1)
            PromptDialog.openPrompt(winChartViews.contentItem, qsTr("导出成功"), "success")
        else
            PromptDialog.openPrompt(winChartViews.contentItem, qsTr("导出失败：%1").arg(CompositeSys.exportFileFailure(result, path)),
                                    "warning")
        return result
    }
    function onSample(motorData) {
        if (check_i_kalman.checked)
            chartView_current.addValue1(motorData.currentKalman)
        chartView_current.addValue(motorData.current)
        chartView_speed.addValue(motorData.speed)
        chartView_position.addValue(motorData.position)
        if (check_showTorque.checked)
            chartView_torque.addValue(motorData.torque)
        var para = motorData.runModePara
        addTarValue(Number(para[0]), Number(para[1]))
        var torqueShown = check_showTorque.checked
        var t = targetReadings
        legendReadings.show(function () { winChartViews.writeLegends(motorData, torqueShown, t) })
        temp_text.text = qsTr("电机温度: ") + motorData.motorTemp + qsTr("°C  驱动温度: ") + motorData.driveTemp
                         + qsTr("°C  电压: ") + motorData.busVoltage + "v"
    }

    onOpened: {
        x = mainWindow.x + Math.round((mainWindow.width - width) * 0.9)
        y = mainWindow.y + Math.round((mainWindow.height - height) * 0.5)
        chartView_current.init()
        chartView_speed.init()
        chartView_torque.init()
    }
    onClosed: {
        stopCollect()
        clearAll()
        sigDelete()
    }
    // Destroyed with its joint, without the closing steps: the collection must not run on.
    Component.onDestruction: {
        if (isRun)
            CompositeSys.stopCollectData(dialogCtrlId)
    }

    WinVisibleCtrl { ctrlTarget: winChartViews }
    LegendReadings { id: legendReadings }

    Connections {
        target: CompositeSys
        function onSigMotorDataRspToDialog(ctrlId, motorData) {
            if (ctrlId === winChartViews.dialogCtrlId)
                winChartViews.onSample(motorData)
        }
        function onSigTime(time) { text_startTime.value = time }
        function onSigRecordingError(ctrlId, message) {
            if (ctrlId === winChartViews.dialogCtrlId)
                PromptDialog.openPrompt(winChartViews.contentItem, message, "warning")
        }
    }

    DialogFile {
        id: dialog_export
        title: qsTr("导出文件")
        nameFilters: ["csv files (*.csv)"]
        fileMode: Platform.FileDialog.SaveFile
        onAccepted: winChartViews.exportTo(file)
    }

    Item {
        id: content
        x: 13
        width: winChartViews.width - 26
        height: winChartViews.height - 66
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 13

        RowLayout {
            id: topRow
            objectName: "topRow"
            width: parent.width
            height: 53
            spacing: 8
            CBasicButton {
                objectName: "btn_start"
                Layout.preferredWidth: 107; Layout.preferredHeight: 32
                text: qsTr("开始采集")
                onClicked: winChartViews.startCollect()
            }
            CBasicButton {
                id: btn_stop
                objectName: "btn_stop"
                Layout.preferredWidth: 107; Layout.preferredHeight: 32
                text: qsTr("结束采集")
                onClicked: winChartViews.stopCollect()
            }
            CTextFrame {
                id: text_startTime
                objectName: "text_startTime"
                // As wide as its title and clock need, so that the readings beside it get the rest.
                Layout.preferredWidth: titleWidth + clockWidth.advanceWidth + 8; Layout.preferredHeight: 32
                title: qsTr("启动时间") + ":"
                titleWidth: Math.max(80, titleMetrics.advanceWidth + 6)
                value: "00:00:00"
                TextMetrics { id: titleMetrics; font.pixelSize: gConfig.font_content.pixelSize; text: text_startTime.title }
                TextMetrics { id: clockWidth; font.pixelSize: gConfig.font_content.pixelSize; text: "00:00:00" }
            }
            // The readings take the room their text needs and wrap onto a second line where the
            // row lacks it; when the window is narrower still they give way (elided, whole under
            // the pointer), so that the buttons at the right end of the row stay on screen.
            CText {
                id: temp_text
                objectName: "temp_text"
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredWidth: implicitWidth
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: ""
                color: gConfig.contentDefaultTextColor
                HoverHandler { id: readingsHover }
                ToolTip {
                    objectName: "readingsTip"
                    visible: readingsHover.hovered && temp_text.truncated
                    text: temp_text.text
                }
            }
            CCheckBox {
                id: check_axis
                objectName: "check_axis"
                Layout.preferredWidth: implicitWidth; Layout.preferredHeight: 32
                text: qsTr("Axis")
            }
            CCheckBox {
                id: check_i_kalman
                objectName: "check_i_kalman"
                visible: !winChartViews.isEtherCat
                Layout.preferredWidth: implicitWidth; Layout.preferredHeight: 32
                text: qsTr("滤波电流")
            }
            CCheckBox {
                id: check_showTorque
                objectName: "check_showTorque"
                Layout.preferredWidth: implicitWidth; Layout.preferredHeight: 32
                text: qsTr("扭矩")
                onCheckedChanged: {
                    if (winChartViews.dialogCtrlId >= 0)
                        CompositeSys.setCollectTorque(winChartViews.dialogCtrlId, checked)
                }
            }
            CBasicButton {
                objectName: "btn_export"
                Layout.preferredWidth: 107; Layout.preferredHeight: 32
                text: qsTr("导出数据")
                enabled: winChartViews.isExportFile
                onClicked: dialog_export.openIn(FileOper.desktopFolder())
            }
            CRedButton {
                id: btn_clear
                objectName: "btn_clear"
                Layout.preferredWidth: 107; Layout.preferredHeight: 32
                text: qsTr("清除数据")
                enabled: winChartViews.isExportFile
                onClicked: winChartViews.clearAll()
            }
        }
        UdfWaveChartView {
            id: wChart
            objectName: "wChart"
            anchors.top: topRow.bottom
            width: parent.width
            anchors.bottom: parent.bottom
        }
    }
}
