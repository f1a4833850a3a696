import QtQuick
import QtQuick.Controls
import "../components/basic"

// Stand-in for the custom-robot workspace page at stack index 0, with the members that the shell
// and the tool windows use, until the workspace itself lands.
CPage {
    id: userDefinedPage

    // Open tool windows; each CWindow counts itself once while open.
    property int globalWindowCnt: 0

    signal pageSwitch(bool enter)

    background: Rectangle { color: gConfig.pageBackgroundColor }
}
