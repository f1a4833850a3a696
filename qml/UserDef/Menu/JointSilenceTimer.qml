import QtQuick

// The joint menu's wait for a freshly connected joint's first report, made at its first connect;
// `jointMenuId` is the menu that makes it (its creation context).
Timer {
    interval: jointMenuId.silenceMs
    onTriggered: {
        if (jointMenuId.isConnected && !jointMenuId.answered)
            dialog_warning.popUp(jointMenuId.silenceText(), true, 5000)
    }
}
