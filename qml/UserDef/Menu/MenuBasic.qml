import QtQuick
import QtQuick.Controls.Basic

// Dark rounded context menu; its entries, and the entries of nested sub-menus, are MenuItemBasic.
Menu {
    id: menu

    font.pixelSize: 12
    width: 140

    delegate: MenuItemBasic { }

    background: Rectangle {
        implicitWidth: menu.width
        color: gConfig.menuBackgroundColor
        radius: 10
    }
}
