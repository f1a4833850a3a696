import QtQuick
import QtQuick3D
import QtTest

// Qt Quick 3D alone: Views deleted while the window keeps drawing, as a test's clean-up, a
// destroy() and a Loader delete them. Nothing here is the application's.
Item {
    id: root
    width: 640
    height: 480

    Component {
        id: sceneComponent
        View3D {
            anchors.fill: parent
            environment: SceneEnvironment { clearColor: "black"; backgroundMode: SceneEnvironment.Color }
            PerspectiveCamera { z: 600 }
            DirectionalLight {}
            Repeater3D {
                model: 12
                Model {
                    property real spin: 0
                    source: index % 2 ? "#Cube" : "#Sphere"
                    x: index * 30 - 180
                    eulerRotation.y: spin
                    materials: PrincipledMaterial { baseColor: Qt.rgba(index / 12, 0.4, 0.2, 1) }
                    NumberAnimation on spin { from: 0; to: 360; duration: 800; loops: Animation.Infinite }
                }
            }
        }
    }

    Component {
        id: staticSceneComponent
        View3D {
            anchors.fill: parent
            environment: SceneEnvironment { clearColor: "black"; backgroundMode: SceneEnvironment.Color }
            PerspectiveCamera { z: 600 }
            DirectionalLight {}
            Model { source: "#Cube"; materials: PrincipledMaterial { baseColor: "steelblue" } }
        }
    }

    // Counts the window's frames (one step per frame drawn).
    FrameAnimation {
        id: frames
        running: true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: sceneComponent
    }

    TestCase {
        name: "View3DTeardown"
        when: windowShown

        function rounds() {
            var rows = []
            for (var i = 0; i < 12; ++i)
                rows.push({ tag: "round " + i })
            return rows
        }

        function isChild(item) {
            for (var i = 0; i < root.children.length; ++i) {
                if (root.children[i] === item)
                    return true
            }
            return false
        }

        function test_cleanup_data() { return rounds() }
        function test_cleanup() {
            verify(createTemporaryObject(sceneComponent, root))
            wait(40)
        }

        function test_destroy_data() { return rounds() }
        function test_destroy() {
            var view = sceneComponent.createObject(root)
            wait(40)
            var frameAtDestroy = frames.currentFrame
            view.destroy()
            // Gone once the window has drawn a frame or two without it, not after a fallback delay.
            tryVerify(function () { return !isChild(view) }, 10000, "the view is deleted")
            verify(frames.currentFrame - frameAtDestroy <= 6,
                   "deleted " + (frames.currentFrame - frameAtDestroy) + " frames after its destroy()")
        }

        // A frame slower than the longest the guard holds a view: the view asked to go during that
        // frame still goes only once the frame is over. Nothing else asks for frames meanwhile.
        function test_slowFrame() {
            frames.running = false
            var view = staticSceneComponent.createObject(root)
            waitForRendering(view)
            FrameStall.deleteDuringNextFrame(root.Window.window, 4500, view)
            tryVerify(function () { return !isChild(view) }, 20000, "the view is deleted")
            verify(FrameStall.frameDone(), "the slow frame is over")
            verify(!FrameStall.deletedMidFrame(), "deleted while the frame that drew it was drawn")
        }

        function cleanup() { frames.running = true }

        function test_loader_data() { return rounds() }
        function test_loader() {
            loader.active = true
            verify(loader.item)
            wait(40)
            loader.active = false
            wait(20)
        }
    }
}
