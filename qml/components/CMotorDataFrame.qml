import QtQuick
import DesignCode 1.0
import "basic"

// A live-data tile: icon, caption and the value as text.
Rectangle {
    id: root
    // Two tiles fill the joint page's 287 px status column; their captions fit in both languages.
    width: 134
    height: 44
    color: "transparent"

    property alias source: icon.source
    property alias title: caption.text
    property alias value: valueText.text

    Image {
        id: icon
        x: 13
        y: 6
        width: 32
        height: 32
        fillMode: Image.Stretch
    }
    CText {
        id: caption
        type: DesignCode.About
        x: 53
        y: 5
        width: root.width - 53
        height: 13
        color: gConfig.rectTextColor
    }
    CText {
        id: valueText
        objectName: "valueText"
        type: DesignCode.Title
        x: 53
        y: 24
        width: root.width - 53
        height: 15
        color: gConfig.rectTextColor
        textFormat: Text.PlainText
    }
}
