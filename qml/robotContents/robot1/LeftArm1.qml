// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick3D

// The humanoid's left arm alone, as the waist carries it; no model places it.
Node {
    id: leftArm

    property double rotation1: 0
    property double rotation2: 0
    readonly property alias la1_position: left_arm01.scenePosition
    readonly property alias la2_position: left_arm02.scenePosition

    Model {
        L_SHOULDER_P_S {
            id: left_arm01
            position: Qt.vector3d(0, 0.057223, 0.262)
            eulerRotation: Qt.vector3d(0, -leftArm.rotation1, 0)
            L_SHOULDER_R_S {
                position: Qt.vector3d(0.035, 0.0765, 0)
                L_SHOULDER_Y_S {
                    position: Qt.vector3d(-0.035, 0.017911, -0.12785)
                    L_ELBOW_P_S1 {
                        id: left_arm02
                        position: Qt.vector3d(0, 0.0305, -0.1209)
                        eulerRotation: Qt.vector3d(0, leftArm.rotation2, 0)
                        scale: Qt.vector3d(1, 1, 1)
                    }
                }
            }
        }
    }
}
