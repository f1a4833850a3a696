import QtQuick
import QtQuick.Controls
import QtQuick3D

// A 2D label over a point of a 3D scene: name and value to the left of a faint circle centred on
// the projected point. It follows the point, the view's size and the view's camera.
Item {
    id: root

    property real size: 100
    property bool isFocused: true
    // The label always sits in its View3D; qmllint only knows parent as an Item.
    property View3D view3D: parent // qmllint disable type
    property vector3d scenePosition: Qt.vector3d(0, 0, 0)
    property vector3d screenPosition: Qt.vector3d(0, 0, 0)
    property alias label: label.text
    property alias labelback: lab.text
    // Where a crowded view moves the texts (not the ring) to keep them apart: down by the offset,
    // or to the ring's right side; and the value's width.
    property real labelOffsetY: 0
    property bool labelOnRight: false
    property real valueWidth: 25
    // The size of the label, name and value, that stands beside the ring.
    readonly property size labelSize: Qt.size(texts.implicitWidth, texts.implicitHeight)

    x: screenPosition.x
    y: screenPosition.y
    // Hidden on and beyond the left and top edges and behind the camera; a point that cannot be
    // mapped comes back as (0, 0, 0) and so hides too.
    visible: x > 0 && y > 0 && screenPosition.z > 0

    Component.onCompleted: screenPosition = Qt.binding(function () {
        if (!root.view3D)
            return Qt.vector3d(0, 0, 0)
        // Read only so that a resize or a camera move re-projects the point.
        var w = root.view3D.width, h = root.view3D.height
        var cam = root.view3D.camera
        if (cam) {
            var p = cam.position, r = cam.eulerRotation
        }
        return root.view3D.mapFrom3DScene(root.scenePosition)
    })

    Rectangle {
        id: rect
        objectName: "rect"
        width: root.size
        height: root.size
        x: -width / 2
        y: -height / 2
        radius: root.size / 2
        color: "transparent"
        border.width: 2
        border.color: gConfig.arm3dRedColor
        border.pixelAligned: true
        opacity: 0.4
    }
    Row {
        id: texts
        // By position, not anchors: a switch of side would anchor both edges for a moment and
        // leave the row that wide.
        x: root.labelOnRight ? rect.x + rect.width : rect.x - width
        anchors.verticalCenter: rect.verticalCenter
        anchors.verticalCenterOffset: root.labelOffsetY
        Label {
            id: label
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 12 * gConfig.sizeRate
            color: gConfig.arm3dJointColor
            enabled: root.isFocused
            background: LabelGround {}
        }
        Label {
            id: lab
            objectName: "lab"
            width: root.valueWidth
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 12 * gConfig.sizeRate
            font.bold: true
            color: gConfig.arm3dRedColor
            enabled: root.isFocused
            background: LabelGround {}
        }
    }

    // The floor is white in both themes: a light label needs a ground of its own there.
    component LabelGround: Rectangle {
        objectName: "labelGround"
        color: gConfig.armrectBackgroundColor
        opacity: 0.8
        radius: 3
    }
}
