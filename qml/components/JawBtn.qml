import QtQuick

// Gripper badge: "开" for open, "合" for closed; it only shows a state and takes no input.
Item {
    id: jawBtn

    property bool jawVisible: true
    property bool openstate: false

    width: 30
    height: 30

    Rectangle {
        objectName: "badge"
        anchors.fill: parent
        visible: jawBtn.jawVisible
        radius: 50
        border.width: 1
        border.color: jawBtn.openstate ? gConfig.armOpenBorderColor : gConfig.armCloseBorderColor
        color: jawBtn.openstate ? gConfig.jawopenback : gConfig.jawcloseback
        Text {
            objectName: "badgeText"
            textFormat: Text.PlainText
            anchors.fill: parent
            text: jawBtn.openstate ? qsTr("开") : qsTr("合")
            color: jawBtn.openstate ? gConfig.armOpenTxtColor : gConfig.armCloseTxtColor
            font.pixelSize: 12 * gConfig.sizeRate
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    // Holds the badge's place and fills nothing: the row's background shows through.
    Item {
        objectName: "placeholder"
        anchors.fill: parent
        visible: !jawBtn.jawVisible
    }
}
