import QtQuick

// The line under a joint's label that counts the frames the joint lost (the label sets its text
// and its place).
Text {
    objectName: "lostFrames"
    font.pixelSize: 12
    color: gConfig.contentRedTextColor
}
