import QtQuick
import QtQuick3D

// The materials every joint-module and link model owns: the pick proxy's selection look and the
// two metals of its parts. Each model instance gets its own three.
Node {
    property bool isSelect: false
    property bool isPoint: false
    readonly property alias cube: material_cube
    readonly property alias white: material_white
    readonly property alias black: material_black

    // A link's bar material for any index, so an edited workspace file never leaves a bar
    // without one: the index is taken modulo the count, negative ones counted from the end.
    function pick(index, count) {
        return ((index % count) + count) % count === 1 ? material_black : material_white
    }

    DefaultMaterial {
        id: material_cube
        objectName: ""
        diffuseColor: isPoint ? "green" : "#4169E1"
        opacity: isSelect ? 0.15 : 0
    }
    PrincipledMaterial {
        id: material_white
        objectName: "material_white"
        baseColor: "#E8E8E8"
        metalness: 0.5
        roughness: 0.4
    }
    PrincipledMaterial {
        id: material_black
        objectName: "material_black"
        baseColor: "#242424"
        metalness: 0.7
        roughness: 0.5
    }
}
