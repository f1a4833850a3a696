import Qt.labs.platform as Platform

// The platform's file dialog under the program's own name.
Platform.FileDialog {
    id: fileDialog

    // Opens in the folder `path` (made when it is missing), proposing a file named from
    // `nameParts` with `suffix` when they are given: FileOper holds the rule for every dialog.
    function openIn(path, nameParts, suffix) {
        openOn(FileOper.dialogFolder(path), nameParts !== undefined ? FileOper.proposedFile(path, nameParts, suffix) : null)
    }
    // Opens on the folder URL `folderUrl`, proposing the file URL `fileUrl` (null: none).
    function openOn(folderUrl, fileUrl) {
        fileDialog.folder = folderUrl
        if (fileUrl)
            fileDialog.currentFile = fileUrl
        fileDialog.open()
        // Qt's own dialog (no native one) takes a name only once it is shown: on its first
        // showing it would offer an empty name field.
        if (fileUrl)
            fileDialog.currentFile = fileUrl
    }
}
