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
        color: prompt.darkTheme ? "#201F1F" : message.fill
        border.color: prompt.darkTheme ? "#555555" : message.edge
    }

    contentItem: Item {
        Text {
            id: message
            objectName: "promptText"
            property color fill: "white"
            property color edge: "black"
            property color ink: "black"
            state: "success"
            anchors.centerIn: parent
            width: prompt.autoSize ? prompt.width - 32 : implicitWidth
            font.pixelSize: 14
            textFormat: Text.PlainText
            wrapMode: prompt.autoSize ? Text.WordWrap : Text.NoWrap
            horizontalAlignment: prompt.autoSize ? Text.AlignLeft : Text.AlignHCenter
            color: prompt.darkTheme ? "#FFFFFF" : ink

            states: [
                State { name: "success"; PropertyChanges { target: message; fill: "#DEF0D8"; edge: "#DEF0D8"; ink: "black" } },
                State { name: "prompt"; PropertyChanges { target: message; fill: "#D9EDF6"; edge: "#7DA9BE"; ink: "black" } },
                State { name: "warning"; PropertyChanges { target: message; fill: "#FDF8E4"; edge: "#877551"; ink: "black" } },
                State { name: "error"; PropertyChanges { target: message; fill: "#F2DEDF"; edge: "#BF7171"; ink: "black" } }
            ]
        }
        TapHandler {
            onTapped: prompt.close()
        }
    }
}
