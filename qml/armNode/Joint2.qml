import QtQuick3D

ArmLink { meshSource: "meshes/j2.mesh" }
