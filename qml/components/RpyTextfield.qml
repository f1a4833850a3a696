// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "basic"

// Three coloured axis tags, each followed by a free text field; the placing page reads and
// checks the texts.
Row {
    property color contentDefaultTextColor: gConfig.blockTextColor
    property color contentUnenabledTextColor: gConfig.contentUnenabledTextColor
    property alias text1: txt_x.text
    property alias text2: txt_y.text
    property alias text3: txt_z.text
    property alias tvalue1: txtfield_x.text
    property alias tvalue2: txtfield_y.text
    property alias tvalue3: txtfield_z.text

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    spacing: 3
    Material.theme: Material.Dark
    Material.accent: Material.Green

    AxisTag { color: gConfig.armAxisXColor; CText { id: txt_x; anchors.fill: parent; text: qsTr("X"); color: contentDefaultTextColor
                                         horizontalAlignment: Text.AlignHCenter } }
    AxisField { id: txtfield_x; objectName: "txtfield_x" }
    AxisTag { color: gConfig.armAxisYColor; CText { id: txt_y; anchors.fill: parent; text: qsTr("Y"); color: contentDefaultTextColor
                                         horizontalAlignment: Text.AlignHCenter } }
    AxisField { id: txtfield_y; objectName: "txtfield_y" }
    AxisTag { color: gConfig.armAxisZColor; CText { id: txt_z; anchors.fill: parent; text: qsTr("Z"); color: contentDefaultTextColor
                                         horizontalAlignment: Text.AlignHCenter } }
    AxisField { id: txtfield_z; objectName: "txtfield_z" }

    component AxisTag: Rectangle {
        width: 20
        height: parent ? parent.height : 0
    }
    component AxisField: TextField {
        width: parent ? (parent.width - 50) / 3 : 0
        height: parent ? parent.height : 0
        font.pixelSize: 12
    }
}
