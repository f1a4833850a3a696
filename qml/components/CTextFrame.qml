import QtQuick
import DesignCode 1.0
import "basic"

// A title and a read-out text, e.g. the run clock "启动时间:".
Row {
    id: root
    width: 180
    height: 32

    property alias title: titleText.text
    property alias titleWidth: titleText.width
    property alias value: valueText.text
    property alias titleColor: titleText.color
    property alias valueColor: valueText.color

    CText {
        id: titleText
        type: DesignCode.Content
        width: 100
        height: root.height
        color: gConfig.contentDefaultTextColor
    }
    CText {
        id: valueText
        objectName: "valueText"
        type: DesignCode.Content
        text: "0"
        width: root.width - titleText.width
        height: root.height
        clip: true
        color: gConfig.contentDefaultTextColor
        textFormat: Text.PlainText
    }
}
