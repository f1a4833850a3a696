import QtQuick
import QtQuick3D

// A rigid part of the humanoid model, the one arm part drawn in grey.
Node {
    id: node

    Node {
        id: _STL_BINARY_
        objectName: "<STL_BINARY>"
        Model {
            id: model
            source: "meshes/R_ELBOW_P_S.mesh"
            materials: [defaultMaterial_material]
        }
    }
    Node {
        id: __materialLibrary__
        PrincipledMaterial {
            id: defaultMaterial_material
            objectName: "DefaultMaterial"
            baseColor: "#ff7f7f7f"
        }
    }
}
