import QtQuick
import QtQuick.Controls
import "../basic"
import "../basic/hand"
import "../../js/QmlLog.js" as QmlLog

// Title and text field in one row; Return reports Enter, leaving the field reports the edit.
Row {
    id: control
    width: 330
    leftPadding: 18

    property alias title: titleID.text
    property alias titleWidth: titleID.width
    property alias value: textField.text
    property alias type: textField.type
    readonly property alias inputActiveFocus: textField.activeFocus
    readonly property alias hovered: textField.hovered
    property alias toolTipText: tip.text

    signal sigEditingFinished()
    signal sigEnterPressed()

    onSigEnterPressed: console.debug(QmlLog.category, "UdfTextFieldFrame: sigEnterPressed signal emitted")

    // The title takes the room the field leaves it; a longer one (English) is elided and
    // shows whole in a tool tip, so it never runs under the field.
    HandText {
        id: titleID
        width: Math.min(implicitWidth, control.width - textField.width - 18 * 2 - 6)
        height: control.height
        font.bold: true
        color: gConfig.rectTextColor
        elide: Text.ElideRight
        ToolTip.visible: titleHover.containsMouse && titleID.truncated
        ToolTip.text: titleID.text
        MouseArea {
            id: titleHover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }
    Item {
        width: Math.max(0, control.width - titleID.width - textField.width - 18 * 2)
        height: 1
    }
    CTextField {
        id: textField
        hoverEnabled: true // the tool tip shows on hover on every platform
        width: 125
        height: 30
        font.pixelSize: 12
        Keys.enabled: true
        Keys.onReturnPressed: {
            console.debug(QmlLog.category, "UdfTextFieldFrame: Keys.onReturnPressed triggered, emitting sigEnterPressed")
            control.sigEnterPressed()
        }
        Keys.onEnterPressed: {
            console.debug(QmlLog.category, "UdfTextFieldFrame: Keys.onEnterPressed triggered, emitting sigEnterPressed")
            control.sigEnterPressed()
        }
        onEditingFinished: {
            console.debug(QmlLog.category, "UdfTextFieldFrame: onEditingFinished triggered")
            control.sigEditingFinished()
        }
        background: Rectangle {
            radius: 8
            color: gConfig.diybasicBgColor
            border.width: 1
            border.color: gConfig.comboBoxBorderColor
        }
        ToolTip {
            id: tip
            objectName: "tip"
            text: ""
            visible: textField.hovered && text !== ""
        }
    }
}
