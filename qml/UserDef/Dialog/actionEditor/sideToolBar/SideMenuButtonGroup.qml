import QtQuick

// The rounded strip that stacks side buttons in one column.
Rectangle {
    id: sideMenuButtonGroup

    default property alias contents: column.data
    property alias layout: column

    width: 34
    height: column.implicitHeight
    radius: 5
    color: gConfig.sideMenuGroupColor

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 3
    }
}
