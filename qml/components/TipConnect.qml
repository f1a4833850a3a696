import QtQuick
import "basic/text"

// The square "searching" box: the connecting picture over its text.
Rectangle {
    id: base

    width: height
    height: parent ? parent.height : 0
    color: gConfig.searchTipColor

    Column {
        width: base.height
        height: base.height
        topPadding: base.height * 0.33
        leftPadding: base.height * 0.33

        Image {
            width: base.height * 0.33
            height: base.height * 0.33
            source: gConfig.robotConnect
            fillMode: Image.Stretch
        }
        Item {
            width: 1
            height: base.height * 0.05
        }
        DesignTxt {
            objectName: "tipText"
            width: base.height * 0.33
            height: base.height * 0.33
            fontLevel: 4
            rate: 1
            color: gConfig.blockTextColor
            text: qsTr("搜索中")
        }
    }
}
