// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import QtQuick3D

// A red text at a projected scene point; it follows the point and the view's size only.
Item {
    id: root

    property bool isFocused: true
    // The label always sits in its View3D; qmllint only knows parent as an Item.
    property View3D view3D: parent // qmllint disable type
    property vector3d scenePosition: Qt.vector3d(0, 0, 0)
    property vector3d screenPosition: Qt.vector3d(0, 0, 0)
    property alias label: txt.text

    x: screenPosition.x
    y: screenPosition.y
    visible: x > 0 && y > 0

    Component.onCompleted: screenPosition = Qt.binding(function () {
        if (!root.view3D)
            return Qt.vector3d(0, 0, 0)
        var w = root.view3D.width, h = root.view3D.height
        return root.view3D.mapFrom3DScene(root.scenePosition)
    })

    Label {
        id: txt
        objectName: "txt"
        color: gConfig.positionMarkerColor
        enabled: root.isFocused
    }
}
