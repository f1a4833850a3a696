import QtQuick
import QtQuick.Controls

// The round confirm button of the agent dialogs.
Button {
    id: control

    property string txt: qsTr("确定")

    background: Rectangle {
        color: gConfig.armokback
        radius: 45
        border.width: 1
        border.color: control.pressed ? gConfig.armStepBorderDownColor : gConfig.armIpBorderColor
    }
    contentItem: Text {
        text: control.txt
        textFormat: Text.PlainText
        color: gConfig.armtitleTextColor
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
