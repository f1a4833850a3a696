import QtQuick
import QtQuick.Controls
import "../../components/basic"

// The joint menu's question whether to widen a limit to the recorded angle, made when first
// asked; `jointMenuId` and `jointRptData` are the menu's (its creation context).
CDialog {
    id: dialog_message
    objectName: "jointLimitQuestion"
    property string text: ""
    title: CompositeSys.getName(jointMenuId.ctrlId)
    parent: mainOverlay
    anchors.centerIn: parent
    // A width of its own: a wrapped text sized by the dialog that is sized by the text loops.
    width: 420
    topPadding: 12
    leftPadding: 16
    rightPadding: 16
    contentItem: CText {
        text: dialog_message.text
        wrapMode: Text.Wrap
        color: gConfig.contentDefaultTextColor
    }
    // The main window's overlay, kept from the start (the attached one follows the parent); a tool
    // window that asks (the recorder, a window of its own that would lie over the main window)
    // shows the question over itself instead.
    property Item mainOverlay: null
    Component.onCompleted: mainOverlay = Overlay.overlay
    function askOver(askingWindow) {
        var overlay = askingWindow && askingWindow.contentItem ? askingWindow.contentItem.Overlay.overlay : null
        parent = overlay || mainOverlay
        open()
    }
    // Buttons of its own rather than the standard ones, whose texts follow the system's language
    // and not the one the program shows.
    footer: Item {
        implicitHeight: 50
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 13
            anchors.verticalCenter: parent.verticalCenter
            spacing: 13
            CBasicButton {
                objectName: "btnConfirm"
                width: 80
                height: 24
                text: qsTr("确定")
                onClicked: dialog_message.accept()
            }
            CBasicButton {
                objectName: "btnCancel"
                width: 80
                height: 24
                text: qsTr("取消")
                onClicked: dialog_message.reject()
            }
        }
    }
    onAccepted: {
        var d = jointRptData
        if (d.curAngle > d.maxAngle)
            CompositeSys.modMotionPara(jointMenuId.ctrlId, { "MAX_ANGLE": d.curAngle + 1 })
        else if (d.curAngle < d.minAngle)
            CompositeSys.modMotionPara(jointMenuId.ctrlId, { "MIN_ANGLE": d.curAngle - 1 })
    }
}
