import QtQuick
import QtQuick.Controls
import "../components/basic"

// Stand-in for the arm page at stack index 3 (no tab selects it) until the page itself lands,
// with the members that the arm dialogs reach through `pagearm`.
CPage {
    property string kgTXT: ""

    signal addPointsig(string points)
    signal addJawsig(bool openstate)

    background: Rectangle { color: gConfig.armBackgroundColor }
}
