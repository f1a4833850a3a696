import QtQuick
import QtQuick3D
import QtQuick3D.Helpers
import "../robot1"
import "../../armNode"
import LabelSpread 1.0

// The live 3D picture of the humanoid: the model posed from 16 joint angles in radians, a label
// with the angle in degrees at every driven joint, and a free camera on the keys and left mouse.
View3D {
    id: v3d

    property double llrotation1: 0
    property double llrotation2: 0
    property double llrotation3: 0
    property double llrotation4: 0
    property double llrotation5: 0
    property double llrotation6: 0
    property double rlrotation1: 0
    property double rlrotation2: 0
    property double rlrotation3: 0
    property double rlrotation4: 0
    property double rlrotation5: 0
    property double rlrotation6: 0
    property double larotation1: 0
    property double larotation2: 0
    property double rarotation1: 0
    property double rarotation2: 0
    property double sizeJoint: 20
    // Joints that stand close together on the screen (the hips, the ankles, an arm beside the
    // body) keep their labels apart and off the other joints' rings: each label's place beside its
    // ring ({offset, right}), in the order of `labelNodes`. A joint out of sight takes no place.
    readonly property var labelNodes: [llnode1, llnode2, llnode3, llnode4, llnode5, llnode6, ranode1, ranode2, lanode1, lanode2, rlnode1, rlnode2, rlnode3, rlnode4, rlnode5, rlnode6]
    readonly property var labelPlaces: labelSpread.placeBeside(
        labelNodes.map(function (n) { return n.labelSize }),
        labelNodes.map(function (n) {
            var p = n.screenPosition
            return n.visible ? Qt.rect(p.x - n.size / 2, p.y - n.size / 2, n.size, n.size) : Qt.rect(0, 0, 0, 0)
        }))
    function labelPlace(i) { return labelPlaces[i] || { offset: 0, right: false } }

    function degrees(rad) { return rad * 180 / Math.PI }
    function label(rad) { return degrees(rad).toFixed(2) }

    // Roll, pitch and yaw in degrees of a rotation quaternion; the pitch term is clamped, so a
    // quaternion a rounding off a quarter turn gives 90 rather than NaN.
    function quaternionToEuler(qw, qx, qy, qz) {
        var roll = Math.atan2(2 * (qw * qx + qy * qz), 1 - 2 * (qx * qx + qy * qy))
        var t = 2 * (qw * qy - qz * qx)
        t = Math.max(-1, Math.min(1, t))
        var pitch = Math.asin(t)
        var yaw = Math.atan2(2 * (qw * qz + qx * qy), 1 - 2 * (qy * qy + qz * qz))
        return Qt.vector3d(degrees(roll), degrees(pitch), degrees(yaw))
    }

    anchors.fill: parent
    anchors.leftMargin: 0
    anchors.rightMargin: 0
    anchors.topMargin: 0
    anchors.bottomMargin: 50
    camera: camera

    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        clearColor: "transparent"
        antialiasingQuality: view3dImageQuality.getAntialiasingQuality()
        antialiasingMode: v3d.visible ? view3dImageQuality.getAntialiasingMode() : SceneEnvironment.NoAA
    }

    AxisHelper {
        objectName: "axisHelper"
        eulerRotation: Qt.vector3d(-90, 0, -90)
        enableXYGrid: view3dImageQuality.gridVisibleNum === 1
        enableXZGrid: false
    }

    Node {
        id: scene

        PointLight {
            position: Qt.vector3d(650, 0, 350)
            brightness: 0.3
            quadraticFade: 0
        }
        DirectionalLight {
            position: Qt.vector3d(-2.349, 983.274, 16.72585)
            eulerRotation: Qt.vector3d(-90, 90, -180)
            brightness: 0.9
        }
        PointLight {
            position: Qt.vector3d(760, 0, 770)
            brightness: 0.6
            quadraticFade: 0
        }
        Node {
            id: cameraNode
            PerspectiveCamera {
                id: camera
                objectName: "camera"
                position: Qt.vector3d(260, 380, 2100)
                pivot: Qt.vector3d(200, 0, 0)
            }
        }
        Node {
            id: robotModel
            objectName: "robotModel"
            eulerRotation: Qt.vector3d(-90, 0, -90)
            Node {
                id: robot1
                Model {
                    id: waist_model
                    position: Qt.vector3d(100, -530, 510)
                    Waist1 {
                        id: wasitlarm
                        objectName: "wasitlarm"
                        position: Qt.vector3d(0, 650, 100)
                        scale: Qt.vector3d(8, 8, 8)
                        rotation1: v3d.degrees(v3d.larotation1)
                        rotation2: v3d.degrees(v3d.larotation2)
                        Node {
                            Model {
                                id: rightarm_model
                                position: Qt.vector3d(-4, -10, 56)
                                eulerRotation: Qt.vector3d(0, 0, 0)
                                RightArm1 {
                                    id: rarm
                                    objectName: "rarm"
                                    scale: Qt.vector3d(1, 1, 1)
                                    rotation1: v3d.degrees(v3d.rarotation1)
                                    rotation2: v3d.degrees(v3d.rarotation2)
                                    Node {
                                        Model {
                                            id: rightleg_model
                                            position: Qt.vector3d(0, -1, -35)
                                            eulerRotation: Qt.vector3d(0, 0, 0)
                                            RightLeg1 {
                                                id: rleg
                                                objectName: "rleg"
                                                scale: Qt.vector3d(1, 1, 1)
                                                rotation1: v3d.degrees(v3d.rlrotation1)
                                                rotation2: v3d.degrees(v3d.rlrotation2)
                                                rotation3: v3d.degrees(v3d.rlrotation3)
                                                rotation4: v3d.degrees(v3d.rlrotation4)
                                                rotation5: v3d.degrees(v3d.rlrotation5)
                                                rotation6: v3d.degrees(v3d.rlrotation6)
                                                Node {
                                                    Model {
                                                        id: leftleg_model
                                                        position: Qt.vector3d(0, 18, 0)
                                                        eulerRotation: Qt.vector3d(0, 0, 0)
                                                        LeftLeg1 {
                                                            id: lleg
                                                            objectName: "lleg"
                                                            scale: Qt.vector3d(1, 1, 1)
                                                            rotation1: v3d.degrees(v3d.llrotation1)
                                                            rotation2: v3d.degrees(v3d.llrotation2)
                                                            rotation3: v3d.degrees(v3d.llrotation3)
                                                            rotation4: v3d.degrees(v3d.llrotation4)
                                                            rotation5: v3d.degrees(v3d.llrotation5)
                                                            rotation6: v3d.degrees(v3d.llrotation6)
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
                }
            }
        }
    }

    PointLight {
        position: Qt.vector3d(-700, 550, -550)
        brightness: 1
        quadraticFade: 0
    }

    LabelSpread { id: labelSpread }

    WasdController {
        id: wasd_control
        objectName: "wasd_control"
        controlledObject: camera
        acceptedButtons: Qt.LeftButton
        mouseEnabled: !mouseright.holdFlag
    }

    NodeIndicator {
        id: llnode1
        objectName: "llnode1"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(0).offset
        labelOnRight: v3d.labelPlace(0).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: lleg.ll1_position
        label: qsTr("l1:")
        labelback: v3d.label(v3d.llrotation1)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: llnode2
        objectName: "llnode2"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(1).offset
        labelOnRight: v3d.labelPlace(1).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: lleg.ll2_position
        label: qsTr("l2:")
        labelback: v3d.label(v3d.llrotation2)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: llnode3
        objectName: "llnode3"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(2).offset
        labelOnRight: v3d.labelPlace(2).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: lleg.ll3_position
        label: qsTr("l3:")
        labelback: v3d.label(v3d.llrotation3)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: llnode4
        objectName: "llnode4"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(3).offset
        labelOnRight: v3d.labelPlace(3).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: lleg.ll4_position
        label: qsTr("l4:")
        labelback: v3d.label(v3d.llrotation4)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: llnode5
        objectName: "llnode5"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(4).offset
        labelOnRight: v3d.labelPlace(4).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: lleg.ll5_position
        label: qsTr("l5:")
        labelback: v3d.label(v3d.llrotation5)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: llnode6
        objectName: "llnode6"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(5).offset
        labelOnRight: v3d.labelPlace(5).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: lleg.ll6_position
        label: qsTr("l6:")
        labelback: v3d.label(v3d.llrotation6)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: ranode1
        objectName: "ranode1"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(6).offset
        labelOnRight: v3d.labelPlace(6).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: rarm.ra1_position
        label: qsTr("rarm1:")
        labelback: v3d.label(v3d.rarotation1)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: ranode2
        objectName: "ranode2"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(7).offset
        labelOnRight: v3d.labelPlace(7).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: rarm.ra2_position
        label: qsTr("rarm2:")
        labelback: v3d.label(v3d.rarotation2)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: lanode1
        objectName: "lanode1"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(8).offset
        labelOnRight: v3d.labelPlace(8).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: wasitlarm.la1_position
        label: qsTr("larm1:")
        labelback: v3d.label(v3d.larotation1)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: lanode2
        objectName: "lanode2"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(9).offset
        labelOnRight: v3d.labelPlace(9).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: wasitlarm.la2_position
        label: qsTr("larm2:")
        labelback: v3d.label(v3d.larotation2)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: rlnode1
        objectName: "rlnode1"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(10).offset
        labelOnRight: v3d.labelPlace(10).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: rleg.rl1_position
        label: qsTr("rl1:")
        labelback: v3d.label(v3d.rlrotation1)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: rlnode2
        objectName: "rlnode2"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(11).offset
        labelOnRight: v3d.labelPlace(11).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: rleg.rl2_position
        label: qsTr("rl2:")
        labelback: v3d.label(v3d.rlrotation2)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: rlnode3
        objectName: "rlnode3"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(12).offset
        labelOnRight: v3d.labelPlace(12).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: rleg.rl3_position
        label: qsTr("rl3:")
        labelback: v3d.label(v3d.rlrotation3)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: rlnode4
        objectName: "rlnode4"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(13).offset
        labelOnRight: v3d.labelPlace(13).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: rleg.rl4_position
        label: qsTr("rl4:")
        labelback: v3d.label(v3d.rlrotation4)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: rlnode5
        objectName: "rlnode5"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(14).offset
        labelOnRight: v3d.labelPlace(14).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: rleg.rl5_position
        label: qsTr("rl5:")
        labelback: v3d.label(v3d.rlrotation5)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
    NodeIndicator {
        id: rlnode6
        objectName: "rlnode6"
        view3D: v3d
        labelOffsetY: v3d.labelPlace(15).offset
        labelOnRight: v3d.labelPlace(15).right
        valueWidth: 45 * gConfig.sizeRate
        scenePosition: rleg.rl6_position
        label: qsTr("rl6:")
        labelback: v3d.label(v3d.rlrotation6)
        size: v3d.sizeJoint * gConfig.sizeRate
    }
}
