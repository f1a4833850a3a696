import QtQuick
import ActionConnectionModel 1.0
import ActionGraphModel 1.0
import ActionNodeListModel 1.0
import GraphItemView 1.0
import ".."
import "sideToolBar"
import "ActionGraph.js" as Graph

// The canvas on which one action is edited as a graph: a start node, node lists per kind with a
// view each, connections from outputs to inputs. The graph itself (its lists, ids, the records a
// save writes and what a load holds aside) is the C++ `graph`; the core stores and runs it.
Rectangle {
    id: actionNodeEditor

    property real canvasOffsetX: 0
    property real canvasOffsetY: 0
    property real canvasScale: 1.0
    property bool showXYAxis: true
    property bool editEnabled: true
    property string actionName: ""
    property string fileName: ""
    property bool isRunning: false
    // The action a play here started: the finish report is matched against it, so clearing or
    // loading during a run cannot leave the editor running forever.
    property string runningActionName: ""
    property string lastLog: ""

    // What a load met that the editor has no view for (a "jsnode", an unknown element, the
    // action's "repeat"): written back unchanged at each save.
    readonly property var heldRecords: graph.heldRecords

    readonly property alias nodeStart: nodeStart
    readonly property alias connRepeater: connRepeater
    readonly property alias connGuid: connGuid
    readonly property alias notRunDialog: notRunDialog
    readonly property alias nodesContainer: nodesContainer
    readonly property alias editorMenu: editorMenu
    readonly property alias sideMenu: sideMenu
    readonly property alias infoRow: infoRow
    readonly property ActionNodeListModel cmdNodeModel: graph.cmdNodeModel
    readonly property ActionNodeListModel refNodeModel: graph.refNodeModel
    readonly property ActionNodeListModel ifNodeModel: graph.ifNodeModel
    readonly property ActionNodeListModel jsNodeModel: graph.jsNodeModel
    readonly property ActionNodeListModel randNodeModel: graph.randNodeModel
    readonly property ActionNodeListModel waitNodeModel: graph.waitNodeModel
    readonly property ActionNodeListModel mmlNodeModel: graph.mmlNodeModel
    readonly property ActionConnectionModel connectionModel: graph.connectionModel

    readonly property var nodeTypeMap: ({
        "StartNode": I_Node.NodeType.StartNode,
        "CommandNode": I_Node.NodeType.CommandNode,
        "ReferenceNode": I_Node.NodeType.ReferenceNode,
        "ConditionNode": I_Node.NodeType.ConditionNode,
        "JavaScriptNode": I_Node.NodeType.JavaScriptNode,
        "WaitNode": I_Node.NodeType.WaitNode,
        "RandNode": I_Node.NodeType.RandNode,
        "MMLNode": I_Node.NodeType.MMLNode
    })
    readonly property var nodeRepeaterMap: {
        var map = {}
        map[I_Node.NodeType.CommandNode] = cmdNodeRepeater
        map[I_Node.NodeType.ReferenceNode] = refNodeRepeater
        map[I_Node.NodeType.ConditionNode] = ifNodeRepeater
        map[I_Node.NodeType.RandNode] = randNodeRepeater
        map[I_Node.NodeType.WaitNode] = waitNodeRepeater
        map[I_Node.NodeType.MMLNode] = mmlNodeRepeater
        return map
    }

    signal actionSaved(string actionName)

    width: 800
    height: 600
    color: gConfig.graphEditorBackgroundColor
    clip: true

    function string2NodeType(str) {
        var value = nodeTypeMap[str]
        return value === undefined ? I_Node.NodeType.UndefinedNode : value
    }

    function typeOf(nodeType) {
        return typeof nodeType === "number" ? nodeType : string2NodeType(String(nodeType))
    }

    function getNodeRepeater(nodeType) {
        var view = nodeRepeaterMap[typeOf(nodeType)]
        return view === undefined ? null : view
    }

    function getNodeModel(nodeType) {
        var view = getNodeRepeater(nodeType)
        return view ? view.model : null
    }

    function getAllNodeModels() {
        return [cmdNodeModel, refNodeModel, ifNodeModel, jsNodeModel, randNodeModel, waitNodeModel, mmlNodeModel]
    }

    function nodeViews() {
        return [cmdNodeRepeater, refNodeRepeater, ifNodeRepeater, randNodeRepeater, waitNodeRepeater, mmlNodeRepeater]
    }

    function getAllNodes() {
        return graph.allNodes()
    }

    // The first node of getAllNodes order with that id, through the graph's map.
    function getNode(nodeId) {
        return graph.nodeById(String(nodeId))
    }

    // An item that goes leaves the graph's lookup.
    function unindexNode(node) {
        graph.detachNode(node)
    }

    function generateNodeId() {
        return graph.generateNodeId()
    }

    function addNode(params) {
        graph.addNode(params)
    }

    function removeFromList(node) {
        graph.removeFromList(node)
    }

    function deleteNode(node) {
        graph.deleteNode(node)
    }

    function duplicateNode(node) {
        graph.duplicateNode(node)
    }

    function getNextNode(node) {
        return connectionModel.nextNode(node)
    }

    function getNextNodeByPortId(nodeId, portId) {
        return connectionModel.nextNodeByPortId(nodeId, portId)
    }

    function connSerialize() {
        return graph.connSerialize()
    }

    function nodeSerialize() {
        return graph.nodeSerialize()
    }

    function markStored() {
        graph.markStored()
    }

    function hasUnsavedEdits() {
        return graph.hasUnsavedEdits()
    }

    function saveAction() {
        return saveActionTo(actionName, fileName)
    }

    function saveActionTo(name, file) {
        if (!name || !file)
            return false
        if (!CompositeSys.updateActionNodes(name, connSerialize(), nodeSerialize(), file))
            return false
        markStored()
        return true
    }

    function playAction() {
        if (!actionName || !fileName)
            return
        CompositeSys.readActionToExecute2(actionName, fileName)
        runningActionName = actionName
        isRunning = true
    }

    function stopAction() {
        CompositeSys.stopAction(isRunning && runningActionName !== "" ? runningActionName : actionName)
    }

    function clearScene() {
        graph.clear()
        resetOffset()
        grid.requestPaint()
        actionName = ""
        fileName = ""
        markStored()
    }

    function loadAction(name, file) {
        clearScene()
        graph.load(CompositeSys.readActionNodes(name, file), CompositeSys.readActionConns(name, file))
    }

    function resetOffset() {
        canvasOffsetX = 0
        canvasOffsetY = 0
        grid.requestPaint()
    }

    function showInfo() {
        infoRow.opacity = 1
        infoTimer.restart()
    }

    // The grid follows the offset by moving its painted lines.
    function panBy(dx, dy) {
        canvasOffsetX += dx
        canvasOffsetY += dy
    }

    // The part of the node layer whose nodes and connections are drawn: the view and half the
    // view's size on every side. It moves only when the view comes within a quarter view of its
    // edge, so a pan step changes no item; an item outside it costs the renderer nothing while
    // everything moves (the renderer draws every visible item, in the view or not).
    property rect drawnArea: Qt.rect(-width / 2, -height / 2, 2 * width, 2 * height)

    function followView() {
        var vx = -canvasOffsetX / canvasScale
        var vy = -canvasOffsetY / canvasScale
        var vw = width / canvasScale
        var vh = height / canvasScale
        var a = drawnArea
        if (vx - a.x < vw / 4 || a.x + a.width - vx - vw < vw / 4 || vy - a.y < vh / 4
                || a.y + a.height - vy - vh < vh / 4 || a.width !== 2 * vw || a.height !== 2 * vh)
            drawnArea = Qt.rect(vx - vw / 2, vy - vh / 2, 2 * vw, 2 * vh)
    }

    onCanvasOffsetXChanged: { showInfo(); followView() }
    onCanvasOffsetYChanged: { showInfo(); followView() }
    onCanvasScaleChanged: { showInfo(); followView() }
    onWidthChanged: { grid.requestPaint(); followView() }
    onHeightChanged: { grid.requestPaint(); followView() }

    Connections {
        target: CompositeSys
        ignoreUnknownSignals: true
        function onSigRunningNodeChanged(nodeIdList) {
            var nodes = actionNodeEditor.getAllNodes()
            for (var i = 0; i < nodes.length; ++i)
                nodes[i].setIsRunning(false)
            for (var j = 0; j < nodes.length; ++j) {
                if (nodeIdList.indexOf(nodes[j].nodeId) >= 0)
                    nodes[j].setIsRunning(true)
            }
        }
        function onSigNodeRunningFinished(name) {
            if (actionNodeEditor.isRunning && name === actionNodeEditor.runningActionName) {
                actionNodeEditor.isRunning = false
                actionNodeEditor.runningActionName = ""
            }
        }
        function onSigCmdMachineLogUpdated(newLog) {
            actionNodeEditor.lastLog = newLog
            actionNodeEditor.showInfo()
        }
        // Told before the run's end, while the name is still the running one.
        function onSigCmdLinesNotRun(name, message, graphRun) {
            if (graphRun && actionNodeEditor.isRunning && name === actionNodeEditor.runningActionName)
                notRunDialog.show(message)
        }
    }

    DialogNotRunLines { id: notRunDialog }

    ActionGraphModel {
        id: graph
        onGuideRequested: function (fromPort, pos) {
            connGuid.fromPort = fromPort
            if (pos !== null && pos !== undefined)
                connGuid.endPoint = pos
        }
    }

    EditorGrid {
        id: grid
        objectName: "grid"
        anchors.fill: parent
        offsetX: actionNodeEditor.canvasOffsetX
        offsetY: actionNodeEditor.canvasOffsetY
        canvasScale: actionNodeEditor.canvasScale
        showXYAxis: actionNodeEditor.showXYAxis
    }

    MouseArea {
        id: panArea
        objectName: "panArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: panning ? Qt.ClosedHandCursor : Qt.ArrowCursor
        property bool panning: false
        property point last: Qt.point(0, 0)
        onPressed: function (mouse) {
            if (mouse.button === Qt.LeftButton) {
                panning = true
                last = Qt.point(mouse.x, mouse.y)
            }
        }
        onPositionChanged: function (mouse) {
            if (!panning)
                return
            actionNodeEditor.panBy(mouse.x - last.x, mouse.y - last.y)
            last = Qt.point(mouse.x, mouse.y)
        }
        onReleased: function (mouse) {
            if (mouse.button === Qt.LeftButton)
                panning = false
        }
        onCanceled: panning = false
        onClicked: function (mouse) {
            if (mouse.button !== Qt.RightButton || !editorMenu.enabled)
                return
            var p = mapToItem(nodesContainer, mouse.x, mouse.y)
            editorMenu.popup(p.x, p.y)
        }
        onWheel: function (wheel) { wheel.accepted = true }
    }

    // The preview only; the drawn connections lie in the node layer, below the nodes.
    Item {
        id: connectionLayer
        anchors.fill: parent
        enabled: actionNodeEditor.editEnabled

        Connection {
            id: connGuid
            objectName: "connGuid"
            width: connectionLayer.width
            height: connectionLayer.height
            lineColor: gConfig.graphGuideLineColor
        }
    }

    // The start node and every view's items join the graph, which carries out their requests;
    // a view's item joins under its entry's key.
    function wire(node, view, index) {
        graph.attachNode(node, view ? view.model.keyAt(index) : -1)
    }

    // What a view's node item takes from its entry, beside the kind's own fields of the same
    // names: its position, its title from `name` and its id from `id`. Given once, when the item
    // is made; nothing is written back.
    function nodeRoles(kindFields) {
        var roles = { x: "x", y: "y", title: "name", nodeId: "id" }
        for (var i = 0; i < kindFields.length; ++i)
            roles[kindFields[i]] = kindFields[i]
        return roles
    }

    Item {
        id: nodesContainer
        objectName: "nodesContainer"
        x: actionNodeEditor.canvasOffsetX
        y: actionNodeEditor.canvasOffsetY
        width: actionNodeEditor.width
        height: actionNodeEditor.height
        scale: actionNodeEditor.canvasScale
        transformOrigin: Item.TopLeft
        enabled: actionNodeEditor.editEnabled

        // Connections move with the nodes: their ends are taken within this layer, so a pan
        // repaints none of them.
        Item {
            id: connLayer
            objectName: "connLayer"
            width: nodesContainer.width
            height: nodesContainer.height

            GraphItemView {
                id: connRepeater
                model: connectionModel
                propertyRoles: ({ fromPort: "from", toPort: "to" })
                delegate: Connection {
                    width: connLayer.width
                    height: connLayer.height
                    bounded: false
                    drawnArea: actionNodeEditor.drawnArea
                }

                function connExists(from, to) {
                    return graph.portsConnected(from, to)
                }

                function connPorts(fromPort, toPort) {
                    graph.connectPorts(fromPort, toPort)
                }

                function removeConnsByNode(node) {
                    connectionModel.removeByNode(node)
                }

                function removeConnsByPort(port) {
                    connectionModel.removeByPort(port)
                }
            }
        }

        StartNode {
            id: nodeStart
            objectName: "nodeStart"
            x: 50
            y: 50
            Component.onCompleted: actionNodeEditor.wire(nodeStart, null, -1)
        }

        GraphItemView {
            id: cmdNodeRepeater
            model: cmdNodeModel
            propertyRoles: actionNodeEditor.nodeRoles(["cmdText"])
            // Each item joins the graph as the view adds it and leaves it as the view drops it.
            onItemAdded: function (index, item) { actionNodeEditor.wire(item, cmdNodeRepeater, index) }
            onItemRemoved: function (index, item) { actionNodeEditor.unindexNode(item) }
            delegate: CmdNode { drawnArea: actionNodeEditor.drawnArea }
        }
        GraphItemView {
            id: refNodeRepeater
            model: refNodeModel
            propertyRoles: actionNodeEditor.nodeRoles(["cmdText", "refAction"])
            onItemAdded: function (index, item) { actionNodeEditor.wire(item, refNodeRepeater, index) }
            onItemRemoved: function (index, item) { actionNodeEditor.unindexNode(item) }
            delegate: RefNode { drawnArea: actionNodeEditor.drawnArea }
        }
        GraphItemView {
            id: ifNodeRepeater
            model: ifNodeModel
            propertyRoles: actionNodeEditor.nodeRoles(["cmdText", "targetObject"])
            onItemAdded: function (index, item) { actionNodeEditor.wire(item, ifNodeRepeater, index) }
            onItemRemoved: function (index, item) { actionNodeEditor.unindexNode(item) }
            delegate: IfNode { drawnArea: actionNodeEditor.drawnArea }
        }
        GraphItemView {
            id: randNodeRepeater
            model: randNodeModel
            propertyRoles: actionNodeEditor.nodeRoles(["rmax"])
            onItemAdded: function (index, item) { actionNodeEditor.wire(item, randNodeRepeater, index) }
            onItemRemoved: function (index, item) { actionNodeEditor.unindexNode(item) }
            delegate: RandNode { drawnArea: actionNodeEditor.drawnArea }
        }
        GraphItemView {
            id: waitNodeRepeater
            model: waitNodeModel
            propertyRoles: actionNodeEditor.nodeRoles(["cmdText", "tol", "delay", "timeOut"])
            onItemAdded: function (index, item) { actionNodeEditor.wire(item, waitNodeRepeater, index) }
            onItemRemoved: function (index, item) { actionNodeEditor.unindexNode(item) }
            delegate: WaitNode { drawnArea: actionNodeEditor.drawnArea }
        }
        GraphItemView {
            id: mmlNodeRepeater
            model: mmlNodeModel
            propertyRoles: actionNodeEditor.nodeRoles(["cmdText"])
            onItemAdded: function (index, item) { actionNodeEditor.wire(item, mmlNodeRepeater, index) }
            onItemRemoved: function (index, item) { actionNodeEditor.unindexNode(item) }
            delegate: MMLNode { drawnArea: actionNodeEditor.drawnArea }
        }

        ActionEditorMenu {
            id: editorMenu
            objectName: "editorMenu"
            editor: actionNodeEditor
            enabled: actionNodeEditor.editEnabled
            onAddNewNode: function (nodeInfo) { actionNodeEditor.addNode(nodeInfo) }
        }
    }

    Row {
        id: infoRow
        objectName: "infoRow"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 10
        spacing: 10
        opacity: 0
        // Drawn into a layer of its own: the offset text changes at every pan step, and a change
        // of text among the editor's items made the renderer sort all of them again, a sixth of a
        // pan frame at 500 nodes.
        layer.enabled: true
        Behavior on opacity {
            NumberAnimation { duration: 300 }
        }
        Text {
            objectName: "offsetText"
            text: "offset:(" + Math.round(actionNodeEditor.canvasOffsetX) + "," + Math.round(actionNodeEditor.canvasOffsetY) + ")"
            color: gConfig.handTextColor
            font.pixelSize: 12
        }
        Text {
            objectName: "scaleText"
            text: "scale: " + actionNodeEditor.canvasScale.toFixed(2)
            color: gConfig.handTextColor
            font.pixelSize: 12
        }
        Text {
            objectName: "logText"
            text: actionNodeEditor.lastLog
            textFormat: Text.PlainText
            color: gConfig.handTextColor
            font.pixelSize: 12
        }
    }

    Timer {
        id: infoTimer
        interval: 1000
        repeat: false
        onTriggered: infoRow.opacity = 0
    }

    SideMenu {
        id: sideMenu
        objectName: "sideMenu"
        z: 10
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: 45
        anchors.topMargin: 50
        editorView: actionNodeEditor
    }
}
