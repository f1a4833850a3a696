import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import MotorTypeHelper 1.0
import "../../components"
import "../../components/basic"
import "../../components/basic/hand"
import "../../components/basic/rect"
import "../../dialogs"
import "../../js/PromptDialog.js" as PromptDialog
import "../../js/QmlLog.js" as QmlLog

// How fast one joint follows a step: the run command goes out, the mode's feedback is sampled
// every period from the facade's cache, and the clock stops at the first sample inside the band.
// Every sample is a row of this window's own result table in FileOper.
CWindow {
    id: dialogGetTime
    width: 330
    height: 700
    visible: false
    title: qsTr("响应测试 ") + dialogCtrlName
    tcolor: gConfig.armtitleTextColor
    tbold: true

    property int dialogCtrlId: 0
    property int dialogCanType: 0
    property string dialogCtrlName: ""
    property var obj3D: null
    property var beginTime: null
    property var endTime: null
    property bool isMoveBack: false
    property bool isStoped: true
    property int maxspeed: 0
    property int lastNum: 0
    // The joint's count of feedback answers when the run's command went out: a cached value with
    // no answer since is the joint before the run, which neither ends the run nor counts as a stall.
    property int answersAtStart: -1

    readonly property bool ownProtocol: dialogCanType === 0 || dialogCanType === 4 || dialogCanType === 5
    // This window's rows in FileOper: its exports and clears never touch another window's.
    property string rowTable: ""
    // The last refusal shown, so a bad name is reported once and not at every leg.
    property string shownRefusal: ""

    readonly property var modes: [
        { mode: MotorTypeHelper.MODE_CURRENT, type: MotorTypeHelper.GET_I_Q },
        { mode: MotorTypeHelper.MODE_SPEED, type: MotorTypeHelper.GET_SPEED },
        { mode: MotorTypeHelper.MODE_POSITION, type: MotorTypeHelper.GET_CURRENT_POSITION },
        { mode: MotorTypeHelper.MODE_POSITION_OUT, type: MotorTypeHelper.GET_CURRENT_POSITION_OUT },
        { mode: MotorTypeHelper.MODE_TORQUE, type: MotorTypeHelper.GET_TORQUE }
    ]

    function entry() { return comboBox_runMode_can.currentIndex }
    function getType(index) { return index >= 0 && index < modes.length ? modes[index].type : modes[0].type }
    function getspValue(index) {
        var fields = [spinBox_current, spinBox_speed, spinBox_position, spinBox_position_out, spinBox_torque]
        return index >= 0 && index < fields.length ? fields[index].value : 0
    }
    function getOriValue() {
        return (entry() === 2 || !isStoped) ? text_duration.tarValue : 0
    }
    // The joint's name in command lines: its workspace model's, else the facade's.
    function commandName() {
        return obj3D && obj3D.objName !== undefined && obj3D.objName !== "" ? String(obj3D.objName) : dialogCtrlName
    }
    function sendLimits(value) {
        var name = commandName()
        var maxLine = CompositeSys.composeMmlLine("SET SPEEDPARA", name, "MAX_SPEED", [["MaxSpeed", String(value)]])
        var minLine = CompositeSys.composeMmlLine("SET SPEEDPARA", name, "MIN_SPEED", [["MinSpeed", String(-value)]])
        if (maxLine.line === "" || minLine.line === "") {
            var reason = maxLine.reason !== "" ? maxLine.reason : minLine.reason
            if (reason !== shownRefusal) {
                shownRefusal = reason
                PromptDialog.openPrompt(dialogGetTime, reason, "warning")
            }
            return
        }
        CompositeSys.executeCommandList(maxLine.line, 1)
        CompositeSys.executeCommandList(minLine.line, 1)
    }
    function setSpeed() {
        if (isMoveBack) {
            sendLimits(spinbox_repeat.cnt % 2 === 1 ? spinbox_maxspeed_tar1.value : spinbox_maxspeed_tar2.value)
            return
        }
        if (maxspeed !== maxspeed_row.value) {
            maxspeed = maxspeed_row.value
            sendLimits(maxspeed)
        }
    }
    function markFeedback() {
        answersAtStart = CompositeSys.getLocalParaAnswers(dialogCtrlId, getType(entry()))
    }
    function addRow(elapsed) {
        FileOper.addDataToCSV(text_duration.oriValue, text_duration.tarValue, text_duration.lastValue, elapsed, rowTable)
    }

    // A re-send after a stall keeps the run's start time: the stall belongs to the response.
    function startTime(mode, value, reSend) {
        if (!reSend) {
            beginTime = new Date()
            text_duration.duration = 0
            text_duration.oriValue = getOriValue()
            markFeedback()
        }
        isStoped = false
        if (mode === MotorTypeHelper.MODE_POSITION)
            setSpeed()
        CompositeSys.setRunMode(dialogCtrlId, mode, value)
        if (!reSend)
            text_duration.tarValue = value
        timer_getPara.start()
        timer_timeout.start()
    }
    function startMove(index, value, reSend) {
        var i = index >= 0 && index < modes.length ? index : 0
        startTime(modes[i].mode, value, reSend === true)
    }
    function sampleStep() {
        var num = CompositeSys.getLocalPara(dialogCtrlId, getType(entry()))
        var fresh = CompositeSys.getLocalParaAnswers(dialogCtrlId, getType(entry())) !== answersAtStart
        text_duration.lastValue = num
        if (fresh && Math.abs(lastNum - num) < 5 && Math.abs(lastNum - text_duration.tarValue) > 300)
            startMove(entry(), text_duration.tarValue, true)
        endTime = new Date()
        addRow(endTime - beginTime)
        lastNum = num
        var tolerance = spinbox_range.value
        if (fresh && text_duration.tarValue - tolerance <= num && num <= text_duration.tarValue + tolerance)
            stopTime()
    }
    function stopTime() {
        timer_getPara.stop()
        timer_readPara.stop()
        endTime = new Date()
        text_duration.duration = endTime - beginTime
        addRow(text_duration.duration)
        setFinished()
    }
    function setFinished() {
        timer_finished.interval = spinbox_repeat.cnt % 2 === 1 ? spinbox_stoptime1.value : spinbox_stoptime2.value
        timer_finished.start()
    }
    function infoInit() {
        timer_getPara.stop()
        timer_readPara.stop()
        text_duration.oriValue = 0
        text_duration.tarValue = 0
        text_duration.lastValue = 0
        text_duration.duration = 0
    }
    function moveBackStep() {
        if (timer_moveback.isFinished && spinbox_repeat.cnt < spinbox_repeat.value) {
            spinbox_repeat.cnt += 1
            startMove(entry(), spinbox_repeat.cnt % 2 === 1 ? spinbox_tar1.value : spinbox_tar2.value)
            timer_moveback.isFinished = false
        }
        if (spinbox_repeat.cnt >= spinbox_repeat.value) {
            isMoveBack = false
            timer_moveback.stop()
        }
    }
    function startMoveBack() {
        spinbox_repeat.cnt = 0
        isMoveBack = true
        timer_moveback.start()
    }
    function stopMotor() {
        timer_getPara.stop()
        timer_readPara.stop()
        timer_moveback.stop()
        timer_moveback.isFinished = true
        isMoveBack = false
        CompositeSys.setRunMode(dialogCtrlId, MotorTypeHelper.MODE_STOP, 0)
        isStoped = true
        if (entry() !== 1)
            return
        // the run-out of a speed run to standstill, measured as a move to 0
        beginTime = new Date()
        markFeedback()
        text_duration.duration = 0
        text_duration.oriValue = text_duration.lastValue
        isStoped = false
        text_duration.tarValue = 0
        timer_getPara.start()
        timer_timeout.start()
    }
    // True when the file was written; a failed export says why and leaves any old file whole.
    function exportTo(url) {
        var path = FileOper.toLocalFilePath(String(url))
        if (path === "")
            return false
        if (FileOper.csvRowCount(rowTable) === 0) {
            PromptDialog.openPrompt(dialogGetTime, qsTr("没有可导出的数据"), "warning")
            return false
        }
        if (!FileOper.exportCSV(path, rowTable)) {
            PromptDialog.openPrompt(dialogGetTime, qsTr("导出失败，文件无法写入: ") + path, "warning")
            return false
        }
        return true
    }
    // The hidden CANopen column: servo on, then the profile or cyclic mode with its values.
    function sendCanOpen(index, value, value1, immediate) {
        var modesCanOpen = [MotorTypeHelper.MODE_PROFILE_TORQUE, MotorTypeHelper.MODE_PROFILE_SPEED,
                            MotorTypeHelper.MODE_PROFILE_POSITION, MotorTypeHelper.MODE_CYCLIC_SYNCHRONOUS_POSITION]
        CompositeSys.sendControlCommand(dialogCtrlId, MotorTypeHelper.SERVO_POSER_ON)
        if (index < 2)
            CompositeSys.setRunMode(dialogCtrlId, modesCanOpen[index], value)
        else
            CompositeSys.setRunMode(dialogCtrlId, modesCanOpen[index], value, value1, immediate)
    }

    onOpened: {
        x = mainWindow.x + mainWindow.width - width - 20
        y = mainWindow.y + 62
    }
    onClosed: sigDelete()
    Component.onCompleted: rowTable = "responseTime:" + dialogCtrlId + ":" + Date.now() + ":" + Math.random().toString(36).slice(2)
    // Nobody can export the rows of a window that is gone.
    Component.onDestruction: FileOper.clearCSVData(rowTable)

    WinVisibleCtrl { ctrlTarget: dialogGetTime }

    // A repeating Timer of interval 0 never fires in Qt 6.4: a period of 0 samples as fast as a
    // timer runs instead of never.
    readonly property int samplePeriod: Math.max(1, spinbox_time.value)

    Timer {
        id: timer_getPara
        interval: dialogGetTime.samplePeriod
        repeat: true
        onTriggered: CompositeSys.getParameter(dialogGetTime.dialogCtrlId, [dialogGetTime.getType(dialogGetTime.entry())])
    }
    Timer {
        id: timer_timeout
        interval: 4
        onTriggered: timer_readPara.start()
    }
    Timer {
        id: timer_readPara
        interval: dialogGetTime.samplePeriod
        repeat: true
        onTriggered: dialogGetTime.sampleStep()
    }
    Timer {
        id: timer_finished
        onTriggered: timer_moveback.isFinished = true
    }
    Timer {
        id: timer_moveback
        interval: 200
        repeat: true
        property bool isFinished: true
        onTriggered: dialogGetTime.moveBackStep()
    }

    DialogFile {
        id: saveFileDialog
        objectName: "saveFileDialog"
        title: qsTr("Save File as")
        fileMode: Platform.FileDialog.SaveFile
        // Local URLs made by the file utilities: "file:///" + "/opt/..." names no folder, and the
        // dialog would open in the working folder with no name.
        currentFile: FileOper.toLocalFileUrl(FileOper.getAppDirPath() + "/data/data.csv")
        folder: FileOper.toLocalFileUrl(FileOper.getAppDirPath() + "/data")
        defaultSuffix: "csv"
        nameFilters: [qsTr("CSV files(*.csv)")]
        onAccepted: dialogGetTime.exportTo(file)
        onRejected: console.log(QmlLog.category, "Save dialog was canceled")
    }

    Column {
        id: runColumn
        objectName: "runColumn"
        visible: dialogGetTime.ownProtocol
        x: 13
        y: 50
        width: dialogGetTime.width - 26
        height: dialogGetTime.height - y - bottomBar.height - 10
        spacing: 10

        CComboBox {
            id: comboBox_runMode_can
            objectName: "comboBox_runMode_can"
            width: parent.width
            height: 40
            enabled: !dialogGetTime.isMoveBack
            model: ListModel {
                ListElement { key: qsTr("电流模式") }
                ListElement { key: qsTr("速度模式") }
                ListElement { key: qsTr("位置模式") }
                ListElement { key: qsTr("输出端位置模式") }
                ListElement { key: qsTr("扭矩模式") }
            }
            onCurrentIndexChanged: {
                dialogGetTime.infoInit()
                if (currentIndex === 1)
                    dialogGetTime.sendLimits(9999)
            }
        }
        PinkMod {
            id: text_duration
            objectName: "text_duration"
            width: parent.width
            height: width * 0.3
            onSigClear: FileOper.clearCSVData(dialogGetTime.rowTable)
            onSigOutput: saveFileDialog.openIn(FileOper.getAppDirPath() + "/data", ["data"], "csv")
        }
        Flickable {
            width: parent.width
            height: parent.height - comboBox_runMode_can.height - text_duration.height - 2 * parent.spacing
            contentHeight: cards.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: cards
                width: parent.width
                spacing: 10

                PinkModule {
                    width: parent.width
                    height: singleRun.height + 20
                    Column {
                        id: singleRun
                        y: 10
                        width: parent.width
                        SpinboxRow { id: spinBox_current; objectName: "spinBox_current"; width: parent.width; editable: true; title: qsTr("电流(mA):"); from: -100000; to: 100000; stepSize: 20; value: 0; visible: comboBox_runMode_can.currentIndex === 0 }
                        SpinboxRow { id: spinBox_speed; objectName: "spinBox_speed"; width: parent.width; editable: true; title: qsTr("速度(0.01Hz):"); from: -100000; to: 100000; stepSize: 20; value: 0; visible: comboBox_runMode_can.currentIndex === 1 }
                        SpinboxRow { id: spinBox_position; objectName: "spinBox_position"; width: parent.width; editable: true; title: qsTr("位置(cnt):"); from: -2147483647; to: 2147483647; stepSize: 1000; value: 100000; visible: comboBox_runMode_can.currentIndex === 2 }
                        SpinboxRow { id: spinBox_position_out; objectName: "spinBox_position_out"; width: parent.width; editable: true; title: qsTr("输出端位置(cnt):"); from: -2147483647; to: 2147483647; stepSize: 1000; value: 100000; visible: comboBox_runMode_can.currentIndex === 3 }
                        SpinboxRow { id: spinBox_torque; objectName: "spinBox_torque"; width: parent.width; editable: true; title: qsTr("扭矩:"); from: -100000; to: 100000; stepSize: 20; value: 0; visible: comboBox_runMode_can.currentIndex === 4 }
                        CSplitLine { x: 18; width: parent.width - 36; height: 1; color: gConfig.rectSplitLineColor }
                        SpinboxRow { id: maxspeed_row; objectName: "maxspeed_row"; width: parent.width; editable: true; title: qsTr("最大速度"); from: -100000; to: 100000; stepSize: 10; value: 0; visible: comboBox_runMode_can.currentIndex === 2 }
                        SpinboxRow { id: spinbox_range; objectName: "spinbox_range"; width: parent.width; editable: true; title: qsTr("误差范围"); from: 0; to: 100; stepSize: 1; value: 30 }
                        SpinboxRow { id: spinbox_time; objectName: "spinbox_time"; width: parent.width; editable: true; title: qsTr("采样周期"); from: 0; to: 100; stepSize: 1; value: 20 }
                        Item {
                            width: parent.width
                            height: 50
                            HandButtonGrey {
                                objectName: "button_run"
                                width: 120
                                height: 32
                                anchors.centerIn: parent
                                text: qsTr("运行")
                                available: !dialogGetTime.isMoveBack
                                onClicked: dialogGetTime.startMove(dialogGetTime.entry(), dialogGetTime.getspValue(dialogGetTime.entry()))
                            }
                        }
                    }
                }
                PinkModule {
                    width: parent.width
                    height: series.height + 20
                    Column {
                        id: series
                        y: 10
                        width: parent.width
                        SpinboxRow { id: spinbox_tar1; objectName: "spinbox_tar1"; width: parent.width; editable: true; title: qsTr("目标1"); from: -100000000; to: 100000000; stepSize: 10; value: 0 }
                        SpinboxRow { id: spinbox_maxspeed_tar1; objectName: "spinbox_maxspeed_tar1"; width: parent.width; editable: true; title: qsTr("最大速度1:"); from: 0; to: 9999; stepSize: 100; value: 2000; visible: comboBox_runMode_can.currentIndex === 2 }
                        SpinboxRow { id: spinbox_stoptime1; objectName: "spinbox_stoptime1"; width: parent.width; editable: true; title: qsTr("停留时间1:"); from: 0; to: 10000; stepSize: 10; value: 1000 }
                        CSplitLine { x: 18; width: parent.width - 36; height: 1; color: gConfig.rectSplitLineColor }
                        SpinboxRow { id: spinbox_tar2; objectName: "spinbox_tar2"; width: parent.width; editable: true; title: qsTr("目标2"); from: -100000000; to: 100000000; stepSize: 10; value: 0 }
                        SpinboxRow { id: spinbox_maxspeed_tar2; objectName: "spinbox_maxspeed_tar2"; width: parent.width; editable: true; title: qsTr("最大速度2:"); from: 0; to: 9999; stepSize: 100; value: 2000; visible: comboBox_runMode_can.currentIndex === 2 }
                        SpinboxRow { id: spinbox_stoptime2; objectName: "spinbox_stoptime2"; width: parent.width; editable: true; title: qsTr("停留时间2:"); from: 0; to: 10000; stepSize: 10; value: 1000 }
                        CSplitLine { x: 18; width: parent.width - 36; height: 1; color: gConfig.rectSplitLineColor }
                        SpinboxRow { id: spinbox_repeat; objectName: "spinbox_repeat"; width: parent.width; editable: true; title: qsTr("往复运动:"); from: 0; to: 100; stepSize: 1; value: 1; cntTxtVisible: true }
                        Item {
                            width: parent.width
                            height: 50
                            HandButtonGrey {
                                id: button_satrt
                                objectName: "button_satrt"
                                width: 120
                                height: 32
                                anchors.centerIn: parent
                                text: qsTr("往复运行")
                                available: !dialogGetTime.isMoveBack
                                onClicked: dialogGetTime.startMoveBack()
                            }
                        }
                    }
                }
            }
        }
    }

    // The CANopen column, kept but never shown.
    Column {
        id: canOpenColumn
        objectName: "canOpenColumn"
        visible: false
        x: 13
        y: 50
        width: dialogGetTime.width - 26
        spacing: 10

        CComboBox {
            id: comboBox_runMode_canopen
            objectName: "comboBox_runMode_canopen"
            width: parent.width
            height: 40
            model: ListModel {
                ListElement { key: qsTr("轮廓转矩模式") }
                ListElement { key: qsTr("轮廓速度模式") }
                ListElement { key: qsTr("轮廓位置模式") }
                ListElement { key: qsTr("周期位置模式") }
            }
        }
        SpinboxRow {
            objectName: "canopen_torque"
            width: parent.width
            editable: true
            visible: comboBox_runMode_canopen.currentIndex === 0
            title: qsTr("电流(mA):"); from: -100000; to: 100000; stepSize: 20
            onEnterPressed: function (val) { dialogGetTime.sendCanOpen(0, val) }
        }
        SpinboxRow {
            objectName: "canopen_speed"
            width: parent.width
            editable: true
            visible: comboBox_runMode_canopen.currentIndex === 1
            title: qsTr("速度(0.01Hz):"); from: -100000; to: 100000; stepSize: 20
            onEnterPressed: function (val) { dialogGetTime.sendCanOpen(1, val) }
        }
        Repeater {
            model: 2
            CMultSpinBoxFrame {
                id: frame
                objectName: index === 0 ? "canopen_profile_position" : "canopen_cyclic_position"
                width: canOpenColumn.width
                visible: comboBox_runMode_canopen.currentIndex === index + 2
                title: qsTr("速度(0.01Hz):"); from: -100000; to: 100000; stepSize: 20; editable: true
                title1: qsTr("位置(cnt):"); from1: -2147483647; to1: 2147483647; value1: 100000; stepSize1: 10000; editable1: true
                onEnterPressed: function (val) { dialogGetTime.sendCanOpen(index + 2, val, frame.value1, frame.checked ? 1 : 0) }
                onEnterPressed1: function (val) { dialogGetTime.sendCanOpen(index + 2, frame.value, val, frame.checked ? 1 : 0) }
            }
        }
    }

    Rectangle {
        id: bottomBar
        width: parent.width
        height: 56
        anchors.bottom: parent.bottom
        radius: 10
        color: gConfig.dialogBottomColor
        CBasicButton {
            objectName: "button_stop"
            width: 150
            height: 32
            anchors.centerIn: parent
            text: qsTr("停止电机")
            onClicked: dialogGetTime.stopMotor()
        }
    }
}
