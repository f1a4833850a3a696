import QtQuick
import QtQuick.Controls
import "../.."
import "../../../../js/PromptDialog.js" as PromptDialog

// The editor's side tool bar: play or stop, undo, redo, clear, save, save as, help.
Item {
    id: sideMenu

    property var editorView: null
    property color groupColor: gConfig.sideMenuGroupColor
    property color buttonHoveredColor: gConfig.sideMenuHoveredColor
    readonly property alias nameDialog: dialogInputActionName
    readonly property alias replaceDialog: replaceConfirm
    readonly property alias clearDialog: clearConfirm
    readonly property string iconFolder: "qrc:/icons/actionEditor/" + (gConfig.currentTheme === 0 ? "dark/" : "light/")
    readonly property bool running: editorView ? editorView.isRunning : false

    width: group.width
    height: group.height

    // On the name dialog's layer, in the editor's own window: the main window may lie behind it.
    function prompt(text) {
        PromptDialog.openPrompt(dialogInputActionName.parent ? dialogInputActionName.parent : editorView, text, "warning")
    }

    // A failed save says the store's reason when it gave one.
    function promptSaveFailed() {
        var why = CompositeSys.lastActionFileError()
        prompt(why !== "" ? why : qsTr("保存动作失败!"))
    }

    // Clearing drops the edits made since the graph was loaded or stored only when confirmed.
    function requestClear() {
        if (!editorView)
            return
        if (editorView.hasUnsavedEdits())
            clearConfirm.open()
        else
            editorView.clearScene()
    }

    // Save with a name: a failed plain save is shown too.
    function save() {
        if (!editorView)
            return
        if (editorView.actionName !== "") {
            if (!editorView.saveAction())
                promptSaveFailed()
            return
        }
        dialogInputActionName.visible = true
    }

    function saveAs() {
        dialogInputActionName.visible = true
    }

    // After the name dialog: an action of that name in the file is replaced only when confirmed.
    function onNameAccepted() {
        var name = dialogInputActionName.newActionName
        if (editorView.fileName === "") {
            prompt(qsTr("文件名为空!"))
        } else if (CompositeSys.readAllActionNames(editorView.fileName).indexOf(name) >= 0) {
            replaceConfirm.pendingName = name
            replaceConfirm.text = qsTr("动作“%1”已存在，是否替换？").arg(name)
            replaceConfirm.open()
            return
        }
        saveUnder(name)
    }

    function saveUnder(name) {
        if (!editorView.saveActionTo(name, editorView.fileName)) {
            promptSaveFailed()
            return
        }
        editorView.actionName = name
        editorView.actionSaved(name)
    }

    SideMenuButtonGroup {
        id: group
        objectName: "sideMenuGroup"
        color: sideMenu.groupColor
        layout.spacing: 0

        SideMenuButton {
            objectName: "playButton"
            width: 34
            height: 34
            position: "top"
            hoveredColor: sideMenu.buttonHoveredColor
            iconSource: sideMenu.iconFolder + (sideMenu.running ? "StopPlay.png" : "Play.png")
            ToolTip.visible: hovered
            ToolTip.text: sideMenu.running ? qsTr("停止") : qsTr("播放")
            onClicked: {
                if (sideMenu.running)
                    sideMenu.editorView.stopAction()
                else
                    sideMenu.editorView.playAction()
            }
        }
        // Undo and redo: the editor keeps no edit history.
        SideMenuButton {
            objectName: "undoButton"
            width: 34
            height: 34
            position: "middle"
            hoveredColor: sideMenu.buttonHoveredColor
            iconSource: sideMenu.iconFolder + "Undo.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("撤销")
        }
        SideMenuButton {
            objectName: "redoButton"
            width: 34
            height: 34
            position: "middle"
            hoveredColor: sideMenu.buttonHoveredColor
            iconSource: sideMenu.iconFolder + "Redo.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("重做")
        }
        SideMenuButton {
            objectName: "clearButton"
            width: 34
            height: 34
            position: "middle"
            hoveredColor: sideMenu.buttonHoveredColor
            iconSource: sideMenu.iconFolder + "Clear.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("清除所有内容")
            onClicked: sideMenu.requestClear()
        }
        SideMenuButton {
            objectName: "saveButton"
            width: 34
            height: 34
            position: "middle"
            enabled: !sideMenu.running
            hoveredColor: sideMenu.buttonHoveredColor
            iconSource: sideMenu.iconFolder + "Save.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("保存动作")
            onClicked: sideMenu.save()
        }
        SideMenuButton {
            objectName: "saveAsButton"
            width: 34
            height: 34
            position: "middle"
            enabled: !sideMenu.running
            hoveredColor: sideMenu.buttonHoveredColor
            iconSource: sideMenu.iconFolder + "SaveAs.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("另存为新动作")
            onClicked: sideMenu.saveAs()
        }
        SideMenuButton {
            objectName: "helpButton"
            width: 34
            height: 34
            position: "bottom"
            hoveredColor: sideMenu.buttonHoveredColor
            iconSource: sideMenu.iconFolder + "Help.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("帮助")
        }
    }

    DialogInputActionName {
        id: dialogInputActionName
        objectName: "dialogInputActionName"
        onAccepted: sideMenu.onNameAccepted()
    }

    DialogWarningRec {
        id: replaceConfirm
        objectName: "replaceConfirm"
        property string pendingName: ""
        parent: Overlay.overlay
        warnLevel: 1
        onAccept: sideMenu.saveUnder(pendingName)
    }

    DialogWarningRec {
        id: clearConfirm
        objectName: "clearConfirm"
        parent: Overlay.overlay
        warnLevel: 1
        text: qsTr("当前动作有未保存的修改，清除后将丢失，是否清除?")
        onAccept: sideMenu.editorView.clearScene()
    }
}
