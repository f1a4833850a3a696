import QtQuick
import QtQuick.Controls
import "../../components/basic"
import "../../js/PromptDialog.js" as PromptDialog

// The stored text of one action, edited as its XML markup; a Command node uses it for its own
// command text and leaves both names empty.
CWindow {
    id: dialogActionEditor

    property string actionName: ""
    property string fileName: ""
    property alias cmdShowArea: textArea

    signal textToSave(string text)

    title: qsTr("动作命令编辑")
    width: 960
    height: 480

    function setText(cmds) {
        textArea.text = cmds
    }

    function updateCmdShowArea(name, file) {
        if (actionName !== name)
            actionName = name
        if (fileName !== file)
            fileName = file
        textArea.text = CompositeSys.readAction(actionName, fileName)
    }

    // A failed write is shown, with the store's reason when it gave one; without names (a Command
    // node's editor) no file is touched.
    function save() {
        var text = textArea.text
        if (actionName !== "" && fileName !== "") {
            if (!CompositeSys.updateAction(actionName, text, fileName)) {
                var why = CompositeSys.lastActionFileError()
                PromptDialog.openPrompt(dialogActionEditor.contentItem, why !== "" ? why : qsTr("保存失败!"), "warning")
            }
        }
        textToSave(text)
    }

    onVisibleChanged: {
        if (!visible || typeof mainWindow === "undefined" || !mainWindow)
            return
        x = Math.round((mainWindow.width - width) * 0.5)
        y = Math.round((mainWindow.height - height) * 0.5)
    }

    WinVisibleCtrl { ctrlTarget: dialogActionEditor }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 50
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: 52
        color: gConfig.dialogRectangleColor
        border.width: 1
        border.color: gConfig.dialogRectangleBorderColor
        radius: 5

        ScrollView {
            anchors.fill: parent
            anchors.margins: 6
            TextArea {
                id: textArea
                objectName: "cmdShowArea"
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.NoWrap
                selectByMouse: true
                color: gConfig.dialogTextColor
                font.pixelSize: 14
                background: null
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        CBasicButton {
            id: reset_btn
            objectName: "reset_btn"
            width: 80
            height: 28
            text: qsTr("复位")
            onClicked: dialogActionEditor.updateCmdShowArea(dialogActionEditor.actionName, dialogActionEditor.fileName)
        }
        CBasicButton {
            id: save_btn
            objectName: "save_btn"
            width: 80
            height: 28
            text: qsTr("保存")
            onClicked: dialogActionEditor.save()
        }
        CBasicButton {
            id: close_btn
            objectName: "close_btn"
            width: 80
            height: 28
            text: qsTr("关闭")
            onClicked: dialogActionEditor.finishClose()
        }
    }
}
