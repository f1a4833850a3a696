import QtQuick
import QtQuick3D
import ".."
import "meshes/Motor60_70"

Node {
    id: motor6070

    property real motorAngle: 0
    property alias interFace: forInterface
    property string objName: "noName"
    property string type: "Joint"
    property string subtype: "KPL-WJ60-70"
    property var loaderObj: null
    property var modelObj: null
    property alias oriPosition: cubeBase.scenePosition
    property alias oriRotation: cubeBase.sceneRotation
    property int offset: 36
    property int animationDuration: 2000

    Model {
        id: cubeBase
        property bool isSelect: false
        property bool isPoint: false
        property alias root: motor6070
        objectName: "Motor6070Cube"
        source: "#Cylinder"
        position: Qt.vector3d(0, 35, 0)
        scale: Qt.vector3d(0.72, 0.7, 0.72)
        pickable: true
        materials: [__materialLibrary__.cube]
    }

    WJ6070_O330 {
        id: modelPart1
        position: Qt.vector3d(-35.5, 0.5, -35.5)
        eulerRotation: Qt.vector3d(0, 0, 0)
        materials: [__materialLibrary__.white]

        Wj60_70_PRO_2_110_A0 {
            position: Qt.vector3d(0, 40, 70)
            eulerRotation: Qt.vector3d(180, 0, 0)
            materials: [__materialLibrary__.white]

            Wdkt_17__IA1054G70 {
                position: Qt.vector3d(0, 0, 0)
                eulerRotation: Qt.vector3d(0, 0, -90)
                materials: [__materialLibrary__.black]

                Wj60_70_PRO_2_210_A0 {
                    position: Qt.vector3d(3, 70, 0)
                    eulerRotation: Qt.vector3d(0, 0, -90)
                    materials: [__materialLibrary__.white]

                    Wj60_70_PRO_2_240_A0 {
                        position: Qt.vector3d(7, 0.5, 7)
                        eulerRotation: Qt.vector3d(0, 0, 0)
                        materials: [__materialLibrary__.white]

                        // Output node: the only node that turns with the joint.
                        Node {
                            position: Qt.vector3d(28, 26, 28)
                            eulerRotation: Qt.vector3d(0, motor6070.motorAngle, 180)

                            Wj60_70_PRO_2_310_A0 {
                                position: Qt.vector3d(-28.5, 0, -28.5)
                                eulerRotation: Qt.vector3d(0, 0, 0)
                                materials: [__materialLibrary__.white]

                                Node {
                                    id: forInterface
                                    property alias root: motor6070
                                    position: Qt.vector3d(30, 0, 27.5)
                                    eulerRotation: Qt.vector3d(0, 180, 180)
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
            duration: motor6070.animationDuration
            easing.type: Easing.Linear
        }
    }
}
