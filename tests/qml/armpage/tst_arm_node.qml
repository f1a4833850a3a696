import QtQuick
import QtQuick3D
import QtTest
import "qrc:/qml/components"
import "qrc:/qml/armNode"
import "../support"

// The 3D arm view and its scene labels: joint angles to node turns, smoothing, the mouse, and
// where and when a projected label shows.
Item {
    id: mainWindow
    width: 900
    height: 700

    GlobalConfig { id: gConfig }

    Item {
        id: view3dImageQuality
        function getAntialiasingQuality() { return SceneEnvironment.Medium }
        function getAntialiasingMode() { return SceneEnvironment.NoAA }
    }

    Component {
        id: animationClock
        AnimationClock {}
    }

    Component {
        id: pageNode
        PageNode { width: 640; height: 600 }
    }

    Component {
        id: labelledView
        View3D {
            width: 400
            height: 300
            camera: cam
            property alias cam: cam
            property alias marker: marker
            property alias small: small
            property alias pos: pos
            environment: SceneEnvironment { backgroundMode: SceneEnvironment.Color; clearColor: "black" }
            PerspectiveCamera { id: cam; position: Qt.vector3d(0, 0, 600) }
            NodeIndicator { id: marker; size: 30; label: "关节1:"; labelback: "12.3" }
            LabIndicator { id: small }
            PosNode { id: pos; label: "p" }
        }
    }

    TestCase {
        id: testCase
        name: "ArmNode"
        when: windowShown

        function arm(node) { return findChild(node, "robotArm") }

        function test_jointNodesTurnByAngleAndOffset() {
            var node = createTemporaryObject(pageNode, mainWindow)
            var offsets = [0, 180, 180, 180, 180, 10]
            for (var j = 1; j <= 6; ++j)
                fuzzyCompare(findChild(arm(node), "arm" + j).eulerRotation.z, offsets[j - 1], 0.01,
                             "rest pose of joint " + j)
            node.a11 = 10; node.a22 = -10; node.a33 = 15; node.a44 = 5; node.a55 = -5; node.a66 = 20
            var want = [10, -10, 15, 5, -5, 20]
            tryVerify(function () { return Math.abs(arm(node).rotation2 + 10) < 1e-6 }, 2000)
            tryVerify(function () { return Math.abs(arm(node).rotation6 - 20) < 1e-6 }, 2000)
            for (j = 1; j <= 6; ++j)
                fuzzyCompare(findChild(arm(node), "arm" + j).eulerRotation.z, want[j - 1] + offsets[j - 1], 0.01,
                             "joint " + j)
            compare(findChild(node, "node_j1").labelback, "10")
            compare(findChild(node, "node_j2").labelback, "-10")
        }

        // Each link's mesh reaches from its own joint to the next one, so the joints turn about the
        // link ends.
        function test_linkMeshesSpanToTheNextJoint() {
            var node = createTemporaryObject(pageNode, mainWindow)
            var names = ["base", "arm1", "arm2", "arm3", "arm4", "arm5", "arm6"]
            for (var i = 0; i < names.length; ++i) {
                var link = findChild(arm(node), names[i])
                var mesh = findChild(link, "mesh")
                var b = mesh.bounds
                tryVerify(function () { return b.maximum.x > b.minimum.x }, 2000, names[i] + " has a mesh")
                var next = i + 1 < names.length ? findChild(arm(node), names[i + 1]).position
                                                 : findChild(arm(node), "axises_").position
                var points = [Qt.vector3d(0, 0, 0), next]
                for (var k = 0; k < 2; ++k) {
                    var p = points[k]
                    verify(p.x >= b.minimum.x - 0.01 && p.x <= b.maximum.x + 0.01
                           && p.y >= b.minimum.y - 0.01 && p.y <= b.maximum.y + 0.01
                           && p.z >= b.minimum.z - 0.01 && p.z <= b.maximum.z + 0.01,
                           names[i] + " holds " + p)
                }
            }
        }

        // Joint 1 moves at 100 degrees a second, joints 2 and 3 at 60, joints 4 to 6 at 50: a turn
        // of 90 degrees takes 0.9, 1.5 and 1.8 s of animation time.
        function test_smoothingVelocities() {
            var node = createTemporaryObject(pageNode, mainWindow)
            var a = arm(node)
            // Each turn ends between the last frame that shows it short of 90 and the first that
            // shows it there: a frame a loaded machine draws late widens the span, never moves it.
            var before = [0, 0, 0]
            var done = [0, 0, 0]
            var names = ["rotation1", "rotation3", "rotation5"]
            names.forEach(function (name, i) {
                a[name + "Changed"].connect(function () {
                    if (done[i])
                        return
                    if (Math.abs(a[name] - 90) < 0.01)
                        done[i] = clock.ms / 1000
                    else
                        before[i] = clock.ms / 1000
                })
            })
            // Started with the turns, the clock joins the running animations with them and steps
            // first in each frame: its time is theirs.
            var clock = createTemporaryObject(animationClock, testCase)
            clock.start()
            node.a11 = 90; node.a33 = 90; node.a55 = 90
            compare(findChild(node, "node_j1").labelback, "90", "the label shows the target at once")
            // Wall time only bounds the wait: a loaded machine draws fewer frames a second.
            tryVerify(function () { return done[0] && done[1] && done[2] }, 60000, "every turn ends")
            // A turn comes within 0.01 of its end a few milliseconds early (0.896 s was seen).
            var want = [0.9, 1.5, 1.8]
            for (var i = 0; i < 3; ++i)
                verify(before[i] < want[i] && done[i] >= want[i] - 0.04,
                       names[i] + " ended between " + before[i] + " and " + done[i] + " s, not at " + want[i])
        }

        function test_leftDragTurnsTheArmAndTheWheelZooms() {
            var node = createTemporaryObject(pageNode, mainWindow)
            var area = findChild(node, "mouseArea")
            mousePress(area, 200, 200, Qt.LeftButton)
            mouseMove(area, 260, 200, -1, Qt.LeftButton)
            mouseMove(area, 260, 210, -1, Qt.LeftButton)
            mouseRelease(area, 260, 210, Qt.LeftButton)
            compare(arm(node).arm_rotation, 10, "ten pixels down, ten degrees; sideways nothing")

            var camera = findChild(node, "camera")
            var x0 = camera.x
            mouseWheel(area, 100, 100, 0, 120)
            compare(camera.x, x0 + 5)
            compare(node.sizeJoint, 29.5)
            mouseWheel(area, 100, 100, 120, 0) // horizontal only: zooms in
            compare(camera.x, x0)
            compare(node.sizeJoint, 30)
            for (var i = 0; i < 80; ++i)
                mouseWheel(area, 100, 100, 0, 120)
            compare(node.sizeJoint, node.sizeJointMin, "the labels keep a size")
            verify(node.sizeJoint > 0)
            compare(findChild(node, "node_j3").size, node.sizeJointMin * gConfig.sizeRate)
        }

        function test_labelsAndTriadFollowTheirSwitches() {
            var node = createTemporaryObject(pageNode, mainWindow)
            verify(findChild(node, "node_j4").visible)
            node.showJoint = false
            for (var j = 1; j <= 6; ++j)
                verify(!findChild(node, "node_j" + j).visible)
            verify(!findChild(arm(node), "axises_").visible, "the triad starts hidden")
            node.showPos = true
            verify(findChild(arm(node), "axises_").visible)
        }

        // The built-in rule: strictly right of the left edge, below the top edge, in front of the
        // camera; nothing is checked against the right or bottom edge.
        function test_labelVisibility_data() {
            return [
                { tag: "inside", at: Qt.vector3d(1, 1, 5), node: true, small: true },
                { tag: "left edge", at: Qt.vector3d(0, 50, 5), node: false, small: false },
                { tag: "top edge", at: Qt.vector3d(50, 0, 5), node: false, small: false },
                { tag: "on the near plane", at: Qt.vector3d(50, 50, 0), node: false, small: true },
                { tag: "behind the camera", at: Qt.vector3d(50, 50, -3), node: false, small: true },
                { tag: "beyond the right edge", at: Qt.vector3d(410, 50, 5), node: true, small: true },
                { tag: "not mapped", at: Qt.vector3d(0, 0, 0), node: false, small: false },
            ]
        }
        function test_labelVisibility(data) {
            var view = createTemporaryObject(labelledView, mainWindow)
            view.marker.screenPosition = data.at
            view.small.screenPosition = data.at
            view.pos.screenPosition = data.at
            compare(view.marker.visible, data.node)
            compare(view.small.visible, data.small)
            compare(view.pos.visible, data.small)
        }

        function test_labelFollowsTheCameraAndTheView() {
            var view = createTemporaryObject(labelledView, mainWindow)
            var m = view.marker
            tryVerify(function () { return Math.abs(m.x - 200) < 1 && Math.abs(m.y - 150) < 1 }, 2000,
                      "the scene origin lies in the middle of the view")
            verify(m.visible)
            compare(findChild(m, "rect").width, 30)
            var lab = findChild(m, "lab"), label = findChild(m, "label")
            compare(lab.mapToItem(m, 0, 0).x + lab.width, -15, "value ends at the circle")
            compare(label.mapToItem(m, 0, 0).x + label.width, lab.mapToItem(m, 0, 0).x)
            m.labelOnRight = true
            compare(label.mapToItem(m, 0, 0).x, 15, "or the name starts there, on the right")
            compare(label.mapToItem(m, 0, 0).x + label.width, lab.mapToItem(m, 0, 0).x)
            m.labelOnRight = false
            compare(lab.mapToItem(m, 0, 0).x + lab.width, -15, "and back, at its own width")

            view.cam.x = 100
            tryVerify(function () { return m.x < 190 }, 2000, "moving the camera moves the label")
            var smallBefore = view.small.x
            compare(smallBefore, view.small.screenPosition.x)
            view.cam.eulerRotation.y = 30
            tryVerify(function () { return m.x > 200 }, 2000, "turning the camera moves it too")
            view.width = 600
            tryVerify(function () { return Math.abs(view.small.x - smallBefore) > 1 }, 2000,
                      "a resize re-projects the small variant")
            view.cam.eulerRotation.y = 180
            tryVerify(function () { return !m.visible }, 2000, "the point is now behind the camera")
            m.scenePosition = Qt.vector3d(0, 0, 1000)
            tryVerify(function () { return m.visible }, 2000, "a point in front shows again")
        }
    }
}
