import QtQuick
import QtQuick.Controls
import "../../Menu"

// A graph node's context menu, made at its first opening (see I_Node).
MenuBasic {
    id: contextMenu

    required property I_Node node

    objectName: "nodeMenu"
    width: 208

    MenuItemBasic {
        objectName: "menuRename"
        text: qsTr("重命名")
        iconSource: "qrc:/icons/actionEditor/nodeMenu/Rename.png"
        onTriggered: contextMenu.node.startTitleEditing(false)
    }
    MenuSeparator {
        leftPadding: 4
        rightPadding: 4
        contentItem: Rectangle {
            implicitWidth: 200
            implicitHeight: 1
            color: gConfig.contentRedTextColor
        }
    }
    MenuItemBasic {
        objectName: "menuCopy"
        text: qsTr("复制节点")
        iconSource: "qrc:/icons/actionEditor/nodeMenu/CopyNode.png"
        onTriggered: contextMenu.node.duplicate()
    }
    MenuItemBasic {
        objectName: "menuDelete"
        text: qsTr("删除节点")
        iconSource: "qrc:/icons/actionEditor/nodeMenu/DeleteNode.png"
        onTriggered: contextMenu.node.aboutToDelete()
    }
}
