import QtQuick

// Caption button whose border shows only while pressed.
CaptionButton {
    txt: qsTr("回到原点")
    fillColor: gConfig.armrectBackgroundColor
    releasedBorderColor: gConfig.armrectBackgroundColor
    captionTopPadding: 5
}
