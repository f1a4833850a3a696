import QtQuick
import "qrc:/qml/components"
import "qrc:/qml/components/basic"
import "qrc:/qml/dialogs/arm"

// What the arm's dialogs reach by id, without the page: the theme, the main window, the page's
// two signals (as pagearm for the queue dialog, as page_arm for the gripper dialog), the page's
// toast, and one instance of each dialog.
Item {
    id: mainWindow

    property alias theme: gConfig
    property alias queue: queue_page
    property alias jaw: page_jaw
    property alias toast: tipadd
    property alias page: page_arm
    property alias pageSignals: pagearm

    width: 1280
    height: 720

    GlobalConfig { id: gConfig }

    Item {
        id: pagearm
        signal addPointsig(string points)
        signal addJawsig(bool openstate)
    }
    Item {
        id: page_arm
        signal addJawsig(bool openstate)
    }
    TipAdd {
        id: tipadd
        width: 400
        height: 40
        handTxt: qsTr("成功添加夹爪")
    }

    DialogDemo {
        id: queue_page
        visible: false
        width: 960
        height: 512
    }
    DialogJaw {
        id: page_jaw
        width: 350
        height: 200
    }
}
