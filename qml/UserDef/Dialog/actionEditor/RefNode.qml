import QtQuick

// Runs another action of the same file; the referenced name is fixed when the node is made.
I_Node {
    id: node

    property string refAction: ""
    property bool portsVisbile: true

    nodeType: I_Node.NodeType.ReferenceNode
    title: qsTr("动作引用")
    width: 120
    height: 60
    titleBarColor: gConfig.nodeRefTitleColor
    titleIcon: "qrc:/icons/actionEditor/nodeIcon/Action.png"

    Component.onCompleted: nodeAttributes = nodeAttributes.concat([{ xmlTag: "reference", refAction: refAction }])

    contentComponent: Item {
        Row {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 4
            Text {
                text: "action:"
                textFormat: Text.RichText
                color: gConfig.handTextColor
                font.pixelSize: 12
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "refActionText"
                width: parent.width - x
                text: node.refAction
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: gConfig.handTextColor
                font.pixelSize: 12
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    NodeInPort { objectName: "in0"; parentNode: node; visible: node.portsVisbile }
    NodeOutPort { objectName: "out0"; parentNode: node; visible: node.portsVisbile }
}
