import QtQuick
import "../basic/hand"
import "ThemeImage.js" as ThemeImage

// Foldable section: a full-width title bar that shows and hides `content`.
Column {
    id: control
    width: parent ? parent.width : implicitWidth

    property alias title: text.text
    property int titleHeight: 48
    property var content: null

    function getImage(path) { return ThemeImage.themed(path, gConfig.materialTheme) }

    Rectangle {
        id: title
        width: control.width
        height: control.titleHeight
        color: gConfig.foldTitleColor

        Row {
            height: parent.height
            leftPadding: 18
            spacing: 12
            Image {
                id: arrow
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
        }

        MouseArea {
            anchors.fill: parent
            onClicked: if (control.content) control.content.visible = !control.content.visible
        }
    }
}
