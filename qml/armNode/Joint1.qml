import QtQuick3D

ArmLink { meshSource: "meshes/node1.mesh" }
