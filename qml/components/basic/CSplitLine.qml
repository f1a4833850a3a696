import QtQuick

// A plain separator; pages give it a size and usually a theme colour.
Rectangle {
    height: 2
    color: gConfig.splitLineColor
}
