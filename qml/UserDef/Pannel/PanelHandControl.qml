// Kept as a described component: nothing in the app creates it.
import QtQuick
import "../../components/basic"
import "../../components/hand"

// Tool window for the fine control of one hand: the finger command panel under the title bar.
CWindow {
    id: windowHandControl

    // The device's name, given by whoever creates the window.
    property string dialogCtrlName: ""
    readonly property alias fingerPanel: fingerPanel

    title: qsTr("精细控制") + " " + dialogCtrlName
    backgroundColor: gConfig.handSplitviewColor
    radius: 4

    HandFingerCommandPanel {
        id: fingerPanel
        objectName: "fingerPanel"
        anchors.fill: parent
        anchors.topMargin: windowHandControl.headHandle.height
    }
}
