import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl

// Pill button with an icon and a caption (add point, add gripper, view queue). borcolor,
// bradius and imgVisible take effect when a user sets them.
Button {
    id: btn_add

    property alias imgSource: root_img.source
    property alias txt: root_txt.text
    property bool imgVisible: true
    property color borcolor: btn_add.down ? gConfig.armStepBorderDownColor : gConfig.armrectBackgroundColor
    property real bradius: 85
    // ConnectBtn tints with its own colour.
    property color iconTint: gConfig.armtitleTextColor

    text: ""
    padding: 0

    background: Rectangle {
        id: rectbase
        implicitWidth: btn_add.width
        implicitHeight: btn_add.height
        color: gConfig.armrectBackgroundColor
        radius: Math.min(btn_add.bradius, Math.min(width, height) / 2)
        border.width: 1
        border.color: btn_add.borcolor
    }
    contentItem: Item {
        Row {
            width: btn_add.width
            height: btn_add.height
            spacing: 5
            leftPadding: 4
            // The icon and the caption centred on the pill's height, neither past its edge.
            IconImage {
                id: root_img
                objectName: "root_img"
                y: 1
                visible: btn_add.imgVisible
                width: btn_add.height - 2
                height: btn_add.height - 2
                fillMode: Image.PreserveAspectFit
                sourceSize.width: Math.round(width)
                sourceSize.height: Math.round(height)
                source: gConfig.darkMode ? "qrc:/icons/ui/dark/insert_point.svg"
                                         : "qrc:/icons/ui/light/insert_point.svg"
                color: btn_add.iconTint
            }
            Text {
                id: root_txt
                objectName: "root_txt"
                textFormat: Text.PlainText
                width: btn_add.width - btn_add.height - 15
                height: btn_add.height
                text: qsTr("添加点")
                font.pixelSize: 12 * gConfig.sizeRate
                // A longer caption (English) is drawn smaller rather than past the pill's edge.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                color: gConfig.armtitleTextColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
