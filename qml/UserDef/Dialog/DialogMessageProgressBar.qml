import QtQuick
import "../../components/basic/hand"
import "../../components/udf"

// The firmware tools' message box: one message, a bar while the owner's work runs, and an
// acknowledge button that waits for the work to end (value at 0 or 100).
DialogBasic {
    id: dlgAlert

    property alias text: message.text
    property alias progressBarValue: progressBar.value

    readonly property bool barShown: progressBar.value !== progressBar.from
    readonly property bool canAcknowledge: progressBar.value === progressBar.from
                                           || progressBar.value === progressBar.to

    width: 440
    height: 220
    header: null
    reset: false
    leftPadding: 10
    rightPadding: 10
    backgroundBottomVisible: true
    backgroundBottomHeight: 50

    onClosed: progressBarValue = 0

    HandText {
        id: message
        objectName: "message"
        width: dlgAlert.availableWidth - 20
        height: dlgAlert.barShown ? 100 : 170
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 14
        font.bold: true
        text: "烧录中"
    }
    UdfProgressBar {
        id: progressBar
        objectName: "progressBar"
        width: dlgAlert.availableWidth - 80
        height: 20
        anchors.top: message.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: dlgAlert.barShown
        recMoveWidth: 50
    }
    HandButtonGrey {
        objectName: "btn_ok"
        width: 120
        height: 30
        textSize: 12
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        text: qsTr("确定")
        enabled: dlgAlert.canAcknowledge
        onClicked: dlgAlert.close()
    }
}
