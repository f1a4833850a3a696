import QtQuick3D

ArmLink {
    meshSource: "meshes/node4.mesh"
    baseColor: "#ebece9"
}
