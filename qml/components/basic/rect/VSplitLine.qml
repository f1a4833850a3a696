import QtQuick

// A 1-px vertical separator in the theme's line colour.
Rectangle {
    width: 1
    height: parent ? parent.height : 0
    color: gConfig.rectSplitLineColor
}
