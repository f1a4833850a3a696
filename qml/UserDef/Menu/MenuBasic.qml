import QtQuick
import QtQuick.Controls.Basic

// Dark rounded context menu; its entries, and the entries of nested sub-menus, are MenuItemBasic.
Menu {
    id: menu

    // The narrowest the menu gets; it widens to its longest entry, so no label is cut in any
    // language. Sub-menus open to the right of their entry where the window has room.
    property real minimumWidth: 140

    font.pixelSize: 12
    width: {
        var w = minimumWidth
        var entries = contentModel
        for (var i = 0; i < count; ++i) {
            var entry = entries.get(i)
            if (entry && entry.implicitWidth !== undefined)
                w = Math.max(w, entry.implicitWidth + leftPadding + rightPadding)
        }
        return Math.ceil(w)
    }
    // Kept inside the window, clear of its edges.
    margins: 8
    overlap: 0

    delegate: MenuItemBasic { }

    background: Rectangle {
        implicitWidth: menu.width
        color: gConfig.menuBackgroundColor
        radius: 10
    }
}
