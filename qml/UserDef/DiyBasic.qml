import QtQuick

// Square tile: caption, picture, caption, with an optional highlight and click.
Rectangle {
    id: tile

    property string textup: ""
    property color textUpColor: gConfig.handTextColor
    property string textdown: ""
    property url imgSource: "qrc:/imgs/DiyImgs/jointBig.png"
    property real imgWidth: 88
    property real imgHeight: 60
    property alias imgX: picture.x
    property alias imgY: picture.y
    property real imgangle: 0
    property bool isMouseAvailable: false
    property bool isHighlight: false
    property int heightCorrect: upper.height + 2
    property string objType: "not_specified_objType"

    signal clicked()

    width: 88
    height: 88
    radius: 15
    color: gConfig.diybasicBgColor

    Column {
        width: tile.width
        spacing: 2
        topPadding: 5

        Text {
            id: upper
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.textup
            font.pointSize: 9
            color: tile.textUpColor
            visible: text !== ""
        }
        Image {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            width: tile.imgWidth
            height: tile.imgHeight
            source: tile.imgSource
            fillMode: Image.Stretch
            rotation: tile.imgangle
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.textdown
            color: gConfig.handTextColor
            font.pointSize: 11
            visible: text !== ""
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: tile.radius
        color: tile.isHighlight ? gConfig.tileHighlightColor : "transparent"

        MouseArea {
            anchors.fill: parent
            enabled: tile.isMouseAvailable
            onClicked: tile.clicked()
        }
    }
}
