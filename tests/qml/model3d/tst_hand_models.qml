import QtQuick
import QtQuick3D
import QtTest
import "qrc:/qml/UserDef/model3D"
import "ModelTestSupport.js" as S
import "../support"

// Both hand models: finger positions turn their joint nodes by the fixed factors, each change is
// animated over the finger's own duration, ints truncate, and the right hand mirrors the left.
Item {
    width: 400
    height: 300

    View3D {
        id: view
        anchors.fill: parent
        PerspectiveCamera { position: Qt.vector3d(0, 100, 500) }
        DirectionalLight {}
        Node { id: scene }
    }

    Component { id: cLeft; HandLeft {} }
    Component { id: cRight; HandRight {} }

    Component { id: animationClock; AnimationClock {} }

    TestCase {
        name: "HandModels"
        when: windowShown

        readonly property var positions: ["littlePos", "ringPos", "midPos", "indexPos", "thumbdownPos", "thumbupPos"]
        readonly property var durations: ["littlePosAnimatDuration", "ringPosAnimatDuration", "midPosAnimatDuration",
            "indexPosAnimatDuration", "thumbDownPosAnimatDuration", "thumbUpPosAnimatDuration"]

        // Child nodes only: a mesh part also holds its own material among its children.
        function nodes(x) {
            var list = []
            for (var i = 0; i < x.children.length; ++i)
                if (x.children[i].eulerRotation !== undefined)
                    list.push(x.children[i])
            return list
        }
        function proxyOf(h) {
            for (var i = 0; i < h.children.length; ++i)
                if (h.children[i].root === h)
                    return h.children[i]
            return null
        }
        // The container of the chains: the hand-back mesh (left) or the back wrapper (right).
        function chains(h) {
            var proxy = proxyOf(h)
            var top = nodes(h)
            for (var i = 0; i < top.length; ++i) {
                var list = nodes(top[i])
                if (top[i] !== proxy && list.length >= 6)
                    return list.slice(list.length - 6) // little, ring, mid, index, thumb, palm front
            }
            return null
        }
        function joints(h, finger) {
            var c = chains(h)
            if (finger < 4) {
                var base = c[finger]
                var middle = nodes(nodes(base)[0])[0]
                return { base: base, middle: middle, distal: nodes(nodes(middle)[0])[0] }
            }
            var thumb = c[4]
            var swing = nodes(nodes(thumb)[0])[0]
            return { thumb: thumb, swing: swing, tip: nodes(nodes(nodes(swing)[0])[0])[0] }
        }
        function set(h, prop, value) {
            h[durations[positions.indexOf(prop)]] = 0
            h[prop] = value
        }

        function test_contract_data() {
            return [
                { tag: "left", comp: cLeft, subtype: "HandLeft", cube: "HandLeftCube", duration: 500 },
                { tag: "right", comp: cRight, subtype: "HandRight", cube: "HandRightCube", duration: 200 }
            ]
        }
        function test_contract(d) {
            var h = createTemporaryObject(d.comp, scene)
            compare(h.type, "Hand")
            compare(h.subtype, d.subtype)
            compare(h.modelName, d.subtype)
            compare(h.objName, "noName")
            compare(h.offset, 100)
            compare(h.interFace, undefined, "a hand ends a chain")
            compare(h.motorAngle, undefined)
            var p = proxyOf(h)
            compare(p.objectName, d.cube)
            compare(String(p.source), "#Cube")
            verify(p.pickable)
            verify(S.vecNear(h.oriPosition, Qt.vector3d(-2, 103, -1), 1e-3))
            compare(p.materials[0].opacity, 0)
            p.isSelect = true
            p.isPoint = true
            fuzzyCompare(p.materials[0].opacity, 0.15, 1e-6)
            compare(String(p.materials[0].diffuseColor), "#008000")
            durations.forEach(function (n) { compare(h[n], d.duration, n) })
            positions.forEach(function (n) { compare(h[n], 0, n) })
        }

        function test_finger_angles_data() {
            // [finger, position] -> left base x, right base x, middle z, distal z
            return [
                { tag: "index 90", finger: 3, prop: "indexPos", value: 90, left: 90, right: -90, middle: -81, distal: 80 },
                { tag: "little 90", finger: 0, prop: "littlePos", value: 90, left: 91, right: -89, middle: -81, distal: 80 },
                { tag: "ring -20", finger: 1, prop: "ringPos", value: -20, left: -20, right: 20, middle: 18, distal: -160 / 9 },
                { tag: "middle 45", finger: 2, prop: "midPos", value: 45, left: 45, right: -45, middle: -40.5, distal: 40 },
                { tag: "little at rest", finger: 0, prop: "littlePos", value: 0, left: 1, right: 1, middle: 0, distal: 0 },
                { tag: "index 200 unclamped", finger: 3, prop: "indexPos", value: 200, left: 200, right: -200, middle: -180, distal: 1600 / 9 }
            ]
        }
        function test_finger_angles(d) {
            [[cLeft, d.left, -180], [cRight, d.right, 0]].forEach(function (side) {
                var h = createTemporaryObject(side[0], scene)
                set(h, d.prop, d.value)
                var j = joints(h, d.finger)
                fuzzyCompare(j.base.eulerRotation.x, side[1], 1e-3)
                fuzzyCompare(j.base.eulerRotation.z, side[2], 1e-3)
                fuzzyCompare(j.middle.eulerRotation.z, d.middle, 1e-3)
                fuzzyCompare(j.middle.eulerRotation.y, d.finger === 0 ? 2 : 1, 1e-3)
                fuzzyCompare(j.distal.eulerRotation.z, d.distal, 1e-3)
                fuzzyCompare(j.distal.eulerRotation.y, 180, 1e-3)
            })
        }

        function test_thumb_angles_data() {
            // left and right: thumb root y, swing x, tip z
            return [
                { tag: "rest", down: 0, up: 0, left: [-10, -6, -10], right: [-80, 4, -10] },
                { tag: "down 90", down: 90, up: 0, left: [70, -6, -10], right: [0, 4, -10] },
                { tag: "up 30", down: 0, up: 30, left: [-10, -36, -20], right: [-80, 34, -20] },
                { tag: "up 40", down: 0, up: 40, left: [-10, -46, -10 - 40 / 3], right: [-80, 44, -10 - 40 / 3] }
            ]
        }
        function test_thumb_angles(d) {
            [[cLeft, d.left], [cRight, d.right]].forEach(function (side) {
                var h = createTemporaryObject(side[0], scene)
                set(h, "thumbdownPos", d.down)
                set(h, "thumbupPos", d.up)
                var j = joints(h, 4)
                fuzzyCompare(j.thumb.eulerRotation.y, side[1][0], 1e-3)
                fuzzyCompare(j.swing.eulerRotation.x, side[1][1], 1e-3)
                fuzzyCompare(j.tip.eulerRotation.z, side[1][2], 1e-3)
            })
        }

        function test_positions_truncate_data() {
            return [ { tag: "22.7", value: 22.7, stored: 22 }, { tag: "-22.7", value: -22.7, stored: -22 } ]
        }
        function test_positions_truncate(d) {
            var h = createTemporaryObject(cLeft, scene)
            set(h, "thumbupPos", d.value)
            compare(h.thumbupPos, d.stored)
        }

        function test_durations_data() {
            return [ { tag: "left 500 ms", comp: cLeft, ms: 500 }, { tag: "right 200 ms", comp: cRight, ms: 200 } ]
        }
        // Started just before the animations it times, so that it joins the running animations
        // with them and steps first in each frame: its `ms` is then their animation time.
        function startClock() {
            var clock = createTemporaryObject(animationClock, scene)
            clock.start()
            return clock
        }

        function test_durations(d) {
            var h = createTemporaryObject(d.comp, scene)
            var clock = startClock()
            var reached = -1
            h.indexPosChanged.connect(function () {
                if (reached < 0 && h.indexPos === 90)
                    reached = clock.ms
            })
            h.indexPos = 90
            // Linear over the finger's duration of animation time, truncated to an int. Wall time
            // only bounds the waits: a loaded machine draws fewer frames a second.
            tryVerify(function () { return clock.ms >= d.ms / 2 }, 30000)
            var at = clock.ms
            verify(Math.abs(h.indexPos - Math.floor(90 * Math.min(at, d.ms) / d.ms)) <= 1,
                   "at " + at + " ms: " + h.indexPos)
            tryCompare(h, "indexPos", 90, 30000)
            verify(reached >= d.ms, "reached 90 after " + reached + " ms")
            h.indexPosAnimatDuration = 0
            h.indexPos = 10
            compare(h.indexPos, 10, "duration 0 is instant")
            compare(h.ringPos, 0, "fingers move independently")
        }

        // The centre of a part's bounds in the hand's frame: unlike the box around a turned part,
        // it does not depend on the shape of the mesh inside the bounds.
        function centreIn(root, part) {
            var c = part.bounds.minimum.plus(part.bounds.maximum).times(0.5)
            return root.mapPositionFromScene(part.mapPositionToScene(c))
        }
        function test_right_mirrors_left_data() {
            return [0, 30, 60, 90].map(function (v) { return { tag: "all at " + v, value: v } })
        }
        function test_right_mirrors_left(d) {
            var left = createTemporaryObject(cLeft, scene, { x: -150 })
            var right = createTemporaryObject(cRight, scene, { x: 150 })
            positions.forEach(function (p) { set(left, p, d.value); set(right, p, d.value) })
            var lp = S.meshParts(left), rp = S.meshParts(right)
            compare(lp.length, rp.length)
            lp.concat(rp).forEach(function (p) {
                tryVerify(function () { return p.bounds.maximum.y > p.bounds.minimum.y }, 5000, String(p.source))
            })
            for (var i = 0; i < lp.length; ++i) {
                var a = centreIn(left, lp[i]), b = centreIn(right, rp[i])
                // Mirrored in the plane x = 0.
                var worst = Math.max(Math.abs(a.x + b.x), Math.abs(a.y - b.y), Math.abs(a.z - b.z))
                verify(worst <= 8, S.meshPath(lp[i]) + " vs " + S.meshPath(rp[i]) + " off by " + worst.toFixed(2))
            }
        }
    }
}
