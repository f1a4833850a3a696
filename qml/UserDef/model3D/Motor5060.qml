import QtQuick
import QtQuick.Controls.Basic
import QtQuick3D

Node {
    id: motor5060

    property real motorAngle: 0
    property alias interFace: forInterface
    property string objName: "noName"
    property string type: "Joint"
    property string subtype: "KPL-WJ50-60"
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
        property alias root: motor5060
        objectName: "Motor5060Cube"
        source: "#Cylinder"
        position: Qt.vector3d(0, 30, 0)
        scale: Qt.vector3d(0.61, 0.6, 0.61)
        pickable: true
        materials: [__materialLibrary__.cube]
    }

    MyModel {
        id: modelPart1
        source: "meshes/Motor50_60/motor50_60_part1.mesh"
        position: Qt.vector3d(-30, 0, -30)
        materials: [__materialLibrary__.white]

        MyModel {
            source: "meshes/Motor50_60/motor50_60_part2.mesh"
            position: Qt.vector3d(0, 15.5, 0)
            materials: [__materialLibrary__.white]

            Node {
                position: Qt.vector3d(30, 19, 30)
                eulerRotation: Qt.vector3d(0, 0, 0)

                MyModel {
                    source: "meshes/Motor50_60/motor50_60_part3.mesh"
                    position: Qt.vector3d(30, 0, -37.4)
                    eulerRotation: Qt.vector3d(0, 0, 90)
                    materials: [__materialLibrary__.black]
                }

                MyModel {
                    source: "meshes/Motor50_60/motor50_60_part4.mesh"
                    position: Qt.vector3d(30, 13.6, -30)
                    eulerRotation: Qt.vector3d(0, 0, 180)
                    materials: [__materialLibrary__.white]
                }

                MyModel {
                    source: "meshes/Motor50_60/motor50_60_part6.mesh"
                    position: Qt.vector3d(-23.5, 3, -23.5)
                    eulerRotation: Qt.vector3d(0, 0, 0)
                    materials: [__materialLibrary__.white]
                }

                MyModel {
                    source: "meshes/Motor50_60/motor50_60_part7.mesh"
                    position: Qt.vector3d(23.5, 13, -23.5)
                    eulerRotation: Qt.vector3d(0, 0, 90)
                    materials: [__materialLibrary__.black]
                }

                // Output node: the only node that turns with the joint.
                Node {
                    eulerRotation: Qt.vector3d(0, motor5060.motorAngle, 0)

                    MyModel {
                        source: "meshes/Motor50_60/motor50_60_part8.mesh"
                        position: Qt.vector3d(-23.5, -34, -23.5)
                        eulerRotation: Qt.vector3d(0, 0, 0)
                        materials: [__materialLibrary__.white]

                        Node {
                            id: forInterface
                            property alias root: motor5060
                            position: Qt.vector3d(23.5, 60, 23.5)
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
            duration: motor5060.animationDuration
            easing.type: Easing.Linear
        }
    }
}
