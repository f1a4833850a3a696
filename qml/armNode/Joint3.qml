import QtQuick3D

ArmLink { meshSource: "meshes/_STL_BINARY_1.mesh" }
