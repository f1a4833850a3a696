import QtQuick

// The multi-line editor of a node's text field while it is edited (see NodeTextField).
TextEdit {
    id: editor

    required property NodeTextField field

    objectName: "nodeFieldEditor"
    anchors.fill: parent
    anchors.margins: field.padding
    textFormat: TextEdit.PlainText
    color: field.color
    font.pixelSize: field.pixelSize
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    clip: true
    onTextChanged: {
        if (activeFocus)
            field.typed(text)
    }
    onActiveFocusChanged: {
        if (!activeFocus)
            field.endEditing()
    }
}
