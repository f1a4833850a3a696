import QtQuick
import QtQuick3D

Node {
    id: node
    property alias materials: model.materials

    PrincipledMaterial {
        id: defaultMaterial_material
        objectName: "DefaultMaterial"
    }

    Node {
        id: _STL_BINARY_
        objectName: "<STL_BINARY>"
        Model {
            id: model
            source: "Wdkt_17__IA1054G70.mesh"
            materials: [
                defaultMaterial_material
            ]
        }
    }
}
