import QtQuick

// The one-line editor of a node's text field while it is edited (see NodeTextField).
TextInput {
    id: editor

    required property NodeTextField field

    objectName: "nodeFieldEditor"
    anchors.fill: parent
    anchors.margins: field.padding
    verticalAlignment: TextInput.AlignVCenter
    color: field.color
    font.pixelSize: field.pixelSize
    selectByMouse: true
    clip: true
    onTextEdited: field.typed(text)
    onActiveFocusChanged: {
        if (!activeFocus)
            field.endEditing()
    }
}
