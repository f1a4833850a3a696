import QtQuick
import QtQuick.Layouts
import "../../components/basic"
import "../../components/basic/hand"
import "../../components/udf"

// Encrypts every file of a folder of plain images under a password, for the online upgrade.
// The service empties the output folder first, so the files it would delete are shown and the
// user confirms before anything is touched.
DialogBasic {
    id: dialogFirmwareEncrypt
    title: qsTr("BIN文件加密")
    width: 640
    height: 480
    backgroundBottomVisible: true
    backgroundBottomHeight: 80

    property string appFilePath: FileOper.getAppDirPath()
    property string pwdValue: ""
    property alias alertText: dlgAlert.text
    property alias outputPath: encryptAppFilePathField.text

    function openAlertDlg(content) {
        dlgAlert.text = content
        dlgAlert.open()
    }
    function getEncryptPath() { return FileOper.getParentDir(appFilePathField.value) + "/upgrade/ota" }
    function deriveOutput() { encryptAppFilePathField.text = getEncryptPath() }

    // The press of "加密文件": checks, then the confirmation when files would be deleted.
    function requestEncrypt() {
        var source = appFilePathField.value
        if (!CompositeSys.isFileExist(source)) {
            openAlertDlg(qsTr("加密失败，文件目录不存在:") + source + qsTr("不存在"))
            return false
        }
        if (pwdField.text === "") {
            openAlertDlg(qsTr("加密失败，密码不能为空。"))
            return false
        }
        var doomed = FileOper.filesToReplace(source, encryptAppFilePathField.text)
        if (doomed.length === 0) {
            encrypt()
            return true
        }
        var shown = doomed.slice(0, 10).join("\n")
        if (doomed.length > 10)
            shown += "\n" + qsTr("... 共 %1 个文件").arg(doomed.length)
        deleteConfirm.text = qsTr("加密前将删除或覆盖加密文件目录中的以下文件：") + "\n" + shown + "\n\n" + qsTr("是否继续？")
        deleteConfirm.open()
        return true
    }
    function encrypt() {
        var result = CompositeSys.encryptDirFiles(appFilePathField.value, pwdField.text, encryptAppFilePathField.text)
        if (result === -1)
            openAlertDlg(qsTr("加密失败，加密文件目录不能是BIN文件目录。"))
        else if (result === -2)
            openAlertDlg(qsTr("加密失败，密码的前16个字符须为英文字母、数字或下划线。"))
        else if (result === -4)
            openAlertDlg(qsTr("加密失败，有文件无法写入加密文件目录（磁盘已满或没有写入权限），原有文件未改动。"))
        else if (result !== 0)
            openAlertDlg(qsTr("加密失败，错误码: ") + result)
        return result
    }

    Connections {
        target: CompositeSys
        function onSigFileEncryptEvent(encryptFileNum) {
            dialogFirmwareEncrypt.openAlertDlg(qsTr("文件加密成功，加密了:") + encryptFileNum + qsTr("个文件"))
        }
    }

    // The boxes share the dialog's parent (the window overlay), so they open wherever it does.
    DialogMessageProgressBar { id: dlgAlert; objectName: "dlgAlert"; parent: dialogFirmwareEncrypt.parent }

    DialogWarningRec {
        id: deleteConfirm
        parent: dialogFirmwareEncrypt.parent
        objectName: "deleteConfirm"
        warnLevel: 1
        height: 380
        onAccept: dialogFirmwareEncrypt.encrypt()
    }

    contentItem: ColumnLayout {
        spacing: 14
        Item { Layout.preferredHeight: 4 }
        LabInputDir {
            id: appFilePathField
            objectName: "appFilePathField"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            title: qsTr("BIN文件目录")
            value: dialogFirmwareEncrypt.appFilePath
            type: "letter"
            onClicked: folderDialogOpen()
            onAccepted: dialogFirmwareEncrypt.deriveOutput()
            onSigEditingFinished: dialogFirmwareEncrypt.deriveOutput()
        }
        HandText {
            Layout.leftMargin: 20
            text: qsTr("加密文件目录")
            font.pixelSize: 14
            color: gConfig.cmdTitleColor
        }
        CTextField {
            id: encryptAppFilePathField
            objectName: "encryptAppFilePathField"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.preferredHeight: 48
            radius: 4
            font.pixelSize: 14
            type: "letter"
            horizontalAlignment: TextInput.AlignLeft
            text: dialogFirmwareEncrypt.getEncryptPath()
        }
        HandText {
            Layout.leftMargin: 20
            text: qsTr("密码")
            font.pixelSize: 14
            color: gConfig.cmdTitleColor
        }
        CTextField {
            id: pwdField
            objectName: "pwdField"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.preferredHeight: 48
            radius: 4
            font.pixelSize: 14
            type: "letter"
            echoMode: TextInput.Password
            horizontalAlignment: TextInput.AlignLeft
            text: dialogFirmwareEncrypt.pwdValue
        }
        Item { Layout.fillHeight: true }
    }

    footer: Item {
        height: 80
        HandButtonGrey {
            objectName: "btnEncrypt"
            anchors.centerIn: parent
            width: 216; height: 48; textSize: 16
            text: qsTr("加密文件")
            onClicked: dialogFirmwareEncrypt.requestEncrypt()
        }
    }
}
