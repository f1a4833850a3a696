import QtQuick
import QtQuick.Controls
import "../../components/basic"
import "../Menu"
import "../../js/PromptDialog.js" as PromptDialog

// Plays the stored actions of one action file, several at a time: one button per action, its
// caption following the run's repetition counter. Runs are keyed by the action name alone.
CWindow {
    id: actionPlayWindow

    property bool isRunning: false
    property bool isFirstOpen: true
    // The actions this window started: only their reports of lines not run are shown here.
    property var startedNames: ({})
    // Why the action store refused the current file; empty when it did not.
    property string storeError: ""
    readonly property alias listModel_actionFileName: listModel_actionFileName
    readonly property alias listModel_action: listModel_action
    readonly property alias combineConn: combineConn
    readonly property alias dialog_actionEditor: dialog_actionEditor
    readonly property alias comboBox_fileNames: comboBox_fileNames
    readonly property alias deleteConfirm: deleteConfirm
    readonly property alias notRunDialog: notRunDialog

    signal sigStop()

    title: qsTr("动作播放")
    width: 320
    height: 560
    minimumWidth: 240
    minimumHeight: 300

    function currentFile() {
        var i = comboBox_fileNames.currentIndex
        return i >= 0 && i < listModel_actionFileName.count ? listModel_actionFileName.get(i).key : ""
    }

    function updateFileNamesListModel(keepFileName) {
        var kept = keepFileName ? currentFile() : ""
        listModel_actionFileName.clear()
        var names = CompositeSys.readAllFileNames()
        for (var i = 0; i < names.length; ++i)
            listModel_actionFileName.append({ key: String(names[i]) })
        if (listModel_actionFileName.count === 0)
            return
        var index = 0
        if (kept !== "") {
            for (var j = 0; j < listModel_actionFileName.count; ++j) {
                if (listModel_actionFileName.get(j).key === kept) {
                    index = j
                    break
                }
            }
        }
        // Clearing the model left no current entry; setting it runs the action list's reload.
        comboBox_fileNames.currentIndex = -1
        comboBox_fileNames.currentIndex = index
    }

    function updateActionListModel() {
        var file = currentFile()
        var names = CompositeSys.readAllActionNames(file)
        storeError = CompositeSys.lastActionFileError()
        listModel_action.clear()
        var progress = {}
        progress[file] = {}
        combineConn.actionProgress = progress
        for (var i = 0; i < names.length; ++i)
            listModel_action.append({ name: String(names[i]), running: false })
    }

    function updateRunning() {
        for (var i = 0; i < listModel_action.count; ++i) {
            if (listModel_action.get(i).running) {
                isRunning = true
                return
            }
        }
        isRunning = false
    }

    // Copies the counter object so that the captions bound to it are evaluated again.
    function setProgress(name, current, total) {
        var copy = Object.assign({}, combineConn.actionProgress)
        copy[name] = { current: current, total: total }
        combineConn.actionProgress = copy
    }

    function rowCaption(name, running, progressTable) {
        if (!running)
            return name
        var progress = progressTable[name]
        if (!progress || progress.total === undefined)
            progress = { current: 0, total: 1 }
        if (progress.total > 1)
            return name + qsTr("(停止)") + "--(" + progress.current + "/" + progress.total + ")"
        return name + qsTr("(停止)")
    }

    function formatLimitWarning(violations) {
        var lines = [qsTr("有关节角度超出限位，是否继续播放？"), ""]
        for (var i = 0; i < violations.length; ++i) {
            var v = violations[i]
            lines.push(v.joint + ": " + Number(v.angle).toFixed(5) + qsTr("° (限位 [")
                       + Number(v.minLimit).toFixed(2) + ", " + Number(v.maxLimit).toFixed(2) + "])")
            if (v.cmd !== undefined && String(v.cmd) !== "")
                lines.push(String(v.cmd))
            lines.push("")
        }
        return lines.join("\n")
    }

    function startActionPlayback(name, index) {
        var file = currentFile()
        var violations = CompositeSys.checkActionAngleLimits(name, file)
        if (violations.length > 0) {
            appMainWidget.openActionLimitConfirm(formatLimitWarning(violations), violations.length,
                                                 function () { actionPlayWindow.doStartActionPlayback(name, index) },
                                                 actionPlayWindow)
            return
        }
        doStartActionPlayback(name, index)
    }

    function doStartActionPlayback(name, index) {
        var file = currentFile()
        startedNames[name] = true
        CompositeSys.readActionToExecute2(name, file)
        var repeatCount = CompositeSys.getActionRepeatCount(name, file)
        setProgress(name, 1, repeatCount > 0 ? repeatCount : 1)
        if (index >= 0 && index < listModel_action.count)
            listModel_action.setProperty(index, "running", true)
        updateRunning()
    }

    function stopActionPlayback(name) {
        CompositeSys.stopAction(name)
        setProgress(name, 0, 0)
        updateRunning()
    }

    function clickRow(index) {
        var row = listModel_action.get(index)
        if (row.running)
            stopActionPlayback(row.name)
        else
            startActionPlayback(row.name, index)
    }

    function stopAll() {
        for (var i = 0; i < listModel_action.count; ++i) {
            var row = listModel_action.get(i)
            if (!row.running)
                continue
            CompositeSys.stopAction(row.name)
            listModel_action.setProperty(i, "running", false)
            setProgress(row.name, 0, 0)
        }
        updateRunning()
        sigStop()
        for (var j = 0; j < listModel_action.count; ++j)
            CompositeSys.stopAction(listModel_action.get(j).name)
    }

    function editAction(name) {
        dialog_actionEditor.updateCmdShowArea(name, currentFile())
        dialog_actionEditor.show()
    }

    // Deleting asks first: a stored action cannot be brought back.
    function askDeleteAction(name) {
        deleteConfirm.pendingName = name
        deleteConfirm.text = qsTr("确定删除动作“%1”吗？").arg(name)
        deleteConfirm.open()
    }

    function deleteAction(name) {
        if (CompositeSys.deleteAction(name, currentFile()))
            updateActionListModel()
        else
            PromptDialog.openPrompt(typeof mainWindow !== "undefined" && mainWindow ? mainWindow
                                                                                    : actionPlayWindow.contentItem,
                                    qsTr("删除失败！"), "warning")
    }

    function refresh() {
        updateFileNamesListModel(true)
        updateActionListModel()
    }

    onOpened: {
        if (typeof mainWindow !== "undefined" && mainWindow) {
            var margin = typeof userDefinedPage !== "undefined" && userDefinedPage ? userDefinedPage.pageMargin : 0
            x = Qt.binding(function () {
                var viewWidth = typeof controlView !== "undefined" && controlView ? controlView.width : 0
                return mainWindow.x + viewWidth - actionPlayWindow.width + margin + 60
            })
            y = Qt.binding(function () { return mainWindow.y + margin + 50 })
        }
        if (isFirstOpen) {
            updateFileNamesListModel(false)
            isFirstOpen = false
        }
    }

    WinVisibleCtrl { ctrlTarget: actionPlayWindow }

    Connections {
        id: combineConn
        target: CompositeSys

        property var actionProgress: ({})

        function onSigBatchProgress(actionName, currentCount, totalCount) {
            actionPlayWindow.setProgress(actionName, currentCount, totalCount)
        }
        function onSigBatchCmdRunFinshed(actionName) {
            for (var i = 0; i < listModel_action.count; ++i) {
                if (listModel_action.get(i).name === actionName) {
                    listModel_action.setProperty(i, "running", false)
                    break
                }
            }
            actionPlayWindow.setProgress(actionName, 0, 0)
            actionPlayWindow.updateRunning()
        }
        function onSigCmdLinesNotRun(actionName, message, graphRun) {
            if (graphRun && actionPlayWindow.startedNames[actionName] === true)
                notRunDialog.show(message)
        }
        function onSigNodeRunningFinished(actionName) {
            for (var i = 0; i < listModel_action.count; ++i) {
                if (listModel_action.get(i).name === actionName)
                    listModel_action.setProperty(i, "running", false)
            }
            actionPlayWindow.updateRunning()
        }
    }

    ListModel { id: listModel_actionFileName }
    ListModel { id: listModel_action }

    DialogActionEditor { id: dialog_actionEditor }

    Item {
        anchors.fill: parent
        anchors.topMargin: 50
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: 12

        Row {
            id: topRow
            anchors.right: parent.right
            spacing: 8
            height: 28

            CBasicButton {
                id: refreshButton
                objectName: "refreshButton"
                width: 64
                height: 28
                text: qsTr("刷新")
                enabled: !actionPlayWindow.isRunning
                onClicked: actionPlayWindow.refresh()
            }
            CComboBox {
                id: comboBox_fileNames
                objectName: "comboBox_fileNames"
                width: Math.max(120, topRow.parent.width - refreshButton.width - topRow.spacing)
                height: 28
                textRole: "key"
                model: listModel_actionFileName
                enabled: !actionPlayWindow.isRunning
                onCurrentIndexChanged: {
                    if (currentIndex >= 0 && currentIndex < listModel_actionFileName.count)
                        actionPlayWindow.updateActionListModel()
                }
                function getText() { return actionPlayWindow.currentFile() }
            }
        }

        Rectangle {
            anchors.top: topRow.bottom
            anchors.topMargin: 10
            anchors.bottom: stopAllButton.top
            anchors.bottomMargin: 10
            width: parent.width
            color: gConfig.dialogRectangleColor
            border.width: 1
            border.color: gConfig.dialogRectangleBorderColor
            radius: 5

            CText {
                objectName: "storeErrorText"
                anchors.fill: parent
                anchors.margins: 8
                visible: text !== ""
                text: actionPlayWindow.storeError
                color: gConfig.actionAlertColor
                wrapMode: Text.Wrap
            }

            ListView {
                id: actionList
                objectName: "actionList"
                anchors.fill: parent
                anchors.margins: 8
                clip: true
                spacing: 6
                model: listModel_action
                ScrollBar.vertical: ScrollBar { }
                delegate: CBasicButton {
                    id: rowButton
                    required property int index
                    required property string name
                    required property bool running
                    objectName: "actionRow_" + index
                    width: ListView.view.width
                    height: 32
                    text: actionPlayWindow.rowCaption(rowButton.name, rowButton.running, combineConn.actionProgress)
                    borderDefaultColor: rowButton.running ? gConfig.borderDownColor : gConfig.borderDefaultColor
                    onClicked: actionPlayWindow.clickRow(rowButton.index)

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        onClicked: rowMenu.popup()
                    }
                    MenuBasic {
                        id: rowMenu
                        objectName: "rowMenu"
                        MenuItemBasic {
                            objectName: "editItem"
                            text: qsTr("编辑")
                            iconSource: "qrc:/imgs/DiyImgs/menu/motorPara.png"
                            enabled: !rowButton.running
                            onTriggered: actionPlayWindow.editAction(rowButton.name)
                        }
                        MenuItemBasic {
                            objectName: "deleteItem"
                            text: qsTr("删除")
                            iconSource: "qrc:/imgs/DiyImgs/menu/delete.png"
                            enabled: !rowButton.running
                            onTriggered: actionPlayWindow.askDeleteAction(rowButton.name)
                        }
                    }
                }
            }
        }

        CBasicButton {
            id: stopAllButton
            objectName: "stopAllButton"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 32
            text: qsTr("全部停止")
            onClicked: actionPlayWindow.stopAll()
        }
    }

    DialogNotRunLines { id: notRunDialog }

    DialogWarningRec {
        id: deleteConfirm
        objectName: "deleteConfirm"
        property string pendingName: ""
        parent: Overlay.overlay
        warnLevel: 1
        onAccept: actionPlayWindow.deleteAction(pendingName)
    }
}
