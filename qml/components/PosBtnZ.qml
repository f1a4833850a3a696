// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// Upright two-way jog bar for Z; each direction repeats while held. isSelect lights both.
Rectangle {
    id: base

    property bool isSelect: false
    property int autoRepeatDelay_ms: 400
    property int autoRepeatInterval_ms: 50
    property alias txtZadd: txt1.text
    property alias txtZbinus: txt2.text

    signal sigZadd()
    signal sigZbinus()

    width: 100
    height: base.width * 2.5
    radius: 45
    border.width: 5
    border.color: gConfig.jogFrameColor
    color: "transparent"

    Column {
        width: base.width
        height: base.height
        spacing: 1
        leftPadding: base.width / 4
        topPadding: 10
        BarButton {
            id: btn_zadd
            objectName: "btn_zadd"
            rotationDeg: 0
            imageY: -19
            Text { id: txt1; anchors.fill: parent; text: qsTr("+Z"); font.pixelSize: 18; color: gConfig.contentDefaultTextColor
                   horizontalAlignment: Text.AlignHCenter }
            onClicked: base.sigZadd()
        }
        Rectangle {
            x: -3
            y: -5
            width: base.width * 0.6
            height: base.width * 0.6
            radius: 50
            border.width: 5
            border.color: gConfig.jogRingColor
            color: "transparent"
        }
        BarButton {
            id: btn_zbinus
            objectName: "btn_zbinus"
            rotationDeg: 180
            imageY: 6
            Text { id: txt2; anchors.fill: parent; text: qsTr("-Z"); font.pixelSize: 18; color: gConfig.contentDefaultTextColor
                   horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
            onClicked: base.sigZbinus()
        }
    }

    component BarButton: Button {
        id: bar
        property real rotationDeg
        property real imageY
        width: base.width / 2
        height: base.height / 2.8
        text: ""
        padding: 0
        autoRepeat: true
        autoRepeatDelay: base.autoRepeatDelay_ms
        autoRepeatInterval: base.autoRepeatInterval_ms
        background: Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            width: 40
            height: 40
            color: "transparent"
            Image {
                objectName: "highlight"
                x: -5
                y: bar.imageY
                width: parent.width
                height: parent.height
                source: "qrc:/imgs/image 72.png"
                fillMode: Image.PreserveAspectFit
                rotation: bar.rotationDeg
                visible: base.isSelect || bar.down
            }
        }
    }
}
