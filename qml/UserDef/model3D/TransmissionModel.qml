import QtQuick
import QtQuick3D

Node {
    id: transmissionModel

    property string type: "Link"
    property string subtype: "Transmission"
    property string objName: "noName"
    property var loaderObj: null
    property var modelObj: null
    property var oriPosition: Qt.vector3d(0, 0, 0)
    property alias interFace: forInterface
    // Links take picks only while the workspace builds the robot.
    property bool pickable: view3d.linkenable

    // The driving joint's angle; anything without one (origin node, hand, plain link) drives 0.
    property var motorObj: null
    property real motorAngle: motorObj && typeof motorObj.motorAngle === "number" ? motorObj.motorAngle : 0
    readonly property bool isSelect: cubeBase.isSelect || cubeBase2.isSelect || cubeBase3.isSelect
                                     || cylinderBase.isSelect
    readonly property bool isPoint: cubeBase.isPoint || cubeBase2.isPoint || cubeBase3.isPoint
                                    || cylinderBase.isPoint

    property int linkLength: 7
    property int linkWidth: 4
    property int linkHeight: 4
    property int linkLength2: 100
    property int linkWidth2: 10
    property int linkHeight2: 5
    property double transRate: 1.0
    property int materialIndex: 0
    property int materialCount: 2

    function getMaterial() {
        return __materialLibrary__.pick(materialIndex, materialCount)
    }
    function changeMaterial() {
        materialIndex = (materialIndex + 1) % materialCount
    }

    Node {
        id: cubeNode
        position: modelNode.position
        eulerRotation: modelNode.eulerRotation

        Model {
            id: cubeBase
            property bool isSelect: false
            property bool isPoint: false
            property alias root: transmissionModel
            objectName: "TransmissionCube"
            source: "#Cube"
            position: rod.position
            scale: rod.scale.plus(Qt.vector3d(0.02, 0.02, 0.02))
            pickable: transmissionModel.pickable
            materials: [__materialLibrary__.cube]
        }

        Model {
            id: cubeBase2
            property bool isSelect: false
            property bool isPoint: false
            property alias root: transmissionModel
            objectName: "TransmissionCube"
            source: "#Cube"
            position: rod2.position
            eulerRotation: rod2.eulerRotation
            scale: rod2.scale.plus(Qt.vector3d(0.02, 0.02, 0.02))
            pickable: transmissionModel.pickable
            materials: [__materialLibrary__.cube]
        }

        Model {
            id: cubeBase3
            property bool isSelect: false
            property bool isPoint: false
            property alias root: transmissionModel
            objectName: "TransmissionCube"
            source: "#Cube"
            position: rod3.position
            scale: rod3.scale.plus(Qt.vector3d(0.02, 0.02, 0.02))
            pickable: transmissionModel.pickable
            materials: [__materialLibrary__.cube]
        }

        Model {
            id: cylinderBase
            property bool isSelect: false
            property bool isPoint: false
            property alias root: transmissionModel
            objectName: "TransmissionCube"
            source: "#Cylinder"
            position: cylinder.position
            eulerRotation: cylinder.eulerRotation
            scale: cylinder.scale.plus(Qt.vector3d(0.02, 0.02, 0.02))
            pickable: transmissionModel.pickable
            materials: [__materialLibrary__.cube]
        }
    }

    Node {
        id: modelNode
        position: Qt.vector3d(0, 20, 0)
        eulerRotation: Qt.vector3d(0, -transmissionModel.motorAngle, 90)

        Model {
            id: rod
            source: "#Cube"
            position: Qt.vector3d(-20 + linkLength/2, linkHeight/2, 0)
            scale: Qt.vector3d(linkLength/100, linkHeight/100, linkWidth/100)
            materials: [transmissionModel.getMaterial()]
        }

        Model {
            id: rod2
            source: "#Cube"
            position: Qt.vector3d(-20 + linkLength - linkHeight2/2, linkLength2/2, 0)
            eulerRotation: Qt.vector3d(0, 0, 90)
            scale: Qt.vector3d(linkLength2/100, linkHeight2/100, linkWidth2/100)
            materials: [transmissionModel.getMaterial()]
        }

        Model {
            id: rod3
            source: "#Cube"
            position: Qt.vector3d(-20 + linkLength/2, -linkHeight/2 + linkLength2, 0)
            scale: Qt.vector3d(linkLength/100, linkHeight/100, linkWidth/100)
            materials: [transmissionModel.getMaterial()]
        }

        // Output disc: turns by the joint's angle times the ratio.
        Model {
            id: cylinder
            source: "#Cylinder"
            position: Qt.vector3d(-21, linkLength2, 0)
            eulerRotation: Qt.vector3d(transmissionModel.motorAngle * transmissionModel.transRate, 0, 90)
            scale: Qt.vector3d(0.3, 0.02, 0.3)
            materials: [transmissionModel.getMaterial()]
        }

        Node {
            id: forInterface
            property alias root: transmissionModel
            position: cylinder.position
            eulerRotation: cylinder.eulerRotation
        }
    }

    MaterialLibrary {
        id: __materialLibrary__
        isSelect: transmissionModel.isSelect
        isPoint: transmissionModel.isPoint
    }
}
