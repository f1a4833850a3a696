import QtQuick
import QtQuick.Controls

// A button drawn as one picture; its users swap the picture while it is held.
Button {
    id: control

    property string pngsource: gConfig.robotStart

    width: height
    height: parent ? parent.height : 0
    text: ""
    padding: 0

    background: Image {
        width: control.height
        height: control.height
        source: control.pngsource
        fillMode: Image.Stretch
    }
}
