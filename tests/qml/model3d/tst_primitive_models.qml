import QtQuick
import QtQuick3D
import QtTest
import "qrc:/qml/UserDef"
import "ModelTestSupport.js" as S
import "qrc:/qml/components"

// The primitive joint, stick and corner link of qml/UserDef (not the model3D link of the same
// name): stack heights, restore nodes that leave attached models unscaled, and the corner's
// placement from its lengths.
Item {
    width: 320
    height: 240

    View3D {
        anchors.fill: parent
        PerspectiveCamera { position: Qt.vector3d(0, 100, 500) }
        DirectionalLight {}
        Node { id: scene }
    }

    GlobalConfig { id: gConfig }
    Component { id: cJoint; JointModel {} }
    Component { id: cStick; LinkModel {} }
    Component { id: cCorner; CornerLinkModel {} }
    Component { id: cMarker; Node {} }

    TestCase {
        name: "PrimitiveModels"
        when: windowShown

        function cylinders(node, out) {
            out = out || []
            for (var i = 0; i < node.children.length; ++i) {
                var c = node.children[i]
                if (String(c.source) === "#Cylinder")
                    out.push(c)
                if (c.children)
                    cylinders(c, out)
            }
            return out
        }

        function test_joint_stack_heights() {
            var j = createTemporaryObject(cJoint, scene)
            var heights = cylinders(j).map(function (c) { return Math.round(c.scenePosition.y * 1000) / 1000 })
            compare(heights, [0, 33, 63, 73, 93, 113, 126])
            compare(j.interFace.scenePosition.y, 126)
        }

        function test_joint_interface_data() {
            return [
                { tag: "angle 0, child above", angle: 0, at: [0, 10, 0], want: [0, 136, 0] },
                { tag: "angle 45, child out", angle: 45, at: [50, 0, 0], want: [50 * Math.SQRT1_2, 126, -50 * Math.SQRT1_2] },
                { tag: "angle 90, child out", angle: 90, at: [50, 0, 0], want: [0, 126, -50] }
            ]
        }
        function test_joint_interface(d) {
            var j = createTemporaryObject(cJoint, scene)
            j.angle = d.angle
            compare(j.interFace.eulerRotation.y, d.angle)
            var child = createTemporaryObject(cMarker, j.interFace, { position: Qt.vector3d(d.at[0], d.at[1], d.at[2]) })
            verify(S.vecNear(child.scenePosition, Qt.vector3d(d.want[0], d.want[1], d.want[2]), 1e-3),
                   S.vecText(child.scenePosition))
            verify(S.vecNear(child.sceneScale, Qt.vector3d(1, 1, 1), 1e-4), "unscaled " + S.vecText(child.sceneScale))
            // No cylinder turns with the angle.
            cylinders(j).forEach(function (c) { compare(c.eulerRotation.y, 0) })
        }

        function test_joint_position_moves_the_stack() {
            var j = createTemporaryObject(cJoint, scene)
            j.position = Qt.vector3d(10, 0, 0)
            verify(S.vecNear(j.oriPosition, Qt.vector3d(10, 0, 0), 1e-4))
            verify(S.vecNear(j.interFace.scenePosition, Qt.vector3d(10, 126, 0), 1e-3))
        }

        function test_stick_data() {
            return [
                { tag: "default", length: 200, scale: [2, 0.1, 0.4] },
                { tag: "50", length: 50, scale: [0.5, 0.1, 0.4] },
                { tag: "0 counts as one unit", length: 0, scale: [0.01, 0.1, 0.4] }
            ]
        }
        function test_stick(d) {
            var s = createTemporaryObject(cStick, scene, { length: d.length })
            verify(S.vecNear(s.scale, Qt.vector3d(d.scale[0], d.scale[1], d.scale[2]), 1e-6), S.vecText(s.scale))
            var end = s.interFace
            verify(S.vecNear(end.sceneScale, Qt.vector3d(1, 1, 1), 1e-4), "restore " + S.vecText(end.sceneScale))
            verify(S.vecNear(end.scenePosition, Qt.vector3d(0, 0, 0), 1e-6), "at the centre")
        }

        function test_corner_data() {
            return [
                { tag: "defaults", set: {}, centre: [95, 95, 0] },
                { tag: "base 100", set: { baseLen: 100 }, centre: [45, 95, 0] },
                { tag: "turned 100", set: { turnLen: 100 }, centre: [95, 45, 0] },
                { tag: "offset 0", set: { turnOffset: 0 }, centre: [100, 100, 0] }
            ]
        }
        function test_corner(d) {
            var c = createTemporaryObject(cCorner, scene)
            for (var k in d.set)
                c[k] = d.set[k]
            var f = c.interFace
            verify(S.vecNear(f.scenePosition, Qt.vector3d(d.centre[0], d.centre[1], d.centre[2]), 1e-3),
                   S.vecText(f.scenePosition))
            // Turned a quarter about z and unscaled: 10 up in its frame is 10 towards -x.
            var child = createTemporaryObject(cMarker, f, { position: Qt.vector3d(0, 10, 0) })
            verify(S.vecNear(child.scenePosition, Qt.vector3d(d.centre[0] - 10, d.centre[1], 0), 1e-3),
                   S.vecText(child.scenePosition))
        }

        function test_corner_colour() {
            var c = createTemporaryObject(cCorner, scene)
            var sticks = []
            for (var i = 0; i < c.children.length; ++i)
                if (c.children[i].length !== undefined)
                    sticks.push(c.children[i])
            compare(sticks.length, 2)
            sticks.forEach(function (s) { compare(String(s.materials[0].diffuseColor), "#ffffff") })
            c.materialColor = "black"
            sticks.forEach(function (s) { compare(String(s.materials[0].diffuseColor), "#000000") })
        }
    }
}
