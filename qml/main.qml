import QtQuick
import QtQuick.Window

// The one frameless top-level window; CTitleBar moves, maximises, minimises and closes it.
Window {
    id: mainWindow
    objectName: "window"

    // Start size: two thirds of the screen when that is wider than 1280, else 1280 x 720.
    function startSize(screenWidth, screenHeight) {
        var w = Math.floor(screenWidth * 2 / 3)
        if (w > 1280)
            return { width: w, height: Math.floor(screenHeight * 2 / 3) }
        return { width: 1280, height: 720 }
    }

    flags: Qt.FramelessWindowHint | Qt.Window | Qt.WindowSystemMenuHint
           | Qt.WindowMinimizeButtonHint | Qt.WindowMaximizeButtonHint
    title: qsTr("泽蒙上位机枢工台") + "-V" + ConfigFile.getVersion(Qt.application.version)
    visible: true
    minimumWidth: 800
    minimumHeight: 800
    width: Math.floor(Screen.width * 2 / 3)
    height: Math.floor(Screen.height * 2 / 3)

    Component.onCompleted: {
        var size = startSize(Screen.width, Screen.height)
        width = size.width
        height = size.height
    }

    MainWidget {
        id: appMainWidget
        width: mainWindow.width
        height: mainWindow.height
    }
}
