import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Qt.labs.platform as Platform
import DesignCode 1.0
import JointPageController 1.0
import JointParameterRows 1.0
import MotorTypeHelper 1.0
import "../components"
import "../components/basic"
import "../components/udf"
import "../dialogs"
import "../js/PromptDialog.js" as PromptDialog

// The joint-module page: search a CAN adapter, pick a module (which connects it), edit its
// parameters, run it in a mode, watch, clear and export its live data.
CPage {
    id: page_motorContrl
    objectName: "page_motorContrl"
    background: Rectangle { color: gConfig.pageBackgroundColor }
    state: "default"

    readonly property int pageMargin: 13
    // The data tiles' texts, every sixth sample of the selected joint (the page controller's).
    readonly property var liveTiles: pageController.tiles
    property int search_devIndex: 0
    property int search_canType: 0
    property int search_canIndex: 0
    property int search_baudRate: 1000
    property int search_timeOut: 20
    property int search_startID: 1
    property int search_endID: 10
    property bool saveParam: false
    property int saveParamCanID: 1
    property bool isExportFile: false
    property int search_ethDevType: 0
    property double search_ethCycleTime: 0
    property int maxSpeed: 0
    property int minSpeed: 0
    property int adaptationPid: 0
    property alias chartView_current: wChart.chartView_current
    property alias chartView_speed: wChart.chartView_speed
    property alias chartView_position: wChart.chartView_position
    property alias chartView_torque: wChart.chartView_torque

    // The actuator-type table (model text and speed-limit class by actuator type).
    property var actTypeDescripeMap: CompositeSys.actuatorModelTable("joint")
    function getCtrlId() { return tableView_motorSelect.getCtrlId() }
    // The device list's ids, in row order, for the page controller (the table model does not
    // notify its rows when one is added).
    function listChanged() {
        var ids = []
        for (var i = 0; i < tableModel_motor.rowCount; ++i)
            ids.push(tableModel_motor.getRow(i).ID)
        pageController.listedIds = ids
    }

    function searchFailureText(result) {
        switch (result) {
        case -4: return qsTr("启动失败")
        case -3: return qsTr("读取设备信息失败")
        case -2: return qsTr("初始化失败")
        case -1: return qsTr("USB-CAN设备不存在或USB掉线")
        case 0: return qsTr("设备被占用，请检查是否已连接其它主站或者是否已连接USB-CAN设备")
        case -5: return qsTr("搜索或波特率侦测正在进行，请稍后再试")
        }
        return qsTr("搜索启动失败，错误码：") + result
    }

    function search() {
        // Refused while a joint runs: its object would go with the old list, leaving it turning.
        if (!pageController.prepareSearch())
            return
        pageController.setLink(search_devIndex, search_canType, search_canIndex, search_baudRate)
        tableModel_motor.clear()
        listChanged()
        isExportFile = false
        MotorOperMng.rmvAll()
        var result = MotorSearch.startSearch(search_devIndex, search_canType, search_canIndex, search_baudRate,
                                             search_timeOut, search_startID, search_endID)
        if (result === 1) {
            page_motorContrl.state = "search_device"
            dialog_search_motor.searching = true
        } else {
            PromptDialog.openPrompt(mainWindow, searchFailureText(result), "warning")
        }
    }

    function connectMotor(canID) { return pageController.connectJoint(Number(canID)) }

    function addTarValue(type, value) {
        switch (type) {
        case 1: case 11: case 14:
            chartView_current.addValueTar(value); chartView_speed.addValueTar(0); chartView_position.addValueTar(0)
            break
        case 2: case 10: case 13:
            chartView_current.addValueTar(0); chartView_speed.addValueTar(value); chartView_position.addValueTar(0)
            break
        case 3: case 8: case 9: case 12:
            chartView_current.addValueTar(0); chartView_speed.addValueTar(0); chartView_position.addValueTar(value)
            break
        }
    }

    // The tree's rows come from the table the workspace's parameter window shares.
    function addCanRows(object) {
        var record = actTypeDescripeMap[object["MOTOR_ACTUATOR_TYPE"]]
        treeView_setting.addRows(parameterRows.rows(object, true, record === undefined ? {} : record,
                                                         JointParameterRows.PageHost, tableView_motorSelect.getCurrentID(),
                                                         search_baudRate, ""))
        adaptationPid = parameterRows.hasPiecewisePid(object) ? 1 : 0
        maxSpeed = Number(object["GET_MAX_APP_SPEED"]) || 0
        minSpeed = Number(object["GET_MIN_APP_SPEED"]) || 0
    }
    function addCanOpenRows(object) {
        treeView_setting.addRows(parameterRows.rows(object, false, {}, JointParameterRows.PageHost,
                                                         tableView_motorSelect.getCurrentID(), search_baudRate, ""))
    }

    function initTreeViewSettings() {
        if (!refreshTimer.running)
            treeRefreshes = 0
        var ctrlId = tableView_motorSelect.getCtrlId()
        treeView_setting.treeViewCtrlId = ctrlId
        MotorOperMng.getTreeViewLocalParameter(ctrlId, search_canType)
        refreshTimer.start()
    }

    // The run and the targets follow the page controller's rules (all listed joints or the
    // selected one, the field's text checked by the joint before anything is sent).
    function clickMotorControl() {
        // A new run starts with no recording fault shown; its own fault arrives while it starts.
        if (!pageController.running)
            text_recording.value = ""
        pageController.toggleRun()
    }
    function start() { pageController.toggleRun() }
    function startAll() { pageController.toggleRun() }
    function sendCanTarget(mode, text) { pageController.sendTarget(mode, text) }
    function sendCanOpenTarget(mode, text) { pageController.sendTarget(mode, text) }
    function sendCanOpenTarget2(mode, position, speed, option) { pageController.sendTarget2(mode, position, speed, option) }
    function sendProfilePosition8(position, speed) {
        pageController.sendTarget2(MotorTypeHelper.MODE_PROFILE_POSITION_8BIT, position, speed, spinBox_profile_position.modeIndex)
    }

    JointParameterRows { id: parameterRows }
    JointPageController {
        id: pageController
        objectName: "pageController"
        motors: typeof MotorOperMng !== "undefined" ? MotorOperMng : null
        allJoints: checkBox_all_can.checked || checkBox_all_canopen.checked
        onSigRefused: function (text) { PromptDialog.openPrompt(mainWindow, text, "warning") }
        onRunningChanged: {
            if (running) {
                page_motorContrl.state = "run"
                page_motorContrl.isExportFile = false
            } else if (page_motorContrl.state === "run") {
                page_motorContrl.state = "run_idle"
                page_motorContrl.isExportFile = true
            }
            treeView_setting.setSubmitState(!running)
        }
    }

    function onMotorData(ctrlId, motorData) {
        if (ctrlId !== getCtrlId())
            return
        if (check_i_kalman.checked)
            chartView_current.addValue1(motorData.currentKalman)
        chartView_current.addValue(motorData.current)
        chartView_speed.addValue(motorData.speed)
        chartView_position.addValue(motorData.position)
        chartView_torque.addValue(motorData.torque)
        var para = motorData.runModePara
        if (para && para.length >= 2)
            addTarValue(para[0], para[1])
    }

    function exportTo(fileUrl) {
        var dstPath = FileOper.toLocalFilePath(String(fileUrl))
        var result = MotorOperMng.exportFile(tableView_motorSelect.getCtrlId(), dstPath,
                                             tableView_motorSelect.getCurrentName())
        if (result !== 1)
            PromptDialog.openPrompt(mainWindow, qsTr("导出数据失败") + ": " + dstPath, "warning")
    }

    function clearCollectedData() {
        chartView_current.clearData()
        chartView_speed.clearData()
        chartView_position.clearData()
        chartView_torque.clearData()
        MotorOperMng.clearData(getCtrlId())
    }

    TableModel {
        id: tableModel_motor
        objectName: "tableModel_motor"
        TableModelColumn { display: "ID" }
        TableModelColumn { display: "Name" }
        TableModelColumn { display: "TypeName" }
    }

    // The cache is filled by the reads that follow a connection; on a busy bus some answers
    // come after the first refresh, so the tree is refreshed again (at most three more times)
    // while values it always shows are still missing.
    property bool lastTreeIncomplete: false
    property int treeRefreshes: 0
    Timer {
        id: refreshTimer
        interval: 1000
        repeat: false
        running: false
        onTriggered: {
            treeView_setting.clearListModel()
            var ctrlId = tableView_motorSelect.getCtrlId()
            treeView_setting.treeViewCtrlId = ctrlId
            MotorOperMng.getTreeViewLocalParameter(ctrlId, search_canType)
            page_motorContrl.treeRefreshes += 1
            if (page_motorContrl.lastTreeIncomplete && page_motorContrl.treeRefreshes < 4 && ctrlId >= 0)
                refreshTimer.start()
        }
    }

    Connections {
        target: typeof MotorSearch !== "undefined" ? MotorSearch : null
        function onSigAddDevice(deviceObj) {
            tableModel_motor.appendRow(deviceObj)
            page_motorContrl.listChanged()
        }
        function onSigSearchFinished() {
            if (page_motorContrl.state !== "search_device" && !page_motorContrl.saveParam) {
                dialog_search_motor.searching = false
                return
            }
            if (tableModel_motor.rowCount > 0) {
                page_motorContrl.state = "run_idle"
                if (page_motorContrl.saveParam) {
                    page_motorContrl.connectMotor(page_motorContrl.saveParamCanID)
                    MotorOperMng.sendControlCommand(MotorOperMng.getCtrlIdByAppId(page_motorContrl.saveParamCanID),
                                                    MotorTypeHelper.SAVE_PARAMETER)
                    page_motorContrl.saveParam = false
                }
            } else {
                page_motorContrl.state = "default"
                page_motorContrl.saveParam = false
                PromptDialog.openNotFoundMotor(mainWindow)
            }
            dialog_search_motor.searching = false
        }
    }

    Connections {
        target: typeof MotorOperMng !== "undefined" ? MotorOperMng : null
        function onSigGetParameterRsp(ctrlId, object) {
            if (ctrlId !== page_motorContrl.getCtrlId())
                return
            var always = page_motorContrl.search_canType === 0
                    ? ["GET_POSITION_KP", "GET_MAX_APP_SPEED", "GET_REDUC_RATIO", "GET_SOFTWARE_VERSION", "MOTOR_ACTUATOR_TYPE"]
                    : ["GET_POSITION_KP", "GET_MAX_APP_SPEED"]
            page_motorContrl.lastTreeIncomplete = always.some(function (m) { return object[m] === "无" }) // qmllint disable type
            if (page_motorContrl.search_canType === 0)
                page_motorContrl.addCanRows(object)
            else
                page_motorContrl.addCanOpenRows(object)
        }
        function onSigMotorDataRsp(ctrlId, motorData) { page_motorContrl.onMotorData(ctrlId, motorData) }
        function onSigErrorInfos(ctrlId, startTime, errorTime, errors) {
            dialog_motor_error.reportCtrlId = ctrlId
            dialog_motor_error.updateError(errors)
            if (!dialog_motor_error.visible) {
                dialog_motor_error.updateTime(startTime, errorTime)
                dialog_motor_error.open()
            }
        }
        function onSigExportFinished(ctrlId) { PromptDialog.openPrompt(mainWindow, qsTr("导出数据完成"), "success") }
        function onSigSetParaAuditRslt(ctrlId, setParaReqType, auditRslt, rsltParaValue) {
            treeView_setting.updateSetResult(setParaReqType, auditRslt, rsltParaValue)
        }
        function onSigTime(time) { text_startTime.value = time }
        function onSigConnLost(ctrlId, reason) {
            PromptDialog.openPrompt(mainWindow, qsTr("关节通信已断开") + ": " + reason, "warning")
        }
        function onSigRecordingError(ctrlId, message) {
            text_recording.value = qsTr("写入失败")
            PromptDialog.openPrompt(mainWindow, message, "warning")
        }
    }

    // Header row
    Row {
        id: row_header
        x: pageMargin
        y: pageMargin
        width: page_motorContrl.width - 2 * pageMargin
        height: 32
        spacing: 11
        CIconButton {
            objectName: "btn_search_device"
            height: 32
            text: qsTr("设备搜索")
            icon.source: gConfig.motorDevice
            onClicked: dialog_search_motor.open()
        }
        CIconButton {
            objectName: "btn_baud_detection"
            height: 32
            text: qsTr("波特率侦测")
            icon.source: gConfig.motorBaudRate
            onClicked: dialog_baudRate_detection.open()
        }
    }

    Row {
        id: row_body
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: pageMargin
        anchors.bottomMargin: pageMargin
        width: page_motorContrl.width - 2 * pageMargin
        height: page_motorContrl.height - 32 - 26 - 13
        spacing: 13

        Column {
            id: column_left
            width: 287
            height: row_body.height
            spacing: 13

            Rectangle {
                id: rect_motorStatus
                width: parent.width
                height: 260
                radius: 8
                color: gConfig.rectContentColor
                RectangleTitleFrame { x: 13; y: 7; width: 48; height: 21; text: qsTr("状态显示") }
                Rectangle { y: 28; width: parent.width; height: 1; color: gConfig.rectSplitLineColor }
                CMotorDataFrame { id: motorData_current; objectName: "motorData_current"; value: page_motorContrl.liveTiles.current || ""; x: 13; y: 35
                                  source: gConfig.motorDataCurrent; title: qsTr("电流(mA)") }
                CMotorDataFrame { id: motorData_speed; objectName: "motorData_speed"; value: page_motorContrl.liveTiles.speed || ""; x: 13; y: 80
                                  source: gConfig.motorDataSpeed; title: qsTr("速度(0.01Hz)") }
                CMotorDataFrame { id: motorData_position; objectName: "motorData_position"; value: page_motorContrl.liveTiles.position || ""; x: 13; y: 125
                                  source: gConfig.motorDataPosition; title: qsTr("位置(cnt)") }
                CMotorDataFrame { id: motorData_driveTemp; objectName: "motorData_driveTemp"; value: page_motorContrl.liveTiles.driveTemp || ""; x: 13; y: 170
                                  source: gConfig.motorDataDrivingTemp; title: qsTr("驱动温度(℃)") }
                CMotorDataFrame { id: motorData_busVoltage; objectName: "motorData_busVoltage"; value: page_motorContrl.liveTiles.busVoltage || ""; x: 13; y: 215
                                  source: gConfig.motorDataBusVoltage; title: qsTr("母线电压(V)") }
                CMotorDataFrame { id: motorData_kalmanCurrent; objectName: "motorData_kalmanCurrent"; value: page_motorContrl.liveTiles.kalmanCurrent || ""; x: 153; y: 35
                                  source: gConfig.motorDataFilterCurrent; title: qsTr("滤波电流(mA)") }
                CMotorDataFrame { id: motorData_torque; objectName: "motorData_torque"; value: page_motorContrl.liveTiles.torque || ""; x: 153; y: 80
                                  source: gConfig.motorDataTorque; title: qsTr("扭矩") }
                CMotorDataFrame { id: motorData_positionOut; objectName: "motorData_positionOut"; value: page_motorContrl.liveTiles.positionOut || ""; x: 153; y: 125
                                  source: gConfig.motorDataPositionOut; title: qsTr("输出端位置(cnt)") }
                CMotorDataFrame { id: motorData_motorTemp; objectName: "motorData_motorTemp"; value: page_motorContrl.liveTiles.motorTemp || ""; x: 153; y: 170
                                  source: gConfig.motorDataMotorTemp; title: qsTr("电机温度(℃)") }
            }

            Rectangle {
                id: rect_motorSelect
                width: parent.width
                height: column_left.height - rect_motorStatus.height - column_left.spacing
                radius: 8
                color: gConfig.rectContentColor
                RectangleTitleFrame { id: title_select; x: 13; y: 7; width: 48; height: 21; text: qsTr("设备选择") }
                Rectangle { y: 28; width: parent.width; height: 1; color: gConfig.rectSplitLineColor }
                CTableView {
                    id: tableView_motorSelect
                    objectName: "tableView_motorSelect"
                    x: 16
                    y: 28 + 16
                    width: rect_motorSelect.width - 27
                    height: rect_motorSelect.height - 28 - 29
                    color: "transparent"
                    titleModel: [qsTr("ID"), qsTr("型号"), qsTr("协议")]
                    model: tableModel_motor
                    columnWidthProvider: function (column) {
                        return column === 0 ? rect_motorSelect.width / 10
                             : column === 1 ? rect_motorSelect.width * 3 / 5 : rect_motorSelect.width / 5
                    }

                    function rowOrNull() {
                        return currentRow >= 0 && currentRow < tableModel_motor.rowCount
                                ? tableModel_motor.getRow(currentRow) : null
                    }
                    function getCurrentID() { var r = rowOrNull(); return r ? r.ID : -1 }
                    function getCurrentName() { var r = rowOrNull(); return r ? r.Name : "" }
                    function getCurrentType() { var r = rowOrNull(); return r ? r.TypeName : "" }
                    function getCtrlId() { return MotorOperMng.getCtrlIdByAppId(getCurrentID()) }
                    function setCurrentID(id) {
                        if (currentRow >= 0)
                            tableModel_motor.setData(tableModel_motor.index(currentRow, 0), "display", Number(id))
                        page_motorContrl.listChanged()
                    }

                    enabled: !pageController.listLocked
                    onCurrentRowChanged: {
                        treeView_setting.clearListModel()
                        pageController.selectJoint(currentRow >= 0 ? getCurrentID() : -1)
                        if (currentRow >= 0)
                            page_motorContrl.initTreeViewSettings()
                    }
                }
            }
        }

        Rectangle {
            id: rect_chart
            width: row_body.width - column_left.width - column_right.width - 2 * row_body.spacing
            height: row_body.height
            color: gConfig.rectBackGroundColor

            Item {
                id: row_tools
                objectName: "row_tools"
                x: 13
                width: parent.width - 26
                // The controls at the right take a second line when they do not fit beside the
                // run clock (at 1280 px with the PID button shown).
                readonly property real clockEnd: Math.max(text_startTime.x + text_startTime.width,
                                                          text_lostFrames.visible ? text_lostFrames.x + text_lostFrames.width : 0,
                                                          text_recording.visible ? text_recording.x + text_recording.width : 0)
                readonly property bool twoLines: toolButtons.width > width - clockEnd - 8
                height: twoLines ? 93 : 53
                CTextFrame {
                    id: text_startTime
                    objectName: "text_startTime"
                    y: (53 - height) / 2
                    width: 150
                    height: 32
                    titleWidth: 70
                    title: qsTr("启动时间") + ":"
                    value: "00:00:00"
                }
                // Frames for the joint that never reached its bus: shown once there are any.
                CTextFrame {
                    id: text_lostFrames
                    objectName: "text_lostFrames"
                    anchors.left: text_startTime.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: text_startTime.verticalCenter
                    width: 150
                    height: 32
                    titleWidth: 70
                    title: qsTr("丢帧") + ":"
                    value: String(pageController.lostFrames)
                    visible: value !== "0"
                }
                // The recording file could not be written: stays until the next run.
                CTextFrame {
                    id: text_recording
                    objectName: "text_recording"
                    anchors.left: text_lostFrames.visible ? text_lostFrames.right : text_startTime.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: text_startTime.verticalCenter
                    width: 150
                    height: 32
                    titleWidth: 70
                    title: qsTr("记录") + ":"
                    value: ""
                    visible: value !== ""
                }
                Row {
                    id: toolButtons
                    anchors.right: parent.right
                    y: row_tools.twoLines ? 53 : (53 - height) / 2
                    layoutDirection: Qt.RightToLeft
                    spacing: 8
                    height: 32
                    CRedButton {
                        objectName: "btn_clearData"
                        width: 107
                        height: 32
                        text: qsTr("清除数据")
                        enabled: page_motorContrl.isExportFile
                        onClicked: page_motorContrl.clearCollectedData()
                    }
                    CBasicButton {
                        id: button_exportData
                        objectName: "button_exportData"
                        width: 107
                        height: 32
                        text: qsTr("导出数据")
                        enabled: page_motorContrl.isExportFile
                        onClicked: dialog_export.openIn(FileOper.desktopFolder(),
                                                        [tableView_motorSelect.getCurrentName(), FileOper.fileStamp()], "csv")
                    }
                    CCheckBox {
                        id: check_axis
                        objectName: "check_axis"
                        width: 80
                        height: 32
                        text: "Axis"
                    }
                    CCheckBox {
                        id: check_i_kalman
                        objectName: "check_i_kalman"
                        width: 80
                        height: 32
                        text: qsTr("滤波电流")
                        visible: page_motorContrl.search_canType === 0
                    }
                    CBasicButton {
                        id: btn_pid
                        objectName: "btn_pid"
                        width: 80
                        height: 32
                        text: qsTr("分段式PID")
                        visible: page_motorContrl.adaptationPid === 1
                        onClicked: dialog_piecewise_pid.open()
                    }
                }
            }

            UdfWaveChartView {
                id: wChart
                objectName: "wChart"
                anchors.top: row_tools.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }

        Column {
            id: column_right
            width: 320
            height: row_body.height
            spacing: 13
            property int titleWidth: 125

            Rectangle {
                id: rect_motorParam
                width: parent.width
                height: 260
                radius: 5
                color: gConfig.rectContentColor
                RectangleTitleFrame { id: title_param; x: 13; y: 7; width: 48; height: 21; text: qsTr("参数设置") }
                CTreeView {
                    id: treeView_setting
                    objectName: "treeView_setting"
                    translationContext: "JointParameterRows"
                    x: 6.5
                    y: 28
                    width: rect_motorParam.width
                    height: rect_motorParam.height - 28 - 7
                    onUpdateCanID: function (canID) {
                        var oldCtrlId = tableView_motorSelect.getCtrlId()
                        tableView_motorSelect.setCurrentID(canID)
                        page_motorContrl.connectMotor(Number(canID))
                        MotorOperMng.sendControlCommand(tableView_motorSelect.getCtrlId(), MotorTypeHelper.SAVE_PARAMETER)
                        // The module answers under its new id only: the object of the old id goes.
                        var newCtrlId = tableView_motorSelect.getCtrlId()
                        if (oldCtrlId >= 0 && oldCtrlId !== newCtrlId)
                            MotorOperMng.rmvMotor(oldCtrlId)
                        treeView_setting.treeViewCtrlId = newCtrlId
                    }
                    onUpdateBaudRate: function (baudRate) {
                        page_motorContrl.search_baudRate = baudRate
                        page_motorContrl.saveParam = true
                        page_motorContrl.saveParamCanID = tableView_motorSelect.getCurrentID()
                        page_motorContrl.search()
                    }
                    onOpenPrompt: function (ret, type) { PromptDialog.openPrompt(mainWindow, ret, type) }
                }
            }

            Rectangle {
                id: rect_mode
                width: parent.width
                height: column_right.height - 273
                radius: 5
                color: gConfig.rectContentColor
                RectangleTitleFrame { id: title_mode; x: 13; y: 7; width: 48; height: 21; text: qsTr("基本模式") }

                Column {
                    id: column_workMode_can
                    objectName: "column_workMode_can"
                    visible: page_motorContrl.search_canType === 0
                    x: 12
                    y: 28 + 6
                    width: rect_mode.width - 24
                    height: rect_mode.height - 28 - 32 - 18
                    spacing: 13
                    CComboBox {
                        id: comboBox_runMode_can
                        objectName: "comboBox_runMode_can"
                        width: parent.width
                        height: 40
                        enabled: page_motorContrl.state !== "run"
                        model: ListModel {
                            id: runModeCanModel
                            ListElement { key: qsTr("电流模式"); value: 0 }
                            ListElement { key: qsTr("速度模式"); value: 1 }
                            ListElement { key: qsTr("位置模式"); value: 2 }
                            ListElement { key: qsTr("输出端位置模式"); value: 3 }
                            ListElement { key: qsTr("扭矩模式"); value: 4 }
                            ListElement { key: qsTr("轮廓位置模式"); value: 5 }
                            ListElement { key: qsTr("力位混合模式"); value: 6 }
                        }
                    }
                    Flickable {
                        width: parent.width
                        height: parent.height - 40 - parent.spacing
                        contentHeight: height
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar {}
                        Column {
                            width: parent.width
                            spacing: 8
                            CSpinBoxFrame { id: spinBox_current; objectName: "spinBox_current"; width: parent.width
                                titleWidth: column_right.titleWidth; editable: true; visible: comboBox_runMode_can.currentIndex === 0
                                title: qsTr("电流(mA):"); from: -100000; to: 100000; value: 0; stepSize: 20
                                onEnterPressed: function (text) { page_motorContrl.sendCanTarget(MotorTypeHelper.MODE_CURRENT, text) } }
                            CSpinBoxFrame { id: spinBox_speed; objectName: "spinBox_speed"; width: parent.width
                                titleWidth: column_right.titleWidth; editable: true; visible: comboBox_runMode_can.currentIndex === 1
                                title: qsTr("速度(0.01Hz):"); from: -100000; to: 100000; value: 0; stepSize: 20
                                onEnterPressed: function (text) { page_motorContrl.sendCanTarget(MotorTypeHelper.MODE_SPEED, text) } }
                            CSpinBoxFrame { id: spinBox_position; objectName: "spinBox_position"; width: parent.width
                                titleWidth: column_right.titleWidth; editable: true; visible: comboBox_runMode_can.currentIndex === 2
                                title: qsTr("位置(cnt):"); from: -2147483647; to: 2147483647; value: 100000; stepSize: 1000
                                onEnterPressed: function (text) { page_motorContrl.sendCanTarget(MotorTypeHelper.MODE_POSITION, text) } }
                            CSpinBoxFrame { id: spinBox_position_out; objectName: "spinBox_position_out"; width: parent.width
                                titleWidth: column_right.titleWidth; editable: true; visible: comboBox_runMode_can.currentIndex === 3
                                title: qsTr("输出端位置(cnt):"); from: -2147483647; to: 2147483647; value: 100000; stepSize: 1000
                                onEnterPressed: function (text) { page_motorContrl.sendCanTarget(MotorTypeHelper.MODE_POSITION_OUT, text) } }
                            CSpinBoxFrame { id: spinBox_torque; objectName: "spinBox_torque"; width: parent.width
                                titleWidth: column_right.titleWidth; editable: true; visible: comboBox_runMode_can.currentIndex === 4
                                title: qsTr("扭矩:"); from: -100000; to: 100000; value: 0; stepSize: 20
                                onEnterPressed: function (text) { page_motorContrl.sendCanTarget(MotorTypeHelper.MODE_TORQUE, text) } }
                            CComoMultSpinBoxFrame { id: spinBox_profile_position; objectName: "spinBox_profile_position"
                                width: parent.width; visible: comboBox_runMode_can.currentIndex === 5
                                titleWidth: column_right.titleWidth; titleWidth1: column_right.titleWidth
                                editable: true; editable1: true
                                title: qsTr("速度(0.01Hz):"); from: -10000; to: 10000; value: 15; stepSize: 1
                                title1: qsTr("位置(cnt):"); from1: -2147483647; to1: 2147483647; value1: 100000; stepSize1: 10000
                                onEnterPressed: function (text) { page_motorContrl.sendProfilePosition8(text1, text) }
                                onEnterPressed1: function (text) { page_motorContrl.sendProfilePosition8(text, spinBox_profile_position.text) } }
                            CCheckBoxFrame { id: checkBox_all_can; objectName: "checkBox_all_can"; width: parent.width
                                text: qsTr("全部开关") }
                        }
                    }
                }

                Column {
                    id: column_canopen_control
                    objectName: "column_canopen_control"
                    visible: page_motorContrl.search_canType === 2
                    x: 12
                    y: 28 + 6
                    width: rect_mode.width - 24
                    height: rect_mode.height - 28 - 32 - 18
                    spacing: 13
                    CComboBox {
                        id: comboBox_runMode_canopen
                        objectName: "comboBox_runMode_canopen"
                        width: parent.width
                        height: 40
                        enabled: page_motorContrl.state !== "run"
                        model: ListModel {
                            ListElement { key: qsTr("轮廓转矩模式"); value: 0 }
                            ListElement { key: qsTr("轮廓速度模式"); value: 1 }
                            ListElement { key: qsTr("轮廓位置模式"); value: 2 }
                            ListElement { key: qsTr("力位混合模式"); value: 3 }
                        }
                    }
                    Flickable {
                        width: parent.width
                        height: parent.height - 40 - parent.spacing
                        contentHeight: height
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        Column {
                            width: parent.width
                            spacing: 13
                            CSpinBoxFrame { id: spinBox_torque_canopen; objectName: "spinBox_torque_canopen"; width: parent.width
                                titleWidth: column_right.titleWidth; editable: true; visible: comboBox_runMode_canopen.currentIndex === 0
                                title: qsTr("电流(mA):"); from: -100000; to: 100000; value: 0; stepSize: 20
                                onEnterPressed: function (text) { page_motorContrl.sendCanOpenTarget(MotorTypeHelper.MODE_PROFILE_TORQUE, text) } }
                            CSpinBoxFrame { id: spinBox_speed_canopen; objectName: "spinBox_speed_canopen"; width: parent.width
                                titleWidth: column_right.titleWidth; editable: true; visible: comboBox_runMode_canopen.currentIndex === 1
                                title: qsTr("速度(0.01Hz):"); from: -100000; to: 100000; value: 0; stepSize: 20
                                onEnterPressed: function (text) { page_motorContrl.sendCanOpenTarget(MotorTypeHelper.MODE_PROFILE_SPEED, text) } }
                            CMultSpinBoxFrame { id: spinBox_profile_position_canopen; objectName: "spinBox_profile_position_canopen"
                                width: parent.width; visible: comboBox_runMode_canopen.currentIndex === 2
                                titleWidth: column_right.titleWidth; titleWidth1: column_right.titleWidth
                                editable: true; editable1: true
                                title: qsTr("速度(0.01Hz):"); from: -100000; to: 100000; value: 1000; stepSize: 20
                                title1: qsTr("位置(cnt):"); from1: -2147483647; to1: 2147483647; value1: 100000; stepSize1: 10000
                                onEnterPressed: function (text) { page_motorContrl.sendCanOpenTarget2(MotorTypeHelper.MODE_PROFILE_POSITION, text1, text, checked ? 1 : 0) }
                                onEnterPressed1: function (text) { page_motorContrl.sendCanOpenTarget2(MotorTypeHelper.MODE_PROFILE_POSITION, text, spinBox_profile_position_canopen.text, checked ? 1 : 0) } }
                            CMultSpinBoxFrame { id: spinBox_cyclic_position_canopen; objectName: "spinBox_cyclic_position_canopen"
                                width: parent.width; visible: comboBox_runMode_canopen.currentIndex === 3
                                titleWidth: column_right.titleWidth; titleWidth1: column_right.titleWidth
                                editable: true; editable1: true
                                title: qsTr("速度(0.01Hz):"); from: -100000; to: 100000; value: 0; stepSize: 20
                                title1: qsTr("位置(cnt):"); from1: -2147483647; to1: 2147483647; value1: 100000; stepSize1: 10000
                                onEnterPressed: function (text) { page_motorContrl.sendCanOpenTarget2(MotorTypeHelper.MODE_CYCLIC_SYNCHRONOUS_POSITION, text1, text, checked ? 1 : 0) }
                                onEnterPressed1: function (text) { page_motorContrl.sendCanOpenTarget2(MotorTypeHelper.MODE_CYCLIC_SYNCHRONOUS_POSITION, text, spinBox_cyclic_position_canopen.text, checked ? 1 : 0) } }
                            CCheckBoxFrame { id: checkBox_all_canopen; objectName: "checkBox_all_canopen"; width: parent.width
                                text: qsTr("全部开关") }
                        }
                    }
                }

                CBasicButton {
                    id: btn_motor_control
                    objectName: "btn_motor_control"
                    x: 12
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 11
                    width: rect_mode.width - 24
                    height: 32
                    text: page_motorContrl.state === "run" ? qsTr("停止电机") : qsTr("启动电机")
                    enabled: page_motorContrl.state === "run_idle" || page_motorContrl.state === "run"
                    onClicked: page_motorContrl.clickMotorControl()
                }
            }
        }
    }

    BusyIndicator {
        id: busy
        objectName: "busy"
        anchors.centerIn: parent
        z: 10
        visible: page_motorContrl.state === "search_device" || page_motorContrl.state === "export_file"
        running: visible
    }

    DialogSearchMotor {
        id: dialog_search_motor
        objectName: "dialog_search_motor"
        onSigSearch: function (deviceIndex, channel, type, baudRate, timeOut, startID, endID) {
            if (page_motorContrl.state === "search_device")
                return
            page_motorContrl.search_devIndex = deviceIndex
            page_motorContrl.search_canIndex = channel
            page_motorContrl.search_canType = type
            page_motorContrl.search_baudRate = baudRate
            page_motorContrl.search_timeOut = timeOut
            page_motorContrl.search_startID = startID
            page_motorContrl.search_endID = endID
            page_motorContrl.search()
        }
    }
    DialogBaudRateDetection {
        id: dialog_baudRate_detection
        objectName: "dialog_baudRate_detection"
        onSigDetectionTrigger: {
            tableModel_motor.clear()
            page_motorContrl.listChanged()
        }
    }
    DialogMotorErrorInfo {
        id: dialog_motor_error
        objectName: "dialog_motor_error"
        onSigStop: if (page_motorContrl.state === "run") btn_motor_control.clicked()
    }
    DialogPiecewisePID {
        id: dialog_piecewise_pid
        objectName: "dialog_piecewise_pid"
    }
    DialogFile {
        id: dialog_export
        objectName: "dialog_export"
        title: qsTr("导出文件")
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: ["csv files (*.csv)"]
        onAccepted: page_motorContrl.exportTo(dialog_export.currentFile)
    }
}
