import QtQuick
import QtQuick3D

Node {
    id: linkUmodel

    property string type: "Link"
    property string subtype: "LinkUModel"
    property string objName: "noName"
    property var loaderObj: null
    property var modelObj: null
    property var oriPosition: Qt.vector3d(0, 0, 0)
    property alias interFace: forInterface
    // Links take picks only while the workspace builds the robot.
    property bool pickable: view3d.linkenable

    // One flag over all proxies, so a pick on any bar lights the whole link.
    readonly property bool isSelect: cubeBase.isSelect || cubeBase2.isSelect || cubeBase3.isSelect
    readonly property bool isPoint: cubeBase.isPoint || cubeBase2.isPoint || cubeBase3.isPoint

    property int linkLength: 50
    property int linkWidth: 30
    property int linkHeight: 5
    property int linkLength2: 100
    property int linkWidth2: 30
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

    Model {
        id: cubeBase
        property bool isSelect: false
        property bool isPoint: false
        property alias root: linkUmodel
        objectName: "LinkUCube"
        source: "#Cube"
        position: rod.position
        scale: rod.scale.plus(Qt.vector3d(0.02, 0.02, 0.02))
        pickable: linkUmodel.pickable
        materials: [__materialLibrary__.cube]
    }

    Model {
        id: cubeBase2
        property bool isSelect: false
        property bool isPoint: false
        property alias root: linkUmodel
        objectName: "RodUCube"
        source: "#Cube"
        position: rod2.position
        eulerRotation: rod2.eulerRotation
        scale: rod2.scale.plus(Qt.vector3d(0.02, 0.02, 0.02))
        pickable: linkUmodel.pickable
        materials: [__materialLibrary__.cube]
    }

    Model {
        id: cubeBase3
        property bool isSelect: false
        property bool isPoint: false
        property alias root: linkUmodel
        objectName: "RodUCube"
        source: "#Cube"
        position: rod3.position
        scale: rod3.scale.plus(Qt.vector3d(0.02, 0.02, 0.02))
        pickable: linkUmodel.pickable
        materials: [__materialLibrary__.cube]
    }

    Model {
        id: rod
        source: "#Cube"
        position: Qt.vector3d(-20 + linkLength/2, linkHeight/2, 0)
        scale: Qt.vector3d(linkLength/100, linkHeight/100, linkWidth/100)
        materials: [linkUmodel.getMaterial()]
    }

    Model {
        id: rod2
        source: "#Cube"
        position: Qt.vector3d(-20 + linkLength - linkHeight2/2, linkLength2/2, 0)
        eulerRotation: Qt.vector3d(0, 0, 90)
        scale: Qt.vector3d(linkLength2/100, linkHeight2/100, linkWidth2/100)
        materials: [linkUmodel.getMaterial()]
    }

    Model {
        id: rod3
        source: "#Cube"
        position: Qt.vector3d(-20 + linkLength/2, -linkHeight/2 + linkLength2, 0)
        scale: Qt.vector3d(linkLength/100, linkHeight/100, linkWidth/100)
        materials: [linkUmodel.getMaterial()]
    }

    Node {
        id: forInterface
        property alias root: linkUmodel
        position: Qt.vector3d(0, linkLength2 - 0.5, 0)
        eulerRotation: Qt.vector3d(0, 0, 0)
    }

    MaterialLibrary {
        id: __materialLibrary__
        isSelect: linkUmodel.isSelect
        isPoint: linkUmodel.isPoint
    }
}
