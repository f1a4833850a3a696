import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.platform as Platform
import "../../components/basic"
import "../../components/basic/hand"
import "../../components/udf"
import "../../dialogs"
import "../../js/PromptDialog.js" as PromptDialog
import "../../js/QmlLog.js" as QmlLog

// Names the joint model under test: protocol, model code and serial number. The model code gives
// the model pair and ratio, hence the test standard file, which is previewed in the shared test
// controller as the user types and loaded on confirmation.
DialogBasic {
    id: dialog_import

    property int currentProtocolType: 0
    property int currentCanType: 0
    property int currentConnectType: 0
    property int initialCanType: 0
    property int initialConnectType: 0
    property int inputFieldWidth: 600

    width: 770
    height: 595
    title: qsTr("导入测试标准")
    backgroundBottomVisible: true
    backgroundBottomHeight: 80
    // centred on the window that hosts it, not on the main window
    reset: false
    onVisibleChanged: {
        if (!visible)
            return
        if (parent) {
            x = Math.round((parent.width - width) * 0.5)
            y = Math.round((parent.height - height) * 0.5)
        }
        syncLater.start()
    }
    // After the current event: the opening's sync, the path field's first refresh.
    Timer { id: syncLater; interval: 0; onTriggered: dialog_import.syncOnOpening() }
    Timer { id: refreshLater; interval: 0; onTriggered: dialog_import.refreshExpectedConfigPath() }

    function prompt(text) {
        PromptDialog.openPrompt(dialog_import.contentItem, text, 2)
    }
    function protocolIndexFromCanConnect(canType, connectType) {
        return connectType === 1 ? 1 : 0
    }
    function getFileDialogFolder() {
        var appPath = TestController.getApplicationDirPath()
        return FileOper.dialogFolder((appPath !== "" ? appPath : FileOper.getAppDirPath()) + "/config")
    }
    function refreshExpectedConfigPath() {
        TestController.setProtocolFromQML(0, comboBoxProtocolType.currentIndex === 1 ? 1 : 0)
        appFilePathField.value = TestController.getConfigPath()
    }

    function applyModelFromInputAndRefresh(showPrompt) {
        var raw = fieldModelRaw.text.trim().toUpperCase()
        if (raw === "") {
            TestController.setAcuType("")
            appFilePathField.value = ""
            TestController.clearPreviewStandards()
            if (showPrompt)
                prompt(qsTr("请先输入型号串"))
            return false
        }
        var pair = /WJ(\d+)-(\d+)/.exec(raw)
        if (pair === null) {
            appFilePathField.value = ""
            TestController.clearPreviewStandards()
            if (showPrompt)
                prompt(qsTr("型号格式无法识别，需包含 WJxx-yy"))
            return false
        }
        var ratio = /-(51|81|101|121)(?:-|$)/.exec(raw)
        if (ratio === null) {
            appFilePathField.value = ""
            TestController.clearPreviewStandards()
            if (showPrompt)
                prompt(qsTr("型号中未识别到减速比（51/81/101/121）"))
            return false
        }
        TestController.applyMotorModelPairAndRatio(pair[1], pair[2], parseInt(ratio[1], 10))
        TestController.setAcuType(raw)
        refreshExpectedConfigPath()
        if (appFilePathField.value !== "") {
            TestController.importConfig(appFilePathField.value)
            return true
        }
        if (showPrompt) {
            prompt(qsTr("未匹配到可预览的配置文件，请检查型号输入。"))
            return false
        }
        return true
    }

    function fullImportDialogSyncFromController() {
        fieldModelRaw.text = TestController.acuType
        fieldSerialNum.text = TestController.serialNumber
        applyModelFromInputAndRefresh(false)
    }
    function syncOnOpening() {
        var index = protocolIndexFromCanConnect(initialCanType, initialConnectType)
        if (comboBoxProtocolType.currentIndex !== index)
            comboBoxProtocolType.currentIndex = index
        fullImportDialogSyncFromController()
    }
    // Only the user's (or the opening's) choice switches the protocol, not the combo's first row
    // while the dialog is being made.
    property bool created: false
    Component.onCompleted: created = true
    function protocolChanged(index) {
        if (!created || index < 0 || index >= protocolTypeListModel.count)
            return
        var row = protocolTypeListModel.get(index)
        currentCanType = row.canType
        currentConnectType = row.connectType
        currentProtocolType = index
        TestController.setProtocolFromQML(row.canType, row.connectType)
        applyModelFromInputAndRefresh(false)
        dialog_import_file.folder = getFileDialogFolder()
    }

    function confirm() {
        if (!applyModelFromInputAndRefresh(true))
            return false
        TestController.setSerialNumber(fieldSerialNum.text)
        var index = comboBoxProtocolType.currentIndex
        if (index >= 0 && index < protocolTypeListModel.count) {
            var row = protocolTypeListModel.get(index)
            TestController.setProtocolFromQML(row.canType, row.connectType)
        }
        var path = TestController.getConfigPath()
        if (path.trim() === "") {
            prompt(qsTr("无法匹配配置文件：请检查型号输入并确保存在对应配置文件。"))
            return false
        }
        TestController.loadConfigAndSetProtocol(path)
        close()
        return true
    }

    // A standard chosen by hand: under CAN it is previewed; under EtherCAT the expected one is.
    function acceptXml(fileUrl) {
        var chosen = FileOper.toLocalFilePath(String(fileUrl))
        if (chosen === "") {
            console.log(QmlLog.category, "Import test standard: no file chosen")
            return
        }
        if (comboBoxProtocolType.currentIndex === 0) {
            appFilePathField.value = chosen
            TestController.importConfig(chosen)
        } else if (appFilePathField.value !== "") {
            TestController.importConfig(appFilePathField.value)
        } else {
            console.log(QmlLog.category, "Import test standard: no expected standard under EtherCAT")
        }
    }

    ListModel {
        id: protocolTypeListModel
        ListElement { key: "CAN"; value: "CAN协议"; canType: 0; connectType: 0 }
        ListElement { key: "EC"; value: "EtherCAT协议"; canType: 0; connectType: 1 }
    }

    DialogFile {
        id: dialog_import_file
        title: qsTr("导入检测项配置")
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [qsTr("XML files (*.xml)")]
        onAccepted: dialog_import.acceptXml(file)
        Component.onCompleted: folder = dialog_import.getFileDialogFolder()
    }

    Flickable {
        id: scroll
        width: parent.width
        height: dialog_import.height - dialog_import.headerHeight - dialog_import.backgroundBottomHeight
        contentHeight: column.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            y: 20
            width: dialog_import.inputFieldWidth
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20

            CmdComboBox {
                id: comboBoxProtocolType
                objectName: "comboBoxProtocolType"
                title: qsTr("协议类型") + ":"
                titleSize: 14
                comboboxWidth: 250
                comboboxHeight: 48
                model: protocolTypeListModel
                currentIndex: 0
                onCurrentIndexChanged: dialog_import.protocolChanged(currentIndex)
            }
            Column {
                spacing: 8
                HandText {
                    width: dialog_import.inputFieldWidth
                    text: qsTr("型号输入（示例：KPL-WJ50-60-PRO-2-101-2E-EC）")
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    color: gConfig.cmdTitleColor
                }
                CTextField {
                    id: fieldModelRaw
                    objectName: "fieldModelRaw"
                    width: dialog_import.inputFieldWidth
                    height: 48
                    radius: 4
                    font.pixelSize: 14
                    backgroundColor: gConfig.treeInputColor
                    onTextChanged: dialog_import.applyModelFromInputAndRefresh(false)
                    onEditingFinished: dialog_import.applyModelFromInputAndRefresh(false)
                    onAccepted: dialog_import.applyModelFromInputAndRefresh(false)
                }
            }
            Column {
                spacing: 8
                HandText {
                    width: dialog_import.inputFieldWidth
                    text: qsTr("系列号（参考：KPL-JN5060-2E-2EG120057）")
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    color: gConfig.cmdTitleColor
                }
                CTextField {
                    id: fieldSerialNum
                    objectName: "fieldSerialNum"
                    width: dialog_import.inputFieldWidth
                    height: 48
                    radius: 4
                    font.pixelSize: 14
                    placeholderText: qsTr("请输入")
                    backgroundColor: gConfig.treeInputColor
                }
            }
            LabInputDir {
                id: appFilePathField
                objectName: "appFilePathField"
                width: dialog_import.inputFieldWidth
                title: qsTr("预期配置文件（型号+减速比精确匹配）")
                type: "letter"
                onClicked: dialog_import_file.open()
                Component.onCompleted: refreshLater.start()
            }
            GridLayout {
                objectName: "previewGrid"
                columns: 2
                rowSpacing: 20
                columnSpacing: 100

                Repeater {
                    model: [
                        { name: "preview_hardware", caption: qsTr("硬件版本号"), value: TestController.hardwareVersion },
                        { name: "preview_software", caption: qsTr("软件版本号"), value: TestController.softwareVersion },
                        { name: "preview_ratedSpeed", caption: qsTr("额定转速(0.01 hz)"), value: String(TestController.ratedSpeed) },
                        { name: "preview_startCurrent", caption: qsTr("启动电流标准(mA)"),
                          value: TestController.minCurrStandard > 0 && TestController.maxCurrStandard > 0
                                 ? TestController.minCurrStandard + "-" + TestController.maxCurrStandard : "" },
                        { name: "preview_speedLoop", caption: qsTr("速度环误差阈值(%)"),
                          value: TestController.speedLoopStandard > 0 ? String(TestController.speedLoopStandard) : "" },
                        { name: "preview_positionLoop", caption: qsTr("位置环误差阈值(cnt)"),
                          value: TestController.positionLoopStandard > 0 ? String(TestController.positionLoopStandard) : "" },
                        { name: "preview_temperatureSpeed", caption: qsTr("温度标准(高速, ℃)"), value: TestController.temperatureStandardSpeed },
                        { name: "preview_temperaturePosition", caption: qsTr("温度标准(位置, ℃)"), value: TestController.temperatureStandardPosition }
                    ]
                    Column {
                        required property var modelData
                        spacing: 6
                        HandText { text: modelData.caption; font.pixelSize: 14; color: gConfig.cmdTitleColor }
                        HandText {
                            objectName: modelData.name
                            width: 250
                            text: modelData.value
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }

    HandButtonGrey {
        objectName: "btn_confirmImport"
        width: 216
        height: 48
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: qsTr("确认导入")
        onClicked: dialog_import.confirm()
    }
}
