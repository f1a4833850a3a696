import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import MotorTypeHelper 1.0
import "../../components/basic"
import "../../components/basic/hand"

// Calibrating a joint's dual-ring encoder by hand with six-byte raw frames: FOC mode, open-loop
// current, the IPS2550 calibration and gains, the encoder calibration and its C3/C4 tables. The
// answers come from a raw-frame capture that the window keeps running while it exists.
CWindow {
    id: winDev3EncoderCalib
    width: 900
    height: 860
    minimumWidth: 860
    title: qsTr("DEV3编码器标定 ") + dialogCtrlName
    tbold: true

    property int dialogCtrlId: 0
    property int dialogCanType: 0
    property int dialogMotorId: 0
    property string dialogCtrlName: ""

    property int openLoopMa: 1000
    property int captureMs: 600000
    property int gainInnerMain: -1
    property int gainInnerAux: -1
    property int gainOuterMain: -1
    property int gainOuterAux: -1
    property int ips2550State: -1
    property int encCalibRunningState: -1
    property int encCalibResultState: -1
    property int c3LastIndex: -1
    property int c3LastValue: -1
    property string c3LastName: "--"
    property int c4LastIndex: -1
    property int c4LastValue: -1
    property string c4LastName: "--"
    property int focModeByte: -1
    property string focModeName: "--"
    property bool focComboProgrammatic: false
    property bool focModeConfirmPending: false
    property int focModeConfirmState: 0
    // The open-loop current drives the motor without position control: the first one of a
    // window is confirmed by the user.
    property bool currentConfirmed: false
    property int pendingCurrentMa: 0
    // The capture is renewed this long before it would run out, so no answer falls in a gap.
    property int captureRenewLeadMs: 200
    property alias logText: logArea.text

    // Frames go to the connection's base id + the joint's CAN id + the offset: shown, as an
    // offset above 0 addresses another module.
    function targetCanIdText() {
        void dialogMotorId
        var id = CompositeSys.rawCanTargetId(dialogCtrlId, dialogMotorId)
        return id < 0 ? "—" : "0x" + Number(id).toString(16).toUpperCase()
    }
    function hex2(v) { return ("0" + (v & 0xFF).toString(16).toUpperCase()).slice(-2) }
    function stateText(s) {
        return s === 1 ? qsTr("✅ 成功") : s === 2 ? qsTr("❌ 失败") : qsTr("⏳ 等待")
    }
    function gainNameByIndex(x) {
        var names = ["", qsTr("内环主码道增益"), qsTr("内环辅码道增益"), qsTr("外环主码道增益"), qsTr("外环辅码道增益")]
        return x >= 1 && x <= 4 ? names[x] : qsTr("未定义参数")
    }
    function c3NameByIndex(x) {
        var names = ["", qsTr("内环主Sin幅值"), qsTr("内环主Sin中心"), qsTr("内环主Cos幅值"), qsTr("内环主Cos中心"),
                     qsTr("内环辅Sin幅值"), qsTr("内环辅Sin中心"), qsTr("内环辅Cos幅值"), qsTr("内环辅Cos中心"),
                     qsTr("外环主Sin幅值"), qsTr("外环主Sin中心"), qsTr("外环主Cos幅值"), qsTr("外环主Cos中心"),
                     qsTr("外环辅Sin幅值"), qsTr("外环辅Sin中心"), qsTr("外环辅Cos幅值"), qsTr("外环辅Cos中心")]
        return x >= 1 && x <= 16 ? names[x] : qsTr("C3参数")
    }
    function c4NameByIndex(x) { return x === 0 ? qsTr("故障标志位") : qsTr("C4参数") }
    function focModeNameFromByte(b) {
        var names = [qsTr("闭环+正常编码器"), qsTr("开环+正常编码器"), qsTr("开环+停止编码器通信"), qsTr("开环+编码器待标定")]
        return b >= 0 && b <= 3 ? names[b] : qsTr("未知模式(0x") + hex2(b) + ")"
    }

    function appendLog(msg) {
        var now = new Date()
        var stamp = ("0" + now.getHours()).slice(-2) + ":" + ("0" + now.getMinutes()).slice(-2) + ":"
                + ("0" + now.getSeconds()).slice(-2)
        logArea.text += "\n[" + stamp + "] " + msg
        logArea.cursorPosition = logArea.length
    }
    function runDev3Step(stepName, invoker) {
        var ret = invoker()
        appendLog(stepName + " ret=" + ret)
        return ret
    }

    function queryFocMode() {
        return runDev3Step(qsTr("查询FOC模式"), function () {
            return CompositeSys.sendRaw6Query(dialogCtrlId, dialogMotorId, 0x50, 0x40, 0, 0, 0, 0)
        })
    }
    function startCapture(failureText) {
        var ret = CompositeSys.rawCanTriggerCapture(dialogCtrlId, captureMs)
        if (ret !== 0)
            appendLog(failureText + ret)
        renewTimer.interval = Math.max(100, captureMs - captureRenewLeadMs)
        renewTimer.restart()
        return ret
    }

    function dev3SetFocModeByte(mode) {
        var b = mode & 0xFF
        focModeConfirmPending = true
        focModeConfirmState = 0
        var ret = CompositeSys.sendRaw6Setting(dialogCtrlId, dialogMotorId, 0x50, 0x20, b, 0, 0, 0)
        appendLog(qsTr("设置FOC模式 ") + hex2(b) + " ret=" + ret)
        if (ret !== 0) {
            focModeConfirmState = 2
            focModeConfirmPending = false
            return
        }
        queryFocMode()
    }

    function sendOpenLoopCurrent(ma) {
        openLoopMa = ma
        var ret = CompositeSys.setRunMode(dialogCtrlId, MotorTypeHelper.MODE_CURRENT, openLoopMa, 0, 0)
        appendLog(qsTr("开环电流发送 mA=") + openLoopMa + " ret=" + ret)
    }
    // A value given by the user: the first one waits for the confirmation.
    function requestOpenLoopCurrent(ma) {
        if (currentConfirmed) {
            sendOpenLoopCurrent(ma)
            return
        }
        pendingCurrentMa = ma
        currentConfirm.text = qsTr("将以 %1 mA 开环电流驱动电机（无位置闭环），请确认电机可以自由转动。").arg(ma)
        currentConfirm.open()
    }

    function setFocPicker(index) {
        focComboProgrammatic = true
        focCombo.currentIndex = index
        focComboProgrammatic = false
    }

    onOpened: {
        offsetSpin.value = dialogMotorId
        appendLog(qsTr("就绪：ctrlId=") + dialogCtrlId + " idOffset=" + dialogMotorId)
        startCapture(qsTr("启动监听失败 ret="))
        queryFocMode()
    }
    onClosed: {
        renewTimer.stop()
        sigDelete()
    }

    WinVisibleCtrl { ctrlTarget: winDev3EncoderCalib }

    Timer {
        id: renewTimer
        onTriggered: winDev3EncoderCalib.startCapture(qsTr("监听续期失败 ret="))
    }

    DialogWarningRec {
        id: currentConfirm
        objectName: "currentConfirm"
        parent: winDev3EncoderCalib.contentItem
        warnLevel: 2
        onAccept: {
            winDev3EncoderCalib.currentConfirmed = true
            winDev3EncoderCalib.sendOpenLoopCurrent(winDev3EncoderCalib.pendingCurrentMa)
        }
        onCancel: currentSpin.value = winDev3EncoderCalib.openLoopMa
    }

    Connections {
        target: CompositeSys
        function onSigRawCanFrameForUI(ctrlId, canId, dlc, dataBytes) {
            if (ctrlId !== winDev3EncoderCalib.dialogCtrlId)
                return
            var bytes = ""
            for (var i = 0; i < dataBytes.length; ++i)
                bytes += winDev3EncoderCalib.hex2(dataBytes[i]) + " "
            winDev3EncoderCalib.appendLog("RX 0x" + Number(canId).toString(16).toUpperCase() + " DLC=" + dlc + " " + bytes)
        }
        function onSigDev3FocMode(ctrlId, modeByte) {
            if (ctrlId !== winDev3EncoderCalib.dialogCtrlId)
                return
            var w = winDev3EncoderCalib
            w.focModeByte = modeByte & 0xFF
            w.focModeName = w.focModeNameFromByte(w.focModeByte)
            if (w.focModeConfirmPending) {
                w.focModeConfirmState = 1
                w.focModeConfirmPending = false
            }
            w.appendLog(qsTr("FOC模式回包: ") + w.focModeName)
            w.setFocPicker(w.focModeByte <= 3 ? w.focModeByte : 0)
        }
        function onSigDev3Ips2550Status(ctrlId, status) {
            if (ctrlId !== winDev3EncoderCalib.dialogCtrlId)
                return
            winDev3EncoderCalib.ips2550State = status
            winDev3EncoderCalib.appendLog(qsTr("2550标定状态 = ") + winDev3EncoderCalib.stateText(status))
        }
        function onSigDev3Ips2550Gain(ctrlId, index, value) {
            if (ctrlId !== winDev3EncoderCalib.dialogCtrlId)
                return
            var w = winDev3EncoderCalib
            if (index === 1) w.gainInnerMain = value
            else if (index === 2) w.gainInnerAux = value
            else if (index === 3) w.gainOuterMain = value
            else if (index === 4) w.gainOuterAux = value
            w.appendLog(qsTr("2550增益[") + w.gainNameByIndex(index) + "] X=" + index + " = " + value)
        }
        function onSigDev3EncCalibRunning(ctrlId, status) {
            if (ctrlId !== winDev3EncoderCalib.dialogCtrlId)
                return
            winDev3EncoderCalib.encCalibRunningState = status
            winDev3EncoderCalib.appendLog(qsTr("编码器校准进行状态(C0) = ") + winDev3EncoderCalib.stateText(status))
        }
        function onSigDev3EncCalibResult(ctrlId, status) {
            if (ctrlId !== winDev3EncoderCalib.dialogCtrlId)
                return
            winDev3EncoderCalib.encCalibResultState = status
            winDev3EncoderCalib.appendLog(qsTr("编码器校准结果(C2) = ") + winDev3EncoderCalib.stateText(status))
        }
        function onSigDev3C3Value(ctrlId, index, value) {
            if (ctrlId !== winDev3EncoderCalib.dialogCtrlId)
                return
            var w = winDev3EncoderCalib
            w.c3LastIndex = index
            w.c3LastValue = value
            w.c3LastName = w.c3NameByIndex(index)
            w.appendLog("C3[" + w.c3LastName + "] X=" + index + " = " + value)
        }
        function onSigDev3C4Value(ctrlId, index, value) {
            if (ctrlId !== winDev3EncoderCalib.dialogCtrlId)
                return
            var w = winDev3EncoderCalib
            w.c4LastIndex = index
            w.c4LastValue = value
            w.c4LastName = w.c4NameByIndex(index)
            w.appendLog("C4[" + w.c4LastName + "] X=" + index + " = " + value)
        }
        function onSigRawCanCaptureFinished(ctrlId) {
            if (ctrlId === winDev3EncoderCalib.dialogCtrlId)
                winDev3EncoderCalib.startCapture(qsTr("监听续期失败 ret="))
        }
    }

    component StepButton: HandButtonGrey {
        Layout.preferredHeight: 32
        Layout.preferredWidth: Math.max(110, implicitTextWidth + 24)
        property real implicitTextWidth: Math.ceil(stepMetrics.advanceWidth(text))
        textSize: 13
        FontMetrics {
            id: stepMetrics
            font.pixelSize: 13
        }
    }
    component Label12: Text {
        // A row that is short of room squeezes its fields, never a label.
        Layout.minimumWidth: implicitWidth
        font.pixelSize: 13
        color: gConfig.dialogTextColor
        textFormat: Text.PlainText
    }
    component Section: Rectangle {
        property alias title: sectionTitle.text
        default property alias items: sectionBody.data
        Layout.fillWidth: true
        Layout.preferredHeight: sectionBody.implicitHeight + 44
        color: gConfig.dialogRectangleColor
        border.color: gConfig.dialogRectangleBorderColor
        radius: 6
        Text {
            id: sectionTitle
            x: 10; y: 6
            font.pixelSize: 14
            font.bold: true
            color: gConfig.dialogTextColor
        }
        ColumnLayout {
            id: sectionBody
            x: 10; y: 32
            width: parent.width - 20
            spacing: 6
        }
    }
    component IndexSpin: CSpinBox {
        from: 0
        to: 255
        editable: true
        Layout.preferredWidth: 110
        Layout.preferredHeight: 30
    }

    // The window may be given less height than its content needs (a smaller screen, the place
    // beside the workspace): the content then scrolls, the log keeps its least height.
    ScrollView {
        id: calibScroll
        objectName: "calibScroll"
        anchors.fill: parent
        anchors.topMargin: 48
        anchors.margins: 12
        contentWidth: calibColumn.width
        clip: true
        // Longer (English) rows run past the side: the bar stays in sight to show the rest.
        ScrollBar.horizontal.policy: contentWidth > availableWidth + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        bottomPadding: ScrollBar.horizontal.policy === ScrollBar.AlwaysOn ? ScrollBar.horizontal.height : 0

        ColumnLayout {
            id: calibColumn
            // Set once the rows have laid out, not while they do: a row that grows asks the column
            // for width, and a width set in the middle of that would ask the rows again.
            Binding on width {
                value: Math.max(calibScroll.availableWidth, calibColumn.implicitWidth)
                delayed: true
            }
            height: Math.max(implicitHeight, calibScroll.availableHeight)
            spacing: 8

            RowLayout {
                spacing: 8
                Label12 { text: qsTr("仲裁ID偏移") }
                CSpinBox {
                    id: offsetSpin
                    objectName: "offsetSpin"
                    from: 0; to: 15; stepSize: 1
                    editable: true
                    Layout.preferredWidth: 100
                    onValueModified: winDev3EncoderCalib.dialogMotorId = value
                }
                Label12 {
                    objectName: "targetCanId"
                    text: qsTr("目标CAN ID: ") + winDev3EncoderCalib.targetCanIdText()
                }
                Label12 { text: qsTr("抓包窗口(ms)") }
                CSpinBox {
                    id: captureSpin
                    objectName: "captureSpin"
                    from: 100; to: 600000; stepSize: 100
                    editable: true
                    value: winDev3EncoderCalib.captureMs
                    textFromValue: function (value) { return String(value) }
                    Layout.preferredWidth: 170
                    onValueModified: winDev3EncoderCalib.captureMs = value
                }
                StepButton {
                    objectName: "btnSave"
                    text: qsTr("保存参数(0x0E)")
                    onClicked: winDev3EncoderCalib.appendLog(qsTr("保存参数 ret=")
                                                             + CompositeSys.sendControlCommand(winDev3EncoderCalib.dialogCtrlId,
                                                                                               MotorTypeHelper.SAVE_PARAMETER))
                }
                StepButton {
                    objectName: "btnClosedLoop"
                    text: qsTr("恢复闭环正常模式")
                    onClicked: winDev3EncoderCalib.runDev3Step(qsTr("恢复闭环正常模式"), function () {
                        return CompositeSys.dev3ExitToClosedLoop(winDev3EncoderCalib.dialogCtrlId, winDev3EncoderCalib.dialogMotorId)
                    })
                }
            }

            Section {
                title: qsTr("模块A：开环与准备")
                RowLayout {
                    spacing: 8
                    Label12 { text: qsTr("FOC/标定模式") }
                    CComboBox {
                        id: focCombo
                        objectName: "focCombo"
                        // A size of its own: the kit's combo box otherwise takes its parent's, the row's.
                        width: 200
                        height: 32
                        Layout.preferredWidth: 200
                        Layout.preferredHeight: 32
                        listmodelFlag: true
                        model: [{ key: qsTr("0 闭环+正常编码器") }, { key: qsTr("1 开环+正常编码器") },
                                { key: qsTr("2 开环+停编码器") }, { key: qsTr("3 开环+待标定") }]
                        currentIndex: 3
                        onActivated: function (index) {
                            if (!winDev3EncoderCalib.focComboProgrammatic)
                                winDev3EncoderCalib.dev3SetFocModeByte(index)
                        }
                    }
                    Label12 {
                        objectName: "focCurrent"
                        text: qsTr("当前: ") + (winDev3EncoderCalib.focModeByte < 0 ? "—" : winDev3EncoderCalib.focModeName)
                    }
                    Label12 { text: qsTr("确认: ") + winDev3EncoderCalib.stateText(winDev3EncoderCalib.focModeConfirmState) }
                    StepButton { objectName: "btnRefresh"; text: qsTr("刷新"); onClicked: winDev3EncoderCalib.queryFocMode() }
                }
                RowLayout {
                    spacing: 8
                    Label12 { text: qsTr("开环电流(mA)") }
                    CSpinBox {
                        id: currentSpin
                        objectName: "currentSpin"
                        from: 100; to: 8000; stepSize: 100
                        editable: true
                        value: winDev3EncoderCalib.openLoopMa
                        Layout.preferredWidth: 130
                        onValueModified: winDev3EncoderCalib.requestOpenLoopCurrent(value)
                    }
                }
            }

            Section {
                title: qsTr("模块B：2550校准与增益")
                RowLayout {
                    spacing: 8
                    StepButton {
                        objectName: "btnStart2550"
                        text: qsTr("开始2550")
                        onClicked: winDev3EncoderCalib.runDev3Step(qsTr("开始2550"), function () {
                            return CompositeSys.dev3Start2550(winDev3EncoderCalib.dialogCtrlId, winDev3EncoderCalib.dialogMotorId)
                        })
                    }
                    StepButton {
                        objectName: "btnQuery2550"
                        text: qsTr("查询2550状态")
                        onClicked: winDev3EncoderCalib.runDev3Step(qsTr("读2550标定状态"), function () {
                            return CompositeSys.dev3Query2550Status(winDev3EncoderCalib.dialogCtrlId, winDev3EncoderCalib.dialogMotorId)
                        })
                    }
                    StepButton {
                        objectName: "btnFetchGain"
                        text: qsTr("触发读取2550增益")
                        onClicked: winDev3EncoderCalib.runDev3Step(qsTr("触发2550增益读取"), function () {
                            return CompositeSys.dev3Trigger2550GainFetch(winDev3EncoderCalib.dialogCtrlId, winDev3EncoderCalib.dialogMotorId)
                        })
                    }
                }
                RowLayout {
                    spacing: 8
                    Label12 { text: qsTr("参数索引 X") }
                    IndexSpin { id: gainIndexSpin; objectName: "gainIndexSpin" }
                    StepButton {
                        objectName: "btnReadGain"
                        text: qsTr("读取X参数")
                        onClicked: winDev3EncoderCalib.runDev3Step(qsTr("读2550参数索引") + " X=" + gainIndexSpin.value, function () {
                            return CompositeSys.dev3Query2550ByIndex(winDev3EncoderCalib.dialogCtrlId, winDev3EncoderCalib.dialogMotorId,
                                                                     gainIndexSpin.value)
                        })
                    }
                    Label12 { text: qsTr("2550状态: ") + winDev3EncoderCalib.stateText(winDev3EncoderCalib.ips2550State) }
                }
                GridLayout {
                    columns: 4
                    columnSpacing: 24
                    function shown(v) { return v < 0 ? "--" : String(v) }
                    Label12 { objectName: "gain1"; text: qsTr("内环主码道(X=1): ") + parent.shown(winDev3EncoderCalib.gainInnerMain) }
                    Label12 { objectName: "gain2"; text: qsTr("内环辅码道(X=2): ") + parent.shown(winDev3EncoderCalib.gainInnerAux) }
                    Label12 { objectName: "gain3"; text: qsTr("外环主码道(X=3): ") + parent.shown(winDev3EncoderCalib.gainOuterMain) }
                    Label12 { objectName: "gain4"; text: qsTr("外环辅码道(X=4): ") + parent.shown(winDev3EncoderCalib.gainOuterAux) }
                }
            }

            Section {
                title: qsTr("模块C：编码器校准与结果")
                RowLayout {
                    spacing: 8
                    StepButton {
                        objectName: "btnStartCalib"
                        text: qsTr("开始编码器校准")
                        onClicked: winDev3EncoderCalib.runDev3Step(qsTr("开始编码器标定"), function () {
                            return CompositeSys.dev3StartEncoderCalib(winDev3EncoderCalib.dialogCtrlId, winDev3EncoderCalib.dialogMotorId)
                        })
                    }
                    StepButton {
                        objectName: "btnQueryC0"
                        text: qsTr("查询校准进行中(C0)")
                        onClicked: winDev3EncoderCalib.runDev3Step(qsTr("是否在标定(C0)"), function () {
                            return CompositeSys.dev3QueryCalibRunning(winDev3EncoderCalib.dialogCtrlId, winDev3EncoderCalib.dialogMotorId)
                        })
                    }
                    StepButton {
                        objectName: "btnQueryC2"
                        text: qsTr("查询校准结果(C2)")
                        onClicked: winDev3EncoderCalib.runDev3Step(qsTr("是否完成(C2)"), function () {
                            return CompositeSys.dev3QueryCalibFinished(winDev3EncoderCalib.dialogCtrlId, winDev3EncoderCalib.dialogMotorId)
                        })
                    }
                    Label12 { text: qsTr("C0状态: ") + winDev3EncoderCalib.stateText(winDev3EncoderCalib.encCalibRunningState) }
                    Label12 { text: qsTr("C2状态: ") + winDev3EncoderCalib.stateText(winDev3EncoderCalib.encCalibResultState) }
                }
                RowLayout {
                    spacing: 8
                    StepButton {
                        objectName: "btnTriggerC3"
                        text: qsTr("触发读取C3")
                        onClicked: winDev3EncoderCalib.runDev3Step(qsTr("触发读取C3"), function () {
                            return CompositeSys.dev3TriggerReadC3(winDev3EncoderCalib.dialogCtrlId, winDev3EncoderCalib.dialogMotorId)
                        })
                    }
                    Label12 { text: qsTr("C3索引 X") }
                    IndexSpin { id: c3IndexSpin; objectName: "c3IndexSpin" }
                    StepButton {
                        objectName: "btnReadC3"
                        text: qsTr("读取C3")
                        onClicked: winDev3EncoderCalib.runDev3Step(qsTr("读C3参数") + " X=" + c3IndexSpin.value, function () {
                            return CompositeSys.dev3QueryC3ByIndex(winDev3EncoderCalib.dialogCtrlId, winDev3EncoderCalib.dialogMotorId,
                                                                   c3IndexSpin.value)
                        })
                    }
                    Label12 {
                        objectName: "c3Last"
                        text: qsTr("C3最近值: ") + (winDev3EncoderCalib.c3LastIndex < 0 ? "--"
                              : "X=" + winDev3EncoderCalib.c3LastIndex + " " + winDev3EncoderCalib.c3LastName + " = "
                                + winDev3EncoderCalib.c3LastValue)
                    }
                }
                RowLayout {
                    spacing: 8
                    StepButton {
                        objectName: "btnTriggerC4"
                        text: qsTr("触发读取C4")
                        onClicked: winDev3EncoderCalib.runDev3Step(qsTr("触发读取C4"), function () {
                            return CompositeSys.dev3TriggerReadC4(winDev3EncoderCalib.dialogCtrlId, winDev3EncoderCalib.dialogMotorId)
                        })
                    }
                    Label12 { text: qsTr("C4索引 X") }
                    IndexSpin { id: c4IndexSpin; objectName: "c4IndexSpin" }
                    StepButton {
                        objectName: "btnReadC4"
                        text: qsTr("读取C4")
                        onClicked: winDev3EncoderCalib.runDev3Step(qsTr("读C4参数") + " X=" + c4IndexSpin.value, function () {
                            return CompositeSys.dev3QueryC4ByIndex(winDev3EncoderCalib.dialogCtrlId, winDev3EncoderCalib.dialogMotorId,
                                                                   c4IndexSpin.value)
                        })
                    }
                    Label12 {
                        objectName: "c4Last"
                        text: qsTr("C4最近值: ") + (winDev3EncoderCalib.c4LastIndex < 0 ? "--"
                              : "X=" + winDev3EncoderCalib.c4LastIndex + " " + winDev3EncoderCalib.c4LastName + " = "
                                + winDev3EncoderCalib.c4LastValue)
                    }
                }
            }

            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 160
                TextArea {
                    id: logArea
                    objectName: "logArea"
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    font.family: "monospace"
                    font.pixelSize: 12
                    color: gConfig.dialogTextColor
                    background: Rectangle {
                        color: gConfig.treeInputColor
                        border.color: gConfig.borderDefaultColor
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 20
                StepButton { objectName: "btnClearLog"; text: qsTr("清空日志"); onClicked: logArea.text = "" }
                StepButton { objectName: "btnClose"; text: qsTr("关闭"); onClicked: winDev3EncoderCalib.finishClose() }
            }
        }
    }
}
