import QtQuick
import QtQuick.Controls
import MmlObjectListModel 1.0
import "../components/basic"
import "../components/basic/hand"
import "../components/udf"
import "../js/MmlCommandTable.js" as MmlCommandTable

// The command strip under the workspace's 3D view: one MML line composed from pick lists, edited
// by hand if need be, and run on the workspace's joints and hands. Its lists run under a name of
// their own, so that a played action's progress and end never move this panel.
Rectangle {
    id: cmdView

    readonly property alias rectCmdView: rectCmdView
    // The emergency stop, which windows opened over the workspace keep in sight.
    readonly property Item safetyControl: urgentButton
    // No action file can hold U+0001 in a name (XML 1.0), so no stored action shares this runner.
    readonly property string runName: "\u0001mmlCommandView"

    function updateObjList() { rectCmdView.updateObjList() }

    color: gConfig.dialogBackgroundColor
    // One line of fields at 126; fields that do not fit beside the run controls wrap to further
    // lines, and the strip grows by them, so that no field is cut or hidden.
    implicitHeight: 44 + rectCmdView.controlRowHeight
    SplitView.preferredHeight: implicitHeight
    SplitView.minimumHeight: implicitHeight

    Item {
        id: rectCmdView
        objectName: "rectCmdView"
        anchors.fill: parent

        property var mmlCmdList: MmlCommandTable.table
        property string subCmdName: ""
        property int mmlRepeatCount: 0
        property bool batchRunning: false
        property int currentProgress: 0
        property int totalProgress: 0
        // Why the last composed line was refused (a name holding MML syntax); empty when it was not.
        property string composeError: ""
        property bool rebuilding: false

        readonly property alias cmdNameListModel: cmdNameListModel
        readonly property alias listModelObj: listModelObj
        readonly property alias subCmdEnumListModel: subCmdEnumListModel
        readonly property alias paraNameList: paraNameList
        readonly property alias cmdShowArea: cmdShowArea
        readonly property alias stayTimeInput: stayTimeInput
        readonly property alias cmdBox: cmdBox
        readonly property alias objBox: objBox
        readonly property alias subCmdBox: subCmdBox
        readonly property alias paraInputs: paraRepeater
        readonly property real controlRowHeight: Math.max(pickerRow.height, runControls.height) + 27

        function selectedKey(model, box) {
            var i = box.currentIndex
            return i >= 0 && i < model.count ? model.get(i).key : ""
        }
        function selectedCommand() { return selectedKey(cmdNameListModel, cmdBox) }
        function commandType(cmd) {
            var commands = mmlCmdList.commands
            for (var i = 0; i < commands.length; ++i) {
                if (commands[i].cmd === cmd)
                    return commands[i].type
            }
            return ""
        }

        function rebuildCommandList() {
            rebuilding = true
            cmdNameListModel.clear()
            var names = CompositeSys.getCmdNameList(mmlCmdList)
            for (var i = 0; i < names.length; ++i)
                cmdNameListModel.append({ key: names[i] })
            cmdBox.currentIndex = -1
            rebuilding = false
            cmdBox.currentIndex = cmdNameListModel.count > 0 ? 0 : -1
        }

        // The object list follows the workspace list row by row by itself; here it learns the
        // list and the chosen command's object type, and the picker shows the object it keeps.
        function updateObjList() {
            var cmd = selectedCommand()
            if (cmd === "")
                return
            var models = typeof controlView !== "undefined" && controlView ? controlView.get3DModelList() : null
            var before = listModelObj.keyAt(objBox.currentIndex)
            var wasRebuilding = rebuilding
            rebuilding = true
            listModelObj.sourceModel = models
            listModelObj.objectType = commandType(cmd)
            showPickedObject()
            rebuilding = wasRebuilding
            if (listModelObj.keyAt(objBox.currentIndex) !== before)
                updateUsrCmd()
        }
        function showPickedObject() {
            if (objBox.currentIndex === listModelObj.currentIndex)
                return
            objBox.currentIndex = -1
            objBox.currentIndex = listModelObj.currentIndex
        }

        function rebuildSubCmdList() {
            var cmd = selectedCommand()
            if (cmd === "")
                return
            var wasRebuilding = rebuilding
            rebuilding = true
            subCmdEnumListModel.clear()
            subCmdName = CompositeSys.getSubCmdName(mmlCmdList, cmd)
            var values = CompositeSys.getSubCmdEnumList(mmlCmdList, cmd, subCmdName)
            for (var i = 0; i < values.length; ++i)
                subCmdEnumListModel.append({ key: values[i] })
            subCmdBox.currentIndex = -1
            subCmdBox.currentIndex = subCmdEnumListModel.count > 0 ? 0 : -1
            rebuildParaList()
            rebuilding = wasRebuilding
        }

        function rebuildParaList() {
            var value = selectedKey(subCmdEnumListModel, subCmdBox)
            if (value === "")
                return
            paraNameList.clear()
            var paras = CompositeSys.getSubCmdParaList(mmlCmdList, selectedCommand(), subCmdName, value)
            for (var i = 0; i < paras.length; ++i)
                paraNameList.append({ key: paras[i].key, prompt: paras[i].prompt === undefined ? "" : paras[i].prompt })
        }

        // The line is composed by the facade's line helper, which refuses a name holding MML
        // syntax and a typed value that is no number its field carries or lies outside its hint.
        function getCombineUsrCmd() {
            var cmd = selectedCommand()
            var obj = selectedKey(listModelObj, objBox)
            var value = selectedKey(subCmdEnumListModel, subCmdBox)
            if (cmd === "" || obj === "" || value === "") {
                composeError = ""
                return ""
            }
            var values = []
            for (var i = 0; i < paraRepeater.count; ++i) {
                var input = paraRepeater.itemAt(i)
                if (input)
                    values.push([input.paraKey, input.value, input.toolTipText])
            }
            if (stayTimeInput.value !== "0")
                values.push(["StayTime", stayTimeInput.value, stayTimeInput.toolTipText])
            var composed = CompositeSys.composeMmlSubLine(cmd, obj, subCmdName, value, values)
            composeError = composed.reason
            return composed.line
        }

        function updateUsrCmd() {
            if (rebuilding)
                return
            cmdShowArea.text = getCombineUsrCmd()
        }

        function runOrStop() {
            if (batchRunning) {
                CompositeSys.stopCommandList(cmdView.runName)
                batchRunning = false
                return
            }
            var text = cmdShowArea.text
            if (text === "")
                return
            // Running until this name's runner reports its end; a list without a pause reports
            // it right after the call.
            batchRunning = true
            CompositeSys.executeCommandList(text, mmlRepeatCount, cmdView.runName)
        }

        function urgentStop() {
            CompositeSys.stopCommandList(cmdView.runName)
            batchRunning = false
            currentProgress = 0
            totalProgress = 0
            CompositeSys.urgentStop()
        }

        function runButtonText() {
            if (!batchRunning)
                return qsTr("运行")
            if (totalProgress > 1)
                return qsTr("停止") + "--(" + currentProgress + "/" + totalProgress + ")"
            return qsTr("停止")
        }

        Component.onCompleted: {
            cmdBox.currentIndex = 0
            rebuildCommandList()
        }

        Connections {
            target: CompositeSys
            function onSigBatchProgress(actionName, currentCount, totalCount) {
                if (actionName !== cmdView.runName)
                    return
                rectCmdView.currentProgress = currentCount
                rectCmdView.totalProgress = totalCount
            }
            function onSigBatchCmdRunFinshed(actionName) {
                if (actionName !== cmdView.runName)
                    return
                rectCmdView.batchRunning = false
                rectCmdView.currentProgress = 0
                rectCmdView.totalProgress = 0
            }
        }

        ListModel { id: cmdNameListModel }
        MmlObjectListModel {
            id: listModelObj
            onCurrentIndexChanged: rectCmdView.showPickedObject()
        }
        ListModel { id: subCmdEnumListModel }
        ListModel { id: paraNameList }

        Rectangle {
            id: areaFrame
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: controlRow.top
            anchors.margins: 4
            color: gConfig.dialogRectangleColor
            border.width: 1
            border.color: gConfig.dialogRectangleBorderColor
            radius: 4

            ScrollView {
                anchors.fill: parent
                anchors.margins: 2
                TextArea {
                    id: cmdShowArea
                    objectName: "cmdShowArea"
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.NoWrap
                    selectByMouse: true
                    readOnly: rectCmdView.batchRunning
                    color: rectCmdView.batchRunning ? gConfig.contentUnenabledTextColor : gConfig.dialogTextColor
                    font.pixelSize: 13
                    background: null
                }
            }
            Text {
                objectName: "composeError"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 4
                visible: rectCmdView.composeError !== ""
                text: rectCmdView.composeError
                textFormat: Text.PlainText
                color: gConfig.contentRedTextColor
                font.pixelSize: 12
            }
        }

        Item {
            id: controlRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: rectCmdView.controlRowHeight

            Flow {
                id: pickerRow
                anchors.left: parent.left
                anchors.right: runControls.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 8
                spacing: 10

                CmdComboBox {
                    id: cmdBox
                    objectName: "cmdBox"
                    title: "Command"
                    comboboxWidth: 170
                    model: cmdNameListModel
                    onCurrentIndexChanged: {
                        if (rectCmdView.rebuilding || currentIndex < 0)
                            return
                        rectCmdView.rebuilding = true
                        rectCmdView.updateObjList()
                        rectCmdView.rebuildSubCmdList()
                        rectCmdView.rebuilding = false
                        rectCmdView.updateUsrCmd()
                    }
                }
                CmdComboBox {
                    id: objBox
                    objectName: "objBox"
                    title: "Object"
                    model: listModelObj
                    onCurrentIndexChanged: {
                        if (currentIndex >= 0)
                            listModelObj.currentIndex = currentIndex
                        rectCmdView.updateUsrCmd()
                    }
                }
                CmdComboBox {
                    id: subCmdBox
                    objectName: "subCmdBox"
                    title: rectCmdView.subCmdName + ":"
                    comboboxWidth: 170
                    model: subCmdEnumListModel
                    onCurrentIndexChanged: {
                        if (rectCmdView.rebuilding || currentIndex < 0)
                            return
                        rectCmdView.rebuilding = true
                        rectCmdView.rebuildParaList()
                        rectCmdView.rebuilding = false
                        rectCmdView.updateUsrCmd()
                    }
                }
                Repeater {
                    id: paraRepeater
                    model: paraNameList
                    onItemAdded: rectCmdView.updateUsrCmd()
                    delegate: CmdInput {
                        required property string key
                        required property string prompt
                        readonly property string paraKey: key
                        objectName: "para_" + key
                        title: key + ":"
                        inputWidth: 110
                        value: "0"
                        type: MmlCommandTable.inputType(key)
                        toolTipText: prompt
                        onValueChanged: rectCmdView.updateUsrCmd()
                    }
                }
                CmdInput {
                    id: stayTimeInput
                    objectName: "stayTimeInput"
                    title: "StayTime(ms)" + ":"
                    inputWidth: 120
                    value: "0"
                    type: "number"
                    toolTipText: "0~4294967295"
                    onValueChanged: rectCmdView.updateUsrCmd()
                }
            }

            Row {
                id: runControls
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Column {
                    spacing: 8
                    HandText {
                        text: qsTr("重复次数")
                        font.pixelSize: 12
                        color: gConfig.cmdTitleColor
                    }
                    HandSpinBox {
                        id: repeatSpin
                        objectName: "repeatSpin"
                        width: 110
                        height: 32
                        from: 0
                        to: 99999
                        stepSize: 1
                        decimals: 0
                        onValueChanged: rectCmdView.mmlRepeatCount = Math.round(value)
                    }
                }
                CBasicButton {
                    id: runButton
                    objectName: "runButton"
                    anchors.bottom: parent.bottom
                    width: 110
                    text: rectCmdView.runButtonText()
                    onClicked: rectCmdView.runOrStop()
                }
                CBasicButton {
                    id: urgentButton
                    objectName: "urgentButton"
                    anchors.bottom: parent.bottom
                    width: 80
                    text: qsTr("强停")
                    onClicked: rectCmdView.urgentStop()
                }
            }
        }
    }
}
