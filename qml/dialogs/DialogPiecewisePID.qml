import QtQuick
import QtQuick.Controls
import MotorTypeHelper 1.0
import "../components"
import "../components/basic"
import "../js/PromptDialog.js" as PromptDialog

// Speed-loop gains for zero, low and high speed of the page's selected joint: read, write per
// row, store.
CDialog {
    id: dialog
    width: 640
    height: 480
    padding: 0
    modal: true
    parent: Overlay.overlay
    visible: false
    title: qsTr("分段式PID")

    // The joint asked when the dialog opened; replies of other joints are not shown.
    property int askedCtrlId: -1

    function writeRow(type, gain, speed, failure) {
        var result = MotorOperMng.setPiecewisePIDParameter(page_motorContrl.getCtrlId(), type, gain, speed)
        if (result !== 0)
            PromptDialog.openPrompt(mainWindow, failure, "warning")
    }

    onVisibleChanged: {
        if (!visible)
            return
        x = Math.round((mainWindow.width - 640) * 0.5)
        y = Math.round((mainWindow.height - 480) * 0.5)
        askedCtrlId = page_motorContrl.getCtrlId()
        MotorOperMng.getPiecewisePIDParameter(askedCtrlId)
        pidRows.setButtonsEnabled(false)
    }

    Connections {
        target: typeof MotorOperMng !== "undefined" ? MotorOperMng : null
        function onSigGetPiecewisePIDRsp(ctrlId, obj) {
            if (ctrlId === dialog.askedCtrlId || dialog.askedCtrlId < 0)
                pidRows.fill(obj)
        }
    }

    PiecewisePidRows {
        id: pidRows
        y: 24
        x: (640 - 530) / 2
        facade: typeof MotorOperMng !== "undefined" ? MotorOperMng : null
        ctrlId: dialog.askedCtrlId
        onWriteRequested: function (type, gain, speed, failure) { dialog.writeRow(type, gain, speed, failure) }
        onRefused: function (text) { PromptDialog.openPrompt(mainWindow, text, "warning") }
    }

    CBasicButton {
        id: btn_close
        width: 80
        height: 24
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: qsTr("关闭")
        onClicked: dialog.close()
    }
    CBasicButton {
        width: 80
        height: 24
        anchors.right: btn_close.left
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: qsTr("保存")
        onClicked: MotorOperMng.sendControlCommand(page_motorContrl.getCtrlId(), MotorTypeHelper.SAVE_PARAMETER)
    }
}
