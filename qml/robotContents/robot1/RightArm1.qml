import QtQuick
import QtQuick3D

// The humanoid's right arm: shoulder and elbow, angles in degrees.
Node {
    id: rightarm

    property double rotation1: 0
    property double rotation2: 0
    readonly property alias ra1_position: r_arm_joint1.scenePosition
    readonly property alias ra2_position: r_arm_joint2.scenePosition

    Model {
        R_SHOULDER_P_S {
            id: r_arm_joint1
            position: Qt.vector3d(0, -0.13178, 0.262)
            eulerRotation: Qt.vector3d(0, -rightarm.rotation1, 0)
            scale: Qt.vector3d(100, 100, 100)
            R_SHOULDER_R_S {
                position: Qt.vector3d(0.035, -0.0765, 0)
                R_SHOULDER_Y_S {
                    position: Qt.vector3d(-0.035, -0.03, -0.12742)
                    R_ELBOW_P_S {
                        id: r_arm_joint2
                        position: Qt.vector3d(0, -0.02, -0.1209)
                        eulerRotation: Qt.vector3d(0, -rightarm.rotation2, 0)
                    }
                }
            }
        }
    }
}
