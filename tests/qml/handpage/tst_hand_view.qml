import QtQuick
import QtTest
import QtQuick3D
import "qrc:/qml/UserDef"

// The 3D hand view: the angles reach the model unchanged, dragging follows isDrag, the plate
// follows the theme and anti-aliasing is off while the view is hidden.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Item {
        id: view3dImageQuality
        property int antiModeNum: 2
        function getAntialiasingQuality() { return SceneEnvironment.High }
        function getAntialiasingMode() { return antiModeNum === 2 ? SceneEnvironment.MSAA : SceneEnvironment.SSAA }
    }

    Component { id: viewComponent; Item { width: 600; height: 400; property alias view: hv; HandView { id: hv } } }

    TestCase {
        name: "HandView"
        when: windowShown && config.status === Loader.Ready

        function cleanup() { gConfig.currentTheme = 0 }

        function test_startPose() {
            var host = createTemporaryObject(viewComponent, mainWindow)
            var view = host.view
            compare(view.width, 600)
            var names = ["littlePos", "ringPos", "midPos", "indexPos", "thumbdownPos", "thumbupPos"]
            for (var i = 0; i < names.length; ++i)
                compare(view.handModel[names[i]], 0)
            compare(view.orbitCamera.position, Qt.vector3d(0, -20, 230))
            compare(view.handModel.position, Qt.vector3d(0, -117, 0))
            verify(view.isDrag)
            verify(view.controller.enabled)
        }

        function test_anglesPassUnchanged_data() {
            return [
                { tag: "index 90", name: "indexPos", value: 90 },
                { tag: "thumb up 40", name: "thumbupPos", value: 40 },
                { tag: "negative", name: "littlePos", value: -15 },
                { tag: "past the travel", name: "thumbdownPos", value: 120 }
            ]
        }
        function test_anglesPassUnchanged(data) {
            var view = createTemporaryObject(viewComponent, mainWindow).view
            view[data.name] = data.value
            // The model animates the change over 500 ms.
            tryCompare(view.handModel, data.name, data.value, 2000)
        }

        function test_dragFollowsIsDrag() {
            var view = createTemporaryObject(viewComponent, mainWindow).view
            view.isDrag = false
            verify(!view.controller.enabled)
            compare(view.controller.ySpeed, 0)
            compare(view.controller.xSpeed, 1)
        }

        function test_plateFollowsTheTheme() {
            var view = createTemporaryObject(viewComponent, mainWindow).view
            verify(Qt.colorEqual(view.basePlateMaterial.diffuseColor, "#292929"))
            gConfig.currentTheme = 1
            verify(Qt.colorEqual(view.basePlateMaterial.diffuseColor, "white"))
        }

        function test_antialiasingIsOffWhileHidden() {
            var host = createTemporaryObject(viewComponent, mainWindow)
            compare(host.view.environment.antialiasingMode, SceneEnvironment.MSAA)
            host.visible = false
            compare(host.view.environment.antialiasingMode, SceneEnvironment.NoAA)
            host.visible = true
            view3dImageQuality.antiModeNum = 1
            compare(host.view.environment.antialiasingMode, SceneEnvironment.SSAA)
            compare(host.view.environment.antialiasingQuality, SceneEnvironment.High)
        }
    }
}
