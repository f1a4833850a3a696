import QtQuick
import QtQuick3D

// The humanoid's pelvis and waist, which carry the left arm (shoulder and elbow, degrees).
Node {
    id: waist

    property double rotation1: 0
    property double rotation2: 0
    readonly property alias la1_position: left_arm01.scenePosition
    readonly property alias la2_position: left_arm02.scenePosition

    Model {
        Pelvis_S1 {
            position: Qt.vector3d(-13.5, -1, 14)
            scale: Qt.vector3d(100, 100, 100)
            Waist_R_S {
                position: Qt.vector3d(0.0597, 0, 0.065)
                Waist_Y_S {
                    position: Qt.vector3d(0.047, 0, 0.0247)
                    Waist_P_S {
                        position: Qt.vector3d(0, 0.037277, 0.0623)
                        L_SHOULDER_P_S {
                            id: left_arm01
                            position: Qt.vector3d(0, 0.057223, 0.262)
                            eulerRotation: Qt.vector3d(0, -waist.rotation1, 0)
                            L_SHOULDER_R_S {
                                position: Qt.vector3d(0.035, 0.0765, 0)
                                L_SHOULDER_Y_S {
                                    position: Qt.vector3d(-0.035, 0.017911, -0.12785)
                                    L_ELBOW_P_S1 {
                                        id: left_arm02
                                        position: Qt.vector3d(0, 0.0305, -0.1209)
                                        eulerRotation: Qt.vector3d(0, waist.rotation2, 0)
                                        scale: Qt.vector3d(1, 1, 1)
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
