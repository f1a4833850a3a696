import QtQuick

// The graph's one start node: a title bar with one output; no menu, no renaming.
I_Node {
    id: node

    nodeType: I_Node.NodeType.StartNode
    title: qsTr("开始")
    width: 80
    height: 30
    titleBarColor: gConfig.nodeStartTitleColor

    nodeAttributes: [{ xmlTag: "start" }]

    NodeOutPort { objectName: "out0"; parentNode: node }
}
