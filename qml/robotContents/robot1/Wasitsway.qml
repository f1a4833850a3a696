// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick3D

// A waist part drawn in grey; no model places it.
Node {
    id: node

    PrincipledMaterial {
        id: defaultMaterial_material
        objectName: "DefaultMaterial"
        baseColor: "#ff7f7f7f"
    }

    Node {
        id: _STL_BINARY_
        objectName: "<STL_BINARY>"
        Model {
            id: model
            source: "meshes/Wasitsway.mesh"
            materials: [defaultMaterial_material]
        }
    }
}
