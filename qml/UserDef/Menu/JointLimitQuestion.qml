import QtQuick
import QtQuick.Controls

// The joint menu's question whether to widen a limit to the recorded angle, made when first
// asked; `jointMenuId` and `jointRptData` are the menu's (its creation context).
Dialog {
    id: dialog_message
    objectName: "jointLimitQuestion"
    property string text: ""
    title: CompositeSys.getName(jointMenuId.ctrlId)
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    standardButtons: Dialog.Ok | Dialog.Cancel
    contentItem: Label { text: dialog_message.text; wrapMode: Text.Wrap }
    onAccepted: {
        var d = jointRptData
        if (d.curAngle > d.maxAngle)
            CompositeSys.modMotionPara(jointMenuId.ctrlId, { "MAX_ANGLE": d.curAngle + 1 })
        else if (d.curAngle < d.minAngle)
            CompositeSys.modMotionPara(jointMenuId.ctrlId, { "MIN_ANGLE": d.curAngle - 1 })
    }
}
