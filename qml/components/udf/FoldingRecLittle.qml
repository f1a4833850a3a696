import QtQuick
import "../basic/hand"
import "ThemeImage.js" as ThemeImage

// Small foldable section: transparent title bar with a rule after the title.
Column {
    id: control
    width: 330

    property alias title: text.text
    property int titleHeight: 30
    property var content: null

    function getImage(path) { return ThemeImage.themed(path, gConfig.materialTheme) }

    Rectangle {
        id: title
        width: control.width
        height: control.titleHeight
        color: "transparent"

        Row {
            height: parent.height
            leftPadding: 18
            spacing: 12
            Image {
                id: image
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                source: control.getImage("qrc:/imgs/DiyImgs/pannel/unfold.png")
                rotation: control.content && control.content.visible ? 180 : 0
                Behavior on rotation { PropertyAnimation { duration: 100; easing.type: Easing.Linear } }
            }
            HandText {
                id: text
                height: parent.height
                text: "title"
            }
            Rectangle {
                objectName: "rule"
                height: 2
                width: control.width - text.contentWidth - image.width - 18 * 2 - 12 * 2
                anchors.verticalCenter: parent.verticalCenter
                color: gConfig.foldTitleColor
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: if (control.content) control.content.visible = !control.content.visible
        }
    }
}
