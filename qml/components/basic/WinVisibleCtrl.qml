import QtQuick

// Hides a tool window while the user is away from the workspace page and shows it again on return.
Connections {
    id: ctrl

    property var ctrlTarget: null
    property bool isAlive: false

    target: typeof userDefinedPage !== "undefined" ? userDefinedPage : null

    function onPageSwitch(enter) {
        if (!ctrlTarget)
            return
        if (!enter) {
            if (ctrlTarget.visible) {
                isAlive = true
                ctrlTarget.visible = false
            }
        } else if (isAlive) {
            ctrlTarget.visible = true
            isAlive = false
        }
    }
}
