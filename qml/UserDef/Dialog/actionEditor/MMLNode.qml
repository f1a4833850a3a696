import QtQuick
import "ActionGraph.js" as Graph

// MML lines from a loaded action, run like a Command node; the graph editor does not edit them.
I_Node {
    id: node

    nodeType: I_Node.NodeType.MMLNode
    title: qsTr("MML Batch")
    width: 120
    height: 60
    titleBarColor: gConfig.nodeMmlTitleColor

    nodeAttributes: [{ xmlTag: "mml" }]

    contentComponent: Item {
        Row {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 4
            Text {
                text: "<i>lines</i> :"
                textFormat: Text.RichText
                color: gConfig.handTextColor
                font.pixelSize: 12
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "lineCount"
                width: parent.width - x
                text: String(Graph.lineCount(node.cmdText))
                elide: Text.ElideRight
                color: gConfig.handTextColor
                font.pixelSize: 12
                anchors.verticalCenter: parent.verticalCenter
                // The motion-table window is not attached to the node: nothing opens.
                MouseArea {
                    objectName: "lineCountArea"
                    anchors.fill: parent
                    onDoubleClicked: {
                        if (typeof setMotionTableWindow !== "undefined" && setMotionTableWindow)
                            setMotionTableWindow.opened()
                    }
                }
            }
        }
    }

    NodeInPort { objectName: "in0"; parentNode: node }
    NodeOutPort { objectName: "out0"; parentNode: node }
}
