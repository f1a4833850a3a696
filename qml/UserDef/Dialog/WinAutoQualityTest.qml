import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import MotorTypeHelper 1.0
import "../../components/basic"
import "../../components/udf"
import "../../dialogs"
import "../Menu"
import "../../js/PromptDialog.js" as PromptDialog
import "../../js/QmlLog.js" as QmlLog

// The outgoing quality test of one joint: model and serial number, the imported standard, start,
// pause and resume, the operator prompts, the items with their verdicts, and the reports. The
// test itself is the process-wide TestController's; this window drives it and mirrors it.
CWindow {
    id: dialog_qualityTest
    width: 960
    height: 800
    minimumWidth: 960
    minimumHeight: 800
    visible: false
    havePrompt: true
    title: qsTr("质量检测自动化") + " " + dialogCtrlName
    tcolor: gConfig.armtitleTextColor
    backgroundColor: gConfig.backgroundDefaultColor

    property int dialogCtrlId: 0
    property string dialogCtrlName: ""
    property int dialogCanType: 0
    property int dialogConnectType: 0
    property bool isExportFile: false
    property bool isOK: false
    // From testCompleted until the next start: the button offers a retest.
    property bool completed: false

    readonly property int margin: 13
    readonly property int buttonUnit: 107
    readonly property int rowHeight: 60
    readonly property color red: gConfig.contentRedTextColor
    readonly property color green: gConfig.qualityPassTextColor
    readonly property alias importDialog: dialog_import

    // The label follows the run at all times.
    readonly property string startLabel: completed ? qsTr("重新测试")
                                        : !isRun ? qsTr("开始检测")
                                        : TestController.paused ? qsTr("继续检测") : qsTr("暂停检测")

    // A run is shown only once the controller reports it; a refusal says why.
    // Both reports open on the desktop, named by the serial number; without one by the joint and
    // the time, never a bare suffix.
    function openReportDialog(dialog, suffix) {
        var serial = inputSerialNum.text.trim()
        dialog.openIn(FileOper.desktopFolder(), serial !== "" ? [serial] : [dialogCtrlName, FileOper.fileStamp()], suffix)
    }
    function startRun() {
        backgroundImage.visible = false
        if (TestController.running) {
            PromptDialog.openPrompt(dialog_qualityTest.contentItem, qsTr("另一个检测正在进行，无法开始"), "warning")
            return
        }
        completed = false
        CompositeSys.startCollectData(dialogCtrlId)
        TestController.startTest()
        if (TestController.running) {
            isExportFile = false
        } else {
            PromptDialog.openPrompt(dialog_qualityTest.contentItem,
                                    qsTr("检测未能开始：未找到该电机，请确认电机已连接"), "warning")
        }
    }
    function clickStart() {
        backgroundImage.visible = false
        if (completed) {
            dialogRetestPara.text = qsTr("确认要重新测试吗？")
            TestController.stopTest()
            dialogRetestPara.open()
            return
        }
        if (!isRun)
            startRun()
        else if (TestController.paused)
            TestController.resumeTest()
        else
            TestController.pauseTest()
    }
    function commitField(field, current, setter) {
        var text = field.text.trim()
        if (text !== current)
            setter(text)
    }
    function showError(error) {
        console.log(QmlLog.category, "Test error: " + error)
        dialogError.text = error
        dialogError.open()
    }

    onOpened: {
        x = mainWindow.x + Math.round((mainWindow.width - width) * 0.1)
        y = mainWindow.y + Math.round((mainWindow.height - height) * 0.5)
    }
    onClosed: sigDelete()

    Component.onCompleted: {
        backgroundImage.visible = false
        console.log(QmlLog.category, "Quality test configuration:", TestController.getConfigPath())
        TestController.setMotorId(dialogCtrlId)
        TestController.setProtocolFromQML(dialogCanType, dialogConnectType)
        TestController.setAcuType("")
        TestController.setSerialNumber("")
        TestController.getMotorInfo(dialogCtrlId, false)
        importLater.start()
        CompositeSys.sendControlCommand(dialogCtrlId, MotorTypeHelper.SERVO_POSER_ON)
    }
    Component.onDestruction: {
        if (TestController.running)
            TestController.stopTest()
        TestController.stopTimmer()
        backgroundImage.visible = false
        TestController.setCurrentTestId(-1)
    }

    Connections {
        target: TestController
        function onAcuTypeChanged() {
            if (!inputType.activeFocus)
                inputType.text = TestController.acuType
        }
        function onSerialNumberChanged() {
            if (!inputSerialNum.activeFocus)
                inputSerialNum.text = TestController.serialNumber
        }
        // The property rather than the argument: the controller sets it before it signals.
        function onRunningChanged() {
            dialog_qualityTest.isRun = TestController.running
            if (!TestController.running)
                dialog_qualityTest.isExportFile = true
        }
        function onProgressChanged(progress) { progressBar.value = progress }
        function onTestCompleted(ok) {
            dialog_qualityTest.isRun = false
            dialog_qualityTest.isExportFile = true
            dialog_qualityTest.isOK = ok
            backgroundImage.source = ok ? "qrc:/imgs/btn_OK.png" : "qrc:/imgs/btn_NG.png"
            backgroundImage.visible = true
            dialog_qualityTest.completed = true
        }
        function onTestError(error) { dialog_qualityTest.showError(error) }
        function onNeedUserAction(msg) {
            dialogPowerOff.text = msg
            dialogPowerOff.open()
        }
        function onTestItemsChanged() { listView.modelReplaced() }
    }

    // "After the current event": the import dialog once the window is up; the resume once the
    // prompt's button has closed it.
    Timer { id: importLater; interval: 0; onTriggered: dialog_import.open() }
    Timer { id: resumeLater; interval: 0; onTriggered: TestController.resumeTest() }

    DialogImportTestStandard {
        id: dialog_import
        objectName: "dialog_import"
        initialCanType: dialog_qualityTest.dialogCanType
        initialConnectType: dialog_qualityTest.dialogConnectType
    }
    DialogWarningRec {
        id: dialogPowerOff
        objectName: "dialogPowerOff"
        warnLevel: 1
        // Resumed after the prompt has closed: the resumed run may ask again at once, and the
        // button's close would take the new question with it.
        onAccept: resumeLater.start()
        onCancel: {
            if (progressBar.value > 0)
                TestController.pauseTest()
            else
                TestController.stopTest()
        }
    }
    DialogWarningRec {
        id: dialogRetestPara
        objectName: "dialogRetestPara"
        warnLevel: 1
        onAccept: {
            backgroundImage.visible = false
            dialog_qualityTest.startRun()
        }
    }
    DialogWarningRec {
        id: dialogError
        objectName: "dialogError"
        warnLevel: 2
        cancelVisible: false
    }
    DialogFile {
        id: dialog_export
        title: qsTr("导出文件")
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: [qsTr("csv files (*.csv)")]
        defaultSuffix: "csv"
        onAccepted: TestController.exportReport(FileOper.toLocalFilePath(String(file)))
    }
    DialogFile {
        id: dialog_export_pdf
        title: qsTr("导出PDF报告")
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: [qsTr("PDF files (*.pdf)")]
        defaultSuffix: "pdf"
        onAccepted: TestController.exportReportPDF(FileOper.toLocalFilePath(String(file)))
    }

    Item {
        id: panel
        x: dialog_qualityTest.margin
        y: 53
        width: dialog_qualityTest.width - 2 * dialog_qualityTest.margin
        height: dialog_qualityTest.height - y - dialog_qualityTest.margin

        Item {
            id: headerRow
            width: parent.width
            height: dialog_qualityTest.rowHeight
            Row {
                x: dialog_qualityTest.margin
                height: parent.height
                spacing: 16
                Rectangle {
                    width: 353.1
                    height: 40
                    anchors.verticalCenter: parent.verticalCenter
                    radius: 4
                    color: "transparent"
                    border.width: 1
                    border.color: gConfig.rectSplitLineColor
                    Row {
                        anchors.fill: parent
                        CText {
                            height: parent.height
                            text: qsTr("  型号：")
                            font.pixelSize: 14
                            color: gConfig.tipTextColor
                            verticalAlignment: Text.AlignVCenter
                        }
                        CTextField {
                            id: inputType
                            objectName: "inputType"
                            width: 260
                            height: 40
                            font.pixelSize: 14
                            backgroundColor: "transparent"
                            borderWidth: 0
                            horizontalAlignment: Text.AlignLeft
                            placeholderText: ""
                            onEditingFinished: dialog_qualityTest.commitField(inputType, TestController.acuType, TestController.setAcuType)
                            onAccepted: dialog_qualityTest.commitField(inputType, TestController.acuType, TestController.setAcuType)
                        }
                    }
                }
                Rectangle {
                    width: 353.1
                    height: 40
                    anchors.verticalCenter: parent.verticalCenter
                    radius: 4
                    color: "transparent"
                    border.width: 1
                    border.color: gConfig.rectSplitLineColor
                    Row {
                        anchors.fill: parent
                        CText {
                            height: parent.height
                            text: qsTr(" 系列号：")
                            font.pixelSize: 14
                            color: gConfig.tipTextColor
                            verticalAlignment: Text.AlignVCenter
                        }
                        CTextField {
                            id: inputSerialNum
                            objectName: "inputSerialNum"
                            width: 260
                            height: 40
                            font.pixelSize: 14
                            backgroundColor: "transparent"
                            borderWidth: 0
                            horizontalAlignment: Text.AlignLeft
                            placeholderText: ""
                            onEditingFinished: dialog_qualityTest.commitField(inputSerialNum, TestController.serialNumber, TestController.setSerialNumber)
                            onAccepted: dialog_qualityTest.commitField(inputSerialNum, TestController.serialNumber, TestController.setSerialNumber)
                        }
                    }
                }
            }
            CBasicButton {
                id: btn_import
                objectName: "btn_import"
                width: 128.4
                height: 40
                anchors.right: parent.right
                anchors.rightMargin: dialog_qualityTest.margin
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("导入测试标准")
                enabled: !TestController.running
                onClicked: dialog_import.open()
            }
            Rectangle {
                width: parent.width
                height: 1
                anchors.bottom: parent.bottom
                color: gConfig.rectSplitLineColor
            }
        }

        Item {
            id: progressRow
            anchors.top: headerRow.bottom
            width: parent.width
            height: dialog_qualityTest.rowHeight
            UdfProgressBar {
                id: progressBar
                objectName: "progressBar"
                x: dialog_qualityTest.margin
                width: 749
                height: 20
                anchors.verticalCenter: parent.verticalCenter
            }
            CBasicButton {
                id: btn_startStop
                objectName: "btn_startStop"
                width: 128.4
                height: 40
                anchors.right: parent.right
                anchors.rightMargin: dialog_qualityTest.margin
                anchors.verticalCenter: parent.verticalCenter
                text: dialog_qualityTest.startLabel
                contentDefaultTextColor: text === qsTr("暂停检测") || text === qsTr("重新测试")
                                         ? dialog_qualityTest.red : gConfig.contentDefaultTextColor
                enabled: TestController.testItems.length > 0
                onClicked: dialog_qualityTest.clickStart()
            }
        }

        Rectangle {
            id: listArea
            anchors.top: progressRow.bottom
            width: parent.width
            height: parent.height - headerRow.height - progressRow.height - bottomRow.height - dialog_qualityTest.margin
            radius: 6
            color: gConfig.dialogBackgroundColor

            ListView {
                id: listView
                objectName: "listView"
                anchors.fill: parent
                anchors.margins: dialog_qualityTest.margin
                spacing: 5
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: TestController.testItems
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                // The first visible group and its top edge relative to the view, -1 at first.
                property var currentViewport: ({ index: -1, offset: 0 })

                function remember() {
                    if (count === 0)
                        return
                    var index = indexAt(0, contentY + 1)
                    if (index < 0)
                        return
                    var item = itemAtIndex(index)
                    currentViewport = { index: index, offset: item ? item.y - contentY : 0 }
                }
                function modelReplaced() {
                    if (currentViewport.index < 0)
                        return
                    restoreLater.saved = currentViewport
                    restoreLater.start()
                }
                function restore(saved) {
                    if (saved.index >= count)
                        return
                    positionViewAtIndex(saved.index, ListView.Beginning)
                    var item = itemAtIndex(saved.index)
                    if (item)
                        contentY = item.y - saved.offset
                }
                Timer {
                    id: restoreLater
                    interval: 0
                    property var saved: ({ index: -1, offset: 0 })
                    onTriggered: listView.restore(saved)
                }
                onContentYChanged: if (moving || dragging || flicking) remember()
                onMovementEnded: remember()

                delegate: Column {
                    id: group
                    required property var modelData
                    required property int index
                    readonly property bool isCurrentGroup: modelData.id === TestController.currentTestId
                    width: ListView.view ? ListView.view.width : 0

                    Rectangle {
                        width: group.width
                        height: groupColumn.height
                        color: group.isCurrentGroup ? Qt.rgba(gConfig.tableRectangleSelectedColor.r,
                                                              gConfig.tableRectangleSelectedColor.g,
                                                              gConfig.tableRectangleSelectedColor.b, 0.5)
                                                    : "transparent"
                        Column {
                            id: groupColumn
                            width: parent.width
                            CText {
                                objectName: "groupTitle"
                                width: parent.width
                                height: 36
                                verticalAlignment: Text.AlignVCenter
                                text: qsTr("%1. %2").arg(group.modelData.id).arg(group.modelData.item)
                                font.pixelSize: 16
                                font.bold: true
                                color: gConfig.contentDefaultTextColor
                            }
                            Repeater {
                                model: Array.isArray(group.modelData.test) ? group.modelData.test : []
                                Row {
                                    id: subRow
                                    required property var modelData
                                    readonly property string result: String(modelData.result)
                                    width: groupColumn.width
                                    height: Math.max(30, logText.implicitHeight + 10, descText.implicitHeight + 10)
                                    CText {
                                        id: descText
                                        width: subRow.width * 0.30
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: subRow.modelData.description
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        font.pixelSize: 12
                                        color: gConfig.tipTextColor
                                    }
                                    CText {
                                        id: logText
                                        objectName: "subLog"
                                        width: subRow.width * 0.37
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: String(subRow.modelData.log).split(";").join("\n")
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        font.pixelSize: 14
                                        color: subRow.result === "OK" ? dialog_qualityTest.green : dialog_qualityTest.red
                                    }
                                    CText {
                                        objectName: "subTime"
                                        width: subRow.width * 0.24
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: subRow.modelData.startTime !== "" && subRow.modelData.endTime !== ""
                                              ? "  " + subRow.modelData.startTime + " ~ " + subRow.modelData.endTime : ""
                                        font.pixelSize: 12
                                        color: gConfig.contentDefaultTextColor
                                    }
                                    Item {
                                        width: subRow.width * 0.09
                                        height: 20
                                        anchors.verticalCenter: parent.verticalCenter
                                        Rectangle {
                                            id: badge
                                            objectName: "subBadge"
                                            property string verdict: subRow.result === "OK" ? qsTr("合格")
                                                                     : subRow.result === "NG" ? qsTr("不合格") : ""
                                            visible: verdict !== ""
                                            anchors.fill: parent
                                            radius: height / 2
                                            color: Qt.rgba(badgeColor.r, badgeColor.g, badgeColor.b, 0.1)
                                            readonly property color badgeColor: subRow.result === "OK" ? dialog_qualityTest.green : dialog_qualityTest.red
                                            Row {
                                                anchors.centerIn: parent
                                                spacing: 3
                                                Image {
                                                    width: 14
                                                    height: 14
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    source: subRow.result === "OK" ? "qrc:/imgs/btn_correct.png" : "qrc:/imgs/btn_error.png"
                                                }
                                                CText {
                                                    text: badge.verdict
                                                    font.pixelSize: 12
                                                    color: badge.badgeColor
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Rectangle {
                        width: group.width
                        height: group.isCurrentGroup ? 2 : 1
                        color: group.isCurrentGroup ? dialog_qualityTest.red : gConfig.rectSplitLineColor
                    }
                }
            }
            Image {
                id: backgroundImage
                objectName: "backgroundImage"
                width: 199
                height: 166
                fillMode: Image.PreserveAspectFit
                anchors.top: parent.top
                anchors.topMargin: 100
                anchors.right: parent.right
                anchors.rightMargin: 50
                visible: false
                z: 2
            }
        }

        Row {
            id: bottomRow
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            height: dialog_qualityTest.rowHeight
            spacing: 21.4
            CBasicButton {
                width: 160.5
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("恢复出厂设置")
                contentDefaultTextColor: dialog_qualityTest.red
                enabled: false
            }
            CBasicButton {
                id: btn_export
                objectName: "btn_export"
                width: 160.5
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("导出报告")
                enabled: dialog_qualityTest.isExportFile
                onClicked: menu_export.popup()
                MenuBasic {
                    id: menu_export
                    font.pixelSize: 12
                    minimumWidth: 140
                    MenuItemBasic {
                        objectName: "menu_csv"
                        text: qsTr("导出CSV")
                        iconSource: "qrc:/imgs/DiyImgs/menu/saveAs.png"
                        onTriggered: dialog_qualityTest.openReportDialog(dialog_export, "csv")
                    }
                    MenuItemBasic {
                        objectName: "menu_pdf"
                        text: qsTr("导出PDF")
                        iconSource: "qrc:/imgs/DiyImgs/menu/save.png"
                        onTriggered: dialog_qualityTest.openReportDialog(dialog_export_pdf, "pdf")
                    }
                }
            }
        }
    }
}
