import QtQuick
import QtQuick3D
import "qrc:/qml/components"

// What the control mode's dialogs reach by id in the main window: the theme, the render
// settings, the window's shared remote target list, and the page.
Item {
    id: mainWindow

    property alias page: userDefinedPage
    property alias theme: gConfig
    property alias remoteTargets: globalRemoteParamsListModel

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

    ListModel {
        id: globalRemoteParamsListModel
        Component.onCompleted: append({ key: "", value: "", ip: "", localip: "", targetPort: 0, localPort: 0 })
    }

    ControlToolsPage {
        id: userDefinedPage
        objectName: "pageUserDefinedPage"
        anchors.fill: parent
    }
}
