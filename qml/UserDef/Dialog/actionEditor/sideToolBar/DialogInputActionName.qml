import QtQuick
import QtQuick.Controls
import "../../../../components/basic"

// Asks for the name under which the graph is saved as a new action; blank names are refused.
CDialog {
    id: dialogInputActionName

    property alias newActionName: nameField.text
    readonly property alias nameField: nameField

    parent: Overlay.overlay
    width: 360
    height: 220
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: 0
    title: qsTr("保存新动作")

    // Accepts only a name that is not blank; the name keeps its surrounding blanks.
    function confirm() {
        if (nameField.text.trim() === "")
            return
        dialogInputActionName.accepted()
        dialogInputActionName.close()
    }

    function cancel() {
        dialogInputActionName.rejected()
        dialogInputActionName.close()
    }

    onOpened: nameField.forceActiveFocus()

    Column {
        x: 20
        y: 20
        spacing: 10
        Text {
            text: qsTr("新动作名称:")
            color: gConfig.dialogTextColor
            font.pixelSize: 14
        }
        CTextField {
            id: nameField
            objectName: "actionNameField"
            // The dialog's width: a long name, or the English hint, shows whole.
            width: dialogInputActionName.width - 40
            implicitWidth: width
            font.pixelSize: 12
            horizontalAlignment: TextInput.AlignLeft
            backgroundColor: "transparent"
            placeholderText: qsTr("输入新动作名称")
            onAccepted: dialogInputActionName.confirm()
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        spacing: 10
        CBasicButton {
            objectName: "confirmButton"
            width: 100
            height: 30
            text: qsTr("确认")
            highlighted: true
            onClicked: dialogInputActionName.confirm()
        }
        CBasicButton {
            objectName: "cancelButton"
            width: 100
            height: 30
            text: qsTr("取消")
            onClicked: dialogInputActionName.cancel()
        }
    }
}
