import QtQuick
import "basic"

// A title and a spin box in a row, for the number fields of the search dialogs.
Item {
    id: root
    width: parent ? parent.width : 240
    height: parent ? parent.height : 32

    property alias title: titleText.text
    property alias titleWidth: titleText.width
    property alias editable: spinBox.editable
    property alias from: spinBox.from
    property alias to: spinBox.to
    property alias value: spinBox.value
    property alias stepSize: spinBox.stepSize
    property alias titleColor: titleText.color
    property int distance: 0 // added to the spin box's width

    signal enterPressed(int val)

    Row {
        anchors.fill: parent
        CText {
            id: titleText
            height: root.height
            color: gConfig.contentDefaultTextColor
        }
        CSpinBox {
            id: spinBox
            objectName: "spinBox"
            width: root.width - titleText.width + root.distance
            height: root.height
            onEnterPressed: function (val) { root.enterPressed(val) }
        }
    }
    SpinPressWatch {
        spinBox: spinBox
        onPressedUp: function (shown) { root.enterPressed(shown + spinBox.stepSize) }
        onPressedDown: function (shown) { root.enterPressed(shown - spinBox.stepSize) }
    }
}
