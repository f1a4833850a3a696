// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// Four-way jog pad for the X/Y plane; each direction repeats while held and raises its own
// signal. Placed by no page yet: the placing item decides what a step means.
Rectangle {
    id: base

    property int autoRepeatDelay_ms: 400
    property int autoRepeatInterval_ms: 50
    property alias txtYadd: txt1.text
    property alias txtYbinus: txt4.text
    property alias txtXadd: txt3.text
    property alias txtXbinus: txt2.text

    signal sigYadd()
    signal sigXbinus()
    signal sigXadd()
    signal sigYbinus()

    width: 400
    height: base.width
    radius: 60
    border.width: 5
    border.color: gConfig.jogFrameColor
    color: "transparent"

    Column {
        width: base.width
        height: base.height
        spacing: 3
        leftPadding: 1
        topPadding: -2
        Row {
            width: base.width
            height: base.width / 3
            leftPadding: base.width / 3
            PadButton { id: btn_yadd; objectName: "btn_yadd"; rotationDeg: 0; imageY: -4
                        Text { id: txt1; objectName: "label"; anchors.fill: parent; text: qsTr("+Y"); font.pixelSize: 18; color: gConfig.contentDefaultTextColor
                               horizontalAlignment: Text.AlignHCenter }
                        onClicked: base.sigYadd() }
        }
        Row {
            width: base.width
            height: base.width / 3
            PadButton { id: btn_xbinus; objectName: "btn_xbinus"; rotationDeg: -90
                        Text { id: txt2; objectName: "label"; anchors.fill: parent; text: qsTr("-X"); font.pixelSize: 18; color: gConfig.contentDefaultTextColor
                               horizontalAlignment: Text.AlignHCenter }
                        onClicked: base.sigXbinus() }
            Rectangle {
                width: base.width / 3.4
                height: base.width / 3.4
                radius: 50
                border.width: 5
                border.color: gConfig.jogRingColor
                color: "transparent"
            }
            PadButton { id: btn_xadd; objectName: "btn_xadd"; rotationDeg: 90
                        Text { id: txt3; objectName: "label"; anchors.fill: parent; text: qsTr("+X"); font.pixelSize: 18; color: gConfig.contentDefaultTextColor
                               horizontalAlignment: Text.AlignHCenter }
                        onClicked: base.sigXadd() }
        }
        Row {
            width: base.width
            height: base.width / 3
            leftPadding: base.width / 3
            PadButton { id: btn_ybinus; objectName: "btn_ybinus"; rotationDeg: 180; imageY: -5
                        Text { id: txt4; objectName: "label"; anchors.fill: parent; text: qsTr("-Y"); font.pixelSize: 18; color: gConfig.contentDefaultTextColor
                               horizontalAlignment: Text.AlignHCenter }
                        onClicked: base.sigYbinus() }
        }
    }

    component PadButton: Button {
        id: pad
        property real rotationDeg
        property real imageY: 0
        width: base.width / 2.8
        height: base.width / 3
        text: ""
        padding: 0
        autoRepeat: true
        autoRepeatDelay: base.autoRepeatDelay_ms
        autoRepeatInterval: base.autoRepeatInterval_ms
        background: Rectangle {
            implicitWidth: pad.width
            implicitHeight: pad.height
            color: "transparent"
            Image {
                objectName: "highlight"
                y: pad.imageY
                width: parent.width
                height: parent.height
                source: "qrc:/imgs/image 72.png"
                fillMode: Image.PreserveAspectFit
                rotation: pad.rotationDeg
                visible: pad.down
            }
        }
    }
}
