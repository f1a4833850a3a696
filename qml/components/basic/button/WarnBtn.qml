import QtQuick

CaptionButton {
    txt: qsTr("清空数据")
    captionColor: gConfig.redtxtColor
}
