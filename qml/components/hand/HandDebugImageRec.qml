import QtQuick

// One value tile: an icon, a title beside it and a bold value under the title.
Rectangle {
    id: root

    property color backgroundColor: "transparent"
    property color textColor: gConfig.handTextColor
    property color textHighlightColor: gConfig.handTextHightlightColor
    property int recMargin: 5
    property string textTittle: qsTr("text")
    property string textValue: qsTr("0")
    property url source: "qrc:/imgs/ID_black.svg"
    property real imageWidth: 40
    property real imageHeight: 40
    property int textTittleSize: 12
    property int textValueSize: 16

    width: 100
    height: 65
    radius: 10
    color: backgroundColor

    Image {
        id: icon
        objectName: "tileIcon"
        x: root.recMargin
        anchors.verticalCenter: parent.verticalCenter
        width: root.imageWidth
        height: root.imageHeight
        fillMode: Image.Stretch
        source: root.source
        sourceSize.width: Math.round(width * 2)
        sourceSize.height: Math.round(height * 2)
    }
    Text {
        id: title
        objectName: "tileTitle"
        textFormat: Text.PlainText
        anchors.left: icon.right
        anchors.leftMargin: root.recMargin
        anchors.top: icon.top
        text: root.textTittle
        font.pixelSize: root.textTittleSize
        color: root.textColor
    }
    Text {
        objectName: "tileValue"
        textFormat: Text.PlainText
        anchors.left: icon.right
        anchors.leftMargin: root.recMargin
        // Level with the icon's foot, unless the title's line (taller in CJK fonts) needs the room.
        y: Math.max(icon.y + icon.height - height, title.y + title.height)
        text: root.textValue
        font.pixelSize: root.textValueSize
        font.bold: true
        color: root.textHighlightColor
    }
}
