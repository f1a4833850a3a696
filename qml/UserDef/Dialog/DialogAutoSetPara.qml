import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MotorTypeHelper 1.0
import "../../components/basic/hand"
import "../../js/AutoSetPara.js" as AutoSetPara
import "../../js/PromptDialog.js" as PromptDialog

// Writes control parameters from a CSV table into the workspace's joints in one step: the table
// becomes one command batch, then each position-loop derivative is written on its own with the
// joint's position offset, read from the joint, put back.
DialogBasic {
    id: dialogAutoSetPara
    title: qsTr("一键配置参数")
    width: Math.min(mainWindow.width - 60, 1280)
    height: Math.min(mainWindow.height - 80, 760)
    backgroundBottomVisible: true
    backgroundBottomHeight: 70
    reset: false

    property var csvData: null
    property bool isProcessing: false
    property var positionKDData: []
    property var tableModel: null
    property int tableColumnWidth: 108
    property alias logText: textStatus.text

    // The derivative step: the entry under way and its tally.
    property int kdIndex: -1
    property int kdSuccesses: 0
    property int kdFailures: 0
    property int kdCtrlId: -1
    // How long a joint has to answer the offset query.
    property int offsetAnswerMs: 1000

    readonly property string batchName: "autoSetPara"

    function headers() { return csvData && csvData.headers ? csvData.headers : [] }
    // The column titles of the parameter file, which stay as they are in the file (the columns
    // are found by them), in the language shown.
    readonly property var shownTitles: ({
        "关节名": qsTr("关节名"), "位置环比例": qsTr("位置环比例"),
        "位置环微分": qsTr("位置环微分"), "速度环比例": qsTr("速度环比例"), "速度环积分": qsTr("速度环积分"),
        "电流环比例": qsTr("电流环比例"), "电流环积分": qsTr("电流环积分"), "最大电压": qsTr("最大电压"),
        "最小电压": qsTr("最小电压"), "最大加速度": qsTr("最大加速度"), "最小加速度": qsTr("最小加速度"),
        "轮廓加速度": qsTr("轮廓加速度"), "轮廓加加速度": qsTr("轮廓加加速度"), "最大速度": qsTr("最大速度"),
        "最小速度": qsTr("最小速度"), "最大位置": qsTr("最大位置"), "最小位置": qsTr("最小位置"),
        "最大电流": qsTr("最大电流"), "最小电流": qsTr("最小电流"), "最大电流绝对值": qsTr("最大电流绝对值"),
        "电机型号": qsTr("电机型号"), "8字节指令控制模式": qsTr("8字节指令控制模式"),
        "软件版本号": qsTr("软件版本号"), "电池电压": qsTr("电池电压"), "电机极对数": qsTr("电机极对数"),
        "采样电阻": qsTr("采样电阻"), "最大角度": qsTr("最大角度"), "最小角度": qsTr("最小角度"),
        "最大弧度": qsTr("最大弧度"), "最小弧度": qsTr("最小弧度")
    })
    function shownTitle(header) {
        var key = String(header).trim()
        return shownTitles[key] !== undefined ? shownTitles[key] : header
    }
    function rows() { return csvData && csvData.rows ? csvData.rows : [] }
    function parsed() { return csvData !== null && csvData !== undefined && csvData.success === true }

    function appendLog(message) {
        var line = "[" + new Date().toLocaleTimeString(Qt.locale(), Locale.ShortFormat) + "] " + message
        textStatus.text = textStatus.text === "" ? line : textStatus.text + "\n" + line
        textStatus.cursorPosition = textStatus.length
    }
    function clearLog() { textStatus.text = "" }

    // The table model: one row of cell texts per CSV row, as long as the header list.
    function updateTableModel() {
        var width = headers().length
        var model = []
        var source = rows()
        for (var r = 0; r < source.length; ++r) {
            var cells = []
            for (var c = 0; c < width; ++c)
                cells.push(c < source[r].length ? String(source[r][c]) : "")
            model.push(cells)
        }
        tableModel = model
    }

    onCsvDataChanged: {
        if (parsed()) {
            appendLog(qsTr("准备就绪"))
            updateTableModel()
        } else {
            appendLog(qsTr("CSV数据无效或解析失败"))
            tableModel = null
        }
    }

    function errorText(e) {
        var v = AutoSetPara.numberText(e.value)
        switch (e.kind) {
        case "invalid": return e.joint + "：" + e.header + qsTr(" 数值无效")
        case "positive": return e.joint + "：" + e.header + qsTr(" 必须为正数（当前值 ") + v + "）"
        case "negative": return e.joint + "：" + e.header + qsTr(" 必须为负数（当前值 ") + v + "）"
        default: return e.joint + "：" + e.header + qsTr(" 不能大于10000（当前值 ") + v + "）"
        }
    }

    function validateParaData() {
        if (!parsed())
            return [qsTr("CSV数据无效")]
        if (AutoSetPara.columnIndex(headers(), "关节名") < 0)
            return [qsTr("未找到必需的列：关节名")]
        return AutoSetPara.findErrors(headers(), rows()).map(errorText)
    }

    function formatValidationErrors(errors) {
        var text = qsTr("参数校验未通过，请修正后再配置：") + "\n\n"
        for (var i = 0; i < Math.min(12, errors.length); ++i)
            text += "• " + errors[i] + "\n"
        if (errors.length > 12)
            text += "\n" + qsTr("... 还有 %1 项错误").arg(errors.length - 12)
        return text
    }

    function trySetPara() {
        var errors = validateParaData()
        if (errors.length > 0) {
            PromptDialog.openPrompt(dialogAutoSetPara.parent ? dialogAutoSetPara.parent : mainWindow,
                                    formatValidationErrors(errors), "warning", { autoSize: true, darkTheme: true })
            return false
        }
        setPara()
        accepted()
        return true
    }

    // One line through the shared composer, or "" with the refusal logged.
    function line(rowNumber, command, name, paraType, values) {
        var composed = CompositeSys.composeMmlLine(command, name, paraType, values)
        if (composed.line === "")
            appendLog(qsTr("  [错误] 第 %1 行命令无效: ").arg(rowNumber) + composed.reason)
        return composed.line
    }

    // The batch text; only rows naming a joint or hand of the workspace give lines.
    function buildCommands() {
        var hs = headers(), rs = rows()
        var nameColumn = AutoSetPara.columnIndex(hs, "关节名")
        var lines = []
        for (var r = 0; r < rs.length; ++r) {
            appendLog(qsTr("正在处理第 ") + (r + 1) + " / " + rs.length + qsTr(" 行..."))
            var joint = AutoSetPara.cell(rs[r], nameColumn)
            if (joint === "")
                continue
            if (CompositeSys.getCtrlId(joint) < 0) {
                appendLog(qsTr("  [错误] 未找到关节: ") + joint)
                continue
            }
            var rowLines = []
            var kd = null
            var refused = false
            for (var c = 0; c < AutoSetPara.commandColumns.length; ++c) {
                var col = AutoSetPara.commandColumns[c]
                var text = AutoSetPara.cell(rs[r], AutoSetPara.columnIndex(hs, col.header))
                if (text === "")
                    continue
                var v = AutoSetPara.readNumber(text)
                if (col.derivative) {
                    kd = v
                    continue
                }
                var l = line(r + 1, col.command, joint, col.type, [[col.key, AutoSetPara.numberText(v)]])
                if (l === "")
                    refused = true
                rowLines.push(l)
            }
            var store = line(r + 1, "SET SYSCMD", joint, "STORE_FLASH", [])
            var pause = line(r + 1, "SET SUSPENDTIME", "ALL", "BY_TIME", [["StayTime", 200]])
            if (refused || store === "" || pause === "")
                continue
            lines = lines.concat(rowLines, [store, pause])
            if (kd !== null)
                positionKDData.push({ jointName: joint, value: kd })
        }
        return lines
    }

    function setPara() {
        clearLog()
        if (!parsed()) {
            appendLog(qsTr("CSV数据无效，无法设置参数"))
            return
        }
        if (AutoSetPara.columnIndex(headers(), "关节名") < 0) {
            appendLog(qsTr("未找到必需的列：关节名"))
            return
        }
        isProcessing = true
        appendLog(qsTr("开始生成命令..."))
        positionKDData = []
        var lines = buildCommands()
        if (lines.length > 0) {
            appendLog(qsTr("正在发送命令（共 ") + lines.length + qsTr(" 条）..."))
            CompositeSys.executeCommandList(lines.join("\n") + "\n", 1, batchName)
        } else {
            appendLog(qsTr("没有有效的参数需要设置"))
            isProcessing = false
        }
    }

    // The derivative gains one joint after another; each waits for its joint's offset answer.
    function setPositionKDParameters() {
        if (positionKDData.length === 0) {
            appendLog(qsTr("参数配置完成"))
            isProcessing = false
            return
        }
        appendLog(qsTr("正在设置位置环微分参数（") + positionKDData.length + qsTr(" 个）..."))
        kdSuccesses = 0
        kdFailures = 0
        kdIndex = -1
        nextDerivative()
    }

    function nextDerivative() {
        kdIndex += 1
        kdCtrlId = -1
        if (kdIndex >= positionKDData.length) {
            finishDerivatives()
            return
        }
        var entry = positionKDData[kdIndex]
        var ctrlId = CompositeSys.getCtrlId(entry.jointName)
        if (ctrlId < 0) {
            appendLog(qsTr("  [错误] 未找到关节: ") + entry.jointName)
            kdFailures += 1
            nextDerivative()
            return
        }
        kdCtrlId = ctrlId
        if (CompositeSys.getParameter(ctrlId, [MotorTypeHelper.GET_POSITION_OFFSET]) !== 0) {
            offsetMissing()
            return
        }
        offsetTimer.restart()
    }

    function offsetMissing() {
        offsetTimer.stop()
        appendLog(qsTr("  [错误] 未读到位置偏移，未修改: ") + positionKDData[kdIndex].jointName)
        kdFailures += 1
        nextDerivative()
    }

    function onOffsetAnswer(ctrlId, object) {
        if (kdCtrlId < 0 || ctrlId !== kdCtrlId || object["GET_POSITION_OFFSET"] === undefined)
            return
        offsetTimer.stop()
        var text = String(object["GET_POSITION_OFFSET"])
        var offset = Number(text)
        if (text === "无" || text === "" || isNaN(offset)) {
            offsetMissing()
            return
        }
        var entry = positionKDData[kdIndex]
        var result = CompositeSys.setParameter(ctrlId, MotorTypeHelper.SET_POSITION_KD, entry.value)
        if (result !== 0) {
            appendLog(qsTr("  [错误] 设置位置环微分失败: ") + entry.jointName + qsTr(" (错误码: ") + result + ")")
            kdFailures += 1
        } else {
            appendLog(qsTr("  [成功] 设置位置环微分: ") + entry.jointName + " = " + AutoSetPara.numberText(entry.value))
            var restore = CompositeSys.setParameter(ctrlId, MotorTypeHelper.SET_POSITION_OFFSET, offset)
            if (restore === 0) {
                kdSuccesses += 1
            } else {
                appendLog(qsTr("  [错误] 还原位置偏移失败: ") + entry.jointName + qsTr(" (错误码: ") + restore + ")")
                kdFailures += 1
            }
        }
        nextDerivative()
    }

    function finishDerivatives() {
        if (kdFailures === 0)
            appendLog(qsTr("参数配置完成（位置环微分: ") + kdSuccesses + qsTr(" 个）"))
        else
            appendLog(qsTr("参数配置完成（位置环微分: 成功 ") + kdSuccesses + qsTr(" 个，失败 ") + kdFailures + qsTr(" 个）"))
        isProcessing = false
        positionKDData = []
        kdIndex = -1
    }

    onClosed: {
        isProcessing = false
        clearLog()
        positionKDData = []
        offsetTimer.stop()
        kdIndex = -1
        kdCtrlId = -1
    }

    Timer { id: offsetTimer; interval: dialogAutoSetPara.offsetAnswerMs; onTriggered: dialogAutoSetPara.offsetMissing() }

    Connections {
        target: CompositeSys
        function onSigBatchCmdRunFinshed(actionName) {
            if (actionName === dialogAutoSetPara.batchName)
                dialogAutoSetPara.setPositionKDParameters()
        }
        function onSigGetParameterRspToDialog(ctrlId, object) { dialogAutoSetPara.onOffsetAnswer(ctrlId, object) }
        function onSigGetParameterRsp(ctrlId, object) { dialogAutoSetPara.onOffsetAnswer(ctrlId, object) }
    }

    contentItem: ColumnLayout {
        spacing: 20

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 20
            color: "transparent"
            border.width: 1
            border.color: gConfig.dialogRectangleBorderColor
            clip: true

            ListView {
                id: grid
                objectName: "grid"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                spacing: 1
                // The titles stay on top while the rows scroll up and move sideways with them.
                headerPositioning: ListView.OverlayHeader
                header: Rectangle {
                    z: 2
                    width: grid.contentWidth
                    height: 41
                    color: gConfig.handDialogbackgroundColor
                    Row {
                        spacing: 1
                        Repeater {
                            model: dialogAutoSetPara.headers()
                            delegate: Rectangle {
                                required property string modelData
                                width: dialogAutoSetPara.tableColumnWidth
                                height: 40
                                color: gConfig.tableRectangleColor
                                Text {
                                    anchors.fill: parent
                                    anchors.margins: 4
                                    text: dialogAutoSetPara.shownTitle(parent.modelData)
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    font.pixelSize: 11
                                    color: gConfig.dialogTextColor
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
                contentWidth: dialogAutoSetPara.headers().length * (dialogAutoSetPara.tableColumnWidth + 1)
                flickableDirection: Flickable.HorizontalAndVerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                model: dialogAutoSetPara.tableModel ? dialogAutoSetPara.tableModel : []
                ScrollBar.vertical: ScrollBar {}
                // A table wider than the dialog says so before it is touched.
                ScrollBar.horizontal: ScrollBar {
                    policy: grid.contentWidth > grid.width ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                }
                delegate: Row {
                    id: gridRow
                    required property var modelData
                    spacing: 1
                    Repeater {
                        model: gridRow.modelData
                        delegate: Rectangle {
                            required property string modelData
                            width: dialogAutoSetPara.tableColumnWidth
                            height: 35
                            color: gConfig.tableRectangleColor
                            Text {
                                anchors.fill: parent
                                anchors.margins: 4
                                text: parent.modelData
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                color: gConfig.dialogTextColor
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }

        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            TextArea {
                id: textStatus
                objectName: "textStatus"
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

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 16
            spacing: 20
            HandButtonGrey {
                objectName: "btnSet"
                width: 160
                height: 38
                textSize: 16
                text: qsTr("一键设置")
                enabled: dialogAutoSetPara.parsed() && !dialogAutoSetPara.isProcessing
                available: enabled
                onClicked: dialogAutoSetPara.trySetPara()
            }
            HandButtonGrey {
                objectName: "btnClose"
                width: 160
                height: 38
                textSize: 16
                text: qsTr("关闭")
                enabled: !dialogAutoSetPara.isProcessing
                available: enabled
                onClicked: dialogAutoSetPara.close()
            }
        }
    }
}
