import QtQuick
import QtQuick.Controls

// The short prompt of PromptDialog.openPrompt: a coloured box by level, centred over its parent.
Dialog {
    id: prompt
    objectName: "dialogPrompt"

    property alias text: message.text
    property alias level: message.state
    property bool autoSize: false
    property bool darkTheme: false

    readonly property real parentWidth: parent ? parent.width : 800
    readonly property real parentHeight: parent ? parent.height : 600

    modal: false
    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    z: 20000
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    width: autoSize ? Math.min(parentWidth - 80, 560)
                    : Math.max(180, message.implicitWidth + 40)
    height: autoSize ? Math.min(parentHeight - 100, Math.max(120, message.implicitHeight + 48))
                     : Math.max(72, message.implicitHeight + 32)
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    background: Rectangle {
        id: box
        radius: 6
        border.width: 1
        color: message.look.fill
        border.color: message.look.edge
    }

    contentItem: Item {
        Text {
            id: message
            objectName: "promptText"
            // The look of the level shown; one that names none shows the plain look.
            readonly property var look: {
                var looks = gConfig.promptLooks
                if (prompt.darkTheme)
                    return looks.dark
                return state !== "none" && state !== "dark" && looks[state] !== undefined ? looks[state] : looks.none
            }
            state: "success"
            states: [State { name: "success" }, State { name: "prompt" }, State { name: "warning" }, State { name: "error" }]
            anchors.centerIn: parent
            width: prompt.autoSize ? prompt.width - 32 : implicitWidth
            font.pixelSize: 14
            textFormat: Text.PlainText
            wrapMode: prompt.autoSize ? Text.WordWrap : Text.NoWrap
            horizontalAlignment: prompt.autoSize ? Text.AlignLeft : Text.AlignHCenter
            color: look.ink
        }
        TapHandler {
            onTapped: prompt.close()
        }
    }
}
