import Qt.labs.platform as Platform

// The platform's file dialog under the program's own name.
Platform.FileDialog {
}
