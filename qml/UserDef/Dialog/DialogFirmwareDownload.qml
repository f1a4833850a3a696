import QtQuick
import QtQuick.Controls
import "../../components/basic"
import "../../components/basic/hand"
import "../../components/udf"

// The online upgrade of one connected joint: the image is chosen by a fixed folder scheme and
// sent encrypted with its password; the download service's events drive the bar, log and
// messages. Also sends the enter-bootloader command for ten seconds (the recovery).
DialogBasic {
    id: dialogFirmwareDl
    title: qsTr("固件升级")
    width: 770
    height: 595
    backgroundBottomVisible: true
    backgroundBottomHeight: 80

    property string appFilePath: FileOper.getAppDirPath() + "/upgrade"
    property string pwdValue: ""
    property int ctrlId: 0
    property bool prepareReady: false
    property bool upgProcessing: false
    property int noRspCnt: 0
    property int processRate: 0
    // The last composed image name; the upgrade itself takes the name field's text.
    property string appFileName: ""
    // Seconds without an event of the joint before the watchdog looks whether the service
    // still runs the transfer.
    property int watchdogSeconds: 10
    property alias logText: updateProcessMsg.text
    property alias progress: upgProgressBar.value
    property alias alertText: dlgAlert.text

    signal disconnectAllOtherMotors(int excludeCtrlId)

    // A preparation confirmed by one joint does not let another one be upgraded.
    onCtrlIdChanged: prepareReady = false

    function openAlertDlg(content) {
        dlgAlert.text = content
        dlgAlert.open()
    }
    function log(line) {
        updateProcessMsg.text = updateProcessMsg.text === "" ? line : updateProcessMsg.text + "\n" + line
    }
    function getProgrammeFileName() {
        var name = choices.imageName(appFilePathField.value)
        appFileName = name
        return name
    }
    // The download service's reasons for refusing an image before anything is sent.
    function rejectReason(code) {
        switch (code) {
        case 1: return qsTr("文件不存在、无法读取或为空")
        case 2: return qsTr("密码无效（须为英文字母、数字或下划线）")
        case 3: return qsTr("文件不是加密的固件")
        case 4: return qsTr("密码错误")
        case 5: return qsTr("解密后内容为空")
        default: return qsTr("错误码 ") + code
        }
    }

    // The chosen file is read and decrypted before the module is prepared and before the other
    // joints are let go: a file that cannot be used leaves everything as it was (the joint's road
    // says why).
    function prepare() {
        if (CompositeSys.updateFirwarePrepare(ctrlId, appFileNameField.text, pwdField.text) !== 0) {
            openAlertDlg(qsTr("升级准备未进行"))
            return false
        }
        disconnectAllOtherMotors(ctrlId)
        upgProgressBar.value = 0
        return true
    }
    function upgrade() {
        var name = appFileNameField.text
        if (!CompositeSys.isFileExist(name)) {
            openAlertDlg(qsTr("升级失败，Bin文件:") + name + qsTr("不存在"))
            return false
        }
        if (pwdField.text === "") {
            openAlertDlg(qsTr("升级失败，密码不能为空。"))
            return false
        }
        upgProgressBar.value = 0
        noRspCnt = 0
        // Before the call: an image refused at once ends the transfer (event 14) inside it.
        upgProcessing = true
        CompositeSys.updateFirware(ctrlId, name, pwdField.text)
        return true
    }
    // A transfer the service still runs ends with its own verdict (event 14 follows every one);
    // only a joint whose service runs nothing is given up.
    function watchdogStep() {
        noRspCnt += 1
        if (noRspCnt < watchdogSeconds)
            return
        if (CompositeSys.isFileDownloadActive(ctrlId)) {
            if (noRspCnt === watchdogSeconds)
                log(qsTr("超过10秒未收到升级事件，传输仍在进行，等待其结束..."))
            return
        }
        openAlertDlg(qsTr("升级失败!!!，超时"))
        noRspCnt = 0
        prepareReady = false
        upgProcessing = false
    }
    function startBootloaderTimer() {
        bootloaderTimer.start()
        stopBootloaderTimer.start()
    }
    function sendBootloaderCommand() {
        if (ctrlId >= 0)
            CompositeSys.enterBootloader(ctrlId)
    }

    function onEvent(event, para1, para2) {
        var t = Qt.formatDateTime(new Date(), "yyyy-MM-dd HH:mm:ss.zzz")
        noRspCnt = 0
        processRate = 0
        var n = para2, total = para1
        var text
        switch (event) {
        case 0:
            prepareReady = true
            openAlertDlg(qsTr("升级准备成功，请尽快升级"))
            log(qsTr("升级准备成功。") + t)
            break
        case 1:
            openAlertDlg(qsTr("升级准备超时"))
            break
        case 2:
            // Only status 1 starts the blocks.
            if (para1 === 1)
                log(qsTr("握手成功"))
            else
                log(qsTr("握手失败，状态码: ") + para1)
            break
        case 3:
            log(qsTr("握手超时"))
            break
        case 4:
            log(qsTr("开始发送块：") + n + "/" + total + "," + t)
            break
        case 5:
        case 7:
            processRate = total > 0 ? Math.floor(n * 100 / total) : 0
            upgProgressBar.value = processRate
            log((event === 5 ? qsTr("收到块确认：") : qsTr("大包确认成功：")) + n + "/" + total + "," + processRate + "%" + "," + t)
            break
        case 6:
            log(qsTr("块确认失败：") + n + "/" + total + "," + t)
            break
        case 8:
            log(qsTr("块确认超时：") + n + "/" + total + "," + t)
            break
        case 9:
            log(qsTr("收到MD5请求") + "," + t)
            break
        case 10:
            text = qsTr("升级失败！！！等待MD5请求超时") + "," + t
            log(text)
            openAlertDlg(text)
            break
        case 11:
            log(qsTr("发送MD5信息") + "," + t)
            break
        case 12:
            text = qsTr("升级失败！！！等待结束超时") + "," + t
            log(text)
            openAlertDlg(text)
            break
        case 13:
            // The same verdict as the end of the transfer: only a final status 1 is a success.
            if (para1 === 1) {
                text = qsTr("升级成功!!!!")
                upgProgressBar.value = 100
            } else {
                text = qsTr("升级失败!!!!写入失败！") + qsTr(" (状态码: ") + para1 + ")"
            }
            openAlertDlg(text)
            log(text + "," + t)
            break
        case 14:
            prepareReady = false
            upgProcessing = false
            break
        case 15:
            text = qsTr("升级失败!!!!, Nack达到最大次数")
            openAlertDlg(text)
            log(text + "," + t)
            break
        case 16:
            text = qsTr("升级失败，固件文件无法解密：") + rejectReason(para1)
            openAlertDlg(text)
            log(text + "," + t)
            break
        default:
            break
        }
    }

    Timer {
        id: processTimer
        interval: 1000
        repeat: true
        running: dialogFirmwareDl.upgProcessing
        onTriggered: dialogFirmwareDl.watchdogStep()
    }
    Timer { id: bootloaderTimer; interval: 10; repeat: true; onTriggered: dialogFirmwareDl.sendBootloaderCommand() }
    Timer { id: stopBootloaderTimer; interval: 10000; onTriggered: bootloaderTimer.stop() }

    Connections {
        target: CompositeSys
        function onSigFileDlEvent(ctrlId, event, para1, para2) {
            if (ctrlId === dialogFirmwareDl.ctrlId)
                dialogFirmwareDl.onEvent(event, para1, para2)
        }
    }

    // The boxes share the dialog's parent (the window overlay), so they open wherever it does.
    DialogMessageProgressBar { id: dlgAlert; objectName: "dlgAlert"; parent: dialogFirmwareDl.parent }

    DialogWarningRec {
        id: dialogUpgradeConfirm
        parent: dialogFirmwareDl.parent
        objectName: "dialogUpgradeConfirm"
        warnLevel: 1
        text: qsTr("确认执行升级准备？")
        onAccept: dialogFirmwareDl.prepare()
    }
    DialogWarningRec {
        id: confirmBootloaderDialog
        parent: dialogFirmwareDl.parent
        objectName: "confirmBootloaderDialog"
        warnLevel: 1
        text: qsTr("恢复需要进入bootloader，请先断电后点击“确认”，并在10秒内上电。") + "\n\n" + qsTr("是否继续？")
        onAccept: {
            CompositeSys.setFileDownloadInterval(dialogFirmwareDl.ctrlId, 3)
            dialogFirmwareDl.startBootloaderTimer()
        }
    }

    contentItem: ScrollView {
        id: scroll
        clip: true
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        Column {
            width: 600
            x: Math.max(0, (scroll.availableWidth - width) / 2)
            topPadding: 20
            bottomPadding: 20
            spacing: 20

            LabInputDir {
                id: appFilePathField
                objectName: "appFilePathField"
                width: parent.width
                title: qsTr("BIN文件目录")
                value: dialogFirmwareDl.appFilePath
                type: "letter"
                onClicked: folderDialogOpen()
                // A name typed by hand gives way to the composed one at every change.
                onValueChanged: appFileNameField.text = dialogFirmwareDl.getProgrammeFileName()
            }
            FirmwareImageChoices {
                id: choices
                onSigChanged: appFileNameField.text = dialogFirmwareDl.getProgrammeFileName()
                kind: "ota"
            }
            Column {
                width: parent.width
                spacing: 8
                HandText { text: qsTr("BIN文件名"); font.pixelSize: 14; color: gConfig.cmdTitleColor }
                CTextField {
                    id: appFileNameField
                    objectName: "appFileNameField"
                    width: parent.width
                    height: 48
                    radius: 4
                    font.pixelSize: 14
                    type: "letter"
                    horizontalAlignment: TextInput.AlignLeft
                    text: dialogFirmwareDl.getProgrammeFileName()
                }
            }
            Column {
                spacing: 8
                HandText { text: qsTr("密码"); font.pixelSize: 14; color: gConfig.cmdTitleColor }
                CTextField {
                    id: pwdField
                    objectName: "pwdField"
                    width: 250
                    height: 48
                    radius: 4
                    font.pixelSize: 14
                    type: "letter"
                    echoMode: TextInput.Password
                    horizontalAlignment: TextInput.AlignLeft
                    text: dialogFirmwareDl.pwdValue
                }
            }
            Rectangle { width: parent.width; height: 1; color: gConfig.dialogSplitLineColor }
            UdfProgressBar {
                id: upgProgressBar
                objectName: "upgProgressBar"
                width: parent.width
                height: 20
                recMoveWidth: 60
                from: 0
                to: 100
            }
            Column {
                width: parent.width
                spacing: 8
                HandText { text: qsTr("日志") + ":"; font.pixelSize: 14; color: gConfig.cmdTitleColor }
                ScrollView {
                    width: parent.width
                    height: 120
                    TextArea {
                        id: updateProcessMsg
                        objectName: "updateProcessMsg"
                        readOnly: true
                        padding: 8
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        font.pixelSize: 12
                        color: gConfig.dialogTextColor
                        background: Rectangle { color: gConfig.treeInputColor; border.color: gConfig.borderDefaultColor }
                    }
                }
            }
            CButton {
                objectName: "btnClearLog"
                width: 240
                height: 48
                text: qsTr("清除日志")
                // The theme's default fill is the dialog's own colour in both themes: this one stands out.
                backgroundDefaultColor: gConfig.ptbtn
                onClicked: updateProcessMsg.text = ""
            }
        }
    }

    footer: Item {
        height: 80
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            spacing: 20
            HandButtonGrey {
                objectName: "btnPrepare"
                width: 216; height: 48; textSize: 16
                text: qsTr("升级准备")
                onClicked: {
                    dialogUpgradeConfirm.text = qsTr("确认执行升级准备？")
                    dialogUpgradeConfirm.open()
                }
            }
            HandButtonGrey {
                objectName: "btnUpgrade"
                width: 216; height: 48; textSize: 16
                text: qsTr("升级")
                enabled: dialogFirmwareDl.prepareReady && !dialogFirmwareDl.upgProcessing
                available: enabled
                onClicked: dialogFirmwareDl.upgrade()
            }
            HandButtonGrey {
                objectName: "btnRecover"
                width: 216; height: 48; textSize: 16
                text: qsTr("恢复")
                onClicked: confirmBootloaderDialog.open()
            }
        }
    }
}
