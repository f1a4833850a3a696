import QtQuick
import QtQuick.Controls
import "../components/basic"

// Stand-in for the joint-module page at stack index 1 until the page itself lands.
CPage {
    id: page_motorContrl
    background: Rectangle { color: gConfig.pageBackgroundColor }
}
