import QtQuick3D

ArmLink { meshSource: "meshes/j6.mesh" }
