import QtQuick
import QtQuick3D

Node {
    id: cylindermodel

    property string type: "Link"
    property string subtype: "CylinderModel"
    property string objName: "noName"
    property var loaderObj: null
    property var modelObj: null
    property var oriPosition: Qt.vector3d(0, 0, 0)
    property alias interFace: forInterface
    // Links take picks only while the workspace builds the robot.
    property bool pickable: view3d.linkenable

    property int linkLength: 60
    property int linkWidth: 60
    property int linkHeight: 100
    property int linkLength2: 0
    property int linkWidth2: 0
    property int linkHeight2: 0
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
        property alias root: cylindermodel
        objectName: "CylinderCube"
        source: "#Cylinder"
        position: rod.position
        scale: rod.scale.plus(Qt.vector3d(0.02, 0.02, 0.02))
        pickable: cylindermodel.pickable
        materials: [__materialLibrary__.cube]
    }

    Model {
        id: rod
        source: "#Cylinder"
        position: Qt.vector3d(0, linkHeight/2, 0)
        scale: Qt.vector3d(linkLength/100, linkHeight/100, linkWidth/100)
        materials: [cylindermodel.getMaterial()]
    }

    Node {
        id: forInterface
        property alias root: cylindermodel
        position: Qt.vector3d(0, linkHeight, 0)
        eulerRotation: Qt.vector3d(0, 0, 0)
    }

    MaterialLibrary {
        id: __materialLibrary__
        isSelect: cubeBase.isSelect
        isPoint: cubeBase.isPoint
    }
}
