import QtQuick

// A node's text field that shows its text as a plain label and makes the editable text only while
// it is edited: an editable text (a control's field above all) made with every node was most of
// the cost of building a large graph. A press starts editing with the cursor where pressed;
// losing the focus ends it. As in an editable text, `text` is what is shown and typed: it takes
// `value` (where the host binds its field) at each change of it; each edit is reported with
// `textEdited(text)`, the end of editing with `editingFinished(text)`.
FocusScope {
    id: field

    property string value: ""
    property string text: value
    property string placeholderText: ""
    property color placeholderTextColor: "grey"
    property color color: "black"
    property int pixelSize: 12
    // True: a multi-line text (Return breaks the line); false: one line.
    property bool multiLine: false
    // True: a press starts editing. A host that takes the presses itself calls `startEditing`.
    property bool editOnPress: true
    property real padding: 0
    // The editable text while editing, else null.
    property var editor: null
    readonly property bool editing: editor !== null
    readonly property alias label: label

    signal textEdited(string text)
    signal editingFinished(string text)

    // Starts editing with the cursor at (x, y) of the field, or after the last character without a point.
    function startEditing(x, y) {
        if (!editor) {
            var component = Qt.createComponent(multiLine ? "NodeFieldTextEditor.qml" : "NodeFieldEditor.qml")
            editor = component.createObject(field, { field: field, text: field.text })
        }
        editor.forceActiveFocus()
        editor.cursorPosition = x === undefined ? editor.text.length : editor.positionAt(x - editor.x, y - editor.y)
    }

    function endEditing() {
        if (!editor)
            return
        var gone = editor
        editor = null
        gone.visible = false
        gone.destroy()
        field.editingFinished(field.text)
    }

    // An edit from the editor.
    function typed(text) {
        if (field.text === text)
            return
        field.text = text
        field.textEdited(text)
    }

    onValueChanged: text = value
    onTextChanged: {
        if (editor && editor.text !== text)
            editor.text = text
    }

    Text {
        id: label
        anchors.fill: parent
        anchors.margins: field.padding
        visible: !field.editing
        text: field.text === "" ? field.placeholderText : field.text
        color: field.text === "" ? field.placeholderTextColor : field.color
        textFormat: Text.PlainText
        verticalAlignment: field.multiLine ? Text.AlignTop : Text.AlignVCenter
        wrapMode: field.multiLine ? Text.Wrap : Text.NoWrap
        elide: field.multiLine ? Text.ElideNone : Text.ElideRight
        clip: field.multiLine
        font.pixelSize: field.pixelSize
    }

    MouseArea {
        anchors.fill: parent
        enabled: field.editOnPress && !field.editing
        onPressed: function (mouse) { field.startEditing(mouse.x, mouse.y) }
    }
}
