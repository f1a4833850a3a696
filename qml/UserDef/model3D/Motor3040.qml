import QtQuick
import QtQuick3D

Node {
    id: motor3040

    property real motorAngle: 0
    property alias interFace: forInterface
    property string objName: "noName"
    property string type: "Joint"
    property string subtype: "KPL-WJ30-40"
    property var loaderObj: null
    property var modelObj: null
    property alias oriPosition: cubeBase.scenePosition
    property alias oriRotation: cubeBase.sceneRotation
    property int offset: 30
    property int animationDuration: 2000

    Model {
        id: cubeBase
        property bool isSelect: false
        property bool isPoint: false
        property alias root: motor3040
        objectName: "Motor3040Cube"
        source: "#Cylinder"
        position: Qt.vector3d(0, 30.5, 0)
        scale: Qt.vector3d(0.41, 0.6, 0.41)
        pickable: true
        materials: [__materialLibrary__.cube]
    }

    MyModel {
        id: modelPart1
        source: "meshes/Motor30_40/motor30_40_part1.mesh"
        position: Qt.vector3d(-20, 2.5, -20)
        materials: [__materialLibrary__.white]

        MyModel {
            source: "meshes/Motor30_40/motor30_40_part2.mesh"
            position: Qt.vector3d(0, 16.5, 0)
            eulerRotation: Qt.vector3d(0, 0, 0)
            materials: [__materialLibrary__.white]

            Node {
                position: Qt.vector3d(0, 23, 0)

                MyModel {
                    source: "meshes/Motor30_40/motor30_40_part3.mesh"
                    position: Qt.vector3d(0, 0, 0)
                    eulerRotation: Qt.vector3d(0, 0, 0)
                    materials: [__materialLibrary__.black]
                }

                MyModel {
                    source: "meshes/Motor30_40/motor30_40_part4.mesh"
                    position: Qt.vector3d(0, 1.5, 0)
                    eulerRotation: Qt.vector3d(0, 0, 0)
                    materials: [__materialLibrary__.white]
                }

                // Output node: the only node that turns with the joint.
                Node {
                    position: Qt.vector3d(20, -39, 20)
                    eulerRotation: Qt.vector3d(0, motor3040.motorAngle, 0)

                    MyModel {
                        id: motor30_40_part1
                        source: "meshes/Motor30_40/motor30_40_part5.mesh"
                        position: Qt.vector3d(-15.5, 0, -15.5)
                        materials: [__materialLibrary__.white]

                        Node {
                            id: forInterface
                            property alias root: motor3040
                            position: Qt.vector3d(15, 59, 15)
                        }
                    }
                }
            }
        }
    }

    MaterialLibrary {
        id: __materialLibrary__
        isSelect: cubeBase.isSelect
        isPoint: cubeBase.isPoint
    }

    Behavior on motorAngle {
        PropertyAnimation {
            id: jointAngleChgAnimation
            duration: motor3040.animationDuration
            easing.type: Easing.Linear
        }
    }
}
