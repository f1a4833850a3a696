import QtQuick
import ActionConnectionModel 1.0
import ActionNodeListModel 1.0
import "sideToolBar"
import "ActionGraph.js" as Graph

// The canvas on which one action is edited as a graph: a start node, node lists per kind with a
// view each, connections from outputs to inputs. The core stores and runs the graph.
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
    // action's "repeat") and their connections: written back unchanged at each save.
    property var heldRecords: []
    property var heldConns: []
    // The loaded start element's fields that no property holds.
    property var startExtras: ({})
    // The graph as it was loaded, cleared or last stored: edits since then are unsaved.
    property string storedGraph: ""
    // Node items by id, and the id each item is indexed under; `sharedIds` counts items whose id
    // another item holds already.
    readonly property var nodeIndex: new Map()
    readonly property var indexedIds: new Map()
    property int sharedIds: 0

    readonly property alias nodeStart: nodeStart
    readonly property alias connRepeater: connRepeater
    readonly property alias connGuid: connGuid
    readonly property alias nodesContainer: nodesContainer
    readonly property alias editorMenu: editorMenu
    readonly property alias sideMenu: sideMenu
    readonly property alias infoRow: infoRow
    readonly property alias cmdNodeModel: cmdNodeModel
    readonly property alias refNodeModel: refNodeModel
    readonly property alias ifNodeModel: ifNodeModel
    readonly property alias jsNodeModel: jsNodeModel
    readonly property alias randNodeModel: randNodeModel
    readonly property alias waitNodeModel: waitNodeModel
    readonly property alias mmlNodeModel: mmlNodeModel
    readonly property alias connectionModel: connectionModel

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
    // The fields each kind holds as properties (beyond name, id, x, y, cmdText).
    readonly property var kindFields: {
        var map = {}
        map[I_Node.NodeType.ReferenceNode] = ["refAction"]
        map[I_Node.NodeType.ConditionNode] = ["targetObject"]
        map[I_Node.NodeType.WaitNode] = ["tol", "delay", "timeOut"]
        map[I_Node.NodeType.RandNode] = ["rmax"]
        return map
    }

    signal actionSaved(string actionName)

    width: 800
    height: 600
    color: "#1e1e1e"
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
        var nodes = [nodeStart]
        var views = nodeViews()
        for (var v = 0; v < views.length; ++v) {
            for (var i = 0; i < views[v].count; ++i) {
                var item = views[v].itemAt(i)
                if (item)
                    nodes.push(item)
            }
        }
        return nodes
    }

    // Lookup by id through the index the node items keep; only while two items share an id (a
    // file may hold that) the first in getAllNodes order is searched for.
    function getNode(nodeId) {
        var id = String(nodeId)
        if (sharedIds > 0) {
            var nodes = getAllNodes()
            for (var i = 0; i < nodes.length; ++i) {
                if (nodes[i].nodeId === id)
                    return nodes[i]
            }
            return null
        }
        var node = nodeIndex.get(id)
        return node === undefined ? null : node
    }

    // The index follows every node item from its creation to its destruction, and its id changes.
    function indexNode(node) {
        unindexNode(node)
        var id = node.nodeId
        var held = nodeIndex.get(id)
        if (held !== undefined && held !== node)
            ++sharedIds
        else
            nodeIndex.set(id, node)
        indexedIds.set(node, id)
    }

    function unindexNode(node) {
        var id = indexedIds.get(node)
        if (id === undefined)
            return
        indexedIds.delete(node)
        if (nodeIndex.get(id) === node) {
            nodeIndex.delete(id)
        } else if (sharedIds > 0) {
            --sharedIds
            return
        }
        // Another item with the same id takes the place in the index.
        if (sharedIds > 0) {
            var nodes = getAllNodes()
            for (var i = 0; i < nodes.length; ++i) {
                if (nodes[i] !== node && nodes[i].nodeId === id) {
                    nodeIndex.set(id, nodes[i])
                    --sharedIds
                    return
                }
            }
        }
    }

    function isIdUsed(id) {
        if (getNode(id) !== null)
            return true
        for (var i = 0; i < heldRecords.length; ++i) {
            if (heldRecords[i].id === id)
                return true
        }
        return false
    }

    function generateNodeId() {
        return Graph.generateNodeId(isIdUsed)
    }

    function addNode(params) {
        if (params === undefined || params === null)
            params = {}
        var record = Graph.copyRecord(params)
        record.id = (params.id === undefined || params.id === null) ? generateNodeId() : String(params.id)
        record.x = Graph.normalized(params.x, 0)
        record.y = Graph.normalized(params.y, 0)
        record.name = Graph.normalized(params.name, "Node")
        record.cmdText = Graph.normalized(params.cmdText, "")
        if (params.nodeType === undefined || params.nodeType === null) {
            console.warn("未指定节点类型")
            return
        }
        var type = typeOf(params.nodeType)
        if (type === I_Node.NodeType.UndefinedNode) {
            console.warn("无效的节点类型", params.nodeType)
            return
        }
        if (type === I_Node.NodeType.StartNode) {
            nodeStart.x = record.x
            nodeStart.y = record.y
            nodeStart.nodeId = record.id
            startExtras = Graph.extraFields(params, [])
            return
        }
        if (type === I_Node.NodeType.ReferenceNode)
            record.refAction = Graph.normalized(params.refAction, "")
        else if (type === I_Node.NodeType.ConditionNode)
            record.targetObject = Graph.normalized(params.targetObject, "")
        else if (type === I_Node.NodeType.WaitNode) {
            record.tol = Graph.normalized(params.tol, "0.1")
            record.delay = Graph.normalized(params.delay, "0")
            record.timeOut = Graph.normalized(params.timeOut, "10000")
        } else if (type === I_Node.NodeType.RandNode) {
            record.rmax = Graph.normalized(params.rmax, 0)
        }
        var model = getNodeModel(type)
        if (!model) {
            console.warn("无法获取节点模型", params.nodeType)
            return
        }
        model.append(Graph.modelEntry(record))
    }

    // The entry behind a node: every field it was added with.
    function entryRecord(node) {
        // A view's item holds its own entry.
        if (node.model !== undefined && node.model !== null && node.model.recordJson !== undefined)
            return JSON.parse(node.model.recordJson)
        var model = getNodeModel(node.nodeType)
        var row = model ? model.indexOfId(node.nodeId) : -1
        return row < 0 ? null : JSON.parse(model.get(row).recordJson)
    }

    function removeFromList(node) {
        var view = getNodeRepeater(node.nodeType)
        if (!view)
            return
        for (var i = view.model.count - 1; i >= 0; --i) {
            if (view.itemAt(i) === node) {
                unindexNode(node)
                view.model.remove(i)
            }
        }
    }

    function deleteNode(node) {
        // Connections first: their ports go with the node's item.
        connRepeater.removeConnsByNode(node)
        removeFromList(node)
    }

    // The copy shows what the node shows now (title, text, kind fields), not only what it was
    // created with; fields the node does not hold come from its entry.
    function duplicateNode(node) {
        var record = entryRecord(node)
        if (record === null)
            return
        delete record.recordJson
        record.name = node.title
        record.cmdText = node.cmdText
        var own = kindFields[node.nodeType] || []
        for (var i = 0; i < own.length; ++i)
            record[own[i]] = node[own[i]]
        record.id = generateNodeId()
        record.x = node.x + 50
        record.y = node.y + 50
        getNodeModel(node.nodeType).append(Graph.modelEntry(record))
    }

    function getNextNode(node) {
        return connectionModel.nextNode(node)
    }

    function getNextNodeByPortId(nodeId, portId) {
        return connectionModel.nextNodeByPortId(nodeId, portId)
    }

    // The held connection that still leaves a port of `nodeId` (optionally that port).
    function heldTarget(nodeId, portId) {
        for (var i = 0; i < heldConns.length; ++i) {
            var c = heldConns[i]
            if (c.fromNodeId === nodeId && (portId === undefined || c.fromPortId === portId))
                return String(c.toNodeId)
        }
        return ""
    }

    function connSerialize() {
        var records = connectionModel.serialize()
        for (var j = 0; j < heldConns.length; ++j)
            records.push(Graph.copyRecord(heldConns[j]))
        return records
    }

    function nodeSerialize() {
        var records = []
        var nodes = getAllNodes()
        var targets = connectionModel.firstTargets()
        var target = function (key) { return targets[key] === undefined ? null : targets[key] }
        for (var i = 0; i < nodes.length; ++i) {
            var node = nodes[i]
            var link = {}
            if (node.nodeType === I_Node.NodeType.ConditionNode) {
                var t = target(node.nodeId + "/outTrue")
                var trueId = t !== null ? t : heldTarget(node.nodeId, "outTrue")
                link.trueBranch = trueId !== "" ? trueId : "$quit$"
                var f = target(node.nodeId + "/outFalse")
                var falseId = f !== null ? f : heldTarget(node.nodeId, "outFalse")
                if (falseId !== "")
                    link.falseBranch = falseId
                if (node.targetObject !== "")
                    link.targetObject = node.targetObject
            } else {
                var next = target(node.nodeId)
                link.nextId = next !== null ? next : heldTarget(node.nodeId)
            }
            var record = node.serialize()
            for (var key in link)
                record[key] = link[key]
            var extras = node === nodeStart ? startExtras
                       : Graph.extraFields(entryRecord(node), kindFields[node.nodeType] || [])
            for (var e in extras) {
                if (record[e] === undefined)
                    record[e] = extras[e]
            }
            records.push(record)
        }
        for (var h = 0; h < heldRecords.length; ++h)
            records.push(Graph.copyRecord(heldRecords[h]))
        return records
    }

    function graphText() {
        return JSON.stringify([nodeSerialize(), connSerialize()])
    }

    function markStored() {
        storedGraph = graphText()
    }

    function hasUnsavedEdits() {
        return graphText() !== storedGraph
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
        var models = getAllNodeModels()
        for (var i = models.length - 1; i >= 0; --i)
            models[i].clear()
        connectionModel.clear()
        heldRecords = []
        heldConns = []
        startExtras = {}
        nodeIndex.clear()
        indexedIds.clear()
        sharedIds = 0
        indexNode(nodeStart)
        resetOffset()
        nodeStart.x = 50
        nodeStart.y = 50
        grid.requestPaint()
        actionName = ""
        fileName = ""
        markStored()
    }

    function loadAction(name, file) {
        clearScene()
        var nodes = CompositeSys.readActionNodes(name, file)
        var conns = CompositeSys.readActionConns(name, file)
        var held = []
        var hadStart = false
        var firstNode = null
        for (var i = 0; i < nodes.length; ++i) {
            var record = nodes[i]
            var type = record.nodeType === undefined || record.nodeType === null
                     ? I_Node.NodeType.UndefinedNode : typeOf(record.nodeType)
            if (type === I_Node.NodeType.StartNode)
                hadStart = true
            var view = getNodeRepeater(type)
            var shown = type === I_Node.NodeType.StartNode || view !== null
            var before = view ? view.count : 0
            // The repeat count is no node: held without a warning.
            if (record.xmlTag !== "repeat")
                addNode(record)
            if (!shown) {
                held.push(Graph.copyRecord(record))
            } else if (firstNode === null && view !== null && view.count > before) {
                firstNode = view.itemAt(view.count - 1)
            }
        }
        heldRecords = held
        var heldIds = {}
        for (var h = 0; h < held.length; ++h) {
            if (held[h].id !== undefined)
                heldIds[held[h].id] = true
        }
        var keptConns = []
        for (var c = 0; c < conns.length; ++c) {
            var conn = conns[c]
            var from = getNode(conn.fromNodeId)
            var to = getNode(conn.toNodeId)
            if (!from || !to) {
                console.warn("无法找到节点:", conn.fromNodeId, "或", conn.toNodeId)
                if ((from || heldIds[conn.fromNodeId]) && (to || heldIds[conn.toNodeId]))
                    keptConns.push(Graph.copyRecord(conn))
                continue
            }
            var fromPort = from.getPort(conn.fromPortId)
            var toPort = to.getPort(conn.toPortId)
            if (fromPort && toPort)
                connectionModel.append({ from: fromPort, to: toPort })
        }
        heldConns = keptConns
        // A recorded action holds no start element; joined to its first node it still plays.
        if (!hadStart && firstNode !== null && firstNode.getPort("in0"))
            connectionModel.append({ from: nodeStart.getPort("out0"), to: firstNode.getPort("in0") })
        markStored()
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

    // The part of the node layer whose nodes and connections are drawn: the view and one view's
    // size on every side. It moves only when the view comes within half a view of its edge, so a
    // pan step changes no item; an item outside it costs the renderer nothing while everything
    // moves.
    property rect drawnArea: Qt.rect(-width, -height, 3 * width, 3 * height)

    function followView() {
        var vx = -canvasOffsetX / canvasScale
        var vy = -canvasOffsetY / canvasScale
        var vw = width / canvasScale
        var vh = height / canvasScale
        var a = drawnArea
        if (vx - a.x < vw / 2 || a.x + a.width - vx - vw < vw / 2 || vy - a.y < vh / 2
                || a.y + a.height - vy - vh < vh / 2 || a.width !== 3 * vw || a.height !== 3 * vh)
            drawnArea = Qt.rect(vx - vw, vy - vh, 3 * vw, 3 * vh)
    }

    // Whether a box of the node layer meets the drawn area.
    function isDrawn(x, y, w, h) {
        var a = drawnArea
        return x + w >= a.x && x <= a.x + a.width && y + h >= a.y && y <= a.y + a.height
    }

    onCanvasOffsetXChanged: { showInfo(); followView() }
    onCanvasOffsetYChanged: { showInfo(); followView() }
    onCanvasScaleChanged: { showInfo(); followView() }
    onWidthChanged: { grid.requestPaint(); followView() }
    onHeightChanged: { grid.requestPaint(); followView() }

    Component.onCompleted: nodeStart.nodeId = generateNodeId()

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
    }

    // The graph's lists live in C++: records by kind with an id map, and the connections.
    ActionNodeListModel { id: cmdNodeModel }
    ActionNodeListModel { id: refNodeModel }
    ActionNodeListModel { id: ifNodeModel }
    ActionNodeListModel { id: jsNodeModel }
    ActionNodeListModel { id: randNodeModel }
    ActionNodeListModel { id: waitNodeModel }
    ActionNodeListModel { id: mmlNodeModel }
    ActionConnectionModel { id: connectionModel }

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
            lineColor: "#ce9178"
        }
    }

    function dropHeldConns(matches) {
        var kept = []
        for (var i = 0; i < heldConns.length; ++i) {
            if (!matches(heldConns[i]))
                kept.push(heldConns[i])
        }
        if (kept.length !== heldConns.length)
            heldConns = kept
    }

    // Wiring shared by the start node and every view's items.
    function wire(node) {
        indexNode(node)
        node.nodeIdChanged.connect(function () { actionNodeEditor.indexNode(node) })
        node.portConnGuid.connect(function (fromPort, pos) {
            connGuid.fromPort = fromPort
            if (pos !== null && pos !== undefined)
                connGuid.endPoint = pos
        })
        node.portConnected.connect(function (fromPort, toPort) { connRepeater.connPorts(fromPort, toPort) })
        node.aboutToDelete.connect(function () { actionNodeEditor.deleteNode(node) })
        node.duplicate.connect(function () { actionNodeEditor.duplicateNode(node) })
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

            Repeater {
                id: connRepeater
                model: connectionModel
                delegate: Connection {
                    required property var model
                    width: connLayer.width
                    height: connLayer.height
                    bounded: false
                    drawn: actionNodeEditor.isDrawn(surface.x, surface.y, surface.width, surface.height)
                    fromPort: model.from
                    toPort: model.to
                }

                function connExists(from, to) {
                    return connectionModel.contains(from, to)
                }

                function connPorts(fromPort, toPort) {
                    if (!fromPort)
                        return
                    if (toPort && connExists(fromPort, toPort)) {
                        console.log("Connection exists!")
                        return
                    }
                    if (fromPort.portType === Port.PortType.Output) {
                        removeConnsByPort(fromPort)
                        actionNodeEditor.dropHeldConns(function (c) {
                            return fromPort.parentNode && c.fromNodeId === fromPort.parentNode.nodeId
                                   && c.fromPortId === fromPort.portId
                        })
                    }
                    if (toPort)
                        connectionModel.append({ from: fromPort, to: toPort })
                }

                function removeConnsByNode(node) {
                    connectionModel.removeByNode(node)
                    actionNodeEditor.dropHeldConns(function (h) {
                        return h.fromNodeId === node.nodeId || h.toNodeId === node.nodeId
                    })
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
            Component.onCompleted: actionNodeEditor.wire(nodeStart)
        }

        Repeater {
            id: cmdNodeRepeater
            model: cmdNodeModel
            delegate: CmdNode {
                id: cmdDelegate
                required property var model
                x: model.x
                y: model.y
                visible: actionNodeEditor.isDrawn(x, y, width, height)
                title: model.name
                nodeId: model.id
                cmdText: model.cmdText
                Component.onCompleted: actionNodeEditor.wire(cmdDelegate)
                Component.onDestruction: actionNodeEditor.unindexNode(cmdDelegate)
            }
        }
        Repeater {
            id: refNodeRepeater
            model: refNodeModel
            delegate: RefNode {
                id: refDelegate
                required property var model
                x: model.x
                y: model.y
                visible: actionNodeEditor.isDrawn(x, y, width, height)
                title: model.name
                nodeId: model.id
                cmdText: model.cmdText
                refAction: model.refAction
                Component.onCompleted: actionNodeEditor.wire(refDelegate)
                Component.onDestruction: actionNodeEditor.unindexNode(refDelegate)
            }
        }
        Repeater {
            id: ifNodeRepeater
            model: ifNodeModel
            delegate: IfNode {
                id: ifDelegate
                required property var model
                x: model.x
                y: model.y
                visible: actionNodeEditor.isDrawn(x, y, width, height)
                title: model.name
                nodeId: model.id
                cmdText: model.cmdText
                targetObject: model.targetObject
                Component.onCompleted: actionNodeEditor.wire(ifDelegate)
                Component.onDestruction: actionNodeEditor.unindexNode(ifDelegate)
            }
        }
        Repeater {
            id: randNodeRepeater
            model: randNodeModel
            delegate: RandNode {
                id: randDelegate
                required property var model
                x: model.x
                y: model.y
                visible: actionNodeEditor.isDrawn(x, y, width, height)
                title: model.name
                nodeId: model.id
                rmax: model.rmax
                Component.onCompleted: actionNodeEditor.wire(randDelegate)
                Component.onDestruction: actionNodeEditor.unindexNode(randDelegate)
            }
        }
        Repeater {
            id: waitNodeRepeater
            model: waitNodeModel
            delegate: WaitNode {
                id: waitDelegate
                required property var model
                x: model.x
                y: model.y
                visible: actionNodeEditor.isDrawn(x, y, width, height)
                title: model.name
                nodeId: model.id
                cmdText: model.cmdText
                tol: model.tol
                delay: model.delay
                timeOut: model.timeOut
                Component.onCompleted: actionNodeEditor.wire(waitDelegate)
                Component.onDestruction: actionNodeEditor.unindexNode(waitDelegate)
            }
        }
        Repeater {
            id: mmlNodeRepeater
            model: mmlNodeModel
            delegate: MMLNode {
                id: mmlDelegate
                required property var model
                x: model.x
                y: model.y
                visible: actionNodeEditor.isDrawn(x, y, width, height)
                title: model.name
                nodeId: model.id
                cmdText: model.cmdText
                Component.onCompleted: actionNodeEditor.wire(mmlDelegate)
                Component.onDestruction: actionNodeEditor.unindexNode(mmlDelegate)
            }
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
        groupColor: gConfig.currentTheme === 0 ? "#5f3f3f99" : "#5a0EADE6"
        buttonHoveredColor: gConfig.currentTheme === 0 ? "#cf3f3f99" : "#ca0EADE6"
    }
}
