import QtQuick
import QtQuick3D

// The arm's node tree: each joint node the child of the one before, turned about its own z by
// the joint's angle plus the link's fixed offset.
Node {
    id: arm

    property double rotation1: 0
    property double rotation2: 0
    property double rotation3: 0
    property double rotation4: 0
    property double rotation5: 0
    property double rotation6: 0
    property double arm_rotation: 0
    property bool posShow: true

    readonly property alias j1_position: arm1.scenePosition
    readonly property alias j2_position: arm2.scenePosition
    readonly property alias j3_position: arm3.scenePosition
    readonly property alias j4_position: arm4.scenePosition
    readonly property alias j5_position: arm5.scenePosition
    readonly property alias j6_position: arm6.scenePosition
    property alias z_position: axises_.z
    property alias y_position: axises_.y

    Model {
        objectName: "group"
        Base {
            id: base
            objectName: "base"
            eulerRotation: Qt.vector3d(-90, arm.arm_rotation, 0)
            scale: Qt.vector3d(3.2, 3.2, 3.2)

            Joint1 {
                id: arm1
                objectName: "arm1"
                position: Qt.vector3d(-0.026, 0.31, 71.08119)
                eulerRotation: Qt.vector3d(-1.83728, 0, arm.rotation1)

                Joint2 {
                    id: arm2
                    objectName: "arm2"
                    position: Qt.vector3d(2.203, 63.57, 41.46388)
                    eulerRotation: Qt.vector3d(-89.58931, 0, arm.rotation2 + 180)

                    Joint3 {
                        id: arm3
                        objectName: "arm3"
                        position: Qt.vector3d(-1.264, 189.642, -29.05955)
                        eulerRotation: Qt.vector3d(0, 180, arm.rotation3 + 180)

                        Joint4 {
                            id: arm4
                            objectName: "arm4"
                            position: Qt.vector3d(0.187, -63.878, 33.72561)
                            eulerRotation: Qt.vector3d(90, 0, arm.rotation4 + 180)

                            Joint5 {
                                id: arm5
                                objectName: "arm5"
                                position: Qt.vector3d(-1.269, 30.073, 124.25211)
                                eulerRotation: Qt.vector3d(90, 0, arm.rotation5 + 180)

                                Joint6 {
                                    id: arm6
                                    objectName: "arm6"
                                    position: Qt.vector3d(0.209, -62.277, 35.50696)
                                    eulerRotation: Qt.vector3d(-90, -0.00005, arm.rotation6 + 10)

                                    Axises {
                                        id: axises_
                                        objectName: "axises_"
                                        position: Qt.vector3d(-3.665, -7.013, -20.58777)
                                        eulerRotation: Qt.vector3d(90, 0, 90)
                                        scale: Qt.vector3d(0.5, 0.5, 0.5)
                                        visible: arm.posShow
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
