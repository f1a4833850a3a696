import QtQuick
import QtQuick3D
import QtTest
import "qrc:/qml/UserDef/model3D"
import "qrc:/qml/UserDef/model3D/meshes/Motor60_70"
import "ModelTestSupport.js" as S
import "../support"

// The seven joint-module models: contract values, the proxy's selection look, the angle
// animation, interface poses at the Parts' angles, and chains hung on the interface nodes.
Item {
    width: 400
    height: 300

    View3D {
        id: view
        anchors.fill: parent
        PerspectiveCamera { position: Qt.vector3d(0, 60, 300) }
        DirectionalLight {}
        Node { id: scene }
    }

    Component { id: c3040; Motor3040 {} }
    Component { id: c4052; Motor4052 {} }
    Component { id: c5060; Motor5060 {} }
    Component { id: c6070; Motor6070 {} }
    Component { id: c7080; Motor7080 {} }
    Component { id: c7090; Motor7090 {} }
    Component { id: c100120; Motor100120 {} }
    Component { id: cBearing; Node61704_2Z_TELVUN {} }

    Component { id: animationClock; AnimationClock {} }

    TestCase {
        name: "JointModels"
        when: windowShown

        readonly property var models: [
            { comp: c3040, subtype: "KPL-WJ30-40", offset: 30, cube: "Motor3040Cube",
              proxy: Qt.vector3d(0, 30.5, 0), scale: Qt.vector3d(0.41, 0.6, 0.41) },
            { comp: c4052, subtype: "KPL-WJ40-52", offset: 30, cube: "Motor4052Cube",
              proxy: Qt.vector3d(0, 30.5, 0), scale: Qt.vector3d(0.53, 0.6, 0.53) },
            { comp: c5060, subtype: "KPL-WJ50-60", offset: 30, cube: "Motor5060Cube",
              proxy: Qt.vector3d(0, 30, 0), scale: Qt.vector3d(0.61, 0.6, 0.61) },
            { comp: c6070, subtype: "KPL-WJ60-70", offset: 36, cube: "Motor6070Cube",
              proxy: Qt.vector3d(0, 35, 0), scale: Qt.vector3d(0.72, 0.7, 0.72) },
            { comp: c7080, subtype: "KPL-WJ70-80", offset: 40, cube: "Motor7080Cube",
              proxy: Qt.vector3d(0, 32.5, 0), scale: Qt.vector3d(0.81, 0.73, 0.81) },
            { comp: c7090, subtype: "KPL-WJ70-90", offset: 45, cube: "Motor7090Cube",
              proxy: Qt.vector3d(0, 33.5, 0), scale: Qt.vector3d(0.91, 0.73, 0.91) },
            { comp: c100120, subtype: "KPL-WJ100-120", offset: 60, cube: "Motor100120Cube",
              proxy: Qt.vector3d(0, 50, 0), scale: Qt.vector3d(1.21, 0.98, 1.21) }
        ]

        function make(comp) {
            var m = createTemporaryObject(comp, scene)
            verify(m)
            return m
        }
        function proxyOf(m) {
            for (var i = 0; i < m.children.length; ++i)
                if (m.children[i].root === m && m.children[i].objectName.endsWith("Cube"))
                    return m.children[i]
            return null
        }
        function turn(m, angle) {
            m.animationDuration = 0
            m.motorAngle = angle
            compare(m.motorAngle, angle)
        }

        function test_contract_data() { return models.map(function (d) { return Object.assign({ tag: d.subtype }, d) }) }
        function test_contract(d) {
            var m = make(d.comp)
            compare(m.type, "Joint")
            compare(m.subtype, d.subtype)
            compare(m.objName, "noName")
            compare(m.loaderObj, null)
            compare(m.modelObj, null)
            compare(m.offset, d.offset)
            compare(m.motorAngle, 0)
            compare(m.animationDuration, 2000)
            var p = proxyOf(m)
            verify(p, "proxy")
            compare(p.objectName, d.cube)
            compare(String(p.source), "#Cylinder")
            verify(p.pickable)
            verify(S.vecNear(p.position, d.proxy, 1e-4))
            verify(S.vecNear(p.scale, d.scale, 1e-4))
            verify(S.vecNear(m.oriPosition, d.proxy, 1e-3), S.vecText(m.oriPosition))
            compare(m.interFace.root, m)
            compare(m.interFace.children.length, 0)
            compare(p.materials[0].opacity, 0, "a fresh model is unselected")
            // Only the interface node and its model's parts turn: no mesh part of its own under it.
        }

        function test_selection_look_data() {
            return [
                { tag: "idle", select: false, point: false, opacity: 0, color: "#4169e1" },
                { tag: "drop target only", select: false, point: true, opacity: 0, color: "#008000" },
                { tag: "selected", select: true, point: false, opacity: 0.15, color: "#4169e1" },
                { tag: "held over target", select: true, point: true, opacity: 0.15, color: "#008000" }
            ]
        }
        function test_selection_look(d) {
            var m = make(c5060)
            var p = proxyOf(m)
            p.isSelect = d.select
            p.isPoint = d.point
            var mat = p.materials[0]
            fuzzyCompare(mat.opacity, d.opacity, 1e-6)
            compare(String(mat.diffuseColor), d.color)
        }

        // Started just before the animations it times, so that it joins the running animations
        // with them and steps first in each frame: its `ms` is then their animation time.
        function startClock() {
            var clock = createTemporaryObject(animationClock, scene)
            clock.start()
            return clock
        }

        function test_angle_animation() {
            var m = make(c4052)
            var clock = startClock()
            m.motorAngle = 90 // default 2000 ms
            // Linear in animation time; wall time only bounds the wait.
            tryVerify(function () { return clock.ms >= 1000 }, 30000)
            var at = clock.ms
            verify(S.near(m.motorAngle, 90 * Math.min(at, 2000) / 2000, 0.01), "at " + at + " ms: " + m.motorAngle)
            var partial = m.motorAngle
            var retarget = startClock()
            m.motorAngle = 0 // a new target starts from where the joint is
            tryVerify(function () { return retarget.ms >= 100 }, 30000)
            at = retarget.ms
            verify(S.near(m.motorAngle, partial * (1 - Math.min(at, 2000) / 2000), 0.01),
                   "retarget from " + partial + " reads " + m.motorAngle + " after " + at + " ms")
            m.animationDuration = 0
            m.motorAngle = 30
            compare(m.motorAngle, 30, "duration 0 is instant")
        }

        function test_no_wrapping() {
            // 170 -> -170 sweeps back through 0 rather than across 180.
            var m = make(c5060)
            turn(m, 170)
            m.animationDuration = 400
            m.motorAngle = -170
            tryVerify(function () { return Math.abs(m.motorAngle) < 30 }, 1000, "passes near 0")
            tryCompare(m, "motorAngle", -170, 1000)
        }

        function test_interface_pose_data() {
            var up = Qt.vector3d(1, 0, 0), ninety = Qt.vector3d(0, 0, -1)
            var half = Qt.vector3d(-1, 0, 0), back = Qt.vector3d(0, 0, 1)
            var axes = { "0": up, "90": ninety, "180": half, "-90": back }
            var rows = [
                [c3040, "30-40", { "0": [-0.5, 62, -0.5], "90": [-0.5, 62, 0.5], "180": [0.5, 62, 0.5], "-90": [0.5, 62, -0.5] }],
                [c4052, "40-52", { "0": [0, 59.5, 0], "90": [0, 59.5, 0], "180": [0, 59.5, 0], "-90": [0, 59.5, 0] }],
                [c5060, "50-60", { "0": [0, 60.5, 0], "90": [0, 60.5, 0], "180": [0, 60.5, 0], "-90": [0, 60.5, 0] }],
                [c6070, "60-70", { "0": [1, 70, 0.5], "90": [0.5, 70, -2], "180": [-2, 70, -1.5], "-90": [-1.5, 70, 1] }],
                [c7080, "70-80", { "0": [0.20, 68.5, 0.31], "90": [0.78, 68.5, -0.10], "180": [0.37, 68.5, -0.68], "-90": [-0.21, 68.5, -0.27] }],
                [c7090, "70-90", { "0": [-0.05, 69.5, -0.04], "90": [-0.05, 69.5, -0.04], "180": [-0.05, 69.5, -0.04], "-90": [-0.05, 69.5, -0.04] }],
                [c100120, "100-120", { "0": [0, 98.9, 0], "90": [0, 98.9, 0], "180": [0, 98.9, 0], "-90": [0, 98.9, 0] }]
            ]
            var data = []
            rows.forEach(function (r) {
                ["0", "90", "180", "-90"].forEach(function (a) {
                    var p = r[2][a]
                    data.push({ tag: r[1] + " at " + a, comp: r[0], angle: Number(a),
                                position: Qt.vector3d(p[0], p[1], p[2]), xAxis: axes[a] })
                })
            })
            return data
        }
        function test_interface_pose(d) {
            var m = make(d.comp)
            var proxyBefore = m.oriPosition
            var rotBefore = m.oriRotation
            turn(m, d.angle)
            var pose = S.pose(m, m.interFace)
            verify(S.vecNear(pose.position, d.position, 0.02), "position " + S.vecText(pose.position))
            verify(S.vecNear(pose.xAxis, d.xAxis, 0.01), "x axis " + S.vecText(pose.xAxis))
            // The interface keeps the root's up direction at every angle.
            var yAxis = m.mapDirectionFromScene(m.interFace.mapDirectionToScene(Qt.vector3d(0, 1, 0)))
            verify(S.vecNear(yAxis, Qt.vector3d(0, 1, 0), 0.01), "y axis " + S.vecText(yAxis))
            verify(S.vecNear(m.oriPosition, proxyBefore, 1e-4), "proxy stays")
            verify(Math.abs(m.oriRotation.scalar - rotBefore.scalar) < 1e-6, "proxy keeps its rotation")
        }

        function test_chain_data() {
            var data = []
            models.forEach(function (m) {
                [0, 90].forEach(function (a) { data.push({ tag: "on " + m.subtype + " at " + a, comp: m.comp, angle: a }) })
            })
            return data
        }
        function test_chain(d) {
            var base = make(d.comp)
            base.position = Qt.vector3d(10, -20, 5)
            base.eulerRotation = Qt.vector3d(0, 30, 0)
            var child = createTemporaryObject(c5060, base.interFace)
            turn(base, d.angle)
            // The child's frame is the interface node's frame.
            verify(S.vecNear(child.scenePosition, base.interFace.scenePosition, 1e-3))
            var a = child.sceneRotation, b = base.interFace.sceneRotation
            verify(Math.abs(a.scalar * b.scalar + a.x * b.x + a.y * b.y + a.z * b.z) > 0.99999)
            // Its own interface turns along with the base: same up axis, stacked above.
            var up = child.interFace.scenePosition.minus(child.scenePosition)
            verify(up.y > 59, "child stands upright on the base: " + S.vecText(up))
        }

        function test_6070_parts_take_the_models_materials() {
            // The model's material replaces each component's default one; only row 4 is black.
            var names = S.meshParts(make(c6070)).map(function (p) { return p.materials[0].objectName })
            compare(names, ["material_white", "material_white", "material_black", "material_white",
                            "material_white", "material_white"])
            var bearing = make(cBearing)
            compare(bearing.materials, undefined, "the bearing offers no materials to assign")
            compare(S.meshParts(bearing)[0].materials[0].objectName, "DefaultMaterial")
        }

        function test_replace_keeps_children() {
            // As the workspace replaces a joint: the new model takes the old parent and pose, and
            // the children of the old interface node move to the new one.
            var old = make(c5060)
            old.animationDuration = 0
            old.motorAngle = 45
            var child = make(c3040)
            child.parent = old.interFace
            child.position = Qt.vector3d(0, 0, 0)
            var kids = []
            for (var i = 0; i < old.interFace.children.length; ++i)
                kids.push(old.interFace.children[i])
            compare(kids.length, 1)
            compare(kids[0], child)
            var fresh = make(c7080)
            fresh.parent = old.parent
            fresh.position = old.position
            fresh.eulerRotation = old.eulerRotation
            kids.forEach(function (k) { k.parent = fresh.interFace })
            old.destroy()
            wait(0)
            compare(fresh.interFace.children.length, 1)
            compare(child.parent, fresh.interFace)
            compare(fresh.motorAngle, 0, "a replaced model starts with its defaults")
            verify(S.vecNear(child.scenePosition, fresh.interFace.scenePosition, 1e-3))
        }
    }
}
