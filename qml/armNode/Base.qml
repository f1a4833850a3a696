import QtQuick3D

ArmLink {
    meshSource: "meshes/base.mesh"
    baseColor: "#f0f0f0"
}
