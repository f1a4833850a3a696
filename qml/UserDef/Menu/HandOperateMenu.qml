import QtQuick
import "../../js/GlobalFunction.js" as GF

// The hand menu's context menu, made on its first opening; `handMenuId` is the menu that makes it
// (its creation context).
MenuBasic {
    id: handOperateMenu
    objectName: "handOperateMenu"
    minimumWidth: 140

    function icon(file, enabled) { return GF.getImageD(handMenuId.menuImg + file, enabled) }

    MenuItemBasic {
        objectName: "itemCommuSettings"
        text: qsTranslate("HandMenu", "设置通信参数")
        enabled: !handMenuId.isConnected && !handMenuId.linkPending
        iconSource: handOperateMenu.icon("comSettings.png", enabled)
        onTriggered: handMenuId.openSettings()
    }
    MenuItemBasic {
        objectName: "itemConnect"
        text: qsTranslate("HandMenu", "连接")
        enabled: !handMenuId.isConnected && !handMenuId.linkPending
        iconSource: handOperateMenu.icon("connect.png", enabled)
        onTriggered: handMenuId.connectDevice()
    }
    MenuItemBasic {
        objectName: "itemDisconnect"
        text: qsTranslate("HandMenu", "断开")
        enabled: handMenuId.isConnected || handMenuId.linkPending
        iconSource: handOperateMenu.icon("disconnect.png", enabled)
        onTriggered: handMenuId.disConnDevice()
    }
}
