import QtQuick
import QtQuick3D

// One link of the arm: a mesh with one principled material, as the link documents share it.
Node {
    id: link

    property url meshSource
    property alias baseColor: defaultMaterial.baseColor

    Node {
        objectName: "<STL_BINARY>"
        Model {
            objectName: "mesh"
            source: link.meshSource
            materials: [defaultMaterial]
        }
    }
    Node {
        id: __materialLibrary__
        PrincipledMaterial {
            id: defaultMaterial
            objectName: "DefaultMaterial"
            roughness: 0.2
        }
    }
}
