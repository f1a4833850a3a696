import QtQuick

// The hand menu's wait for the hand to answer on its port, with the watch on the facade's link
// reports that ends it; made at the first local connect. `handMenuId` is the menu that makes it
// (its creation context).
Timer {
    interval: handMenuId.linkWaitMs
    onTriggered: handMenuId.linkFailed()

    property Connections watch: Connections {
        target: CompositeSys
        function onSigConnectStateChg(id, state) {
            if (id === handMenuId.ctrlId)
                handMenuId.linkReported(state)
        }
    }
}
