import QtQuick
import QtQuick.Controls.Basic
import QtQuick3D

Node {
    id: motor7090

    property real motorAngle: 0
    property alias interFace: forInterface
    property string objName: "noName"
    property string type: "Joint"
    property string subtype: "KPL-WJ70-90"
    property var loaderObj: null
    property var modelObj: null
    property alias oriPosition: cubeBase.scenePosition
    property alias oriRotation: cubeBase.sceneRotation
    property int offset: 45
    property int animationDuration: 2000

    Model {
        id: cubeBase
        property bool isSelect: false
        property bool isPoint: false
        property alias root: motor7090
        objectName: "Motor7090Cube"
        source: "#Cylinder"
        position: Qt.vector3d(0, 33.5, 0)
        scale: Qt.vector3d(0.91, 0.73, 0.91)
        pickable: true
        materials: [__materialLibrary__.cube]
    }

    MyModel {
        id: modelPart0
        source: "meshes/Motor70_90/motor7090_part0.mesh"
        position: Qt.vector3d(32.4, 15.5, 46.3)
        eulerRotation: Qt.vector3d(180, 80, 0)
        materials: [__materialLibrary__.white]

        MyModel {
            id: modelPart1
            source: "meshes/Motor70_90/motor7090_part1.mesh"
            position: Qt.vector3d(-5, -23, -5)
            eulerRotation: Qt.vector3d(0, 0, 0)
            materials: [__materialLibrary__.white]

            MyModel {
                id: modelPart2
                source: "meshes/Motor70_90/motor7090_part2.mesh"
                position: Qt.vector3d(0, 1, 0)
                eulerRotation: Qt.vector3d(0, 0, 270)
                materials: [__materialLibrary__.black]

                // Output node: the only node that turns with the joint.
                Node {
                    position: Qt.vector3d(32, 45, 45)
                    eulerRotation: Qt.vector3d(motor7090.motorAngle, 0, 0)

                    MyModel {
                        id: modelPart3
                        source: "meshes/Motor70_90/motor7090_part3.mesh"
                        position: Qt.vector3d(0, -35, -35)
                        eulerRotation: Qt.vector3d(0, 0, 90)
                        materials: [__materialLibrary__.white]

                        Node {
                            id: forInterface
                            property alias root: motor7090
                            position: Qt.vector3d(35, 0, 35)
                            eulerRotation: Qt.vector3d(180, 80, 0)
                        }
                    }
                }

                MyModel {
                    id: modelPart_zhoucheng
                    source: "meshes/Motor70_80/motor7080_zhoucheng.mesh"
                    position: Qt.vector3d(19.5, 5, 5)
                    eulerRotation: Qt.vector3d(0, 0, 90)
                    scale: Qt.vector3d(1.125, 1.125, 1.125)
                    materials: [__materialLibrary__.black]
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
            duration: motor7090.animationDuration
            easing.type: Easing.Linear
        }
    }
}
