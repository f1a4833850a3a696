import QtQuick
import QtQuick.Controls

// Check box with a round red indicator, an animated tick and a caption centred in the room right
// of the indicator, so the tick never covers its first letters.
CheckBox {
    id: checkcontrol

    property alias txt: root_txt.text
    // The width that shows the indicator and the whole caption.
    readonly property real fitWidth: Math.ceil(root_txt.x + root_txt.implicitWidth + 4)

    height: 50
    text: ""

    Text {
        id: root_txt
        objectName: "root_txt"
        textFormat: Text.PlainText
        x: indicatorItem.width + 4
        width: checkcontrol.width - x
        height: checkcontrol.height
        text: qsTr("显示关节值")
        font.pixelSize: 12 * gConfig.sizeRate
        color: gConfig.armtitleTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Rectangle {
        id: indicatorItem
        objectName: "indicatorItem"
        x: 0
        y: checkcontrol.height * 0.2
        implicitWidth: checkcontrol.height * 0.7
        implicitHeight: checkcontrol.height * 0.7
        radius: 50
        border.width: 1
        border.color: gConfig.checkRingBorderColor
        color: checkcontrol.checkState !== Qt.Unchecked ? gConfig.handTextHightlightColor : "transparent"
        Behavior on border.color { ColorAnimation { duration: 100; easing.type: Easing.OutCubic } }

        Image {
            id: checkImage
            objectName: "checkImage"
            anchors.centerIn: parent
            width: checkcontrol.height * 0.6
            height: checkcontrol.height * 0.6
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
            source: "qrc:/imgs/arm_check.svg"
            scale: checkcontrol.checkState === Qt.Checked ? 1 : 0
            Behavior on scale { NumberAnimation { duration: 100 } }
        }
    }
}
