import QtQuick
import QtQuick3D

Node {
    id: motor4052

    property real motorAngle: 0
    property alias interFace: forInterface
    property string objName: "noName"
    property string type: "Joint"
    property string subtype: "KPL-WJ40-52"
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
        property alias root: motor4052
        objectName: "Motor4052Cube"
        source: "#Cylinder"
        position: Qt.vector3d(0, 30.5, 0)
        scale: Qt.vector3d(0.53, 0.6, 0.53)
        pickable: true
        materials: [__materialLibrary__.cube]
    }

    MyModel {
        id: modelPart0
        source: "meshes/Motor40_52/motor4052_part0.mesh"
        position: Qt.vector3d(-26, 0.5, -26)
        materials: [__materialLibrary__.white]

        MyModel {
            id: modelPart1
            source: "meshes/Motor40_52/motor4052_part1.mesh"
            position: Qt.vector3d(0, 15, 0)
            materials: [__materialLibrary__.white]

            MyModel {
                id: modelPart2
                source: "meshes/Motor40_52/motor4052_part2.mesh"
                position: Qt.vector3d(0, 22.5, 0)
                materials: [__materialLibrary__.black]

                MyModel {
                    id: modelPart3
                    source: "meshes/Motor40_52/motor4052_part3.mesh"
                    position: Qt.vector3d(0, 1.5, 0)
                    materials: [__materialLibrary__.white]

                    MyModel {
                        id: modelPart4
                        source: "meshes/Motor40_52/motor4052_part4.mesh"
                        position: Qt.vector3d(4.5, 6, 4.5)
                        materials: [__materialLibrary__.white]

                        Node {

                            MyModel {
                                id: modelPart5
                                source: "meshes/Motor40_52/motor4052_part5.mesh"
                                position: Qt.vector3d(1.5, 11, 41.5)
                                eulerRotation: Qt.vector3d(180, 0, 0)
                                materials: [__materialLibrary__.black]
                            }

                            // Output node: the only node that turns with the joint.
                            Node {
                                position: Qt.vector3d(21.5, 0, 21.5)
                                eulerRotation: Qt.vector3d(0, motor4052.motorAngle, 0)

                                MyModel {
                                    id: modelPart6
                                    source: "meshes/Motor40_52/motor4052_part6.mesh"
                                    position: Qt.vector3d(-20, -45, -20)
                                    materials: [__materialLibrary__.white]

                                    Node {
                                        id: forInterface
                                        property alias root: motor4052
                                        position: Qt.vector3d(20, 59, 20)
                                    }
                                }
                            }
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
            duration: motor4052.animationDuration
            easing.type: Easing.Linear
        }
    }
}
