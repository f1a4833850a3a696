import QtQuick
import MotorTypeHelper 1.0
import "../../components"
import "../../components/basic"
import "../../js/PromptDialog.js" as PromptDialog

// The piecewise speed-loop gains of one workspace joint: read on opening, written row by row,
// saved to the module's flash on request.
CWindow {
    id: winPiecewisePid
    width: 640
    height: 480
    visible: false
    title: qsTr("分段式PID") + " " + dialogCtrlName
    tcolor: gConfig.armtitleTextColor

    property int dialogCtrlId: 0
    property string dialogCtrlName: ""

    function writeRow(type, gain, speed, failure) {
        var result = CompositeSys.setPiecewisePIDParameter(dialogCtrlId, type, gain, speed)
        if (result !== 0)
            PromptDialog.openPrompt(mainWindow, failure, "warning")
    }

    onOpened: {
        x = mainWindow.x + Math.round((mainWindow.width - width) / 2)
        y = mainWindow.y + Math.round((mainWindow.height - height) / 2)
        CompositeSys.getPiecewisePIDParameter(dialogCtrlId)
        pidRows.setButtonsEnabled(false)
    }
    onClosed: sigDelete()

    WinVisibleCtrl { ctrlTarget: winPiecewisePid }

    Connections {
        target: CompositeSys
        function onSigGetPiecewisePIDRspToDialog(ctrlId, obj) {
            if (ctrlId === winPiecewisePid.dialogCtrlId)
                pidRows.fill(obj)
        }
    }

    Item {
        id: content
        x: 13
        width: winPiecewisePid.width - 26
        height: winPiecewisePid.height - 66
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 13

        PiecewisePidRows {
            id: pidRows
            objectName: "pidRows"
            x: (winPiecewisePid.width - width) / 2 - content.x
            y: 24
            facade: CompositeSys
            ctrlId: winPiecewisePid.dialogCtrlId
            onWriteRequested: function (type, gain, speed, failure) { winPiecewisePid.writeRow(type, gain, speed, failure) }
            onRefused: function (text) { PromptDialog.openPrompt(winPiecewisePid.contentItem, text, "warning") }
        }
        CBasicButton {
            objectName: "btn_save"
            width: 80
            height: 24
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 13
            text: qsTr("保存")
            onClicked: CompositeSys.sendControlCommand(winPiecewisePid.dialogCtrlId, MotorTypeHelper.SAVE_PARAMETER)
        }
    }
}
