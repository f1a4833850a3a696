import QtQuick

// A field caption of the agent dialogs, in the theme's caption colour.
Text {
    property string title: qsTr("本地主机端口")

    anchors.fill: parent
    text: title
    textFormat: Text.PlainText
    font.bold: true
    font.pixelSize: 12 * gConfig.sizeRate
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    color: gConfig.cmdTitleColor
}
