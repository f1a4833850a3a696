import QtQuick
import GraphNodeRows 1.0

// Waits for the joints of the command before it, then pauses; the texts are not checked here.
I_Node {
    id: node

    property string tol: "0.1"
    property string delay: "0"
    property string timeOut: "10000"

    nodeType: I_Node.NodeType.WaitNode
    title: qsTr("等待")
    width: 120
    height: 100
    titleBarColor: gConfig.nodeWaitTitleColor
    titleIcon: "qrc:/icons/actionEditor/nodeIcon/Wait.png"

    nodeAttributes: [{ xmlTag: "wait" }]

    // Three rows of a caption and a field, laid out by the rows item.
    contentComponent: GraphNodeRows {
        captions: [qsTr("误差") + "(°):", qsTr("延迟") + "(ms):", qsTr("超时") + "(ms):"]
        captionColor: gConfig.handTextColor
        pixelSize: 11
        padding: 4
        rowHeight: 20
        rowSpacing: 2
        spacing: 2
        fieldHeight: 18
        NodeTextField {
            objectName: "wait_tol"
            padding: 2
            boxColor: gConfig.borderDefaultColor
            value: node.tol
            color: gConfig.handTextColor
            pixelSize: 11
            onTextEdited: function (text) { node.tol = text }
        }
        NodeTextField {
            objectName: "wait_delay"
            padding: 2
            boxColor: gConfig.borderDefaultColor
            value: node.delay
            color: gConfig.handTextColor
            pixelSize: 11
            onTextEdited: function (text) { node.delay = text }
        }
        NodeTextField {
            objectName: "wait_timeOut"
            padding: 2
            boxColor: gConfig.borderDefaultColor
            value: node.timeOut
            color: gConfig.handTextColor
            pixelSize: 11
            onTextEdited: function (text) { node.timeOut = text }
        }
    }

    NodeInPort { objectName: "in0"; parentNode: node }
    NodeOutPort { objectName: "out0"; parentNode: node }
}
