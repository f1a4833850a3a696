import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.platform as Platform
import MotorTypeHelper 1.0
import "../../components/basic"
import "../../components/basic/hand"
import "../../dialogs"
import "../../js/FrictionRecord.js" as Friction
import "../../js/QmlLog.js" as QmlLog

// The static (breakaway) friction test of one joint: in PT mode with zero stiffness and damping
// the torque rises step by step until the output moves, forward and then reverse, for a number
// of groups; the record of a run is exported as CSV.
Item {
    id: pageFrictionTest
    height: 600

    property int dialogCtrlId: 0
    property string dialogCtrlName: ""
    // Set by the window when the page is the selected one.
    property bool isShow: true
    // The window's run of all pages; a page's own start waits for it to end.
    property bool isGlobalTesting: false

    property real moveThreshold: 0.02
    property real torqueStep: 0.1
    property int sendInterval: 50
    property int testGroupCount: 5

    property string motorModel: ""
    property int redecRatio: 101
    property real motorKT: 0.1
    property real minTorque: -10.0
    property real maxTorque: 10.0
    property real minCurrent: -10.0
    property real maxCurrent: 10.0
    property int tmvType: 0

    property bool isTesting: false
    property int testDirection: 1
    property real currentTorque: 0
    property real initialPosition: 0
    property real currentPosition: 0
    property real currentSpeed: 0
    property int currentTestGroup: 0
    property bool isGroupReset: false
    property real frictionPositive: 0
    property real frictionNegative: 0
    property real avgFriction: 0
    property real totalPositiveFriction: 0
    property real totalNegativeFriction: 0
    property real avgPositiveFriction: 0
    property real avgNegativeFriction: 0
    property real overallAvgFriction: 0
    property real overallAvgCurrent: 0
    readonly property real targetPosition: 0.0
    readonly property real targetSpeed: 0.0
    property bool motorParametersRequested: false

    // The joint's 8-byte command mode before the run switched it to PT frames; put back at the
    // end, as profile position in 8-byte commands is refused while it stays 0. -1: nothing to do.
    // PT replies within the present direction: a direction without any measured nothing.
    property int directionReplies: 0
    property int noReplyDirections: 0

    property var testData: []
    property var testParameters: ({})
    property var testGroupResults: []
    property var testResults: null
    property string exportCsvContent: ""

    property string statusText: qsTr("等待开始测试")
    property string progressText: ""
    property string warningText: ""

    readonly property var actTypeDescripeMap: CompositeSys.actuatorModelTable("frictionTest")

    function nowStamp() { return Friction.timeStamp(new Date()) }
    function groupText() { return qsTr("第") + currentTestGroup }
    function fmt(value, digits) { return isNaN(value) ? "--" : Number(value).toFixed(digits) }

    function isMotorModelRetrieved() { return motorModel !== "" }
    function getMotorInfoString() {
        return dialogCtrlName + (isMotorModelRetrieved() ? " (" + motorModel + ")" : qsTr(" (型号未获取)"))
    }
    function getMotorParamsByModel(model) { return Friction.motorParamsByModel(model) }

    // The torque limits the run's PT sets carry, as the joint's road gave them at the start: on
    // the module's own protocol those the module holds, which its frames are unpacked over.
    property var runTorqueLimits: null

    // A set the joint's road refuses (it says why) ends a run: the ramp would go on to the torque
    // limit without a frame reaching the joint and take that limit for the friction.
    function setPTModePara(targetPos, targetSpd, targetTorque) {
        var limits = runTorqueLimits !== null ? runTorqueLimits : { minTorque: minTorque, maxTorque: maxTorque }
        var r = CompositeSys.setPTModePara(dialogCtrlId, tmvType, 0.0, 0.0, targetPos, targetSpd, targetTorque, motorKT,
                                           redecRatio, limits.minTorque, limits.maxTorque, minCurrent, maxCurrent, 0, 0)
        if (r < 0 && isTesting) {
            // The joint took no set: the stop sends none either.
            isTesting = false
            stopFrictionTest()
            statusText = qsTr("关节未接受力位混合参数，测试已停止")
        }
        return r
    }
    function setPTModeParameters(targetPos, targetSpd, targetTorque) { setPTModePara(targetPos, targetSpd, targetTorque) }
    // A set of a run: false once a refusal has ended the run.
    function runSet(targetPos, targetSpd, targetTorque) {
        setPTModePara(targetPos, targetSpd, targetTorque)
        return isTesting
    }

    // Joint data from a parameter answer, applied between two ticks (the next pass of the event
    // loop), so a tick never sees half of it.
    property var pendingJointData: ({})
    function applyJointData(object) {
        var pending = pendingJointData
        var type = object["MOTOR_ACTUATOR_TYPE"]
        if (type !== undefined && type !== "无") {
            var row = actTypeDescripeMap[String(Number(type))]
            if (row !== undefined && row.description !== undefined) {
                pending.model = row.description
                pending.actuator = Number(type)
                pending.params = getMotorParamsByModel(row.description)
            }
        }
        var ratio = object["GET_REDUC_RATIO"]
        if (ratio !== undefined && ratio !== "无" && !isNaN(Number(ratio)))
            pending.ratio = Number(ratio)
        pendingJointData = pending
        if (pending.model !== undefined || pending.ratio !== undefined)
            jointDataTimer.restart()
    }
    function applyPendingJointData() {
        var p = pendingJointData
        pendingJointData = {}
        if (p.model !== undefined) {
            motorModel = p.model
            tmvType = p.actuator
            motorKT = p.params.kt
            minTorque = p.params.minTorque
            maxTorque = p.params.maxTorque
            minCurrent = p.params.minCurrent
            maxCurrent = p.params.maxCurrent
            warningText = p.params.fallback
                    ? qsTr("警告：型号") + " " + p.model + " " + qsTr("无参数表，使用默认KT 1.0和±10 Nm") : ""
        }
        if (p.ratio !== undefined)
            redecRatio = p.ratio
    }

    // A reason the settings cannot run, or "".
    function settingsRefusal() {
        if (!(testGroupCount >= 1))
            return qsTr("测试组数必须至少为1")
        if (!(motorKT * redecRatio > 0))
            return qsTr("KT与减速比的乘积必须大于0")
        if (!(torqueStep > 0) || !(moveThreshold > 0) || !(sendInterval > 0) || isNaN(maxTorque))
            return qsTr("测试参数无效")
        return ""
    }

    function stopTimers() {
        testTimer.stop()
        startTimer.stop()
        resetTimer.stop()
        reverseStartTimer.stop()
    }

    function startFrictionTest() {
        var refusal = settingsRefusal()
        if (refusal !== "") {
            statusText = refusal
            return false
        }
        // The ramps reach +-maxTorque; a joint that cannot be given them is not tested (the
        // road says why and what to change).
        var limits = CompositeSys.ptRunLimits(dialogCtrlId, minTorque, maxTorque, maxTorque)
        if (!limits.ok) {
            statusText = qsTr("关节未接受力位混合参数，测试未开始")
            return false
        }
        // The settings the run changes are kept to be put back however it ends; a joint whose
        // settings were never read is not tested (the refusal is said by the joint's road).
        if (CompositeSys.keepJointSettings(dialogCtrlId, [MotorTypeHelper.SET_ENCODER_COMMAND_MODE,
                                                          MotorTypeHelper.SET_FORCE_KP,
                                                          MotorTypeHelper.SET_FORCE_KD]) !== 0) {
            statusText = qsTr("未读到当前的控制模式与力控增益，测试未开始")
            return false
        }
        // A start during a run (the window's start of all pages) begins afresh.
        stopTimers()
        runTorqueLimits = { minTorque: limits.minTorque, maxTorque: limits.maxTorque }
        isTesting = true
        currentTorque = 0
        initialPosition = 0
        currentPosition = 0
        currentSpeed = 0
        testData = []
        testResults = null
        testGroupResults = []
        currentTestGroup = 1
        totalPositiveFriction = 0
        totalNegativeFriction = 0
        avgPositiveFriction = 0
        avgNegativeFriction = 0
        overallAvgFriction = 0
        overallAvgCurrent = 0
        isGroupReset = false
        noReplyDirections = 0
        testParameters = { motorModel: motorModel, motorKT: motorKT, redecRatio: redecRatio, minTorque: minTorque,
                           maxTorque: maxTorque, minCurrent: minCurrent, maxCurrent: maxCurrent,
                           moveThreshold: moveThreshold, torqueStep: torqueStep, sendInterval: sendInterval,
                           testStartTime: nowStamp() }
        testDirection = 1
        frictionPositive = 0
        frictionNegative = 0
        avgFriction = 0
        directionReplies = 0
        CompositeSys.setParameter(dialogCtrlId, MotorTypeHelper.SET_ENCODER_COMMAND_MODE, 0)
        CompositeSys.setParameter(dialogCtrlId, MotorTypeHelper.SET_FORCE_KP, 0)
        CompositeSys.setParameter(dialogCtrlId, MotorTypeHelper.SET_FORCE_KD, 0)
        if (!runSet(0.0, 0.0, 0.0))
            return false
        startTimer.start()
        statusText = qsTr("开始") + groupText() + qsTr("组测试，获取初始位置中...")
        progressText = ""
        return true
    }

    function onStartWaitExpired() {
        if (Friction.startPositionValid(currentPosition, true)) {
            initialPosition = currentPosition
            directionReplies = 0
            testTimer.start()
            statusText = groupText() + qsTr("组测试中...")
        } else {
            startTimer.interval = 500
            startTimer.start()
            if (!runSet(0.0, 0.0, 0.0))
                return
            statusText = qsTr("等待位置数据...")
        }
    }

    // The friction of a direction without a single reply is unknown, not the torque limit.
    function directionFriction(value) {
        if (directionReplies > 0)
            return value
        noReplyDirections += 1
        warningText = groupText() + qsTr("组未收到关节应答，该方向摩擦力无效")
        return NaN
    }

    function updateTest() {
        if (!isTesting)
            return
        currentTorque += torqueStep
        if (currentTorque > maxTorque) {
            endDirection(directionFriction(maxTorque))
            return
        }
        var torque = currentTorque * testDirection
        if (!runSet(0.0, 0.0, torque))
            return
        var change = Math.abs(currentPosition - initialPosition)
        testData.push({ timestamp: nowStamp(), currentTorque: currentTorque, actualTorque: torque,
                        currentPosition: currentPosition, initialPosition: initialPosition, positionChange: change,
                        currentSpeed: currentSpeed, testDirection: testDirection, isTesting: true })
        if (change >= moveThreshold) {
            endDirection(directionFriction(currentTorque - torqueStep))
            return
        }
        progressText = groupText() + qsTr("组 - 当前扭矩: ") + torque.toFixed(2) + qsTr(" Nm, 位置变化: ")
                + change.toFixed(4) + " rad" + (testDirection === 1 ? " (正向)" : " (反向)")
    }

    function endDirection(friction) {
        if (testDirection === 1) {
            frictionPositive = friction
            startNegativeTest()
        } else {
            frictionNegative = friction
            finishTest()
        }
    }

    function startNegativeTest() {
        testTimer.stop()
        if (!runSet(targetPosition, targetSpeed, 0.0))
            return
        statusText = groupText() + qsTr("组正向测试完成，复位中...")
        progressText = groupText() + qsTr("组正向摩擦力: ") + fmt(frictionPositive, 3) + " Nm"
        isGroupReset = false
        resetTimer.start()
    }

    function onResetExpired() {
        if (isGroupReset) {
            startNextGroupTest()
            return
        }
        testDirection = -1
        currentTorque = 0
        statusText = groupText() + qsTr("组获取反向初始位置...")
        if (!runSet(targetPosition, targetSpeed, 0.0))
            return
        reverseStartTimer.start()
    }

    function onReverseWaitExpired() {
        if (Friction.startPositionValid(currentPosition, false)) {
            initialPosition = currentPosition
            directionReplies = 0
            testTimer.start()
            statusText = groupText() + qsTr("组反向测试中...")
        } else {
            reverseStartTimer.interval = 500
            reverseStartTimer.start()
            statusText = qsTr("等待反向位置数据...")
        }
    }

    function finishTest() {
        avgFriction = Friction.groupAverage(frictionPositive, frictionNegative)
        testGroupResults.push({ groupNumber: currentTestGroup, frictionPositive: frictionPositive,
                                frictionNegative: frictionNegative, avgFriction: avgFriction, testTime: nowStamp() })
        if (!isNaN(frictionPositive))
            totalPositiveFriction += frictionPositive
        if (!isNaN(frictionNegative))
            totalNegativeFriction += frictionNegative
        if (currentTestGroup < testGroupCount) {
            testTimer.stop()
            if (!runSet(targetPosition, targetSpeed, 0.0))
                return
            statusText = groupText() + qsTr("组测试完成，复位中...")
            progressText = groupText() + qsTr("组平均摩擦力: ") + fmt(avgFriction, 3) + " Nm"
            isGroupReset = true
            resetTimer.start()
        } else {
            finishAllTests()
        }
    }

    function startNextGroupTest() {
        currentTestGroup += 1
        testDirection = 1
        frictionPositive = 0
        frictionNegative = 0
        avgFriction = 0
        currentTorque = 0
        CompositeSys.setParameter(dialogCtrlId, MotorTypeHelper.SET_FORCE_KP, 0)
        CompositeSys.setParameter(dialogCtrlId, MotorTypeHelper.SET_FORCE_KD, 0)
        if (!runSet(0.0, 0.0, 0.0))
            return
        startTimer.start()
        statusText = qsTr("开始") + groupText() + qsTr("组测试，获取初始位置中...")
        progressText = ""
    }

    // Averages over the directions that measured something.
    function finishAllTests() {
        var groups = testGroupResults
        var fwd = 0, rev = 0
        for (var i = 0; i < groups.length; ++i) {
            if (!isNaN(groups[i].frictionPositive))
                fwd += 1
            if (!isNaN(groups[i].frictionNegative))
                rev += 1
        }
        avgPositiveFriction = fwd > 0 ? totalPositiveFriction / fwd : NaN
        avgNegativeFriction = rev > 0 ? totalNegativeFriction / rev : NaN
        overallAvgFriction = isNaN(avgPositiveFriction) ? avgNegativeFriction
                           : isNaN(avgNegativeFriction) ? avgPositiveFriction
                           : (avgPositiveFriction + avgNegativeFriction) / 2
        overallAvgCurrent = overallAvgFriction / (motorKT * redecRatio)
        testResults = { testGroupCount: testGroupCount, testGroupResults: groups,
                        avgPositiveFriction: avgPositiveFriction, avgNegativeFriction: avgNegativeFriction,
                        overallAvgFriction: overallAvgFriction, overallAvgCurrent: overallAvgCurrent,
                        totalPositiveFriction: totalPositiveFriction, totalNegativeFriction: totalNegativeFriction,
                        testEndTime: nowStamp(), totalDataPoints: testData.length }
        stopFrictionTest()
        statusText = qsTr("所有组测试已完成")
        progressText = qsTr("平均正向: ") + fmt(avgPositiveFriction, 3) + qsTr(" Nm, 平均反向: ")
                + fmt(avgNegativeFriction, 3) + qsTr(" Nm, 总体平均: ") + fmt(overallAvgFriction, 3) + " Nm"
    }

    // Only a run under way is released: a page that is not testing sends nothing.
    function stopFrictionTest() {
        var running = isTesting
        isTesting = false
        stopTimers()
        if (running)
            setPTModePara(0.0, 0.0, 0.0)
        // Every setting the run changed goes back, saved, whether it finished, failed or was stopped.
        CompositeSys.restoreJointSettings(dialogCtrlId)
        statusText = qsTr("测试已停止，等待重新开始")
    }

    function csvText() {
        return Friction.csvText(testParameters, testGroupCount, testGroupResults, testResults, testData, "未知型号",
                                function (cells) { return FileOper.csvRow(cells) })
    }
    function fileName() { return dialogCtrlName + "_" + Friction.fileStamp(new Date()) }

    // The save dialog's road; the dialog opens in "frictionTest" beside the program.
    function exportToCSV() {
        if (testData.length === 0) {
            statusText = qsTr("没有测试数据可导出")
            return
        }
        if (!isMotorModelRetrieved())
            console.log(QmlLog.category, "PageFrictionTest: model of", dialogCtrlName, "not retrieved; exporting the defaults")
        exportCsvContent = csvText()
        var folder = FileOper.getAppDirPath() + "/frictionTest"
        if (!CompositeSys.ensureDirExists(folder))
            console.log(QmlLog.category, "PageFrictionTest: cannot create", folder)
        var target = FileOper.uniqueFilePath(folder, fileName(), ".csv")
        statusText = qsTr("准备导出数据...")
        dialog_export.folder = FileOper.toLocalFileUrl(folder)
        dialog_export.currentFile = FileOper.toLocalFileUrl(target)
        exportTarget = dialog_export.currentFile
        openDialogTimer.start()
    }
    function saveExportTo(fileUrl) {
        var path = FileOper.toLocalFilePath(String(fileUrl))
        if (path === "") {
            statusText = qsTr("未选择文件")
            return false
        }
        if (exportCsvContent === "") {
            statusText = qsTr("没有摩擦力测试数据可导出")
            return false
        }
        var ok = CompositeSys.saveTextToFile(path, exportCsvContent)
        statusText = ok ? qsTr("已导出到本地") : qsTr("导出失败")
        return ok
    }

    // The road without dialog, into "frictionTest" under the working folder; a second export in
    // the same second gets its own file. Gives the path written, or "".
    function exportAllDataToCSV() {
        if (testData.length === 0) {
            statusText = qsTr("没有测试数据可导出")
            return ""
        }
        if (!isMotorModelRetrieved())
            warningText = qsTr("警告：电机型号未获取，使用默认值")
        var text = csvText()
        var path = FileOper.uniqueFilePath("frictionTest", fileName(), ".csv")
        statusText = qsTr("正在导出数据...")
        var ok = CompositeSys.saveTextToFile(path, text)
        statusText = ok ? qsTr("已导出到本地") : qsTr("导出失败")
        return ok ? path : ""
    }

    function onChgShowToEnable() { console.log(QmlLog.category, "PageFrictionTest: shown", dialogCtrlName) }

    function readReal(text, apply) {
        var v = Number(text)
        if (String(text).trim() === "" || isNaN(v)) {
            statusText = qsTr("请输入数字")
            return
        }
        apply(v)
    }

    Component.onCompleted: {
        if (!motorParametersRequested) {
            motorParametersRequested = true
            CompositeSys.getTreeViewLocalParameter(dialogCtrlId, 0)
        }
    }

    Connections {
        target: CompositeSys
        function onSigPTModeChg(ctrlId, obj) {
            if (ctrlId !== pageFrictionTest.dialogCtrlId || !pageFrictionTest.isTesting)
                return
            pageFrictionTest.directionReplies += 1
            pageFrictionTest.currentPosition = obj["pos"] ? Number(obj["pos"]) : 0.0
            pageFrictionTest.currentSpeed = obj["speed"] ? Number(obj["speed"]) : 0.0
        }
        function onSigGetParameterRspToDialog(ctrlId, object) {
            if (ctrlId === pageFrictionTest.dialogCtrlId)
                pageFrictionTest.applyJointData(object)
        }
        function onSigPtiDataChg(ctrlId, object) {
            if (ctrlId === pageFrictionTest.dialogCtrlId)
                pageFrictionTest.applyJointData(object)
        }
    }

    Timer { id: jointDataTimer; interval: 0; onTriggered: pageFrictionTest.applyPendingJointData() }
    Timer { id: startTimer; interval: 1000; onTriggered: pageFrictionTest.onStartWaitExpired() }
    Timer { id: testTimer; interval: pageFrictionTest.sendInterval; repeat: true; onTriggered: pageFrictionTest.updateTest() }
    Timer { id: resetTimer; interval: 1000; onTriggered: pageFrictionTest.onResetExpired() }
    Timer { id: reverseStartTimer; interval: 1000; onTriggered: pageFrictionTest.onReverseWaitExpired() }
    // The file the export proposes, given to the dialog again once it shows.
    property url exportTarget
    Timer { id: openDialogTimer; interval: 200; onTriggered: dialog_export.openOn(dialog_export.folder, pageFrictionTest.exportTarget) }

    DialogFile {
        id: dialog_export
        objectName: "dialog_export"
        title: qsTr("保存CSV文件")
        nameFilters: ["CSV files (*.csv)"]
        defaultSuffix: "csv"
        fileMode: Platform.FileDialog.SaveFile
        currentFile: "file:///friction_test.csv"
        onAccepted: pageFrictionTest.saveExportTo(file)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        Text {
            objectName: "title"
            text: qsTr("静摩擦力测试 - ") + pageFrictionTest.dialogCtrlName
            font.pixelSize: 18
            font.bold: true
            color: gConfig.titleTextColor
            textFormat: Text.PlainText
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 220
            color: gConfig.dialogRectangleColor
            border.color: gConfig.dialogRectangleBorderColor
            radius: 6

            Text {
                id: settingsTitle
                x: 10; y: 6
                text: qsTr("测试参数设置")
                font.pixelSize: 14
                font.bold: true
                color: gConfig.dialogTextColor
            }
            ScrollView {
                anchors.fill: parent
                anchors.topMargin: 30
                anchors.margins: 8
                clip: true
                GridLayout {
                    columns: 4
                    columnSpacing: 8
                    rowSpacing: 6

                    component FieldLabel: Text {
                        Layout.preferredWidth: 110
                        font.pixelSize: 12
                        color: gConfig.dialogTextColor
                    }
                    component Field: CTextField {
                        Layout.preferredWidth: 140
                        Layout.preferredHeight: 28
                        font.pixelSize: 12
                    }

                    FieldLabel { text: qsTr("移动阈值(rad)") }
                    Field {
                        objectName: "fieldMoveThreshold"
                        text: String(pageFrictionTest.moveThreshold)
                        onEditingFinished: pageFrictionTest.readReal(text, function (v) { pageFrictionTest.moveThreshold = v })
                    }
                    FieldLabel { text: qsTr("扭矩步长(Nm)") }
                    Field {
                        objectName: "fieldTorqueStep"
                        text: String(pageFrictionTest.torqueStep)
                        onEditingFinished: pageFrictionTest.readReal(text, function (v) { pageFrictionTest.torqueStep = v })
                    }
                    FieldLabel { text: qsTr("下发间隔(ms)") }
                    Field {
                        objectName: "fieldSendInterval"
                        text: String(pageFrictionTest.sendInterval)
                        onEditingFinished: pageFrictionTest.readReal(text, function (v) { pageFrictionTest.sendInterval = Math.round(v) })
                    }
                    FieldLabel { text: qsTr("测试组数") }
                    Field {
                        objectName: "fieldGroupCount"
                        text: String(pageFrictionTest.testGroupCount)
                        onEditingFinished: pageFrictionTest.readReal(text, function (v) { pageFrictionTest.testGroupCount = Math.round(v) })
                    }
                    FieldLabel { text: qsTr("电机型号") }
                    Field { readOnly: true; text: pageFrictionTest.motorModel }
                    FieldLabel { text: qsTr("减速比") }
                    Field { readOnly: true; text: String(pageFrictionTest.redecRatio) }
                    FieldLabel { text: qsTr("最大扭矩(Nm)") }
                    Field {
                        objectName: "fieldMaxTorque"
                        text: String(pageFrictionTest.maxTorque)
                        onEditingFinished: pageFrictionTest.readReal(text, function (v) { pageFrictionTest.maxTorque = v })
                    }
                    FieldLabel { text: qsTr("最小扭矩(Nm)") }
                    Field {
                        text: String(pageFrictionTest.minTorque)
                        onEditingFinished: pageFrictionTest.readReal(text, function (v) { pageFrictionTest.minTorque = v })
                    }
                    FieldLabel { text: qsTr("最大电流(A)") }
                    Field {
                        text: String(pageFrictionTest.maxCurrent)
                        onEditingFinished: pageFrictionTest.readReal(text, function (v) { pageFrictionTest.maxCurrent = v })
                    }
                    FieldLabel { text: qsTr("最小电流(A)") }
                    Field {
                        text: String(pageFrictionTest.minCurrent)
                        onEditingFinished: pageFrictionTest.readReal(text, function (v) { pageFrictionTest.minCurrent = v })
                    }
                    FieldLabel { text: qsTr("KP最大值") }
                    Field { text: "500" }
                    FieldLabel { text: qsTr("KD最大值") }
                    Field { text: "50" }
                    FieldLabel { text: "Kt" }
                    Field {
                        objectName: "fieldKt"
                        text: String(pageFrictionTest.motorKT)
                        onEditingFinished: pageFrictionTest.readReal(text, function (v) { pageFrictionTest.motorKT = v })
                    }
                }
            }
        }

        RowLayout {
            spacing: 12
            HandButtonGrey {
                objectName: "btnStart"
                Layout.preferredWidth: 120
                Layout.preferredHeight: 35
                text: qsTr("开始测试")
                textSize: 14
                enabled: !pageFrictionTest.isTesting && !pageFrictionTest.isGlobalTesting
                available: enabled
                onClicked: pageFrictionTest.startFrictionTest()
            }
            HandButtonGrey {
                objectName: "btnStop"
                Layout.preferredWidth: 120
                Layout.preferredHeight: 35
                text: qsTr("停止测试")
                textSize: 14
                enabled: pageFrictionTest.isTesting
                available: enabled
                onClicked: pageFrictionTest.stopFrictionTest()
            }
            HandButtonGrey {
                objectName: "btnExport"
                Layout.preferredWidth: 120
                Layout.preferredHeight: 35
                text: qsTr("导出数据")
                textSize: 14
                enabled: !pageFrictionTest.isTesting
                available: enabled
                onClicked: pageFrictionTest.exportToCSV()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: gConfig.dialogRectangleColor
            border.color: gConfig.dialogRectangleBorderColor
            radius: 6

            GridLayout {
                anchors.fill: parent
                anchors.margins: 10
                columns: 2
                columnSpacing: 16
                rowSpacing: 4

                component StatusText: Text {
                    Layout.fillWidth: true
                    font.pixelSize: 12
                    color: gConfig.dialogTextColor
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }

                Text {
                    Layout.columnSpan: 2
                    text: qsTr("测试状态")
                    font.pixelSize: 14
                    font.bold: true
                    color: gConfig.dialogTextColor
                }
                StatusText { objectName: "status"; text: pageFrictionTest.statusText }
                StatusText { objectName: "progress"; text: pageFrictionTest.progressText }
                StatusText {
                    objectName: "warning"
                    Layout.columnSpan: 2
                    visible: text !== ""
                    color: gConfig.contentRedTextColor
                    text: pageFrictionTest.warningText
                }
                StatusText { text: qsTr("初始位置: ") + pageFrictionTest.initialPosition.toFixed(4) + " rad" }
                StatusText { text: qsTr("当前位置: ") + pageFrictionTest.currentPosition.toFixed(4) + " rad" }
                StatusText { text: qsTr("当前组正向: ") + pageFrictionTest.fmt(pageFrictionTest.frictionPositive, 3) + " Nm" }
                StatusText { text: qsTr("当前组反向: ") + pageFrictionTest.fmt(pageFrictionTest.frictionNegative, 3) + " Nm" }
                StatusText { text: qsTr("当前组平均: ") + pageFrictionTest.fmt(pageFrictionTest.avgFriction, 3) + " Nm" }
                StatusText {
                    text: qsTr("测试进度: ") + pageFrictionTest.currentTestGroup + "/" + pageFrictionTest.testGroupCount
                }
                StatusText { text: qsTr("平均正向: ") + pageFrictionTest.fmt(pageFrictionTest.avgPositiveFriction, 3) + " Nm" }
                StatusText { text: qsTr("平均反向: ") + pageFrictionTest.fmt(pageFrictionTest.avgNegativeFriction, 3) + " Nm" }
                StatusText { text: qsTr("总体平均: ") + pageFrictionTest.fmt(pageFrictionTest.overallAvgFriction, 3) + " Nm" }
                StatusText { text: qsTr("平均电流: ") + pageFrictionTest.fmt(pageFrictionTest.overallAvgCurrent, 3) + " A" }
            }
        }
    }
}
