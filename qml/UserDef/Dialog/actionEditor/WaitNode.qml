import QtQuick
import GraphFieldBox 1.0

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
    titleBarColor: gConfig.currentTheme === 0 ? "#32402C" : "#EDF9E8"
    titleIcon: "qrc:/icons/actionEditor/nodeIcon/Wait.png"

    Component.onCompleted: nodeAttributes = nodeAttributes.concat([{ xmlTag: "wait" }])

    // Three rows written out: a repeater over them cost a model and a context a row in every node.
    contentComponent: Column {
        padding: 4
        spacing: 2
        Row {
            spacing: 2
            height: 20
            Text {
                id: tolLabel
                text: qsTr("误差") + "(°):"
                color: gConfig.handTextColor
                font.pixelSize: 11
                anchors.verticalCenter: parent.verticalCenter
            }
            GraphFieldBox {
                width: node.width - 8 - tolLabel.width - 2
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                color: gConfig.borderDefaultColor
                NodeTextField {
                    objectName: "wait_tol"
                    anchors.fill: parent
                    anchors.margins: 2
                    value: node.tol
                    color: gConfig.handTextColor
                    pixelSize: 11
                    onTextEdited: function (text) { node.tol = text }
                }
            }
        }
        Row {
            spacing: 2
            height: 20
            Text {
                id: delayLabel
                text: qsTr("延迟") + "(ms):"
                color: gConfig.handTextColor
                font.pixelSize: 11
                anchors.verticalCenter: parent.verticalCenter
            }
            GraphFieldBox {
                width: node.width - 8 - delayLabel.width - 2
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                color: gConfig.borderDefaultColor
                NodeTextField {
                    objectName: "wait_delay"
                    anchors.fill: parent
                    anchors.margins: 2
                    value: node.delay
                    color: gConfig.handTextColor
                    pixelSize: 11
                    onTextEdited: function (text) { node.delay = text }
                }
            }
        }
        Row {
            spacing: 2
            height: 20
            Text {
                id: timeOutLabel
                text: qsTr("超时") + "(ms):"
                color: gConfig.handTextColor
                font.pixelSize: 11
                anchors.verticalCenter: parent.verticalCenter
            }
            GraphFieldBox {
                width: node.width - 8 - timeOutLabel.width - 2
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                color: gConfig.borderDefaultColor
                NodeTextField {
                    objectName: "wait_timeOut"
                    anchors.fill: parent
                    anchors.margins: 2
                    value: node.timeOut
                    color: gConfig.handTextColor
                    pixelSize: 11
                    onTextEdited: function (text) { node.timeOut = text }
                }
            }
        }
    }

    NodeInPort { objectName: "in0"; parentNode: node }
    NodeOutPort { objectName: "out0"; parentNode: node }
}
