import QtQuick

// The editable title of a graph node while it is renamed: on the theme's background with a red
// 1 px border, in place of the title text (see I_Node).
Rectangle {
    id: frame

    required property I_Node node
    readonly property alias input: input

    anchors.fill: parent
    radius: 4
    color: gConfig.backgroundDefaultColor
    border.width: 1
    border.color: gConfig.contentRedTextColor
    clip: true

    TextInput {
        id: input
        objectName: "nodeTitleEditor"
        anchors.fill: parent
        anchors.margins: 4
        verticalAlignment: TextInput.AlignVCenter
        color: gConfig.nodeTitleTextColor
        font.pixelSize: 12
        selectByMouse: true
        clip: true
        onTextEdited: frame.node.title = text
        Keys.onReturnPressed: frame.node.endTitleEditing(true)
        Keys.onEnterPressed: frame.node.endTitleEditing(true)
        Keys.onEscapePressed: frame.node.endTitleEditing(false)
        onActiveFocusChanged: {
            if (!activeFocus)
                frame.node.endTitleEditing(true)
        }
    }
}
