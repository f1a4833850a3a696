import QtQuick
import QtQuick3D
import QtTest
import "qrc:/qml/UserDef/model3D"
import "ModelTestSupport.js" as S
import "../support"

// The five link models: bar and interface placement from the sizes, the material choice for any
// index, picking that follows the workspace's build mode, and the transmission's angle transfer
// from a real joint model.
Item {
    width: 400
    height: 300

    // Stands in for the workspace scene, which the links reach by this id.
    Node {
        id: view3d
        property bool linkenable: true
    }

    View3D {
        anchors.fill: parent
        PerspectiveCamera { position: Qt.vector3d(0, 60, 400) }
        DirectionalLight {}
        Node { id: scene }
    }

    Component { id: cLink; LinkModel {} }
    Component { id: cCylinder; CylinderModel {} }
    Component { id: cLinkL; LinkLModel {} }
    Component { id: cLinkU; LinkUModel {} }
    Component { id: cTrans; TransmissionModel {} }
    Component { id: cJoint; Motor5060 {} }
    Component { id: cHand; HandRight {} }

    Component { id: animationClock; AnimationClock {} }

    TestCase {
        name: "LinkModels"
        when: windowShown

        function nodes(x) {
            var list = []
            for (var i = 0; i < x.children.length; ++i)
                if (x.children[i].eulerRotation !== undefined)
                    list.push(x.children[i])
            return list
        }
        function proxies(m) {
            var holder = m.subtype === "Transmission" ? nodes(m)[0] : m
            return nodes(holder).filter(function (c) { return c.root === m && c.isSelect !== undefined })
        }
        function bars(m) {
            var holder = m.subtype === "Transmission" ? m.interFace.parent : m
            return nodes(holder).filter(function (c) { return c.isSelect === undefined && c.source !== undefined })
        }
        function v(a) { return Qt.vector3d(a[0], a[1], a[2]) }
        function near(actual, expected, what) {
            verify(S.vecNear(actual, v(expected), 1e-3), what + " " + S.vecText(actual))
        }

        function test_contract_data() {
            return [
                { tag: "LinkModel", comp: cLink, subtype: "LinkModel", cubes: ["LinkCube"], sizes: [200, 30, 5, 0, 0, 0] },
                { tag: "CylinderModel", comp: cCylinder, subtype: "CylinderModel", cubes: ["CylinderCube"], sizes: [60, 60, 100, 0, 0, 0] },
                { tag: "LinkLModel", comp: cLinkL, subtype: "LinkLModel", cubes: ["LinkLCube", "RodLCube"], sizes: [50, 30, 5, 100, 30, 5] },
                { tag: "LinkUModel", comp: cLinkU, subtype: "LinkUModel", cubes: ["LinkUCube", "RodUCube", "RodUCube"], sizes: [50, 30, 5, 100, 30, 5] },
                { tag: "Transmission", comp: cTrans, subtype: "Transmission",
                  cubes: ["TransmissionCube", "TransmissionCube", "TransmissionCube", "TransmissionCube"], sizes: [7, 4, 4, 100, 10, 5] }
            ]
        }
        function test_contract(d) {
            var m = createTemporaryObject(d.comp, scene)
            compare(m.type, "Link")
            compare(m.subtype, d.subtype)
            compare(m.objName, "noName")
            compare(m.loaderObj, null)
            compare(m.modelObj, null)
            near(m.oriPosition, [0, 0, 0], "oriPosition")
            compare(m.transRate, 1.0)
            compare(m.materialIndex, 0)
            compare(m.materialCount, 2)
            compare([m.linkLength, m.linkWidth, m.linkHeight, m.linkLength2, m.linkWidth2, m.linkHeight2], d.sizes)
            compare(m.offset, undefined)
            compare(m.animationDuration, undefined)
            compare(m.interFace.root, m)
            compare(proxies(m).map(function (p) { return p.objectName }), d.cubes)
            proxies(m).forEach(function (p) { compare(p.root, m); verify(p.pickable) })
        }

        function test_geometry_data() {
            return [
                { tag: "bar defaults", comp: cLink, set: {}, bars: [[80, 2.5, 0]], scales: [[2, 0.05, 0.3]],
                  proxy: [2.02, 0.07, 0.32], iface: [150, 4.5, 0] },
                { tag: "bar length 300", comp: cLink, set: { linkLength: 300 }, bars: [[130, 2.5, 0]], iface: [250, 4.5, 0] },
                { tag: "bar length 205", comp: cLink, set: { linkLength: 205 }, bars: [[82.5, 2.5, 0]], iface: [155, 4.5, 0] },
                { tag: "bar all zero", comp: cLink, set: { linkLength: 0, linkWidth: 0, linkHeight: 0 },
                  bars: [[-20, 0, 0]], scales: [[0, 0, 0]], proxy: [0.02, 0.02, 0.02], iface: [-50, -0.5, 0] },
                { tag: "bar length -100", comp: cLink, set: { linkLength: -100 }, bars: [[-70, 2.5, 0]],
                  proxy: [-0.98, 0.07, 0.32], iface: [-150, 4.5, 0] },
                { tag: "cylinder defaults", comp: cCylinder, set: {}, bars: [[0, 50, 0]], scales: [[0.6, 1, 0.6]],
                  proxy: [0.62, 1.02, 0.62], iface: [0, 100, 0] },
                { tag: "cylinder height 40", comp: cCylinder, set: { linkHeight: 40 }, bars: [[0, 20, 0]], iface: [0, 40, 0] },
                { tag: "cylinder all zero", comp: cCylinder, set: { linkLength: 0, linkWidth: 0, linkHeight: 0 }, iface: [0, 0, 0] },
                { tag: "L defaults", comp: cLinkL, set: {}, bars: [[5, 2.5, 0], [27.5, 50, 0]],
                  scales: [[0.5, 0.05, 0.3], [1, 0.05, 0.3]], iface: [30, 84.5, 0], ifaceRot: [0, 0, -90] },
                { tag: "L upright 150", comp: cLinkL, set: { linkLength2: 150 }, bars: [[5, 2.5, 0], [27.5, 75, 0]], iface: [30, 134.5, 0], ifaceRot: [0, 0, -90] },
                { tag: "L all zero", comp: cLinkL, set: { linkLength: 0, linkWidth: 0, linkHeight: 0, linkLength2: 0, linkWidth2: 0, linkHeight2: 0 },
                  iface: [-20, -15.5, 0], ifaceRot: [0, 0, -90] },
                { tag: "U defaults", comp: cLinkU, set: {}, bars: [[5, 2.5, 0], [27.5, 50, 0], [5, 97.5, 0]], iface: [0, 99.5, 0] },
                { tag: "U upright 150", comp: cLinkU, set: { linkLength2: 150 }, bars: [[5, 2.5, 0], [27.5, 75, 0], [5, 147.5, 0]],
                  iface: [0, 149.5, 0] },
                { tag: "U crossbars share the first size set", comp: cLinkU, set: { linkLength: 80, linkHeight: 10 },
                  bars: [[20, 5, 0], [57.5, 50, 0], [20, 95, 0]], scales: [[0.8, 0.1, 0.3], [1, 0.05, 0.3], [0.8, 0.1, 0.3]], iface: [0, 99.5, 0] },
                { tag: "U all zero", comp: cLinkU, set: { linkLength: 0, linkWidth: 0, linkHeight: 0, linkLength2: 0, linkWidth2: 0, linkHeight2: 0 },
                  iface: [0, -0.5, 0] },
                { tag: "transmission defaults", comp: cTrans, set: {},
                  bars: [[-16.5, 2, 0], [-15.5, 50, 0], [-16.5, 98, 0], [-21, 100, 0]],
                  scales: [[0.07, 0.04, 0.04], [1, 0.05, 0.1], [0.07, 0.04, 0.04], [0.3, 0.02, 0.3]],
                  proxy: [0.09, 0.06, 0.06], iface: [-21, 100, 0], ifaceRot: [0, 0, 90] },
                { tag: "transmission long bar 150", comp: cTrans, set: { linkLength2: 150 },
                  bars: [[-16.5, 2, 0], [-15.5, 75, 0], [-16.5, 148, 0], [-21, 150, 0]], iface: [-21, 150, 0], ifaceRot: [0, 0, 90] }
            ]
        }
        function test_geometry(d) {
            var m = createTemporaryObject(d.comp, scene)
            for (var k in d.set)
                m[k] = d.set[k]
            var b = bars(m), p = proxies(m)
            ;(d.bars || []).forEach(function (pos, i) { near(b[i].position, pos, "bar " + i) })
            ;(d.scales || []).forEach(function (sc, i) { near(b[i].scale, sc, "bar scale " + i) })
            if (d.proxy)
                near(p[0].scale, d.proxy, "proxy scale")
            // Each proxy covers its bar: same place and turn, 0.02 more scale on each axis.
            p.forEach(function (q, i) {
                near(q.position, [b[i].position.x, b[i].position.y, b[i].position.z], "proxy " + i)
                near(q.eulerRotation, [b[i].eulerRotation.x, b[i].eulerRotation.y, b[i].eulerRotation.z], "proxy turn " + i)
            })
            near(m.interFace.position, d.iface, "interface")
            near(m.interFace.eulerRotation, d.ifaceRot || [0, 0, 0], "interface turn")
        }

        function test_attached_model_follows_resize() {
            var link = createTemporaryObject(cLink, scene)
            var joint = createTemporaryObject(cJoint, link.interFace)
            near(link.mapPositionFromScene(joint.scenePosition), [150, 4.5, 0], "attached")
            link.linkLength = 300
            near(link.mapPositionFromScene(joint.scenePosition), [250, 4.5, 0], "moved along")
            near(joint.position, [0, 0, 0], "keeps its place on the interface")
        }

        function test_material_data() {
            // Any index shows one of the two materials, the same way in every link.
            var rows = [[0, "material_white", 1], [1, "material_black", 0], [2, "material_white", 1],
                        [3, "material_black", 0], [-1, "material_black", 0], [-2, "material_white", -1]]
            var comps = [["LinkModel", cLink], ["CylinderModel", cCylinder], ["LinkLModel", cLinkL],
                         ["LinkUModel", cLinkU], ["Transmission", cTrans]]
            var data = []
            comps.forEach(function (c) {
                rows.forEach(function (r) {
                    data.push({ tag: c[0] + " index " + r[0], comp: c[1], index: r[0], shown: r[1], next: r[2] })
                })
            })
            return data
        }
        function test_material(d) {
            var m = createTemporaryObject(d.comp, scene)
            m.materialIndex = d.index
            bars(m).forEach(function (b) { compare(b.materials[0].objectName, d.shown) })
            compare(m.getMaterial().objectName, d.shown)
            m.changeMaterial()
            compare(m.materialIndex, d.next)
            proxies(m).forEach(function (p) { compare(p.materials[0].objectName, "", "proxies keep their material") })
        }

        function test_picking_follows_build_mode() {
            var links = [cLink, cCylinder, cLinkL, cLinkU, cTrans].map(function (c) { return createTemporaryObject(c, scene) })
            var joint = createTemporaryObject(cJoint, scene)
            var hand = createTemporaryObject(cHand, scene)
            function all(value) {
                links.forEach(function (l) {
                    compare(l.pickable, value)
                    proxies(l).forEach(function (p) { compare(p.pickable, value, l.subtype + " " + p.objectName) })
                })
            }
            all(true)
            view3d.linkenable = false
            all(false)
            verify(joint.oriPosition !== undefined)
            for (var i = 0; i < joint.children.length; ++i)
                if (joint.children[i].root === joint)
                    verify(joint.children[i].pickable, "joint proxies stay pickable")
            for (i = 0; i < hand.children.length; ++i)
                if (hand.children[i].root === hand)
                    verify(hand.children[i].pickable, "hand proxies stay pickable")
            view3d.linkenable = true
            all(true)
        }

        function test_one_flag_lights_every_bar_data() {
            return [{ tag: "L", comp: cLinkL, proxy: 1 }, { tag: "U", comp: cLinkU, proxy: 2 },
                    { tag: "transmission disc", comp: cTrans, proxy: 3 }]
        }
        function test_one_flag_lights_every_bar(d) {
            var m = createTemporaryObject(d.comp, scene)
            var p = proxies(m)
            p[d.proxy].isSelect = true
            p[d.proxy].isPoint = true
            verify(m.isSelect && m.isPoint)
            p.forEach(function (q) {
                fuzzyCompare(q.materials[0].opacity, 0.15, 1e-6)
                compare(String(q.materials[0].diffuseColor), "#008000")
            })
        }

        function rotateY(vec, deg) {
            var r = deg * Math.PI / 180
            return Qt.vector3d(vec.x * Math.cos(r) + vec.z * Math.sin(r), vec.y, -vec.x * Math.sin(r) + vec.z * Math.cos(r))
        }
        function test_transmission_on_a_joint_data() {
            return [0, 0.5, 1, 2, -1].map(function (r) { return { tag: "rate " + r, rate: r } })
        }
        function test_transmission_on_a_joint(d) {
            var joint = createTemporaryObject(cJoint, scene)
            joint.animationDuration = 0
            var t = createTemporaryObject(cTrans, joint.interFace)
            t.motorObj = joint
            t.transRate = d.rate
            var f = t.interFace
            var pos0 = joint.mapPositionFromScene(f.scenePosition)
            var axes0 = [Qt.vector3d(1, 0, 0), Qt.vector3d(0, 0, 1)].map(function (a) {
                return joint.mapDirectionFromScene(f.mapDirectionToScene(a))
            })
            joint.motorAngle = 30
            compare(t.motorAngle, 30)
            near(f.eulerRotation, [30 * d.rate, 0, 90], "disc turn")
            near(t.interFace.parent.eulerRotation, [0, -30, 90], "frame of bars")
            // Against the joint's housing the far end stays put and turns by angle x rate.
            near(joint.mapPositionFromScene(f.scenePosition), [pos0.x, pos0.y, pos0.z], "interface stays")
            ;[Qt.vector3d(1, 0, 0), Qt.vector3d(0, 0, 1)].forEach(function (a, i) {
                var now = joint.mapDirectionFromScene(f.mapDirectionToScene(a))
                var want = rotateY(axes0[i], 30 * d.rate)
                verify(S.vecNear(now, want, 1e-3), "axis " + i + " " + S.vecText(now) + " want " + S.vecText(want))
            })
        }

        function test_transmission_follows_the_animation() {
            var joint = createTemporaryObject(cJoint, scene)
            var t = createTemporaryObject(cTrans, joint.interFace, { motorObj: joint })
            joint.animationDuration = 4000
            var clock = createTemporaryObject(animationClock, scene)
            clock.start() // with the joint's animation: its time is the clock's
            joint.motorAngle = 90
            tryVerify(function () { return clock.ms >= 1000 }, 30000)
            verify(S.near(joint.motorAngle, 90 * Math.min(clock.ms, 4000) / 4000, 0.01), joint.motorAngle)
            verify(joint.motorAngle < 90, "still turning")
            compare(t.motorAngle, joint.motorAngle)
            t.motorObj = null
            compare(t.motorAngle, 0, "off the joint, the angle drops at once")
        }

        function test_driver_without_an_angle_data() {
            return [{ tag: "hand", comp: cHand }, { tag: "origin-like node", comp: null }]
        }
        function test_driver_without_an_angle(d) {
            failOnWarning(/.*/)
            var t = createTemporaryObject(cTrans, scene)
            var joint = createTemporaryObject(cJoint, scene, { animationDuration: 0 })
            t.motorObj = joint
            joint.motorAngle = 40
            compare(t.motorAngle, 40)
            t.motorObj = d.comp ? createTemporaryObject(d.comp, scene) : scene
            compare(t.motorAngle, 0)
        }

        function test_transmission_driven_by_a_transmission() {
            var joint = createTemporaryObject(cJoint, scene, { animationDuration: 0 })
            var first = createTemporaryObject(cTrans, scene, { motorObj: joint, transRate: 2 })
            var second = createTemporaryObject(cTrans, scene, { motorObj: first })
            joint.motorAngle = 25
            compare(second.motorAngle, 25, "passes on the joint's angle, not its disc's")
        }
    }
}
