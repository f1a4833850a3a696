import QtQuick
import QtQuick.Controls

// Tab button of the main window: an icon over a label.
Button {
    id: button

    property alias txt: label.text
    property alias iconSource: icon.source

    width: 40
    height: 60
    background: Item { }

    contentItem: Column {
        topPadding: 2
        Image {
            id: icon
            objectName: "tabIcon"
            width: button.width
            height: 40
            fillMode: Image.Stretch
            source: "qrc:/icons/magic/32x32/menu.png"
        }
        Text {
            id: label
            textFormat: Text.PlainText
            width: button.width
            height: 20
            text: qsTr("关节")
            font.pointSize: 10
            horizontalAlignment: Text.AlignHCenter
            color: gConfig.tabTextColor
        }
    }
}
