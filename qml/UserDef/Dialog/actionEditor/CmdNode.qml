import QtQuick
import ".."
import "ActionGraph.js" as Graph

// A batch of MML command lines; its own text window edits them.
I_Node {
    id: node

    nodeType: I_Node.NodeType.CommandNode
    title: qsTr("命令编辑")
    width: 120
    height: 60
    titleBarColor: gConfig.currentTheme === 0 ? "#34404B" : "#EDF4FC"
    titleIcon: "qrc:/icons/actionEditor/nodeIcon/CommandEdit.png"
    readonly property alias textWindow: cmdsEditor

    Component.onCompleted: nodeAttributes = nodeAttributes.concat([{ xmlTag: "command" }])

    contentComponent: Item {
        Row {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 4
            Text {
                text: "lines:"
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
                MouseArea {
                    objectName: "lineCountArea"
                    anchors.fill: parent
                    onDoubleClicked: function (mouse) {
                        if (mouse.button === Qt.LeftButton)
                            cmdsEditor.opened()
                    }
                }
            }
        }
    }

    // Lives and goes with the node.
    DialogActionEditor {
        id: cmdsEditor
        objectName: "cmdsEditor"
        Component.onCompleted: setText(node.cmdText)
        onTextToSave: function (text) { node.cmdText = text }
    }

    NodeInPort { objectName: "in0"; parentNode: node }
    NodeOutPort { objectName: "out0"; parentNode: node }
}
