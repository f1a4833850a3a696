import QtQuick
import "qrc:/qml/dialogs"

// The workspace's control view as the motor error dialog finds it there: by the id controlView.
Item {
    id: controlView
    signal sigCloseAllErrorDialogs()
    property alias dialog: errorDialog

    DialogMotorErrorInfo { id: errorDialog; closeAllBtnVisible: true }
}
