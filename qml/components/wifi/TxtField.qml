import QtQuick
import QtQuick.Controls

// A framed one-line text field of the agent dialogs; `txt` follows every edit.
Rectangle {
    id: control

    property string txt: "9999"
    property alias field: field

    width: 300
    height: 50
    color: gConfig.handComboboxbackgroundColor
    border.width: 1
    border.color: gConfig.armIpBorderColor
    radius: 4

    TextField {
        id: field
        objectName: "field"
        anchors.fill: parent
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 12
        color: gConfig.armtitleTextColor
        topPadding: 6
        bottomPadding: 1
        selectByMouse: true
        placeholderTextColor: typeof fontdarkColor !== "undefined" ? fontdarkColor : gConfig.fieldPlaceholderColor
        background: Rectangle {
            color: gConfig.comboBoxDefaultBackgroundColor
            border.width: 1
            border.color: gConfig.handComboboxborderColor
            radius: 4
        }
        onTextEdited: control.txt = text
    }

    // Both ways without bindings, which the first edit would break.
    onTxtChanged: if (field.text !== txt) field.text = txt
    Component.onCompleted: field.text = txt
}
