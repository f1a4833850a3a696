// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtQuick3D

// A joint drawn from primitives only. Each restore node undoes the scale of the cylinder above
// it, so every level below is placed and sized in true units.
Model {
    id: curNode

    property real xPos: 0
    property real yPos: 0
    property real zPos: 0
    property alias eulerRotation: cylinderBase1Object.eulerRotation
    property alias position: cylinderBase1Object.position
    property alias oriPosition: cylinderBase1Object.scenePosition
    property alias angle: rectActiveObject.eulerRotation.y
    property alias interFace: rectActiveObject

    Model {
        id: cylinderBase1Object
        source: "#Cylinder"
        scale: Qt.vector3d(1, 0.2, 1)
        materials: [silverMaterial]

        Model {
            scale: Qt.vector3d(1, 5, 1)

            Model {
                id: cylinderBase2Object
                source: "#Cylinder"
                position: Qt.vector3d(0, 33, 0)
                scale: Qt.vector3d(1, 0.4, 1)
                materials: [silverMaterial]

                Model {
                    scale: Qt.vector3d(1, 2.5, 1)

                    Model {
                        id: cylinderBase3Object
                        source: "#Cylinder"
                        position: Qt.vector3d(0, 30, 0)
                        scale: Qt.vector3d(1, 0.16, 1)
                        materials: [silverMaterial]

                        Model {
                            scale: Qt.vector3d(1, 1/0.16, 1)

                            Model {
                                id: cylinderMid1Object
                                source: "#Cylinder"
                                position: Qt.vector3d(0, 10, 0)
                                scale: Qt.vector3d(1.1, 0.16, 1.1)
                                materials: [silverMaterial]

                                Model {
                                    scale: Qt.vector3d(1/1.1, 1/0.16, 1/1.1)

                                    Model {
                                        id: cylinderMid2Object
                                        source: "#Cylinder"
                                        position: Qt.vector3d(0, 20, 0)
                                        scale: Qt.vector3d(1.1, 0.25, 1.1)
                                        materials: [blackMaterial]

                                        Model {
                                            scale: Qt.vector3d(1/1.1, 1/0.25, 1/1.1)

                                            Model {
                                                id: cylinderTop1Object
                                                source: "#Cylinder"
                                                position: Qt.vector3d(0, 20, 0)
                                                scale: Qt.vector3d(0.8, 0.16, 0.8)
                                                materials: [silverMaterial]

                                                Model {
                                                    scale: Qt.vector3d(1/0.8, 1/0.16, 1/0.8)

                                                    Model {
                                                        id: cylinderTopActiveObject
                                                        source: "#Cylinder"
                                                        position: Qt.vector3d(0, 13, 0)
                                                        scale: Qt.vector3d(0.8, 0.05, 0.8)
                                                        materials: [silverMaterial]

                                                        Model {
                                                            id: rectActiveObject
                                                            eulerRotation: Qt.vector3d(0, 0, 0)
                                                            scale: Qt.vector3d(1/0.8, 1/0.05, 1/0.8)
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Node {
        id: __materialLibrary__

        DefaultMaterial {
            id: silverMaterial
            objectName: "silverMaterial"
            diffuseColor: "silver"
        }
        DefaultMaterial {
            id: blackMaterial
            objectName: "blackMaterial"
            diffuseColor: "black"
        }
    }
}
