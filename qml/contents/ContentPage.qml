import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick3D
import "../components/basic"
import "../dialogs/arm"

// The page stack and the objects that pages of other parts reach by id.
CPage {
    id: page_content

    property int pageIndex: 0

    anchors.fill: parent

    // The arm page once made; the queue dialog and the arm's own parts reach it by this name.
    readonly property var pagearm: armPageSlot.item

    StackLayout {
        id: stackLayout
        objectName: "stackLayout"
        anchors.fill: parent
        currentIndex: page_content.pageIndex

        // A page other than the start page is made when it is first shown, and then kept. Each is
        // named by its file, so that its file and the files it uses load only then.
        onCurrentIndexChanged: {
            var slot = children[currentIndex]
            if (slot && slot.active === false)
                slot.active = true
            pageUserDefinedPage.pageSwitch(currentIndex === 0)
        }

        UserDefinedPage {
            id: pageUserDefinedPage
            objectName: "pageUserDefinedPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Loader {
            objectName: "motorPageSlot"
            active: false
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: "MotorControlPage.qml"
        }
        Loader {
            objectName: "handPageSlot"
            active: false
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: "HandControlPage.qml"
            onLoaded: item.objectName = "handControlPage"
        }
        Loader {
            id: armPageSlot
            objectName: "armPageSlot"
            active: false
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: "ArmControlPage.qml"
            onLoaded: item.objectName = "pagearm"
        }
    }

    // On the window overlay, its parent: centred there.
    DialogWifi {
        id: wifi_page
        objectName: "wifi_page"
        visible: false
        width: 427
        height: 300
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
    }

    // The dialog lives on the window overlay, its parent: sized and centred there.
    DialogDemo {
        id: queue_page
        objectName: "queue_page"
        visible: false
        width: (pagearm ? pagearm.width : stackLayout.width) * 0.75
        height: parent ? parent.width * 0.4 : 527
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
    }

    ListModel {
        id: globalRemoteParamsListModel
        objectName: "globalRemoteParamsListModel"
        Component.onCompleted: append({ key: qsTr(""), value: "", ip: "", localip: "",
                                        targetPort: 0, localPort: 0 })
    }

    Item {
        id: view3dImageQuality
        objectName: "view3dImageQuality"

        property int antiQualityNum: 0
        property int antiModeNum: 0
        property int gridVisibleNum: 0
        property bool loaded: false

        function getAntialiasingQuality() {
            switch (antiQualityNum) {
            case 0: return SceneEnvironment.Medium
            case 1: return SceneEnvironment.High
            case 2: return SceneEnvironment.VeryHigh
            }
            return undefined
        }
        function getAntialiasingMode() {
            switch (antiModeNum) {
            case 0: return SceneEnvironment.NoAA
            case 1: return SceneEnvironment.SSAA
            case 2: return SceneEnvironment.MSAA
            }
            return undefined
        }

        onAntiQualityNumChanged: if (loaded) ConfigFile.updateAntiQuality(antiQualityNum)
        onAntiModeNumChanged: if (loaded) ConfigFile.updateAntiMode(antiModeNum)
        onGridVisibleNumChanged: if (loaded) ConfigFile.updateGridVisible(gridVisibleNum)

        Component.onCompleted: {
            loaded = true
            antiQualityNum = ConfigFile.readAntiQuality()
            antiModeNum = ConfigFile.readAntiMode()
            gridVisibleNum = ConfigFile.readGridVisible()
        }
    }
}
