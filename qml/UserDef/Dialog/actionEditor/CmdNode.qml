import QtQuick
import GraphNodeRows 1.0
import "ActionGraph.js" as Graph

// A batch of MML command lines; its own text window edits them.
I_Node {
    id: node

    nodeType: I_Node.NodeType.CommandNode
    title: qsTr("命令编辑")
    width: 120
    height: 60
    titleBarColor: gConfig.nodeCmdTitleColor
    titleIcon: "qrc:/icons/actionEditor/nodeIcon/CommandEdit.png"
    // The node's text window, made from its file at the first opening; it goes with the node. A
    // window made with every node made a graph of many command nodes slow to build and heavy.
    property var textWindow: null

    function openTextWindow() {
        if (!textWindow) {
            textWindow = Qt.createComponent("../DialogActionEditor.qml").createObject(node, { objectName: "cmdsEditor" })
            textWindow.setText(node.cmdText)
            textWindow.textToSave.connect(function (text) { node.cmdText = text })
        }
        textWindow.opened()
    }

    nodeAttributes: [{ xmlTag: "command" }]

    contentComponent: GraphNodeRows {
        captions: ["lines:"]
        captionColor: gConfig.handTextColor
        pixelSize: 12
        padding: 8
        rowHeight: 14
        spacing: 4
        Text {
            objectName: "lineCount"
            text: String(Graph.lineCount(node.cmdText))
            elide: Text.ElideRight
            color: gConfig.handTextColor
            font.pixelSize: 12
            MouseArea {
                objectName: "lineCountArea"
                anchors.fill: parent
                onDoubleClicked: function (mouse) {
                    if (mouse.button === Qt.LeftButton)
                        node.openTextWindow()
                }
            }
        }
    }

    NodeInPort { objectName: "in0"; parentNode: node }
    NodeOutPort { objectName: "out0"; parentNode: node }
}
