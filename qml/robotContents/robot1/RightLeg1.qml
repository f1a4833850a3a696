import QtQuick
import QtQuick3D

// The humanoid's right leg: six joints from the hip down, angles in degrees; the ankle pitch
// turns the other way round than the left one's.
Node {
    id: right_leg

    property double rotation1: 0
    property double rotation2: 0
    property double rotation3: 0
    property double rotation4: 0
    property double rotation5: 0
    property double rotation6: 0
    readonly property alias rl1_position: leg_r1_link.scenePosition
    readonly property alias rl2_position: leg_r2_joint.scenePosition
    readonly property alias rl3_position: leg_r3_joint.scenePosition
    readonly property alias rl4_position: leg_r4_joint.scenePosition
    readonly property alias rl5_position: leg_r5_joint.scenePosition
    readonly property alias rl6_position: leg_r6_joint.scenePosition

    Model {
        R_HIP_Y_S {
            id: leg_r1_link
            position: Qt.vector3d(0.1067, -0.105, 0)
            eulerRotation: Qt.vector3d(0, 0, right_leg.rotation1)
            scale: Qt.vector3d(100, 100, 100)
            Node {
                position: Qt.vector3d(0, 0, 0)
                eulerRotation: Qt.vector3d(0, right_leg.rotation2, 0)
                R_HIP_R_S {
                    id: leg_r2_joint
                    position: Qt.vector3d(-0.074, 0, -0.09)
                    R_HIP_P_S {
                        id: leg_r3_joint
                        position: Qt.vector3d(0.074, 0.0252, 0)
                        eulerRotation: Qt.vector3d(0, right_leg.rotation3, 0)
                        R_KNEE_P_S {
                            id: leg_r4_joint
                            position: Qt.vector3d(0, 0.022366, -0.42)
                            eulerRotation: Qt.vector3d(0, right_leg.rotation4, 0)
                            R_ANKLE_P_S {
                                id: leg_r5_joint
                                position: Qt.vector3d(0, -0.093266, -0.37)
                                eulerRotation: Qt.vector3d(0, -right_leg.rotation5, 0)
                                R_ANKLE_R_S {
                                    id: leg_r6_joint
                                    position: Qt.vector3d(0.0251, 0.0457, 0)
                                    eulerRotation: Qt.vector3d(right_leg.rotation6, 0, 0)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
