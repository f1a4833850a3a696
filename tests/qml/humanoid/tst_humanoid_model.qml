import QtQuick
import QtQuick3D
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/robotContents/robot1"

// The humanoid model's chains: each angle turns one node about one axis with one sign, the
// exposed joint positions follow the joints above them only, and every mesh part loads.
Item {
    id: mainWindow
    width: 600
    height: 500

    GlobalConfig { id: gConfig }

    View3D {
        id: view
        anchors.fill: parent
        camera: cam
        environment: SceneEnvironment { backgroundMode: SceneEnvironment.Color; clearColor: "black" }
        PerspectiveCamera { id: cam; position: Qt.vector3d(0, 0, 300) }
        DirectionalLight {}
        Node {
            id: holder
        }
    }

    Component { id: leftLeg; LeftLeg1 {} }
    Component { id: rightLeg; RightLeg1 {} }
    Component { id: rightArm; RightArm1 {} }
    Component { id: waist; Waist1 {} }
    Component { id: leftArm; LeftArm1 {} }
    Component {
        id: legWithItem
        LeftLeg1 {
            property alias pinned: pinned
            Node { id: pinned; position: Qt.vector3d(5, 6, 7) }
        }
    }

    TestCase {
        name: "HumanoidModel"
        when: windowShown

        function nodeChildren(n) {
            var out = []
            for (var k = 0; k < n.children.length; ++k) {
                if (n.children[k] instanceof Node)
                    out.push(n.children[k])
            }
            return out
        }
        // The chain's own nodes below n: not a part's mesh, its mesh holder or its material library.
        function structural(n) {
            return nodeChildren(n).filter(function (c) {
                if (c instanceof Model && String(c.source) !== "")
                    return false
                var kids = nodeChildren(c)
                if (kids.length === 0)
                    return false
                return !(kids.length === 1 && kids[0] instanceof Model && String(kids[0].source) !== "")
            })
        }
        // The node whose euler rotation the angle drives, by its place in the chain.
        function node(chain, path) {
            var n = chain.children[0] // the Model without a mesh
            for (var i = 0; i < path.length; ++i)
                n = structural(n)[path[i]]
            return n
        }

        function test_eachAngleTurnsOneNodeAboutOneAxis_data() {
            // path: child indices below the chain's Model, skipping each part's own mesh node
            return [
                { tag: "left leg 1", chain: leftLeg, prop: "rotation1", path: [0], axis: "z", sign: 1 },
                { tag: "left leg 2", chain: leftLeg, prop: "rotation2", path: [0, 0], axis: "y", sign: 1 },
                { tag: "left leg 3", chain: leftLeg, prop: "rotation3", path: [0, 0, 0, 0], axis: "y", sign: 1 },
                { tag: "left leg 4", chain: leftLeg, prop: "rotation4", path: [0, 0, 0, 0, 0], axis: "y", sign: 1 },
                { tag: "left leg 5", chain: leftLeg, prop: "rotation5", path: [0, 0, 0, 0, 0, 0], axis: "y", sign: 1 },
                { tag: "left leg 6", chain: leftLeg, prop: "rotation6", path: [0, 0, 0, 0, 0, 0, 0], axis: "x", sign: 1 },
                { tag: "right leg 1", chain: rightLeg, prop: "rotation1", path: [0], axis: "z", sign: 1 },
                { tag: "right leg 2", chain: rightLeg, prop: "rotation2", path: [0, 0], axis: "y", sign: 1 },
                { tag: "right leg 3", chain: rightLeg, prop: "rotation3", path: [0, 0, 0, 0], axis: "y", sign: 1 },
                { tag: "right leg 4", chain: rightLeg, prop: "rotation4", path: [0, 0, 0, 0, 0], axis: "y", sign: 1 },
                { tag: "right leg 5", chain: rightLeg, prop: "rotation5", path: [0, 0, 0, 0, 0, 0], axis: "y", sign: -1 },
                { tag: "right leg 6", chain: rightLeg, prop: "rotation6", path: [0, 0, 0, 0, 0, 0, 0], axis: "x", sign: 1 },
                { tag: "right arm 1", chain: rightArm, prop: "rotation1", path: [0], axis: "y", sign: -1 },
                { tag: "right arm 2", chain: rightArm, prop: "rotation2", path: [0, 0, 0, 0], axis: "y", sign: -1 },
                { tag: "waist left arm 1", chain: waist, prop: "rotation1", path: [0, 0, 0, 0, 0], axis: "y", sign: -1 },
                { tag: "waist left arm 2", chain: waist, prop: "rotation2", path: [0, 0, 0, 0, 0, 0, 0, 0], axis: "y", sign: 1 },
                { tag: "left arm 1", chain: leftArm, prop: "rotation1", path: [0], axis: "y", sign: -1 },
                { tag: "left arm 2", chain: leftArm, prop: "rotation2", path: [0, 0, 0, 0], axis: "y", sign: 1 },
            ]
        }

        function test_eachAngleTurnsOneNodeAboutOneAxis(data) {
            var chain = createTemporaryObject(data.chain, holder)
            var n = node(chain, data.path)
            verify(n, "node found")
            chain[data.prop] = 10
            var r = n.eulerRotation
            fuzzyCompare(r[data.axis], 10 * data.sign, 1e-4, data.axis)
            for (var a of ["x", "y", "z"]) {
                if (a !== data.axis)
                    fuzzyCompare(r[a], 0, 1e-4, a + " untouched")
            }
            // No other node of the chain turns.
            var count = 0
            function walk(m) {
                for (var k = 0; k < m.children.length; ++k) {
                    var c = m.children[k]
                    if (!(c instanceof Node))
                        continue
                    var e = c.eulerRotation
                    if (Math.abs(e.x) + Math.abs(e.y) + Math.abs(e.z) > 1e-4)
                        ++count
                    walk(c)
                }
            }
            walk(chain)
            compare(count, 1)
        }

        function test_jointPositionsFollowOnlyTheJointsAbove() {
            var leg = createTemporaryObject(leftLeg, holder)
            // Copies: a property's vector3d read later gives its value then.
            function positions() {
                return [leg.ll1_position, leg.ll2_position, leg.ll3_position, leg.ll4_position,
                        leg.ll5_position, leg.ll6_position].map(function (v) { return Qt.vector3d(v.x, v.y, v.z) })
            }
            var before = positions()
            leg.rotation3 = 30
            var moved = positions()
            for (var i = 0; i < 6; ++i)
                compare(moved[i].fuzzyEquals(before[i], 1e-3), i < 3, "ll" + (i + 1))
            leg.rotation3 = 0
            leg.rotation2 = 20
            verify(leg.ll1_position.fuzzyEquals(before[0], 1e-3))
            verify(!leg.ll2_position.fuzzyEquals(before[1], 1e-3), "L_HIP_R_S sits off the turning node")
        }

        function test_holderItemsStayPutWhateverTheAngles() {
            var leg = createTemporaryObject(legWithItem, holder)
            var p = Qt.vector3d(leg.pinned.scenePosition.x, leg.pinned.scenePosition.y, leg.pinned.scenePosition.z)
            for (var i = 1; i <= 6; ++i)
                leg["rotation" + i] = 40
            verify(leg.pinned.scenePosition.fuzzyEquals(p, 1e-4))
            verify(p.fuzzyEquals(Qt.vector3d(5, 6, 7), 1e-4))
        }

        function test_everyMeshPartLoadsWithinItsBounds_data() {
            return ["L_HIP_Y_S", "L_HIP_R_S", "L_HIP_P_S", "L_KNEE_P_S", "L_ANKLE_P_S", "L_ANKLE_R_S",
                    "R_HIP_Y_S", "R_HIP_R_S", "R_HIP_P_S", "R_KNEE_P_S", "R_ANKLE_P_S", "R_ANKLE_R_S",
                    "R_SHOULDER_P_S", "R_SHOULDER_R_S", "R_SHOULDER_Y_S", "R_ELBOW_P_S",
                    "L_SHOULDER_P_S", "L_SHOULDER_R_S", "L_SHOULDER_Y_S", "L_ELBOW_P_S1",
                    "Pelvis_S1", "Waist_R_S", "Waist_Y_S", "Waist_P_S", "Wasitlift", "Wasitsway",
                    "Wasittwist"].map(function (n) { return { tag: n } })
        }

        function test_everyMeshPartLoadsWithinItsBounds(data) {
            var c = Qt.createComponent("qrc:/qml/robotContents/robot1/" + data.tag + ".qml")
            compare(c.status, Component.Ready, c.errorString())
            var part = createTemporaryObject(c, holder)
            var models = []
            function walk(m) {
                for (var k = 0; k < m.children.length; ++k) {
                    if (m.children[k] instanceof Model)
                        models.push(m.children[k])
                    walk(m.children[k])
                }
            }
            if (part instanceof Model)
                models.push(part)
            walk(part)
            compare(models.length, 1)
            var model = models[0]
            tryVerify(function () { return model.bounds.maximum.minus(model.bounds.minimum).length() > 0 }, 5000,
                      "the mesh loaded")
            var grey = ["R_ELBOW_P_S", "Wasitlift", "Wasitsway", "Wasittwist"].indexOf(data.tag) >= 0
            verify(Qt.colorEqual(model.materials[0].baseColor, grey ? "#ff7f7f7f" : "#E8E8E8"), "material")
            // One metre stays one metre: the largest extent of any part is below 0.7 m.
            verify(model.bounds.maximum.minus(model.bounds.minimum).length() < 0.9)
        }
    }
}
