// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtQuick3D

// Two primitive sticks at a right angle; the second one's centre carries the interface node.
Node {
    id: cornerLink
    property color materialColor: gConfig.cornerLinkColor
    property real turnOffset: 5
    property alias baseLen: stickBase.length
    property alias turnLen: stickTurn.length
    property alias interFace: stickTurn.interFace
    property alias oriPosition: stickBase.oriPosition

    LinkModel {
        id: stickBase
        position: Qt.vector3d(0, 0, 0)
        materialColor: cornerLink.materialColor
    }
    LinkModel {
        id: stickTurn
        position: Qt.vector3d(stickBase.length/2 - cornerLink.turnOffset, stickTurn.length/2 - cornerLink.turnOffset, 0)
        eulerRotation: Qt.vector3d(0, 0, 90)
        materialColor: cornerLink.materialColor
    }
}
