import QtQuick
import QtQuick.Controls
import "../../dialogs"

// Modal dialog with the shared title bar; Escape closes it, a press outside does not.
Dialog {
    id: dialog

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        color: gConfig.dialogBackgroundColor
        border.width: 1
        border.color: gConfig.dialogBorderColor
        radius: 8
    }

    header: DialogHeader {
        title: dialog.title
        onMoveX: function (value) { dialog.x += value }
        onMoveY: function (value) { dialog.y += value }
        onClose: dialog.close()
    }
}
