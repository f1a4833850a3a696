import QtQuick
import QtQuick.Controls.Basic
import QtQuick3D

Node {
    id: motor7080

    property real motorAngle: 0
    property alias interFace: forInterface
    property string objName: "noName"
    property string type: "Joint"
    property string subtype: "KPL-WJ70-80"
    property var loaderObj: null
    property var modelObj: null
    property alias oriPosition: cubeBase.scenePosition
    property alias oriRotation: cubeBase.sceneRotation
    property int offset: 40
    property int animationDuration: 2000

    Model {
        id: cubeBase
        property bool isSelect: false
        property bool isPoint: false
        property alias root: motor7080
        objectName: "Motor7080Cube"
        source: "#Cylinder"
        position: Qt.vector3d(0, 32.5, 0)
        scale: Qt.vector3d(0.81, 0.73, 0.81)
        pickable: true
        materials: [__materialLibrary__.cube]
    }

    MyModel {
        id: modelPart0
        source: "meshes/Motor70_80/motor7080_part0.mesh"
        position: Qt.vector3d(32.4, 15.5, 46.3)
        eulerRotation: Qt.vector3d(180, 80, 0)
        materials: [__materialLibrary__.white]

        MyModel {
            id: modelPart1
            source: "meshes/Motor70_80/motor7080_part1.mesh"
            position: Qt.vector3d(0, -22, 0)
            eulerRotation: Qt.vector3d(0, 0, 0)
            materials: [__materialLibrary__.white]

            MyModel {
                id: modelPart2
                source: "meshes/Motor70_80/motor7080_part2.mesh"
                position: Qt.vector3d(0, 0, 80)
                eulerRotation: Qt.vector3d(180, 0, 0)
                materials: [__materialLibrary__.black]

                MyModel {
                    id: modelPart3
                    source: "meshes/Motor70_80/motor7080_part3.mesh"
                    position: Qt.vector3d(0, 3, 0)
                    eulerRotation: Qt.vector3d(0, 0, 0)
                    materials: [__materialLibrary__.white]

                    MyModel {
                        id: modelPart4
                        source: "meshes/Motor70_80/motor7080_part4.mesh"
                        position: Qt.vector3d(7.5, 19, 73)
                        eulerRotation: Qt.vector3d(180, 0, 0)
                        materials: [__materialLibrary__.black]

                        MyModel {
                            id: modelPart5
                            source: "meshes/Motor70_80/motor7080_part5.mesh"
                            position: Qt.vector3d(-0.8, -6, -0.8)
                            eulerRotation: Qt.vector3d(0, 0, 0)
                            materials: [__materialLibrary__.black]

                            // Output node: the only node that turns with the joint.
                            Node {
                                position: Qt.vector3d(33.5, 0, 33.5)
                                eulerRotation: Qt.vector3d(0, -motor7080.motorAngle, 0)

                                MyModel {
                                    id: modelPart6
                                    source: "meshes/Motor70_80/motor7080_part6.mesh"
                                    position: Qt.vector3d(-33.5, -3, -33.5)
                                    eulerRotation: Qt.vector3d(0, 0, 0)
                                    materials: [__materialLibrary__.white]

                                    Node {
                                        id: forInterface
                                        property alias root: motor7080
                                        position: Qt.vector3d(33, 0, 33.5)
                                        eulerRotation: Qt.vector3d(180, 80, 0)
                                    }
                                }
                            }
                        }
                    }

                    MyModel {
                        id: modelPart_zhoucheng
                        source: "meshes/Motor70_80/motor7080_zhoucheng.mesh"
                        position: Qt.vector3d(4.6, 5.5, 4.6)
                        eulerRotation: Qt.vector3d(0, 0, 0)
                        materials: [__materialLibrary__.white]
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
            duration: motor7080.animationDuration
            easing.type: Easing.Linear
        }
    }
}
