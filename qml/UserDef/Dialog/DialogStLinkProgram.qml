import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import "../../components/basic"
import "../../components/basic/hand"
import "../../components/udf"

// Writes a whole firmware image into a joint's board through an ST-LINK probe, with the
// command-line programmer as a child process; the programmer's output, exit code and result
// are shown when it ends.
DialogBasic {
    id: dialogStLinkProg
    title: qsTr("ST-Link烧录")
    width: 770
    height: 595
    backgroundBottomVisible: true
    backgroundBottomHeight: 80

    property string stLinkFile: FileOper.getAppDirPath() + "/STLink/ST-LINK_CLI.exe"
    property string appFilePath: FileOper.getAppDirPath() + "/upgrade"
    // The last composed image name; the programming takes the name field's text.
    property string appFileName: ""
    property bool programming: false
    property alias logText: burnProcessMsg.text
    property alias alertText: dlgAlert.text
    property alias alertProgress: dlgAlert.progressBarValue
    property alias burnEnabled: appBurnBtn.enabled
    // The progress crawls in steps of this many ms; 99 steps make the first time-out.
    property alias tickMs: processTimer.interval

    function openAlertDlg(content) {
        dlgAlert.text = content
        dlgAlert.open()
    }
    function getProgrammeFileName() {
        var name = choices.imageName(appFilePathField.value)
        appFileName = name
        return name
    }

    // The checks before the confirmation; gives the refusal or "".
    function refusal() {
        var tool = stLinkFileField.value
        var image = appFileNameField.text
        if (!CompositeSys.isFileExist(tool))
            return qsTr("烧录失败，执行文件:") + tool + qsTr("不存在")
        // A path beginning with "-" reads as an option; a folder or device is no image.
        if (image.indexOf("-") === 0)
            return qsTr("烧录失败，Bin文件:") + image + qsTr("不是可烧录的文件")
        if (!CompositeSys.isFileExist(image))
            return qsTr("烧录失败，Bin文件:") + image + qsTr("不存在")
        if (!FileOper.isRegularFile(image))
            return qsTr("烧录失败，Bin文件:") + image + qsTr("不是可烧录的文件")
        return ""
    }
    // The press of "烧录": the erase and read-protection steps are shown for confirmation.
    function requestBurn() {
        var refused = refusal()
        if (refused !== "") {
            openAlertDlg(refused)
            return false
        }
        burnConfirm.text = qsTr("将执行以下命令（会整片擦除并设置读保护），是否继续？") + "\n\n"
                + stLinkFileField.value + " " + CompositeSys.burnArguments(appFileNameField.text).join(" ")
        burnConfirm.open()
        return true
    }
    function burn() {
        lastStatus = 0
        CompositeSys.burnBin(stLinkFileField.value, appFileNameField.text)
        if (!programming && !CompositeSys.isBurnRunning())
            return // the status of a failed start has come already
        dlgAlert.progressBarValue = 1
        openAlertDlg(qsTr("烧录中，请稍后~"))
        programming = true
        processTimer.start()
        appBurnBtn.enabled = false
    }
    function tick() {
        dlgAlert.progressBarValue += 1
        if (dlgAlert.progressBarValue < 100)
            return
        // The programmer may still be erasing: it is not abandoned, only reported.
        processTimer.stop()
        if (CompositeSys.isBurnRunning()) {
            openAlertDlg(qsTr("烧录超时，烧录程序仍在运行，请等待其结束"))
        } else {
            openAlertDlg(qsTr("烧录失败，烧录超时"))
            finish()
        }
    }
    function finish() {
        programming = false
        processTimer.stop()
        appBurnBtn.enabled = true
    }
    property int lastStatus: 0
    function onStatus(status) {
        lastStatus = status
        if (status === 1)
            openAlertDlg(qsTr("烧录成功，请重启。"))
        else if (status === -2)
            openAlertDlg(failureText(""))
        else if (status === -1)
            openAlertDlg(qsTr("烧录失败，执行失败。"))
        dlgAlert.progressBarValue = 100
        finish()
    }
    // A failure in the programmer's own words: its last line of output and its exit code.
    function failureText(output) {
        var lines = String(output).split("\n").filter(function (l) { return l.trim() !== "" })
        var said = lines.length > 0 ? lines[lines.length - 1].trim() : qsTr("无输出")
        return qsTr("烧录失败：") + said + "\n" + qsTr("烧录程序退出码: ") + CompositeSys.burnExitCode()
    }
    function onOutput(msg) {
        burnProcessMsg.text = msg
        if (lastStatus === -2)
            dlgAlert.text = failureText(msg)
    }

    Timer { id: processTimer; interval: 200; repeat: true; onTriggered: dialogStLinkProg.tick() }

    // Closing the dialog gives the run up: a programmer that hangs is ended, and its failure
    // report enables "烧录" again.
    onClosed: {
        if (CompositeSys.isBurnRunning())
            CompositeSys.cancelBurn()
    }

    Connections {
        target: CompositeSys
        function onSigBurnStatus(status) { dialogStLinkProg.onStatus(status) }
        function onSigBurnProcessMsg(msg) { dialogStLinkProg.onOutput(msg) }
    }

    // The boxes share the dialog's parent (the window overlay), so they open wherever it does.
    DialogMessageProgressBar { id: dlgAlert; objectName: "dlgAlert"; parent: dialogStLinkProg.parent }

    DialogWarningRec {
        id: burnConfirm
        parent: dialogStLinkProg.parent
        objectName: "burnConfirm"
        warnLevel: 1
        height: 320
        onAccept: dialogStLinkProg.burn()
    }

    Platform.FileDialog {
        id: toolDialog
        title: qsTr("ST-Link执行文件")
        folder: FileOper.toLocalFileUrl(FileOper.getAppDirPath())
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: ["Exe files(*.exe)"]
        defaultSuffix: "exe"
        onAccepted: stLinkFileField.value = FileOper.toLocalFilePath(String(file))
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
                id: stLinkFileField
                objectName: "stLinkFileField"
                width: parent.width
                title: qsTr("ST-Link执行文件") + ":"
                value: dialogStLinkProg.stLinkFile
                type: "letter"
                onClicked: toolDialog.open()
            }
            LabInputDir {
                id: appFilePathField
                objectName: "appFilePathField"
                width: parent.width
                title: qsTr("BIN文件目录")
                value: dialogStLinkProg.appFilePath
                type: "letter"
                onClicked: folderDialogOpen()
                // A name typed by hand gives way to the composed one at every change.
                onValueChanged: appFileNameField.text = dialogStLinkProg.getProgrammeFileName()
            }
            FirmwareImageChoices {
                id: choices
                onSigChanged: appFileNameField.text = dialogStLinkProg.getProgrammeFileName()
                kind: "burn"
                translatedEntries: true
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
                    text: dialogStLinkProg.getProgrammeFileName()
                }
            }
            Rectangle { width: parent.width; height: 1; color: gConfig.dialogSplitLineColor }
            Column {
                width: parent.width
                spacing: 8
                HandText { text: qsTr("日志") + ":"; font.pixelSize: 14; color: gConfig.cmdTitleColor }
                ScrollView {
                    width: parent.width
                    height: 120
                    TextArea {
                        id: burnProcessMsg
                        objectName: "burnProcessMsg"
                        readOnly: true
                        padding: 8
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        font.family: "monospace"
                        font.pixelSize: 12
                        color: gConfig.dialogTextColor
                        background: Rectangle { color: gConfig.treeInputColor; border.color: gConfig.borderDefaultColor }
                    }
                }
            }
        }
    }

    footer: Item {
        height: 80
        HandButtonGrey {
            id: appBurnBtn
            objectName: "appBurnBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            width: 216; height: 48; textSize: 16
            text: qsTr("烧录")
            available: enabled
            onClicked: dialogStLinkProg.requestBurn()
        }
    }
}
