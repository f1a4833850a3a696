import QtQuick
import GraphNodeRows 1.0
import "ActionGraph.js" as Graph

// Draws a whole random number from 0 to `rmax` into the script variable `rand`.
I_Node {
    id: node

    property int rmax: 0

    nodeType: I_Node.NodeType.RandNode
    title: qsTr("随机数")
    width: 120
    height: 60
    titleBarColor: gConfig.nodeRandTitleColor
    titleIcon: "qrc:/icons/actionEditor/nodeIcon/Random.png"

    nodeAttributes: [{ xmlTag: "rand" }]

    // Only a whole number changes the bound ("12.5" keeps the last one).
    function setRmaxText(text) {
        rmax = Graph.wholeNumberOr(text, rmax)
    }

    contentComponent: GraphNodeRows {
        captions: ["max:"]
        captionColor: gConfig.handTextColor
        pixelSize: 12
        padding: 8
        rowHeight: 14
        spacing: 4
        fieldHeight: 20
        NodeTextField {
            id: rmaxInput
            objectName: "rmaxInput"
            padding: 2
            boxColor: gConfig.borderDefaultColor
            value: String(node.rmax)
            color: gConfig.handTextColor
            pixelSize: 12
            onTextEdited: function (text) { node.setRmaxText(text) }
        }
    }

    NodeInPort { objectName: "in0"; parentNode: node }
    NodeOutPort { objectName: "out0"; parentNode: node }
}
