// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick3D

Node {
    id: node

    Node {
        id: _STL_BINARY_
        objectName: "<STL_BINARY>"
        Model {
            id: model
            source: "61704-2Z-TELVUN.mesh"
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
