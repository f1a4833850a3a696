import QtQuick
import Qt.labs.platform
import "../basic"
import "../basic/hand"
import "../../js/QmlLog.js" as QmlLog

// Titled path input with a "browse" link and a folder dialog.
Column {
    id: control
    spacing: 8

    property alias value: textField.text
    property alias type: textField.type
    property alias textHeight: textField.height
    property alias inputHeight: textField.height
    property alias inputWidth: textField.width
    property int textRightPadding: 60
    property int textSize: 14
    property alias title: text.text
    property alias textColor: text.color

    signal sigEditingFinished()
    signal accepted()
    signal clicked()

    function folderDialogOpen() { appBinFolderDialog.open() }

    // A local path from a folder URL, through the file utilities (a fixed-length cut
    // would drop the leading "/" of a path on Linux).
    function localPath(url) {
        if (typeof FileOper !== "undefined" && FileOper && typeof FileOper.toLocalFilePath === "function")
            return FileOper.toLocalFilePath(url)
        console.warn(QmlLog.category, "LabInputDir: no FileOper.toLocalFilePath; path taken from the URL as it is")
        return String(url)
    }

    // "file:///" + "D:/bin" on Windows, "file://" + "/opt/bin" on Linux
    function folderUrl(path) {
        return String(path).startsWith("/") ? "file://" + path : "file:///" + path
    }

    HandText {
        id: text
        text: "title"
        font.pixelSize: control.textSize
        color: gConfig.cmdTitleColor
    }

    CTextField {
        id: textField
        width: control.width
        height: 48
        radius: 4
        font.pixelSize: control.textSize
        rightPadding: control.textRightPadding
        backgroundColor: gConfig.treeInputColor
        onEditingFinished: control.sigEditingFinished()

        Text {
            objectName: "browseLink"
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.rightMargin: 10
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: qsTr("浏览")
            font.pixelSize: control.textSize
            color: gConfig.handTextHightlightColor
            MouseArea {
                anchors.fill: parent
                onClicked: control.clicked()
            }
        }
    }

    FolderDialog {
        id: appBinFolderDialog
        currentFolder: typeof FileOper !== "undefined" && FileOper ? control.folderUrl(FileOper.getAppDirPath()) : ""
        folder: StandardPaths.standardLocations(StandardPaths.PicturesLocation)[0]
        onAccepted: {
            control.value = control.localPath(currentFolder)
            control.accepted()
        }
    }
}
