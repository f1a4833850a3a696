import QtQuick
import "../../dialogs/hand"

// The hand menu's settings dialog, made on its first opening; `handMenuId` is the menu that makes
// it (its creation context).
DialogSearchHand {
    objectName: "handCommuDialog"
    isSettingDialog: true
    onSettingClicked: handMenuId.applySettings()
}
