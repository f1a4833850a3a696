import QtQuick
import GraphFieldBox 1.0
import "ActionGraph.js" as Graph

// Draws a whole random number from 0 to `rmax` into the script variable `rand`.
I_Node {
    id: node

    property int rmax: 0

    nodeType: I_Node.NodeType.RandNode
    title: qsTr("随机数")
    width: 120
    height: 60
    titleBarColor: gConfig.currentTheme === 0 ? "#3B3F4D" : "#EFF1FB"
    titleIcon: "qrc:/icons/actionEditor/nodeIcon/Random.png"

    Component.onCompleted: nodeAttributes = nodeAttributes.concat([{ xmlTag: "rand" }])

    // Only a whole number changes the bound ("12.5" keeps the last one).
    function setRmaxText(text) {
        rmax = Graph.wholeNumberOr(text, rmax)
    }

    contentComponent: Item {
        Row {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 4
            Text {
                text: "max:"
                color: gConfig.handTextColor
                font.pixelSize: 12
                anchors.verticalCenter: parent.verticalCenter
            }
            GraphFieldBox {
                width: parent.width - x
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                color: gConfig.borderDefaultColor
                NodeTextField {
                    id: rmaxInput
                    objectName: "rmaxInput"
                    anchors.fill: parent
                    anchors.margins: 2
                    value: String(node.rmax)
                    color: gConfig.handTextColor
                    pixelSize: 12
                    onTextEdited: function (text) { node.setRmaxText(text) }
                }
            }
        }
    }

    NodeInPort { objectName: "in0"; parentNode: node }
    NodeOutPort { objectName: "out0"; parentNode: node }
}
