import QtQuick
import ActionGraphModel 1.0
import GraphNodeFrame 1.0
import "../../Menu"

// The base of every graph node: frame, title bar, glow, context menu, dragging, renaming and
// the port lookup. The kinds put their ports as direct children and fill `contentComponent`.
Item {
    id: node

    enum NodeType {
        UndefinedNode,
        StartNode,
        CommandNode,
        ReferenceNode,
        ConditionNode,
        JavaScriptNode,
        WaitNode,
        RandNode,
        MMLNode
    }

    property int nodeType: I_Node.NodeType.UndefinedNode
    property string title: qsTr("节点")
    property color titleBarColor: "#881238"
    property url titleIcon: ""
    property string nodeId: ""
    property string cmdText: ""
    property var nodeAttributes: []
    property bool isRunning: false
    property bool isNode: true
    property Component contentComponent: null
    property alias header: titleBar
    // The context menu, made at its first opening: a menu made with every node was half the
    // cost of building a large graph. Null until then, and always on a node that has none.
    property MenuBasic menu: null
    // The content item the kind's component made (null without one).
    readonly property alias contentItem: contentLoader.item
    // The title's editor exists only while the title is edited: made with every node it was a
    // large part of the cost of building a graph.
    property Item titleEditor: null
    readonly property bool isEditingTitle: titleEditor !== null
    // The title before editing began, which Escape puts back.
    property string titleBefore: ""
    // The running glow, made while the node runs, so a large graph holds no painted surface per node.
    property Item glow: null

    signal aboutToDelete()
    signal duplicate()
    signal portConnGuid(var fromPort, var globalPos)
    signal portConnected(var fromPort, var toPort)

    width: 200
    height: 80

    // The graph the node belongs to, set when the node attaches to it; its records are the
    // graph's. A node of no graph asks rules of its own, made at the first record.
    property ActionGraphModel graph: null
    property ActionGraphModel recordRules: null

    function serialize() {
        return getAllProperties()
    }

    function getAllProperties() {
        if (graph)
            return graph.recordOf(node)
        if (!recordRules)
            recordRules = Qt.createQmlObject("import ActionGraphModel 1.0; ActionGraphModel { }", node)
        return recordRules.recordOf(node)
    }

    function openMenu() {
        if (!menu)
            menu = Qt.createComponent("NodeMenu.qml").createObject(node, { node: node })
        menu.popup()
    }

    function setIsRunning(state) {
        isRunning = state
    }

    onIsRunningChanged: {
        if (isRunning && !glow) {
            glow = Qt.createComponent("NodeGlow.qml").createObject(node, { node: node })
        } else if (!isRunning && glow) {
            glow.visible = false
            glow.destroy()
            glow = null
        }
    }

    function getPort(portId) {
        for (var i = 0; i < children.length; ++i) {
            var child = children[i]
            if (child.portId !== undefined && child.portId === portId)
                return child
        }
        return null
    }

    function getPorts(portType) {
        var ports = []
        for (var i = 0; i < children.length; ++i) {
            var child = children[i]
            if (child.portId !== undefined && child.portType === portType)
                ports.push(child)
        }
        return ports
    }

    function startTitleEditing(selectAll) {
        titleBefore = title
        if (!titleEditor)
            titleEditor = Qt.createComponent("NodeTitleEditor.qml").createObject(titleField, { node: node })
        var editor = titleEditor.input
        editor.text = title
        editor.forceActiveFocus()
        if (selectAll)
            editor.selectAll()
        else
            editor.cursorPosition = editor.text.length
    }

    function endTitleEditing(keep) {
        if (!titleEditor)
            return
        if (!keep)
            title = titleBefore
        var gone = titleEditor
        titleEditor = null
        gone.visible = false
        gone.destroy()
    }

    // Takes every press on the node, so none reaches the canvas below; a right press opens the
    // menu (the start node has none).
    MouseArea {
        id: bodyArea
        anchors.fill: parent
        enabled: node.isNode
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: function (mouse) {
            if (mouse.button === Qt.RightButton && node.nodeType !== I_Node.NodeType.StartNode)
                node.openMenu()
        }
    }

    // The box with its border, the title bar over its top and the bar's icon, in one item drawn
    // for batching.
    GraphNodeFrame {
        id: frame
        objectName: "nodeFrame"
        anchors.fill: parent
        color: gConfig.backgroundDefaultColor
        barColor: node.titleBarColor
        barHeight: titleBar.height
        radius: 8
        icon: node.titleIcon
        iconSize: titleBar.height
        // Square lower bar corners where the content meets the bar.
        squareBarCorners: node.nodeType !== I_Node.NodeType.StartNode && node.contentComponent !== null
    }

    // The title bar's input and contents; the frame draws it.
    Item {
        id: titleBar
        objectName: "nodeTitleBar"
        width: node.width
        height: 30
        z: 1

        MouseArea {
            id: dragArea
            objectName: "titleDragArea"
            anchors.fill: parent
            enabled: node.isNode
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            property point pressOffset: Qt.point(0, 0)
            onPressed: function (mouse) {
                if (mouse.button === Qt.RightButton) {
                    if (node.nodeType !== I_Node.NodeType.StartNode)
                        node.openMenu()
                    return
                }
                pressOffset = Qt.point(mouse.x, mouse.y)
            }
            onPositionChanged: function (mouse) {
                if (!(mouse.buttons & Qt.LeftButton) || !node.parent)
                    return
                var p = mapToItem(node.parent, mouse.x, mouse.y)
                node.x = p.x - pressOffset.x
                node.y = p.y - pressOffset.y
            }
            // The start node keeps its own title: it cannot be renamed.
            onDoubleClicked: function (mouse) {
                if (mouse.button === Qt.LeftButton && node.nodeType !== I_Node.NodeType.StartNode)
                    node.startTitleEditing(true)
            }
        }

        // From the left (right margin 5, spacing 2): the icon when set (the frame draws it), then
        // the title field.
        Item {
            id: titleField
            x: frame.hasIcon ? frame.iconSize + 2 : 0
            width: parent.width - 5 - x
            height: 26
            anchors.verticalCenter: parent.verticalCenter

            Text {
                id: titleText
                objectName: "nodeTitleText"
                anchors.fill: parent
                anchors.margins: 4
                visible: !node.isEditingTitle
                text: node.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: frame.hasIcon ? Text.AlignLeft : Text.AlignHCenter
                color: gConfig.currentTheme === 0 ? "white" : "black"
                font.pixelSize: 12
            }
        }
    }

    Loader {
        id: contentLoader
        objectName: "nodeContent"
        y: titleBar.height
        width: node.width
        height: Math.max(0, node.height - titleBar.height)
        sourceComponent: node.contentComponent
        enabled: node.isNode
    }
}
