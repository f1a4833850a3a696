import QtQuick
import ActionNameListModel 1.0
import DesignCode 1.0
import "../../components"
import "../../components/basic"
import "../Menu"
import "../../js/PromptDialog.js" as PromptDialog
import "../../js/GlobalFunction.js" as GF

// Teaching by hand: the host frees the ticked groups' joints (sigStart), stops every joint
// (sigStop) and stores the pose of the ticked groups as a new action (sigRecord). The window
// itself manages the action files and the actions of the selected file.
CWindow {
    id: dialogActionRecord

    // The ticked groups in the order of ticking, each once.
    property var selectedItems: []
    // Why the action store refused the current file or the last recording; empty when it did not.
    property string storeError: ""
    readonly property int pageMargin: 12
    readonly property int columnWidth: (width - 80) / 2
    readonly property int columnHeight: height - 60

    readonly property alias groupModel: listModel_group
    readonly property alias fileModel: listModel_actionFileName
    readonly property alias actionModel: listModel_action
    readonly property alias fileBox: comboBox_fileNames
    readonly property alias nameField: textField_name
    readonly property alias fileNameField: textField_fileName
    readonly property alias fileDeleteQuestion: dialog_message
    readonly property alias actionDeleteQuestion: dialog_deleteAction
    readonly property alias actionMenu: menu_action
    readonly property alias actionEditor: dialog_actionEditor

    signal sigStart(var groups)
    signal sigStop()
    signal sigRecord(string name, var groups, string fileName)

    title: qsTr("动作录制")
    minimumWidth: 640
    minimumHeight: 480
    width: minimumWidth
    height: minimumHeight

    function warn(text) {
        PromptDialog.openPrompt(typeof mainWindow !== "undefined" && mainWindow ? mainWindow : contentItem, text, "warning")
    }

    function itemSelected(text) {
        if (selectedItems.indexOf(text) < 0)
            selectedItems = selectedItems.concat([text])
    }

    function itemDeselected(text) {
        var i = selectedItems.indexOf(text)
        if (i < 0)
            return
        var kept = selectedItems.slice()
        kept.splice(i, 1)
        selectedItems = kept
    }

    function appendGroupListModel(groupName) {
        for (var i = 0; i < listModel_group.count; ++i) {
            if (listModel_group.get(i).group === groupName)
                return
        }
        listModel_group.append({ group: groupName })
    }

    function updateFileNamesListModel() {
        listModel_actionFileName.clear()
        var names = CompositeSys.readAllFileNames()
        for (var i = 0; i < names.length; ++i)
            listModel_actionFileName.append({ key: names[i] })
        // Reselecting row 0 reloads the action list even when row 0 was current before.
        comboBox_fileNames.currentIndex = -1
        if (listModel_actionFileName.count > 0)
            comboBox_fileNames.currentIndex = 0
        else
            listModel_action.clear()
        if (listModel_actionFileName.count === 0)
            storeError = ""
    }

    // Only the rows that differ from the file's list change: after a recording, one row is added.
    function updateActionListModel() {
        listModel_action.setNames(CompositeSys.readAllActionNames(comboBox_fileNames.getText()))
        storeError = CompositeSys.lastActionFileError()
    }

    // The reserved name is compared untranslated, so every language reserves the same name.
    function checkName(name) {
        return name !== "延时" && !listModel_action.contains(name)
    }

    function start() {
        if (selectedItems.length === 0) {
            warn(qsTr("请至少选择一组!"))
            return
        }
        sigStart(selectedItems)
    }

    function record() {
        var name = textField_name.value
        if (name === "") {
            warn(qsTr("请输入保存的动作名称!"))
            return
        }
        if (!checkName(name)) {
            warn(qsTr("请重新输入保存的动作名称!"))
            return
        }
        if (selectedItems.length === 0) {
            warn(qsTr("请至少选择一组!"))
            return
        }
        sigRecord(name, selectedItems, comboBox_fileNames.getText())
    }

    function createFile() {
        if (CompositeSys.createActionFile(textField_fileName.value)) {
            PromptDialog.openPrompt(typeof mainWindow !== "undefined" && mainWindow ? mainWindow : contentItem,
                                    qsTr("新建成功！"), "success")
            updateFileNamesListModel()
        } else {
            warn(qsTr("创建失败！请检查名称是否重复等问题！"))
        }
    }

    function deleteSelectedFile() {
        var file = comboBox_fileNames.getText()
        if (file === "")
            return
        if (CompositeSys.deleteActionFile(file))
            updateFileNamesListModel()
        else
            warn(qsTr("删除失败"))
    }

    function deleteAction(name) {
        if (CompositeSys.deleteAction(name, comboBox_fileNames.getText()))
            updateActionListModel()
        else
            warn(qsTr("删除失败！"))
    }

    function editAction(name) {
        dialog_actionEditor.updateCmdShowArea(name, comboBox_fileNames.getText())
        dialog_actionEditor.show()
    }

    onVisibleChanged: {
        if (visible) {
            if (typeof mainWindow !== "undefined" && mainWindow) {
                x = Qt.binding(function () {
                    var w = typeof controlView !== "undefined" && controlView ? controlView.width : mainWindow.width
                    return mainWindow.x + (w - width + pageMargin + 60) / 2
                })
                y = Qt.binding(function () {
                    var h = typeof controlView !== "undefined" && controlView ? controlView.height : mainWindow.height
                    return mainWindow.y + (h - height + pageMargin + 50) / 2
                })
            }
            updateFileNamesListModel()
        } else {
            selectedItems = []
            listModel_group.clear()
        }
    }

    Connections {
        target: CompositeSys
        ignoreUnknownSignals: true
        function onSigBatchCmdRunFinshed(actionName) { listModel_action.setRunning(actionName, false) }
    }

    WinVisibleCtrl { ctrlTarget: dialogActionRecord }

    ListModel { id: listModel_group }
    ListModel { id: listModel_actionFileName }
    ActionNameListModel { id: listModel_action }

    Item {
        id: leftColumn
        x: 20
        y: dialogActionRecord.height - 10 - height
        width: dialogActionRecord.columnWidth
        height: dialogActionRecord.columnHeight

        CText {
            text: qsTr("录制")
            type: DesignCode.SmallTitle
        }

        ListView {
            id: groupList
            objectName: "groupList"
            y: 40
            width: parent.width
            height: parent.height - 160
            clip: true
            spacing: 12
            model: listModel_group
            delegate: CCheckBox {
                id: groupBox
                required property string group
                objectName: "group_" + group
                width: ListView.view.width
                height: 28
                text: GF.groupText(group)
                onToggled: {
                    if (checked)
                        dialogActionRecord.itemSelected(group)
                    else
                        dialogActionRecord.itemDeselected(group)
                }
            }
        }

        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 92
            spacing: 12
            CBasicButton {
                objectName: "btnStart"
                width: (leftColumn.width - 12) / 2
                height: 28
                text: qsTr("启动")
                onClicked: dialogActionRecord.start()
            }
            CBasicButton {
                objectName: "btnStop"
                width: (leftColumn.width - 12) / 2
                height: 28
                text: qsTr("结束")
                onClicked: dialogActionRecord.sigStop()
            }
        }

        CTextFieldFrame {
            id: textField_name
            objectName: "textField_name"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 52
            width: parent.width
            height: 28
            leftPadding: 0
            title: qsTr("动作名称")
            titleWidth: 120
        }

        CBasicButton {
            objectName: "btnRecord"
            y: textField_name.y + textField_name.height + 12
            width: parent.width
            height: 28
            text: qsTr("录制")
            onClicked: dialogActionRecord.record()
        }
    }

    Item {
        id: rightColumn
        x: dialogActionRecord.width - 20 - width
        y: leftColumn.y
        width: dialogActionRecord.columnWidth
        height: dialogActionRecord.columnHeight

        CText {
            text: qsTr("动作")
            type: DesignCode.SmallTitle
        }

        CComboBox {
            id: comboBox_fileNames
            objectName: "comboBox_fileNames"
            anchors.right: parent.right
            width: 160
            height: 28
            model: listModel_actionFileName
            function getText() {
                return currentIndex >= 0 && currentIndex < listModel_actionFileName.count
                       ? listModel_actionFileName.get(currentIndex).key : ""
            }
            onCurrentIndexChanged: {
                if (currentIndex >= 0 && currentIndex < listModel_actionFileName.count)
                    dialogActionRecord.updateActionListModel()
            }
        }

        CTextFieldFrame {
            id: textField_fileName
            objectName: "textField_fileName"
            y: 40
            width: parent.width
            height: 28
            leftPadding: 0
            title: qsTr("文件名")
            titleWidth: 100
        }

        Row {
            x: 12
            y: 80
            spacing: 12
            CBasicButton {
                objectName: "btnNewFile"
                width: (rightColumn.width - 36) / 2
                height: 28
                text: qsTr("新")
                onClicked: dialogActionRecord.createFile()
            }
            CRedButton {
                objectName: "btnDeleteFile"
                width: (rightColumn.width - 36) / 2
                height: 28
                text: qsTr("删除")
                onClicked: dialog_message.open()
            }
        }

        CText {
            id: text_storeError
            objectName: "storeErrorText"
            y: 120
            width: parent.width
            visible: text !== ""
            text: dialogActionRecord.storeError
            color: gConfig.actionAlertColor
            wrapMode: Text.Wrap
        }

        ListView {
            id: actionList
            objectName: "actionList"
            y: 120 + (text_storeError.visible ? text_storeError.height + 12 : 0)
            width: parent.width
            height: parent.height - y
            clip: true
            spacing: 12
            model: listModel_action
            delegate: CBasicButton {
                id: actionButton
                required property string name
                required property bool running
                objectName: "action_" + name
                width: ListView.view.width
                height: 28
                text: name
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: {
                        menu_action.actionName = actionButton.name
                        menu_action.actionRunning = actionButton.running
                        menu_action.popup()
                    }
                }
            }
        }
    }

    MenuBasic {
        id: menu_action
        objectName: "actionMenu"
        property string actionName: ""
        property bool actionRunning: false
        width: 140
        font.pixelSize: 12
        MenuItemBasic {
            objectName: "menuEdit"
            text: qsTr("编辑")
            iconSource: "qrc:/imgs/DiyImgs/menu/motorPara.png"
            enabled: !menu_action.actionRunning
            onTriggered: dialogActionRecord.editAction(menu_action.actionName)
        }
        MenuItemBasic {
            objectName: "menuDelete"
            text: qsTr("删除")
            iconSource: "qrc:/imgs/DiyImgs/menu/delete.png"
            enabled: !menu_action.actionRunning
            onTriggered: {
                dialog_deleteAction.pendingName = menu_action.actionName
                dialog_deleteAction.text = qsTr("请确认是否删除动作“%1”?").arg(menu_action.actionName)
                dialog_deleteAction.open()
            }
        }
    }

    DialogWarningRec {
        id: dialog_message
        objectName: "dialog_message"
        title: qsTr("提示")
        text: qsTr("请确认是否删除当前动作集?")
        onAccept: dialogActionRecord.deleteSelectedFile()
    }

    DialogWarningRec {
        id: dialog_deleteAction
        objectName: "dialog_deleteAction"
        property string pendingName: ""
        onAccept: dialogActionRecord.deleteAction(pendingName)
    }

    DialogActionEditor {
        id: dialog_actionEditor
    }
}
