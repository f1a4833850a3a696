import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Controls.Material
import "../text"

// Shared body of the caption pill buttons (RunBtn, WarnBtn, OtherBtn).
Button {
    id: control

    property string txt: ""
    property int flevel: 6
    property real srate: 1

    property color fillColor: gConfig.armStepColor
    property color releasedBorderColor: gConfig.armStepBorderColor
    property color captionColor: gConfig.armtitleTextColor
    property int captionTopPadding: 10

    height: parent ? parent.height : implicitHeight

    background: Rectangle {
        width: control.width
        height: control.height
        radius: 85
        color: control.fillColor
        border.width: 1
        border.color: control.down ? gConfig.armStepBorderDownColor : control.releasedBorderColor
    }

    DesignTxt {
        id: caption
        objectName: "caption"
        text: control.txt
        fontLevel: control.flevel
        rate: control.srate
        color: control.captionColor
        topPadding: control.captionTopPadding
        // A caption longer than its pill (English in a narrow window) takes a second line.
        wrapMode: Text.WordWrap
    }
}
