import QtQuick
import QtQuick3D
import QtQuick3D.Helpers
import "model3D"

// The hand page's 3D hand: the left-hand model on a base plate, four lights and a camera that a
// sideways drag turns around the hand. The six angles go to the model unchanged.
Rectangle {
    id: root

    property alias littlePos: handmodel.littlePos
    property alias ringPos: handmodel.ringPos
    property alias midPos: handmodel.midPos
    property alias indexPos: handmodel.indexPos
    property alias thumbdownPos: handmodel.thumbdownPos
    property alias thumbupPos: handmodel.thumbupPos
    property bool isDrag: true
    readonly property alias handModel: handmodel
    readonly property alias orbitCamera: camera
    readonly property alias orbitNode: node
    readonly property alias environment: sceneEnvironment
    readonly property alias basePlateMaterial: basePlateMaterial
    readonly property alias controller: controller

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: "transparent"

    View3D {
        id: view3d
        objectName: "view3d"
        anchors.fill: parent

        environment: SceneEnvironment {
            id: sceneEnvironment
            backgroundMode: SceneEnvironment.Color
            clearColor: "transparent"
            antialiasingQuality: view3dImageQuality.getAntialiasingQuality()
            // Nothing to smooth while another page is shown.
            antialiasingMode: view3d.visible ? view3dImageQuality.getAntialiasingMode() : SceneEnvironment.NoAA
        }

        Model {
            id: groupModel
            Model {
                id: basePlate
                objectName: "basePlate"
                source: "#Cube"
                scale: Qt.vector3d(1.5, 0.01, 1.5)
                position: Qt.vector3d(0, -117, 0)
                materials: [
                    DefaultMaterial {
                        id: basePlateMaterial
                        diffuseColor: !gConfig.currentTheme ? "#292929" : "white"
                    }
                ]
            }
            HandLeft {
                id: handmodel
                objectName: "handmodel"
                position: Qt.vector3d(0, -117, 0)
            }
        }

        Node {
            id: node
            objectName: "orbitNode"
            PerspectiveCamera {
                id: camera
                objectName: "camera"
                position: Qt.vector3d(0, -20, 230)
            }
        }

        DirectionalLight { eulerRotation: Qt.vector3d(-90, 0, 0) }
        DirectionalLight { eulerRotation: Qt.vector3d(10, -70, 0) }
        DirectionalLight { eulerRotation: Qt.vector3d(10, 120 - 70, 0) }
        DirectionalLight { eulerRotation: Qt.vector3d(10, 240 - 70, 0) }

        OrbitCameraController {
            id: controller
            objectName: "orbitController"
            anchors.fill: parent
            camera: camera
            origin: node
            xSpeed: 1
            ySpeed: 0
            enabled: root.isDrag
        }
    }
}
