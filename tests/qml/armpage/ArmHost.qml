import QtQuick
import QtQuick3D
import "qrc:/qml/components"
import "qrc:/qml/contents"
import "qrc:/qml/dialogs/arm"

// The part of the main window that the arm page reaches by id: the theme, the content page's
// shared dialogs and render settings, and the page itself as pagearm.
Item {
    id: mainWindow

    property alias page: pagearm
    property alias wifi: wifi_page
    property alias theme: gConfig
    property alias quality: view3dImageQuality
    property alias queue: queue_page
    // A connection dialog of its own, made as the content page makes wifi_page.
    property Component wifiComponent: Component { DialogWifi { width: 427; height: 300 } }

    width: 1280
    height: 720

    GlobalConfig { id: gConfig }

    Item {
        id: view3dImageQuality
        property int antiQualityNum: 0
        property int antiModeNum: 0
        function getAntialiasingQuality() {
            return [SceneEnvironment.Medium, SceneEnvironment.High, SceneEnvironment.VeryHigh][antiQualityNum]
        }
        function getAntialiasingMode() {
            return [SceneEnvironment.NoAA, SceneEnvironment.SSAA, SceneEnvironment.MSAA][antiModeNum]
        }
    }

    ArmControlPage {
        id: pagearm
        objectName: "pagearm"
        width: mainWindow.width
        height: mainWindow.height
    }

    DialogWifi {
        id: wifi_page
        objectName: "wifi_page"
        visible: false
        width: 427
        height: 300
    }

    DialogDemo {
        id: queue_page
        objectName: "queue_page"
        visible: false
        width: pagearm.width * 0.75
        height: parent ? parent.width * 0.4 : 527
    }
}
