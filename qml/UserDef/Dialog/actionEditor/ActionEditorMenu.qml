import QtQuick
import "../../Menu"

// The canvas menu: each entry asks for a node at the place where the menu opened.
MenuBasic {
    id: actionEditorMenu

    // The editor whose ids the wait node's record takes.
    property var editor: null

    signal addNewNode(var nodeInfo)

    width: 160

    MenuItemBasic {
        objectName: "addCommandNode"
        text: qsTr("命令编辑节点")
        iconSource: "qrc:/icons/actionEditor/nodeIcon/CommandEdit.png"
        onTriggered: actionEditorMenu.addNewNode({ x: actionEditorMenu.x, y: actionEditorMenu.y,
                                                   name: qsTr("命令编辑"), cmdText: "", nodeType: "CommandNode" })
    }
    MenuItemBasic {
        objectName: "addConditionNode"
        text: qsTr("条件判断节点")
        iconSource: "qrc:/icons/actionEditor/nodeIcon/ConditionalStatement.png"
        onTriggered: actionEditorMenu.addNewNode({ x: actionEditorMenu.x, y: actionEditorMenu.y,
                                                   name: qsTr("条件判断"), cmdText: "", targetObject: "",
                                                   nodeType: "ConditionNode" })
    }
    MenuItemBasic {
        objectName: "addRandNode"
        text: qsTr("随机数节点")
        iconSource: "qrc:/icons/actionEditor/nodeIcon/Random.png"
        onTriggered: actionEditorMenu.addNewNode({ x: actionEditorMenu.x, y: actionEditorMenu.y,
                                                   name: qsTr("随机数"), rmax: 0, nodeType: "RandNode" })
    }
    MenuItemBasic {
        objectName: "addWaitNode"
        text: qsTr("等待节点")
        iconSource: "qrc:/icons/actionEditor/nodeIcon/Wait.png"
        onTriggered: {
            var info = { x: actionEditorMenu.x, y: actionEditorMenu.y, name: qsTr("等待"), cmdText: "",
                         tol: "0.1", delay: "0", nodeType: "WaitNode" }
            if (actionEditorMenu.editor)
                info.id = actionEditorMenu.editor.generateNodeId()
            actionEditorMenu.addNewNode(info)
        }
    }
}
