import QtQuick

// The hand menu's context menu, made on its first opening; `handMenuId` is the menu that makes it
// (its creation context).
MenuBasic {
    objectName: "handOperateMenu"
    width: 140

    MenuItemBasic {
        objectName: "itemCommuSettings"
        text: qsTr("设置通信参数")
        enabled: !handMenuId.isConnected && !handMenuId.linkPending
        iconSource: handMenuId.icon("comSettings.png", enabled)
        onTriggered: handMenuId.openSettings()
    }
    MenuItemBasic {
        objectName: "itemConnect"
        text: qsTr("连接")
        enabled: !handMenuId.isConnected && !handMenuId.linkPending
        iconSource: handMenuId.icon("connect.png", enabled)
        onTriggered: handMenuId.connectDevice()
    }
    MenuItemBasic {
        objectName: "itemDisconnect"
        text: qsTr("断开")
        enabled: handMenuId.isConnected || handMenuId.linkPending
        iconSource: handMenuId.icon("disconnect.png", enabled)
        onTriggered: handMenuId.disConnDevice()
    }
}
