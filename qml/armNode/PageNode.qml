import QtQuick
import QtQuick3D
import QtQuick3D.Helpers
import QtQuick3D.Physics

// The arm page's 3D view: the arm model on a floor under a perspective camera, a label at every
// joint, left drag to turn the arm, wheel to zoom, right button to fly the camera.
Rectangle {
    id: rq

    property double a11: 0
    property double a22: 0
    property double a33: 0
    property double a44: 0
    property double a55: 0
    property double a66: 0
    property bool showJoint: true
    property bool showPos: false
    property double sizeJoint: 30
    // The wheel shrinks the labels; below this they would vanish and then turn inside out.
    readonly property double sizeJointMin: 2
    property alias rot_y: cameraNode.eulerRotation.y

    width: 640
    height: 700
    color: gConfig.armBackgroundColor

    function wheelStep(angleDeltaY) {
        if (angleDeltaY > 0) {
            camera.x += 5
            sizeJoint = Math.max(sizeJointMin, sizeJoint - 0.5)
        } else {
            camera.x -= 5
            sizeJoint = sizeJoint + 0.5
        }
    }

    View3D {
        id: view3d
        objectName: "view3d"
        anchors.fill: parent
        anchors.margins: 0
        camera: camera

        environment: SceneEnvironment {
            clearColor: gConfig.armBackgroundColor
            backgroundMode: SceneEnvironment.Color
            antialiasingQuality: view3dImageQuality.getAntialiasingQuality()
            antialiasingMode: view3d.visible ? view3dImageQuality.getAntialiasingMode() : SceneEnvironment.NoAA
        }

        Node {
            id: scene

            PointLight {
                position: Qt.vector3d(650, 0, 350)
                quadraticFade: 0
                brightness: 0.3
            }
            DirectionalLight {
                position: Qt.vector3d(-2.349, 983.274, 16.72585)
                eulerRotation: Qt.vector3d(-90, 90, -180)
                brightness: 0.4
            }
            PointLight {
                position: Qt.vector3d(760, 0, 770)
                quadraticFade: 0
                brightness: 0.6
            }
            Node {
                id: cameraNode
                PerspectiveCamera {
                    id: camera
                    objectName: "camera"
                    position: Qt.vector3d(1134.448, 505.201, -170.20154)
                    eulerRotation: Qt.vector3d(-1.55519, 87.9988, -0.16023)
                    pivot.x: 200
                }
            }
            StaticRigidBody {
                position: Qt.vector3d(0, 0, 0)
                eulerRotation: Qt.vector3d(-90, 0, 0)
                collisionShapes: PlaneShape {}
                Model {
                    source: "#Rectangle"
                    scale: Qt.vector3d(10, 10, 10)
                    castsShadows: false
                    receivesShadows: true
                    materials: PrincipledMaterial {}
                }
            }
            Arm {
                id: robotArm
                objectName: "robotArm"
                scale: Qt.vector3d(0.4, 0.4, 0.4)
                posShow: rq.showPos
                rotation1: rq.a11
                rotation2: rq.a22
                rotation3: rq.a33
                rotation4: rq.a44
                rotation5: rq.a55
                rotation6: rq.a66
                Behavior on rotation1 { SmoothedAnimation { velocity: 100 } }
                Behavior on rotation2 { SmoothedAnimation { velocity: 60 } }
                Behavior on rotation3 { SmoothedAnimation { velocity: 60 } }
                Behavior on rotation4 { SmoothedAnimation { velocity: 50 } }
                Behavior on rotation5 { SmoothedAnimation { velocity: 50 } }
                Behavior on rotation6 { SmoothedAnimation { velocity: 50 } }
            }
            PointLight {
                position: Qt.vector3d(-700, 550, -550)
                quadraticFade: 0
                brightness: 1
            }
        }

        NodeIndicator {
            id: node_j1
            objectName: "node_j1"
            scenePosition: robotArm.j1_position
            label: qsTr("关节1:")
            labelback: rq.a11
            visible: rq.showJoint
            size: rq.sizeJoint * gConfig.sizeRate
        }
        NodeIndicator {
            id: node_j2
            objectName: "node_j2"
            scenePosition: robotArm.j2_position
            label: qsTr("关节2:")
            labelback: rq.a22
            visible: rq.showJoint
            size: rq.sizeJoint * gConfig.sizeRate
        }
        NodeIndicator {
            objectName: "node_j3"
            scenePosition: robotArm.j3_position
            label: qsTr("关节3:")
            labelback: rq.a33
            visible: rq.showJoint
            size: rq.sizeJoint * gConfig.sizeRate
        }
        NodeIndicator {
            objectName: "node_j4"
            scenePosition: robotArm.j4_position
            label: qsTr("关节4:")
            labelback: rq.a44
            visible: rq.showJoint
            size: rq.sizeJoint * gConfig.sizeRate
        }
        NodeIndicator {
            objectName: "node_j5"
            scenePosition: robotArm.j5_position
            label: qsTr("关节5:")
            labelback: rq.a55
            visible: rq.showJoint
            size: rq.sizeJoint * gConfig.sizeRate
        }
        NodeIndicator {
            id: node6
            objectName: "node_j6"
            scenePosition: robotArm.j6_position
            label: qsTr("关节6:")
            labelback: rq.a66
            visible: rq.showJoint
            size: rq.sizeJoint * gConfig.sizeRate
        }

        WasdController {
            id: wasd_control
            controlledObject: camera
            acceptedButtons: Qt.RightButton
            forwardSpeed: 1
            backSpeed: 1
            leftSpeed: 1
            rightSpeed: 1
            upSpeed: 1
            downSpeed: 1
        }

        MouseArea {
            id: mouseArea
            objectName: "mouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            property int cx: 0
            property int cy: 0
            onPressed: function (mouse) {
                cx = mouse.x
                cy = mouse.y
            }
            onPositionChanged: function (mouse) {
                robotArm.arm_rotation += mouse.y - cy
                cx = mouse.x
                cy = mouse.y
            }
            onWheel: function (wheel) { rq.wheelStep(wheel.angleDelta.y) }
        }
    }
}
