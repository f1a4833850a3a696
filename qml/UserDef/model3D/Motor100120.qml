import QtQuick
import QtQuick.Controls.Basic
import QtQuick3D

Node {
    id: motor100120

    property real motorAngle: 0
    property alias interFace: forInterface
    property string objName: "noName"
    property string type: "Joint"
    property string subtype: "KPL-WJ100-120"
    property var loaderObj: null
    property var modelObj: null
    property alias oriPosition: cubeBase.scenePosition
    property alias oriRotation: cubeBase.sceneRotation
    property int offset: 60
    property int animationDuration: 2000

    Model {
        id: cubeBase
        property bool isSelect: false
        property bool isPoint: false
        property alias root: motor100120
        objectName: "Motor100120Cube"
        source: "#Cylinder"
        position: Qt.vector3d(0, 50, 0)
        scale: Qt.vector3d(1.21, 0.98, 1.21)
        pickable: true
        materials: [__materialLibrary__.cube]
    }

    MyModel {
        id: modelPart0
        source: "meshes/Motor100_120/motor100120_part0.mesh"
        position: Qt.vector3d(55, 20, -55)
        eulerRotation: Qt.vector3d(0, 0, 180)
        materials: [__materialLibrary__.white]

        MyModel {
            id: modelPart1
            source: "meshes/Motor100_120/motor100120_part1.mesh"
            position: Qt.vector3d(115, 2, -5)
            eulerRotation: Qt.vector3d(0, 0, 180)
            materials: [__materialLibrary__.white]

            MyModel {
                id: modelPart2
                source: "meshes/Motor100_120/motor100120_part2.mesh"
                position: Qt.vector3d(120, 36.4, 0)
                eulerRotation: Qt.vector3d(0, 0, 90)
                materials: [__materialLibrary__.black]

                MyModel {
                    id: modelPart3
                    source: "meshes/Motor100_120/motor100120_part3.mesh"
                    position: Qt.vector3d(3.5, 120, 0)
                    eulerRotation: Qt.vector3d(0, 0, -90)
                    materials: [__materialLibrary__.white]

                    MyModel {
                        id: modelPart4
                        source: "meshes/Motor100_120/motor100120_part4.mesh"
                        position: Qt.vector3d(10, 8, 10)
                        eulerRotation: Qt.vector3d(0, 0, 0)
                        materials: [__materialLibrary__.black]

                        MyModel {
                            id: modelPart5
                            source: "meshes/Motor100_120/motor100120_part5.mesh"
                            position: Qt.vector3d(101, 10, -1)
                            eulerRotation: Qt.vector3d(0, 0, 90)
                            materials: [__materialLibrary__.black]

                            // Output node: the only node that turns with the joint.
                            Node {
                                position: Qt.vector3d(16, 51, 51)
                                eulerRotation: Qt.vector3d(motor100120.motorAngle, 0, 0)

                                MyModel {
                                    id: modelPart6
                                    source: "meshes/Motor100_120/motor100120_part6.mesh"
                                    position: Qt.vector3d(0, 51, -51)
                                    eulerRotation: Qt.vector3d(0, 0, -90)
                                    materials: [__materialLibrary__.white]

                                    MyModel {
                                        id: modelPart7
                                        source: "meshes/Motor100_120/motor100120_part7.mesh"
                                        position: Qt.vector3d(23.5, -92.5, 23.5)
                                        eulerRotation: Qt.vector3d(0, 0, 0)
                                        materials: [__materialLibrary__.white]
                                    }
                                }

                                Node {
                                    id: forInterface
                                    property alias root: motor100120
                                    position: Qt.vector3d(7, 0, 0)
                                    eulerRotation: Qt.vector3d(0, 0, -90)
                                }
                            }
                        }
                    }

                    MyModel {
                        id: modelPart_zhoucheng
                        source: "meshes/Motor100_120/motor100120_zhoucheng.mesh"
                        position: Qt.vector3d(7, 10.5, 7)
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
            duration: motor100120.animationDuration
            easing.type: Easing.Linear
        }
    }
}
