import QtQuick
import QtQuick.Controls
import "../../dialogs/hand"

// Modal dialog frame with the hand-style title bar, centred on the main window, with an optional
// bottom band for the owner's buttons.
Dialog {
    id: dialog

    property alias backgroundBottomHeight: bottomBand.height
    property alias backgroundBottomVisible: bottomBand.visible
    property int headerHeight: handHeader.height
    // Re-centre on the main window at every opening; false keeps the place of the last drag.
    property bool reset: true

    function centredX() { return Math.round((mainWindow.width - width) * 0.5) }
    function centredY() { return Math.round((mainWindow.height - height) * 0.5) }

    width: 600
    height: 400
    // Qt shrinks a popup with an implicit size to keep it inside its window; this frame always
    // has a size of its own and is dragged freely, also past the window's edges.
    implicitWidth: 0
    implicitHeight: 0
    padding: 0
    parent: Overlay.overlay
    closePolicy: Popup.CloseOnEscape
    visible: false
    modal: true
    focus: true
    title: qsTr("DialogBasic")
    x: centredX()
    y: centredY()

    onVisibleChanged: {
        if (visible && reset) {
            x = centredX()
            y = centredY()
        }
    }

    background: Rectangle {
        radius: 10
        color: gConfig.handDialogbackgroundColor

        Rectangle {
            id: bottomBand
            visible: false
            width: parent.width
            height: 50
            anchors.bottom: parent.bottom
            radius: 10
            color: gConfig.dialogBottomColor
            // squares off the band's upper corners
            Rectangle {
                width: parent.width
                height: 10
                color: parent.color
            }
        }
    }

    header: DialogHeaderHand {
        id: handHeader
        title: dialog.title
        onMoveX: function (value) { dialog.x += value }
        onMoveY: function (value) { dialog.y += value }
        onClose: dialog.close()
    }
}
