import QtQuick
import QtQuick3D

// One mesh part of a model. It draws nothing until its user names a mesh, and its own material
// gives way to whatever the user assigns.
Model {
    objectName: "myModel"
    position: Qt.vector3d(0, 0, 0)
    scale: Qt.vector3d(1, 1, 1)
    eulerRotation.x: 0
    eulerRotation.y: 0
    eulerRotation.z: 0
    source: ""
    materials: [
        PrincipledMaterial {
            id: material
            baseColor: "#E8E8E8"
            metalness: 0.5
            roughness: 0.4
        }
    ]
}
