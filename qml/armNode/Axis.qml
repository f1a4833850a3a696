import QtQuick
import QtQuick3D

// One arrow along the node's local +Y: a cylinder shaft and a cone tip in one material.
Node {
    id: axis

    property alias materColor: newMaterial.baseColor

    PrincipledMaterial {
        id: newMaterial
        objectName: "New Material"
        baseColor: "blue"
    }
    Model {
        objectName: "shaft"
        source: "#Cylinder"
        position: Qt.vector3d(-0.526, 49.562, -0.80083)
        scale: Qt.vector3d(0.1, 1, 0.1)
        materials: [newMaterial]
    }
    Model {
        objectName: "tip"
        source: "#Cone"
        position: Qt.vector3d(0, 101.234, -1.42493)
        scale: Qt.vector3d(0.4, 0.4, 0.4)
        materials: [newMaterial]
    }
}
