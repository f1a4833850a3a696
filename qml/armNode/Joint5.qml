import QtQuick3D

// The same link as joint 3.
ArmLink { meshSource: "meshes/_STL_BINARY_1.mesh" }
