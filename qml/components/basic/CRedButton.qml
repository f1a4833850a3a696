import QtQuick

// The pill button with a red caption, for destructive commands.
CBasicButton {
    contentDefaultTextColor: gConfig.contentRedTextColor
}
