import QtQuick
import QtQuick.Controls

// Tells, once per run, which lines of a played action or command list could not run and why.
// The window that started the run shows it through show(); the text comes from the facade.
DialogWarningRec {
    id: dialog
    objectName: "dialogNotRunLines"

    function show(message) {
        text = message
        open()
    }

    parent: Overlay.overlay
    warnLevel: 1
    cancelVisible: false
    backgroundBottomVisible: false
    width: Math.min(760, parent ? parent.width - 20 : 760)
    height: Math.min(460, parent ? parent.height - 20 : 460)
}
