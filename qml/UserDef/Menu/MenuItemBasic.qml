import QtQuick
import QtQuick.Controls.Basic
import "../../js/GlobalFunction.js" as GF

// Context-menu entry: icon left of the label, red label while pressed, grey when disabled, a
// highlight band under the current entry and a chevron on entries that open a sub-menu.
MenuItem {
    id: item

    property string iconSource: "qrc:/imgs/DiyImgs/menu/save.png"
    property alias iconHeigh: icon.height

    height: 30

    // Room for the arrow of a sub-menu entry, so the label never runs into it.
    rightPadding: padding + (subMenu ? arrow.width : 0)

    contentItem: Item {
        implicitWidth: iconBox.width + label.anchors.leftMargin + label.implicitWidth
        implicitHeight: 24
        Item {
            id: iconBox
            width: 24
            height: 24
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            Image {
                id: icon
                objectName: "menuItemIcon"
                height: 24
                width: height
                anchors.centerIn: parent
                source: gConfig.menuIcon(item.iconSource)
                fillMode: Image.PreserveAspectFit
            }
        }
        Text {
            id: label
            objectName: "menuItemLabel"
            anchors.left: iconBox.right
            anchors.leftMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            textFormat: Text.PlainText
            font.pixelSize: item.font.pixelSize
            elide: Text.ElideNone
            color: !item.enabled ? gConfig.handButtonTextNotavailableColor
                 : item.down ? gConfig.contentRedTextColor : gConfig.handTextColor
        }
    }

    arrow: Image {
        objectName: "menuItemArrow"
        visible: item.subMenu !== null
        height: item.height - 4
        width: height
        fillMode: Image.PreserveAspectFit
        x: item.mirrored ? item.padding : item.width - width - item.padding
        y: item.topPadding + (item.availableHeight - height) / 2
        mirror: item.mirrored
        source: gConfig.menuIcon(GF.getImageD("qrc:/imgs/DiyImgs/menu/indicator.png", item.enabled))
    }

    background: Rectangle {
        implicitWidth: 140
        color: item.highlighted ? gConfig.comboBoxSelectedBackgroundColor : gConfig.menuBackgroundColor
    }
}
