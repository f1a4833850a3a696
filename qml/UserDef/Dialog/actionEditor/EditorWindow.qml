// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import ActionGraphModel 1.0
import "../../../components/basic"
import "ActionGraph.js" as Graph
import "../../../js/QmlLog.js" as QmlLog

// The earlier, smaller graph editor as a window of its own, with test buttons. No screen opens
// it; ActionNodeEditor is the editor in use.
CWindow {
    id: editorWindow

    property real canvasOffsetX: 0
    property real canvasOffsetY: 0
    property real canvasScale: 1.0
    readonly property alias nodeStart: nodeStart
    readonly property alias cmdNodeModel: cmdNodeModel
    readonly property alias refNodeModel: refNodeModel
    readonly property alias startNodeModel: startNodeModel
    readonly property alias ifNodeModel: ifNodeModel
    readonly property alias connectionModel: connectionModel
    readonly property alias cmdNodeRepeater: cmdNodeRepeater
    readonly property alias refNodeRepeater: refNodeRepeater
    readonly property alias loadFileDialog: loadFileDialog
    readonly property alias saveFileDialog: saveFileDialog

    title: qsTr("动作编辑器")
    width: 1000
    height: 600
    backgroundColor: gConfig.graphEditorBackgroundColor
    radius: 10

    // The graph's id rule, with this window's ids taken.
    function generateNodeId() {
        var taken = []
        var nodes = allNodes()
        for (var i = 0; i < nodes.length; ++i) {
            if (nodes[i])
                taken.push(nodes[i].nodeId)
        }
        return idRule.generateNodeIdBesides(taken)
    }

    function allNodes() {
        var nodes = [nodeStart]
        var views = [cmdNodeRepeater, refNodeRepeater]
        for (var v = 0; v < views.length; ++v) {
            for (var i = 0; i < views[v].count; ++i) {
                var item = views[v].itemAt(i)
                nodes.push(item)
            }
        }
        return nodes
    }

    function getNode(id) {
        var nodes = allNodes()
        for (var i = 0; i < nodes.length; ++i) {
            if (nodes[i] && nodes[i].nodeId === id)
                return nodes[i]
        }
        return null
    }

    function addCmdNode() {
        cmdNodeModel.append({ nodeX: 200, nodeY: 100, nodeTitle: "Command Node", nodeId: generateNodeId() })
    }

    function addRefNode() {
        refNodeModel.append({ nodeX: 200, nodeY: 200, nodeTitle: "Reference Node", nodeId: generateNodeId() })
    }

    function clearCommands() {
        cmdNodeModel.clear()
        connectionModel.clear()
    }

    function connPorts(fromPort, toPort, fromStart) {
        for (var i = 0; i < connectionModel.count; ++i) {
            var c = connectionModel.get(i)
            if (c.from === fromPort && c.to === toPort) {
                console.log(QmlLog.category, "Connection exists!")
                return
            }
        }
        if (fromPort.portType === Port.PortType.Output)
            removeConns(function (c) { return c.from === fromPort })
        if (!toPort)
            return
        connectionModel.append({ from: fromPort, to: toPort })
        if (fromStart)
            console.log(QmlLog.category, "Connection created!")
    }

    function removeConns(matches) {
        for (var i = connectionModel.count - 1; i >= 0; --i) {
            if (matches(connectionModel.get(i)))
                connectionModel.remove(i)
        }
    }

    function deleteNode(node, model) {
        removeConns(function (c) {
            return (c.from && c.from.parentNode === node) || (c.to && c.to.parentNode === node)
        })
        for (var i = model.count - 1; i >= 0; --i) {
            if (model.get(i).nodeId === node.nodeId)
                model.remove(i)
        }
    }

    function copyNode(node, model) {
        model.append({ nodeX: node.x + 100, nodeY: node.y + 100, nodeTitle: node.title, nodeId: generateNodeId() })
    }

    function nextIdOf(node) {
        for (var i = 0; i < connectionModel.count; ++i) {
            var c = connectionModel.get(i)
            if (c.from && c.from.parentNode === node && c.to)
                return c.to.parentNode.nodeId
        }
        return ""
    }

    function connSerialize() {
        return Graph.serializeAll(connRepeater)
    }

    function nodeSerialize() {
        var records = []
        var add = function (node) {
            var record = node.serialize()
            record.nextId = nextIdOf(node)
            records.push(record)
        }
        add(nodeStart)
        for (var i = cmdNodeRepeater.count - 1; i >= 0; --i)
            add(cmdNodeRepeater.itemAt(i))
        for (var j = refNodeRepeater.count - 1; j >= 0; --j)
            add(refNodeRepeater.itemAt(j))
        return records
    }

    function saveTestAction() {
        return CompositeSys.updateActionNodes("testAction", connSerialize(), nodeSerialize(), "test.xml")
    }

    function wire(node, model) {
        node.portConnGuid.connect(function (fromPort, pos) {
            connGuid.fromPort = fromPort
            if (pos !== null && pos !== undefined)
                connGuid.endPoint = pos
        })
        node.portConnected.connect(function (fromPort, toPort) {
            editorWindow.connPorts(fromPort, toPort, node === nodeStart)
        })
        if (model) {
            node.aboutToDelete.connect(function () { editorWindow.deleteNode(node, model) })
            node.duplicate.connect(function () { editorWindow.copyNode(node, model) })
        }
    }

    ActionGraphModel { id: idRule }
    ListModel { id: cmdNodeModel }
    ListModel { id: refNodeModel }
    ListModel { id: startNodeModel }
    ListModel { id: ifNodeModel }
    ListModel { id: connectionModel }

    Item {
        id: canvasArea
        anchors.fill: parent
        anchors.topMargin: 40
        anchors.bottomMargin: 50
        clip: true

        Canvas {
            id: grid
            anchors.fill: parent
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.lineWidth = 1
                ctx.setLineDash([2, 3])
                ctx.strokeStyle = gConfig.rectSplitLineColor
                ctx.beginPath()
                for (var x = editorWindow.canvasOffsetX % 20; x <= width; x += 20) {
                    ctx.moveTo(x, 0)
                    ctx.lineTo(x, height)
                }
                for (var y = editorWindow.canvasOffsetY % 20; y <= height; y += 20) {
                    ctx.moveTo(0, y)
                    ctx.lineTo(width, y)
                }
                ctx.stroke()
            }
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
        }

        MouseArea {
            id: panArea
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            property point last: Qt.point(0, 0)
            onPressed: function (mouse) { last = Qt.point(mouse.x, mouse.y) }
            onPositionChanged: function (mouse) {
                editorWindow.canvasOffsetX += mouse.x - last.x
                editorWindow.canvasOffsetY += mouse.y - last.y
                last = Qt.point(mouse.x, mouse.y)
                grid.requestPaint()
            }
            onWheel: function (wheel) { wheel.accepted = true }
        }

        Repeater {
            id: connRepeater
            model: connectionModel
            delegate: Connection {
                required property var model
                width: canvasArea.width
                height: canvasArea.height
                fromPort: model.from
                toPort: model.to
            }
        }
        Connection {
            id: connGuid
            width: canvasArea.width
            height: canvasArea.height
        }

        Item {
            id: nodeLayer
            x: editorWindow.canvasOffsetX
            y: editorWindow.canvasOffsetY
            width: canvasArea.width
            height: canvasArea.height
            scale: editorWindow.canvasScale
            transformOrigin: Item.TopLeft

            StartNode {
                id: nodeStart
                x: 50
                y: 50
                Component.onCompleted: {
                    nodeId = editorWindow.generateNodeId()
                    editorWindow.wire(nodeStart, null)
                }
            }
            Repeater {
                id: cmdNodeRepeater
                model: cmdNodeModel
                delegate: CmdNode {
                    id: cmdItem
                    required property var model
                    x: model.nodeX
                    y: model.nodeY
                    title: model.nodeTitle
                    nodeId: model.nodeId
                    Component.onCompleted: editorWindow.wire(cmdItem, cmdNodeModel)
                }
            }
            Repeater {
                id: refNodeRepeater
                model: refNodeModel
                delegate: RefNode {
                    id: refItem
                    required property var model
                    x: model.nodeX
                    y: model.nodeY
                    title: model.nodeTitle
                    nodeId: model.nodeId
                    Component.onCompleted: editorWindow.wire(refItem, refNodeModel)
                }
            }
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 10
        spacing: 8
        CBasicButton { objectName: "btnCmdNode"; width: 90; height: 30; text: "CmdNode"; onClicked: editorWindow.addCmdNode() }
        CBasicButton { objectName: "btnRefNode"; width: 90; height: 30; text: "RefNode"; onClicked: editorWindow.addRefNode() }
        CBasicButton {
            objectName: "btnConnSerialize"
            width: 90
            height: 30
            text: "conn序列化"
            onClicked: console.log(QmlLog.category, "conn序列化:\n" + JSON.stringify(editorWindow.connSerialize(), null, 2))
        }
        CBasicButton {
            objectName: "btnNodeSerialize"
            width: 90
            height: 30
            text: "nodes序列化"
            onClicked: console.log(QmlLog.category, "nodes序列化:\n" + JSON.stringify(editorWindow.nodeSerialize(), null, 2))
        }
        CBasicButton { objectName: "btnClear"; width: 90; height: 30; text: qsTr("清空"); onClicked: editorWindow.clearCommands() }
        CBasicButton { objectName: "btnSave"; width: 90; height: 30; text: qsTr("保存"); onClicked: editorWindow.saveTestAction() }
        CBasicButton { objectName: "btnLoad"; width: 90; height: 30; text: qsTr("加载"); onClicked: loadFileDialog.open() }
    }

    // No graph file format exists behind these dialogs: accepting one saves or loads nothing.
    FileDialog {
        id: saveFileDialog
        fileMode: FileDialog.SaveFile
        nameFilters: ["XML files (*.xml)"]
        onAccepted: console.warn(QmlLog.category, "GraphSerializer is not available: nothing saved to", selectedFile)
    }
    FileDialog {
        id: loadFileDialog
        fileMode: FileDialog.OpenFile
        currentFolder: FileOper.dialogFolder(FileOper.getAppDirPath() + "/xml") // the action files
        nameFilters: ["XML files (*.xml)"]
        onAccepted: console.warn(QmlLog.category, "GraphSerializer is not available: nothing loaded from", selectedFile)
    }
}
