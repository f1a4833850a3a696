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
            source: "WJ60-70-PRO-2-310-A0.mesh"
            materials: [
                defaultMaterial_material
            ]
        }
    }
}
