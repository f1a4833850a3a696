import QtQuick

// A rounded framed block that modules are built on.
Rectangle {
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: gConfig.treeGroupRectangleColor
    border.width: 1
    border.color: gConfig.motorModeSetRectangleBorderColor
    radius: 8
}
