import QtQuick

// A finger's data panel: its name over four tiles (temperature, position, voltage, load).
Rectangle {
    id: root

    property string textTitle: qsTr("大拇指上段")
    property string temValue: "0"
    property string posValue: "0"
    property string volValue: "0"
    property string loadValue: "0"
    property int contentImageWidth: 28 * gConfig.sizeRate
    property int contentImageHeight: 28 * gConfig.sizeRate

    width: 120 * gConfig.sizeRate
    height: parent ? parent.height - 20 : 0
    y: 10
    radius: 5
    color: gConfig.handDebugbackgroundColor

    Column {
        width: parent.width
        leftPadding: 5
        spacing: 5 * gConfig.sizeRate
        anchors.verticalCenter: parent.verticalCenter

        Text {
            textFormat: Text.PlainText
            width: parent.width - parent.leftPadding
            horizontalAlignment: Text.AlignHCenter
            text: root.textTitle
            font.pixelSize: 12 * gConfig.sizeRate
            color: gConfig.handTextColor
        }
        Repeater {
            model: [
                { title: qsTr("temperature"), icon: "temperature", value: "temValue" },
                { title: qsTr("position"), icon: "position", value: "posValue" },
                { title: qsTr("voltage"), icon: "voltage", value: "volValue" },
                { title: qsTr("load"), icon: "load", value: "loadValue" }
            ]
            HandDebugImageRec {
                objectName: modelData.value + "Tile"
                width: root.width - 5
                height: root.contentImageHeight
                textTittleSize: 9 * gConfig.sizeRate
                textValueSize: 14 * gConfig.sizeRate
                imageWidth: root.contentImageWidth
                imageHeight: root.contentImageHeight
                textTittle: modelData.title
                textValue: root[modelData.value]
                source: "qrc:/imgs/" + modelData.icon + (!gConfig.currentTheme ? "_black.svg" : "_light.svg")
            }
        }
    }
}
