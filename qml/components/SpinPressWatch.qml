import QtQuick

// Sees a press on a spin box's up or down button, also at the end of its range where the
// spin box itself ignores it, and lets the press through to the spin box.
Item {
    id: root
    property Item spinBox
    signal pressedUp(int shown)
    signal pressedDown(int shown)
    // The same press as the text the step gives (CSpinBox.steppedText).
    signal stepped(string text)

    parent: spinBox
    anchors.fill: parent
    z: 1

    MouseArea {
        anchors.left: parent.left
        width: root.spinBox ? root.spinBox.height : 0
        height: parent.height
        onPressed: function (mouse) {
            root.pressedDown(root.spinBox.shownInt())
            root.stepped(root.spinBox.steppedText(-root.spinBox.stepSize))
            mouse.accepted = false
        }
    }
    MouseArea {
        anchors.right: parent.right
        width: root.spinBox ? root.spinBox.height : 0
        height: parent.height
        onPressed: function (mouse) {
            root.pressedUp(root.spinBox.shownInt())
            root.stepped(root.spinBox.steppedText(root.spinBox.stepSize))
            mouse.accepted = false
        }
    }
}
