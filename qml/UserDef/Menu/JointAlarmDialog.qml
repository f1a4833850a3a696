import QtQuick
import "../../dialogs"

// The joint menu's error dialog, made on the first error report; `jointMenuId` is the menu that
// makes it (its creation context).
DialogMotorErrorInfo {
    id: dialogAlarm
    compositeSysCtrl: jointMenuId.ctrlId
    closeAllBtnVisible: true
    Connections {
        target: typeof controlView !== "undefined" ? controlView : null
        ignoreUnknownSignals: true
        function onSigCloseAllErrorDialogs() { dialogAlarm.close() }
    }
}
