import QtQuick
import GraphNodeItem 1.0

// The base of every graph node: frame, title bar, glow, context menu, dragging, renaming and
// the port lookup, all in the C++ base; the kinds put their ports as direct children and fill
// `contentComponent`. What is left here is what the theme gives; the parts made on demand lie
// beside this file.
GraphNodeItem {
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

    title: qsTr("节点")
    width: 200
    height: 80
    frameColor: gConfig.backgroundDefaultColor
    titleTextColor: gConfig.nodeTitleTextColor

    partsFolder: "."
}
