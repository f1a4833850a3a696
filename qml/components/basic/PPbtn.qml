import QtQuick
import QtQuick.Controls
import "text"

// The emergency-stop button: drawn in its pressed form while held or disabled.
Button {
    id: base

    property bool flag: !enabled
    property string pngsource: (down || flag) ? gConfig.robotDSCramBottom : gConfig.robotSCramBottom

    width: height
    height: parent ? parent.height : 0
    enabled: false
    text: ""
    padding: 0

    background: Image {
        objectName: "base"
        width: base.height
        height: base.height
        source: base.pngsource
        fillMode: Image.Stretch

        Column {
            width: base.height
            height: base.height
            topPadding: base.height * 0.18
            leftPadding: base.height * 0.3

            Image {
                objectName: "icon"
                width: base.height * 0.4375
                height: base.height * 0.4375
                source: (base.down || base.flag) ? gConfig.robotDSCram : gConfig.robotSCram
                fillMode: Image.Stretch
            }
            DesignTxt {
                objectName: "label"
                width: base.height * 0.4
                height: base.height * 0.3
                fontLevel: 6
                rate: 1
                text: qsTr("急停")
                // The English word is longer: drawn smaller inside the button, not past it.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                color: (base.down || base.flag) ? gConfig.contentUnenabledTextColor : gConfig.contentRedTextColor
            }
        }
    }
}
