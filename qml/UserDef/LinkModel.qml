import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtQuick3D

// A stick drawn from one primitive; its interface node sits at the stick's centre, unscaled.
Model {
    id: stick

    property int length: 200
    property color materialColor: gConfig.primitiveStickColor
    property alias interFace: stickEnd
    property alias oriPosition: stick.scenePosition

    source: "#Cube"
    // A length of 0 counts as one unit: the restore node would otherwise scale by 100/0.
    scale: Qt.vector3d((length || 1)/100, 0.1, 0.4)
    materials: [
        DefaultMaterial {
            diffuseColor: stick.materialColor
        }
    ]

    Model {
        id: stickEnd
        scale: Qt.vector3d(100/(stick.length || 1), 1/0.1, 1/0.4)
    }
}
