import QtQuick
import QtQuick3D

Node {
    id: node
    property alias materials: model.materials

    Node {
        id: _STL_BINARY_
        objectName: "<STL_BINARY>"
        Model {
            id: model
            source: "Wj60_70_PRO_2_210_A0.mesh"
            materials: [
                defaultMaterial_material
            ]
        }
    }

    Node {
        id: __materialLibrary__
        PrincipledMaterial {
            id: defaultMaterial_material
            objectName: "DefaultMaterial"
        }
    }
}
