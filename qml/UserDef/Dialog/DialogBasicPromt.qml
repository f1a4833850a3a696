// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Controls
import "../../components/basic/hand"

// The confirmation frame without icon and message; the owner fills it and closes it.
DialogBasic {
    id: dialog

    property alias cancelVisible: btnCancel.visible

    signal accept()
    signal cancel()

    width: 580
    height: 240
    visible: false
    header: null
    backgroundBottomVisible: true
    backgroundBottomHeight: 70
    anchors.centerIn: parent

    Overlay.modal: Rectangle {
        color: gConfig.modalDimColor
    }

    Row {
        spacing: 20
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16

        HandButtonGrey {
            objectName: "btnConfirm"
            width: 160
            height: 38
            textSize: 16
            text: qsTr("确认")
            onClicked: dialog.accept()
        }
        HandButtonGrey {
            id: btnCancel
            objectName: "btnCancel"
            width: 160
            height: 38
            textSize: 16
            text: qsTr("取消")
            onClicked: dialog.cancel()
        }
    }
}
