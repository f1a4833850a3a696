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

    contentComponent: Column {
        padding: 4
        spacing: 2
        Repeater {
            model: [
                { label: qsTr("误差") + "(°):", field: "tol" },
                { label: qsTr("延迟") + "(ms):", field: "delay" },
                { label: qsTr("超时") + "(ms):", field: "timeOut" }
            ]
            delegate: Row {
                id: waitRow
                required property var modelData
                spacing: 2
                height: 20
                Text {
                    id: rowLabel
                    text: waitRow.modelData.label
                    color: gConfig.handTextColor
                    font.pixelSize: 11
                    anchors.verticalCenter: parent.verticalCenter
                }
                GraphFieldBox {
                    width: node.width - 8 - rowLabel.width - waitRow.spacing
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    color: gConfig.borderDefaultColor
                    NodeTextField {
                        objectName: "wait_" + waitRow.modelData.field
                        anchors.fill: parent
                        anchors.margins: 2
                        value: node[waitRow.modelData.field]
                        color: gConfig.handTextColor
                        pixelSize: 11
                        onTextEdited: function (text) { node[waitRow.modelData.field] = text }
                    }
                }
            }
        }
    }

    NodeInPort { objectName: "in0"; parentNode: node }
    NodeOutPort { objectName: "out0"; parentNode: node }
}
