import QtQuick
import QtQuick.Controls
import "../components/basic"

// Stand-in for the hand page at stack index 2 until the page itself lands.
CPage {
    background: Rectangle { color: gConfig.handBackGroundColor }
}
