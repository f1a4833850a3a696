// Kept as a described component: nothing in the app creates it.
import QtQuick

// A script node: its text runs in the run's script engine. No screen shows one.
I_Node {
    id: node

    nodeType: I_Node.NodeType.JavaScriptNode
    title: qsTr("JS Node")
    width: 120
    height: 60
    titleBarColor: gConfig.nodeJsTitleColor

    nodeAttributes: [{ xmlTag: "jsnode", isCDATA: true }]

    contentComponent: Item {
        TextEdit {
            objectName: "scriptEdit"
            anchors.fill: parent
            anchors.margins: 4
            text: node.cmdText
            textFormat: TextEdit.PlainText
            color: gConfig.handTextColor
            font.pixelSize: 12
            selectByMouse: true
            onTextChanged: node.cmdText = text
        }
    }

    NodeInPort { objectName: "in0"; parentNode: node }
    NodeOutPort { objectName: "out0"; parentNode: node }
}
