import QtQuick
import QtQuick3D
import "qrc:/qml/components"
import "qrc:/qml/contents"

// The part of the main window the humanoid page reaches by id: the theme, the content page's
// render settings, and the page itself.
Item {
    id: mainWindow

    property alias page: page_robot_host
    property alias theme: gConfig
    property alias quality: view3dImageQuality

    width: 1280
    height: 800

    GlobalConfig { id: gConfig }

    Item {
        id: view3dImageQuality
        property int antiQualityNum: 0
        property int antiModeNum: 0
        property int gridVisibleNum: 0
        function getAntialiasingQuality() {
            return [SceneEnvironment.Medium, SceneEnvironment.High, SceneEnvironment.VeryHigh][antiQualityNum]
        }
        function getAntialiasingMode() {
            return [SceneEnvironment.NoAA, SceneEnvironment.SSAA, SceneEnvironment.MSAA][antiModeNum]
        }
    }

    RobotControlPage {
        id: page_robot_host
        objectName: "page_robot"
        width: mainWindow.width
        height: mainWindow.height
    }
}
