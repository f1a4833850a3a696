import QtQuick
import QtQuick3D

// A rigid part of the humanoid model; its holder places, turns and scales it.
Node {
    id: node

    Node {
        id: _STL_BINARY_
        objectName: "<STL_BINARY>"
        Model {
            id: model
            source: "meshes/L_SHOULDER_P_S.mesh"
            materials: [
                PrincipledMaterial {
                    id: material
                    baseColor: "#E8E8E8"
                    metalness: 0.5
                    roughness: 0.4
                }
            ]
        }
    }
}
