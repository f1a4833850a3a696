// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import QtQuick3D

// The small variant of the node label: one coloured letter beside a faint circle. It follows the
// point and the view's size only, and makes no depth test.
Item {
    id: root

    property real size: 15
    property bool isFocused: true
    // The label always sits in its View3D; qmllint only knows parent as an Item.
    property View3D view3D: parent // qmllint disable type
    property vector3d scenePosition: Qt.vector3d(0, 0, 0)
    property vector3d screenPosition: Qt.vector3d(0, 0, 0)
    property alias label: txt.text
    property alias labcolor: txt.color

    x: screenPosition.x
    y: screenPosition.y
    visible: x > 0 && y > 0

    Component.onCompleted: screenPosition = Qt.binding(function () {
        if (!root.view3D)
            return Qt.vector3d(0, 0, 0)
        var w = root.view3D.width, h = root.view3D.height
        return root.view3D.mapFrom3DScene(root.scenePosition)
    })

    Rectangle {
        id: rect
        width: root.size
        height: root.size
        x: -width / 2
        y: -height / 2
        radius: root.size / 2
        color: "transparent"
        border.pixelAligned: true
        opacity: 0.4
    }
    Label {
        id: txt
        objectName: "txt"
        width: 15
        height: 15
        anchors.right: rect.left
        y: 0
        text: qsTr("y")
        color: gConfig.flangeAxisYColor
        enabled: root.isFocused
    }
}
