import QtQuick
import QtQuick.Controls
import "../../components/basic"
import "../Menu"
import "actionEditor"
import "../../js/PromptDialog.js" as PromptDialog

// Actions built out of other actions: the left pane lists one file's actions, the right pane
// holds the graph editor on one tab. A row dragged onto the graph becomes a Reference node that
// runs that action. Saving and playing belong to the editor's side tool bar.
CWindow {
    id: dialog_actionSequenceEditor

    property alias editingEnabled: actionNodeEditor.editEnabled
    // Why the action store refused the current file or the action last opened; empty when it did not.
    property string storeError: ""
    readonly property int pageMargin: 12

    readonly property alias editor: actionNodeEditor
    readonly property alias mask: mask
    readonly property alias fileBox: comboBox_fileNames
    readonly property alias fileModel: listModel_actionFileName
    readonly property alias actionModel: listModel_actionName
    readonly property alias actionList: leftList
    readonly property alias rowMenu: menu_row
    readonly property alias closeQuestion: dialog_closeGraph
    readonly property alias deleteQuestion: dialog_deleteAction
    readonly property alias dropArea: dropArea

    title: qsTr("动作序列编辑器")
    minimumWidth: 1050
    minimumHeight: 640
    width: minimumWidth
    height: minimumHeight

    function warn(text) {
        PromptDialog.openPrompt(typeof mainWindow !== "undefined" && mainWindow ? mainWindow : contentItem, text, "warning")
    }

    function updateFileNamesListModel() {
        var remembered = comboBox_fileNames.getText()
        listModel_actionFileName.clear()
        var names = CompositeSys.readAllFileNames()
        var row = 0
        for (var i = 0; i < names.length; ++i) {
            listModel_actionFileName.append({ key: names[i] })
            if (names[i] === remembered)
                row = i
        }
        // Set afresh so that the action list reloads even when the row number stays.
        comboBox_fileNames.currentIndex = -1
        if (listModel_actionFileName.count > 0)
            comboBox_fileNames.currentIndex = row
        else
            listModel_actionName.clear()
        if (listModel_actionFileName.count === 0)
            storeError = ""
    }

    function updateListModelActionName() {
        listModel_actionName.clear()
        var names = CompositeSys.readAllActionNames(comboBox_fileNames.getText())
        for (var i = 0; i < names.length; ++i)
            listModel_actionName.append({ type: "action", name: names[i] })
        storeError = CompositeSys.lastActionFileError()
    }

    function getActionIndex(actionName) {
        for (var i = 0; i < listModel_actionName.count; ++i) {
            if (listModel_actionName.get(i).name === actionName)
                return i
        }
        return -1
    }

    function dragInfo(name) {
        return { nodeType: I_Node.NodeType.ReferenceNode, name: name, refAction: name }
    }

    function graphChanged() {
        return !mask.visible && actionNodeEditor.hasUnsavedEdits()
    }

    function openAction(name) {
        mask.visible = false
        var file = comboBox_fileNames.getText()
        actionNodeEditor.loadAction(name, file)
        storeError = CompositeSys.lastActionFileError()
        actionNodeEditor.actionName = name
        actionNodeEditor.fileName = file
    }

    function newGraph() {
        actionNodeEditor.clearScene()
        mask.visible = false
        actionNodeEditor.fileName = comboBox_fileNames.getText()
    }

    function closeGraph() {
        actionNodeEditor.clearScene()
        mask.visible = true
    }

    // Every road that replaces or closes the graph (the tab's "×", opening a row by double click
    // or by the row menu) drops edits made since loading or saving only when confirmed.
    function requestClose() {
        askBeforeReplacing("")
    }

    function requestOpen(name) {
        askBeforeReplacing(name)
    }

    // An empty `name` closes the graph; any other opens that action in its place.
    function askBeforeReplacing(name) {
        if (!graphChanged()) {
            replaceGraph(name)
            return
        }
        dialog_closeGraph.pendingAction = name
        dialog_closeGraph.text = name === ""
                ? qsTr("当前动作有未保存的修改，关闭后将丢失，是否关闭?")
                : qsTr("当前动作有未保存的修改，打开“%1”后将丢失，是否打开?").arg(name)
        dialog_closeGraph.open()
    }

    function replaceGraph(name) {
        if (name === "")
            closeGraph()
        else
            openAction(name)
    }

    function requestDelete(name) {
        dialog_deleteAction.pendingName = name
        dialog_deleteAction.text = qsTr("请确认是否删除动作“%1”?").arg(name)
        dialog_deleteAction.open()
    }

    function deleteAction(name) {
        if (!CompositeSys.deleteAction(name, comboBox_fileNames.getText())) {
            warn(qsTr("删除失败！"))
            return
        }
        updateListModelActionName()
        if (!mask.visible && name === actionNodeEditor.actionName)
            closeGraph()
    }

    // The drop point is the proxy's top-left corner in the editor; the node lands there on the
    // moved canvas.
    function dropReference(info, dropX, dropY) {
        var record = {}
        for (var key in info)
            record[key] = info[key]
        record.x = dropX - actionNodeEditor.canvasOffsetX
        record.y = dropY - actionNodeEditor.canvasOffsetY
        record.id = actionNodeEditor.generateNodeId()
        actionNodeEditor.addNode(record)
    }

    onVisibleChanged: {
        if (!visible)
            return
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
    }

    ListModel { id: listModel_actionFileName }
    ListModel { id: listModel_actionName }

    Connections {
        target: actionNodeEditor
        function onActionSaved(actionName) {
            dialog_actionSequenceEditor.updateListModelActionName()
            leftList.currentIndex = dialog_actionSequenceEditor.getActionIndex(actionName)
        }
    }

    SplitView {
        id: splitView
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 50
        anchors.bottomMargin: 10
        orientation: Qt.Horizontal
        handle: Rectangle {
            implicitWidth: 4
            color: "transparent"
        }

        Rectangle {
            id: leftPane
            objectName: "leftPane"
            SplitView.preferredWidth: 200
            SplitView.minimumWidth: 180
            SplitView.maximumWidth: 220
            color: gConfig.backgroundDefaultColor
            border.width: 1
            border.color: gConfig.borderDefaultColor
            radius: 5

            Column {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 10

                CComboBox {
                    id: comboBox_fileNames
                    objectName: "comboBox_fileNames"
                    width: parent.width
                    height: 28
                    model: listModel_actionFileName
                    enabled: mask.visible
                    function getText() {
                        return currentIndex >= 0 && currentIndex < listModel_actionFileName.count
                               ? listModel_actionFileName.get(currentIndex).key : ""
                    }
                    onCurrentIndexChanged: {
                        if (currentIndex >= 0 && currentIndex < listModel_actionFileName.count)
                            dialog_actionSequenceEditor.updateListModelActionName()
                    }
                }

                CText {
                    id: text_storeError
                    objectName: "storeErrorText"
                    width: parent.width
                    visible: text !== ""
                    text: dialog_actionSequenceEditor.storeError
                    color: gConfig.actionAlertColor
                    wrapMode: Text.Wrap
                }

                ListView {
                    id: leftList
                    objectName: "leftList"
                    width: parent.width
                    height: parent.height - comboBox_fileNames.height - parent.spacing
                            - (text_storeError.visible ? text_storeError.height + parent.spacing : 0)
                    clip: true
                    spacing: 10
                    model: listModel_actionName
                    delegate: Item {
                        id: actionRow
                        required property string name
                        required property string type
                        readonly property var dragInfoList: dialog_actionSequenceEditor.dragInfo(name)
                        objectName: "row_" + name
                        width: ListView.view.width
                        height: 28

                        RefNode {
                            anchors.fill: parent
                            title: actionRow.name
                            refAction: actionRow.name
                            contentComponent: null
                            portsVisbile: false
                            isNode: false
                        }

                        MouseArea {
                            id: rowMouse
                            objectName: "rowMouse"
                            property var proxy: null
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                            enabled: !actionNodeEditor.isRunning
                            drag.target: proxy
                            // The proxy follows the pointer from the press on, so it drops where it shows.
                            drag.smoothed: false
                            function dropProxy(dropped) {
                                if (!proxy)
                                    return
                                if (dropped)
                                    proxy.Drag.drop()
                                else
                                    proxy.Drag.cancel()
                                proxy.destroy()
                                proxy = null
                            }
                            onPressed: function (mouse) {
                                if (mouse.button !== Qt.LeftButton)
                                    return
                                var layer = Overlay.overlay ? Overlay.overlay : dialog_actionSequenceEditor.contentItem
                                var p = actionRow.mapToItem(layer, 0, 0)
                                proxy = dragProxy.createObject(layer, { x: p.x, y: p.y, width: actionRow.width,
                                                                        height: actionRow.height,
                                                                        actionName: actionRow.name,
                                                                        dragInfoList: actionRow.dragInfoList })
                                proxy.Drag.active = true
                            }
                            onReleased: dropProxy(true)
                            onCanceled: dropProxy(false)
                            onDoubleClicked: function (mouse) {
                                if (mouse.button === Qt.LeftButton)
                                    dialog_actionSequenceEditor.requestOpen(actionRow.name)
                            }
                            onClicked: function (mouse) {
                                if (mouse.button !== Qt.RightButton)
                                    return
                                menu_row.actionName = actionRow.name
                                menu_row.popup()
                            }
                        }
                    }
                }
            }
        }

        Item {
            id: rightPane
            SplitView.fillWidth: true

            TabBar {
                id: tabBar
                objectName: "tabBar"
                width: parent.width
                height: 28
                background: Item { }

                TabButton {
                    id: actionTab
                    objectName: "actionTab"
                    width: Math.min(tabBar.width, 320)
                    height: 28
                    background: Item {
                        Rectangle {
                            anchors.fill: parent
                            radius: 6
                            color: actionNodeEditor.color
                        }
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: parent.height / 2
                            color: actionNodeEditor.color
                        }
                    }
                    contentItem: Item {
                        Text {
                            id: tabText
                            objectName: "tabText"
                            anchors.left: parent.left
                            anchors.leftMargin: 8
                            anchors.right: closeButton.left
                            anchors.rightMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("已打开动作：") + actionNodeEditor.actionName
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            color: gConfig.handTextColor
                            maximumLineCount: 1
                            elide: Text.ElideMiddle
                        }
                        Button {
                            id: closeButton
                            objectName: "closeTabButton"
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            flat: true
                            padding: 0
                            hoverEnabled: true
                            background: Item { }
                            contentItem: Text {
                                text: "×"
                                font.pixelSize: 14
                                font.bold: true
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                color: closeButton.hovered ? gConfig.actionAlertColor : gConfig.handTextColor
                            }
                            onClicked: dialog_actionSequenceEditor.requestClose()
                        }
                    }
                }
            }

            Rectangle {
                id: mask
                objectName: "mask"
                anchors.fill: graphArea
                color: gConfig.dialogRectangleColor

                Canvas {
                    objectName: "plusSign"
                    width: 60
                    height: 60
                    anchors.centerIn: parent
                    onPaint: {
                        var ctx = getContext("2d")
                        ctx.reset()
                        ctx.strokeStyle = gConfig.maskPlusColor
                        ctx.lineWidth = 6
                        ctx.beginPath()
                        ctx.moveTo(30, 10)
                        ctx.lineTo(30, 50)
                        ctx.moveTo(10, 30)
                        ctx.lineTo(50, 30)
                        ctx.stroke()
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onDoubleClicked: dialog_actionSequenceEditor.newGraph()
                }
            }

            Item {
                id: graphArea
                anchors.top: tabBar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom

                ActionNodeEditor {
                    id: actionNodeEditor
                    objectName: "actionNodeEditor"
                    anchors.fill: parent
                    visible: !mask.visible
                    color: gConfig.dialogRectangleColor
                }

                DropArea {
                    id: dropArea
                    objectName: "dropArea"
                    anchors.fill: parent
                    keys: ["ReferenceNode"]
                    enabled: actionNodeEditor.visible
                    onDropped: function (drop) {
                        if (!drop.source || drop.source.dragInfoList === undefined)
                            return
                        dialog_actionSequenceEditor.dropReference(drop.source.dragInfoList, drop.x, drop.y)
                        drop.accept()
                    }
                }
            }
        }
    }

    Component {
        id: dragProxy
        RefNode {
            id: proxyNode
            property string actionName: ""
            property var dragInfoList: ({})
            title: actionName
            refAction: actionName
            contentComponent: null
            portsVisbile: false
            isNode: false
            opacity: 0.8
            Drag.keys: ["ReferenceNode"]
            Drag.source: proxyNode
        }
    }

    MenuBasic {
        id: menu_row
        objectName: "rowMenu"
        property string actionName: ""
        minimumWidth: 140
        font.pixelSize: 12
        MenuItemBasic {
            objectName: "menuOpen"
            text: qsTr("打开")
            iconSource: "qrc:/imgs/DiyImgs/menu/motorPara.png"
            onTriggered: dialog_actionSequenceEditor.requestOpen(menu_row.actionName)
        }
        MenuItemBasic {
            objectName: "menuDelete"
            text: qsTr("删除")
            iconSource: "qrc:/imgs/DiyImgs/menu/delete.png"
            onTriggered: dialog_actionSequenceEditor.requestDelete(menu_row.actionName)
        }
    }

    DialogWarningRec {
        id: dialog_closeGraph
        objectName: "dialog_closeGraph"
        property string pendingAction: ""
        text: qsTr("当前动作有未保存的修改，关闭后将丢失，是否关闭?")
        onAccept: dialog_actionSequenceEditor.replaceGraph(pendingAction)
    }

    DialogWarningRec {
        id: dialog_deleteAction
        objectName: "dialog_deleteAction"
        property string pendingName: ""
        onAccept: dialog_actionSequenceEditor.deleteAction(pendingName)
    }
}
