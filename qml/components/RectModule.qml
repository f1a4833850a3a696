import QtQuick

// Framed panel with a bold title and a red-and-grey rule; content declared inside lies over it
// from the top-left corner, so users pad it down past the title.
Rectangle {
    id: element

    property alias rectTxt: title_tcp.text

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: gConfig.armrectBackgroundColor
    border.width: 1
    border.color: gConfig.armrectBorderColor
    radius: 8

    Column {
        id: baseColumn
        width: element.width - 5
        height: element.height - 5
        padding: 5
        leftPadding: 8
        spacing: 2
        Text {
            id: title_tcp
            objectName: "title_tcp"
            textFormat: Text.PlainText
            width: baseColumn.width
            height: 30
            text: qsTr("TCP")
            font.pixelSize: 15 * gConfig.sizeRate
            font.bold: true
            color: gConfig.titleIconColor
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
        Column {
            id: underline
            width: baseColumn.width - 5
            height: 2.5
            Rectangle { objectName: "redBar"; width: underline.width / 4; height: 1.5; color: gConfig.redtxtColor }
            Rectangle { objectName: "greyRule"; width: underline.width - 5; height: 1; color: gConfig.armLineColor }
        }
    }
}
