import QtQuick
import QtQuick3D

// The humanoid's left leg: six joints from the hip down, angles in degrees.
Node {
    id: left_leg

    property double rotation1: 0
    property double rotation2: 0
    property double rotation3: 0
    property double rotation4: 0
    property double rotation5: 0
    property double rotation6: 0
    property vector3d ll1_position: leg_l1_link.scenePosition
    property vector3d ll2_position: leg_l2_joint.scenePosition
    readonly property alias ll3_position: leg_l3_joint.scenePosition
    readonly property alias ll4_position: leg_l4_joint.scenePosition
    readonly property alias ll5_position: leg_l5_joint.scenePosition
    readonly property alias ll6_position: leg_l6_joint.scenePosition

    Model {
        L_HIP_Y_S {
            id: leg_l1_link
            position: Qt.vector3d(0.092, 0.105, 0.0005)
            eulerRotation: Qt.vector3d(0, 0, left_leg.rotation1)
            scale: Qt.vector3d(100, 100, 100)
            Node {
                position: Qt.vector3d(0, 0, 0)
                eulerRotation: Qt.vector3d(0, left_leg.rotation2, 0)
                L_HIP_R_S {
                    id: leg_l2_joint
                    position: Qt.vector3d(-0.074, 0, -0.0905)
                    eulerRotation: Qt.vector3d(0, 0, 0)
                    L_HIP_P_S {
                        id: leg_l3_joint
                        position: Qt.vector3d(0.074, -0.001, 0)
                        eulerRotation: Qt.vector3d(0, left_leg.rotation3, 0)
                        L_KNEE_P_S {
                            id: leg_l4_joint
                            position: Qt.vector3d(0, -0.0226, -0.42)
                            eulerRotation: Qt.vector3d(0, left_leg.rotation4, 0)
                            L_ANKLE_P_S {
                                id: leg_l5_joint
                                position: Qt.vector3d(0, 0.093572, -0.37)
                                eulerRotation: Qt.vector3d(0, left_leg.rotation5, 0)
                                L_ANKLE_R_S {
                                    id: leg_l6_joint
                                    position: Qt.vector3d(0.02595, -0.049, 0)
                                    eulerRotation: Qt.vector3d(left_leg.rotation6, 0, 0)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
