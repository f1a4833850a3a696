import QtQuick
import QtQuick.Window
import "qrc:/qml/components/basic/hand"

// The finger chart alone in a window, as the hand page draws it.
Window {
    width: 1000
    height: 420
    color: gConfig.handSplitviewColor
    property alias chart: chart
    HandChartView {
        id: chart
        anchors.fill: parent
        backgroundColor: "transparent"
        axisMin: -10
        axisMax: 120
        axisYVisible: true
        axisXVisible: true
        lineName_Stretch: qsTr("ThumbUp")
        lineName_Grip: qsTr("ThumbDown")
        lineName_Fore: qsTr("IndexFinger")
        lineName_Middle: qsTr("MiddleFinger")
        lineName_Ring: qsTr("RingFinger")
        lineName_Little: qsTr("LittleFinger")
        lineColor_Stretch: Qt.darker("#ffe28e", 1.2)
        lineColor_Grip: Qt.darker("#4bce35", 1.2)
        lineColor_Fore: Qt.darker("#5285fc", 1.2)
        lineColor_Middle: Qt.darker("#fe6876", 1.2)
        lineColor_Ring: Qt.darker("#e93baf", 1.2)
        lineColor_Little: Qt.darker("#404142", 1.2)
    }
}
