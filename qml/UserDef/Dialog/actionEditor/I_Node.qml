import QtQuick
import QtQuick.Controls
import ActionGraphModel 1.0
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
    // The title's text field exists only while the title is edited: made with every node it was
    // a large part of the cost of building a graph.
    readonly property bool isEditingTitle: titleEditorLoader.active
    // The title before editing began, which Escape puts back.
    property string titleBefore: ""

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
            recordRules = recordRulesComponent.createObject(node)
        return recordRules.recordOf(node)
    }

    function openMenu() {
        if (!menu)
            menu = menuComponent.createObject(node)
        menu.popup()
    }

    function setIsRunning(state) {
        isRunning = state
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
        titleEditorLoader.active = true
        var editor = titleEditorLoader.item
        editor.text = title
        editor.forceActiveFocus()
        if (selectAll)
            editor.selectAll()
        else
            editor.cursorPosition = editor.text.length
    }

    function endTitleEditing(keep) {
        if (!titleEditorLoader.active)
            return
        if (!keep)
            title = titleBefore
        titleEditorLoader.active = false
    }

    // The glow, 16 px beyond the node on every side, behind everything; made only while the
    // node runs, so a large graph holds no painted surface per node.
    Loader {
        id: glowLoader
        x: -16
        y: -16
        z: -1
        active: node.isRunning
        sourceComponent: glowComponent
    }
    Component {
        id: glowComponent
        Canvas {
            id: glow
            objectName: "nodeGlow"
            property real glowOpacity: 0
            width: node.width + 32
            height: node.height + 32
            onGlowOpacityChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            Component.onCompleted: glowAnimation.restart()
            Connections {
                target: node
                function onTitleBarColorChanged() { glow.requestPaint() }
            }
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                var c = node.titleBarColor
                var cx = width / 2
                var cy = height / 2
                var gradient = ctx.createRadialGradient(cx, cy, Math.max(node.width, node.height) / 2,
                                                        cx, cy, Math.max(width, height) / 2)
                gradient.addColorStop(0, Qt.rgba(c.r, c.g, c.b, glowOpacity))
                gradient.addColorStop(1, Qt.rgba(c.r, c.g, c.b, 0))
                ctx.shadowBlur = 16
                ctx.shadowColor = Qt.rgba(c.r, c.g, c.b, glowOpacity)
                ctx.fillStyle = gradient
                var r = 16
                var x0 = 16, y0 = 16, x1 = 16 + node.width, y1 = 16 + node.height
                ctx.beginPath()
                ctx.moveTo(x0 + r, y0)
                ctx.arcTo(x1, y0, x1, y1, r)
                ctx.arcTo(x1, y1, x0, y1, r)
                ctx.arcTo(x0, y1, x0, y0, r)
                ctx.arcTo(x0, y0, x1, y0, r)
                ctx.closePath()
                ctx.fill()
            }
            NumberAnimation {
                id: glowAnimation
                target: glow
                property: "glowOpacity"
                from: 0
                to: 1
                duration: 500
                easing.type: Easing.OutCubic
            }
        }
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

    Rectangle {
        id: border
        anchors.fill: parent
        radius: 8
        color: node.titleBarColor
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: 7
            color: gConfig.backgroundDefaultColor
        }
    }

    Rectangle {
        id: titleBar
        objectName: "nodeTitleBar"
        width: node.width
        height: 30
        radius: 8
        color: node.titleBarColor
        z: 1

        // Squares the lower corners where the content meets the bar.
        Rectangle {
            objectName: "titleBarSquare"
            visible: node.nodeType !== I_Node.NodeType.StartNode && node.contentComponent !== null
            width: parent.width
            height: 8
            anchors.bottom: parent.bottom
            color: parent.color
        }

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

        Row {
            anchors.fill: parent
            anchors.rightMargin: 5
            spacing: 2

            Image {
                id: icon
                width: 30
                height: 30
                visible: String(node.titleIcon) !== ""
                source: node.titleIcon
                fillMode: Image.PreserveAspectFit
            }

            Rectangle {
                id: titleField
                width: parent.width - (icon.visible ? icon.width + parent.spacing : 0)
                height: 26
                anchors.verticalCenter: parent.verticalCenter
                radius: 4
                clip: true
                color: node.isEditingTitle ? gConfig.backgroundDefaultColor : "transparent"
                border.width: node.isEditingTitle ? 1 : 0
                border.color: "red"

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
                    horizontalAlignment: icon.visible ? Text.AlignLeft : Text.AlignHCenter
                    color: gConfig.currentTheme === 0 ? "white" : "black"
                    font.pixelSize: 12
                }

                Loader {
                    id: titleEditorLoader
                    anchors.fill: parent
                    anchors.margins: 4
                    active: false
                    sourceComponent: TextInput {
                        objectName: "nodeTitleEditor"
                        verticalAlignment: TextInput.AlignVCenter
                        color: gConfig.currentTheme === 0 ? "white" : "black"
                        font.pixelSize: 12
                        selectByMouse: true
                        clip: true
                        onTextEdited: node.title = text
                        Keys.onReturnPressed: node.endTitleEditing(true)
                        Keys.onEnterPressed: node.endTitleEditing(true)
                        Keys.onEscapePressed: node.endTitleEditing(false)
                        onActiveFocusChanged: {
                            if (!activeFocus)
                                node.endTitleEditing(true)
                        }
                    }
                }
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

    Component {
        id: recordRulesComponent
        ActionGraphModel { }
    }

    Component {
        id: menuComponent
        MenuBasic {
            id: contextMenu
            objectName: "nodeMenu"
            width: 208

            MenuItemBasic {
                objectName: "menuRename"
                text: qsTr("重命名")
                iconSource: "qrc:/icons/actionEditor/nodeMenu/Rename.png"
                onTriggered: node.startTitleEditing(false)
            }
            MenuSeparator {
                leftPadding: 4
                rightPadding: 4
                contentItem: Rectangle {
                    implicitWidth: 200
                    implicitHeight: 1
                    color: "#EF3C3E"
                }
            }
            MenuItemBasic {
                objectName: "menuCopy"
                text: qsTr("复制节点")
                iconSource: "qrc:/icons/actionEditor/nodeMenu/CopyNode.png"
                onTriggered: node.duplicate()
            }
            MenuItemBasic {
                objectName: "menuDelete"
                text: qsTr("删除节点")
                iconSource: "qrc:/icons/actionEditor/nodeMenu/DeleteNode.png"
                onTriggered: node.aboutToDelete()
            }
        }
    }
}
